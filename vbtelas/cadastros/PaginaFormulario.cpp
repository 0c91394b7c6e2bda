/*
 * Creates one window for each entry of the control list, lays them out in a grid and moves values
 * between those windows and a ValoresControles. CriaControles has to run first, because it fills
 * m_janelas, the map from id to window that LigaConsultas, Mostra and Le search. The entry's Tipo
 * picks the window class in CriaControle and the cast in the other methods, so their switches must
 * agree. LigaConsultas gives the look-ups their session and connection; Mostra then writes the
 * values and Le reads them back.
 */
#include "vbtelas/cadastros/PaginaFormulario.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "vbtelas/cadastros/QHEditUsuario.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHBotaoConsulta.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditCondicaoPagto.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditFormaPagto.h"
#include "vbtelas/kit/QHEditMensagem.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"

namespace {

using Tipo = PaginaFormulario::Tipo;

constexpr int64_t kUnidade = 10000;  // CY's scale
// Pixels between a look-up's button and the description beside it.
constexpr int kEspacoNome = 6;

// Relies on the order of the enum: the look-ups stand together from TabelaProduto to Usuario. A
// new look-up type must go between those two, or LigaConsultas will pass it by.
bool EhConsulta(Tipo tipo) { return tipo >= Tipo::TabelaProduto && tipo <= Tipo::Usuario; }

// The class made here for each type must be the one PosicaoConsulta casts to. The default stands
// for Usuario, the one look-up without a case of its own; a new type added without a case would
// also become a user look-up.
CQHEditConsulta* CriaConsulta(wxWindow* pai, int id, Tipo tipo) {
    switch (tipo) {
        case Tipo::TabelaProduto:
        case Tipo::TabelaServico: {
            auto* edit = new CQHEditTabelaPreco(pai, id);
            edit->SetTipoProdutoServico(tipo == Tipo::TabelaProduto ? 'P' : 'S');
            return edit;
        }
        case Tipo::CondicaoPagto:
            return new CQHEditCondicaoPagto(pai, id);
        case Tipo::FormaPagto:
            return new CQHEditFormaPagto(pai, id);
        case Tipo::Mensagem:
            return new CQHEditMensagem(pai, id);
        default:
            return new CQHEditUsuario(pai, id);
    }
}

// The pointer the look-up holds now (0 when its text names no record).
uint32_t PosicaoConsulta(wxWindow* janela, Tipo tipo) {
    // GetPosicao is called on the concrete class, so the window is cast by its type. These are
    // static casts with no check at run time, so tipo must be the one the window was created with.
    switch (tipo) {
        case Tipo::TabelaProduto:
        case Tipo::TabelaServico:
            return static_cast<CQHEditTabelaPreco*>(janela)->GetPosicao(nullptr);
        case Tipo::CondicaoPagto:
            return static_cast<CQHEditCondicaoPagto*>(janela)->GetPosicao(nullptr);
        case Tipo::FormaPagto:
            return static_cast<CQHEditFormaPagto*>(janela)->GetPosicao(nullptr);
        case Tipo::Mensagem:
            return static_cast<CQHEditMensagem*>(janela)->GetPosicao(nullptr);
        default:
            return static_cast<CQHEditUsuario*>(janela)->GetPosicao(nullptr);
    }
}

}  // namespace

PaginaFormulario::PaginaFormulario(CQHTabCtrl* tab, uint32_t idDialogo,
                                   std::vector<Controle> controles)
    : CQHTabDialog(tab, idDialogo), m_controles(std::move(controles)) {}

