/*
 * Turns the launcher's menu and tool bar events into actions. The constructor binds the table's
 * ids to two handlers: OnComando looks the command up again and starts a program, dialog or
 * report, while OnAtualiza enables or greys it. Enabling rests on the permissions copied in
 * OnInicializa, so that must run before the states mean anything. Company, user and session are
 * read from the running program at each action, not kept here.
 */
#include "vbpivo/telas/PivoDoc.h"

#include <wx/app.h>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/RotinasFormulario.h"
#include "framework/RotinasFramework.h"
#include "plataforma/TiposWin.h"
#include "vbpivo/logica/ComandosPivo.h"
#include "vbpivo/logica/ExecucaoPivo.h"
#include "vbpivo/telas/PivoApp.h"
#include "vbtelas/cadastros/TelasPropriedades.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"

namespace {

CQHZVVelmoAppInfo* InfoPivo() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

// Without a running program the context keeps its default values.
ContextoTela Contexto() {
    ContextoTela contexto;
    if (const CQHZVVelmoAppInfo* info = InfoPivo()) {
        contexto.empresa = info->m_empresa;
        contexto.usuario = info->m_usuario;
        contexto.sessao = info->m_sessao;
    }
    return contexto;
}

}  // namespace

CPivoDoc::CPivoDoc() {
    for (const ComandoPivo& c : TabelaComandosPivo()) {
        // These three actions get no handler here, so their events pass on to whoever else binds
        // them.
        if (c.acao == AcaoPivo::Empresa || c.acao == AcaoPivo::Moldura || c.acao == AcaoPivo::Ajuda)
            continue;
        Bind(wxEVT_MENU, &CPivoDoc::OnComando, this, IdMenuWx(c.id));
    }
    // A separate loop, because a command skipped above still needs its enabled state when it has a
    // permission or an id from 32771 to 32800.
    for (const ComandoPivo& c : TabelaComandosPivo())
        if (c.permissao != nullptr || (c.id >= 32771 && c.id <= 32800))
            Bind(wxEVT_UPDATE_UI, &CPivoDoc::OnAtualiza, this, IdMenuWx(c.id));
    for (const SubmenuPivo& s : SubmenusPivo())
        Bind(wxEVT_UPDATE_UI, &CPivoDoc::OnAtualiza, this, IdMenuWx(s.id));
}

void CPivoDoc::OnInicializa() {
    CursorEspera espera;
    CQHZVVelmoDocument::OnInicializa();
    // A copy taken after the base has initialised: later changes to the user's permissions do not
    // show until this runs again.
    if (CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo())
        m_permissao = p->GetUsuarioVelmo()->GetPermissao();
}

void CPivoDoc::OnFinaliza() { CQHZVVelmoDocument::OnFinaliza(); }

void CPivoDoc::OnAtualiza(wxUpdateUIEvent& evento) {
    const CQHZVVelmoAppInfo* info = InfoPivo();
    // Brings the event's id back to the table's number: 108 + 32768 gives 32876. OnComando does
    // the same.
    const int id = evento.GetId() + 0x8000;  // every launcher command is 0x8000 or more
    const bool aberta = info && info->EmpresaAberta();
    const bool linhaComando = info && info->m_linhaComando;
    // Submenus share this handler but have their own rule, so they are looked up before the
    // commands.
    if (const SubmenuPivo* s = ProcuraSubmenuPivo(static_cast<uint16_t>(id))) {
        evento.Enable(SubmenuPivoHabilitado(*s, m_permissao, aberta, linhaComando));
        return;
    }
    evento.Enable(ComandoPivoHabilitado(static_cast<uint16_t>(id), m_permissao, aberta,
                                        linhaComando));
}

void CPivoDoc::OnComando(wxCommandEvent& evento) {
    ProtegeHandler([&] {
        const int id = evento.GetId() + 0x8000;
        const ComandoPivo* c = ProcuraComandoPivo(static_cast<uint16_t>(id));
        if (c == nullptr) return;
        switch (c->acao) {
            case AcaoPivo::Programa:
                ExecutaModulo(c->programa);
                break;
            case AcaoPivo::Dialogo:
                AbreDialogo(*c);
                break;
            case AcaoPivo::Relatorio:
                AbreRelatorio(*c);
                break;
            case AcaoPivo::MenuFiscal:
                CFabricaTelas::AbreOuAvisa(IDD_MENU_FISCAL, Contexto());
                break;
            case AcaoPivo::Atualizacoes:
                // Nothing at all when the file is missing.
                AbreAjuda("Atualizacoes_VbPivo");
                break;
            default:
                evento.Skip();
        }
    });
}

void CPivoDoc::ExecutaModulo(const char* programa) {
    const ContextoTela contexto = Contexto();
    CExecucaoPivo execucao;
    const int resultado =
        execucao.ExecutaModulo(programa, contexto.empresa, contexto.usuario, contexto.sessao);
    // Follows the Windows convention for starting programs, where a result under 32 is an error
    // code: 2 shows a message, 33 does not.
    if (resultado < 32) MostraErroExecucao(resultado);
}

void CPivoDoc::AbreDialogo(const ComandoPivo& comando) {
    ContextoTela contexto = Contexto();
    // Asked at the moment of the click, since the till may have started after the menu was last
    // updated.
    if (comando.id == 32876 || comando.id == 32878) {
        // The till holds the printer: no programming while it runs.
        if (CExecucaoPivo().CaixaEmExecucao()) {
            MostraMensagem(nullptr, 425, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // Has its own opening call because it takes the service mode, which the factory's context is
    // not given here. It returns before the command's option is set.
    if (comando.dialogo == IDD_PROPRIEDADES_FILIAL) {
        const CPivoApp* app = CPivoApp::Atual();
        AbrePropriedadesFilial(contexto, app != nullptr && app->GetModoServico());
        return;
    }
    contexto.opcao = comando.opcao;
    CFabricaTelas::AbreOuAvisa(comando.dialogo, contexto);
}

void CPivoDoc::AbreRelatorio(const ComandoPivo& comando) {
    const ContextoTela contexto = Contexto();
    CQHRelatoriosFactory fabrica;
    // Its status is not used: a failed connection reports on first use.
    fabrica.Inicializa(contexto.empresa, contexto.usuario, contexto.sessao);
    fabrica.CriaRelatorio(comando.relatorio, comando.opcao);
}
