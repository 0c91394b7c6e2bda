/*
 * Asks for a branch and a period and has LogicaArquivosFisco generate the SEF II file. The
 * controls and the reading of the choice come from CQHDialogoArquivoFiscal; OK validates first and
 * generates only when the choice is accepted.
 */
#include "vbtelas/menufiscal/QHRelatorioSEFIIPEDlg.h"

#include <wx/utils.h>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaArquivosFisco;
using T = LogicaArquivosFisco::SefII;
}  // namespace

CQHRelatorioSEFIIPEDlg::CQHRelatorioSEFIIPEDlg(wxWindow* pai)
    : CQHDialogoArquivoFiscal(
          T::IDD, {T::IDC_FILIAL, T::IDC_ROTULO_FILIAL, T::IDC_DATA_INICIAL, T::IDC_DATA_FINAL},
          false, pai) {}

CQHRelatorioSEFIIPEDlg::~CQHRelatorioSEFIIPEDlg() = default;

void CQHRelatorioSEFIIPEDlg::CriaControles() {
    // The fields are created first, since their result is what CriaBotoes receives.
    CriaBotoes(CriaFilialPeriodo("Relatório - SEF II PE"));
}

bool CQHRelatorioSEFIIPEDlg::FazConsistencias() { return Aceita(L::ValidaSefII(Escolha())); }

void CQHRelatorioSEFIIPEDlg::OnOK() {
    Protegido(this, [&] {
        if (!FazConsistencias()) return;
        bool ok = false;
        {
            // The inner block restores the normal cursor before the window closes.
            wxBusyCursor espera;
            ok = L::GeraArquivoSefII(*this, Escolha());
        }
        // A failed run keeps the window open; EndModal is valid only for a dialog shown modally.
        if (ok && IsModal()) EndModal(IDOK);
    });
}

int CQHRelatorioSEFIIPEDlg::Executa(const ContextoTela& contexto) {
    CQHRelatorioSEFIIPEDlg dlg(contexto.pai);
    return menu_fiscal::Executa(dlg, contexto);
}
