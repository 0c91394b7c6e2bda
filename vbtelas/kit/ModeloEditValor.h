#pragma once
// The typing model of the value edit: a decimal number in the Brazilian
// notation ("," decimals, "." thousands while the field has no focus), with
// limits on integer digits and decimals applied key by key, and the value
// given and taken as CURRENCY.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/ModeloTecladoEdit.h"

class ModeloEditValor : public ModeloTecladoEdit {
public:
    void SetValor(CURRENCY valor);
    // Through the OLE conversion (VarCyFromR8), as the screens always did.
    void SetValor(double valor);
    CURRENCY GetValor() const;
    CURRENCY GetValorComoCurrency() const { return GetValor(); }
    // VarI4FromCy of the value (0 when it does not fit).
    long GetValorComoNumero() const;

    void SetDecimais(int decimais);
    int GetDecimais() const { return m_decimais; }
    void SetInteiros(int inteiros) { m_inteiros = inteiros; }
    int GetInteiros() const { return m_inteiros; }
    void SetPodeNegativo(bool pode) { m_podeNegativo = pode; }
    bool GetPodeNegativo() const { return m_podeNegativo; }
    void SetExcederDecimais(bool exceder) { m_excederDecimais = exceder; }
    // Off: digits typed at the end of a full integer part go on into it (up
    // to the 14 digits a value holds) instead of on past the comma, so that
    // the screen can refuse a number too large for the field as such.
    void SetTransbordarDecimais(bool transbordar) { m_transbordarDecimais = transbordar; }
    // Off for a code, year or document number shown in a value edit: the
    // text never takes "." between thousands ("2020", not "2.020").
    // Turned off, a text already shown loses its separators.
    void SetAgrupaMilhar(bool agrupa);
    bool GetAgrupaMilhar() const { return m_agrupaMilhar; }
    void SetOpcao(bool bit0, bool bit1, bool bit2);
    void SetOpcaoEx(unsigned long opcao);
    unsigned long GetOpcao() const { return m_opcao; }
    bool TemModoDuasQuatroCasas() const { return (m_opcao & 2) != 0; }

    // Focus entering selects the whole text even after a mouse click.
    void GanhaFoco(bool mouse) override;
    // Focus leaving formats the text; the parent is always told.
    ResultadoFoco PerdeFoco(DestinoFoco destino = DestinoFoco::Outro, bool tab = false) override;

    bool ProcessKeys(uint32_t mensagem, uint32_t codigo) override;
    void OnColar(std::string texto) override;

    // The number reduced to digits and comma and brought to the limits.
    std::string AplicaLimites(const std::string& texto) const;

private:
    enum class Selecao { Toda, Inteira, Decimal, Cruzada, Vazia, Outra };
    struct Estado {
        int L, C, I, D, s, e;
        bool negativo;  // a counted "-"
        Selecao sel;
        bool caretNaInteira;
        bool inteiraCheia;
    };
    Estado Analisa() const;
    bool ProcessaCaractere(uint32_t c);
    bool ProcessaDigito(char c, const Estado& t);
    bool Sobrescreve(char c, const Estado& t);
    bool ProcessaVirgula(const Estado& t);
    void MostraSelecionado(const std::string& texto);

    int m_decimais = 2;
    int m_inteiros = 14;
    bool m_podeNegativo = false;
    unsigned long m_opcao = 0;
    bool m_excederDecimais = false;
    bool m_transbordarDecimais = true;
    bool m_agrupaMilhar = true;

    // The integer digits typing may fill.
    int LimiteInteirosDigitacao() const;
};
