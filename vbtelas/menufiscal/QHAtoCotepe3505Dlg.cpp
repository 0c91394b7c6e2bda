/*
 * Shows a branch and period dialog whose OK checks the entries and has LogicaArquivosFisco write
 * the tax file. The base class builds the edits and reads them through Escolha; OnOK runs
 * FazConsistencias first, and the modal loop ends with IDOK only when the generator returns true.
 */
#include "vbtelas/menufiscal/QHAtoCotepe3505Dlg.h"

#include <wx/utils.h>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaArquivosFisco;
using T = LogicaArquivosFisco::Cotepe3505;
}  // namespace

CQHAtoCotepe3505Dlg::CQHAtoCotepe3505Dlg(wxWindow* pai)
    : CQHDialogoArquivoFiscal(
          T::IDD, {T::IDC_FILIAL, T::IDC_ROTULO_FILIAL, T::IDC_DATA_INICIAL, T::IDC_DATA_FINAL},
          false, pai) {}

CQHAtoCotepe3505Dlg::~CQHAtoCotepe3505Dlg() = default;

void CQHAtoCotepe3505Dlg::CriaControles() {
    CriaBotoes(CriaFilialPeriodo("Ato COTEPE/ICMS 35/2005"));
}

bool CQHAtoCotepe3505Dlg::FazConsistencias() { return Aceita(L::ValidaCotepe3505(Escolha())); }

void CQHAtoCotepe3505Dlg::OnOK() {
    Protegido(this, [&] {
        if (!FazConsistencias()) return;
        bool ok = false;
        {
            // Scoped to this block so the normal cursor is back before the dialog ends.
            wxBusyCursor espera;
            ok = L::GeraArquivoCotepe3505(*this, Escolha());
        }
        if (ok && IsModal()) EndModal(IDOK);
    });
}

int CQHAtoCotepe3505Dlg::Executa(const ContextoTela& contexto) {
    CQHAtoCotepe3505Dlg dlg(contexto.pai);
    return menu_fiscal::Executa(dlg, contexto);
}
