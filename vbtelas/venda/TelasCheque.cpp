/*
 * Puts the cheque receipt and the cheque withdrawal in the screen factory. Both openers find the
 * running activity, build the dialog over the caller's window, prepare it with the session data
 * and run it modally. When what they need is absent they end in NaoDisponivel, which shows a
 * notice and answers IDCANCEL.
 */
#include "vbtelas/venda/TelasCheque.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHRecbtoChequeCupomDlg.h"
#include "vbtelas/venda/QHRetiradaChequesDlg.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

int NaoDisponivel(const ContextoTela& contexto) {
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Esta tela não está disponível nesta versão.",
                        contexto.pai);
    return IDCANCEL;
}

int RecebimentoCheque(const ContextoTela& contexto) {
    const C::TelaAtividade* tela = C::GetTelaAtividade();
    // The dialog takes the engine and the cheque form by reference, so both pointers are checked
    // before they are dereferenced.
    if (!tela || !tela->motor || !tela->formaCheque) return NaoDisponivel(contexto);
    CQHRecbtoChequeCupomDlg dialogo(*tela->motor, *tela->formaCheque, contexto.pai);
    dialogo.SetPodeAcessarMenuFiscal(false);
    // The caller's connections win here; the activity's serve when the context brings none.
    dialogo.SetConexoes(contexto.conexoes ? contexto.conexoes : tela->conexoes);
    dialogo.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, false);
    // A dialog whose preparation failed is not shown; the caller sees the same IDCANCEL as for a
    // closed screen.
    return dialogo.EstaInicializado() ? dialogo.DoModal() : IDCANCEL;
}

// The Menu Fiscal hot key is allowed here.
int RetiradaCheques(const ContextoTela& contexto) {
    const C::TelaAtividade* tela = C::GetTelaAtividade();
    if (!tela || !tela->motor) return NaoDisponivel(contexto);
    CQHRetiradaChequesDlg dialogo(*tela->motor, contexto.pai);
    dialogo.SetConexoes(contexto.conexoes ? contexto.conexoes : tela->conexoes);
    dialogo.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, true);
    return dialogo.EstaInicializado() ? dialogo.DoModal() : IDCANCEL;
}

}  // namespace

void RegistraTelasCheque() {
    CFabricaTelas::Registra(CQHRecbtoChequeCupomDlg::IDD, RecebimentoCheque);
    CFabricaTelas::Registra(CQHRetiradaChequesDlg::IDD, RetiradaCheques);
}
