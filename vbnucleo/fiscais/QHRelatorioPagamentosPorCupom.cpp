/*
 * Finds the coupons of a filter, reads them one by one and walks each down through payments,
 * forms, and instalment entries with cheques, adding a line at the deepest level that has data and
 * was asked for. VerificaCamposEscolhidos must run first, as its flags decide what is read and how
 * deep the walk goes. Each level fills member records that the field methods later format, and
 * clears them when a parent must not repeat. Source records travel down as references, so clearing
 * the members does not disturb the walk. A negative status stops everything.
 */
#include "vbnucleo/fiscais/QHRelatorioPagamentosPorCupom.h"

#include <algorithm>
#include <vector>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"

using namespace textosrelatorio;

// Text is the fallback here, so a new money column must be added to this list. Code 401 is listed
// although AdicionaCampoSubordinado has no case for it: its empty cell still gets the value kind.
uint16_t CQHRelatorioPagamentosPorCupom::TipoCampo(uint16_t codigo) {
    if ((codigo >= 124 && codigo <= 132) || (codigo >= 201 && codigo <= 204) || codigo == 301 ||
        codigo == 302 || codigo == 401 || codigo == 402 || codigo == 501)
        return kTipoValor;
    return kTipoTexto;
}

// Turns the chosen codes into read flags, so records that no column needs are not looked up. All
// flags are reset first, which keeps a second run of the object from inheriting the earlier
// choice.
void CQHRelatorioPagamentosPorCupom::VerificaCamposEscolhidos() {
    m_lerFilial = m_lerEmissorECF = m_lerVendedor = m_lerCliente = false;
    m_lerTabelaProduto = m_lerTabelaServico = m_lerPagamento = m_lerCondicao = false;
    m_lerFormaPagamento = m_lerParcelas = m_lerCheques = false;
    for (const uint16_t c : CamposEscolhidos()) {
        if (c == 101 || c == 102) m_lerFilial = true;
        if (c >= 103 && c <= 105) m_lerEmissorECF = true;
        if (c == 112 || c == 113) m_lerVendedor = true;
        if (c >= 114 && c <= 119) m_lerCliente = true;
        if (c == 120 || c == 121) m_lerTabelaProduto = true;
        if (c == 122 || c == 123) m_lerTabelaServico = true;
        if (c >= 201 && c <= 204) m_lerPagamento = true;
        if (c == 205 || c == 206) m_lerCondicao = true;
        if (c >= 301 && c <= 306) m_lerFormaPagamento = true;
        if (c >= 401 && c <= 404) m_lerParcelas = true;
        if (c >= 501 && c <= 515) m_lerCheques = true;
    }
    // A deeper level can only be reached through its parents, so flags spread upwards, deepest
    // first. Choosing just 402 sets m_lerParcelas, then m_lerFormaPagamento here, then
    // m_lerPagamento on the next line. With the two lines swapped, m_lerPagamento would stay false
    // and AdicionaCupom would never descend to the payments.
    if (m_lerParcelas || m_lerCheques) m_lerFormaPagamento = true;
    if (m_lerCondicao || m_lerFormaPagamento) m_lerPagamento = true;
    m_possuiCampoSubordinado = m_lerPagamento;
}

// Both customer records are cleared with the coupon, because AdicionaCampo chooses between them by
// the coupon's customer pointer.
void CQHRelatorioPagamentosPorCupom::LimpaDadosCupom() {
    m_cupom.Limpar();
    m_filial.Limpar();
    m_emissorECF.Limpar();
    m_vendedor.Limpar();
    m_cliente.Limpar();
    m_consumidor.Limpar();
    m_tabelaProduto.Limpar();
    m_tabelaServico.Limpar();
}

// Leaves m_emAberto alone: it belongs to the payment, not the form. Emptying it here would lose
// what is still open, say 10,00 after cash took 30,00 of a 40,00 instalment, before the next form
// is handled.
void CQHRelatorioPagamentosPorCupom::LimpaDadosFormaPagamento() {
    m_formaPagamento.Limpar();
    m_formaPagto.Limpar();
    m_cheque.Limpar();
    m_indiceParcela.Limpar();
    m_parcela.Limpar();
    m_valorAplicado.int64 = 0;
}

// Also leaves m_emAberto alone, since AdicionaFormasPagamento calls this between forms of one
// payment.
void CQHRelatorioPagamentosPorCupom::LimpaPagamento() {
    m_pagamento.Limpar();
    m_condicao.Limpar();
}

