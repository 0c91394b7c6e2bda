/*
 * Builds the receipts page and moves data between its fields and the coupon rules. OnAdicionar
 * packs the entry fields into an EntradaRecebimento and OnRemover passes the selected row, both to
 * m_logica, whose verdict ends in Conclui. In the other direction SugereRecebimento fills the
 * entry fields and MostraRecebimento the eight detail fields, while the grid works over the same
 * m_logica. CriaControles has to run before the methods that touch the controls, whose pointers
 * are null until then.
 */
#include "vbnotas/telas/VbNotasTabRecebimento.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include "framework/CursorEspera.h"
#include "vbnotas/telas/VbNotasGridRecebimento.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditFormaPagto.h"
#include "vbtelas/kit/QHEditValor.h"

namespace {

// The eight display fields: cheque (bank, agency, account, number), then
// card (network, administrator, NSU, authorisation).
constexpr int kIdsDetalhe[8] = {1003, 1006, 1009, 1012, 1014, 1016, 1018, 1020};
// Shares its index with kIdsDetalhe, m_campos and the textos array in MostraRecebimento, so a
// change of order has to be made in all of them: index 6 is the label NSU, the control 1018 and
// d.nsu.
constexpr const char* kRotulosDetalhe[8] = {
    "Banco:", "Agência:",        "C. Corrente:", "Número:",
    "Rede:",  "Administradora:", "NSU:",         "Autorização:"};

}  // namespace

CVbNotasTabRecebimento::CVbNotasTabRecebimento(CQHTabCtrl* tab, CVbNotasPastas& pastas)
    : CVbNotasTabBase(tab, IDD, pastas), m_logica(pastas.Regras()) {
    SetControleComandos(
        std::make_unique<CQHControleComandos<CVbNotasTabRecebimento>>(this, kTelaAtalhos));
}

