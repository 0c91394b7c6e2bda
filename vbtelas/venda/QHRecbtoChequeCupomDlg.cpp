/*
 * Runs the cheque receipt dialog: it lays out the form, copies its fields to and from the logic's
 * Campos, and leaves the rules for adding, changing and removing cheques to that logic. A handler
 * that needs typed values takes them with Le, calls the logic and hands the result to Trata, which
 * redraws or closes; Mostra goes the other way and overwrites the fields. The logic exists only
 * once OnInitDialog has run, so update events, grid selections and cancelling test m_logica first.
 * Text and value controls are found by numeric id in two maps that CriaControles fills.
 */
#include "vbtelas/venda/QHRecbtoChequeCupomDlg.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditMascara.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHGridChequeCupomFiscal.h"
#include "vbtelas/venda/QHGridVencimentoCupomFiscal.h"
#include "vbtelas/venda/QHLeituraChequeDlg.h"

namespace {

using L = CQHLogicaRecebimentoCheque;
using Comandos = CQHControleComandos<CQHRecbtoChequeCupomDlg>;

struct Rotulo {
    int id;
    const char* texto;
    int x, y, cx;
};
const Rotulo kRotulos[] = {
    {13311, "Saldo:", 7, 7, 50},        {13312, "Recebido:", 170, 7, 50},
    {13313, "Banco:", 7, 100, 50},      {13314, "Agência:", 120, 100, 50},
    {13315, "Conta:", 7, 122, 50},      {13316, "Número:", 170, 122, 50},
    {13317, "Série:", 7, 144, 50},      {13318, "Valor:", 120, 144, 50},
    {13322, "Emissão:", 7, 166, 50},    {13319, "Vencto:", 134, 166, 40},
    {13320, "Tel.:", 7, 188, 50},       {13334, "CPF/CNPJ:", 170, 188, 50},
    {13331, "Msg:", 7, 210, 50},        {13332, "Titular:", 7, 232, 50},
    {13333, "Favorecido:", 7, 254, 50},
};
// Serves both the text and the value table. There is no height because CriaControles gives each of
// these fields 14 units, and y is a design row that still has to pass through Linha.
struct Campo {
    int id;
    int x, y, cx;
};
// Each id becomes a key of m_textos. Mostra, Le and OnInitDialog use the result of Texto without
// testing it, so an id they name must stay in this table.
const Campo kTextos[] = {
    {13297, 60, 100, 50},  {13298, 175, 100, 70}, {13299, 250, 100, 20}, {13300, 60, 122, 80},
    {13301, 145, 122, 20}, {13302, 225, 122, 70}, {13324, 85, 188, 80},  {13327, 60, 210, 308},
    {13328, 60, 232, 308}, {13329, 60, 254, 308},
};
// The same holds for m_valores and Valor. The first two are the balance and the received total,
// which OnInitDialog makes read-only.
const Campo kValores[] = {
    {13294, 60, 7, 100},   {13295, 225, 7, 70},  {13303, 60, 144, 55},
    {13304, 175, 144, 70}, {13323, 60, 188, 20},
};
struct Botao {
    int id;
    const char* texto;
    int x;
};
const Botao kBotoes[] = {
    {13306, "Adicionar", 7}, {13307, "Alterar", 62},   {13308, "Remover", 117},
    {13310, "CMC-7", 172},   {13309, "Imprimir", 227},
};

// The till's 600-pixel screen holds the form with shorter grids and rows
// 19 units apart, in place of the design's 70 and 22: a design row's top.
int Linha(int y) { return y < 100 ? y : 86 + (y - 100) * 19 / 22; }

// The starting height for the command buttons; DistribuiBotoes may go down from here to 10 when
// the captions do not fit.
constexpr int kAlturaFonteBotoes = 16;

}  // namespace

