/*
 * Shows the header and customer of the working coupon and passes branch, price table and customer
 * back to the coupon rules. MostraRegistro() fills the fields from the rules' working coupon, not
 * from the record it is given. Leaving one of the three editable fields leads to
 * ConfereCabecalho(), which has m_logica check and store them together and, on a refusal, brings
 * the user back to the field at fault. ColetaRegistro() runs the same check for a coupon without a
 * key and copies the result into the record; for one with a key it takes over just the customer.
 */
#include "vbnotas/telas/VbNotasTabPrincipal.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// A field for numbers that are codes and not amounts: no decimals, no sign and no thousands
// separator, so 123456 is not split into groups.
CQHEditValor* EditInteiro(wxWindow* pai, int id, int inteiros) {
    auto* e = new CQHEditValor(pai, id);
    e->SetInteiros(inteiros);
    e->SetDecimais(0);
    e->SetAgrupaMilhar(false);
    e->SetPodeNegativo(false);
    e->SetValor(CY{});
    return e;
}

CY Inteiro(uint32_t n) {
    CY c{};
    // CY counts ten-thousandths, so 1234 becomes 12340000. The cast has to come before the
    // product: in 32 bits anything above 429496 would overflow, and a six-digit COO can be larger
    // than that.
    c.int64 = static_cast<int64_t>(n) * 10000;
    return c;
}

}  // namespace

CVbNotasTabPrincipal::CVbNotasTabPrincipal(CQHTabCtrl* tab, CVbNotasPastas& pastas)
    : CVbNotasTabBase(tab, IDD, pastas), m_logica(pastas.Regras()) {}

void CVbNotasTabPrincipal::CriaControles() {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    // Three columns: label, field and description. Each row has to fill all three cells.
    auto* campos = new wxFlexGridSizer(3, 4, 6);
    auto rotulo = [&](wxFlexGridSizer* s, const char* texto, int id = wxID_ANY) {
        auto* r = new wxStaticText(this, id, TextoParaWx(texto));
        s->Add(r, 0, wxALIGN_CENTER_VERTICAL);
        return r;
    };
    // The id is what links the text to its lookup: InicializaComandos() passes the same number to
    // InicializaConsulta().
    auto descricao = [&](int id) {
        campos->Add(new wxStaticText(this, id, wxString(), wxDefaultPosition, wxSize(220, -1)), 0,
                    wxALIGN_CENTER_VERTICAL);
    };
    rotulo(campos, "Filial:");
    m_filial = new CQHEditFilial(this, 1029);
    campos->Add(m_filial);
    descricao(1030);
    rotulo(campos, "ECF:");
    m_ecf = new CQHEditECF(this, 1031);
    campos->Add(m_ecf);
    descricao(1032);
    rotulo(campos, "COO:");
    m_coo = EditInteiro(this, 1028, 6);
    campos->Add(m_coo);
    // Takes the place of the description; without it the next label would move up into this row's
    // third cell.
    campos->AddSpacer(0);
    rotulo(campos, "Data Emissão:");
    m_data = new CQHEditData(this, 1033);
    campos->Add(m_data);
    campos->AddSpacer(0);
    rotulo(campos, "Hora Emissão:");
    m_hora = new CQHEdit(this, 1034);
    campos->Add(m_hora);
    campos->AddSpacer(0);
    rotulo(campos, "Vendedor:");
    m_vendedor = new CQHEditVendedor(this, 1035);
    campos->Add(m_vendedor);
    descricao(1036);
    rotulo(campos, "Tab. Produto:");
    m_tabela = new CQHEditTabelaPreco(this, 1087);
    campos->Add(m_tabela);
    descricao(1088);
    coluna->Add(campos, 0, wxALL, 6);

    auto* grupo =
        new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, TextoParaWx("Cliente")), wxVERTICAL);
    // Four columns here, two pairs of label and field per row, so no cell needs filling.
    auto* cliente = new wxFlexGridSizer(4, 4, 6);
    rotulo(cliente, "Código:");
    m_cliente = new CQHEditCliente(this, 1037);
    cliente->Add(m_cliente);
    rotulo(cliente, "Nome:");
    m_nome = new CQHEdit(this, 1038);
    m_nome->SetMinSize(wxSize(260, -1));
    cliente->Add(m_nome);
    // This label is kept, unlike the others, because MostraCliente() changes its text along with
    // the customer's document.
    m_rotuloDocumento = rotulo(cliente, "CPF:", 1043);
    m_cpfCnpj = new CQHEdit(this, 1022);
    // A CNPJ with its mask, whole.
    m_cpfCnpj->SetMinSize(wxSize(
        m_cpfCnpj->GetSizeFromTextSize(m_cpfCnpj->GetTextExtent("00.000.000/0000-00").x).x, -1));
    cliente->Add(m_cpfCnpj);
    rotulo(cliente, "Logradouro:");
    m_endereco = new CQHEdit(this, 1039);
    m_endereco->SetMinSize(wxSize(260, -1));
    cliente->Add(m_endereco);
    rotulo(cliente, "Nro.:");
    m_numero = EditInteiro(this, 1023, 9);
    cliente->Add(m_numero);
    rotulo(cliente, "Complemento:");
    m_complemento = new CQHEdit(this, 1024);
    cliente->Add(m_complemento);
    rotulo(cliente, "Bairro:");
    m_bairro = new CQHEdit(this, 1042);
    cliente->Add(m_bairro);
    rotulo(cliente, "Município:");
    m_municipio = new CQHEdit(this, 1040);
    cliente->Add(m_municipio);
    rotulo(cliente, "UF:");
    m_uf = new CQHEdit(this, 1041);
    cliente->Add(m_uf);
    grupo->Add(cliente, 0, wxALL, 4);
    coluna->Add(grupo, 0, wxEXPAND | wxALL, 6);
    SetSizer(coluna);

    // The casts give the two different lookup classes one element type, which the braced list
    // needs. Both fields share a handler because they are checked alike.
    for (wxWindow* w : {static_cast<wxWindow*>(m_filial), static_cast<wxWindow*>(m_tabela)})
        w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            // Lets the field's own focus handler run too.
            e.Skip();
            Protege([this] { OnKillfocusCabecalho(); });
        });
    m_cliente->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        Protege([this] { OnKillfocusCliente(); });
    });
    Bind(wxEVT_UPDATE_UI, &CVbNotasTabPrincipal::OnUpdateCampoNota, this, 1029);
    Bind(wxEVT_UPDATE_UI, &CVbNotasTabPrincipal::OnUpdateCampoNota, this, 1087);
    Bind(wxEVT_UPDATE_UI, &CVbNotasTabPrincipal::OnUpdateCliente, this, 1037);
    // Branch (1029), price table (1087) and customer (1037) are left out: the update handlers
    // bound above decide when those may be edited.
    SomenteLeitura({1031, 1028, 1033, 1034, 1035, 1038, 1022, 1039, 1023, 1024, 1042, 1040, 1041});
}