long CQHRelatorioPagamentosPorCupom::BuscaDados() {
    m_registrosPorIndice = false;
    VerificaCamposEscolhidos();
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    long status = BuscaPosicoesCupom(
        FiltroCuponsEmitidos(*Filtro<CQHDadosFiltroRelCuponsEmitidos>()), &posicoes);
    if (status < 0) return status;
    // The mask handed to the cursor grows with the flags, so it has to be built after
    // VerificaCamposEscolhidos. Choosing only 402 gives 1 | 0x20 | 0x40 | 0x10 | 8 = 0x79;
    // choosing only 501 gives 1 | 0x100 | 0x20 | 8 = 0x129.
    uint32_t detalhe = 1;
    if (m_lerCliente) detalhe |= 0x200;
    if (m_lerCheques) detalhe |= 0x100;
    if (m_lerFormaPagamento) detalhe |= 0x20;
    if (m_lerParcelas) detalhe |= 0x40 | 0x10;
    if (m_lerPagamento) detalhe |= 8;
    CCursorCupomFiscal cursor(detalhe);
    for (size_t i = 0; i < posicoes.size(); ++i) {
        const CQHDadosCupom* lido = nullptr;
        if ((status = LeCupom(cursor, posicoes, i, &lido)) < 0) return status;
        // A read can succeed and yield no coupon; that position adds no line and the loop goes on.
        if (lido == nullptr) continue;
        const CQHDadosCupom& cupom = *lido;
        if ((status = AdicionaCupom(cupom)) < 0) return status;
    }
    return status;
}

// Starts a coupon from empty members and a main line. The reset of m_linhaSubordinada matters
// because the levels below only ever set it to true, so it would otherwise carry over from the
// previous coupon.
long CQHRelatorioPagamentosPorCupom::AdicionaCupom(const CQHDadosCupom& cupom) {
    LimpaDadosCupom();
    LimpaDadosFormaPagamento();
    LimpaPagamento();
    m_linhaSubordinada = false;
    m_cupom = cupom;
    CQHBufferDados* conexao = GetConexoes();
    long status = 0;
    // A pointer of 0 means there is nothing to look up: the member stays cleared and the line is
    // still added. A failed read is different and ends the whole report. The other lookups below
    // follow the same rule.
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
    // A registered customer comes from its own record. Without a pointer, the first customer entry
    // kept in the coupon itself is used, if there is one; with neither, both members stay cleared.
    if (m_lerCliente) {
        if (cupom.GetPonteiroCliente() != 0) {
            if ((status = conexao->LeBufferCliente(cupom.GetPonteiroCliente(), &m_cliente)) < 0)
                return status;
        } else if (cupom.GetQuantidadeCliente() > 0) {
            m_consumidor = cupom.GetRefCliente(0);
        }
    }
    if (m_lerTabelaProduto && cupom.GetPonteiroTabelaPrecoProduto() != 0 &&
        (status = conexao->LeBufferTabelaPreco(cupom.GetPonteiroTabelaPrecoProduto(),
                                               &m_tabelaProduto, 1)) < 0)
        return status;
    if (m_lerTabelaServico && cupom.GetPonteiroTabelaPrecoServico() != 0 &&
        (status = conexao->LeBufferTabelaPreco(cupom.GetPonteiroTabelaPrecoServico(),
                                               &m_tabelaServico, 1)) < 0)
        return status;
    // A coupon without payments still gets one line, even when payment fields are chosen.
    if (m_lerPagamento && cupom.GetQuantidadePagamento() > 0) return AdicionaPagamentos(cupom);
    return AdicionaRegistro();
}

// Takes the coupon as an argument instead of using m_cupom, which is emptied from the second
// payment on when subordinate lines are in use. In the other mode m_cupom stays filled and its
// fields repeat on each payment's main line.
long CQHRelatorioPagamentosPorCupom::AdicionaPagamentos(const CQHDadosCupom& cupom) {
    long status = 0;
    for (int i = 0; i < cupom.GetQuantidadePagamento(); ++i) {
        if (m_utilizaLinhaSubordinada && i > 0) {
            LimpaDadosCupom();
            m_linhaSubordinada = true;
        }
        LimpaPagamento();
        LimpaDadosFormaPagamento();
        const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(i);
        m_pagamento = pagamento;
        if (m_lerCondicao && pagamento.GetPonteiroCondicaoPagamento() != 0 &&
            (status = GetConexoes()->LeBufferCondicaoPagto(pagamento.GetPonteiroCondicaoPagamento(),
                                                           &m_condicao, 1)) < 0)
            return status;
        // Open amounts start afresh for each payment, keyed by the zero-based position of the
        // instalment, the same index the form entries refer to. They are filled before the forms
        // are walked because each form takes its share from what the earlier ones left.
        m_emAberto.RemoveAll();
        if (m_lerParcelas) {
            for (int k = 0; k < pagamento.GetQuantidadeParcela(); ++k)
                m_emAberto.SetAt(static_cast<uint32_t>(k),
                                 pagamento.GetRefParcela(k).GetVlrParcela());
        }
        // A payment without forms, or with no form field chosen, gets a single line of its own.
        if (m_lerFormaPagamento && pagamento.GetQuantidadeFormaPagamento() > 0) {
            status = AdicionaFormasPagamento(pagamento);
        } else {
            status = AdicionaRegistro();
        }
        if (status < 0) return status;
    }
    return status;
}