// Returns the window that holds the value and records it under its id. linha is set only for a
// look-up, whose edit and description share a sizer; the caller then adds that sizer to the grid
// instead of the window. Ids must be unique in the list: a repeated one would replace the earlier
// window in m_janelas, and the later casts would go by the wrong type.
wxWindow* PaginaFormulario::CriaControle(const Controle& c, wxSizer*& linha) {
    wxWindow* janela = nullptr;
    linha = nullptr;
    switch (c.tipo) {
        case Tipo::Marca:
            janela = new wxCheckBox(this, c.id, TextoParaWx(c.texto));
            break;
        case Tipo::Marca3:
            janela = new wxCheckBox(this, c.id, TextoParaWx(c.texto), wxDefaultPosition,
                                    wxDefaultSize, wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
            break;
        case Tipo::Opcao:
            // wxRB_GROUP starts a group and the radio buttons created after it join it, so the
            // order of the list decides which options exclude each other.
            janela = new wxRadioButton(this, c.id, TextoParaWx(c.texto), wxDefaultPosition,
                                       wxDefaultSize, c.novoGrupo ? wxRB_GROUP : 0);
            break;
        case Tipo::Botao:
            janela = new wxButton(this, c.id, TextoParaWx(c.texto));
            break;
        case Tipo::Rotulo:
            janela = new wxStaticText(this, c.id, TextoParaWx(c.texto));
            break;
        case Tipo::Numero:
        case Tipo::Valor: {
            auto* edit = new CQHEditValor(this, c.id);
            edit->SetPodeNegativo(false);
            // A Valor has 9 integer digits whatever its limite. A Numero takes limite, or 9 when
            // none is given: limite 3 allows up to 999.
            edit->SetInteiros(c.tipo == Tipo::Valor ? 9 : (c.limite > 0 ? c.limite : 9));
            edit->SetDecimais(c.tipo == Tipo::Valor ? 2 : 0);
            edit->SetAgrupaMilhar(c.tipo == Tipo::Valor);
            janela = edit;
            break;
        }
        case Tipo::Data:
        case Tipo::MesAno: {
            auto* edit = new CQHEditData(this, c.id);
            edit->SetTipoData(c.tipo == Tipo::Data ? 0 : 1);
            janela = edit;
            break;
        }
        case Tipo::Escolha: {
            auto* lista = new CQHComboBox(this, c.id);
            // The item's number travels as its data, so Mostra and Le work with that number and
            // not with the position in the list.
            for (const auto& [numero, texto] : c.itens)
                lista->AdicionaItem(texto, static_cast<unsigned long>(numero));
            janela = lista;
            break;
        }
        case Tipo::Texto: {
            auto* edit = new CQHEdit(this, c.id);
            // A limite of 0 leaves the length of the text unrestricted here.
            if (c.limite > 0) edit->SetMaxLength(static_cast<unsigned long>(c.limite));
            janela = edit;
            break;
        }
        default: {
            // A look-up: its description in a label beside it.
            CQHEditConsulta* edit = CriaConsulta(this, c.id, c.tipo);
            // The label needs an id of its own because SetStatic ties it to the edit by id, not by
            // pointer. It is not recorded in m_janelas, so Mostra and Le never touch it directly.
            auto* rotulo = new wxStaticText(this, wxWindow::NewControlId(), wxString());
            edit->SetStatic(static_cast<uint32_t>(rotulo->GetId()));
            linha = new wxBoxSizer(wxHORIZONTAL);
            linha->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 24);
            linha->Add(rotulo, 1, wxALIGN_CENTER_VERTICAL);
            // The look-up's button stands taller than its edit (the
            // theme's least button height): the row holds it, clear of
            // the rows above and below.
            linha->SetMinSize(wxSize(-1, CQHEditConsulta::AlturaBotao(this) + 2));
            janela = edit;
        }
    }
    m_janelas[c.id] = janela;
    return janela;
}

