/*
 * Lays out the general page and carries its values between the controls and a map through
 * CamposGeralMapa: MostraMapa writes them to the controls and Campos reads them back. Leaving the
 * ECF or movement date field first notes the old value from the document's map and then asks the
 * form to check, so that the form can undo the change through RestauraECF and RestauraData.
 * m_editavel, renewed when the page is cleared or shows a map, drives the enabling of the
 * controls. InicializaConsultas must follow CriaControles, whose edits it uses.
 */
#include "vbresumo/telas/VbResumoTabGeral.h"

#include <memory>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "framework/RotinasFormulario.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbresumo/telas/VbResumoFormView.h"
#include "vbresumo/telas/VbResumoTabBase.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditHora.h"

// The form pointer is borrowed and may be null, so the handlers test it. The command control has
// the type that AssociaComandos casts back to.
CVbResumoTabGeral::CVbResumoTabGeral(CQHTabCtrl* tab, CVbResumoFormView* formulario)
    : CQHZVFCTabDialog(tab, IDD), m_formulario(formulario) {
    SetControleComandos(
        std::make_unique<CQHControleComandos<CVbResumoTabGeral>>(this, kTelaMapaResumo));
}

// Command 14 is tied to id 1029, the Ler MFD button, so shortcut and button end in the same
// handler. Without a document nothing is bound and the result is 0.
long CVbResumoTabGeral::AssociaComandos(CQHControleComandosBase* base) {
    CVbResumoDoc* d = CVbResumoDoc::Atual();
    if (!d || !base) return 0;
    auto* comandos = static_cast<CQHControleComandos<CVbResumoTabGeral>*>(base);
    comandos->SetConexoes(d->GetConexoes());
    if (const long r = comandos->CarregaAtalhos(); r < 0) return r;
    comandos->AssociaComando(14, 1029, &CVbResumoTabGeral::OnLerMFD);
    return 0;
}

// Handed to the form because the reading fills the other pages as well as this one.
void CVbResumoTabGeral::OnLerMFD() {
    ProtegeHandler([&] {
        if (m_formulario) m_formulario->OnLerMFD();
    });
}

