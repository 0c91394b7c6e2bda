#include "davcomum/telas/AppPVDAV.h"

#include "davcomum/telas/MainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "vbtelas/cadastros/TelasConsulta.h"
#include "vbtelas/impressora/TelasConfiguracaoDispositivos.h"
#include "vbtelas/venda/TelasPVDAV.h"

CAppPVDAV::CAppPVDAV(const ProgramaPVDAV& programa) : m_programa(programa) {
    GetPrograma().SetTitulo(programa.titulo);
}

bool CAppPVDAV::OnInit() {
    // The lookups of the form and the filter, the PV/DAV lookup of the key
    // edits, and the non-fiscal printer settings.
    RegistraTelasConsulta();
    RegistraTelasPVDAV();
    RegistraTelasConfiguracaoDispositivos();
    RegistraIdentificacaoPAF();
    return CQHZVVelmoApp::OnInit();
}

CQHZVFCMainFrame* CAppPVDAV::CriaMoldura(wxDocManager* gerenciador) {
    return new CMainFrame(gerenciador, m_programa);
}
