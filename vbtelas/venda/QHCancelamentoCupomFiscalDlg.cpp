/*
 * Shows the coupon about to be cancelled and passes the operator's decision to the engine. Executa
 * builds the dialog, gives it the engine and runs it; the engine is wrapped in a model, which
 * OnInitDialog opens and copies into read-only edits. OK and Cancel go to the model before the
 * modal loop ends. The engine must be set before the dialog initialises: without a model the
 * fields stay unfilled and OK does nothing.
 */
#include "vbtelas/venda/QHCancelamentoCupomFiscalDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
// The design is wider than the till's screen in GTK's units.
constexpr Escala kEscala{76, 100};
using M = ModeloCancelamentoCupom;
using Comandos = CQHControleComandos<CQHCancelamentoCupomFiscalDlg>;

// A COO is shown as a whole number of up to six digits, so decimals, the thousands separator and
// the sign are switched off.
void PreparaCoo(CQHEditValor* e) {
    e->SetDecimais(0);
    e->SetAgrupaMilhar(false);
    e->SetInteiros(6);
    e->SetPodeNegativo(false);
}
}  // namespace

CQHCancelamentoCupomFiscalDlg::CQHCancelamentoCupomFiscalDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    // The command table is only installed here; AssociaComandos later gives it the connections and
    // loads the shortcuts.
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHCancelamentoCupomFiscalDlg::~CQHCancelamentoCupomFiscalDlg() = default;

void CQHCancelamentoCupomFiscalDlg::SetControleEmissaoCupomFiscal(
    CQHControleEmissaoCupomFiscal* motor) {
    // A null engine drops the model, a state that OnInitDialog, OnOK and OnCancel each test for.
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

void CQHCancelamentoCupomFiscalDlg::CriaControles() {
    SetTitle(Wx("Cancelamento de Cupom Fiscal"));
    struct Linha {
        int rotulo;
        const char* texto;
        int y;
    };
    const Linha linhas[] = {{13370, "COO Atual:", 7},
                            {13371, "COO CF:", 30},
                            {13372, "CPF/CNPJ:", 53},
                            {13373, "Nome:", 76},
                            {13374, "Endereço:", 99}};
    // Each label starts 2 units below the top of its edit: the first is at 9, beside an edit at 7.
    for (const Linha& l : linhas) {
        auto* r = new wxStaticText(this, l.rotulo, Wx(l.texto), Pos(this, 7, l.y + 2, kEscala));
        r->SetFont(m_fonteGrande);
    }
    m_cooAtual = new CQHEditValor(this, M::IDC_COO_ATUAL, wxTE_RIGHT);
    m_cooCupom = new CQHEditValor(this, M::IDC_COO_CF, wxTE_RIGHT);
    m_cpfCnpj = new CQHEdit(this, M::IDC_CPF_CNPJ);
    m_nome = new CQHEdit(this, M::IDC_NOME);
    m_endereco = new CQHEdit(this, M::IDC_ENDERECO);
    m_cooAtual->SetSize(wxRect(Pos(this, 82, 7, kEscala), Tam(this, 80, 20, kEscala)));
    m_cooCupom->SetSize(wxRect(Pos(this, 82, 30, kEscala), Tam(this, 80, 20, kEscala)));
    m_cpfCnpj->SetSize(wxRect(Pos(this, 82, 53, kEscala), Tam(this, 140, 20, kEscala)));
    m_nome->SetSize(wxRect(Pos(this, 82, 76, kEscala), Tam(this, 410, 20, kEscala)));
    m_endereco->SetSize(wxRect(Pos(this, 82, 99, kEscala), Tam(this, 410, 20, kEscala)));
    // The value edits are cast to the base class because a braced list needs one element type.
    // Read-only is set on both the control and its Modelo, and focus is refused so that the
    // keyboard goes to the buttons.
    for (CQHEdit* e : {static_cast<CQHEdit*>(m_cooAtual), static_cast<CQHEdit*>(m_cooCupom),
                       m_cpfCnpj, m_nome, m_endereco}) {
        e->SetFont(m_fonteGrande);
        e->SetEditable(false);
        e->Modelo().somenteLeitura = true;
        e->SetCanFocus(false);
    }
    auto* ok =
        new wxButton(this, IDOK, "OK", Pos(this, 366, 126, kEscala), Tam(this, 60, 20, kEscala));
    auto* cancela = new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 432, 126, kEscala),
                                 Tam(this, 60, 20, kEscala));
    ok->SetFont(m_fontePequena);
    cancela->SetFont(m_fontePequena);
    ok->SetDefault();
    SetClientSize(Tam(this, 500, 150, kEscala));
}

bool CQHCancelamentoCupomFiscalDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    PreparaCoo(m_cooAtual);
    PreparaCoo(m_cooCupom);
    if (!m_modelo) return comandos;
    Protegido(this, [&] {
        m_modelo->Abre(static_cast<wxWindow*>(this));
        const M::Campos& c = m_modelo->GetCampos();
        // CyDe takes ten-thousandths: COO 123 goes in as 1230000. The number is widened first
        // because 999999 gives 9999990000, which does not fit in 32 bits.
        m_cooAtual->SetValor(CyDe(static_cast<int64_t>(c.cooAtual) * 10000));
        m_cooCupom->SetValor(CyDe(static_cast<int64_t>(c.cooCupom) * 10000));
        m_cpfCnpj->SetText(c.cpfCnpj);
        m_nome->SetText(c.nome);
        m_endereco->SetText(c.endereco);
    });
    return comandos;
}

// The cast relies on the constructor having installed this class's own command table. A negative
// result from loading the shortcuts is returned at once, and the confirm command is then not tied
// to IDOK.
long CQHCancelamentoCupomFiscalDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoConfirmar, IDOK, &CQHCancelamentoCupomFiscalDlg::OnOK);
    return 0;
}

void CQHCancelamentoCupomFiscalDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        wxBusyCursor espera;
        // The dialog closes when the model confirms; otherwise it stays open. EndModal is valid
        // only inside a modal loop, hence the IsModal test.
        if (m_modelo->Confirma() && IsModal()) EndModal(IDOK);
    });
}

void CQHCancelamentoCupomFiscalDlg::OnCancel() {
    if (m_modelo) m_modelo->Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHCancelamentoCupomFiscalDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                           const ContextoTela& contexto) {
    CQHCancelamentoCupomFiscalDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
