/*
 * Shows the administrative buttons and turns each press into a model call. Clicks and shortcuts
 * meet in Escolhe, which passes the button's control id to the model and closes the panel with
 * IDOK when the model returns true. The engine must be set before the dialog runs, because the
 * model is built over it and OnInitDialog opens it. Without a model the panel can still be shown
 * and closed, but a choice does nothing.
 */
#include "vbtelas/venda/QHPainelAdministrativoDlg.h"

#include <wx/button.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {
using Comandos = CQHControleComandos<CQHPainelAdministrativoDlg>;
}  // namespace

CQHPainelAdministrativoDlg::CQHPainelAdministrativoDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteBotoes(Arial(22)) {
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHPainelAdministrativoDlg::~CQHPainelAdministrativoDlg() = default;

void CQHPainelAdministrativoDlg::SetControleEmissaoCupomFiscal(
    CQHControleEmissaoCupomFiscal* motor) {
    // A null engine drops the model; each use of it in this class tests for that first.
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

void CQHPainelAdministrativoDlg::CriaControles() {
    SetTitle(Wx("Painel Administrativo"));
    for (const M::Botao& b : M::Botoes()) {
        auto* botao =
            new wxButton(this, b.controle, Wx(b.legenda), Pos(this, b.x, b.y), Tam(this, 183, 33));
        // The id is copied into the handler because b ends with its loop turn, long before a click
        // arrives.
        botao->Bind(wxEVT_BUTTON, [this, id = b.controle](wxCommandEvent&) { Escolhe(id); });
    }
    new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 280, 203), Tam(this, 105, 20));
    SetClientSize(Tam(this, 399, 230));
}

bool CQHPainelAdministrativoDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        if (m_modelo) m_modelo->Abre(static_cast<wxWindow*>(this));
        // FindWindow's result is used directly, so each entry of Botoes() must already have its
        // button from CriaControles.
        for (const M::Botao& b : M::Botoes()) FindWindow(b.controle)->SetFont(m_fonteBotoes);
    });
    return comandos;
}

long CQHPainelAdministrativoDlg::AssociaComandos(CQHControleComandosBase* base) {
    // This cast relies on the Comandos object that the constructor installed.
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    // A negative result goes back to the caller before any command is associated.
    if (r < 0) return r;
    using D = CQHPainelAdministrativoDlg;
    // Each call ties a command number to a button and its handler: 24 runs OnAbertura, which calls
    // Escolhe(IDC_BTN_ABERTURA), the same call a click makes.
    comandos->AssociaComando(24, M::IDC_BTN_ABERTURA, &D::OnAbertura);
    comandos->AssociaComando(25, M::IDC_BTN_FECHAMENTO, &D::OnFechamento);
    comandos->AssociaComando(26, M::IDC_BTN_SUPRIMENTO, &D::OnSuprimento);
    comandos->AssociaComando(27, M::IDC_BTN_SANGRIA, &D::OnSangria);
    comandos->AssociaComando(28, M::IDC_BTN_RETIRADA_CHEQUE, &D::OnRetiradaCheque);
    comandos->AssociaComando(29, M::IDC_BTN_TEF, &D::OnTef);
    comandos->AssociaComando(30, M::IDC_BTN_IMPRESSORA, &D::OnImpressora);
    comandos->AssociaComando(31, M::IDC_BTN_GAVETA, &D::OnGaveta);
    comandos->AssociaComando(32, M::IDC_BTN_TROCA_OPERADOR, &D::OnTrocaOperador);
    return 0;
}

void CQHPainelAdministrativoDlg::Escolhe(int controle) {
    Protegido(this, [&] {
        // When the model returns false the panel stays open for another choice. EndModal is valid
        // only while a modal loop runs, hence the IsModal test.
        if (m_modelo && m_modelo->Escolhe(controle) && IsModal()) EndModal(IDOK);
    });
}

// Tells the model before closing. Escolhe ends the modal loop itself, so a choice does not pass
// through here or call Fecha.
void CQHPainelAdministrativoDlg::OnOK() {
    Protegido(this, [&] {
        if (m_modelo) m_modelo->Fecha();
    });
    if (IsModal()) EndModal(IDOK);
}

// The model is told of the cancel but cannot keep the panel open: nothing it returns is looked at.
void CQHPainelAdministrativoDlg::OnCancel() {
    Protegido(this, [&] {
        if (m_modelo) m_modelo->Cancela();
    });
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHPainelAdministrativoDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                        const ContextoTela& contexto) {
    CQHPainelAdministrativoDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
