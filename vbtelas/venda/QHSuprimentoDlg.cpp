/*
 * Asks for the amount of a cash supply, either during the day or as part of opening it. The caller
 * sets the engine and the mode, OnInitDialog builds the model from them, and OnOK gives the typed
 * amount to the model, which decides whether the dialog closes. For a day opening, Executa then
 * passes the confirmed amount back to the engine. Without an engine there is no model, and
 * confirming does nothing.
 */
#include "vbtelas/venda/QHSuprimentoDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/TeclaNavegacao.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {
using M = ModeloSuprimento;
using Comandos = CQHControleComandos<CQHSuprimentoDlg>;
}  // namespace

CQHSuprimentoDlg::CQHSuprimentoDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    // AssociaComandos casts to this same type, so the two must be changed together.
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHSuprimentoDlg::~CQHSuprimentoDlg() = default;

CY CQHSuprimentoDlg::GetValorInformado() const {
    // Without a model, as when no engine was set, the result is a zero amount.
    return m_modelo ? m_modelo->GetValorInformado() : CY{};
}

void CQHSuprimentoDlg::CriaControles() {
    SetTitle(Wx("Suprimento"));
    auto* rotulo = new wxStaticText(this, M::IDC_ROTULO_VALOR, Wx("Valor:"), Pos(this, 7, 9));
    rotulo->SetFont(m_fonteGrande);
    // Made before its font, the label would keep the old font's width.
    rotulo->SetSize(rotulo->GetBestSize());
    m_valor = new CQHEditValor(this, M::IDC_VALOR, wxTE_RIGHT);
    m_valor->SetSize(wxRect(Pos(this, 60, 7), Tam(this, 110, 20)));
    m_valor->SetFont(m_fonteGrande);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 7, 34), Tam(this, 80, 20));
    auto* cancela =
        new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 90, 34), Tam(this, 80, 20));
    ok->SetFont(m_fontePequena);
    ok->SetDefault();
    (void)cancela;
    // Sized from the Cancel button plus a margin of 7: 90 + 80 + 7 = 177 wide and 34 + 20 + 7 = 61
    // high.
    SetClientSize(Tam(this, 177, 61));
}

bool CQHSuprimentoDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        // The format goes into the edit's value before the first amount is shown.
        M::FormataValor(m_valor->Valor());
        m_valor->SetValor(CY{});
        if (!m_motor) return;
        m_modelo =
            std::make_unique<M>(*m_motor, GetConexoes() ? GetConexoes() : m_motor->GetConexoes());
        // The mode has to be known before Abre, which starts the model's work.
        m_modelo->SetModoAberturaDia(m_modoAberturaDia);
        m_modelo->Abre(static_cast<wxWindow*>(this));
    });
    // Outside the protected block, so the amount gets the focus even when the block returned early
    // for lack of an engine.
    m_valor->SetFocus();
    return comandos;
}

long CQHSuprimentoDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    // On a negative result the confirm command stays unbound and the caller receives the error
    // code.
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoConfirmar, IDOK, &CQHSuprimentoDlg::OnOK);
    return 0;
}

bool CQHSuprimentoDlg::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // Enter is taken over only when pressed alone in the amount field; on the Cancel button it
    // must keep its normal meaning.
    if (tecla.teclaPressionada && tecla.tecla == VK_RETURN && !tecla.shift && !tecla.ctrl &&
        !tecla.alt && foco == m_valor) {
        OnOK();
        return true;
    }
    return CQHDialogEx::PreTranslateMessage(tecla, foco);
}

void CQHSuprimentoDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        wxBusyCursor espera;
        // A refused amount keeps the dialog open with the typed value still there and the focus
        // back on it.
        if (m_modelo->Confirma(m_valor->GetValor(), static_cast<wxWindow*>(this))) {
            if (IsModal()) EndModal(IDOK);
        } else {
            m_valor->SetFocus();
        }
    });
}

void CQHSuprimentoDlg::OnCancel() {
    Protegido(this, [&] {
        // The model is told of the cancellation first, while the dialog is still open; it may be
        // null when no engine was set.
        if (m_modelo) m_modelo->Cancela();
    });
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHSuprimentoDlg::Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto,
                              bool aberturaDia) {
    CQHSuprimentoDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    dlg.SetModoAberturaDia(aberturaDia);
    const int r = dialogo_venda::Executa(dlg, contexto);
    // Read while the dialog, and so its model, still exists. An ordinary supply or a cancelled
    // opening leaves the engine's opening amount untouched.
    if (aberturaDia && r == IDOK) motor.SetValorAberturaDia(dlg.GetValorInformado());
    return r;
}
