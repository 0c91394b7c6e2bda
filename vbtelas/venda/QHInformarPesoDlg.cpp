/*
 * Asks for one weight and keeps it for the caller. The constructor installs the shortcut
 * controller, CriaControles builds the field and buttons, and OnInitDialog sets the limits of the
 * field. The OK button and the confirm shortcut both end in OnOK, which stores the weight only
 * once the model accepts it. GetPeso is meant to be read after the dialog has closed.
 */
#include "vbtelas/venda/QHInformarPesoDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/ModeloMensagemBalanca.h"

using namespace dialogo_venda;

namespace {
using M = ModeloMensagemBalanca;
using Comandos = CQHControleComandos<CQHInformarPesoDlg>;
}  // namespace

CQHInformarPesoDlg::CQHInformarPesoDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD_INFORMAR_PESO, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhosPeso));
}

CQHInformarPesoDlg::~CQHInformarPesoDlg() = default;

void CQHInformarPesoDlg::CriaControles() {
    SetTitle(Wx("Informação de Peso"));
    auto* rotulo = new wxStaticText(this, M::IDC_ROTULO_PESO, Wx("Peso:"), Pos(this, 7, 9));
    rotulo->SetFont(m_fonteGrande);
    // The label was sized for the default font; without this the larger text could be cut off.
    rotulo->SetSize(rotulo->GetBestSize());
    m_valor = new CQHEditValor(this, M::IDC_PESO, wxTE_RIGHT);
    m_valor->SetSize(wxRect(Pos(this, 60, 7), Tam(this, 110, 20)));
    m_valor->SetFont(m_fonteGrande);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 7, 34), Tam(this, 80, 20));
    auto* cancela =
        new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 90, 34), Tam(this, 80, 20));
    ok->SetFont(m_fontePequena);
    cancela->SetFont(m_fontePequena);
    ok->SetDefault();
    SetClientSize(Tam(this, 177, 61));
}

bool CQHInformarPesoDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    ModeloEditValor& campo = m_valor->Valor();
    // Five whole digits and three decimals, no minus sign: the largest entry is 99999,999. The
    // limits are set before the starting zero is written.
    campo.SetExcederDecimais(false);
    campo.SetPodeNegativo(false);
    campo.SetDecimais(3);
    campo.SetInteiros(5);
    m_valor->SetValor(CY{});
    m_valor->SetFocus();
    return comandos;
}

long CQHInformarPesoDlg::AssociaComandos(CQHControleComandosBase* base) {
    // The cast relies on the constructor having installed exactly this controller type.
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    // A failed load is passed on before anything is bound to the confirm command.
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoConfirmarPeso, IDOK, &CQHInformarPesoDlg::OnOK);
    return 0;
}

void CQHInformarPesoDlg::OnOK() {
    Protegido(this, [&] {
        const CY peso = m_valor->GetValor();
        // A refused weight leaves the dialog open with m_peso unchanged and puts the cursor back
        // in the field.
        if (!M::ConfirmaPeso(peso, static_cast<wxWindow*>(this))) {
            m_valor->SetFocus();
            return;
        }
        m_peso = peso;
        // EndModal is valid only for a dialog run with ShowModal, hence the test.
        if (IsModal()) EndModal(IDOK);
    });
}

void CQHInformarPesoDlg::OnCancel() {
    // Clears a weight kept by an earlier OK, so a cancelled dialog cannot return it.
    m_peso = CY{};
    if (IsModal()) EndModal(IDCANCEL);
}
