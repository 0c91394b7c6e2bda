/*
 * Decides what a key press does to the focus or to the page of the enclosing tab control.
 * InterceptaMensagem sorts the keys and either moves the focus or hands over to TrocaPasta, which
 * turns the page or leaves the tab control. The order of stops comes from navegacao::ProximaParada
 * over a focus tree built anew for each question. Inicializa must come first, as without a dialog
 * no key is handled.
 */
#include "vbtelas/kit/QHEnter.h"

#include <algorithm>

#include <wx/window.h>

#include "vbtelas/kit/NoFocoWx.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/TeclasWx.h"

wxDEFINE_EVENT(EVT_QH_MUDOU_PASTA, wxCommandEvent);

void CQHEnter::Inicializa(wxWindow* dialogo) {
    m_dialogo = dialogo;
    // Being inside a tab control is decided once, here, so the dialog must already have its final
    // parent.
    m_dentroTab = dialogo && dynamic_cast<CQHTabCtrl*>(dialogo->GetParent()) != nullptr;
    if (!m_primeiroFixo) m_primeiro = PrimeiraParada();
}

// A given control stays the first stop until null is passed, which returns to the computed one.
void CQHEnter::SetPrimeiroControle(wxWindow* controle) {
    m_primeiroFixo = controle != nullptr;
    m_primeiro = controle ? controle : PrimeiraParada();
}

CQHTabCtrl* CQHEnter::Tab() const {
    return m_dialogo && m_dentroTab ? dynamic_cast<CQHTabCtrl*>(m_dialogo->GetParent()) : nullptr;
}

wxWindow* CQHEnter::PrimeiraParada() const {
    if (!m_dialogo) return nullptr;
    ArvoreFocoWx arvore;
    return ArvoreFocoWx::Janela(navegacao::ProximaParada(arvore.No(m_dialogo), nullptr, false));
}

bool CQHEnter::ExisteID(int id) const {
    return std::find(m_ignorados.begin(), m_ignorados.end(), id) != m_ignorados.end();
}

void CQHEnter::ColocaFoco(wxWindow* janela) {
    if (janela) janela->SetFocus();
}

bool CQHEnter::InterceptaMensagem(const TeclaNavegacao& tecla, wxWindow* foco) {
    if (!tecla.teclaPressionada || !m_dialogo) return false;
    const uint32_t k = tecla.tecla;
    // While disabled, only Tab, PgUp and PgDn are still looked at.
    if (!m_habilitado && k != VK_TAB && k != VK_PRIOR && k != VK_NEXT) return false;
    if (tecla.ctrl && m_dentroTab) {
        CQHTabCtrl* tab = Tab();
        if (k == VK_NEXT || k == VK_PRIOR) {
            AlteraPasta(tab, tab->PegaPastaSelecionada(), k == VK_PRIOR, true);
            return true;
        }
        if (k == VK_TAB) return TrocaPasta(tecla.shift, true, VerificaCiclo(tecla.shift));
    }
    const bool enter = k == VK_RETURN && m_habilitado;
    if (!enter && !(k == VK_TAB && m_mudarTabNoTab)) return false;
    if (!foco) return false;
    // Ignored controls keep Enter for themselves; Tab is not affected by the list.
    if (enter && ExisteID(foco->GetId())) return false;
    if (enter && EhBotaoComando(foco)) {
        wxCommandEvent clique(wxEVT_BUTTON, foco->GetId());
        clique.SetEventObject(foco);
        // Queued rather than processed here, so the button's handler runs after this key filter
        // has returned.
        foco->GetEventHandler()->AddPendingEvent(clique);
        return true;
    }
    // Computed again for each key, since the first stop can change as controls are enabled or
    // hidden.
    if (!m_primeiroFixo) m_primeiro = PrimeiraParada();
    ArvoreFocoWx arvore;
    wxWindow* proxima = ArvoreFocoWx::Janela(
        navegacao::ProximaParada(arvore.No(m_dialogo), arvore.NoDoFoco(foco), tecla.shift));
    if (!proxima) return true;
    // Reaching the first stop while going forward means the search wrapped from the last field, so
    // the page is left. Outside a tab control TrocaPasta returns false and the key goes on.
    if (proxima == m_primeiro && !tecla.shift) return TrocaPasta(false, false, VerificaCiclo(false));
    // Tab is left to the normal window handling; only Enter moves the focus here.
    if (!enter) return false;
    ColocaFoco(proxima);
    return true;
}