// The first form shares the line of its payment, so m_pagamento is cleared only from the second
// form on, and only with subordinate lines. In the other mode the payment repeats beside every
// form.
long CQHRelatorioPagamentosPorCupom::AdicionaFormasPagamento(
    const CQHDadosCupomPagamento& pagamento) {
    long status = 0;
    for (int i = 0; i < pagamento.GetQuantidadeFormaPagamento(); ++i) {
        if (m_utilizaLinhaSubordinada && i > 0) {
            LimpaPagamento();
            LimpaDadosFormaPagamento();
            m_linhaSubordinada = true;
        }
        // Needed in both modes: the instalment and cheque of the previous form must not show up
        // beside this one.
        LimpaDadosFormaPagamento();
        const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(i);
        m_formaPagamento = forma;
        // No flag is tested because this method is only entered with m_lerFormaPagamento set.
        if (forma.GetPonteiroFormaPagamento() != 0 &&
            (status = GetConexoes()->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(),
                                                        &m_formaPagto)) < 0)
            return status;
        if ((m_lerParcelas && forma.GetQuantidadeIndiceParcela() > 0) ||
            (m_lerCheques && forma.GetQuantidadeDadosCheque() > 0)) {
            status = AdicionaParcelasCheques(pagamento, forma);
        } else {
            status = AdicionaRegistro();
        }
        if (status < 0) return status;
    }
    return status;
}

// Pairs entry i with cheque i on one line although the two lists are independent. Amounts are
// settled for all entries first, then the lines are written. A list whose fields were not chosen
// counts as empty, so it adds no lines.
long CQHRelatorioPagamentosPorCupom::AdicionaParcelasCheques(
    const CQHDadosCupomPagamento& pagamento, const CQHDadosCupomFormaPagamento& forma) {
    const int entradas = m_lerParcelas ? forma.GetQuantidadeIndiceParcela() : 0;
    const int cheques = m_lerCheques ? forma.GetQuantidadeDadosCheque() : 0;
    // What each instalment entry applies: no more than its instalment has
    // open, the open amounts carrying over between the payment's forms.
    std::vector<CURRENCY> aplicados(static_cast<size_t>(entradas));
    for (int k = 0; k < entradas; ++k) {
        const CQHDadosCupomIndiceParcelaPagto& entrada = forma.GetRefIndiceParcela(k);
        // Starts at zero so that an index with no instalment counts as having nothing open.
        CURRENCY aberto{};
        m_emAberto.Lookup(entrada.GetIndiceParcela(), aberto);
        CURRENCY recebido = entrada.GetVlrRecebidoParcela();
        // With 40,00 open, an entry of 30,00 applies in full and leaves 10,00. A later entry of
        // 25,00 on the same instalment applies only 10,00 and leaves zero. The open amount
        // therefore does not go below zero through a larger receipt.
        if (aberto.int64 < recebido.int64) {
            aplicados[k] = aberto;
            aberto.int64 = 0;
        } else {
            aplicados[k] = recebido;
            aberto.int64 -= recebido.int64;
        }
        // Written back before the next entry, since two entries of one form may name the same
        // instalment.
        m_emAberto.SetAt(entrada.GetIndiceParcela(), aberto);
    }
    long status = 0;
    // Three entries and one cheque give three lines, not four.
    const int n = std::max(entradas, cheques);
    for (int i = 0; i < n; ++i) {
        // Clearing the form data here also empties the cheque and instalment, so a line past the
        // end of the shorter list shows nothing for that side.
        if (m_utilizaLinhaSubordinada && i > 0) {
            LimpaDadosFormaPagamento();
            m_linhaSubordinada = true;
        }
        if (i < entradas) {
            m_indiceParcela = forma.GetRefIndiceParcela(i);
            m_valorAplicado = aplicados[i];
            // An index outside the payment's instalments leaves the
            // instalment cleared.
            m_parcela.Limpar();
            const uint32_t indice = m_indiceParcela.GetIndiceParcela();
            // The count is cast to unsigned to match the index, which makes the single comparison
            // enough: the last valid index is the count minus one.
            if (indice < static_cast<uint32_t>(pagamento.GetQuantidadeParcela()))
                m_parcela = pagamento.GetRefParcela(static_cast<int>(indice));
        }
        if (i < cheques) m_cheque = forma.GetRefDadosCheque(i);
        if ((status = AdicionaRegistro()) < 0) return status;
    }
    return status;
}

