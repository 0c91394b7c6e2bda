/*
 * Puts the customer data form on screen and leaves the decisions to ModeloDadosCliente. Executa
 * attaches the engine, which creates the model, and then runs the dialog; OnInitDialog opens the
 * model and copies its fields into the controls. A change of person kind goes to the model at
 * once, while the typed text stays in the controls until OnOK collects it and asks the model to
 * confirm. The engine must be attached before the dialog opens: without a model the form shows no
 * data and OK does nothing.
 */
#include "vbtelas/venda/QHDadosClienteDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditMascara.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
// The design is wider than the till's screen in GTK's units.
constexpr Escala kEscala{78, 100};
using M = ModeloDadosCliente;
using T = ModeloDadosCliente::TipoPessoa;
}  // namespace

CQHDadosClienteDlg::CQHDadosClienteDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonte(Arial(22)) {}

CQHDadosClienteDlg::~CQHDadosClienteDlg() = default;

// Each call replaces the model, and null discards it. The handlers test m_modelo, but
// MostraCampos, MostraMascara and ColetaCampos do not, so call those only when a model exists. The
// engine is not owned here.
void CQHDadosClienteDlg::SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) {
    m_motor = motor;
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

// Coordinates are in the design's units and shrink by kEscala, so 100 units count as 78. The
// controls are children of the dialog, and wxWidgets destroys them with it; the raw pointers must
// not be deleted.
void CQHDadosClienteDlg::CriaControles() {
    SetTitle(Wx("Dados Cliente"));
    // wxRB_GROUP starts the group that the next two buttons join, so choosing one clears the
    // others.
    m_fisica = new wxRadioButton(this, M::IDC_FISICA, Wx("Física"), Pos(this, 7, 7, kEscala),
                                 Tam(this, 72, 20, kEscala), wxRB_GROUP);
    m_juridica = new wxRadioButton(this, M::IDC_JURIDICA, Wx("Jurídica"), Pos(this, 81, 7, kEscala),
                                   Tam(this, 72, 20, kEscala));
    m_exterior = new wxRadioButton(this, M::IDC_EXTERIOR, Wx("Exterior"),
                                   Pos(this, 155, 7, kEscala), Tam(this, 72, 20, kEscala));
    struct Rotulo {
        int id;
        const char* texto;
        int x, y;
    };
    const Rotulo rotulos[] = {{13192, "CPF/CNPJ:", 7, 33},   {13193, "Nome:", 7, 56},
                              {13194, "Endereço:", 7, 79},   {13200, "Nro.:", 359, 79},
                              {13201, "Compl.:", 7, 102},    {13202, "Bairro:", 7, 125},
                              {13195, "Município:", 7, 148}, {13196, "UF:", 359, 149}};
    // Labels sit two units below their listed row to line up with the text in the fields: the
    // CPF/CNPJ label goes to 35 beside a field at 33.
    for (const Rotulo& r : rotulos)
        new wxStaticText(this, r.id, Wx(r.texto), Pos(this, r.x, r.y + 2, kEscala));
    m_cpfCnpj = new CQHEditMascara(this, M::IDC_CPF_CNPJ);
    m_nome = new CQHEdit(this, M::IDC_NOME);
    m_endereco = new CQHEdit(this, M::IDC_ENDERECO);
    m_numero = new CQHEditValor(this, M::IDC_NUMERO, wxTE_RIGHT);
    m_complemento = new CQHEdit(this, M::IDC_COMPLEMENTO);
    m_bairro = new CQHEdit(this, M::IDC_BAIRRO);
    m_municipio = new CQHEdit(this, M::IDC_MUNICIPIO);
    m_uf = new CQHEdit(this, M::IDC_UF);
    m_cpfCnpj->SetSize(wxRect(Pos(this, 82, 33, kEscala), Tam(this, 140, 20, kEscala)));
    m_nome->SetSize(wxRect(Pos(this, 82, 56, kEscala), Tam(this, 393, 20, kEscala)));
    m_endereco->SetSize(wxRect(Pos(this, 82, 79, kEscala), Tam(this, 256, 20, kEscala)));
    m_numero->SetSize(wxRect(Pos(this, 413, 79, kEscala), Tam(this, 62, 20, kEscala)));
    m_complemento->SetSize(wxRect(Pos(this, 82, 102, kEscala), Tam(this, 256, 20, kEscala)));
    m_bairro->SetSize(wxRect(Pos(this, 82, 125, kEscala), Tam(this, 256, 20, kEscala)));
    m_municipio->SetSize(wxRect(Pos(this, 82, 148, kEscala), Tam(this, 256, 20, kEscala)));
    m_uf->SetSize(wxRect(Pos(this, 413, 148, kEscala), Tam(this, 40, 20, kEscala)));
    auto* ok =
        new wxButton(this, IDOK, "OK", Pos(this, 351, 176, kEscala), Tam(this, 60, 20, kEscala));
    new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 415, 176, kEscala),
                 Tam(this, 60, 20, kEscala));
    ok->SetDefault();
    // One handler serves the three buttons because it reads their state instead of relying on
    // which one sent the event.
    for (wxWindowID id : {M::IDC_FISICA, M::IDC_JURIDICA, M::IDC_EXTERIOR})
        Bind(
            wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSelecionaTipoPessoa(); }, id);
    SetClientSize(Tam(this, 489, 203, kEscala));
}

