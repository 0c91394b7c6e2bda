/*
 * Edits the serial settings of a scale through seven lists and a model that stores them. Opening
 * fills the lists first and then selects the stored values; applying reads the lists into one
 * record and hands it to the model. OK takes the same path as applying, while testing calls the
 * model without reading the lists, so choices not yet applied play no part in it.
 */
#include "vbtelas/impressora/QHConfiguracaoBalancaCaixaDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>

#include "vbtelas/impressora/QHComboBalanca.h"
#include "vbtelas/impressora/QHComboBitsDeDados.h"
#include "vbtelas/impressora/QHComboBitsDeParada.h"
#include "vbtelas/impressora/QHComboBitsPorSegundo.h"
#include "vbtelas/impressora/QHComboParidade.h"
#include "vbtelas/impressora/QHComboPortaCOM.h"
#include "vbtelas/impressora/QHComboTimeout.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using M = ModeloConfiguracaoBalanca;
}  // namespace

CQHConfiguracaoBalancaCaixaDlg::CQHConfiguracaoBalancaCaixaDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai) {}

void CQHConfiguracaoBalancaCaixaDlg::CriaControles() {
    SetTitle(TextoParaWx("Configuração de Balança"));
    auto pos = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int l, int a) { return ConvertDialogToPixels(wxSize(l, a)); };
    int y = 7;
    // Places a label and its list on the current row, moves y down by 18 units and returns the
    // list with its own type, so that it can be assigned to its member. Seven rows starting at 7
    // leave y at 7 + 7 * 18 = 133; the buttons then sit at 137 and the client area is 160 units
    // high.
    auto linha = [&](const char* rotulo, auto* combo) {
        new wxStaticText(this, wxID_ANY, TextoParaWx(rotulo), pos(7, y + 2), tam(90, 10));
        combo->SetSize(wxRect(pos(100, y), tam(120, 14)));
        y += 18;
        return combo;
    };
    m_modeloBalanca = linha("Marca/Modelo/Protocolo:", new CQHComboBalanca(this, M::IDC_MODELO));
    m_porta = linha("Porta:", new CQHComboPortaCOM(this, M::IDC_PORTA));
    m_bps = linha("Bits por Segundo:", new CQHComboBitsPorSegundo(this, M::IDC_BITS_POR_SEGUNDO));
    m_dados = linha("Bits de Dados:", new CQHComboBitsDeDados(this, M::IDC_BITS_DE_DADOS));
    m_paridade = linha("Paridade:", new CQHComboParidade(this, M::IDC_PARIDADE));
    m_parada = linha("Bits de Parada:", new CQHComboBitsDeParada(this, M::IDC_BITS_DE_PARADA));
    m_timeout = linha("Timeout:", new CQHComboTimeout(this, M::IDC_TIMEOUT));
    auto* aplicar = new wxButton(this, M::IDC_APLICAR, "Aplicar", pos(7, y + 4), tam(50, 16));
    auto* testar = new wxButton(this, M::IDC_TESTAR, "Testar", pos(60, y + 4), tam(50, 16));
    auto* ok = new wxButton(this, IDOK, "OK", pos(116, y + 4), tam(50, 16));
    new wxButton(this, IDCANCEL, "Cancelar", pos(170, y + 4), tam(50, 16));
    ok->SetDefault();
    aplicar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedBtnAplicar(); });
    testar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedBtnTestar(); });
    SetClientSize(tam(227, y + 27));
}

bool CQHConfiguracaoBalancaCaixaDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        m_modeloBalanca->Inicializa();
        m_porta->Inicializa();
        m_bps->Inicializa();
        m_dados->Inicializa();
        m_paridade->Inicializa();
        m_parada->Inicializa();
        m_timeout->Inicializa();
        // A stored value can only be selected once its list has items, so this comes last. An
        // exception in one of the fills skips it, and the dialog still opens.
        BuscaDados();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    m_modeloBalanca->SetFocus();
    return r;
}

void CQHConfiguracaoBalancaCaixaDlg::BuscaDados() {
    const M::Tela t = m_modelo.BuscaDados();
    m_modeloBalanca->SetModelo(t.modelo);
    // A stored port number that the machine no longer lists leaves this list blank.
    m_porta->SetNumeroPortaCom(t.porta);
    m_bps->SetValor(t.bitsPorSegundo);
    m_dados->SetValor(t.bitsDeDados);
    m_paridade->SetValor(t.paridade);
    m_parada->SetValor(t.bitsDeParada);
    m_timeout->SetValor(t.timeout);
}

void CQHConfiguracaoBalancaCaixaDlg::OnOK() {
    // Settings that are not stored keep the dialog open; EndModal may only be called while the
    // dialog is modal.
    if (OnBnClickedBtnAplicar() && IsModal()) EndModal(IDOK);
}

// False covers both a refusal by the model and an exception already shown to the user, so OnOK
// needs no handling of its own.
bool CQHConfiguracaoBalancaCaixaDlg::OnBnClickedBtnAplicar() {
    try {
        M::Tela t;
        t.modelo = m_modeloBalanca->GetModelo();
        t.porta = m_porta->GetNumeroPortaCom();
        t.bitsPorSegundo = m_bps->GetValor();
        t.bitsDeDados = m_dados->GetValor();
        t.paridade = m_paridade->GetValor();
        t.bitsDeParada = m_parada->GetValor();
        t.timeout = m_timeout->GetValor();
        wxBusyCursor espera;
        return m_modelo.GravaDados(t, this);
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    return false;
}

void CQHConfiguracaoBalancaCaixaDlg::OnBnClickedBtnTestar() {
    try {
        // The busy cursor belongs to the try block, so the normal pointer is back before the
        // handler shows its message.
        wxBusyCursor espera;
        m_modelo.Testa(this);
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
}
