#include "vboficina/telas/VbOficinaFormView.h"

#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

#include "davcomum/telas/DocumentoPVDAV.h"
#include "framework/CursorEspera.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vboficina/logica/GravacaoOS.h"
#include "vboficina/telas/VbOficinaGridView.h"
#include "vboficina/telas/VbOficinaPanelAutomovel.h"
#include "vboficina/telas/VbOficinaPanelEquipamento.h"
#include "vboficina/telas/VbOficinaPanelProduto.h"
#include "vboficina/telas/VbOficinaTabGeral.h"
#include "vboficina/telas/VbOficinaTabItens.h"
#include "vbtelas/kit/QHEditConsulta.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"

namespace {

// The shared form's item block, in dialog units from its top: its group
// box starts at 104 and ends above the payment and save buttons at 308.
constexpr int kTopoItens = 104;
constexpr int kFimItens = 305;
// The object's box in its place on the general page, as tall as the
// tallest object panel (the car's five rows) needs: the page, with its
// save buttons under the box, fits a 1024x768 screen.
constexpr int kAlturaObjeto = 106;
constexpr int kBotoesGeral = kTopoItens + kAlturaObjeto + 4;
// The shared form is 508 units wide: with the page control's edges it
// took more than the frame's 1000 pixels, scrolled sideways and cut the
// boxes' right side. On the pages what passes the last total (the boxes,
// the names beside the look-ups, a row's last control) ends kRecuo units
// further in, and the pages are as much narrower.
constexpr int kFimTotais = 490;
constexpr int kRecuo = 10;
constexpr int kLarguraPagina = 508 - kRecuo;
// The least the order list above keeps when it gives the form room: its
// titles and two orders.
constexpr int kListaMinima = 30;

// The list pane above the form gives the form the height its pages need,
// down to its own least: inside a window manager's frame, above a
// desktop's panel, the office screen left the form shorter than a page,
// and the focus walking to the page's foot scrolled the tab strip away.
void DaAlturaAoFormulario(wxScrolledWindow* f) {
    auto* divisor = dynamic_cast<wxSplitterWindow*>(f->GetParent());
    if (!divisor || divisor->GetWindow2() != f ||
        divisor->GetSplitMode() != wxSPLIT_HORIZONTAL)
        return;
    const int falta = f->GetVirtualSize().y - f->GetClientSize().y;
    if (falta <= 0) return;
    const int minima = f->ConvertDialogToPixels(wxSize(0, kListaMinima)).y;
    const int posicao = divisor->GetSashPosition();
    const int nova = std::max(minima, posicao - falta);
    if (nova < posicao) divisor->SetSashPosition(nova);
}

// A page's controls past the last total narrowed by kRecuo units; those
// of `mover` move that far left instead (a row of buttons keeps its gaps).
void RecuaDireita(wxWindow* pagina, const std::vector<wxWindow*>& mover) {
    const int limite = pagina->ConvertDialogToPixels(wxPoint(kFimTotais, 0)).x;
    const int recuo = pagina->ConvertDialogToPixels(wxSize(kRecuo, 0)).x;
    for (wxWindow* w : pagina->GetChildren()) {
        const wxRect r = w->GetRect();
        if (std::find(mover.begin(), mover.end(), w) != mover.end()) {
            w->Move(r.x - recuo, r.y);
            continue;
        }
        if (r.GetRight() <= limite) continue;
        // The least size too: a label given a name grew back to it.
        const wxSize tamanho(r.width - recuo, r.height);
        if (w->GetMinSize().x > tamanho.x) w->SetMinSize(wxSize(tamanho.x, w->GetMinSize().y));
        w->SetSize(tamanho);
    }
}

}  // namespace

CVbOficinaFormView::CVbOficinaFormView() : CFormViewPVDAV(kProgramaOficina) {}