void CVbNotasTabPrincipal::InicializaComandos() {
    CVbNotasTabBase::InicializaComandos();
    InicializaConsulta(m_filial, 1030);
    InicializaConsulta(m_ecf, 1032);
    InicializaConsulta(m_vendedor, 1036);
    InicializaConsulta(m_tabela, 1088);
    m_tabela->SetTipoProdutoServico('P');
    // No description id: the customer's name has an edit of its own, filled by MostraCliente().
    InicializaConsulta(m_cliente);
}

void CVbNotasTabPrincipal::OnUpdateCampoNota(wxUpdateUIEvent& evento) {
    evento.Enable(EhNotaEmDigitacao());
}

void CVbNotasTabPrincipal::OnUpdateCliente(wxUpdateUIEvent& evento) {
    // The customer has a rule apart from branch and table, which can be edited just while a note
    // is being typed in.
    evento.Enable(m_pastas.PodeEditarCliente());
}

void CVbNotasTabPrincipal::LimpaCampos() {
    if (!GetComandosProntos()) return;
    CVbNotasTabBase::LimpaCampos();
    for (CQHEditConsulta* e :
         std::initializer_list<CQHEditConsulta*>{m_filial, m_ecf, m_vendedor, m_tabela, m_cliente})
        e->SetPosicao(0);
    m_coo->SetValor(CY{});
    m_numero->SetValor(CY{});
    m_data->SetData(0);
    // A default ClienteTela empties all the customer fields in one go and puts the document label
    // back to its default text.
    MostraCliente(ClienteTela());
    m_hora->SetText("");
}

void CVbNotasTabPrincipal::MostraCliente(const ClienteTela& c) {
    m_nome->SetText(c.nome);
    m_cpfCnpj->SetText(c.cpfCnpj);
    m_endereco->SetText(c.endereco);
    m_numero->SetValor(Inteiro(c.numero));
    m_complemento->SetText(c.complemento);
    m_bairro->SetText(c.bairro);
    m_municipio->SetText(c.municipio);
    m_uf->SetText(c.uf);
    m_rotuloDocumento->SetLabel(TextoParaWx(c.rotuloDocumento));
}

