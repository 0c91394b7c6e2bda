/*
 * Keeps the printer access for the document's life: it is started with the company, user and
 * session of the running program, and ended after the base class has finished. The view's search
 * passes through here to pick up that access's connection and printer serial.
 */
#include "vbcontrole/telas/VbControleDoc.h"

#include "framework/CursorEspera.h"
#include "framework/QHZVFCPrograma.h"
#include "vbcontrole/logica/BuscaLogCOO.h"
#include "vbcontrole/telas/MainFrame.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/FabricaTelas.h"

namespace {

CQHZVVelmoAppInfo* InfoControle() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

constexpr const char* kCompilacao = __DATE__ " " __TIME__;

}  // namespace

CVbControleDoc::CVbControleDoc() {
    Bind(wxEVT_MENU, &CVbControleDoc::OnMenuFiscal, this, ID_MENU_FISCAL_CONTROLE);
    Bind(wxEVT_UPDATE_UI, &CVbControleDoc::OnUpdateMenuFiscal, this, ID_MENU_FISCAL_CONTROLE);
}

void CVbControleDoc::OnInicializa() {
    CursorEspera espera;
    CQHZVVelmoDocument::OnInicializa();
    const CQHZVVelmoAppInfo* info = InfoControle();
    // Without program info the access stays closed; one already initialised is kept, so a repeated
    // call does not start it twice.
    if (info == nullptr || m_ecf.EstaInicializado()) return;
    const long r = m_ecf.Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    if (r < 0) {
        // After a failed start there may be no connection to ask; the server code is then 0.
        const int32_t servidor = static_cast<int32_t>(
            m_ecf.GetConexoes() ? m_ecf.GetConexoes()->GetUltimoErro()->GetCodigoServidor() : 0);
        ReportaErroFatal(static_cast<uint32_t>(r), 382701, servidor, "VbControleDoc", 59,
                         kCompilacao);
    }
}

void CVbControleDoc::OnFinaliza() {
    CQHZVVelmoDocument::OnFinaliza();
    if (m_ecf.EstaInicializado()) m_ecf.Finaliza();
}

long CVbControleDoc::BuscaLogCOO(uint32_t dataInicial, uint32_t dataFinal,
                                 T_Lista<CQHDadosControleEmissorECF>* lista) {
    CQHBufferDados* conexoes = m_ecf.GetConexoes();
    // Negative like any other failure, so the view shows its warning.
    if (conexoes == nullptr) return -1;
    // The leading :: selects the free function, which the member of the same name would otherwise
    // hide.
    return ::BuscaLogCOO(*conexoes, dataInicial, dataFinal,
                         m_ecf.GetDadosEmissorECF()->GetNumeroSerial(), lista);
}

void CVbControleDoc::OnMenuFiscal(wxCommandEvent& /*evento*/) {
    ContextoTela contexto;
    // Without program info the menu still opens its screen, with the context left at its defaults.
    if (const CQHZVVelmoAppInfo* info = InfoControle()) {
        contexto.empresa = info->m_empresa;
        contexto.usuario = info->m_usuario;
        contexto.sessao = info->m_sessao;
    }
    CFabricaTelas::AbreOuAvisa(IDD_MENU_FISCAL, contexto);
}

void CVbControleDoc::OnUpdateMenuFiscal(wxUpdateUIEvent& evento) {
    const CQHZVVelmoAppInfo* info = InfoControle();
    evento.Enable(info != nullptr && info->EmpresaAberta());
}