// The ids matter beyond the layout: InicializaConsultas ties 1025 and 1028 to the lookups, the
// form finds a field by its id to give it the focus, and OnAtualiza singles out 1055.
void CVbResumoTabGeral::CriaControles() {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    auto* identificacao = new wxStaticBoxSizer(
        new wxStaticBox(this, 1030, TextoParaWx("Identificação ECF")), wxHORIZONTAL);
    auto* ident = new wxFlexGridSizer(3, 4, 6);
    ident->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("Filial:")), 0,
               wxALIGN_CENTER_VERTICAL);
    m_filial = new CQHEditFilial(this, 1024);
    ident->Add(m_filial);
    ident->Add(new wxStaticText(this, 1025, wxString(), wxDefaultPosition, wxSize(200, -1)));
    ident->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("ECF:")), 0, wxALIGN_CENTER_VERTICAL);
    m_ecf = new CQHEditECF(this, 1027);
    ident->Add(m_ecf);
    ident->Add(new wxStaticText(this, 1028, wxString(), wxDefaultPosition, wxSize(200, -1)));
    identificacao->Add(ident, 1, wxALL, 4);
    auto* ler = new wxButton(this, 1029, TextoParaWx("Ler MFD"));
    identificacao->Add(ler, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    coluna->Add(identificacao, 0, wxEXPAND | wxALL, 6);

    auto* campos = new wxFlexGridSizer(4, 4, 6);
    auto rotulo = [&](const char* texto) {
        campos->Add(new wxStaticText(this, wxID_ANY, TextoParaWx(texto)), 0,
                    wxALIGN_CENTER_VERTICAL);
    };
    rotulo("Data Movimentação:");
    m_dataMovimentacao = new CQHEditData(this, 1036);
    campos->Add(m_dataMovimentacao);
    rotulo("COO Redução Z:");
    // Zero decimals makes this a counter edit, as for the other COO fields, CRO and CRZ; the money
    // fields below keep the default of two.
    m_cooReducaoZ = CriaEditValor(this, 1049, 0);
    campos->Add(m_cooReducaoZ);
    rotulo("COO Cupom Inicial:");
    m_cooInicial = CriaEditValor(this, 1038, 0);
    campos->Add(m_cooInicial);
    rotulo("COO Cupom Final:");
    m_cooFinal = CriaEditValor(this, 1040, 0);
    campos->Add(m_cooFinal);
    rotulo("CRO:");
    m_cro = CriaEditValor(this, 1042, 0);
    campos->Add(m_cro);
    rotulo("CRZ:");
    m_crz = CriaEditValor(this, 1044, 0);
    campos->Add(m_crz);
    rotulo("Data Emissão:");
    m_dataEmissao = new CQHEditData(this, 1051);
    campos->Add(m_dataEmissao);
    rotulo("Hora Emissão:");
    m_horaEmissao = new CQHEditHora(this, 1053);
    campos->Add(m_horaEmissao);
    rotulo("Grande Total:");
    m_grandeTotal = CriaEditValor(this, 1032);
    campos->Add(m_grandeTotal);
    rotulo("Venda Bruta:");
    m_vendaBruta = CriaEditValor(this, 1034);
    campos->Add(m_vendaBruta);
    rotulo("Venda Líquida:");
    m_vendaLiquida = CriaEditValor(this, 1055);
    campos->Add(m_vendaLiquida);
    campos->Add(new wxStaticText(this, 1045, TextoParaWx("Modo Redução Z:")), 0,
                wxALIGN_CENTER_VERTICAL);
    auto* modos = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens the group and the next radio button joins it, so choosing one clears the
    // other.
    m_porComando = new wxRadioButton(this, 1046, TextoParaWx("Por Comando"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    m_automatica = new wxRadioButton(this, 1047, TextoParaWx("Automática"));
    modos->Add(m_porComando, 0, wxRIGHT, 6);
    modos->Add(m_automatica);
    campos->Add(modos);
    coluna->Add(campos, 0, wxALL, 6);
    SetSizer(coluna);

    ler->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLerMFD(); });
    // Binds a method of this page to the loss of focus. Skip is needed because the native control
    // must also handle the event, and it comes first so that the outcome of the action does not
    // affect it.
    auto saida = [this](wxWindow* controle, void (CVbResumoTabGeral::*acao)()) {
        controle->Bind(wxEVT_KILL_FOCUS, [this, acao](wxFocusEvent& e) {
            e.Skip();
            ProtegeHandler([&] { (this->*acao)(); });
        });
    };
    saida(m_filial, &CVbResumoTabGeral::OnKillFocusFilial);
    saida(m_ecf, &CVbResumoTabGeral::OnKillFocusECF);
    saida(m_dataMovimentacao, &CVbResumoTabGeral::OnKillFocusData);
    // Bound apart from the helper above because the action belongs to the form: it also needs the
    // amounts of the ICMS and ISS pages.
    m_vendaBruta->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        ProtegeHandler([&] {
            if (m_formulario) m_formulario->CalculaVendaLiquida();
        });
    });
    // OnAtualiza sets the enabled state of the controls listed here; a new field left out would
    // stay enabled on a map that may not be edited.
    for (int id : {1029, 1040, 1038, 1042, 1044, 1036, 1027, 1024, 1032, 1034, 1049, 1051, 1053,
                   1047, 1046, 1055})
        Bind(wxEVT_UPDATE_UI, &CVbResumoTabGeral::OnAtualiza, this, id);
}

// Gives both lookups the program's company, user and session and the document's connection. If the
// program data or the document is missing, that part is skipped and the rest still runs.
void CVbResumoTabGeral::InicializaConsultas() {
    const CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    const CQHZVVelmoAppInfo* info = programa ? programa->GetAppInfo() : nullptr;
    CVbResumoDoc* documento = CVbResumoDoc::Atual();
    for (CQHEditConsulta* edit : std::initializer_list<CQHEditConsulta*>{m_filial, m_ecf}) {
        if (info) edit->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
        if (documento) edit->SetConexoes(documento->GetConexoes());
    }
    m_filial->SetStatic(1025);
    m_ecf->SetStatic(1028);
    m_filial->AceitarFilialZero(false);
}