CQHRecbtoChequeCupomDlg::CQHRecbtoChequeCupomDlg(CQHControleEmissaoCupomFiscal& motor,
                                                 CQHDadosCupomFormaPagamento& forma, wxWindow* pai)
    : CQHDialogEx(IDD, pai), m_motor(motor), m_forma(forma) {
    // AssociaComandos casts its argument back to this same Comandos type, so the two must change
    // together.
    SetControleComandos(std::make_unique<Comandos>(this, kTelaAtalhos));
}

CQHRecbtoChequeCupomDlg::~CQHRecbtoChequeCupomDlg() = default;

// Gives null for an id that is not in the table, without adding an entry to the map as operator[]
// would.
CQHEdit* CQHRecbtoChequeCupomDlg::Texto(int id) const {
    auto i = m_textos.find(id);
    return i == m_textos.end() ? nullptr : i->second;
}

CQHEditValor* CQHRecbtoChequeCupomDlg::Valor(int id) const {
    auto i = m_valores.find(id);
    return i == m_valores.end() ? nullptr : i->second;
}

// Runs a step and shows a std::exception as an error message over this dialog, so that it does not
// escape into the event loop. What the step did before the throw is not undone, and the caller
// goes on after the call.
template <class F>
void CQHRecbtoChequeCupomDlg::Protege(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}

void CQHRecbtoChequeCupomDlg::CriaControles() {
    SetTitle("Recebimento de Cheques");
    // Wider than the design, so that six buttons hold their texts side by
    // side and the CPF/CNPJ its mask.
    SetClientSize(RetanguloDlg(this, 0, 0, 375, 262).GetSize());
    const wxFont rotulos = FonteArial(20), campos = FonteArial(22),
                 botoes = FonteArial(kAlturaFonteBotoes);
    // Design rows are squeezed here: y 122 becomes 86 + 22 * 19 / 22 = 105, and the button row at
    // 278 becomes 86 + 178 * 19 / 22 = 239, which with its height of 16 still ends inside the 262
    // units of the form.
    auto poe = [&](wxWindow* j, int x, int y, int cx, int cy, const wxFont& fonte) {
        // The font first: a label sized before it keeps the old font's width.
        j->SetFont(fonte);
        j->SetSize(RetanguloDlg(this, x, Linha(y), cx, cy));
    };
    for (const Rotulo& r : kRotulos)
        poe(new wxStaticText(this, r.id, TextoParaWx(r.texto)), r.x, r.y, r.cx, 14, rotulos);
    for (const Campo& c : kValores) {
        auto* e = new CQHEditValor(this, c.id, wxTE_RIGHT);
        poe(e, c.x, c.y, c.cx, 14, campos);
        m_valores[c.id] = e;
    }
    for (const Campo& c : kTextos) {
        auto* e = new CQHEdit(this, c.id);
        poe(e, c.x, c.y, c.cx, 14, campos);
        m_textos[c.id] = e;
    }
    // The dates and the CNPJ whole in the fields' font.
    m_emissao = new CQHEditData(this, 13321);
    poe(m_emissao, 60, 166, 70, 14, campos);
    m_vencimento = new CQHEditData(this, 13305);
    poe(m_vencimento, 175, 166, 70, 14, campos);
    m_tipo = new wxChoice(this, 13335);
    poe(m_tipo, 225, 188, 28, 14, campos);
    m_cpfCnpj = new CQHEditMascara(this, 13326);
    poe(m_cpfCnpj, 256, 188, 112, 14, campos);
    m_parcelas = new CQHGridVencimentoCupomFiscal(this, 13325);
    // Both grids end at 26 + 56 = 82, just above 86, where Linha puts the first row of fields.
    // Making them taller means moving that row too.
    m_parcelas->SetSize(RetanguloDlg(this, 7, 26, 80, 56));
    m_cheques = new CQHGridChequeCupomFiscal(this, 13296);
    m_cheques->SetSize(RetanguloDlg(this, 92, 26, 276, 56));
    // These positions are provisional: DistribuiBotoes places the row again once the final
    // captions are known.
    for (const Botao& b : kBotoes) poe(new wxButton(this, b.id, b.texto), b.x, 278, 52, 16, botoes);
    poe(new wxButton(this, IDCANCEL, "Fechar (ESC)"), 316, 278, 52, 16, GetFont());

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnAdicionar(); }, 13306);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnAlterar(); }, 13307);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnRemover(); }, 13308);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnImprimir(); }, 13309);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnCMC7(); }, 13310);
    Bind(
        wxEVT_CHOICE,
        [this](wxCommandEvent&) {
            // Le comes first so that the new kind reaches the logic before it applies the mask,
            // and so that Mostra does not wipe out what was typed in the other fields.
            Protege([this] {
                Le();
                m_logica->AplicaMascaraCpfCnpj();
                Mostra();
            });
        },
        13335);
    for (int id : {13307, 13308})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) { e.Enable(m_logica && m_logica->PodeAlterarRemover()); },
            id);
}

