/*
 * Lists the card payments of the coupons found for a period, one record per payment. BuscaDados
 * turns the chosen fields into read flags, searches the coupon positions and passes each coupon it
 * reads to AdicionaCupom. That method fills the member records and calls AdicionaRegistro for each
 * matching payment. The field methods print from those members alone, so the members must hold the
 * right data, or be cleared, before a record is added. A negative status from a search, read or
 * add ends the run and is returned.
 */
#include "vbnucleo/fiscais/QHRelatorioTransacoesTEF.h"

#include <vector>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"

using namespace textosrelatorio;

namespace {
constexpr uint8_t kPagamentoCartao = 4;
constexpr uint32_t kLeituraTEF = 681;  // coupon, payments, forms, card data, consumer data
}  // namespace

uint16_t CQHRelatorioTransacoesTEF::TipoCampo(uint16_t codigo) {
    // These are the codes printed through Valor in the two field methods; a new amount field has
    // to be added here as well.
    return codigo == 104 || (codigo >= 301 && codigo <= 304) ? kTipoValor : kTipoTexto;
}

// Clears what belongs to the coupon as a whole. The payment form and card transaction are left out
// because they change with each payment and are cleared in the payment loop.
void CQHRelatorioTransacoesTEF::LimpaCupom() {
    m_cupomFiscal.Limpar();
    m_emissorECF.Limpar();
    m_filial.Limpar();
    m_vendedor.Limpar();
    m_cliente.Limpar();
}

long CQHRelatorioTransacoesTEF::BuscaDados() {
    m_registrosPorIndice = false;
    // The flags start from false on each run, so a second run with other fields does not keep
    // reads it no longer needs.
    m_lerEmissorECF = m_lerFilial = m_lerVendedor = m_lerCliente = false;
    m_lerFormaPagto = m_lerTransacaoTEF = false;
    for (const uint16_t c : CamposEscolhidos()) {
        if (c >= 105 && c <= 108) m_lerEmissorECF = true;
        if (c >= 109 && c <= 111) m_lerFilial = true;
        if (c == 112 || c == 113) m_lerVendedor = true;
        if (c == 114 || c == 115) m_lerCliente = true;
        if (c >= 201 && c <= 299) m_lerFormaPagto = true;
        if (c > 300) m_lerTransacaoTEF = true;
    }
    // Payments are visited only when this is true. With main fields alone, such as 101 and 115,
    // coupons are read but no record is added.
    m_possuiCampoSubordinado = m_lerFormaPagto || m_lerTransacaoTEF;

    const auto* filtro = Filtro<CQHDadosFiltroRelTransacoesTEF>();
    _REG_QH_FILTRO_CUPOMPS busca =
        FiltroPeriodo(filtro->GetPonteiroEmissorECF(), filtro->GetDataMovimentacaoInicial(),
                      filtro->GetDataMovimentacaoFinal(), filtro->GetPonteiroFilial(), 0x17);
    // Customer and seller go into the coupon search. The payment form filter cannot be settled per
    // coupon, since a coupon may hold several forms, so AdicionaCupom tests it on each payment.
    busca.PonteiroCliente = filtro->GetPonteiroCliente();
    busca.PonteiroVendedor = filtro->GetPonteiroVendedor();
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    long status = BuscaPosicoesCupom(busca, &posicoes);
    if (status < 0) return status;
    CCursorCupomFiscal cursor(kLeituraTEF);
    for (size_t i = 0; i < posicoes.size(); ++i) {
        const CQHDadosCupom* lido = nullptr;
        if ((status = LeCupom(cursor, posicoes, i, &lido)) < 0) return status;
        // A read may succeed and still give no coupon; that position is passed over.
        if (lido == nullptr) continue;
        const CQHDadosCupom& cupom = *lido;
        if ((status = AdicionaCupom(cupom, filtro->GetPonteiroFormaPagto())) < 0) return status;
    }
    return status;
}