bool CQHDadosClienteDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    m_nome->Modelo().limite = M::kLimiteNome;
    m_endereco->Modelo().limite = M::kLimiteEndereco;
    m_complemento->Modelo().limite = M::kLimiteComplemento;
    m_bairro->Modelo().limite = M::kLimiteBairro;
    m_municipio->Modelo().limite = M::kLimiteMunicipio;
    m_uf->Modelo().limite = M::kLimiteUF;
    // The street number is a plain whole number: no decimals, no sign and no thousands separator.
    m_numero->SetDecimais(0);
    m_numero->SetAgrupaMilhar(false);
    m_numero->SetInteiros(M::kDigitosNumero);
    m_numero->SetPodeNegativo(false);
    // The large font goes to the children except the two buttons, which keep their own.
    for (wxWindow* j : GetChildren()) {
        if (j->GetId() != IDOK && j->GetId() != IDCANCEL) j->SetFont(m_fonte);
    }
    if (m_modelo) {
        Protegido(this, [&] {
            // The model has to be opened first, since MostraCampos reads the kind, mask and fields
            // from it.
            m_modelo->Abre(static_cast<wxWindow*>(this));
            MostraCampos();
        });
    }
    m_cpfCnpj->SetFocus();
    return comandos;
}

// The mask is set before the text so that the text is placed under the mask of the current person
// kind.
void CQHDadosClienteDlg::MostraMascara() {
    m_cpfCnpj->SetMascara(m_modelo->GetTipoCritica(), m_modelo->GetMascara(), 1);
    m_cpfCnpj->SetText(m_modelo->CpfCnpj().GetText());
}

void CQHDadosClienteDlg::MostraCampos() {
    const T tipo = m_modelo->GetTipoPessoa();
    m_fisica->SetValue(tipo == T::Fisica);
    m_juridica->SetValue(tipo == T::Juridica);
    m_exterior->SetValue(tipo == T::Exterior);
    MostraMascara();
    const M::Campos& c = m_modelo->GetCampos();
    m_nome->SetText(c.nome);
    m_endereco->SetText(c.endereco);
    // Currency values carry four implied decimals, so 123 is passed as 1230000. The cast comes
    // before the multiplication to keep it in 64 bits; in 32 unsigned bits a number above 429496
    // would wrap.
    m_numero->SetValor(CyDe(static_cast<int64_t>(c.numero) * 10000));
    m_complemento->SetText(c.complemento);
    m_bairro->SetText(c.bairro);
    m_municipio->SetText(c.municipio);
    m_uf->SetText(c.uf);
}

// The reverse of MostraCampos, except for the person kind, which the model already received when
// the button was clicked. Campos is taken by reference, so the assignments write straight into the
// model.
void CQHDadosClienteDlg::ColetaCampos() {
    m_modelo->CpfCnpj().SetTextoJanela(m_cpfCnpj->GetText());
    M::Campos& c = m_modelo->GetCampos();
    c.nome = m_nome->GetText();
    c.endereco = m_endereco->GetText();
    c.numero = static_cast<uint32_t>(m_numero->GetValorComoNumero());
    c.complemento = m_complemento->GetText();
    c.bairro = m_bairro->GetText();
    c.municipio = m_municipio->GetText();
    c.uf = m_uf->GetText();
}

void CQHDadosClienteDlg::OnSelecionaTipoPessoa() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        // Fisica is the fallback when neither of the other two buttons is set.
        const T tipo = m_exterior->GetValue()   ? T::Exterior
                       : m_juridica->GetValue() ? T::Juridica
                                                : T::Fisica;
        m_modelo->SelecionaTipoPessoa(tipo);
        // The kind decides the mask, so it is shown again before the model says which fields are
        // open for typing.
        MostraMascara();
        m_cpfCnpj->Enable(m_modelo->CpfCnpjHabilitado());
        m_uf->Enable(m_modelo->UFHabilitado());
    });
}

void CQHDadosClienteDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        ColetaCampos();
        // A refusal leaves the dialog open with the typed data in place. The returns leave only
        // the lambda.
        if (m_modelo->Confirma()) {
            // EndModal is valid only while a modal loop is running, hence the test.
            if (IsModal()) EndModal(IDOK);
            return;
        }
        // The model names the control to correct by its id; 0 means there is none to focus.
        if (m_modelo->GetFocoRecusa() == 0) return;
        if (wxWindow* foco = FindWindow(m_modelo->GetFocoRecusa())) foco->SetFocus();
    });
}

// The controls are not collected, so what was typed since opening does not reach the model's
// fields.
void CQHDadosClienteDlg::OnCancel() {
    if (m_modelo) m_modelo->Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHDadosClienteDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                const ContextoTela& contexto) {
    CQHDadosClienteDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    // The namespace must be spelled out: a plain Executa would find this member function first.
    return dialogo_venda::Executa(dlg, contexto);
}