void CVbResumoTabGeral::OnAtualiza(wxUpdateUIEvent& evento) {
    // Net sales, id 1055, stay disabled even on an editable map, because the form computes the
    // value.
    evento.Enable(evento.GetId() != 1055 && m_editavel);
}

void CVbResumoTabGeral::MostraRegistro(CQHZVFCDados* dados) {
    CQHZVFCTabDialog::MostraRegistro(dados);
    if (auto* holder = static_cast<CVbResumoDoc::Dados*>(dados)) MostraMapa(holder->m_atual);
}

// Takes a bare map rather than the holder, because the form also calls it with a map just read
// from the MFD that is not in the document.
void CVbResumoTabGeral::MostraMapa(const CQHDadosMapaResumo& mapa) {
    LimpaCampos();
    const CamposGeralMapa c = CamposGeralMapa::De(mapa);
    // CY counts in ten-thousandths, so counter 1234 is stored as 12340000. The cast to 64 bits
    // comes before the multiplication, since 500000 times 10000 is 5000000000, too large for 32
    // bits.
    m_cooInicial->SetValor(CyDe(static_cast<int64_t>(c.cooInicial) * 10000));
    m_cooFinal->SetValor(CyDe(static_cast<int64_t>(c.cooFinal) * 10000));
    m_cooReducaoZ->SetValor(CyDe(static_cast<int64_t>(c.cooReducaoZ) * 10000));
    m_cro->SetValor(CyDe(static_cast<int64_t>(c.cro) * 10000));
    m_crz->SetValor(CyDe(static_cast<int64_t>(c.crz) * 10000));
    m_dataMovimentacao->SetData(c.dataMovimentacao);
    m_dataEmissao->SetData(c.dataEmissao);
    m_horaEmissao->SetHora(c.horaEmissao);
    m_filial->SetPosicao(c.filial);
    m_ecf->SetPosicao(c.ecf);
    m_grandeTotal->SetValor(c.grandeTotal);
    m_vendaBruta->SetValor(c.vendaBruta);
    m_vendaLiquida->SetValor(c.vendaLiquida);
    m_automatica->SetValue(c.automatica);
    m_porComando->SetValue(c.porComando);
    // Must come after LimpaCampos, which sets the flag as for no map; here the Origem of this map
    // counts too.
    m_editavel = CVbResumoDoc::EditavelAtual(&mapa);
}

// Takes the controls as they stand, without checking them; the form validates the map later, in
// OnGravar.
CamposGeralMapa CVbResumoTabGeral::Campos() {
    auto numero = [](CQHEditValor* e) {
        // Undoes the scaling of MostraMapa: 12340000 gives 1234 again, and a fraction would be
        // dropped.
        return static_cast<uint32_t>(e->GetValor().int64 / 10000);
    };
    CamposGeralMapa c;
    c.cooInicial = numero(m_cooInicial);
    c.cooFinal = numero(m_cooFinal);
    c.cooReducaoZ = numero(m_cooReducaoZ);
    c.cro = numero(m_cro);
    c.crz = numero(m_crz);
    c.dataMovimentacao = static_cast<uint32_t>(m_dataMovimentacao->GetDataComoNumero());
    c.dataEmissao = static_cast<uint32_t>(m_dataEmissao->GetDataComoNumero());
    c.horaEmissao = static_cast<uint32_t>(m_horaEmissao->GetHoraComoNumero());
    c.ecf = m_ecf->GetPosicao(nullptr);
    c.filial = m_filial->GetPosicao(nullptr);
    c.grandeTotal = m_grandeTotal->GetValor();
    c.vendaBruta = m_vendaBruta->GetValor();
    c.vendaLiquida = m_vendaLiquida->GetValor();
    c.automatica = m_automatica->GetValue();
    c.porComando = m_porComando->GetValue();
    return c;
}

