/*
 * Runs the payments window of a coupon: it lays out the controls, passes what the cashier enters
 * to CQHLogicaPagamentoCupom and shows what comes back. A handler usually calls Le to copy the
 * inputs into the logic's fields, calls the logic, and then Mostra writes the fields back to the
 * controls; Trata does that last part for the payment buttons and closes the window once the
 * payment is finished. The logic exists only from OnInitDialog on, so handlers that may run
 * earlier test for it. Protege wraps the handlers' work and shows a standard exception as an error
 * message.
 */
#include "vbtelas/venda/QHPagamentoCupomDlg.h"

#include <algorithm>
#include <exception>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHGridFormaPagtoCupomFiscal.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHComboCondicaoPagto.h"
#include "vbtelas/venda/QHComboFormaPagto.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHParcelaCupomDlg.h"

namespace {

using Comandos = CQHControleComandos<CQHPagamentoCupomDlg>;

// A fixed label, with its place and size in the design's units; Lugar turns them into pixels.
struct Rotulo {
    int id;
    const char* texto;
    int x, y, cx, cy;
    long estilo;
};
// The rows with y above 119 lie below the top of the grid and move up by whatever the grid gives
// up.
const Rotulo kRotulos[] = {
    {13259, "Total da Venda:", 7, 7, 90, 20, 0},
    {13260, "Desconto Especial:", 226, 7, 110, 20, wxALIGN_RIGHT},
    {13261, "Cond. Pagto:", 7, 31, 82, 20, 0},
    {13268, "Desconto:", 7, 54, 82, 20, 0},
    {13284, "Subtotal:", 254, 54, 82, 20, 0},
    {13269, "Acréscimo:", 7, 77, 82, 20, 0},
    {13282, "Total a Pagar:", 254, 77, 82, 20, 0},
    {13273, "Forma:", 102, 210, 57, 20, 0},
    {13275, "Saldo:", 14, 234, 82, 20, 0},
    {13270, "Recebimento:", 276, 234, 82, 20, 0},
    {13278, "Recebido:", 7, 288, 82, 20, 0},
    {13271, "Troco:", 276, 288, 82, 20, 0},
};
// An amount field; all share the size 110 by 20. An invalid colour means the control keeps its
// default one.
struct Valor {
    int id;
    int x, y;
    bool somenteLeitura;
    wxColour cor;
};
const wxColour kAzul(0, 0, 255), kVerde(0, 150, 0), kVermelho(255, 0, 0), kNenhuma;
// Only 13257 and 13266 can be typed into, and they are the same two that Le reads back. A new
// editable field has to be added there as well.
const Valor kValores[] = {
    {13255, 104, 7, true, kAzul},      {13257, 341, 7, false, kNenhuma},
    {13264, 104, 54, true, kVerde},    {13283, 341, 54, true, kNenhuma},
    {13265, 104, 77, true, kVermelho}, {13281, 341, 77, true, kAzul},
    {13274, 104, 234, true, kNenhuma}, {13266, 366, 234, false, kNenhuma},
    {13277, 104, 288, true, kAzul},    {13267, 366, 288, true, kNenhuma},
};

// The design is wider and taller than the till's 800x600 screen holds in
// GTK's dialog units: scaled down, with the payments grid 10 units shorter
// (its six rows still hold their font) and what lies below it moved up as
// much.
constexpr int kGradeMenor = 10;
// A window manager's title bar and borders around the dialog (openbox's are
// 21 pixels tall), and the least the grid keeps of its 83 units.
constexpr int kMolduraGerenciador = 32;
// With the whole 40 units given up, the grid keeps 83 - 40 = 43.
constexpr int kGradeMenorMaximo = 40;
// Only what starts below the top of the grid moves: with 10 units given up, a button at y 314 goes
// to 304, while the grid itself stays at 119. Heights are not touched here, so callers shorten the
// box, the grid and the window themselves.
wxRect Lugar(wxWindow* dlg, int x, int y, int cx, int cy, int menor = kGradeMenor) {
    if (y > 119) y -= menor;
    return RetanguloDlg(dlg, x, y, cx, cy, {78, 80});
}

// The units the grid gives up: the design's 10, and as many more as a work
// area shorter than the till's screen (a desktop's panel at its foot) needs
// for the dialog to stand whole inside it with a window manager's frame.
int GradeMenor(wxWindow* dlg) {
    // The parent tells which screen the dialog will open on; without a parent the dialog itself is
    // asked.
    const int tela = wxDisplay::GetFromWindow(dlg->GetParent() ? dlg->GetParent() : dlg);
    const wxRect area =
        wxDisplay(tela == wxNOT_FOUND ? 0u : static_cast<unsigned>(tela)).GetClientArea();
    const int disponivel = area.GetHeight() - kMolduraGerenciador;
    const int altura = Lugar(dlg, 0, 0, 490, 341 - kGradeMenor).GetHeight();
    // Measured over 100 units, so that the conversion from pixels back to units loses little to
    // rounding.
    const int cemUnidades = Lugar(dlg, 0, 0, 0, 100).GetHeight();
    // A dialog that fits keeps the design's cut; the second test also prevents a division by zero
    // below.
    if (altura <= disponivel || cemUnidades <= 0) return kGradeMenor;
    // Rounded up, so that the dialog does not end a pixel too tall. With 100 units at 160 pixels
    // and 20 pixels missing, (2000 + 159) / 160 gives 13 units, and the grid gives up 23 in all.
    const int falta = ((altura - disponivel) * 100 + cemUnidades - 1) / cemUnidades;
    return std::min(kGradeMenor + falta, kGradeMenorMaximo);
}

}  // namespace

