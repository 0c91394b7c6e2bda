#pragma once
// The scale tab of the general settings (12199) without its window: the
// bar-code fields of weighing labels in the master record the settings
// dialog hands it (borrowed, never owned; the settings dialog stores it).

#include <cstdint>
#include <string>

class CQHDadosMestre;

class ModeloPropriedadesTabBalanca {
public:
    static constexpr int IDD = 12199;
    static constexpr int IDC_IDENTIFICADOR = 13844;
    static constexpr int IDC_DECIMAIS = 13845;
    static constexpr int IDC_DIGITOS_PRODUTO = 13851;
    static constexpr int IDC_NUMERICO = 13853;
    static constexpr int IDC_ALFANUMERICO = 13854;
    static constexpr int IDC_DIGITOS_VERIFICADORES = 13855;
    static constexpr int IDC_DIGITOS_INFORMACAO = 13859;
    static constexpr int IDC_VALOR = 13861;
    static constexpr int IDC_PESO = 13862;
    static constexpr int IDC_UTILIZA = 13863;

    // What the tab shows; the defaults are the tab's opening state
    // ("Valor" and "Numérico" checked).
    struct Tela {
        bool utiliza = false;
        std::string identificador;
        long digitosVerificadores = 0;
        long digitosProduto = 0;
        long digitosInformacao = 0;
        long decimais = 0;
        bool alfanumerico = false;
        bool peso = false;
    };

    // CarregarDados: the record over what the tab shows. A record that does
    // not use the scale only unchecks the box.
    static Tela Carrega(const CQHDadosMestre& mestre, Tela tela);
    // GravarDados: the tab into the record (nothing without one). Unchecked
    // only clears the flag; the other fields keep their values.
    static void Grava(const Tela& tela, CQHDadosMestre* mestre);
    // The controls other than the box are enabled exactly while it is checked.
    static bool CamposHabilitados(const Tela& tela) { return tela.utiliza; }
};
