/*
 * Connects the report dialogs in two ways: the report factory gets a function that builds a dialog
 * from a report type, and the screen factory gets two dialogs by number.
 */
#include "vbtelas/menufiscal/TelasRelatorios.h"

#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"
#include "vbtelas/menufiscal/QHImpressaoMapaResumoDlg.h"
#include "vbtelas/menufiscal/QHRelatorioDAVsEmitidosDlg.h"
#include "vbtelas/menufiscal/QHRelatorioFiltroDlg.h"
#include "vbtelas/menufiscal/QHRelatorioMeiosPagtoDlg.h"
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"

namespace {

std::unique_ptr<CQHRelatoriosFactory::Dialogo> CriaDialogo(int tipo) {
    // Tested first because this report has a dialog class of its own; the other types are served
    // by the filter dialog, driven by their table row.
    if (tipo == CQHRelatoriosFactory::ImpressaoMapaResumo)
        return std::make_unique<CQHImpressaoMapaResumoDlg>();
    if (const LinhaFiltroRelatorio* linha = LogicaFiltroRelatorio::Linha(tipo))
        return std::make_unique<CQHRelatorioFiltroDlg>(*linha);
    // A type with no filter row gives null, so the caller must check before running the dialog.
    return nullptr;
}

}  // namespace

void RegistraTelasRelatorios() {
    CQHRelatoriosFactory::DefineCriador(&CriaDialogo);
    CFabricaTelas::Registra(LogicaRelatoriosGerenciais::IDD_DAVS,
                            &CQHRelatorioDAVsEmitidosDlg::Executa);
    CFabricaTelas::Registra(LogicaRelatoriosGerenciais::IDD_MEIOS,
                            &CQHRelatorioMeiosPagtoDlg::Executa);
}
