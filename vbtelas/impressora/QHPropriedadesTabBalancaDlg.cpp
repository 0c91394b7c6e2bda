/*
 * Builds the scale settings page and carries its values between the controls and the master
 * record. CarregarDados passes the record through the model into a Tela and then into the
 * controls, and GravarDados goes the opposite way. The record pointer is kept between the two
 * calls. The controls exist only after CriaControles has run, so reading or showing the page
 * before that would use null pointers.
 */
#include "vbtelas/impressora/QHPropriedadesTabBalancaDlg.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

using M = ModeloPropriedadesTabBalanca;

// Limits a field to whole numbers from 0 to 999.
void FormataContagem(CQHEditValor* e) {
    e->Valor().SetInteiros(3);
    e->Valor().SetDecimais(0);
    e->Valor().SetPodeNegativo(false);
}

// CURRENCY holds ten-thousandths, so a field showing 12 has int64 at 120000 and gives 12.
// MostraNumero does the reverse.
long Numero(CQHEditValor* e) { return e->GetValor().int64 / 10000; }

void MostraNumero(CQHEditValor* e, long n) {
    CURRENCY c{};
    c.int64 = static_cast<int64_t>(n) * 10000;
    e->SetValor(c);
}

}  // namespace

CQHPropriedadesTabBalancaDlg::CQHPropriedadesTabBalancaDlg(CQHTabCtrl* tab, CQHDadosMestre* mestre)
    : CQHTabDialog(tab, M::IDD), m_mestre(mestre) {}

void CQHPropriedadesTabBalancaDlg::CriaControles() {
    // Positions and sizes are in dialog units, converted here so the layout follows the dialog's
    // font.
    auto pos = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int l, int a) { return ConvertDialogToPixels(wxSize(l, a)); };
    auto edit = [&](int id, int x, int y) {
        auto* e = new CQHEditValor(this, id, wxTE_RIGHT);
        e->SetSize(wxRect(pos(x, y), tam(30, 13)));
        FormataContagem(e);
        return e;
    };
    auto rotulo = [&](const char* t, int x, int y) {
        new wxStaticText(this, wxID_ANY, TextoParaWx(t), pos(x, y + 2), tam(110, 10));
    };
    m_utiliza = new wxCheckBox(this, M::IDC_UTILIZA, TextoParaWx("Utiliza Balança Retaguarda"),
                               pos(7, 7), tam(140, 10));
    rotulo("Identificador:", 7, 24);
    m_identificador = edit(M::IDC_IDENTIFICADOR, 120, 22);
    rotulo("Quant. Dígitos Verificadores:", 7, 41);
    m_verificadores = edit(M::IDC_DIGITOS_VERIFICADORES, 120, 39);
    new wxStaticBox(this, wxID_ANY, TextoParaWx("Código do Produto"), pos(4, 58), tam(170, 44));
    rotulo("Quant. Dígitos:", 10, 70);
    m_digitosProduto = edit(M::IDC_DIGITOS_PRODUTO, 120, 68);
    // wxRB_GROUP starts a new group that the next radio button joins, so the creation order
    // decides which buttons exclude each other. Valor and Peso form a second group the same way.
    m_numerico = new wxRadioButton(this, M::IDC_NUMERICO, TextoParaWx("Numérico"), pos(10, 86),
                                   tam(60, 10), wxRB_GROUP);
    m_alfanumerico = new wxRadioButton(this, M::IDC_ALFANUMERICO, TextoParaWx("Alfanumérico"),
                                       pos(80, 86), tam(70, 10));
    new wxStaticBox(this, wxID_ANY, TextoParaWx("Informação"), pos(4, 106), tam(170, 62));
    rotulo("Quant. Dígitos:", 10, 118);
    m_digitosInformacao = edit(M::IDC_DIGITOS_INFORMACAO, 120, 116);
    rotulo("Casas Decimais:", 10, 135);
    m_decimais = edit(M::IDC_DECIMAIS, 120, 133);
    m_valor = new wxRadioButton(this, M::IDC_VALOR, "Valor", pos(10, 152), tam(60, 10), wxRB_GROUP);
    m_peso = new wxRadioButton(this, M::IDC_PESO, "Peso", pos(80, 152), tam(60, 10));
    // Both groups start with a definite choice, so LeTela has one to read before a record is
    // loaded.
    m_valor->SetValue(true);
    m_numerico->SetValue(true);
    // Every field follows the box, at every update pass.
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             m_identificador, m_verificadores, m_digitosProduto, m_numerico, m_alfanumerico,
             m_digitosInformacao, m_decimais, m_valor, m_peso}) {
        // The check box is not in this list, so it stays usable to enable the fields again.
        w->Bind(wxEVT_UPDATE_UI,
                [this](wxUpdateUIEvent& e) { e.Enable(M::CamposHabilitados(LeTela())); });
    }
}

M::Tela CQHPropriedadesTabBalancaDlg::LeTela() const {
    M::Tela t;
    t.utiliza = m_utiliza->GetValue();
    // Taken as text and not through Numero, so it reaches the model as the field shows it.
    t.identificador = TextoDeWx(m_identificador->GetValue());
    t.digitosVerificadores = Numero(m_verificadores);
    t.digitosProduto = Numero(m_digitosProduto);
    t.digitosInformacao = Numero(m_digitosInformacao);
    t.decimais = Numero(m_decimais);
    // Each pair is read from one button only; the other is its opposite.
    t.alfanumerico = !m_numerico->GetValue();
    t.peso = !m_valor->GetValue();
    return t;
}

void CQHPropriedadesTabBalancaDlg::MostraTela(const M::Tela& t) {
    m_utiliza->SetValue(t.utiliza);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_identificador->ChangeValue(TextoParaWx(t.identificador));
    MostraNumero(m_verificadores, t.digitosVerificadores);
    MostraNumero(m_digitosProduto, t.digitosProduto);
    MostraNumero(m_digitosInformacao, t.digitosInformacao);
    MostraNumero(m_decimais, t.decimais);
    (t.alfanumerico ? m_alfanumerico : m_numerico)->SetValue(true);
    (t.peso ? m_peso : m_valor)->SetValue(true);
}

void CQHPropriedadesTabBalancaDlg::CarregarDados(CQHDadosMestre* mestre) {
    m_mestre = mestre;
    // The model also receives what the page shows now. With a null record the controls keep their
    // contents, but the null is stored, so a later GravarDados has no record to write to.
    if (m_mestre) MostraTela(M::Carrega(*m_mestre, LeTela()));
}

void CQHPropriedadesTabBalancaDlg::GravarDados() { M::Grava(LeTela(), m_mestre); }
