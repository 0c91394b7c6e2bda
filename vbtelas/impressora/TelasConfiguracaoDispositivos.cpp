/*
 * Ties the identifiers of four device dialogs to functions that open them. Registration creates no
 * window: the factory keeps the functions, and each call builds its dialog, hands it the opener's
 * context, runs it and returns its result.
 */
#include "vbtelas/impressora/TelasConfiguracaoDispositivos.h"

#include "vbtelas/impressora/ModeloConfiguraImpressora.h"
#include "vbtelas/impressora/ModeloConfiguracaoBalanca.h"
#include "vbtelas/impressora/ModeloConfiguracaoTEF.h"
#include "vbtelas/impressora/ModeloConfigurarImpNaoFiscal.h"
#include "vbtelas/impressora/QHConfiguraImpressoraDlg.h"
#include "vbtelas/impressora/QHConfiguracaoBalancaCaixaDlg.h"
#include "vbtelas/impressora/QHConfiguracaoTEFDlg.h"
#include "vbtelas/impressora/QHConfigurarImpNaoFiscalDlg.h"
#include "vbtelas/kit/FabricaTelas.h"

namespace {

// Runs a dialog modally with the opener's company, user, session and
// connections; its result.
template <class D>
FabricanteTela Fabricante() {
    return [](const ContextoTela& contexto) {
        D dlg(contexto.pai);
        // The context and connections are set before InicializaDlg, whose result is the screen's
        // result. The dialog is a local object, so it is destroyed as soon as that call returns.
        dlg.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, false);
        if (contexto.conexoes) dlg.SetConexoes(contexto.conexoes);
        return dlg.InicializaDlg();
    };
}

}  // namespace

void RegistraTelasConfiguracaoDispositivos() {
    CFabricaTelas::Registra(ModeloConfiguraImpressora::IDD,
                            Fabricante<CQHConfiguraImpressoraDlg>());
    CFabricaTelas::Registra(ModeloConfiguracaoBalanca::IDD,
                            Fabricante<CQHConfiguracaoBalancaCaixaDlg>());
    CFabricaTelas::Registra(ModeloConfiguracaoTEF::IDD, Fabricante<CQHConfiguracaoTEFDlg>());
    // This dialog has its own function because SetTipoPVDAV must be called before initialization,
    // a step the shared template lacks.
    CFabricaTelas::Registra(ModeloConfigurarImpNaoFiscal::IDD, [](const ContextoTela& contexto) {
        CQHConfigurarImpNaoFiscalDlg dlg(contexto.pai);
        dlg.SetTipoPVDAV(1);
        dlg.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, false);
        if (contexto.conexoes) dlg.SetConexoes(contexto.conexoes);
        return dlg.InicializaDlg();
    });
}