void CVbOficinaFormView::CriaControles(wxWindow* f) {
    m_pastas = new CQHTabCtrl(f, 1001);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pastas, 1, wxEXPAND);
    f->SetSizer(s);
    m_geral = new CVbOficinaTabGeral(m_pastas);
    m_geral->Inicializa();
    m_itens = new CVbOficinaTabItens(m_pastas, m_geral);
    m_itens->Inicializa();
    m_pastas->IncluiPasta(m_geral, "Geral");
    m_pastas->IncluiPasta(m_itens, "Itens");
    // The shared controls on the general page; the item block then moves
    // to the items page, level with its top.
    CFormViewPVDAV::CriaControles(m_geral);
    const int topo = m_geral->ConvertDialogToPixels(wxPoint(0, kTopoItens)).y;
    const int fim = m_geral->ConvertDialogToPixels(wxPoint(0, kFimItens)).y;
    std::vector<wxWindow*> bloco;
    for (wxWindow* w : m_geral->GetChildren())
        if (w->GetPosition().y >= topo && w->GetPosition().y < fim) bloco.push_back(w);
    for (wxWindow* w : bloco) {
        const wxPoint p = w->GetPosition();
        w->Reparent(m_itens);
        w->Move(p.x, p.y - topo + m_itens->ConvertDialogToPixels(wxPoint(0, 5)).y);
    }
    std::vector<wxWindow*> botoes;
    for (int id : {Ids().pagamento, static_cast<int>(IDOK), static_cast<int>(IDCANCEL)})
        if (wxWindow* b = m_geral->FindWindow(id)) botoes.push_back(b);
    RecuaDireita(m_geral, botoes);
    RecuaDireita(m_itens, {});
    if (CQHGridPVDAVItem* grade = GetGradeItens())
        grade->SetSize(grade->GetParent()->GetClientSize());
    m_geral->CriaObjeto(wxPoint(5, kTopoItens), wxSize(498 - kRecuo, kAlturaObjeto));
    m_geral->OrdemTab(m_geral->FindWindow(Ids().tabServicos));
    const int base = m_geral->ConvertDialogToPixels(wxPoint(0, kBotoesGeral)).y;
    for (wxWindow* b : botoes) b->Move(b->GetPosition().x, base);
    const wxSize pagina = m_geral->ConvertDialogToPixels(wxSize(kLarguraPagina, kBotoesGeral + 22));
    m_geral->SetVirtualSize(pagina);
    // The page and the tab strip above it.
    f->SetVirtualSize(pagina + wxSize(4, f->ConvertDialogToPixels(wxSize(0, 22)).y));
    // The form scrolls as little as shows the focused control: after a Tab
    // walk to the page's foot and on round to its top the tab strip stayed
    // scrolled out of sight. A control the form shows from its top is shown
    // with the tabs.
    auto* rolagem = dynamic_cast<wxScrolledWindow*>(f);
    if (!rolagem) return;
    // At every size of the frame (a sash the user drags stays where put).
    if (wxWindow* moldura = wxGetTopLevelParent(f)) {
        wxWeakRef<wxScrolledWindow> formulario(rolagem);
        moldura->Bind(wxEVT_SIZE, [moldura, formulario](wxSizeEvent& e) {
            e.Skip();
            moldura->CallAfter([formulario] {
                if (formulario) DaAlturaAoFormulario(formulario.get());
            });
        });
    }
    rolagem->Bind(wxEVT_CHILD_FOCUS, [f = rolagem](wxChildFocusEvent& e) {
        e.Skip();
        wxWeakRef<wxWindow> foco(e.GetWindow());
        f->CallAfter([f, foco] {
            if (!foco || wxWindow::FindFocus() != foco.get()) return;
            const int base = foco->GetScreenRect().GetBottom() - f->GetScreenPosition().y;
            int virtualBase = 0;
            f->CalcUnscrolledPosition(0, base, nullptr, &virtualBase);
            int x = 0, y = 0;
            f->GetViewStart(&x, &y);
            if (y > 0 && virtualBase < f->GetClientSize().y) f->Scroll(x, 0);
        });
    });
}

CGridViewPVDAV* CVbOficinaFormView::CriaLista() { return new CVbOficinaGridView(); }

