/*
 * Sums the items of the coupons found for a period into one output line per combination of the
 * dimensions whose fields were chosen. BuscaDados turns the chosen field codes into flags, builds
 * a key for each counted item and lets Acumula add the item to that key's totals. CarregaLinha
 * then turns a key back into records and calls AdicionaRegistro. AdicionaCampo receives just a
 * field code, so the line reaches it through member variables, which must be filled before
 * AdicionaRegistro runs. Negative statuses are treated as failures.
 */
#include "vbnucleo/fiscais/QHRelatorioTotalVendas.h"

#include <vector>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/MapaAgrupamento.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"

using namespace textosrelatorio;

// Packs the low 8 bits of the date, the low 8 bits of the ECF and the low 16 bits of the product
// into one word: date 20260317 (low byte 0xDD), ECF 3 and product 10 give 0xDD03000A. Branch,
// seller and client stay out of it, so keys that differ only there collide and are told apart by
// operator==. Lines leave in the map's order, so a new formula can reorder the report.
uint32_t CQHRelatorioTotalVendas::Hash(const REG_KEY& c) {
    return (c.DataMovimentacao << 24) | ((c.PonteiroEmissorECF << 16) & 0xFFFFFF) |
           (c.PonteiroProdutoServico & 0xFFFF);
}

uint32_t CQHRelatorioTotalVendas::Baldes(size_t posicoes) {
    // The product would be 0 here, a table without buckets; from one position on it is at least 1.
    if (posicoes == 0) return 17;
    return static_cast<uint32_t>(static_cast<double>(posicoes) * 1.21);
}

// Must see the totals as they stood before the item, because the old gross total is the weight of
// the old average. With 10,00 x 1 and then 20,00 x 3, the second call computes (10 x 10 + 60 x 20)
// / 70 = 18,5714. On a fresh record the old weight is 0, so the average becomes the item's own
// unit price.
void CQHRelatorioTotalVendas::Acumula(REG_VALORES* v, CURRENCY quantidade, CURRENCY unitario,
                                      CURRENCY desconto, CURRENCY acrescimo, CURRENCY final,
                                      CURRENCY total) {
    CURRENCY numerador{};
    numerador.int64 = MultiplicaValor(v->VlrTotalItem, v->VlrUnitarioMedio).int64 +
                      MultiplicaValor(total, unitario).int64;
    CURRENCY divisor{};
    divisor.int64 = v->VlrTotalItem.int64 + total.int64;
    // No gross value yet: no weight to average with, so no average price.
    if (divisor.int64 == 0) {
        v->VlrUnitarioMedio.int64 = 0;
    } else {
        double divisorReal = 0;
        // CURRENCY counts ten-thousandths in int64; the conversion yields the real amount, so
        // 700000 becomes 70.0.
        VarR8FromCy(divisor, &divisorReal);
        v->VlrUnitarioMedio = DivideValorPorDouble(numerador, divisorReal);
    }
    v->Quantidade.int64 += quantidade.int64;
    v->VlrTotalDesconto.int64 += desconto.int64;
    v->VlrTotalAcrescimo.int64 += acrescimo.int64;
    v->VlrFinalItem.int64 += final.int64;
    // Has to stay after the average above, which still needs the total without this item.
    v->VlrTotalItem.int64 += total.int64;
}

uint16_t CQHRelatorioTotalVendas::TipoCampo(uint16_t codigo) {
    if (codigo == 204) return kTipoQuantidade;
    if (codigo >= 205 && codigo <= 209) return kTipoValor;
    return kTipoTexto;
}

// Empties the whole line, since CarregaLinha skips the read for a zero pointer and the previous
// line's record would otherwise show through.
void CQHRelatorioTotalVendas::LimpaLinha() {
    m_data = 0;
    m_filial.Limpar();
    m_emissorECF.Limpar();
    m_vendedor.Limpar();
    m_cliente.Limpar();
    m_produtoServico.Limpar();
    m_unidadeMedida.Limpar();
    m_valores = REG_VALORES();
}