CQHPagamentoCupomDlg::CQHPagamentoCupomDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai)
    : CQHDialogEx(IDD, pai), m_motor(motor) {
    SetControleComandos(std::make_unique<Comandos>(this, kTelaAtalhos));
}

CQHPagamentoCupomDlg::~CQHPagamentoCupomDlg() = default;

// Returns null for an id that is not in kValores. Callers here use the result directly, so their
// ids must come from that table.
CQHEditValor* CQHPagamentoCupomDlg::Edit(int id) const {
    auto i = m_edits.find(id);
    return i == m_edits.end() ? nullptr : i->second;
}

// Keeps a standard exception from travelling through the toolkit's event loop: it becomes an error
// box over this dialog, and the rest of f is skipped.
template <class F>
void CQHPagamentoCupomDlg::Protege(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}

void CQHPagamentoCupomDlg::CriaControles() {
    SetTitle("Pagamentos");
    // Worked out once and passed to each placement, so that window, box, grid and the rows below
    // agree on the same cut.
    const int menor = GradeMenor(this);
    SetClientSize(Lugar(this, 0, 0, 490, 341 - menor, menor).GetSize());
    const wxFont fonte = FonteArial(22);
    auto poe = [&](wxWindow* j, int x, int y, int cx, int cy) {
        // The font first: a label sized before it keeps the old font's width.
        j->SetFont(fonte);
        j->SetSize(Lugar(this, x, y, cx, cy, menor));
    };
    const wxRect caixa = Lugar(this, 7, 100, 476, 184 - menor, menor);
    new wxStaticBox(this, 13263, "Pagamentos", caixa.GetPosition(), caixa.GetSize());
    for (const Rotulo& r : kRotulos)
        poe(new wxStaticText(this, r.id, TextoParaWx(r.texto), wxDefaultPosition, wxDefaultSize,
                             r.estilo),
            r.x, r.y, r.cx, r.cy);
    for (const Valor& v : kValores) {
        auto* e = new CQHEditValor(this, v.id, wxTE_RIGHT);
        poe(e, v.x, v.y, 110, 20);
        if (v.cor.IsOk()) e->SetForegroundColour(v.cor);
        if (v.somenteLeitura) {
            e->SetEditable(false);
            e->DisableFocusFromKeyboard();
            // A read-only field gets the normal window background, so it does not look disabled.
            e->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        }
        m_edits[v.id] = e;
    }
    m_percentual = new wxCheckBox(this, 13258, "%");
    poe(m_percentual, 455, 7, 33, 20);
    m_condicao = new CQHComboCondicaoPagto(this, 13256);
    poe(m_condicao, 104, 31, 379, 20);
    m_grade = new CQHGridFormaPagtoCupomFiscal(this, 13262);
    m_grade->SetSize(Lugar(this, 14, 119, 462, 83 - menor, menor));
    m_entrada = new wxCheckBox(this, 13279, "Entrada");
    poe(m_entrada, 14, 210, 82, 20);
    m_forma = new CQHComboFormaPagto(this, 13272);
    poe(m_forma, 164, 210, 312, 20);
    m_efetivar = new wxButton(this, 13276, "Efetivar");
    poe(m_efetivar, 290, 258, 91, 20);
    m_remover = new wxButton(this, 14062, "Remover");
    poe(m_remover, 385, 258, 91, 20);
    m_finalizar = new wxButton(this, 14063, "Finalizar");
    poe(m_finalizar, 202, 314, 91, 20);
    // This button and the closing one are not kept in members: later code reaches them by id.
    poe(new wxButton(this, 13280, "Parcelas"), 298, 314, 91, 20);
    poe(new wxButton(this, IDCANCEL, "Fechar (ESC)"), 393, 314, 90, 20);
    // The tab order of the form: the amount received follows the payment form.
    Edit(13266)->MoveAfterInTabOrder(m_forma);

    Bind(
        wxEVT_COMBOBOX,
        [this](wxCommandEvent&) {
            Protege([this] {
                // The logic works on its own fields, so the new choice must be read before it is
                // told of the change. If it refuses, the focus returns to the combo.
                Le();
                if (m_logica->CondicaoAlterada())
                    Mostra();
                else
                    m_condicao->SetFocus();
            });
        },
        13256);
    // Choosing a payment form only stores the inputs; no amount is shown again.
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { Protege([this] { Le(); }); }, 13272);
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent&) {
            Protege([this] {
                Le();
                if (m_logica->PercentualAlterado())
                    Mostra();
                else
                    Edit(13257)->SetFocus();
            });
        },
        13258);
    Edit(13257)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Lets the toolkit finish its own handling of the focus change.
        e.Skip();
        // Put off until the focus change is over, because a message box or SetFocus in the middle
        // of it would disturb it.
        CallAfter([this] {
            Protege([this] {
                // The field can lose the focus before OnInitDialog has made the logic.
                if (!m_logica) return;
                Le();
                if (m_logica->DescontoEspecialSaiu())
                    Mostra();
                else
                    Edit(13257)->SetFocus();
            });
        });
    });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnParcelas(); }, 13280);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnEfetivar(); }, 13276);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnRemover(); }, 14062);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnFinalizar(); }, 14063);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) {
            Protege([&] {
                if (!m_logica) return;
                const auto h = m_logica->GetHabilitacao();
                e.Enable(e.GetId() == 13256 ? h.condicao : h.desconto);
            });
        },
        13256);
    for (int id : {13257, 13258})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) {
                Protege([&] {
                    if (m_logica) e.Enable(m_logica->GetHabilitacao().desconto);
                });
            },
            id);
    for (int id : {13279, 13272, 13274, 13266, 13276})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) {
                Protege([&] {
                    if (!m_logica) return;
                    // Read at every update, so that the enabled state follows what is in the
                    // controls now and not what was there at the last button press.
                    Le();
                    const auto h = m_logica->GetHabilitacao();
                    bool ativo = h.efetuar;
                    if (e.GetId() == 13266) ativo = h.recebimento;
                    if (e.GetId() == 13279) {
                        ativo = h.entrada;
                        // Le has just copied the box into this field, so a difference can only
                        // come from GetHabilitacao; the tick is then taken off the box too.
                        if (!m_logica->GetCampos().entrada) m_entrada->SetValue(false);
                    }
                    // Efetivar needs both the general permission to pay and its own button state.
                    if (e.GetId() == 13276) ativo = ativo && m_logica->GetBotoes().efetivar;
                    e.Enable(ativo);
                });
            },
            id);
}

long CQHPagamentoCupomDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    // Each shortcut is tied to a control and to the handler its click uses, so key and mouse do
    // the same. The percentage box differs: a key does not change its tick, so AlternaPercentual
    // does it.
    comandos->AssociaComando(49, 13280, &CQHPagamentoCupomDlg::OnClickedBtnParcelas);
    comandos->AssociaComando(43, 13258, &CQHPagamentoCupomDlg::AlternaPercentual);
    comandos->AssociaComando(9, 13276, &CQHPagamentoCupomDlg::OnClickedBtnEfetivar);
    comandos->AssociaComando(6, 14062, &CQHPagamentoCupomDlg::OnClickedBtnRemover);
    comandos->AssociaComando(54, 14063, &CQHPagamentoCupomDlg::OnClickedBtnFinalizar);
    return 0;
}

bool CQHPagamentoCupomDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protege([this] {
        // Made here and not in the constructor, because connections and user are taken from the
        // dialog at this moment.
        m_logica = std::make_unique<CQHLogicaPagamentoCupom>(m_motor, GetConexoes(), GetUsuario());
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->SetCupom(m_motor.GetDadosCupomFiscal());
        m_grade->OnInitialUpdate();
        // Two decimals, nine whole digits and no sign, so the largest amount is 999999999,99. The
        // limits are set before Mostra writes the first values.
        for (auto& [id, e] : m_edits) {
            e->SetDecimais(2);
            e->SetInteiros(9);
            e->SetPodeNegativo(false);
            e->SetExcederDecimais(false);
        }
        // The casts give both combos their common base, which the list needs to have one element
        // type. They are initialised before Mostra selects a position in them.
        for (CQHComboBox* c :
             {static_cast<CQHComboBox*>(m_condicao), static_cast<CQHComboBox*>(m_forma)}) {
            c->SetConexoes(GetConexoes());
            c->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        }
        // The logic names the field that should start with the focus: 0 the special discount, 1
        // the condition, 2 the payment form, 3 the amount received. Any other value leaves the
        // focus alone.
        const int foco = m_logica->Abre(static_cast<wxWindow*>(this));
        m_grade->AtualizaLinhas();
        Mostra();
        switch (foco) {
            case 0:
                Edit(13257)->SetFocus();
                break;
            case 1:
                m_condicao->SetFocus();
                break;
            case 2:
                m_forma->SetFocus();
                break;
            case 3:
                Edit(13266)->SetFocus();
                break;
            default:
                break;
        }
    });
    return r;
}