void CVbNotasTabPrincipal::MostraRegistro(CQHZVFCDados* dados) {
    LimpaCampos();
    // The working coupon of the rules is the source here, which is why the record passed in goes
    // unused.
    const CQHDadosCupom& c = Regras().GetCupomTrabalho();
    const ClienteTela cliente = m_logica.ClienteDoCupom(c);
    m_filial->SetPosicao(c.GetPonteiroFilial());
    m_ecf->SetPosicao(c.GetPonteiroEmissorECF());
    m_coo->SetValor(Inteiro(c.GetNumeroCOO()));
    m_data->SetData(c.GetDataEmissao());
    // Hour 0 is ambiguous: with an issue date it is midnight and is shown as such, while hour 0
    // and date 0 together mean there is no time yet and leave the field blank.
    m_hora->SetText(c.GetHoraEmissao() || c.GetDataEmissao()
                        ? CQHDataEx(c.GetDataEmissao(), c.GetHoraEmissao()).FormataHora(":")
                        : "");
    m_vendedor->SetPosicao(c.GetPonteiroVendedor());
    m_tabela->SetPosicao(c.GetPonteiroTabelaPrecoProduto());
    m_cliente->SetPosicao(c.GetPonteiroCliente());
    // Comes after the customer's position is set, so the texts on screen are those m_logica worked
    // out for this coupon.
    MostraCliente(cliente);
    (void)dados;
}

void CVbNotasTabPrincipal::ColetaRegistro(CQHZVFCDados* dados) {
    auto* holder = dynamic_cast<CVbNotasDoc::Dados*>(dados);
    // A key other than 0 marks a coupon that already has its record: the customer is taken
    // straight from the field, and branch and table stay untouched.
    if (holder && CRegistroQHDadosCupom::GetChaveCupom(holder->m_atual) != 0) {
        holder->m_atual.SetPonteiroCliente(m_cliente->GetPosicao(nullptr));
        return;
    }
    // Runs even when the record is null or of another class; the check then still updates the
    // rules and there is just nothing to copy.
    ConfereCabecalho();
    // The form copied the working coupon into the record before the pages
    // collect: what the check stored goes along.
    if (holder) {
        // Copied from the working coupon and not from the fields, so the record gets what the
        // rules hold even if the entry on screen was refused.
        const CQHDadosCupom& trabalho = Regras().GetCupomTrabalho();
        holder->m_atual.SetPonteiroFilial(trabalho.GetPonteiroFilial());
        holder->m_atual.SetPonteiroTabelaPrecoProduto(trabalho.GetPonteiroTabelaPrecoProduto());
        holder->m_atual.SetPonteiroCliente(trabalho.GetPonteiroCliente());
    }
}

CabecalhoDigitado CVbNotasTabPrincipal::Digitado() {
    // The braces fill the structure by position, so the order branch, price table, customer must
    // match its declaration.
    return {m_filial->GetPosicao(nullptr), m_tabela->GetPosicao(nullptr),
            m_cliente->GetPosicao(nullptr)};
}

void CVbNotasTabPrincipal::ConfereCabecalho() {
    const CabecalhoDigitado digitado = Digitado();
    bool clienteNovo = false;
    ClienteTela cliente;
    // The three values are judged together. Confere() also reports through clienteNovo whether the
    // customer's texts have to be shown again, and delivers them in cliente.
    const CCabecalhoNota::Resultado r = m_logica.Confere(digitado, &clienteNovo, &cliente);
    if (r != CCabecalhoNota::Resultado::Gravado) {
        // Any result other than Gravado and FilialRecusada is treated as a refused price table; a
        // new kind of refusal would need its own message and field here.
        const bool filial = r == CCabecalhoNota::Resultado::FilialRecusada;
        MostraMensagem(this,
                       filial ? CCabecalhoNota::kMensagemFilial : CCabecalhoNota::kMensagemTabela,
                       MB_OK | MB_ICONWARNING);
        // The check may also run from ColetaRegistro() while another page is in front, so this
        // page is selected before one of its fields gets the focus.
        if (CQHTabCtrl* tab = m_pastas.GetTab()) tab->SelecionaPasta(0);
        if (filial)
            m_filial->SetFocus();
        else
            m_tabela->SetFocus();
        // After a refusal the customer's texts and the ECF field stay as they were.
        return;
    }
    if (clienteNovo) MostraCliente(cliente);
    // The ECF lookup depends on the branch: it is emptied first and then given the accepted one,
    // so that no position chosen under another branch remains.
    m_ecf->SetPosicao(0);
    m_ecf->SetPonteiroFilial(digitado.filial);
}

void CVbNotasTabPrincipal::OnKillfocusCabecalho() {
    if (!Regras().RegrasInicializadas()) return;
    const CVbNotasDoc::Dados* holder = m_pastas.Documento().GetDadosClasse();
    // A coupon with a key keeps its branch and table, so there is nothing to check; without any
    // record the check goes ahead.
    if (holder && CRegistroQHDadosCupom::GetChaveCupom(holder->m_atual) != 0) return;
    ConfereCabecalho();
}

// Unlike the branch and table handler this one does not look at the coupon's key, so leaving the
// customer field has the header checked on a coupon with a key as well.
void CVbNotasTabPrincipal::OnKillfocusCliente() {
    if (Regras().RegrasInicializadas()) ConfereCabecalho();
}
