/*
 * Validates the company's settings group by group: daylight saving dates, discount limit,
 * zero-or-one flags, the payment condition and form used for cancellations, scale barcodes and the
 * automatic update. It returns at the first failure. The two payment references are loaded through
 * the connection, so the object must be initialised beforehand.
 */
#include "vbnucleo/regras/QHTrataDadosMestre.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

CQHTrataDadosMestre::~CQHTrataDadosMestre() = default;

bool CQHTrataDadosMestre::VerificaDadosMestre(CQHDadosMestre* mestre) {
    // Clears an earlier warning, so that a valid record ends with error code 0.
    LimpaErro();
    const uint32_t inicio = mestre->GetDataInicioHorarioVerao();
    const uint32_t termino = mestre->GetDataTerminoHorarioVerao();
    if (mestre->GetAdereHorarioVerao()) {
        if (inicio == 0) return Aviso(110, 1);
        if (termino == 0) return Aviso(111, 2);
        // The dates compare as plain numbers, and equal dates are refused as well.
        if (inicio >= termino) return Aviso(112, 1);
    } else if (inicio != 0 || termino != 0) {
        return Aviso(113, 1);
    }
    const uint8_t tipoLimite = mestre->GetTipoLimiteDesconto();
    if (tipoLimite != 1 && tipoLimite != 2) return Aviso(114, 3);
    // Type 2 must stay below 100: 99.99 passes and 100.00 does not. Type 1 has no upper bound
    // here.
    if (tipoLimite == 2 && ValorMaiorIgual(mestre->GetLimiteDesconto(), 100.0)) {
        return Aviso(115, 4);
    }
    // The four flags share one warning with field 0, so the message does not tell which of them is
    // wrong.
    if (!VerificaZeroUm(mestre->GetPermiteDescontoItemServico()) ||
        !VerificaZeroUm(mestre->GetPreVendaInformarCliente()) ||
        !VerificaZeroUm(mestre->GetPreVendaInformarVendedor()) ||
        !VerificaZeroUm(mestre->GetPreVendaAvisarSaldoNegativo())) {
        return Aviso(16, 0);
    }
    // Zero means no condition was chosen, and the check is skipped.
    if (const uint32_t numero = mestre->GetPonteiroCondPagtoCancelamentoPV(); numero != 0) {
        CQHDadosCondicaoPagto condicao;
        if (GetConexoes()->LeBufferCondicaoPagto(numero, &condicao, 255) != 0) {
            return Aviso(211, 9);
        }
        if (condicao.GetQuantidadeParcela() > 1) return Aviso(288, 9);
    }
    if (const uint32_t numero = mestre->GetPonteiroFormaPagtoCancelamentoPV(); numero != 0) {
        CQHDadosFormaPagto forma;
        if (GetConexoes()->LeBufferFormaPagto(numero, &forma) != 0) return Aviso(213, 10);
        if (forma.GetTipoPagamento() != 1) return Aviso(289, 10);
    }
    if (mestre->GetUtilizaBalanca()) {
        if (mestre->GetQtdCodProdCodigoBarras() == 0) return Aviso(494, 11);
        if (mestre->GetQtdInformacaoCodigoBarras() == 0) return Aviso(495, 12);
        // The decimals are counted within the information digits: 5 of 5 passes, 6 of 5 is
        // refused.
        if (mestre->GetQtdDecimaisCodigoBarras() > mestre->GetQtdInformacaoCodigoBarras()) {
            return Aviso(496, 13);
        }
    }
    if (mestre->GetHabilitaAtualizacaoAutomaticaVelmo()) {
        if (mestre->GetMinutosEntreAtualizaAutomaticaVelmo() == 0) return Aviso(633, 14);
        if (mestre->GetFlagAtualizacaoAutomaticaVelmo() == 0) return Aviso(634, 15);
    } else {
        // Reached after the other checks have passed, so a refused record keeps its values.
        mestre->SetFlagAtualizacaoAutomaticaVelmo(0);
        mestre->SetMinutosEntreAtualizaAutomaticaVelmo(0);
    }
    return true;
}