// Loads the records that the chosen fields need, then adds one record per card payment that passes
// formaFiltro, where 0 accepts any form. A coupon with no such payment adds nothing.
long CQHRelatorioTransacoesTEF::AdicionaCupom(const CQHDadosCupom& cupom, uint32_t formaFiltro) {
    LimpaCupom();
    m_formaPagto.Limpar();
    m_transacaoTEF.Limpar();
    m_linhaSubordinada = false;
    // The fields print from this copy, which LimpaCupom may blank for subordinate lines. The steps
    // below therefore read from the parameter, which keeps its payments and consumer data.
    m_cupomFiscal = cupom;
    m_cupomFiscal.RemoveTodosCliente();
    CQHBufferDados* conexao = GetConexoes();
    long status = 0;
    // A record is read only if a chosen field needs it and the coupon points to one. With pointer
    // 0 the record stays cleared and the report goes on, while a failed read ends it.
    if (m_lerFilial && cupom.GetPonteiroFilial() != 0 &&
        (status = conexao->LeBufferFilial(cupom.GetPonteiroFilial(), &m_filial)) < 0)
        return status;
    if (m_lerEmissorECF && cupom.GetPonteiroEmissorECF() != 0 &&
        (status = conexao->LeBufferEmissorECF(cupom.GetPonteiroEmissorECF(), &m_emissorECF, 255)) <
            0)
        return status;
    if (m_lerVendedor && cupom.GetPonteiroVendedor() != 0 &&
        (status = conexao->LeBufferVendedor(cupom.GetPonteiroVendedor(), &m_vendedor)) < 0)
        return status;
    if (m_lerCliente) {
        if (cupom.GetPonteiroCliente() != 0) {
            if ((status = conexao->LeBufferCliente(cupom.GetPonteiroCliente(), &m_cliente)) < 0)
                return status;
        } else {
            // A coupon without a registered customer can still carry consumer data, which then
            // supplies fields 114 and 115.
            ClienteDoConsumidor(cupom, &m_cliente);
        }
    }
    if (!m_possuiCampoSubordinado || cupom.GetQuantidadePagamento() == 0) return status;

    // Only the coupon's first payment is used, with all its forms; the count test above makes
    // index 0 valid.
    const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(0);
    bool adicionou = false;
    for (int i = 0; i < pagamento.GetQuantidadeFormaPagamento(); ++i) {
        const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(i);
        // Tests whether a record was added, not whether i > 0. With cash, card A and card B, cash
        // is skipped, card A still gets the coupon's data and card B becomes the subordinate line.
        // With i > 0, card A would lose that data. When subordinate lines are not in use, the
        // coupon's data is repeated on each record.
        if (m_utilizaLinhaSubordinada && adicionou) {
            LimpaCupom();
            m_linhaSubordinada = true;
        }
        // Cleared for each form, so a payment without a form pointer or card data cannot show the
        // values of the one before.
        m_formaPagto.Limpar();
        m_transacaoTEF.Limpar();
        if (forma.GetTipoPagamento() != kPagamentoCartao) continue;
        if (formaFiltro != 0 && formaFiltro != forma.GetPonteiroFormaPagamento()) continue;
        if (forma.GetPonteiroFormaPagamento() != 0 &&
            (status =
                 conexao->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(), &m_formaPagto)) < 0)
            return status;
        // Only the first card transaction of a form is shown. If there is none, the 3xx fields
        // print from the cleared record.
        if (forma.GetQuantidadeDadosTEF() > 0) m_transacaoTEF = forma.GetRefDadosTEF(0);
        if ((status = AdicionaRegistro()) < 0) return status;
        adicionou = true;
    }
    return status;
}

