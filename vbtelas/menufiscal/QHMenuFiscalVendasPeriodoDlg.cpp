/*
 * Collects the branch, the period, the file layout and the two Cotepe parameters, and turns them
 * into one Escolha. The base dialog supplies the branch and period controls and their share of the
 * choice; the layout part is added below them. OnOK reads the choice, has it checked, lets
 * LogicaVendasPeriodo generate the file and then shows the name it got back.
 */
#include "vbtelas/menufiscal/QHMenuFiscalVendasPeriodoDlg.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaVendasPeriodo;
}  // namespace

CQHMenuFiscalVendasPeriodoDlg::CQHMenuFiscalVendasPeriodoDlg(wxWindow* pai)
    : CQHDialogoArquivoFiscal(
          L::IDD, {L::IDC_FILIAL, L::IDC_ROTULO_FILIAL, L::IDC_DATA_INICIAL, L::IDC_DATA_FINAL},
          true, pai) {}

CQHMenuFiscalVendasPeriodoDlg::~CQHMenuFiscalVendasPeriodoDlg() = default;

void CQHMenuFiscalVendasPeriodoDlg::CriaControles() {
    // Every row below hangs on the y returned here: with y = 60 the layout box sits at 60, the
    // parameters box at 94 and the buttons at 144.
    const int y = CriaFilialPeriodo("Menu Fiscal - Vendas do Período");
    new wxStaticBox(this, wxID_ANY, "Leiaute do Arquivo", Pos(this, 7, y), Tam(this, 260, 30));
    m_cotepe = new wxRadioButton(this, L::IDC_COTEPE, "Ato Cotepe 09/08", Pos(this, 14, y + 12),
                                 Tam(this, 100, 10), wxRB_GROUP);
    m_convenio = new wxRadioButton(this, L::IDC_CONVENIO, Wx("Convênio 57/95"),
                                   Pos(this, 130, y + 12), Tam(this, 100, 10));
    new wxStaticBox(this, wxID_ANY, Wx("Parâmetros Cotepe 09/08"), Pos(this, 7, y + 34),
                    Tam(this, 260, 44));
    m_perfil = CriaCombo(L::IDC_PERFIL, "Perfil", {L::kPerfis[0], L::kPerfis[1]}, 14, y + 46);
    m_finalidade = CriaCombo(L::IDC_FINALIDADE, "Finalidade",
                             {L::kFinalidades[0], L::kFinalidades[1]}, 14, y + 61);
    CriaBotoes(y + 84);
    // OnUpdateParametrosCotepe: the Cotepe parameters only for that layout.
    for (int id : {L::IDC_PERFIL, L::IDC_FINALIDADE})
        Bind(
            wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_cotepe->GetValue()); }, id);
}

bool CQHMenuFiscalVendasPeriodoDlg::OnInitDialog() {
    const bool r = CQHDialogoArquivoFiscal::OnInitDialog();
    // This radio also drives the enabling of both combos, so they start enabled.
    m_cotepe->SetValue(true);
    return r;
}

LogicaVendasPeriodo::Escolha CQHMenuFiscalVendasPeriodoDlg::Escolha() {
    LogicaVendasPeriodo::Escolha e = CQHDialogoArquivoFiscal::Escolha();
    e.convenio = m_convenio->GetValue();
    // Both combos are read even when the Convênio layout is chosen and they are disabled.
    e.perfil = Selecao(m_perfil);
    e.finalidade = Selecao(m_finalidade);
    return e;
}

void CQHMenuFiscalVendasPeriodoDlg::OnOK() {
    Protegido(this, [&] {
        const LogicaVendasPeriodo::Escolha e = Escolha();
        // A refused choice leaves the lambda before Gera is reached.
        if (!Aceita(L::ValidaDados(e))) return;
        std::string nome;
        bool ok = false;
        {
            wxBusyCursor espera;
            ok = L::Gera(*this, e, nome);
        }
        if (ok) LogicaLeiturasECF::MostraArquivoGerado(nome);
    });
}

int CQHMenuFiscalVendasPeriodoDlg::Executa(const ContextoTela& contexto,
                                           const std::string& titulo) {
    CQHMenuFiscalVendasPeriodoDlg dlg(contexto.pai);
    return menu_fiscal::Executa(dlg, contexto, titulo);
}
