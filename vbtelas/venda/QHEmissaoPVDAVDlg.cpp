/*
 * Shows a window where one key selects a document and the other fields only display it. Executa
 * passes the engine, key types and mode through setters, then opens the window; OnInitDialog
 * builds the model from them and prepares the edits. Leaving the key edit runs SaiChave, which has
 * the model resolve the document and copies the result to the fields. OnOK reads the key again and
 * closes only if the model confirms; OnCancel tells the model before closing. Without an engine
 * there is no model, and these handlers skip their model work.
 */
#include "vbtelas/venda/QHEmissaoPVDAVDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditChavePVDAV.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/SaidaEdit.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {
using M = ModeloEmissaoPVDAV;
using Comandos = CQHControleComandos<CQHEmissaoPVDAVDlg>;

struct Rotulo {
    int id;
    const char* texto;
    int y;
};
// Each label sits 2 units below the top of its edit in CriaControles: 9 against 7 for the key, 105
// against 103 for the total. Move both together.
constexpr Rotulo kRotulos[] = {
    {M::IDC_ROTULO_CHAVE, "Chave:", 9},         {M::IDC_ROTULO_DATA, "Data:", 33},
    {M::IDC_ROTULO_VENDEDOR, "Vendedor:", 57},  {M::IDC_ROTULO_CLIENTE, "Cliente:", 81},
    {M::IDC_ROTULO_VALOR, "Valor Total:", 105},
};
}  // namespace

CQHEmissaoPVDAVDlg::CQHEmissaoPVDAVDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    // The command object is typed on this class, which is what the cast in AssociaComandos relies
    // on.
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHEmissaoPVDAVDlg::~CQHEmissaoPVDAVDlg() = default;

void CQHEmissaoPVDAVDlg::CriaControles() {
    for (const Rotulo& r : kRotulos) new wxStaticText(this, r.id, Wx(r.texto), Pos(this, 7, r.y));
    m_chave = new CQHEditChavePVDAV(this, M::IDC_CHAVE);
    m_chave->SetSize(wxRect(Pos(this, 70, 7), Tam(this, 110, 20)));
    auto* descricao = new wxStaticText(this, M::IDC_DESCRICAO_CHAVE, "???", Pos(this, 185, 9),
                                       Tam(this, 150, 16));
    descricao->Hide();
    m_data = new CQHEditData(this, M::IDC_DATA);
    m_data->SetSize(wxRect(Pos(this, 70, 31), Tam(this, 80, 20)));
    m_vendedor = new CQHEditVendedor(this, M::IDC_VENDEDOR);
    m_vendedor->SetSize(wxRect(Pos(this, 70, 55), Tam(this, 60, 20)));
    new wxStaticText(this, M::IDC_NOME_VENDEDOR, "???", Pos(this, 135, 57), Tam(this, 200, 16));
    m_cliente = new CQHEditCliente(this, M::IDC_CLIENTE);
    m_cliente->SetSize(wxRect(Pos(this, 70, 79), Tam(this, 60, 20)));
    new wxStaticText(this, M::IDC_NOME_CLIENTE, "???", Pos(this, 135, 81), Tam(this, 200, 16));
    m_valor = new CQHEditValor(this, M::IDC_VALOR, wxTE_RIGHT);
    m_valor->SetSize(wxRect(Pos(this, 70, 103), Tam(this, 110, 20)));
    // Only the key is typed; these four are filled by SaiChave from the model, so they stay
    // disabled.
    for (wxWindow* j : {static_cast<wxWindow*>(m_data), static_cast<wxWindow*>(m_vendedor),
                        static_cast<wxWindow*>(m_cliente), static_cast<wxWindow*>(m_valor)})
        j->Disable();
    m_emitir = new wxButton(this, M::IDC_EMITIR, "Emitir", Pos(this, 175, 133), Tam(this, 80, 20));
    auto* cancelar =
        new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 258, 133), Tam(this, 80, 20));
    m_emitir->SetFont(m_fontePequena);
    cancelar->SetFont(m_fontePequena);
    m_emitir->SetDefault();
    m_emitir->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    // Behind the key edit's own check of the typed text, which it queues
    // after this handler: before it the edit still holds no key.
    m_chave->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        AposSaidaDoEdit(this, [this] { SaiChave(); });
    });
    SetClientSize(Tam(this, 345, 160));
}

bool CQHEmissaoPVDAVDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    // The two buttons keep the small font they got in CriaControles; all other direct children
    // take the large one.
    for (wxWindow* j : GetChildren()) {
        if (j->GetId() != M::IDC_EMITIR && j->GetId() != IDCANCEL) j->SetFont(m_fonteGrande);
    }
    m_valor->SetDecimais(2);
    m_valor->SetInteiros(14);
    // With no engine the return leaves only this lambda: m_modelo stays null, but the focus and
    // the result below are still handled.
    Protegido(this, [&] {
        if (!m_motor) return;
        CQHBufferDados* conexoes = GetConexoes();
        // Built here and not in the constructor, because the engine, the key types and the mode
        // arrive through setters. They must be set before the window opens.
        m_modelo = std::make_unique<M>(*m_motor, conexoes, m_tipos, m_emissao);
        m_modelo->Abre(static_cast<wxWindow*>(this));
        m_emitir->SetLabel(Wx(m_modelo->GetTextoBotao()));
        SetTitulo(m_modelo->GetTitulo());
        AtualizarTitulo();

        m_chave->SetConexoes(conexoes);
        m_chave->SetPermiteConsulta();
        m_chave->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_chave->SetStatic(M::IDC_DESCRICAO_CHAVE);
        // Key type, branch and refused status come from the model, so it must exist and be opened
        // before the key edit is configured.
        m_chave->SetTipoChave(m_modelo->GetTipoChave());
        m_chave->SetPonteiroFilial(m_modelo->GetPonteiroFilial());
        m_chave->SetSituacaoNegada(m_modelo->GetSituacaoNegada());
        m_cliente->SetConexoes(conexoes);
        m_cliente->SetCriaBotao(false);
        m_cliente->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_cliente->SetStatic(M::IDC_NOME_CLIENTE);
        m_vendedor->SetConexoes(conexoes);
        m_vendedor->SetCriaBotao(false);
        m_vendedor->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_vendedor->SetStatic(M::IDC_NOME_VENDEDOR);

        m_chave->SetChave(0);
        m_cliente->SetPosicao(0);
        m_vendedor->SetPosicao(0);
        m_data->SetText("");
        m_valor->SetValor(CY{});
    });
    m_chave->SetFocus();
    return comandos;
}

// The key edit fills documento along with the key, and the model judges both. When the model
// returns false the fields keep what they showed; otherwise they are drawn from the model's
// Exibicao, not from documento.
void CQHEmissaoPVDAVDlg::SaiChave() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        CQHDadosPVDAV documento;
        const uint64_t chave = m_chave->GetChave(&documento);
        if (!m_modelo->SaiChave(chave, documento)) return;
        const M::Exibicao& e = m_modelo->GetExibicao();
        m_cliente->SetPosicao(e.cliente);
        m_data->SetData(e.data);
        m_vendedor->SetPosicao(e.vendedor);
        m_valor->SetValor(e.valor);
    });
}

long CQHEmissaoPVDAVDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    // A negative result from loading the shortcuts goes back to the caller, and the confirm
    // command is then not bound.
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoConfirmar, IDOK, &CQHEmissaoPVDAVDlg::OnOK);
    return 0;
}

// Reached from the button and from the confirm command. A refused confirmation leaves the window
// open with the focus back on the key.
void CQHEmissaoPVDAVDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        // Read again from the edit, so confirming does not depend on SaiChave having run for the
        // current text.
        const uint64_t chave = m_chave->GetChave(nullptr);
        bool fecha = false;
        {
            // The inner block ends the busy cursor before the window closes or the focus moves.
            wxBusyCursor espera;
            fecha = m_modelo->Confirma(chave, static_cast<wxWindow*>(this));
        }
        if (fecha) {
            if (IsModal()) EndModal(IDOK);
        } else {
            m_chave->SetFocus();
        }
    });
}

void CQHEmissaoPVDAVDlg::OnCancel() {
    Protegido(this, [&] {
        if (m_modelo) m_modelo->Cancela();
    });
    // Outside the block above, so the window also closes when there is no model to cancel.
    // EndModal is valid only while the window runs modally.
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHEmissaoPVDAVDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                const ContextoTela& contexto) {
    CQHEmissaoPVDAVDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    dlg.SetPodeAcessarMenuFiscal(false);
    // Without PV/DAV data from the engine the field defaults hold: key types 1 and emission on.
    // With it, impressao true gives emission false.
    if (const auto* pvdav = motor.GetDialogoPVDAV()) {
        dlg.SetTipoChave(pvdav->tipos);
        dlg.SetEmissao(!pvdav->impressao);
    }
    // The namespace is required: a plain Executa would find this class's own static method first.
    return dialogo_venda::Executa(dlg, contexto);
}
