#pragma once
// The issued-DAVs and payment-means dialogs without a window: both print a
// management report on the printer access the till lends them (the DAVs
// one may write the issued-DAVs file instead). Messages go through the
// presenter; neither dialog closes after a run.

#include <cstdint>
#include <functional>

#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHAcessoECF;
class CQHBaseParaRotinas;
class CQHDadosPVDAV;

class LogicaRelatoriosGerenciais {
public:
    static constexpr uint32_t IDD_DAVS = 12157;
    static constexpr int IDC_DAVS_DATA_INICIAL = 13493;
    static constexpr int IDC_DAVS_DATA_FINAL = 13494;
    static constexpr int IDC_DAVS_GERENCIAL = 13498;
    static constexpr int IDC_DAVS_ARQUIVO = 13499;
    static constexpr uint32_t IDD_MEIOS = 12156;
    static constexpr int IDC_MEIOS_DATA_INICIAL = 13488;
    static constexpr int IDC_MEIOS_DATA_FINAL = 13489;

    static constexpr uint16_t kOperacaoMeiosPagto = 29;
    static constexpr uint16_t kOperacaoDAVs = 30;
    static constexpr uint8_t kTiposDAV = 6;  // DAV (2) and DAV-OS (4), no pre-sale

    // dono: the dialog's data; acesso: the printer access lent (not owned).
    LogicaRelatoriosGerenciais(CQHBaseParaRotinas& dono, CQHAcessoECF* acesso)
        : m_dono(dono), m_acesso(acesso) {}

    // Whether a server session of the opener's identity may be used when the
    // dialog's own connection is the local base (the till registers its
    // test; elsewhere there is none).
    static void DefineSessaoServidor(std::function<bool()> disponivel);

    // The DAVs of the period and of the printer's branch.
    static _REG_QH_FILTRO_PVDAVPS FiltroDAVs(uint32_t dataInicial, uint32_t dataFinal,
                                             uint32_t filial);

    // OK of the DAVs dialog: the report ("Relatório Gerencial") or the file.
    void OnOKDAVs(uint32_t dataInicial, uint32_t dataFinal, bool relatorioGerencial);
    // OK of the payment-means dialog.
    void OnOKMeiosPagto(uint32_t dataInicial, uint32_t dataFinal);

    // False after warning 382, or after the not-offered warning when
    // neither the dialog's base nor a server session can list documents
    // (nothing is then printed from an empty list).
    bool BuscaDAVs(uint32_t dataInicial, uint32_t dataFinal, T_Lista<CQHDadosPVDAV>& lista);
    bool ImprimirRelatorioGerencial(const T_Lista<CQHDadosPVDAV>& lista, uint32_t dataInicial,
                                    uint32_t dataFinal);
    bool GerarArquivo(const T_Lista<CQHDadosPVDAV>& lista, uint32_t dataInicial,
                      uint32_t dataFinal);

private:
    void AvisoUltimoErroAcesso();

    CQHBaseParaRotinas& m_dono;
    CQHAcessoECF* m_acesso;
};