// Overwrites the inputs as well as the totals. Anything typed since the last Le is lost, so
// handlers that depend on the inputs read them first.
void CQHPagamentoCupomDlg::Mostra() {
    const CQHLogicaPagamentoCupom::Campos& c = m_logica->GetCampos();
    const std::pair<int, CY> valores[] = {
        {13255, c.totalVenda}, {13257, c.descontoEspecial},  {13264, c.descontoCondicao},
        {13283, c.subtotal},   {13265, c.acrescimoCondicao}, {13281, c.totalAPagar},
        {13274, c.saldo},      {13266, c.recebimento},       {13277, c.recebido},
        {13267, c.troco},
    };
    for (const auto& [id, valor] : valores) Edit(id)->SetValor(valor);
    m_percentual->SetValue(c.percentual);
    m_entrada->SetValue(c.entrada);
    m_condicao->SetPosicao(c.condicao);
    m_forma->SetPosicao(c.forma);
    AplicaBotoes();
}

// Copies just the six inputs; totals, balance and change belong to the logic and are never read
// from the screen.
void CQHPagamentoCupomDlg::Le() {
    CQHLogicaPagamentoCupom::Campos& c = m_logica->GetCampos();
    c.descontoEspecial = Edit(13257)->GetValor();
    c.percentual = m_percentual->GetValue();
    c.condicao = m_condicao->GetPosicao();
    c.entrada = m_entrada->GetValue();
    c.forma = m_forma->GetPosicao();
    c.recebimento = Edit(13266)->GetValor();
}

