#include "vbtelas/menufiscal/TelasMenuFiscal.h"

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHMenuFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalLeituraMemoriaFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalMFDDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalRegistrosPAFDlg.h"
#include "vbtelas/menufiscal/QHRelatorioCotepe1704Dlg.h"

static_assert(IDD_MENU_FISCAL == LogicaMenuFiscal::IDD);

void RegistraTelasMenuFiscal() {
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
}