// The step that carries the page's typed values into the document's map. Until it runs the map
// keeps the earlier ones, which the focus handlers below rely on.
void CVbResumoTabGeral::ColetaRegistro(CQHZVFCDados* dados) {
    CQHZVFCTabDialog::ColetaRegistro(dados);
    if (auto* holder = static_cast<CVbResumoDoc::Dados*>(dados)) Campos().Para(holder->m_atual);
}

// Zero is the empty state of the values, dates, hour and lookup positions alike.
void CVbResumoTabGeral::LimpaCampos() {
    CQHZVFCTabDialog::LimpaCampos();
    for (CQHEditValor* e : {m_cooFinal, m_cooInicial, m_cooReducaoZ, m_cro, m_crz, m_grandeTotal,
                            m_vendaBruta, m_vendaLiquida})
        e->SetValor(CY{});
    m_dataMovimentacao->SetData(0);
    m_dataEmissao->SetData(0);
    m_horaEmissao->SetHora(0);
    m_filial->SetPosicao(0);
    m_ecf->SetPosicao(0);
    // An empty page starts on the automatic mode; the radio group clears the other choice.
    m_automatica->SetValue(true);
    m_editavel = CVbResumoDoc::EditavelAtual();
}

// Control and map go back together; otherwise the next loss of focus could note an old ECF that
// differs from the one on the page.
void CVbResumoTabGeral::RestauraECF() {
    m_ecf->SetPosicao(m_ecfAnterior);
    if (CVbResumoDoc* d = CVbResumoDoc::Atual()) d->GetMapaAtual().SetPonteiroECF(m_ecfAnterior);
}

// Pairs control and map as RestauraECF does, with the date noted by OnKillFocusData.
void CVbResumoTabGeral::RestauraData() {
    m_dataMovimentacao->SetData(m_dataAnterior);
    if (CVbResumoDoc* d = CVbResumoDoc::Atual())
        d->GetMapaAtual().SetDataMovimentacao(m_dataAnterior);
}

// Keeps the ECF consistent with its branch. With an ECF of branch 2 on the page and branch 3
// typed, the ECF is cleared and its lookup is given branch 3; if the branches agree, nothing
// changes.
void CVbResumoTabGeral::OnKillFocusFilial() {
    CQHDadosEmissorECF ecf;
    m_ecf->GetPosicao(&ecf);
    const uint32_t filial = m_filial->GetPosicao(nullptr);
    if (filial == ecf.GetPonteiroFilial()) return;
    m_ecf->SetPosicao(0);
    m_ecf->SetPonteiroFilial(filial);
    m_ecf->Enable(filial != 0);
}

void CVbResumoTabGeral::OnKillFocusECF() {
    // The map still holds the ECF from before the edit. It is noted before the call below, because
    // the form's check may call RestauraECF.
    if (CVbResumoDoc* d = CVbResumoDoc::Atual()) m_ecfAnterior = d->GetMapaAtual().GetPonteiroECF();
    if (m_formulario) m_formulario->CarregaTotalizadoresECF(GetPonteiroECF());
}

// Notes the old date before the check for the same reason. The existe answer is not used here; the
// check acts through the callbacks the form gives it.
void CVbResumoTabGeral::OnKillFocusData() {
    if (CVbResumoDoc* d = CVbResumoDoc::Atual())
        m_dataAnterior = d->GetMapaAtual().GetDataMovimentacao();
    bool existe = false;
    if (m_formulario)
        m_formulario->VerificaMapaExistente(GetDataMovimentacao(), GetPonteiroECF(), existe);
}

uint32_t CVbResumoTabGeral::GetPonteiroECF() { return m_ecf->GetPosicao(nullptr); }
uint32_t CVbResumoTabGeral::GetDataMovimentacao() {
    return static_cast<uint32_t>(m_dataMovimentacao->GetDataComoNumero());
}
CY CVbResumoTabGeral::GetVendaBruta() { return m_vendaBruta->GetValor(); }
void CVbResumoTabGeral::SetVendaLiquida(CY valor) { m_vendaLiquida->SetValor(valor); }
