#pragma once
// The export file dialogs' logic without a window: the check of the
// inputs, the generator's parameter record, and the run of the coupon or
// product generator over the stored export layout that the opening
// program names by its record pointer.

#include <cstdint>
#include <string>

#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoBase.h"

class CQHBaseParaRotinas;

class LogicaGerarExportacao {
public:
    enum class Tipo { Cupom, Produto };
    using Parametros = CQHGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE;

    // Coupon export.
    static constexpr uint32_t IDD_CUPONS = 12205;
    static constexpr int IDC_FILIAL_CUPOM = 13923;
    static constexpr int IDC_ECF = 13924;
    static constexpr int IDC_DATA_INICIAL = 13925;
    static constexpr int IDC_DATA_FINAL = 13926;
    static constexpr int IDC_ROTULO_FILIAL_CUPOM = 13928;
    static constexpr int IDC_ROTULO_ECF = 13930;
    // Export for peripherals.
    static constexpr uint32_t IDD_PERIFERICOS = 12204;
    static constexpr int IDC_FILIAL_PERIFERICO = 13917;
    static constexpr int IDC_TABELA_PRECO = 13918;
    static constexpr int IDC_ROTULO_TABELA = 13921;
    static constexpr int IDC_ROTULO_FILIAL_PERIFERICO = 13922;
    // Price tables of products.
    static constexpr uint8_t kTipoTabelaProduto = 80;

    // A refused check: the warning and the control that takes the focus.
    struct Recusa {
        int32_t mensagem = 0;
        int controle = 0;
        bool Aceito() const { return mensagem == 0; }
    };

    // Dates yyyymmdd, 0 empty: both empty is no limit.
    static Recusa ValidaDatas(uint32_t dataInicial, uint32_t dataFinal);
    // Record pointers of the branch and the price table, 0 none.
    static Recusa ValidaPerifericos(uint32_t filial, uint32_t tabela);

    // Zero but branch, printer and the two dates (0 = every one / no limit).
    static Parametros ParametrosCupom(uint32_t filial, uint32_t ecf, uint32_t dataInicial,
                                      uint32_t dataFinal);
    // Zero but branch and price table.
    static Parametros ParametrosProduto(uint32_t filial, uint32_t tabela);

    explicit LogicaGerarExportacao(Tipo tipo) : m_tipo(tipo) {}

    void SetPonteiroExportacao(unsigned long ponteiro) { m_ponteiro = ponteiro; }
    unsigned long GetPonteiroExportacao() const { return m_ponteiro; }
    Tipo GetTipo() const { return m_tipo; }

    // Reads the layout and writes the file: true with its full name. False
    // after the warning the data connections' last error names (the dialog
    // stays); without a message number the fatal report ends the process.
    bool Gera(CQHBaseParaRotinas& dono, const Parametros& parametros, std::string& nome);

private:
    Tipo m_tipo;
    unsigned long m_ponteiro = 0;
};
