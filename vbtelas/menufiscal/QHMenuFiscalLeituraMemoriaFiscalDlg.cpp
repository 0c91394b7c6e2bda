/*
 * Lets the user choose a simplified or complete fiscal-memory reading and a range, then has the
 * logic print it. The range controls, their defaults and their reading come from the base dialog,
 * set up by the constant filter table below. Executa lends the context's printer access when there
 * is one, and otherwise has the logic create it.
 */
#include "vbtelas/menufiscal/QHMenuFiscalLeituraMemoriaFiscalDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaLeiturasECF;
// Values follow the field order of Filtro, and two swapped ids would still compile. The counter
// has 4 digits, so up to 9999, and false marks it as not being a COO.
const CQHLeituraECFDlg::Filtro kFiltro = {L::IDC_LMF_PERIODO,
                                          L::IDC_LMF_CRZ,
                                          L::IDC_LMF_DATA_INICIAL,
                                          L::IDC_LMF_DATA_FINAL,
                                          L::IDC_LMF_CRZ_INICIAL,
                                          L::IDC_LMF_CRZ_FINAL,
                                          "Tipo do Filtro",
                                          "Por período",
                                          "Por intervalo de CRZ",
                                          "Período",
                                          "Intervalo de CRZ",
                                          4,
                                          false};
}  // namespace

CQHMenuFiscalLeituraMemoriaFiscalDlg::CQHMenuFiscalLeituraMemoriaFiscalDlg(wxWindow* pai)
    : CQHLeituraECFDlg(L::IDD_LMF, pai, kFiltro, true) {}

CQHMenuFiscalLeituraMemoriaFiscalDlg::~CQHMenuFiscalLeituraMemoriaFiscalDlg() = default;

void CQHMenuFiscalLeituraMemoriaFiscalDlg::CriaControles() {
    SetTitle(Wx("Menu Fiscal - LMF"));
    new wxStaticBox(this, wxID_ANY, Wx("Tipo de Leitura"), Pos(this, 7, 7), Tam(this, 200, 40));
    // This opens the first radio group; CriaFiltro opens another, so the kind of reading and the
    // kind of filter are chosen independently.
    m_simplificada = new wxRadioButton(this, L::IDC_LMF_SIMPLIFICADA, Wx("Simplificada"),
                                       Pos(this, 14, 18), Tam(this, 180, 10), wxRB_GROUP);
    new wxRadioButton(this, L::IDC_LMF_COMPLETA, Wx("Completa"), Pos(this, 14, 31),
                      Tam(this, 180, 10));
    // The first box ends at 47 and the filter starts 5 below it, at 52. CriaFiltro returns 167,
    // which places the buttons and gives a client height of 188.
    const int y = CriaFiltro(52);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 103, y), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 157, y), Tam(this, 50, 14));
    SetClientSize(Tam(this, 214, y + 21));
}

bool CQHMenuFiscalLeituraMemoriaFiscalDlg::OnInitDialog() {
    const bool r = CQHLeituraECFDlg::OnInitDialog();
    // Runs after CriaControles has set the fixed title, so a changed title takes its place.
    if (GetAlterouTitulo()) AtualizarTitulo();
    m_simplificada->SetValue(true);
    return r;
}

void CQHMenuFiscalLeituraMemoriaFiscalDlg::OnOK() {
    Protegido(this, [&] {
        wxBusyCursor espera;
        const auto filtro = LeFiltro();
        // Without a range nothing is printed. Only the simplified radio is read, as false can only
        // mean the complete reading.
        if (filtro) Logica().ImprimeLMF(*filtro, m_simplificada->GetValue());
    });
}

int CQHMenuFiscalLeituraMemoriaFiscalDlg::Executa(const ContextoTela& contexto,
                                                  const std::string& titulo) {
    CQHMenuFiscalLeituraMemoriaFiscalDlg dlg(contexto.pai);
    if (contexto.acessoECF) dlg.SetAcessoECF(contexto.acessoECF);
    return menu_fiscal::Executa(dlg, contexto, titulo, [&] {
        // A lent access ends the test at once, so the logic creates one only when none was lent.
        return contexto.acessoECF != nullptr || dlg.Logica().InstanciaAcessoECF();
    });
}