// The last argument of AdicionaString is the column width. After LimpaCupom the same cases print
// from cleared records, so subordinate lines need no code of their own here.
long CQHRelatorioTransacoesTEF::AdicionaCampo(uint16_t codigo, int32_t) {
    const CQHDadosCupom& c = m_cupomFiscal;
    switch (codigo) {
        case 101:
            AdicionaString(codigo, Data(c.GetDataMovimentacao()), 12);
            break;
        case 102:
            AdicionaString(codigo, Data(c.GetDataEmissao()), 12);
            break;
        case 103:
            AdicionaString(codigo, Hora(c.GetHoraEmissao()), 12);
            break;
        case 104:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalAPagar()), 16);
            break;
        case 105:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 10);
            break;
        case 106:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 30);
            break;
        case 107:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 22);
            break;
        case 108:
            AdicionaString(codigo, m_emissorECF.GetNumeroSerial(), 30);
            break;
        case 109:
            AdicionaString(codigo, m_filial.GetCodigo(), 6);
            break;
        case 110:
            AdicionaString(codigo, m_filial.GetRazaoSocial(), 150);
            break;
        case 111:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 40);
            break;
        case 112:
            AdicionaString(codigo, m_vendedor.GetCodigo(), 12);
            break;
        case 113:
            AdicionaString(codigo, m_vendedor.GetNome(), 52);
            break;
        case 114:
            AdicionaString(codigo, m_cliente.GetCodigo(), 12);
            break;
        case 115:
            AdicionaString(codigo, m_cliente.GetNome(), 52);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

// Prints the payment form (201 to 203) and the card transaction (301 to 317) that AdicionaCupom
// set just before adding the record.
long CQHRelatorioTransacoesTEF::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    const CQHDadosCupomTEF& t = m_transacaoTEF;
    switch (codigo) {
        case 201:
            AdicionaString(codigo, m_formaPagto.GetCodigo(), 12);
            break;
        case 202:
            AdicionaString(codigo, m_formaPagto.GetDescricao(), 52);
            break;
        case 203:
            AdicionaString(codigo, m_formaPagto.GetTotalizadorTEF(), 16);
            break;
        case 301:
            AdicionaString(codigo, Valor(2, t.GetValorTotal()), 16);
            break;
        case 302:
            AdicionaString(codigo, Valor(2, t.GetValorOriginal()), 16);
            break;
        case 303:
            AdicionaString(codigo, Valor(2, t.GetValorTroco()), 16);
            break;
        case 304:
            AdicionaString(codigo, Valor(2, t.GetValorDesconto()), 16);
            break;
        case 305:
            AdicionaString(codigo, Data(t.GetDataComprovante()), 12);
            break;
        case 306:
            AdicionaString(codigo, Hora(t.GetHoraComprovante()), 12);
            break;
        case 307:
            AdicionaString(codigo, Data(t.GetDataPreDatado()), 12);
            break;
        case 308:
            AdicionaString(codigo, t.GetRedeAdquirente(), 10);
            break;
        case 309:
            AdicionaString(codigo, t.GetNSU(), 14);
            break;
        case 310:
            AdicionaString(codigo, t.GetCodigoAutenticacao(), 22);
            break;
        case 311:
            AdicionaString(codigo, t.GetCodigoAutorizacao(), 8);
            break;
        case 312:
            AdicionaString(codigo, t.GetCodigoControle(), 32);
            break;
        case 313:
            AdicionaString(codigo, t.GetNomeCartaoAdministradora(), 14);
            break;
        case 314:
            AdicionaString(codigo, ConverteByteParaTexto(t.GetQuantidadeParcelas()), 3);
            break;
        case 315:
            AdicionaString(codigo, GetNomeTipoTransacaoTEF(t.GetTipoTransacao()), 45);
            break;
        case 316:
            // The instalment type is named only when there are instalments. With 0 of them, field
            // 314 shows "0" and this one is empty but keeps its width of 26.
            AdicionaString(codigo,
                           t.GetQuantidadeParcelas() > 0
                               ? GetNomeTipoParcelamentoTEF(t.GetTipoFinanciamento())
                               : std::string(),
                           26);
            break;
        case 317:
            AdicionaString(codigo, GetNomeSituacaoTransacaoTEF(t.GetSituacaoTEF()), 23);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
