/*
 * Reads and changes the installments of the coupon's first payment for a grid row counted from 0.
 * Changes go through the engine's data layer, which accepts or refuses them; a refusal is shown
 * and turned into the control to focus.
 */
#include "vbtelas/venda/QHLogicaParcela.h"

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/FormatacaoTelas.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

// Empty when there is no payment or the row is outside the list: with 3 installments, only 0 to 2
// are accepted.
std::optional<CQHLogicaParcela::Campos> CQHLogicaParcela::Seleciona(long indice) const {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    if (indice < 0 || cupom->GetQuantidadePagamento() == 0) return std::nullopt;
    const CQHDadosCupomPagamento& p = cupom->GetRefPagamento(0);
    if (indice >= p.GetQuantidadeParcela()) return std::nullopt;
    const CQHDadosCupomParcela& parcela = p.GetRefParcela(static_cast<int>(indice));
    Campos c;
    c.nome = GetNomeParcela(static_cast<int>(parcela.GetNroParcela()));
    c.vencimento = parcela.GetDataVencimento();
    c.valor = parcela.GetVlrParcela();
    return c;
}

bool CQHLogicaParcela::Altera(long indice, uint32_t vencimento, CY valor, Foco& foco) {
    foco = Foco::Manter;
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    if (indice < 0 || cupom->GetQuantidadePagamento() == 0) return false;
    if (indice >= cupom->GetRefPagamento(0).GetQuantidadeParcela()) return false;
    // Edits a local copy, leaving the coupon's installment as it is until `AlteraParcela` is
    // called.
    CQHDadosCupomParcela copia = cupom->GetRefPagamento(0).GetParcela(static_cast<int>(indice));
    copia.SetDataVencimento(vencimento);
    copia.SetVlrParcela(valor);
    if (m_motor.GetTrataDados()->AlteraParcela(cupom, 0, static_cast<int>(indice), &copia)) {
        foco = Foco::Grade;
        return true;
    }
    const CQHDadosErro& erro = *m_motor.GetTrataDados()->GetConexoes()->GetUltimoErro();
    MostraErroRegistro(erro, nullptr);
    // An error on another field keeps `Foco::Manter`, set at the start.
    if (erro.GetCampoErro() == kCampoVencimento) foco = Foco::Vencimento;
    else if (erro.GetCampoErro() == kCampoValor) foco = Foco::Valor;
    return false;
}

// Editing closes once any amount has been received.
bool CQHLogicaParcela::Habilitado() const {
    return m_motor.GetDadosCupomFiscal()->GetVlrTotalRecebido().int64 == 0;
}