// Kept apart from Mostra so that selecting a grid row can refresh the buttons without overwriting
// a half-typed amount. Efetivar is not here, as its update handler enables it.
void CQHPagamentoCupomDlg::AplicaBotoes() {
    const auto& b = m_logica->GetBotoes();
    m_remover->Enable(b.remover);
    m_finalizar->Enable(b.finalizar);
    m_finalizar->Show(b.finalizarVisivel);
}

// Common end of the three payment actions. A finished payment closes the window without redrawing;
// any other result refreshes grid and fields.
void CQHPagamentoCupomDlg::Trata(CQHLogicaPagamentoCupom::Resultado r) {
    if (r == CQHLogicaPagamentoCupom::Resultado::Finalizado) {
        if (IsModal()) EndModal(IDOK);
        return;
    }
    m_grade->AtualizaLinhas();
    Mostra();
    // Once nothing more can be entered the focus goes on to Finalizar. Mostra has just set the
    // button's state, and a hidden or disabled button is passed over.
    if (m_finalizar->IsShown() && m_finalizar->IsEnabled() && !m_logica->GetBotoes().efetivar)
        m_finalizar->SetFocus();
}

void CQHPagamentoCupomDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) {
    if (!m_logica) return;
    // A row of some other grid counts as no row, given as -1.
    m_logica->LinhaSelecionada(idGrid == 13262 ? posicaoRegistro : -1);
    AplicaBotoes();
}

void CQHPagamentoCupomDlg::OnClickedBtnParcelas() {
    Protege([this] {
        CQHParcelaCupomDlg parcelas(m_motor, this);
        parcelas.SetPodeAcessarMenuFiscal(false);
        parcelas.SetConexoes(GetConexoes());
        parcelas.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false);
        // Runs only if the preparation succeeded.
        if (parcelas.EstaInicializado()) parcelas.DoModal();
        // The instalments window works on the same engine, so the amounts are loaded again whether
        // or not it opened.
        m_logica->CarregarValores();
        Mostra();
    });
}

// The shortcut's way to the percentage box. Setting the box from code raises no checkbox event, so
// the click handler above does not run a second time.
void CQHPagamentoCupomDlg::AlternaPercentual() {
    Protege([this] {
        Le();
        m_logica->AlternaPercentual();
        m_percentual->SetValue(m_logica->GetCampos().percentual);
    });
}

void CQHPagamentoCupomDlg::OnClickedBtnEfetivar() {
    Protege([this] {
        // The wait cursor lasts until the lambda ends, also when an exception leaves it.
        wxBusyCursor espera;
        Le();
        Trata(m_logica->Efetivar());
    });
}

void CQHPagamentoCupomDlg::OnClickedBtnRemover() {
    Protege([this] {
        wxBusyCursor espera;
        // Works on the grid's current row, so the inputs are not read; Trata then shows the
        // logic's values over them.
        Trata(m_logica->Remover(m_grade->GetLinhaAtual()));
    });
}

void CQHPagamentoCupomDlg::OnClickedBtnFinalizar() {
    Protege([this] {
        wxBusyCursor espera;
        Trata(m_logica->FinalizarPagamento());
    });
}

void CQHPagamentoCupomDlg::OnCancel() {
    Protege([this] {
        if (m_logica) m_logica->Cancela();
    });
    // Outside Protege, so the window closes even when Cancela fails with a standard exception.
    if (IsModal()) EndModal(IDCANCEL);
}