// Ties each command number to its button and to the handler that a click also runs. A negative
// result from loading the shortcuts is passed on, and no command is tied.
long CQHRecbtoChequeCupomDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    comandos->AssociaComando(5, 13306, &CQHRecbtoChequeCupomDlg::OnClickedBtnAdicionar);
    comandos->AssociaComando(7, 13307, &CQHRecbtoChequeCupomDlg::OnClickedBtnAlterar);
    comandos->AssociaComando(6, 13308, &CQHRecbtoChequeCupomDlg::OnClickedBtnRemover);
    comandos->AssociaComando(50, 13310, &CQHRecbtoChequeCupomDlg::OnClickedBtnCMC7);
    comandos->AssociaComando(10, 13309, &CQHRecbtoChequeCupomDlg::OnClickedBtnImprimir);
    comandos->AssociaComando(2, IDCANCEL, &CQHRecbtoChequeCupomDlg::OnComandoFechar);
    return 0;
}

void CQHRecbtoChequeCupomDlg::DistribuiBotoes() {
    // The shortcuts' keys lengthen the captions ("Imprimir (Ctrl+P)"): the
    // buttons share the row by their texts, those of the commands in a
    // smaller font while they would not hold them side by side.
    std::vector<wxButton*> botoes;
    for (const Botao& b : kBotoes)
        if (auto* botao = dynamic_cast<wxButton*>(FindWindow(b.id))) botoes.push_back(botao);
    // Counted before the close button joins the list, so an index below this number means a
    // command button. Only those change font; the close button keeps its own.
    const size_t comandos = botoes.size();
    if (auto* fechar = dynamic_cast<wxButton*>(FindWindow(IDCANCEL))) botoes.push_back(fechar);
    if (botoes.empty()) return;
    const wxRect linha = RetanguloDlg(this, 7, Linha(278), 361, 16);
    const int espaco = RetanguloDlg(this, 0, 0, 3, 1).GetWidth();
    // There is one gap fewer than there are buttons: six buttons leave five gaps.
    const int disponivel = linha.GetWidth() - espaco * static_cast<int>(botoes.size() - 1);
    // A button's width is its caption's and the borders of its look.
    std::vector<int> bordas;
    for (wxButton* b : botoes) {
        // wxWidgets caches the best size, so it is dropped first; otherwise the border could be
        // worked out from the width of an earlier caption.
        b->InvalidateBestSize();
        bordas.push_back(b->GetBestSize().GetWidth() -
                         b->GetTextExtent(b->GetLabelText()).GetWidth());
    }
    // Measures the captions with a candidate font passed to GetTextExtent, so no button has to
    // change its font until the height is settled.
    auto larguras = [&](int altura) {
        std::vector<int> l;
        for (size_t i = 0; i < botoes.size(); ++i) {
            const wxFont fonte = i < comandos ? FonteArial(altura) : botoes[i]->GetFont();
            int largura = 0, h = 0;
            botoes[i]->GetTextExtent(botoes[i]->GetLabelText(), &largura, &h, nullptr, nullptr,
                                     &fonte);
            l.push_back(largura + bordas[i]);
        }
        return l;
    };
    auto soma = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
    int altura = kAlturaFonteBotoes;
    // The height drops one step at a time while the row is too wide, and stops at 10 whether or
    // not the captions fit by then.
    std::vector<int> l = larguras(altura);
    while (soma(l) > disponivel && altura > 10) l = larguras(--altura);
    for (size_t i = 0; i < comandos; ++i) botoes[i]->SetFont(FonteArial(altura));
    // The space left over is shared equally: with 400 pixels available and 340 needed, six buttons
    // get 10 more each. The clamp keeps a row that is too wide from shrinking buttons below their
    // captions, and the division's remainder stays unused at the right.
    const int sobra = std::max(0, disponivel - soma(l)) / static_cast<int>(botoes.size());
    int x = linha.GetLeft();
    for (size_t i = 0; i < botoes.size(); ++i) {
        const int largura = l[i] + sobra;
        botoes[i]->SetSize(x, linha.GetTop(), largura, linha.GetHeight());
        x += largura + espaco;
    }
}

bool CQHRecbtoChequeCupomDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    // Once the dialog is up and its labels grew to the sizes GTK tells (the
    // dialog base does that at the first pass of the loop): the buttons'
    // row from those sizes.
    CallAfter([this] { CallAfter([this] { DistribuiBotoes(); }); });
    // The order matters: the logic comes first because the instalment grid asks it for
    // SomenteEntrada, the grids get connections and session before their coupon and first update,
    // and Abre precedes MostraGrades, which reads the selected instalment. An exception skips the
    // remaining steps but does not change the value returned.
    Protege([this] {
        m_logica = std::make_unique<L>(m_motor, m_forma, GetConexoes());
        for (auto* g : {static_cast<CQHGridRegistros*>(m_parcelas),
                        static_cast<CQHGridRegistros*>(m_cheques)}) {
            g->SetConexoes(GetConexoes());
            g->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        }
        m_parcelas->SetCupom(m_motor.GetDadosCupomFiscal());
        m_parcelas->SetIndicePagamento(0);
        m_parcelas->SetSomenteEntrada(m_logica->SomenteEntrada());
        m_parcelas->OnInitialUpdate();
        m_cheques->SetCupom(m_motor.GetDadosCupomFiscal());
        m_cheques->OnInitialUpdate();
        // The limits come from the logic's tables, keyed by control id, so each id listed there
        // needs a field in kTextos or, for the loop below, in kValores.
        for (const L::LimiteTexto& l : L::kLimitesTexto)
            Texto(l.controle)->Modelo().limite = l.limite;
        for (const L::LimiteValor& l : L::kLimitesValor) {
            CQHEditValor* e = Valor(l.controle);
            e->SetDecimais(l.decimais);
            e->SetInteiros(l.inteiros);
            e->SetPodeNegativo(false);
            e->SetExcederDecimais(false);
            e->Aplica();
        }
        // Balance and received total are only shown. They leave the keyboard order, and the window
        // colour keeps them looking like the other fields.
        for (int id : {13294, 13295}) {
            Valor(id)->SetEditable(false);
            Valor(id)->DisableFocusFromKeyboard();
            Valor(id)->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        }
        m_tipo->Clear();
        // The kind's code travels as the item's client data, so Mostra and Le work by code and do
        // not depend on the order of the items.
        m_tipo->Append("F", reinterpret_cast<void*>(static_cast<intptr_t>(L::kPessoaFisica)));
        m_tipo->Append("J", reinterpret_cast<void*>(static_cast<intptr_t>(L::kPessoaJuridica)));
        m_tipo->SetSelection(0);
        m_logica->Abre(static_cast<wxWindow*>(this));
        MostraGrades();
        Texto(13297)->SetFocus();
    });
    return r;
}

