/*
 * Shows the cashier's buttons, enabled as the model allows, and passes the chosen control id back
 * to it. Clicks and shortcuts both go through Escolhe, and a choice the model accepts closes the
 * panel with IDOK. The engine has to be set before the dialog runs, since the model built from it
 * decides the button states at opening. Cancelling also asks the model, which can keep the panel
 * open.
 */
#include "vbtelas/venda/QHPainelControleDlg.h"

#include <wx/button.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using M = ModeloPainelControle;
using Comandos = CQHControleComandos<CQHPainelControleDlg>;
}  // namespace

CQHPainelControleDlg::CQHPainelControleDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteBotoes(Arial(22)) {
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHPainelControleDlg::~CQHPainelControleDlg() = default;

void CQHPainelControleDlg::SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) {
    m_motor = motor;
    // The model is rebuilt with the pointer, so the two are always both set or both null.
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

void CQHPainelControleDlg::CriaControles() {
    SetTitle(Wx("Painel de Controle"));
    for (const M::Botao& b : M::Botoes()) {
        auto* botao = new wxButton(this, b.controle, Wx(b.legenda), Pos(this, b.x, b.y),
                                   Tam(this, 183, 33));
        botao->Bind(wxEVT_BUTTON, [this, id = b.controle](wxCommandEvent&) { Escolhe(id); });
    }
    new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 280, 203), Tam(this, 105, 20));
    SetClientSize(Tam(this, 399, 237));
}

bool CQHPainelControleDlg::OnInitDialog() {
    // The busy cursor lasts until this method returns, covering the model's opening as well.
    wxBusyCursor espera;
    const bool comandos = CQHDialogEx::OnInitDialog();
    // With no model there is nothing to ask, so the buttons keep their default font and state.
    if (!m_modelo) return comandos;
    m_modelo->Abre(static_cast<wxWindow*>(this));
    for (const M::Botao& b : M::Botoes()) {
        wxWindow* botao = FindWindow(b.controle);
        botao->SetFont(m_fonteBotoes);
        // The states are read once, after Abre; nothing in this class refreshes them while the
        // panel is open.
        botao->Enable(m_modelo->Habilitado(b.controle));
    }
    // The window's id is IDCANCEL, but the model knows this button as IDC_CANCELAR.
    FindWindow(IDCANCEL)->Enable(m_modelo->Habilitado(M::IDC_CANCELAR));
    return comandos;
}

long CQHPainelControleDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    // On a negative result no shortcut is associated, and the caller gets that value.
    if (r < 0) return r;
    using D = CQHPainelControleDlg;
    comandos->AssociaComando(15, M::IDC_BTN_PARAMETROS, &D::OnClickedBtnParametros);
    comandos->AssociaComando(16, M::IDC_BTN_CPF_CNPJ, &D::OnClickedBtnCpfCnpj);
    comandos->AssociaComando(17, M::IDC_BTN_CANCELA_CUPOM, &D::OnClickedBtnCancelaCupom);
    // The command numbers do not run in sequence: 39 sits between 17 and 18, so a new entry cannot
    // take its number from its place in this list.
    comandos->AssociaComando(39, M::IDC_BTN_CANCELAR_ITEM, &D::OnClickedBtnCancelarItem);
    comandos->AssociaComando(18, M::IDC_BTN_PRE_VENDA, &D::OnClickedBtnPreVenda);
    comandos->AssociaComando(19, M::IDC_BTN_DAV, &D::OnClickedBtnDAV);
    comandos->AssociaComando(20, M::IDC_BTN_DESCONTO_ITEM, &D::OnClickedBtnDescontoItem);
    comandos->AssociaComando(21, M::IDC_BTN_IMPRESSAO_DAV, &D::OnClickedBtnImpressaoDAV);
    comandos->AssociaComando(22, M::IDC_BTN_FINALIZA_VENDA, &D::OnClickedBtnFinalizaVenda);
    comandos->AssociaComando(23, M::IDC_BTN_ADMINISTRATIVO, &D::OnClickedBtnAdministrativo);
    return 0;
}

void CQHPainelControleDlg::Escolhe(int controle) {
    Protegido(this, [&] {
        if (m_modelo && m_modelo->Escolhe(controle)) OnOK();
    });
}

void CQHPainelControleDlg::OnOK() {
    if (IsModal()) EndModal(IDOK);
}

void CQHPainelControleDlg::OnCancel() {
    Protegido(this, [&] {
        // Without a model nobody can refuse, so the panel just closes.
        if (!m_modelo) {
            if (IsModal()) EndModal(IDCANCEL);
            return;
        }
        // A false answer from Cancela refuses the cancel and leaves the panel open.
        if (m_modelo->Cancela() && IsModal()) EndModal(IDCANCEL);
    });
}

int CQHPainelControleDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                  const ContextoTela& contexto) {
    CQHPainelControleDlg dlg(contexto.pai);
    // This must come before the run, as OnInitDialog reads the button states from the model made
    // here.
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