long CQHRelatorioTotalVendas::BuscaDados() {
    m_registrosPorIndice = false;
    m_lerFilial = m_lerData = m_lerEmissorECF = m_lerVendedor = m_lerCliente = m_lerProduto = false;
    // A dimension without a chosen field keeps its default in the key, so items that differ only
    // there fall into the same line. With no dimension chosen, the whole period becomes one line.
    for (const uint16_t c : CamposEscolhidos()) {
        if (c == 101) m_lerData = true;
        if (c == 102 || c == 103) m_lerFilial = true;
        if (c >= 104 && c <= 107) m_lerEmissorECF = true;
        if (c == 108 || c == 109) m_lerVendedor = true;
        if (c == 111 || c == 112) m_lerCliente = true;
        if (c == 201 || c == 202 || c == 203 || c == 210 || c == 211) m_lerProduto = true;
    }
    const auto* filtro = Filtro<CQHDadosFiltroRelTotalVendas>();
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    long status =
        BuscaPosicoesCupom(FiltroPeriodo(filtro->GetPonteiroEmissorECF(), filtro->GetDataInicial(),
                                         filtro->GetDataFinal(), filtro->GetPonteiroFilial(), 0x57),
                           &posicoes);
    if (status < 0) return status;

    // Sized by coupons, not items, as the items are known only once each coupon has been read.
    MapaAgrupamento<REG_KEY, REG_VALORES> mapa(Baldes(posicoes.size()), Hash);
    CCursorCupomFiscal cursor(515);
    for (size_t i = 0; i < posicoes.size(); ++i) {
        const CQHDadosCupom* lido = nullptr;
        if ((status = LeCupom(cursor, posicoes, i, &lido)) < 0) return status;
        // A read can succeed without delivering a coupon; that position adds nothing and the loop
        // goes on.
        if (lido == nullptr) continue;
        const CQHDadosCupom& cupom = *lido;
        REG_KEY chaveCupom;
        if (m_lerData) chaveCupom.DataMovimentacao = cupom.GetDataMovimentacao();
        if (m_lerFilial) chaveCupom.PonteiroFilial = cupom.GetPonteiroFilial();
        if (m_lerEmissorECF) chaveCupom.PonteiroEmissorECF = cupom.GetPonteiroEmissorECF();
        if (m_lerVendedor) chaveCupom.PonteiroVendedor = cupom.GetPonteiroVendedor();
        if (m_lerCliente) {
            chaveCupom.PonteiroCliente = cupom.GetPonteiroCliente();
            // Without a client pointer, the first consumer entry on the coupon supplies document
            // and name, which keeps such consumers apart. With a pointer both texts stay empty, so
            // the pointer alone decides the group.
            if (chaveCupom.PonteiroCliente == 0 && cupom.GetQuantidadeCliente() > 0) {
                const CQHDadosCupomDadosCliente& consumidor = cupom.GetRefCliente(0);
                chaveCupom.CpfCnpj = consumidor.GetCpfCnpj().substr(0, 22);
                chaveCupom.NomeCliente = consumidor.GetNomeCliente().substr(0, 52);
            }
        }
        for (int i = 0; i < cupom.GetQuantidadeItem(); ++i) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(i);
            // Items in situation 2 enter no total, not even the quantity.
            if (item.GetSituacaoItem() == 2) continue;
            // Starts from the coupon's key, because only the product can differ between items of
            // one coupon.
            REG_KEY chave = chaveCupom;
            if (m_lerProduto) chave.PonteiroProdutoServico = item.GetPonteiroProdutoServicoChave();
            Acumula(&mapa[chave], item.GetQuantidade(), item.GetVlrUnitario(),
                    item.GetVlrTotalDesconto(), item.GetVlrTotalAcrescimo(), item.GetVlrFinalItem(),
                    item.GetVlrTotalItem());
        }
    }
    // Drops any positive status left by the reads, so that a report without lines returns 0.
    status = 0;
    const long walk = mapa.ParaCada([&](const REG_KEY& chave, const REG_VALORES& valores) {
        return status = CarregaLinha(chave, valores);
    });
    return walk < 0 ? walk : status;
}

