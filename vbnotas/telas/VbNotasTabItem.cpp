/*
 * Lets the user enter, look at and remove the items of a coupon one at a time. Entrada() gathers
 * the entry fields into an EntradaItem, m_logica works on it, and MostraEntrada() writes the
 * answer back to the same fields. Leaving the product field fills in unit and price, and selecting
 * a grid row loads that row's item. The buttons, the shortcuts and the idle update share one rule,
 * BotaoAtivo(). LimpaCampos() does nothing until the commands are ready, so it may be called
 * early.
 */
#include "vbnotas/telas/VbNotasTabItem.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include "framework/CursorEspera.h"
#include "vbnotas/telas/VbNotasGridItem.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/SaidaEdit.h"

namespace {

// An amount field that starts at zero and refuses negatives; callers differ just in the decimals,
// 3 for the quantity and 2 for price and discount.
CQHEditValor* EditValor(wxWindow* pai, int id, int decimais) {
    auto* e = new CQHEditValor(pai, id);
    e->SetInteiros(6);
    e->SetDecimais(decimais);
    e->SetPodeNegativo(false);
    e->SetValor(CY{});
    return e;
}

}  // namespace

CVbNotasTabItem::CVbNotasTabItem(CQHTabCtrl* tab, CVbNotasPastas& pastas)
    : CVbNotasTabBase(tab, IDD, pastas), m_logica(pastas.Regras()) {
    // The controller is typed with this page, and AssociaComandos() casts back to exactly this
    // type before it binds anything.
    SetControleComandos(std::make_unique<CQHControleComandos<CVbNotasTabItem>>(this, kTelaAtalhos));
}

void CVbNotasTabItem::CriaControles() {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    m_grade = new CVbNotasGridItem(this, 1025, m_logica);
    m_grade->SetMinSize(wxSize(400, 150));
    m_grade->SetAoSelecionar([this] { Protege([this] { MostraItem(); }); });
    coluna->Add(m_grade, 1, wxEXPAND | wxALL, 6);

    // Wraps onto a second line in a narrow pane; a label wraps with its
    // field. The lines keep apart by more than a look-up button, which is
    // taller than its edit.
    auto* entrada = new wxWrapSizer(wxHORIZONTAL);
    // Shared by both lambdas: novoGrupo() points it at a fresh group and the Add calls that follow
    // fill that group. It is null until the first call, so a label or novoGrupo() has to come
    // before any grupo->Add.
    wxBoxSizer* grupo = nullptr;
    auto novoGrupo = [&] {
        grupo = new wxBoxSizer(wxHORIZONTAL);
        entrada->Add(grupo, 0, wxBOTTOM | wxRIGHT, 4);
    };
    auto rotulo = [&](const char* texto, int id) {
        novoGrupo();
        grupo->Add(new wxStaticText(this, id, TextoParaWx(texto)), 0,
                   wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
    };
    rotulo("Item:", 1044);
    m_produto = new CQHEditProdutoServico(this, 1045);
    grupo->Add(m_produto);
    // Starts empty; InicializaComandos() ties it to the product lookup by its id, 1046.
    grupo->Add(new wxStaticText(this, 1046, wxString(), wxDefaultPosition, wxSize(160, -1)), 0,
               wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
    rotulo("Quant.:", 1047);
    m_quantidade = EditValor(this, 1048, 3);
    grupo->Add(m_quantidade);
    m_unidade = new CQHEdit(this, 1083);
    m_unidade->SetMinSize(wxSize(40, -1));
    grupo->Add(m_unidade, 0, wxLEFT, 2);
    rotulo("Vlr. Unit.:", 1049);
    m_vlrUnitario = EditValor(this, 1050, 2);
    grupo->Add(m_vlrUnitario);
    rotulo("Desc. Unit.:", 1051);
    m_desconto = EditValor(this, 1052, 2);
    grupo->Add(m_desconto);
    m_percentual = new wxCheckBox(this, 1086, "%");
    grupo->Add(m_percentual, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
    // The buttons have no label to open a group for them, so it is opened here; sharing one keeps
    // them side by side when the row wraps.
    novoGrupo();
    auto* adicionar = new wxButton(this, 1085, "Adicionar");
    auto* remover = new wxButton(this, 1084, "Remover");
    grupo->Add(adicionar, 0, wxLEFT, 3);
    grupo->Add(remover, 0, wxLEFT, 4);
    coluna->Add(entrada, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(coluna);
    // Tab runs through the entry fields first, the grid last.
    m_grade->MoveAfterInTabOrder(remover);
    m_grade->OnInitialUpdate();

    adicionar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { OnAdicionar(); }); });
    remover->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { OnRemover(); }); });
    // The edit checks what was typed in a call it queues when the focus
    // leaves (its handler runs after this one): queued twice, the product
    // it chose is known here.
    m_produto->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Lets the edit's own focus handler run as well; without it the typed product would not be
        // checked.
        e.Skip();
        AposSaidaDoEdit(this, [this] { Protege([this] { OnKillfocusItem(); }); });
    });
    // Unit (1083) and unit price (1050) are missing from this list because they are read-only, set
    // just below: their values come with the product.
    for (int id : {1045, 1048, 1052, 1086, 1085, 1084})
        Bind(wxEVT_UPDATE_UI, &CVbNotasTabItem::OnUpdateItem, this, id);
    SomenteLeitura({1083, 1050});
}

