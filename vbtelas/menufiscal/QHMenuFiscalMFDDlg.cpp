/*
 * Asks for a range of dates or COO numbers and has the logic generate the MFD mirror file from it.
 * The base dialog builds, initialises and reads all the filter controls; this class adds the table
 * of ids and texts, the buttons and the action on OK.
 */
#include "vbtelas/menufiscal/QHMenuFiscalMFDDlg.h"

#include <wx/button.h>
#include <wx/utils.h>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaLeiturasECF;
// Values follow the field order of Filtro. The counter has 6 digits, so up to 999999, and true
// marks it as a COO.
const CQHLeituraECFDlg::Filtro kFiltro = {L::IDC_MFD_PERIODO,
                                          L::IDC_MFD_COO,
                                          L::IDC_MFD_DATA_INICIAL,
                                          L::IDC_MFD_DATA_FINAL,
                                          L::IDC_MFD_COO_INICIAL,
                                          L::IDC_MFD_COO_FINAL,
                                          "Tipo de Filtro",
                                          "Por período de data",
                                          "Por Intervalo de número de COO",
                                          "Período de Data",
                                          "Intervalo de Número de COO",
                                          6,
                                          true};
}  // namespace

CQHMenuFiscalMFDDlg::CQHMenuFiscalMFDDlg(wxWindow* pai)
    : CQHLeituraECFDlg(L::IDD_MFD, pai, kFiltro, true) {}

CQHMenuFiscalMFDDlg::~CQHMenuFiscalMFDDlg() = default;

void CQHMenuFiscalMFDDlg::CriaControles() {
    SetTitle(Wx("Relatórios - Espelho MFD"));
    // Starting at 7, the filter returns 122 for the button row, and the client height becomes 143.
    const int y = CriaFiltro(7);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 7, y), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 61, y), Tam(this, 50, 14));
    SetClientSize(Tam(this, 214, y + 21));
}

void CQHMenuFiscalMFDDlg::OnOK() {
    Protegido(this, [&] {
        wxBusyCursor espera;
        const auto filtro = LeFiltro();
        // Receives the file's path, which is not used after the call. The dialog is not closed
        // here, so another range can follow.
        std::string caminho;
        if (filtro) Logica().GeraEspelhoMFD(*filtro, caminho);
    });
}

int CQHMenuFiscalMFDDlg::Executa(const ContextoTela& contexto) {
    CQHMenuFiscalMFDDlg dlg(contexto.pai);
    if (contexto.acessoECF) dlg.SetAcessoECF(contexto.acessoECF);
    // No title is passed. The access is created only when the context lends none.
    return menu_fiscal::Executa(dlg, contexto, {}, [&] {
        return contexto.acessoECF != nullptr || dlg.Logica().InstanciaAcessoECF();
    });
}