// Fills the two columns entry by entry. A normal entry takes a caption cell and a control cell; an
// entry followed by one marked aoLado shares its row with it, and neither gets a caption. Each
// pass must add exactly two cells, or all the rows after it shift by one column.
void PaginaFormulario::CriaControles() {
    auto* grade = new wxFlexGridSizer(2, wxSize(8, 4));
    grade->AddGrowableCol(1);
    for (std::size_t i = 0; i < m_controles.size(); ++i) {
        const Controle& c = m_controles[i];
        wxSizer* linha = nullptr;
        wxWindow* janela = CriaControle(c, linha);
        auto celula = [&grade](wxWindow* j, wxSizer* l) {
            if (l)
                grade->Add(l, 0, wxEXPAND);
            else
                grade->Add(j, 0, wxEXPAND);
        };
        if (i + 1 < m_controles.size() && m_controles[i + 1].aoLado) {
            // Two controls on one row: one row less for a tall list.
            celula(janela, linha);
            // The index moves on here as well as in the loop, so the second control of the pair is
            // not created again. CriaControle resets linha, so the first control's row is not
            // added twice.
            wxWindow* ao = CriaControle(m_controles[++i], linha);
            celula(ao, linha);
            continue;
        }
        // Boxes, radios and buttons carry their own text, so their caption cell stays empty but is
        // still added to keep the columns aligned.
        const bool comRotulo = c.tipo != Tipo::Marca && c.tipo != Tipo::Marca3 &&
                               c.tipo != Tipo::Opcao && c.tipo != Tipo::Botao;
        grade->Add(new wxStaticText(this, wxID_ANY, comRotulo ? TextoParaWx(c.texto) : wxString()),
                   0, wxALIGN_CENTER_VERTICAL);
        celula(janela, linha);
    }
    SetSizer(grade);
    // GTK allocates the page a passing size narrower than its controls
    // while the dialog first places itself; laid out at that size a check
    // box got 3 pixels, below GTK's least (a warning). The page lays out
    // only at a size that holds its controls; the dialog's own size follows.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        const wxSize minimo = GetSizer() ? GetSizer()->GetMinSize() : wxSize();
        // Returning without Skip ends the handling of the event here, so no later handler lays the
        // page out at this size. Without a sizer the minimum is 0 by 0 and every size passes.
        if (e.GetSize().x < minimo.x || e.GetSize().y < minimo.y) return;
        e.Skip();
    });
    auto clique = [this](wxCommandEvent& e) {
        // aoClicar is tested at each click, so the owner may set it after the controls exist, and
        // calling an empty std::function, which would throw, is avoided.
        if (aoClicar) aoClicar(e.GetId());
    };
    Bind(wxEVT_CHECKBOX, clique);
    Bind(wxEVT_RADIOBUTTON, clique);
    Bind(wxEVT_BUTTON, clique);
}

// Call it after CriaControles, since it looks the edits up in m_janelas. Each look-up gets its
// session and connection first; only then is its button measured and the gap before the
// description widened.
void PaginaFormulario::LigaConsultas(const std::string& empresa, uint32_t usuario, int32_t sessao,
                                     CQHBufferDados* conexoes) {
    for (const Controle& c : m_controles) {
        if (!EhConsulta(c.tipo)) continue;
        auto* edit = static_cast<CQHEditConsulta*>(Janela(c.id));
        edit->Inicializa(empresa, usuario, sessao);
        edit->SetConexoes(conexoes);
        // The description starts clear of the button the look-up has now
        // put on its edit's right edge: it drew over the name's first letters.
        CQHBotaoConsulta* botao = edit->GetBotao();
        // The search is recursive because the edit sits in the row's inner sizer, not directly in
        // the grid.
        wxSizerItem* item = GetSizer() ? GetSizer()->GetItem(edit, true) : nullptr;
        if (!botao || !item) continue;
        const int ocupa = std::max(botao->GetSize().x, botao->GetBestSize().x);
        // The gap only grows: a button 30 pixels wide gives 36, while one of 16 would need 22 and
        // keeps the 24 set at creation. Calling this again therefore does not add up.
        item->SetBorder(std::max(item->GetBorder(), ocupa + kEspacoNome));
    }
    Layout();
}

// Returns null for an id not in the list, and for any id before CriaControles has run.
wxWindow* PaginaFormulario::Janela(int id) const {
    auto achada = m_janelas.find(id);
    return achada == m_janelas.end() ? nullptr : achada->second;
}

