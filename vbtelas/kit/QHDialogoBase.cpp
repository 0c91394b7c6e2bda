/*
 * Turns key presses in a dialog or tab page into focus moves, button clicks, shortcut commands or
 * context help. LigaTeclado hooks the window, OnCharHook converts each wx event, and
 * PreTranslateMessage classifies it and picks the action. A shortcut table has to be handed over
 * before InicializaComandos, which passes it the dialog's company, user and session and lets the
 * derived screen bind its commands.
 */
#include "vbtelas/kit/QHDialogoBase.h"

#include <wx/event.h>
#include <wx/window.h>

#include "vbtelas/kit/AjudaContexto.h"
#include "vbtelas/kit/NoFocoWx.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/kit/TeclasWx.h"

CQHDialogoBase::~CQHDialogoBase() {
    // The map goes first: it may borrow this dialog's connection.
    m_comandos.reset();
    if (EstaInicializado()) Finaliza();
}

void CQHDialogoBase::SetControleComandos(std::unique_ptr<CQHControleComandosBase> comandos) {
    m_comandos = std::move(comandos);
}

bool CQHDialogoBase::InicializaComandos() {
    // A dialog without shortcuts is not an error.
    if (!m_comandos) return true;
    m_comandos->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    return AssociaComandos(m_comandos.get()) >= 0;
}

void CQHDialogoBase::LigaTeclado() { Janela()->Bind(wxEVT_CHAR_HOOK, &CQHDialogoBase::OnCharHook, this); }

void CQHDialogoBase::OnCharHook(wxKeyEvent& evento) {
    // An exception thrown by an action counts as a key not consumed, so the key is still skipped
    // on.
    bool consumida = false;
    try {
        consumida = PreTranslateMessage(TeclaDeEventoWx(evento, wxWindow::FindFocus()),
                                        wxWindow::FindFocus());
    } catch (const std::exception&) {
        consumida = false;
    }
    if (!consumida) evento.Skip();
}

void CQHDialogoBase::ColocaFoco(NoFoco* alvo) {
    // The focus stays where it is when the target yields no window.
    if (wxWindow* j = ArvoreFocoWx::Janela(alvo)) j->SetFocus();
}

void CQHDialogoBase::TrocarFoco(bool anterior) {
    ArvoreFocoWx arvore;
    ColocaFoco(navegacao::TrocarFocoDialogo(arvore.No(Janela()),
                                            arvore.NoDoFoco(wxWindow::FindFocus()), anterior));
}

void CQHDialogoBase::AcionaBotao(wxWindow* botao) {
    if (!botao) return;
    // The event is processed at once, so the handler has run by the time this returns. It climbs
    // to the parents like a real click, which lets a dialog bind the id on itself.
    wxCommandEvent clique(wxEVT_BUTTON, botao->GetId());
    clique.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(clique);
}

bool CQHDialogoBase::AcionaComando(const TeclaNavegacao& tecla) {
    if (!m_comandos) return false;
    MensagemTecla mensagem;
    // The modifiers are not copied, as the table reads them itself when a key needs them.
    mensagem.mensagem = tecla.teclaPressionada ? WM_KEYDOWN : 0;
    mensagem.tecla = tecla.tecla;
    return m_comandos->ProcessaTecla(mensagem);
}

void CQHDialogoBase::OnHelpInfo(wxWindow* foco) {
    MostraAjudaContexto(foco, GetSiglaProduto(PRODUTO_PAF));
}

bool CQHDialogoBase::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    switch (ClassificaTeclaNavegacao(tecla)) {
        case TECLA_PROXIMO_CAMPO:
            TrocarFoco(false);
            return true;
        case TECLA_CAMPO_ANTERIOR:
            TrocarFoco(true);
            return true;
        case TECLA_ACIONA_BOTAO:
            AcionaBotao(foco);
            return true;
        case TECLA_COMANDO:
            // The table also answers false for a greyed or hidden control, and that key then
            // climbs on to the parent window.
            if (AcionaComando(tecla)) return true;
            // F1 that the table left alone asks for the context help.
            if (tecla.tecla == VK_F1 && !tecla.ctrl && !tecla.shift && !tecla.alt) {
                OnHelpInfo(foco);
                return true;
            }
            return false;
        // Esc ends here too, which leaves it to CQHDialog to turn into a cancel.
        default:
            return false;
    }
}
