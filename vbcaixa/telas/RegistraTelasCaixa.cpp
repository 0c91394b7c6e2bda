/*
 * Runs the registration routines of the till's screens one after another, keeping no state and
 * returning no result. Nothing is caught here, so an exception from one call would leave the later
 * ones undone. A new group of screens needs its own call added to the list.
 */
#include "vbcaixa/telas/RegistraTelasCaixa.h"

#include "vbcaixa/logica/AtualizacaoAutomaticaCaixa.h"
#include "vbtelas/cadastros/QHReplicacaoOperadorControle.h"
#include "vbtelas/cadastros/TelasCadastroCaixa.h"
#include "vbtelas/cadastros/TelasConsulta.h"
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"
#include "vbtelas/venda/TelasAdministrativas.h"
#include "vbtelas/venda/TelasCheque.h"
#include "vbtelas/venda/TelasDispositivos.h"
#include "vbtelas/venda/TelasPVDAV.h"
#include "vbtelas/venda/TelasPagamento.h"
#include "vbtelas/venda/TelasPainelControle.h"

void RegistraTelasCaixa() {
    RegistraTelasPagamento();
    RegistraTelasPainelControle();
    RegistraTelasCheque();
    RegistraTelasAdministrativas();
    RegistraTelasConsulta();
    RegistraTelasCadastroCaixa();
    CQHReplicacaoOperadorControle::Registra();
    InstalaAtualizacaoAutomaticaCaixa();
    CQHTelaEmissaoCupomWx::InstalaBloqueio();
    RegistraTelasDispositivos();
    RegistraTelasPVDAV();
}