// Writes the value and the enabled state of each control that has a window. Setting a check box or
// radio button from code raises no click event in wxWidgets, so the owner can call this from
// aoClicar without starting a loop.
void PaginaFormulario::Mostra(const ValoresControles& valores) {
    for (const Controle& c : m_controles) {
        wxWindow* janela = Janela(c.id);
        if (!janela) continue;
        janela->Enable(valores.Habilitado(c.id));
        const int64_t valor = valores.Valor(c.id);
        switch (c.tipo) {
            case Tipo::Marca:
            case Tipo::Marca3:
                // The undetermined state is valid only on a box created with three states, so a 2
                // in a plain Marca shows as unchecked.
                static_cast<wxCheckBox*>(janela)->Set3StateValue(
                    valor == 1                             ? wxCHK_CHECKED
                    : valor == 2 && c.tipo == Tipo::Marca3 ? wxCHK_UNDETERMINED
                                                           : wxCHK_UNCHECKED);
                break;
            case Tipo::Opcao:
                // Marking one clears the others of its group.
                if (valor == 1) static_cast<wxRadioButton*>(janela)->SetValue(true);
                break;
            case Tipo::Numero:
            case Tipo::Valor: {
                CY cy{};
                // A Valor is already in CY's scale, so 12.34 is held as 123400. A Numero is held
                // as the plain integer and is scaled up: 12 becomes 120000.
                cy.int64 = c.tipo == Tipo::Valor ? valor : valor * kUnidade;
                static_cast<CQHEditValor*>(janela)->SetValor(cy);
                break;
            }
            case Tipo::Data:
            case Tipo::MesAno:
                static_cast<CQHEditData*>(janela)->SetData(static_cast<unsigned long>(valor));
                break;
            case Tipo::Escolha: {
                auto* lista = static_cast<CQHComboBox*>(janela);
                lista->SetSelection(valor == kSemEscolha
                                        ? wxNOT_FOUND
                                        : lista->GetItemIndex(static_cast<unsigned long>(valor)));
                break;
            }
            case Tipo::Texto:
                static_cast<CQHEdit*>(janela)->SetText(valores.Texto(c.id));
                break;
            case Tipo::Rotulo:
                static_cast<wxStaticText*>(janela)->SetLabel(TextoParaWx(valores.Texto(c.id)));
                break;
            case Tipo::Botao:
                break;
            default:
                static_cast<CQHEditConsulta*>(janela)->SetPosicao(static_cast<uint32_t>(valor));
        }
    }
}

// Reverses Mostra for the controls the user can change. Labels and buttons are left out, so their
// entries in valores stay as they were, as do those of controls without a window.
void PaginaFormulario::Le(ValoresControles& valores) const {
    for (const Controle& c : m_controles) {
        wxWindow* janela = Janela(c.id);
        if (!janela) continue;
        switch (c.tipo) {
            case Tipo::Marca:
            case Tipo::Marca3: {
                const wxCheckBoxState estado = static_cast<wxCheckBox*>(janela)->Get3StateValue();
                valores.SetValor(c.id, estado == wxCHK_CHECKED        ? 1
                                       : estado == wxCHK_UNDETERMINED ? 2
                                                                      : 0);
                break;
            }
            case Tipo::Opcao:
                valores.Marca(c.id, static_cast<wxRadioButton*>(janela)->GetValue());
                break;
            case Tipo::Numero:
            case Tipo::Valor: {
                const int64_t cy = static_cast<CQHEditValor*>(janela)->GetValor().int64;
                // Undoes the scaling in Mostra: for a Numero, 120000 becomes 12 again.
                valores.SetValor(c.id, c.tipo == Tipo::Valor ? cy : cy / kUnidade);
                break;
            }
            case Tipo::Data:
            case Tipo::MesAno:
                valores.SetValor(c.id, static_cast<CQHEditData*>(janela)->GetDataComoNumero());
                break;
            case Tipo::Escolha: {
                auto* lista = static_cast<CQHComboBox*>(janela);
                const int indice = lista->GetSelection();
                // With nothing chosen there is no item data to read, so kSemEscolha is stored. No
                // item may use -1 as its number, or Mostra would show it as no choice.
                valores.SetValor(c.id, indice == wxNOT_FOUND
                                           ? kSemEscolha
                                           : static_cast<int64_t>(lista->GetDadoItem(indice)));
                break;
            }
            case Tipo::Texto:
                valores.SetTexto(c.id, static_cast<CQHEdit*>(janela)->GetText());
                break;
            case Tipo::Rotulo:
            case Tipo::Botao:
                break;
            default:
                valores.SetValor(c.id, PosicaoConsulta(janela, c.tipo));
        }
    }
}
