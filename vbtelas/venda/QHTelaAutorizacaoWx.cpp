/*
 * Forwards errors and free texts to the shared box routines, and runs the supervisor's dialog with
 * the connection, company, user and session read from the rules object at each call.
 */
#include "vbtelas/venda/QHTelaAutorizacaoWx.h"

#include <wx/app.h>
#include <wx/window.h>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbtelas/venda/QHSolicitacaoAutorizacaoDlg.h"
#include "vbtelas/venda/RotinasVenda.h"

void CQHTelaAutorizacaoWx::MostraErro(const CQHDadosErro& erro, JanelaTela dono) {
    MostraErroRegistro(erro, static_cast<wxWindow*>(dono));
}

int CQHTelaAutorizacaoWx::MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela dono) {
    return MostraTextoLivre(texto, estilo, static_cast<wxWindow*>(dono));
}

CQHTelaEmissaoCupom::Autorizacao CQHTelaAutorizacaoWx::SolicitaAutorizacao() {
    // Null, so the dialog gets no parent, when there is no application object or no main window.
    wxWindow* pai = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return CQHSolicitacaoAutorizacaoDlg::Solicita(pai, m_dados.GetConexoes(), m_dados.GetEmpresa(),
                                                  m_dados.GetUsuario(), m_dados.GetNumeroSessao());
}
