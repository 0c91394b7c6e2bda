/*
 * Runs the closing screen of a sale: opening it reads the amounts, asks the engine to store the
 * coupon and reports a failure, and either button then takes the window off the engine's stack.
 */
#include "vbtelas/venda/QHLogicaFinalizacaoCupom.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/FormatacaoTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

using C = CQHControleEmissaoCupomFiscal;

std::string CQHLogicaFinalizacaoCupom::Titulo(const std::string& legenda, uint32_t coo) {
    return legenda + " " + " - COO: " + " " + FormataNumero64(6, coo);
}

uint32_t CQHLogicaFinalizacaoCupom::GetCOO() const {
    return m_motor.GetDadosCupomFiscal()->GetNumeroCOO();
}

CQHLogicaFinalizacaoCupom::Figuras CQHLogicaFinalizacaoCupom::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(C::OperacaoFinalizacao);
    m_motor.SetWndAtual(janela);
    const CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    Figuras f;
    f.total = cupom->GetVlrTotalAPagar();
    f.recebido = cupom->GetVlrTotalRecebido();
    // The subtraction runs on the scaled integers: 50.00 received for 47.30 gives 500000 - 473000
    // = 27000, which is 2.70; too little received gives a negative change.
    f.troco = CyDe(f.recebido.int64 - f.total.int64);
    if (!m_motor.FinalizaCupomFiscal()) {
        const CQHDadosErro& erro = *m_motor.GetConexoes()->GetUltimoErro();
        wxWindow* dono = static_cast<wxWindow*>(m_motor.GetWndAtual());
        // A record without a number would show an empty box: the cashier
        // must know the coupon was not stored.
        if (erro.GetCodigoErro() != 0)
            MostraMensagem(dono, static_cast<int32_t>(erro.GetCodigoErro()), MB_OK | MB_ICONWARNING);
        else
            MostraErroRegistro(erro, dono);
    }
    return f;
}

void CQHLogicaFinalizacaoCupom::Confirma() {
    m_motor.SetProximaAtividade(C::AtividadeVerificaLimiteSangria);
    m_motor.DesempilhaWndAtual();
}

// Nothing is undone here, as Abre has already asked for the coupon to be stored; unlike Confirma,
// it leaves the next activity as it was.
void CQHLogicaFinalizacaoCupom::Cancela() { m_motor.DesempilhaWndAtual(); }
