#pragma once
// The PAF-ECF registers dialog's logic without a window: the check of its
// inputs, the list of products of a partial stock part, the generator's
// parameter record and the run of the generator. At the till the dialog's
// connection is the local base, which lacks DAVs and ERP data: when a
// server session of the same identity is available (the till registers how
// to know), the generator opens its own server connection instead.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHBaseParaRotinas;

class LogicaRegistrosPAF {
public:
    static constexpr uint32_t IDD = 12197;
    static constexpr int IDC_FILIAL = 13812;
    static constexpr int IDC_ROTULO_FILIAL = 13813;
    static constexpr int IDC_DATA_INICIAL = 13814;
    static constexpr int IDC_DATA_FINAL = 13817;
    static constexpr int IDC_TOTAL = 13991;
    static constexpr int IDC_PARCIAL = 13992;
    static constexpr int IDC_GRADE = 13993;
    static constexpr int IDC_PRODUTO = 13815;
    static constexpr int IDC_ROTULO_PRODUTO = 13995;
    static constexpr int IDC_ADICIONAR = 13996;
    static constexpr int IDC_REMOVER = 13997;

    // A refused check: the warning and the control that takes the focus.
    struct Recusa {
        int32_t mensagem = 0;
        int controle = 0;
        bool Aceito() const { return mensagem == 0; }
    };

    // Branch record pointer (0 none) and dates as yyyymmdd (0 empty).
    static Recusa ValidaDados(uint32_t filial, uint32_t dataInicial, uint32_t dataFinal);
    // True for a yyyymmdd number that is a calendar date.
    static bool DataValida(uint32_t data);
    // All zero but the branch and the two dates.
    static REG_QH_PARAMETROS_REGISTROS_PAF Parametros(uint32_t filial, uint32_t dataInicial,
                                                      uint32_t dataFinal);

    // Appends a product (listed again when already there); false after
    // warning 160 for none.
    bool Adiciona(uint32_t produto);
    // Removes the element of a grid row; false after warning 161 for none.
    bool Remove(int linha);
    // "Total" clicked: the list is emptied.
    void Total() { m_produtos.RemoveTodos(); }
    T_Lista<uint32_t>& Produtos() { return m_produtos; }

    // Writes the file; true with its name. False after the generator's
    // warning (the dialog stays open). dono: the dialog's data.
    bool Gera(CQHBaseParaRotinas& dono, uint32_t filial, uint32_t dataInicial, uint32_t dataFinal,
              std::string& nome);

    // Whether a server session of the opener's identity may be used; the
    // till registers its test, elsewhere there is none.
    static void DefineSessaoServidor(std::function<bool()> disponivel);
    static bool SessaoServidorDisponivel();

private:
    T_Lista<uint32_t> m_produtos;
};