// Refreshes the instalments, restores the logic's selection, and then points the cheque grid at
// that instalment before refreshing it. Grid rows count from 1 and the logic's positions from 0,
// so position 0 selects row 1; a negative position selects nothing.
void CQHRecbtoChequeCupomDlg::MostraGrades() {
    m_parcelas->AtualizaLinhas();
    const long parcela = m_logica->GetRegistroParcela();
    if (parcela >= 0) m_parcelas->SelecionaLinha(static_cast<unsigned long>(parcela + 1), false);
    m_cheques->SetIndicePagamento(0);
    m_cheques->SetIndiceParcela(m_logica->GetIndiceParcela());
    m_cheques->AtualizaLinhas();
    Mostra();
}

void CQHRecbtoChequeCupomDlg::Mostra() {
    const L::Campos& c = m_logica->GetCampos();
    Valor(13294)->SetValor(c.saldo);
    Valor(13295)->SetValor(c.recebido);
    // CY holds four implied decimals, so series 12 is passed as 120000. The widening comes before
    // the product because in 32 bits a series above 429496 would overflow.
    Valor(13303)->SetValor(CyDe(static_cast<int64_t>(c.serie) * 10000));
    Valor(13304)->SetValor(c.valor);
    Valor(13323)->SetValor(CyDe(static_cast<int64_t>(c.ddd) * 10000));
    const std::pair<int, const std::string*> textos[] = {
        {13297, &c.banco},      {13298, &c.agencia},     {13299, &c.digitoAgencia},
        {13300, &c.conta},      {13301, &c.digitoConta}, {13302, &c.numero},
        {13324, &c.telefone},   {13327, &c.mensagem},    {13328, &c.titular},
        {13329, &c.favorecido},
    };
    for (const auto& [id, texto] : textos) Texto(id)->SetText(*texto);
    m_emissao->SetData(c.emissao);
    m_vencimento->SetData(c.vencimento);
    // A kind that matches no item leaves the current choice as it is.
    for (unsigned i = 0; i < m_tipo->GetCount(); ++i)
        if (reinterpret_cast<intptr_t>(m_tipo->GetClientData(i)) == c.tipoPessoa)
            m_tipo->SetSelection(static_cast<int>(i));
    L::Mascara m;
    // The mask is set again only when the kind differs from the one the field carries. If the
    // logic has no mask for the kind, m_tipoMascara stays unchanged and the next call tries again.
    // The text is set afterwards, under the mask then in force.
    if (c.tipoPessoa != m_tipoMascara && L::MascaraCpfCnpj(c.tipoPessoa, m)) {
        m_cpfCnpj->SetMascara(m.critica, m.mascara, 1);
        m_tipoMascara = c.tipoPessoa;
    }
    if (c.cpfCnpj.empty())
        m_cpfCnpj->ApagaConteudo();
    else
        m_cpfCnpj->SetText(c.cpfCnpj);
}

// Copies the typed values into the logic's Campos without checking them. Balance and received
// total are left out because they flow only from the logic to the screen. A field added to Mostra
// for typing must be added here too, or the next redraw loses what was typed.
void CQHRecbtoChequeCupomDlg::Le() {
    L::Campos& c = m_logica->GetCampos();
    const std::pair<int, std::string*> textos[] = {
        {13297, &c.banco},      {13298, &c.agencia},     {13299, &c.digitoAgencia},
        {13300, &c.conta},      {13301, &c.digitoConta}, {13302, &c.numero},
        {13324, &c.telefone},   {13327, &c.mensagem},    {13328, &c.titular},
        {13329, &c.favorecido},
    };
    for (const auto& [id, texto] : textos) *texto = Texto(id)->GetText();
    c.serie = static_cast<uint32_t>(Valor(13303)->GetValorComoNumero());
    c.valor = Valor(13304)->GetValor();
    c.ddd = static_cast<uint16_t>(Valor(13323)->GetValorComoNumero());
    c.emissao = static_cast<uint32_t>(m_emissao->GetDataComoNumero());
    c.vencimento = static_cast<uint32_t>(m_vencimento->GetDataComoNumero());
    // With nothing chosen, the kind already in the logic is kept.
    const int s = m_tipo->GetSelection();
    if (s != wxNOT_FOUND)
        c.tipoPessoa = static_cast<uint8_t>(
            reinterpret_cast<intptr_t>(m_tipo->GetClientData(static_cast<unsigned>(s))));
    c.cpfCnpj = m_cpfCnpj->GetText();
}

