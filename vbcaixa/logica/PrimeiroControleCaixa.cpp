#include "vbcaixa/logica/PrimeiroControleCaixa.h"

#include "plataforma/QHConexaoImpressora.h"
#include "plataforma/RegistrosVbDriver.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbtelas/impressora/QHAcessoECF.h"

namespace {

constexpr unsigned short kOperacaoLeituraX = 2;

}  // namespace

bool PrimeiroControleImpressora(CQHAcessoECF& acesso) {
    CQHDadosControleEmissorECF ultimo;
    if (!acesso.GetDadosUltimoControle(&ultimo)) return false;
    if (!ultimo.GetNumeroSerial().empty()) return true;
    CQHConexaoImpressora* impressora = acesso.GetConexaoImpressora();
    unsigned long coo = 0;
    if (impressora == nullptr || !impressora->NumeroOrdemOperacao(coo)) return false;
    if (coo == 0 && !impressora->LeituraX()) return false;
    CQHDadosControleEmissorECF controle;
    if (!acesso.MontaLogOperacao(&controle)) return false;
    // A printer that has moved nothing yet has no movement day: the day of
    // the record, so that the tills' first download carries it.
    if (controle.GetDataMovimentacao() == 0)
        controle.SetDataMovimentacao(controle.GetDataRegistro());
    return acesso.GravaLogOperacao(kOperacaoLeituraX, &controle);
}