long CQHRelatorioPagamentosPorCupom::AdicionaCampo(uint16_t codigo, int32_t) {
    const CQHDadosCupom& c = m_cupom;
    // Decides for fields 115 to 119 whether the registered customer or the coupon's own customer
    // data is shown. Field 114 has no such choice: only a registered customer has a code, so it
    // reads m_cliente alone.
    const bool registrado = c.GetPonteiroCliente() != 0;
    CURRENCY troco{};
    // Goes negative when less was received than is due: 70,00 against 77,00 prints as -7,00 in
    // field 126.
    troco.int64 = c.GetVlrTotalRecebido().int64 - c.GetVlrTotalAPagar().int64;
    switch (codigo) {
        case 101:
            AdicionaString(codigo, m_filial.GetCodigo(), 6);
            break;
        case 102:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 40);
            break;
        case 103:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 10);
            break;
        case 104:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 30);
            break;
        case 105:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 22);
            break;
        case 106:
            AdicionaString(codigo, Numero(c.GetNumeroCOO(), 6), 8);
            break;
        case 107:
            AdicionaString(codigo, Numero(c.GetNumeroCCF(), 6), 8);
            break;
        case 108:
            AdicionaString(codigo, Data(c.GetDataEmissao()), 12);
            break;
        case 109:
            AdicionaString(codigo, Hora(c.GetHoraEmissao()), 12);
            break;
        case 110:
            AdicionaString(codigo, Data(c.GetDataMovimentacao()), 12);
            break;
        case 111:
            AdicionaString(codigo, GetNomeSituacaoCupom(c.GetSituacao()), 12);
            break;
        case 112:
            AdicionaString(codigo, m_vendedor.GetCodigo(), 26);
            break;
        case 113:
            AdicionaString(codigo, m_vendedor.GetNome(), 200);
            break;
        case 114:
            AdicionaString(codigo, m_cliente.GetCodigo(), 26);
            break;
        case 115:
            AdicionaString(codigo, registrado ? m_cliente.GetNome() : m_consumidor.GetNomeCliente(),
                           200);
            break;
        case 116:
            AdicionaString(
                codigo,
                GetCodigoTipoPessoa(static_cast<char>(registrado ? m_cliente.GetTipoPessoa()
                                                                 : m_consumidor.GetTipoPessoa())),
                2);
            break;
        case 117:
            AdicionaString(codigo, registrado ? m_cliente.GetCnpjCpf() : m_consumidor.GetCpfCnpj(),
                           20);
            break;
        case 118:
            AdicionaString(codigo,
                           registrado ? m_cliente.GetEndereco() : m_consumidor.GetEnderecoCliente(),
                           42);
            break;
        case 119:
            AdicionaString(
                codigo, registrado ? m_cliente.GetNomeCidade() : m_consumidor.GetMunicipioCliente(),
                42);
            break;
        case 120:
            AdicionaString(codigo, m_tabelaProduto.GetCodigoTabelaPreco(), 26);
            break;
        case 121:
            AdicionaString(codigo, m_tabelaProduto.GetNomeTabelaPreco(), 200);
            break;
        case 122:
            AdicionaString(codigo, m_tabelaServico.GetCodigoTabelaPreco(), 26);
            break;
        case 123:
            AdicionaString(codigo, m_tabelaServico.GetNomeTabelaPreco(), 200);
            break;
        case 124:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalAPagar()), 16);
            break;
        case 125:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalRecebido()), 16);
            break;
        case 126:
            AdicionaString(codigo, Valor(2, troco), 16);
            break;
        case 127:
            AdicionaString(codigo, Valor(2, c.GetVlrDescontoEspecial()), 16);
            break;
        case 128:
            AdicionaString(codigo, Valor(2, c.GetVlrDescontoCondicaoPgto()), 16);
            break;
        case 129:
            AdicionaString(codigo, Valor(2, c.GetVlrAcrescimosCondicaoPagto()), 16);
            break;
        case 130:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalItens()), 16);
            break;
        case 131:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalDescontosItens()), 16);
            break;
        case 132:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalAcrescimosItens()), 16);
            break;
        case 133:
            AdicionaString(codigo, GetNomeOrigemDocumento(c.GetTipoOrigem()), 12);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