// Only Feito redraws the form and returns the focus to the bank field for the next cheque. Results
// other than Feito and Fechado leave the screen untouched, so the operator's typing stays.
void CQHRecbtoChequeCupomDlg::Trata(L::Resultado r) {
    if (r == L::Resultado::Fechado) {
        if (IsModal()) EndModal(IDCANCEL);
        return;
    }
    if (r != L::Resultado::Feito) return;
    MostraGrades();
    Texto(13297)->SetFocus();
}

// A negative position means no record. Choosing an instalment also reloads the cheque grid for it,
// while choosing a cheque only refills the fields; either way Mostra replaces typing that was not
// yet handed to the logic.
void CQHRecbtoChequeCupomDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) {
    if (!m_logica || posicaoRegistro < 0) return;
    Protege([&] {
        if (idGrid == 13325) {
            m_logica->SelecionaParcela(posicaoRegistro);
            m_cheques->SetIndiceParcela(m_logica->GetIndiceParcela());
            m_cheques->AtualizaLinhas();
            Mostra();
        } else if (idGrid == 13296) {
            m_logica->SelecionaCheque(posicaoRegistro);
            Mostra();
        }
    });
}

void CQHRecbtoChequeCupomDlg::OnClickedBtnAdicionar() {
    Protege([this] {
        Le();
        L::Resultado r;
        {
            // The inner block ends the busy cursor before Trata redraws or closes the dialog; the
            // other handlers follow the same pattern.
            wxBusyCursor espera;
            r = m_logica->Adicionar();
        }
        Trata(r);
    });
}

void CQHRecbtoChequeCupomDlg::OnClickedBtnAlterar() {
    Protege([this] {
        Le();
        L::Resultado r;
        {
            wxBusyCursor espera;
            r = m_logica->Alterar();
        }
        Trata(r);
    });
}

// Le is not called, so typing in the fields does not reach the logic and a successful removal
// replaces it on redraw.
void CQHRecbtoChequeCupomDlg::OnClickedBtnRemover() {
    Protege([this] {
        L::Resultado r;
        {
            wxBusyCursor espera;
            r = m_logica->Remover();
        }
        Trata(r);
    });
}

// Like removal, this works from what the logic already holds, not from unsaved typing.
void CQHRecbtoChequeCupomDlg::OnClickedBtnImprimir() {
    Protege([this] {
        L::Resultado r;
        {
            wxBusyCursor espera;
            r = m_logica->Imprimir();
        }
        Trata(r);
    });
}

// The reading dialog must be initialised before DoModal. If that fails or the operator cancels,
// the form stays as it was.
void CQHRecbtoChequeCupomDlg::OnClickedBtnCMC7() {
    Protege([this] {
        CQHLeituraChequeDlg leitura(this);
        leitura.SetPodeAcessarMenuFiscal(false);
        leitura.SetConexoes(GetConexoes());
        leitura.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false);
        if (!leitura.EstaInicializado() || leitura.DoModal() != IDOK) return;
        // Typed values go to the logic before the pieces read from the cheque are applied, so
        // Mostra brings back both. The focus then moves to the cheque's value.
        Le();
        m_logica->AplicaCMC7(leitura.GetPecas());
        Mostra();
        Valor(13304)->SetFocus();
    });
}

// EndModal stands outside Protege so that the dialog still closes when Fecha throws. The logic may
// be absent if its creation failed in OnInitDialog.
void CQHRecbtoChequeCupomDlg::OnCancel() {
    Protege([this] {
        if (m_logica) m_logica->Fecha();
    });
    if (IsModal()) EndModal(IDCANCEL);
}