// Reads only the records whose pointer is set in the key; unchosen dimensions have pointer 0 and
// cost no read. The first negative status leaves before the line is added.
long CQHRelatorioTotalVendas::CarregaLinha(const REG_KEY& chave, const REG_VALORES& valores) {
    LimpaLinha();
    m_linhaSubordinada = false;
    CQHBufferDados* conexao = GetConexoes();
    long status = 0;
    m_data = chave.DataMovimentacao;
    if (chave.PonteiroFilial != 0 &&
        (status = conexao->LeBufferFilial(chave.PonteiroFilial, &m_filial)) < 0)
        return status;
    if (chave.PonteiroEmissorECF != 0 &&
        (status = conexao->LeBufferEmissorECF(chave.PonteiroEmissorECF, &m_emissorECF, 1)) < 0)
        return status;
    if (chave.PonteiroVendedor != 0 &&
        (status = conexao->LeBufferVendedor(chave.PonteiroVendedor, &m_vendedor)) < 0)
        return status;
    if (chave.PonteiroCliente != 0) {
        if ((status = conexao->LeBufferCliente(chave.PonteiroCliente, &m_cliente)) < 0)
            return status;
    } else if (!chave.CpfCnpj.empty() || !chave.NomeCliente.empty()) {
        // The record gets at most 19 and 51 characters, less than the 22 and 52 the key compares,
        // and one below the widths AdicionaCampo passes for these fields.
        m_cliente.SetCnpjCpf(chave.CpfCnpj.substr(0, 19));
        m_cliente.SetNome(chave.NomeCliente.substr(0, 51));
    }
    if (chave.PonteiroProdutoServico != 0) {
        status =
            conexao->LeBufferProdutoServico(chave.PonteiroProdutoServico, &m_produtoServico, 1);
        if (status < 0) return status;
        // The unit is reachable only through the product, so this has to follow the product read.
        const uint32_t unidade = m_produtoServico.GetPonteiroUnidadeMedida();
        if (unidade != 0 &&
            (status = conexao->LeBufferUnidadeMedida(unidade, &m_unidadeMedida)) < 0)
            return status;
    }
    m_valores = valores;
    return AdicionaRegistro();
}

// Formats one field from the members CarregaLinha filled; the third argument of AdicionaString is
// the field's width.
long CQHRelatorioTotalVendas::AdicionaCampo(uint16_t codigo, int32_t) {
    const REG_VALORES& v = m_valores;
    switch (codigo) {
        case 101:
            AdicionaString(codigo, Data(m_data), 12);
            break;
        case 102:
            AdicionaString(codigo, m_filial.GetCodigo(), 6);
            break;
        case 103:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 40);
            break;
        case 104:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 26);
            break;
        case 105:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 30);
            break;
        case 106:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 22);
            break;
        case 107:
            AdicionaString(codigo, m_emissorECF.GetNumeroSerial(), 30);
            break;
        case 108:
            AdicionaString(codigo, m_vendedor.GetCodigo(), 26);
            break;
        case 109:
            AdicionaString(codigo, m_vendedor.GetNome(), 52);
            break;
        case 111:
            AdicionaString(codigo, m_cliente.GetNome(), 52);
            break;
        case 112:
            AdicionaString(codigo, m_cliente.GetCnpjCpf(), 20);
            break;
        case 201:
            AdicionaString(codigo, m_produtoServico.GetCodigoProdutoServico(), 26);
            break;
        case 202:
            AdicionaString(codigo, m_produtoServico.GetNomeProdutoServico(), 200);
            break;
        case 203:
            AdicionaString(codigo, m_unidadeMedida.GetCodigo(), 4);
            break;
        case 204:
            // Decimals follow the product's unit, so 5 of a unit with three decimals prints as
            // 5,000.
            AdicionaString(codigo, Valor(m_unidadeMedida.GetCasasDecimais(), v.Quantidade), 16);
            break;
        case 205:
            // Four decimals keep the full CURRENCY precision of the average, as in 18,5714; the
            // other amounts use two.
            AdicionaString(codigo, Valor(4, v.VlrUnitarioMedio), 16);
            break;
        case 206:
            AdicionaString(codigo, Valor(2, v.VlrTotalDesconto), 16);
            break;
        case 207:
            AdicionaString(codigo, Valor(2, v.VlrTotalAcrescimo), 16);
            break;
        case 208:
            AdicionaString(codigo, Valor(2, v.VlrFinalItem), 16);
            break;
        case 209:
            AdicionaString(codigo, Valor(2, v.VlrTotalItem), 16);
            break;
        case 210:
            AdicionaString(codigo, m_produtoServico.GetCodigoProdutoServicoVelmo(), 26);
            break;
        case 211:
            AdicionaString(codigo, m_produtoServico.GetNomeProdutoServicoSemGrade(), 200);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