void CVbNotasTabRecebimento::CriaControles() {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    m_grade = new CVbNotasGridRecebimento(this, 1026, m_logica);
    m_grade->SetMinSize(wxSize(280, 120));
    m_grade->SetAoSelecionar([this] { Protege([this] { MostraRecebimento(); }); });
    coluna->Add(m_grade, 1, wxEXPAND | wxALL, 6);

    // Wraps onto a second line in a narrow pane; a label wraps with its
    // field. The lines keep apart by more than a look-up button, which is
    // taller than its edit.
    auto* sugestao = new wxWrapSizer(wxHORIZONTAL);
    auto novoGrupo = [&] {
        auto* g = new wxBoxSizer(wxHORIZONTAL);
        sugestao->Add(g, 0, wxBOTTOM | wxRIGHT, 4);
        return g;
    };
    m_entrada = new wxCheckBox(this, 1089, "Entrada");
    novoGrupo()->Add(m_entrada, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    wxBoxSizer* valor = novoGrupo();
    valor->Add(new wxStaticText(this, 1096, TextoParaWx("Valor:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
    m_valor = new CQHEditValor(this, 1091);
    m_valor->SetInteiros(9);
    m_valor->SetDecimais(2);
    m_valor->SetValor(CY{});
    valor->Add(m_valor);
    wxBoxSizer* forma = novoGrupo();
    forma->Add(new wxStaticText(this, 1094, TextoParaWx("Forma Pagto.:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
    m_forma = new CQHEditFormaPagto(this, 1090);
    forma->Add(m_forma);
    forma->Add(new wxStaticText(this, 1095, wxString(), wxDefaultPosition, wxSize(160, -1)), 0,
               wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
    wxBoxSizer* botoes = novoGrupo();
    auto* adicionar = new wxButton(this, 1092, "Adicionar");
    auto* remover = new wxButton(this, 1093, "Remover");
    botoes->Add(adicionar, 0, wxLEFT, 2);
    botoes->Add(remover, 0, wxLEFT, 4);
    coluna->Add(sugestao, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* grupos = new wxBoxSizer(wxHORIZONTAL);
    for (int g = 0; g < 2; ++g) {
        auto* grupo = new wxStaticBoxSizer(
            new wxStaticBox(this, g == 0 ? 1066 : 1067, g == 0 ? "Cheque" : "TEF"), wxVERTICAL);
        auto* campos = new wxFlexGridSizer(2, 4, 6);
        // Group 0 takes the indexes 0 to 3 and group 1 the indexes 4 to 7, so the TEF box starts
        // with Rede, control 1014.
        for (int i = g * 4; i < g * 4 + 4; ++i) {
            campos->Add(new wxStaticText(this, wxID_ANY, TextoParaWx(kRotulosDetalhe[i])), 0,
                        wxALIGN_CENTER_VERTICAL);
            m_campos[i] = new CQHEdit(this, kIdsDetalhe[i]);
            m_campos[i]->SetMinSize(wxSize(140, -1));
            campos->Add(m_campos[i]);
        }
        grupo->Add(campos, 0, wxALL, 4);
        grupos->Add(grupo, 1, wxEXPAND | wxRIGHT, 6);
    }
    coluna->Add(grupos, 0, wxEXPAND | wxALL, 6);
    // From here on the page owns the sizers and, as parent window, the controls too, so the raw
    // member pointers are not deleted by this class.
    SetSizer(coluna);
    // Tab runs through the entry fields first, the grid last.
    m_grade->MoveAfterInTabOrder(remover);
    m_grade->OnInitialUpdate();

    adicionar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { OnAdicionar(); }); });
    remover->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { OnRemover(); }); });
    for (int id : {1090, 1092, 1093})
        Bind(wxEVT_UPDATE_UI, &CVbNotasTabRecebimento::OnUpdateRecebimento, this, id);
    // The entry flag and the value are not for typing: they come from the suggestion and go back
    // to the rules in OnAdicionar.
    SomenteLeitura({1089, 1091});
    for (int id : kIdsDetalhe)
        Bind(wxEVT_UPDATE_UI, &CVbNotasTabRecebimento::OnUpdateSomenteLeitura, this, id);
}

void CVbNotasTabRecebimento::InicializaComandos() {
    CVbNotasTabBase::InicializaComandos();
    InicializaGrade(m_grade);
    InicializaConsulta(m_forma, 1095);
}

// A controller of another type is no error: the cast gives null and the answer is 0 with nothing
// tied. A negative status from CarregaAtalhos is passed on before either command is tied.
long CVbNotasTabRecebimento::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = dynamic_cast<CQHControleComandos<CVbNotasTabRecebimento>*>(base);
    if (!comandos) return 0;
    if (const long r = CarregaAtalhos(comandos); r < 0) return r;
    comandos->AssociaComando(kAtalhoAdicionar, 1092, &CVbNotasTabRecebimento::OnAdicionar);
    comandos->AssociaComando(kAtalhoRemover, 1093, &CVbNotasTabRecebimento::OnRemover);
    return 0;
}

// Removing needs a selected row besides an invoice being entered: with Selecionada() at -1, id
// 1093 gives false while 1090 and 1092 still follow EhNotaEmDigitacao alone.
bool CVbNotasTabRecebimento::BotaoAtivo(int id) {
    return EhNotaEmDigitacao() && (id != 1093 || m_grade->Selecionada() >= 0);
}

void CVbNotasTabRecebimento::OnUpdateRecebimento(wxUpdateUIEvent& evento) {
    evento.Enable(BotaoAtivo(evento.GetId()));
}

void CVbNotasTabRecebimento::MostraRegistro(CQHZVFCDados*) {
    LimpaCampos();
    // Refreshed here as well, because LimpaCampos returns before its own refresh while the
    // commands are not ready.
    m_grade->AtualizaGrade();
}

void CVbNotasTabRecebimento::LimpaCampos() {
    if (!GetComandosProntos()) return;
    CVbNotasTabBase::LimpaCampos();
    LimpaRecebimento();
    m_grade->AtualizaGrade();
}

void CVbNotasTabRecebimento::LimpaRecebimento() {
    m_entrada->SetValue(false);
    m_valor->SetValor(CY{});
    m_forma->SetPosicao(0);
    for (CQHEdit* e : m_campos) e->SetText("");
}

// Sugere is asked first and so runs even for a coupon without payments, where the fields and the
// grid then stay as they were. Otherwise the entry fields are reset before a suggestion is copied
// in, so its absence leaves them blank, and the grid is refreshed either way.
void CVbNotasTabRecebimento::SugereRecebimento() {
    EntradaRecebimento s;
    const bool ha = m_logica.Sugere(s);
    if (Regras().GetCupomTrabalho().GetQuantidadePagamento() == 0) return;
    m_entrada->SetValue(false);
    m_forma->SetPosicao(0);
    m_valor->SetValor(CY{});
    if (ha) {
        m_entrada->SetValue(s.entrada);
        m_forma->SetPosicao(s.formaPagamento);
        m_valor->SetValor(s.valor);
    }
    m_grade->AtualizaGrade();
}

// A refusal sends the user back to the payment form; the clearing and the focus for the other
// outcome are in the callbacks given to m_logica.
void CVbNotasTabRecebimento::Conclui(bool aceito) {
    if (!aceito) m_forma->SetFocus();
}

void CVbNotasTabRecebimento::OnAdicionar() {
    CursorEspera espera;
    // The shortcut is tied straight to this method, so the state is checked here and not just on
    // the button.
    if (!BotaoAtivo(1092)) return;
    EntradaRecebimento r;
    r.entrada = m_entrada->GetValue();
    r.valor = m_valor->GetValor();
    r.formaPagamento = m_forma->GetPosicao(nullptr);
    Conclui(m_logica.Adiciona(r, [this] {
        LimpaRecebimento();
        m_forma->SetFocus();
    }));
}

void CVbNotasTabRecebimento::OnRemover() {
    CursorEspera espera;
    const int linha = m_grade->Selecionada();
    if (!BotaoAtivo(1093) || linha < 0) return;
    Conclui(m_logica.Remove(linha, [this] {
        LimpaRecebimento();
        m_forma->SetFocus();
    }));
}

// When Detalhe has nothing for the row, the screen stays as it is. Otherwise LimpaRecebimento
// resets the entry fields too, so showing a receipt wipes a suggestion that was on screen.
void CVbNotasTabRecebimento::MostraRecebimento() {
    DetalheRecebimento d;
    if (!m_logica.Detalhe(m_grade->Selecionada(), d)) return;
    LimpaRecebimento();
    const std::string* textos[8] = {&d.banco, &d.agencia,        &d.conta, &d.cheque,
                                    &d.rede,  &d.administradora, &d.nsu,   &d.autorizacao};
    for (int i = 0; i < 8; ++i) m_campos[i]->SetText(*textos[i]);
}
