/*
 * Fills the screen factory with the fiscal menu's dialogs, pairing each dialog number with a
 * function that takes the opener's ContextoTela. A dialog that needs only the context is
 * registered by the address of its Executa, while one that needs a title or an option is wrapped
 * in a lambda that supplies it. The menu dialog also receives a function that produces the
 * identification report's lines, so it can ask for them without building the generator itself. The
 * report screens are registered last, through their own function, so one call covers the whole
 * menu.
 */
#include "vbtelas/menufiscal/TelasMenuFiscal.h"

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/fiscais/QHGeradorRelGerIdentificacaoPAFECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHGerarExportacaoCuponsDlg.h"
#include "vbtelas/menufiscal/QHGerarExportacaoPerifericosDlg.h"
#include "vbtelas/menufiscal/LogicaSaldoEstoque.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/menufiscal/QHAtoCotepe3505Dlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalLeituraMemoriaFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalMFDDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalRegistrosPAFDlg.h"
#include "vbtelas/menufiscal/QHPosicaoFinanceiraDlg.h"
#include "vbtelas/menufiscal/QHProgramacaoAliquotasDlg.h"
#include "vbtelas/menufiscal/QHProgramacaoFormaPagtoDlg.h"
#include "vbtelas/menufiscal/QHRelatorioCotepe1704Dlg.h"
#include "vbtelas/menufiscal/QHSaldoEstoqueDlg.h"
#include "vbtelas/menufiscal/QHTotalizadoresDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalVendasPeriodoDlg.h"
#include "vbtelas/menufiscal/QHRelatorioSEFIIPEDlg.h"
#include "vbtelas/menufiscal/QHSintegraDlg.h"
#include "vbtelas/menufiscal/QHSpedFiscalDlg.h"
#include "vbtelas/menufiscal/TelasRelatorios.h"

// Both constants number the same dialog, and the build stops if they drift apart; otherwise the
// factory would register the menu under a number its openers do not use.
static_assert(IDD_MENU_FISCAL == LogicaMenuFiscal::IDD);

namespace {

// The identification report's lines over the menu's own data connection.
bool GeraIdentificacaoPAF(CQHBaseParaRotinas& dono, uint32_t filial,
                          std::vector<std::string>& linhas, uint32_t& erro) {
    // The generator lives only for this call and works on the connections lent by dono, which are
    // set before Inicializa runs.
    CQHGeradorRelGerIdentificacaoPAFECF gerador;
    gerador.SetConexoes(dono.GetConexoes());
    // Zero or a positive result counts as initialised. A negative one short-circuits the test, so
    // GerarRelatorio never runs on a generator that failed to start.
    if (gerador.Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao()) >= 0 &&
        gerador.GerarRelatorio(filial, linhas))
        return true;
    // Reached when either step fails. The code comes from the connections' last error, and the
    // cast makes a negative code a large number: -1 would arrive as 4294967295. On success erro
    // keeps the caller's value.
    erro = static_cast<uint32_t>(gerador.GetConexoes()->GetUltimoErro()->GetCodigoErro());
    return false;
}

}  // namespace

void RegistraTelasMenuFiscal() {
    CQHMenuFiscalDlg::DefineGeradorIdentificacao(&GeraIdentificacaoPAF);
    CFabricaTelas::Registra(LogicaMenuFiscal::IDD, &CQHMenuFiscalDlg::Executa);
    CFabricaTelas::Registra(LogicaLeiturasECF::IDD_LMF, [](const ContextoTela& contexto) {
        // The title is looked up each time the dialog opens, not when it is registered.
        return CQHMenuFiscalLeituraMemoriaFiscalDlg::Executa(contexto,
                                                             LogicaMenuFiscal::GetTitulo(1));
    });
    CFabricaTelas::Registra(LogicaLeiturasECF::IDD_MFD, &CQHMenuFiscalMFDDlg::Executa);
    CFabricaTelas::Registra(LogicaLeiturasECF::IDD_COTEPE, &CQHRelatorioCotepe1704Dlg::Executa);
    CFabricaTelas::Registra(LogicaRegistrosPAF::IDD, [](const ContextoTela& contexto) {
        return CQHMenuFiscalRegistrosPAFDlg::Executa(contexto, LogicaMenuFiscal::GetTitulo(8));
    });
    // The export dialogs: their programs give the layout first; through the
    // factory no layout is named.
    CFabricaTelas::Registra(LogicaGerarExportacao::IDD_CUPONS, [](const ContextoTela& contexto) {
        return CQHGerarExportacaoCuponsDlg::Executa(contexto);
    });
    CFabricaTelas::Registra(LogicaGerarExportacao::IDD_PERIFERICOS,
                            [](const ContextoTela& contexto) {
                                return CQHGerarExportacaoPerifericosDlg::Executa(contexto);
                            });
    CFabricaTelas::Registra(LogicaSaldoEstoque::IDD, &CQHSaldoEstoqueDlg::Executa);
    CFabricaTelas::Registra(LogicaTotalizadores::IDD, &CQHTotalizadoresDlg::Executa);
    CFabricaTelas::Registra(LogicaProgramacaoFormaPagto::IDD,
                            &CQHProgramacaoFormaPagtoDlg::Executa);
    CFabricaTelas::Registra(LogicaProgramacaoAliquotas::IDD, &CQHProgramacaoAliquotasDlg::Executa);
    CFabricaTelas::Registra(LogicaPosicaoFinanceira::IDD, &CQHPosicaoFinanceiraDlg::Executa);
    CFabricaTelas::Registra(LogicaVendasPeriodo::IDD, [](const ContextoTela& contexto) {
        return CQHMenuFiscalVendasPeriodoDlg::Executa(contexto, LogicaMenuFiscal::GetTitulo(5));
    });
    CFabricaTelas::Registra(LogicaArquivosFisco::Sintegra::IDD, &CQHSintegraDlg::Executa);
    CFabricaTelas::Registra(LogicaArquivosFisco::Sped::IDD, [](const ContextoTela& contexto) {
        // The opener's option travels in the context and is handed on as a separate argument, so
        // one dialog number serves every value of opcao.
        return CQHSpedFiscalDlg::Executa(contexto, contexto.opcao);
    });
    CFabricaTelas::Registra(LogicaArquivosFisco::SefII::IDD, &CQHRelatorioSEFIIPEDlg::Executa);
    CFabricaTelas::Registra(LogicaArquivosFisco::Cotepe3505::IDD, &CQHAtoCotepe3505Dlg::Executa);
    RegistraTelasRelatorios();
}
