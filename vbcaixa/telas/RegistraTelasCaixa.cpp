#include "vbcaixa/telas/RegistraTelasCaixa.h"

#include "vbcaixa/logica/AtualizacaoAutomaticaCaixa.h"
#include "vbtelas/cadastros/QHReplicacaoOperadorControle.h"
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"
#include "vbtelas/venda/TelasPagamento.h"
#include "vbtelas/venda/TelasPainelControle.h"

void RegistraTelasCaixa() {
    RegistraTelasPagamento();
    RegistraTelasPainelControle();
    CQHReplicacaoOperadorControle::Registra();
    InstalaAtualizacaoAutomaticaCaixa();
    CQHTelaEmissaoCupomWx::InstalaBloqueio();
}