bool CQHEnter::TrocaPasta(bool anterior, bool ciclo, bool saiDoPai) {
    CQHTabCtrl* tab = Tab();
    if (!tab) return false;
    const int atual = tab->PegaPastaSelecionada();
    const int ultima = static_cast<int>(tab->GetPageCount()) - 1;
    // With three pages and no cycling, going forward from page 0 turns to page 1, while from page
    // 2 it leaves the tab control.
    if (ciclo || (anterior ? atual != 0 : atual != ultima))
        AlteraPasta(tab, atual, anterior, ciclo);
    else
        SaiDoTab(tab, anterior);
    // The selection stayed put and the tab control has no sibling stop to go to, so the outer page
    // is turned instead.
    if (tab->PegaPastaSelecionada() == atual && saiDoPai) SaiDoTabDoPai(tab, anterior);
    return true;
}

bool CQHEnter::AlteraPasta(CQHTabCtrl* tab, int atual, bool anterior, bool ciclo) {
    const int n = static_cast<int>(tab->GetPageCount());
    if (n == 0) return false;
    int nova = atual + (anterior ? -1 : 1);
    // The % operator keeps the sign, hence the added n: with 3 pages, back from 0 gives -1 and
    // then 2, and forward from 2 gives 0.
    if (ciclo) nova = (nova % n + n) % n;
    tab->SelecionaPasta(nova);
    // Without cycling, an unchanged selection means there was no page to turn to, so the focus
    // leaves the tab control.
    if (tab->PegaPastaSelecionada() == atual && !ciclo) {
        SaiDoTab(tab, anterior);
        return false;
    }
    if (m_focoAutomatico) {
        ArvoreFocoWx arvore;
        NoFoco* pagina = arvore.No(tab->PegaWndPasta(tab->PegaPastaSelecionada()));
        ColocaFoco(ArvoreFocoWx::Janela(navegacao::ProximaParada(pagina, nullptr, anterior)));
    } else if (m_funcao) {
        m_funcao(m_dialogo, anterior);
    } else {
        wxCommandEvent aviso(EVT_QH_MUDOU_PASTA, kMensagemMudouPasta);
        aviso.SetInt(anterior ? 1 : 0);
        aviso.SetEventObject(m_dialogo);
        // Processed at once, so the dialog's handler has finished before the key filter returns.
        m_dialogo->GetEventHandler()->ProcessEvent(aviso);
    }
    return true;
}

void CQHEnter::SaiDoTab(CQHTabCtrl* tab, bool anterior) {
    ArvoreFocoWx arvore;
    // The search starts at the tab control itself, not at the focused field, so the result is a
    // stop of its container.
    NoFoco* no = arvore.No(tab);
    ColocaFoco(ArvoreFocoWx::Janela(navegacao::AplicarFocus(
        navegacao::ProximaParada(no->Container(), no, anterior), anterior)));
}

void CQHEnter::SaiDoTabDoPai(CQHTabCtrl* tab, bool anterior) {
    // A tab control inside a page of an outer tab control turns the outer page.
    wxWindow* pagina = tab->GetParent();
    auto* externo = pagina ? dynamic_cast<CQHTabCtrl*>(pagina->GetParent()) : nullptr;
    if (externo) AlteraPasta(externo, externo->PegaPastaSelecionada(), anterior, false);
}

bool CQHEnter::VerificaCiclo(bool anterior) {
    CQHTabCtrl* tab = Tab();
    if (!tab) return false;
    ArvoreFocoWx arvore;
    NoFoco* no = arvore.No(tab);
    // Getting the tab control back as its own next stop means its container offers no other.
    return navegacao::ProximaParada(no->Container(), no, anterior) == no;
}
