/*
 * Asks for the amount of a cash withdrawal and shows how much is available in the till. The caller
 * sets the engine before the dialog is run; OnInitDialog then builds the model on it, and OnOK
 * passes the typed amount to the model, which decides whether the dialog may close. The Enter key,
 * the OK button and the configured shortcut all end in OnOK. Without an engine there is no model,
 * and confirming does nothing.
 */
#include "vbtelas/venda/QHSangriaDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/TeclaNavegacao.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/ModeloSuprimento.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {
using M = ModeloSangria;
using Comandos = CQHControleComandos<CQHSangriaDlg>;
}  // namespace

CQHSangriaDlg::CQHSangriaDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    // Installed in the constructor so that it is already there when AssociaComandos is called;
    // that method casts the base pointer back to this exact type.
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHSangriaDlg::~CQHSangriaDlg() = default;

void CQHSangriaDlg::CriaControles() {
    SetTitle(Wx("Sangria"));
    auto* rotuloDisponivel =
        new wxStaticText(this, M::IDC_ROTULO_DISPONIVEL, Wx("Valor Disponível:"), Pos(this, 7, 9));
    // A fixed width keeps the amount right-aligned over the edit below when its text changes.
    m_disponivel = new wxStaticText(this, M::IDC_DISPONIVEL, "", Pos(this, 110, 9),
                                    Tam(this, 110, 14), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    auto* rotuloValor = new wxStaticText(this, M::IDC_ROTULO_VALOR, Wx("Valor:"), Pos(this, 7, 32));
    m_valor = new CQHEditValor(this, M::IDC_VALOR, wxTE_RIGHT);
    m_valor->SetSize(wxRect(Pos(this, 110, 30), Tam(this, 110, 20)));
    for (wxWindow* j :
         {static_cast<wxWindow*>(rotuloDisponivel), static_cast<wxWindow*>(m_disponivel),
          static_cast<wxWindow*>(rotuloValor), static_cast<wxWindow*>(m_valor)})
        j->SetFont(m_fonteGrande);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 57, 57), Tam(this, 80, 20));
    new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 140, 57), Tam(this, 80, 20));
    ok->SetFont(m_fontePequena);
    ok->SetDefault();
    // The margin is 7 units: the right button ends at 140 + 80 = 220 and at 57 + 20 = 77, giving
    // 227 by 84.
    SetClientSize(Tam(this, 227, 84));
}

void CQHSangriaDlg::MostraValorDisponivel() {
    if (m_modelo) m_disponivel->SetLabel(Wx(m_modelo->GetTextoDisponivel()));
}

bool CQHSangriaDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        // The format comes from the supply's model, so both dialogs take amounts in the same form.
        // It is set before the first value is put in.
        ModeloSuprimento::FormataValor(m_valor->Valor());
        m_valor->SetValor(CY{});
        // Leaves only the lambda: the focus is still set and the base class's result still
        // returned.
        if (!m_motor) return;
        wxBusyCursor espera;
        // The dialog's own connections are preferred; the engine's serve when the dialog was given
        // none.
        m_modelo =
            std::make_unique<M>(*m_motor, GetConexoes() ? GetConexoes() : m_motor->GetConexoes());
        m_modelo->Abre(static_cast<wxWindow*>(this));
        MostraValorDisponivel();
    });
    m_valor->SetFocus();
    return comandos;
}

long CQHSangriaDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    // A negative result means the shortcuts could not be loaded; the command is then left unbound
    // and the error goes to the caller.
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoConfirmar, IDOK, &CQHSangriaDlg::OnOK);
    return 0;
}

bool CQHSangriaDlg::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // Only a plain Enter press in the amount counts. With Shift, Ctrl or Alt, or with the focus
    // elsewhere, such as on Cancel, the key takes the base class's normal route.
    if (tecla.teclaPressionada && tecla.tecla == VK_RETURN && !tecla.shift && !tecla.ctrl &&
        !tecla.alt && foco == m_valor) {
        OnOK();
        return true;
    }
    return CQHDialogEx::PreTranslateMessage(tecla, foco);
}

void CQHSangriaDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        wxBusyCursor espera;
        const bool fecha = m_modelo->Confirma(m_valor->GetValor(), static_cast<wxWindow*>(this));
        // Refreshed whatever the answer, so a refused amount can be compared with the current
        // available value before another try.
        MostraValorDisponivel();
        if (fecha) {
            if (IsModal()) EndModal(IDOK);
        } else {
            m_valor->SetFocus();
        }
    });
}

void CQHSangriaDlg::OnCancel() {
    Protegido(this, [&] {
        if (m_modelo) m_modelo->Cancela();
    });
    // Placed after the protected block, so a return from it always leads on to closing the dialog.
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHSangriaDlg::Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto) {
    CQHSangriaDlg dlg(contexto.pai);
    // Must come before the dialog runs, since OnInitDialog creates the model only when the engine
    // is set.
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