namespace {

// Every look-up edit under a window.
void ConsultasDe(wxWindow* janela, std::vector<CQHEditConsulta*>* r) {
    for (wxWindow* w : janela->GetChildren()) {
        if (auto* e = dynamic_cast<CQHEditConsulta*>(w)) r->push_back(e);
        ConsultasDe(w, r);
    }
}

}  // namespace

void CVbOficinaFormView::OnInicializa() {
    CFormViewPVDAV::OnInicializa();
    CDocumentoPVDAV* d = Documento();
    const CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    const CQHZVVelmoAppInfo* info = p ? p->GetAppInfo() : nullptr;
    if (!d || !m_geral || !info || !info->EmpresaAberta()) return;
    std::vector<CQHEditConsulta*> consultas;
    for (wxWindow* painel : {static_cast<wxWindow*>(m_geral->GetPainelProduto()),
                             static_cast<wxWindow*>(m_geral->GetPainelEquipamento()),
                             static_cast<wxWindow*>(m_geral->GetPainelAutomovel())})
        if (painel) ConsultasDe(painel, &consultas);
    for (CQHEditConsulta* e : consultas) {
        e->SetConexoes(d->GetConexoes());
        e->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    }
}

void CVbOficinaFormView::LimpaCampos() {
    CFormViewPVDAV::LimpaCampos();
    if (m_geral) m_geral->TrocaPainel(0);
}

void CVbOficinaFormView::OnMostraRegistro(CQHZVFCDados* dados) {
    CFormViewPVDAV::OnMostraRegistro(dados);
    if (auto* d = dynamic_cast<CDocumentoPVDAV*>(GetDocument()); d && m_geral)
        m_geral->MostraInfoOS(&d->GetTrabalho());
}

void CVbOficinaFormView::OnColetaRegistro(CQHZVFCDados* dados) {
    CFormViewPVDAV::OnColetaRegistro(dados);
    // The shared form does not carry the object: it goes straight into the
    // record to save, and into the working copy the form shows.
    auto* holder = dynamic_cast<CDocumentoPVDAV::Dados*>(dados);
    auto* d = dynamic_cast<CDocumentoPVDAV*>(GetDocument());
    if (!holder || !d || !m_geral) return;
    m_geral->ColetaInfoOS(&holder->m_atual);
    m_geral->ColetaInfoOS(&d->GetTrabalho());
}

void CVbOficinaFormView::SetFocoCampo(uint16_t campo) {
    if (!m_geral) return;
    m_pastas->SetSelection(0);
    m_geral->SetFocoCampo(campo);
}

void CVbOficinaFormView::OnGravar() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !Inicializada()) return;
    CDocumentoPVDAV::Dados* holder = d->GetDadosClasse();
    if (!holder) return;
    CursorEspera espera;
    const CQHDadosErro& erro = *d->GetConexoes()->GetUltimoErro();
    PassosGravacaoOS p;
    p.empresaAberta = d->EmpresaAberta();
    p.manter = PodeManterDAV();
    p.verificaEmite = [this] { return VerificaEmite(); };
    p.condicaoPagto = [d] { return d->GetTrabalho().GetPonteiroCondicaoPagto(); };
    p.pagamento = [this] {
        ClienteNoTrabalho();
        OnPagamento();
    };
    p.coleta = [this, holder] { return ColetaRegistro(holder); };
    p.valida = [d, holder] { return d->GetValidador().ValidarGravacao(&holder->m_atual); };
    p.precisaCancelar = [d, holder] {
        auto* regras = dynamic_cast<CQHTrataDadosDAVOS*>(&d->GetRegras());
        return regras && regras->PrecisaCancelar(&holder->m_atual);
    };
    p.envia = [d] { d->EnviaRegistros(); };
    p.erro = [&erro]() -> const CQHDadosErro& { return erro; };
    p.foco = [this](uint16_t campo) { SetFocoCampo(campo); };
    GravaOS(p);
}