// Formats whatever the walk left in the payment, form, instalment and cheque members. Cleared
// records are written too: amounts come out as 0,00 and dates as 00/00/0000.
long CQHRelatorioPagamentosPorCupom::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    const CQHDadosCupomPagamento& p = m_pagamento;
    const CQHDadosCupomFormaPagamento& f = m_formaPagamento;
    const CQHDadosCupomCheque& q = m_cheque;
    switch (codigo) {
        case 201:
            AdicionaString(codigo, Valor(2, p.GetVlrAPagar()), 16);
            break;
        case 202:
            AdicionaString(codigo, Valor(2, p.GetVlrDescontoCondPagamento()), 16);
            break;
        case 203:
            AdicionaString(codigo, Valor(2, p.GetVlrAcrescimoCondPagamento()), 16);
            break;
        case 204:
            AdicionaString(codigo, Valor(2, p.GetVlrTotalAPagar()), 16);
            break;
        case 205:
            AdicionaString(codigo, m_condicao.GetCodigo(), 12);
            break;
        case 206:
            AdicionaString(codigo, m_condicao.GetNome(), 52);
            break;
        case 301:
            AdicionaString(codigo, Valor(2, f.GetVlrAPagar()), 16);
            break;
        case 302:
            AdicionaString(codigo, Valor(2, f.GetVlrPago()), 16);
            break;
        case 303:
            AdicionaString(codigo, GetNomeTipoPagamento(f.GetTipoPagamento()), 9);
            break;
        case 304:
            AdicionaString(codigo, GetCodigoTipoParcela(f.GetIndicadorEntrada()), 1);
            break;
        case 305:
            AdicionaString(codigo, m_formaPagto.GetCodigo(), 12);
            break;
        case 306:
            AdicionaString(codigo, m_formaPagto.GetDescricao(), 52);
            break;
        // Shows the amount applied to the instalment, which may be less than the entry received.
        case 402:
            AdicionaString(codigo, Valor(2, m_valorAplicado), 16);
            break;
        case 403:
            AdicionaString(codigo, Data(m_parcela.GetDataVencimento()), 12);
            break;
        case 404:
            AdicionaString(codigo, Numero(m_parcela.GetNroParcela()), 10);
            break;
        case 501:
            AdicionaString(codigo, Valor(2, q.GetVlrRecebido()), 16);
            break;
        case 502:
            AdicionaString(codigo, Numero(q.GetNumeroSerie(), 10), 10);
            break;
        case 503:
            AdicionaString(codigo, Data(q.GetDataEmissao()), 12);
            break;
        case 504:
            AdicionaString(codigo, Data(q.GetDataVencimento()), 12);
            break;
        case 505:
            AdicionaString(codigo, Numero(q.GetDDDTelefone(), 10), 10);
            break;
        case 506:
            AdicionaString(codigo, q.GetCodigoBanco(), 10);
            break;
        case 507:
            AdicionaString(codigo, q.GetNumeroAgencia() + "-" + q.GetDigitoAgencia(), 26);
            break;
        case 508:
            AdicionaString(codigo, q.GetNumeroConta() + "-" + q.GetDigitoConta(), 26);
            break;
        case 509:
            AdicionaString(codigo, q.GetNumeroCheque(), 22);
            break;
        case 510:
            AdicionaString(codigo, q.GetCpfCnpj(), 20);
            break;
        case 511:
            AdicionaString(codigo, q.GetTelefone(), 14);
            break;
        case 512:
            // Anything other than 'J' reads as a natural person, including the cleared cheque of a
            // line that has none.
            AdicionaString(codigo, q.GetTipoPessoa() == 'J' ? "Jurídica" : "Física", 8);
            break;
        case 513:
            AdicionaString(codigo, q.GetMensagem(), 200);
            break;
        case 514:
            AdicionaString(codigo, q.GetNomeTitular(), 52);
            break;
        case 515:
            AdicionaString(codigo, q.GetNomeFavorecido(), 52);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
