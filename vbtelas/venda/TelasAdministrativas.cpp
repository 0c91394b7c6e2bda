/*
 * Puts three dialogs under their numbers in the screen factory, each wrapped by ComMotor. The
 * wrapper looks up the running activity when the screen is opened, not when it is registered, then
 * hands the engine, a context and the activity entry to the dialog's Executa. Without an activity
 * or an engine it answers IDCANCEL and builds no dialog.
 */
#include "vbtelas/venda/TelasAdministrativas.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHPainelAdministrativoDlg.h"
#include "vbtelas/venda/QHSangriaDlg.h"
#include "vbtelas/venda/QHSuprimentoDlg.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// The maker of a screen that needs the running activity's engine.
template <class F>
FabricanteTela ComMotor(F abre) {
    return [abre](const ContextoTela& contexto) -> int {
        const C::TelaAtividade* tela = C::GetTelaAtividade();
        if (!tela || !tela->motor) return IDCANCEL;
        // The caller's context is const, so the activity's connections go into a copy; if the
        // activity has none, the caller's stay.
        ContextoTela c = contexto;
        if (tela->conexoes) c.conexoes = tela->conexoes;
        return abre(*tela->motor, c, *tela);
    };
}

}  // namespace

void RegistraTelasAdministrativas() {
    CFabricaTelas::Registra(ModeloPainelAdministrativo::IDD,
                            ComMotor([](C& m, const ContextoTela& c, const C::TelaAtividade&) {
                                return CQHPainelAdministrativoDlg::Executa(m, c);
                            }));
    CFabricaTelas::Registra(ModeloSuprimento::IDD,
                            ComMotor([](C& m, const ContextoTela& c, const C::TelaAtividade& t) {
                                // The same dialog serves a plain supply and the day opening;
                                // aberturaDia tells it which one is running.
                                return CQHSuprimentoDlg::Executa(m, c, t.aberturaDia);
                            }));
    CFabricaTelas::Registra(ModeloSangria::IDD,
                            ComMotor([](C& m, const ContextoTela& c, const C::TelaAtividade&) {
                                return CQHSangriaDlg::Executa(m, c);
                            }));
}
