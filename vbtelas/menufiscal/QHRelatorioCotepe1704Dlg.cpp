/*
 * Asks for one of three kinds of file, MF, MFD or TDM, and a period, and has LogicaLeiturasECF
 * generate it. The logic is a member built on the dialog itself and is started in OnInicializa,
 * after the base. Executa settles the printer access: a lent one is handed to the logic, otherwise
 * the logic is asked to create its own.
 */
#include "vbtelas/menufiscal/QHRelatorioCotepe1704Dlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaLeiturasECF;
}  // namespace

CQHRelatorioCotepe1704Dlg::CQHRelatorioCotepe1704Dlg(wxWindow* pai)
    : CQHDialogEx(L::IDD_COTEPE, pai), m_logica(*this, false) {}

CQHRelatorioCotepe1704Dlg::~CQHRelatorioCotepe1704Dlg() = default;

long CQHRelatorioCotepe1704Dlg::OnInicializa() {
    const long r = CQHDialogEx::OnInicializa();
    // A failed base start returns before the logic is touched; otherwise the logic's code is the
    // result.
    if (r < 0) return r;
    return m_logica.OnInicializa();
}

void CQHRelatorioCotepe1704Dlg::CriaControles() {
    SetTitle(Wx("Relatórios - Ato Cotepe 17/04"));
    new wxStaticBox(this, wxID_ANY, Wx("Tipo de Relatório"), Pos(this, 7, 7), Tam(this, 200, 52));
    // wxRB_GROUP opens the group that the next two radios join, so marking one clears the others.
    m_mf = new wxRadioButton(this, L::IDC_COTEPE_MF, "MF", Pos(this, 14, 18), Tam(this, 80, 10),
                             wxRB_GROUP);
    m_mfd = new wxRadioButton(this, L::IDC_COTEPE_MFD, "MFD", Pos(this, 14, 31), Tam(this, 80, 10));
    m_tdm = new wxRadioButton(this, L::IDC_COTEPE_TDM, "TDM", Pos(this, 14, 44), Tam(this, 80, 10));
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 7, 64), Tam(this, 200, 30));
    m_dataInicial = new CQHEditData(this, L::IDC_COTEPE_DATA_INICIAL);
    m_dataInicial->SetPosition(Pos(this, 14, 75));
    m_dataInicial->SetSize(Tam(this, 60, 12));
    new wxStaticText(this, wxID_ANY, "a", Pos(this, 80, 77), Tam(this, 8, 10));
    m_dataFinal = new CQHEditData(this, L::IDC_COTEPE_DATA_FINAL);
    m_dataFinal->SetPosition(Pos(this, 92, 75));
    m_dataFinal->SetSize(Tam(this, 60, 12));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 103, 100), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 157, 100), Tam(this, 50, 14));
    SetClientSize(Tam(this, 214, 121));
}

bool CQHRelatorioCotepe1704Dlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_mf->SetValue(true);
    // Both ends start at today, which makes a period of one day.
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    return r;
}

void CQHRelatorioCotepe1704Dlg::OnOK() {
    Protegido(this, [&] {
        wxBusyCursor espera;
        L::ArquivoCotepe arquivo;
        // With no radio marked the handler ends without generating; the MF preset and the group
        // keep that from being the usual case.
        if (m_mf->GetValue())
            arquivo = L::ArquivoCotepe::MF;
        else if (m_mfd->GetValue())
            arquivo = L::ArquivoCotepe::MFD;
        else if (m_tdm->GetValue())
            arquivo = L::ArquivoCotepe::TDM;
        else
            return;
        std::string caminho;
        // The period goes as the numeric form of the two edits. Nothing in this handler closes the
        // dialog, so another kind or period can follow.
        m_logica.GeraCotepe(arquivo, static_cast<uint32_t>(m_dataInicial->GetDataComoNumero()),
                            static_cast<uint32_t>(m_dataFinal->GetDataComoNumero()), caminho);
    });
}

int CQHRelatorioCotepe1704Dlg::Executa(const ContextoTela& contexto) {
    CQHRelatorioCotepe1704Dlg dlg(contexto.pai);
    if (contexto.acessoECF) dlg.Logica().SetAcessoECF(contexto.acessoECF);
    return menu_fiscal::Executa(dlg, contexto, {}, [&] {
        // With a lent access the test is true at once and no second one is created; without it the
        // outcome of InstanciaAcessoECF decides.
        return contexto.acessoECF != nullptr || dlg.Logica().InstanciaAcessoECF();
    });
}