void CVbNotasTabItem::InicializaComandos() {
    CVbNotasTabBase::InicializaComandos();
    InicializaGrade(m_grade);
    InicializaConsulta(m_produto, 1046);
    m_produto->SetTipoProdutoServico('P');
    m_quantidade->SetInteiros(6);
    m_quantidade->SetDecimais(3);
}

// A controller of another type is left alone with 0, and a negative result from loading the
// shortcuts goes back to the caller before anything is bound. The shortcuts run the same handlers
// as the buttons.
long CVbNotasTabItem::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = dynamic_cast<CQHControleComandos<CVbNotasTabItem>*>(base);
    if (!comandos) return 0;
    if (const long r = CarregaAtalhos(comandos); r < 0) return r;
    comandos->AssociaComando(kAtalhoAdicionar, 1085, &CVbNotasTabItem::OnAdicionar);
    comandos->AssociaComando(kAtalhoRemover, 1084, &CVbNotasTabItem::OnRemover);
    return 0;
}

void CVbNotasTabItem::OnUpdateItem(wxUpdateUIEvent& evento) {
    evento.Enable(BotaoAtivo(evento.GetId()));
}

// The rule of the buttons' update handler, asked directly: a shortcut key
// may come before the idle update.
bool CVbNotasTabItem::BotaoAtivo(int id) {
    // "Remover" (1084) also needs a selected row, a negative row meaning none; the other ids
    // depend just on a note being typed in.
    return EhNotaEmDigitacao() && (id != 1084 || m_grade->Selecionada() >= 0);
}

void CVbNotasTabItem::MostraRegistro(CQHZVFCDados*) {
    LimpaCampos();
    // Not redundant: LimpaCampos() returns early before the commands are ready, and then this is
    // the call that refreshes the grid.
    m_grade->AtualizaGrade();
}

void CVbNotasTabItem::LimpaCampos() {
    if (!GetComandosProntos()) return;
    CVbNotasTabBase::LimpaCampos();
    LimpaItem();
    m_grade->AtualizaGrade();
}

void CVbNotasTabItem::LimpaItem() {
    // A shown service item left its kind on the lookup; new items are 'P'.
    m_produto->SetTipoProdutoServico('P');
    // Position 0 stands for no product; OnKillfocusItem() does nothing while it is there.
    m_produto->SetPosicao(0);
    m_quantidade->SetValor(CY{});
    m_vlrUnitario->SetValor(CY{});
    m_desconto->SetValor(CY{});
    m_unidade->SetText("");
    m_percentual->SetValue(false);
}

// Unit, kind and price decimals are not read from the screen and keep the defaults of EntradaItem.
// The unit price is included although the user cannot type it.
EntradaItem CVbNotasTabItem::Entrada() {
    EntradaItem e;
    e.produto = m_produto->GetPosicao(nullptr);
    e.quantidade = m_quantidade->GetValor();
    e.vlrUnitario = m_vlrUnitario->GetValor();
    e.descontoUnitario = m_desconto->GetValor();
    e.percentual = m_percentual->GetValue();
    return e;
}

void CVbNotasTabItem::MostraEntrada(const EntradaItem& e) {
    m_unidade->SetText(e.unidade);
    // Set before the value, so that the price is already written with the item's own number of
    // decimals.
    m_vlrUnitario->SetDecimais(e.casasVlrUnitario);
    if (e.temPreco) m_vlrUnitario->SetValor(e.vlrUnitario);
    // Without a discount from the logic, both the amount and the "%" tick stay as they are, which
    // keeps what the user typed.
    if (e.temDesconto) {
        m_desconto->SetValor(e.descontoUnitario);
        m_percentual->SetValue(e.percentual);
    }
}

void CVbNotasTabItem::OnKillfocusItem() {
    EntradaItem e = Entrada();
    if (e.produto == 0 || !Regras().RegrasInicializadas()) return;
    // Takes the entry by reference and completes it, so the same object can be shown right after.
    m_logica.ProdutoDigitado(e);
    MostraEntrada(e);
}

void CVbNotasTabItem::OnAdicionar() {
    CursorEspera espera;
    if (!BotaoAtivo(1085)) return;
    // The clean-up is handed over as a callback: the fields keep what was typed unless m_logica
    // calls it. The focus then goes back to the product, ready for the next item.
    m_logica.Adiciona(Entrada(), [this] {
        LimpaItem();
        m_grade->AtualizaGrade();
        m_produto->SetFocus();
    });
}

void CVbNotasTabItem::OnRemover() {
    CursorEspera espera;
    if (!BotaoAtivo(1084)) return;
    const int linha = m_grade->Selecionada();
    if (linha < 0) return;
    // The grid row serves as the item's index in m_logica, so grid and item list must keep the
    // same order.
    m_logica.Remove(linha, [this] {
        LimpaItem();
        m_grade->AtualizaGrade();
        m_produto->SetFocus();
    });
}

void CVbNotasTabItem::MostraItem() {
    EntradaItem e;
    if (!m_logica.Item(m_grade->Selecionada(), e)) return;
    // The kind goes before the position, so that the lookup already holds the item's own kind when
    // it receives the position.
    m_produto->SetTipoProdutoServico(e.tipo);
    m_produto->SetPosicao(e.produto);
    m_quantidade->SetValor(e.quantidade);
    // Cleared first because MostraEntrada() touches the tick just for an item with a discount; the
    // tick of the item shown before would otherwise stay.
    m_percentual->SetValue(false);
    MostraEntrada(e);
}
