/*
 * Shows the facts of the fiscal printer in a column of read-only fields. One table ties each
 * control to its label and to its text; CriaControles walks it to build the window and
 * OnInitDialog walks it again to fill it. The values come from the printer access object, pass
 * through the model's Le and Formata, and are read once, at opening. The access object therefore
 * has to be set before the dialog is initialised, while the engine is only touched when the dialog
 * finishes.
 */
#include "vbtelas/venda/QHInformacoesImpressoraDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/ModeloInformacoesImpressora.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {

using M = ModeloInformacoesImpressora;

// The pointer to member lets the filling loop pick the right text for a control without a switch
// on its id.
struct Campo {
    int id;
    const char* rotulo;
    std::string M::Textos::*texto;
};

// The order here is the order on screen. A new entry needs its own id and a member in Textos; the
// button and the window height follow by themselves.
constexpr Campo kCampos[] = {
    {M::IDC_IMPRESSORA, "Impressora:", &M::Textos::impressora},
    {M::IDC_NUMERO_SERIE, "Nº de Série:", &M::Textos::serie},
    {M::IDC_VERSAO_FIRMWARE, "Versão Firmware:", &M::Textos::firmware},
    {M::IDC_TIPO, "Tipo:", &M::Textos::tipo},
    {M::IDC_NUMERO_CAIXA, "Nº Caixa:", &M::Textos::caixa},
    {M::IDC_NUMERO_LOJA, "Nº Loja:", &M::Textos::loja},
    {M::IDC_MODO_OPERACAO, "Modo Operação Valor:", &M::Textos::modo},
    {M::IDC_HORARIO_VERAO, "Horário de Verão:", &M::Textos::horarioVerao},
    {M::IDC_DATA_HORA_ATUAL, "Data/Hora Atual:", &M::Textos::dataHoraAtual},
    {M::IDC_DATA_ULTIMA_Z, "Data Última Red. Z:", &M::Textos::dataUltimaZ},
    {M::IDC_DATA_ULTIMO_COO, "Data/Nr. Último COO:", &M::Textos::ultimoCOO},
    {M::IDC_DESCRICAO_ULTIMO_COO, "Descrição Último COO:", &M::Textos::descricaoUltimoCOO},
};

}  // namespace

CQHInformacoesImpressoraDlg::CQHInformacoesImpressoraDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai) {}

CQHInformacoesImpressoraDlg::~CQHInformacoesImpressoraDlg() {
    // Run here, while this level still exists, rather than from the base.
    if (EstaInicializado()) Finaliza();
}

void CQHInformacoesImpressoraDlg::CriaControles() {
    SetTitle(Wx("Informações Impressora"));
    // Dialog units, 15 to a row: after the twelve fields y is 187, which puts the button at 190
    // and makes the window 213 high.
    int y = 7;
    for (const Campo& c : kCampos) {
        new wxStaticText(this, wxID_ANY, Wx(c.rotulo), Pos(this, 7, y + 2), Tam(this, 90, 10));
        new wxTextCtrl(this, c.id, wxEmptyString, Pos(this, 100, y), Tam(this, 170, 12),
                       wxTE_READONLY);
        y += 15;
    }
    new wxButton(this, IDCANCEL, "Fechar", Pos(this, 190, y + 3), Tam(this, 80, 16));
    SetClientSize(Tam(this, 277, y + 26));
}

bool CQHInformacoesImpressoraDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        wxBusyCursor espera;
        CQHDadosControleEmissorECF controle;
        CQHConexaoImpressora* conexao = nullptr;
        // Without an access object the connection stays null and the control entry stays as
        // constructed; Le is still called with both.
        if (m_acessoECF) {
            m_acessoECF->GetDadosUltimoControle(&controle);
            conexao = m_acessoECF->GetConexaoImpressora();
        }
        const M::Textos textos = M::Formata(M::Le(conexao, controle));
        // ChangeValue sets the text without sending a text event, and an id with no text control
        // is simply passed over.
        for (const Campo& c : kCampos)
            if (auto* campo = dynamic_cast<wxTextCtrl*>(FindWindow(c.id)))
                campo->ChangeValue(Wx(textos.*c.texto));
    });
    if (wxWindow* fechar = FindWindow(IDCANCEL)) fechar->SetFocus();
    return r;
}

long CQHInformacoesImpressoraDlg::OnFinaliza() {
    if (m_motor) m_motor->SetProximaAtividade(CQHControleEmissaoCupomFiscal::AtividadeNenhuma);
    return CQHDialogEx::OnFinaliza();
}
