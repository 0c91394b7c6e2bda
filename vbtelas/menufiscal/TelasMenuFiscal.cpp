#include "vbtelas/menufiscal/TelasMenuFiscal.h"

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/fiscais/QHGeradorRelGerIdentificacaoPAFECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHMenuFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalLeituraMemoriaFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalMFDDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalRegistrosPAFDlg.h"
#include "vbtelas/menufiscal/QHRelatorioCotepe1704Dlg.h"
#include "vbtelas/menufiscal/TelasRelatorios.h"

static_assert(IDD_MENU_FISCAL == LogicaMenuFiscal::IDD);

namespace {

// The identification report's lines over the menu's own data connection.
bool GeraIdentificacaoPAF(CQHBaseParaRotinas& dono, uint32_t filial,
                          std::vector<std::string>& linhas, uint32_t& erro) {
    CQHGeradorRelGerIdentificacaoPAFECF gerador;
    gerador.SetConexoes(dono.GetConexoes());
    if (gerador.Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao()) >= 0 &&
        gerador.GerarRelatorio(filial, linhas))
        return true;
    erro = static_cast<uint32_t>(gerador.GetConexoes()->GetUltimoErro()->GetCodigoErro());
    return false;
}

}  // namespace

void RegistraTelasMenuFiscal() {
    CQHMenuFiscalDlg::DefineGeradorIdentificacao(&GeraIdentificacaoPAF);
    CFabricaTelas::Registra(LogicaMenuFiscal::IDD, &CQHMenuFiscalDlg::Executa);
    CFabricaTelas::Registra(LogicaLeiturasECF::IDD_LMF, [](const ContextoTela& contexto) {
        return CQHMenuFiscalLeituraMemoriaFiscalDlg::Executa(contexto,
                                                             LogicaMenuFiscal::GetTitulo(1));
    });
    CFabricaTelas::Registra(LogicaLeiturasECF::IDD_MFD, &CQHMenuFiscalMFDDlg::Executa);
    CFabricaTelas::Registra(LogicaLeiturasECF::IDD_COTEPE, &CQHRelatorioCotepe1704Dlg::Executa);
    CFabricaTelas::Registra(LogicaRegistrosPAF::IDD, [](const ContextoTela& contexto) {
        return CQHMenuFiscalRegistrosPAFDlg::Executa(contexto, LogicaMenuFiscal::GetTitulo(8));
    });
    RegistraTelasRelatorios();
}
