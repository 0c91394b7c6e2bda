/*
 * Suggests, adds, removes and shows the receipts of the working coupon, which are the payment
 * forms of its first payment. Adiciona and Remove hand the change to the coupon rules and pass the
 * answer to Conclui, which either reports the refusal or refreshes the pages. The coupon is
 * fetched anew on each call, so this class keeps no copy of it that could go stale.
 */
#include "vbnotas/logica/RecebimentosNota.h"

#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/PaginasNota.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

namespace {

// Compared with the type in the payment form's record when a receipt is added, while the cheque
// value below is compared with the type stored in the receipt itself.
constexpr uint8_t kPagamentoDinheiro = 1;
constexpr uint8_t kPagamentoCheque = 2;

const CQHDadosCupomPagamento* PrimeiroPagamento(const CQHDadosCupom& cupom) {
    return cupom.GetQuantidadePagamento() > 0 ? &cupom.GetRefPagamento(0) : nullptr;
}

}  // namespace

bool CRecebimentosNota::Sugere(EntradaRecebimento& sugestao) {
    // Cleared before anything can fail, so a caller that gets false holds an empty entry and not
    // the previous suggestion.
    sugestao = EntradaRecebimento();
    CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    const int n = cupom.GetQuantidadePagamento();
    if (n == 0) return false;
    CQHDadosCupomFormaPagamento linha;
    if (!m_paginas.GetLogica().GetRegras().SugerirFormaPagamento(&cupom, 0, n - 1, &linha, true)) {
        m_paginas.ReportaRecusa(true);
        return false;
    }
    // Nothing left to pay is a normal end and not a refusal, so it returns false without a report.
    if (linha.GetVlrAPagar().int64 <= 0) return false;
    sugestao.entrada = linha.GetIndicadorEntrada() == 1;
    sugestao.formaPagamento = linha.GetPonteiroFormaPagamento();
    sugestao.valor = linha.GetVlrAPagar();
    return true;
}

bool CRecebimentosNota::Conclui(bool aceito, const std::function<void()>& aoAceitar) {
    if (!aceito) {
        m_paginas.ReportaRecusa();
        return false;
    }
    // The callback must run before the refresh, whose second step suggests the next receipt. Run
    // afterwards, a callback that clears the entry fields would wipe that suggestion.
    if (aoAceitar) aoAceitar();
    m_paginas.AtualizaPastas();
    return true;
}

bool CRecebimentosNota::Adiciona(const EntradaRecebimento& r,
                                 const std::function<void()>& aoAceitar) {
    CQHDadosCupomFormaPagamento linha;
    linha.SetVlrAPagar(r.valor);
    linha.SetVlrPago(r.valor);
    linha.SetPonteiroFormaPagamento(r.formaPagamento);
    linha.SetIndicadorEntrada(r.entrada ? 1 : 0);
    // Keeps its default values if there is no connection or no form was chosen. The receipt still
    // goes to the rules, which decide whether to refuse it.
    CQHDadosFormaPagto forma;
    if (CQHBufferDados* conexao = m_paginas.GetConexoes(); conexao && r.formaPagamento != 0)
        conexao->LeBufferFormaPagto(r.formaPagamento, &forma);
    CQHTrataDadosCupomFiscal& regras = m_paginas.GetLogica().GetRegras();
    CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    // The form's type selects the rule: cash settles the first instalment with the whole amount,
    // other forms are spread over the instalments.
    const bool aceito = forma.GetTipoPagamento() == kPagamentoDinheiro
                            ? regras.EfetuaPagamentoDinheiro(&cupom, 0, &linha)
                            : regras.EfetuaPagamentoOutro(&cupom, 0, &linha);
    return Conclui(aceito, aoAceitar);
}

bool CRecebimentosNota::Remove(int linha, const std::function<void()>& aoAceitar) {
    // A row out of range returns false without a report, unlike a refusal by the rules, so false
    // alone does not mean the user saw a message.
    if (linha < 0 || linha >= Quantidade()) return false;
    return Conclui(m_paginas.GetLogica().GetRegras().RemoveFormaPagamento(
                       &m_paginas.GetCupomTrabalho(), 0, linha),
                   aoAceitar);
}

bool CRecebimentosNota::Detalhe(int indice, DetalheRecebimento& d) {
    d = DetalheRecebimento();
    const CQHDadosCupomPagamento* p = PrimeiroPagamento(m_paginas.GetCupomTrabalho());
    if (!p || indice < 0 || indice >= p->GetQuantidadeFormaPagamento()) return false;
    const CQHDadosCupomFormaPagamento& r = p->GetRefFormaPagamento(indice);
    // Cheque data needs both the cheque type and a stored record, whereas card data below is shown
    // whenever a record exists, whatever the type.
    if (r.GetTipoPagamento() == kPagamentoCheque && r.GetQuantidadeDadosCheque() > 0) {
        const CQHDadosCupomCheque& c = r.GetRefDadosCheque(0);
        d.banco = c.GetCodigoBanco();
        d.agencia = c.GetNumeroAgencia();
        d.conta = c.GetNumeroConta();
        d.cheque = c.GetNumeroCheque();
    }
    if (r.GetQuantidadeDadosTEF() > 0) {
        const CQHDadosCupomTEF& t = r.GetRefDadosTEF(0);
        d.rede = t.GetRedeAdquirente();
        d.administradora = t.GetNomeCartaoAdministradora();
        d.nsu = t.GetNSU();
        d.autorizacao = t.GetCodigoAutorizacao();
    }
    return true;
}

int CRecebimentosNota::Quantidade() {
    const CQHDadosCupomPagamento* p = PrimeiroPagamento(m_paginas.GetCupomTrabalho());
    return p ? p->GetQuantidadeFormaPagamento() : 0;
}

std::string CRecebimentosNota::Texto(int linha, int coluna) {
    const CQHDadosCupomPagamento* p = PrimeiroPagamento(m_paginas.GetCupomTrabalho());
    if (!p || linha < 0 || linha >= p->GetQuantidadeFormaPagamento()) return {};
    const CQHDadosCupomFormaPagamento& r = p->GetRefFormaPagamento(linha);
    switch (coluna) {
        case 0:
            // P for 0, E for the down payment's 1; other values leave the cell empty.
            return r.GetIndicadorEntrada() == 0 ? "P" : r.GetIndicadorEntrada() == 1 ? "E" : "";
        case 1: {
            CQHDadosFormaPagto forma;
            if (CQHBufferDados* conexao = m_paginas.GetConexoes())
                conexao->LeBufferFormaPagto(r.GetPonteiroFormaPagamento(), &forma);
            return forma.GetDescricao();
        }
        case 2:
            return CPaginasNota::TextoValor(r.GetVlrPago());
        default:
            return {};
    }
}
