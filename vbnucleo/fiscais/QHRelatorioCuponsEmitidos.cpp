/*
 * Turns the issued coupons of a filter into report lines. BuscaDados works out from the chosen
 * field codes which related records are needed, searches the coupon positions and hands each
 * coupon it could read to AdicionaCupom. That method loads the coupon, its related records and its
 * items into members and calls AdicionaRegistro once per line. The two field methods take their
 * values only from those members, so the members must be complete before AdicionaRegistro runs. A
 * negative status from a search, a read or a line stops the work and is returned to the caller.
 */
#include "vbnucleo/fiscais/QHRelatorioCuponsEmitidos.h"

#include <vector>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"

using namespace textosrelatorio;

std::string CQHRelatorioCuponsEmitidos::FormataNCM(const std::string& ncm) {
    // Without this return an empty code would come out as "..", since both inserts below still run
    // on short text.
    if (ncm.empty()) return ncm;
    std::string texto = ncm;
    // The later point goes in first so that it does not shift the earlier position: "10063021"
    // becomes "100630.21", then "1006.30.21". The size is taken anew for the second insert, so
    // "12345" becomes "12345." and then "1234.5.".
    texto.insert(std::min<size_t>(6, texto.size()), ".");
    texto.insert(std::min<size_t>(4, texto.size()), ".");
    return texto;
}

// The type has to agree with how the field methods format the same code: the kTipoValor codes are
// written with two decimals, the kTipoQuantidade codes with another number of decimals. A code in
// neither group, known or not, counts as text, so a new numeric field must be added here as well
// as in the switch.
uint16_t CQHRelatorioCuponsEmitidos::TipoCampo(uint16_t codigo) {
    if ((codigo >= 120 && codigo <= 128) || (codigo >= 206 && codigo <= 214) ||
        (codigo >= 218 && codigo <= 220) || codigo == 223 || codigo == 224)
        return kTipoValor;
    // 205 takes its decimals from the unit of measure, while 221 and 222 are amounts written with
    // four decimals, which is why they are not kTipoValor.
    if (codigo == 205 || codigo == 221 || codigo == 222) return kTipoQuantidade;
    return kTipoTexto;
}

// Serves two purposes: before a new coupon it removes the previous one's records, which
// LeDadosCupom would otherwise leave in place where a pointer is zero, and between items it blanks
// the coupon's fields for subordinate lines. A new coupon-level record member must be cleared here
// too.
void CQHRelatorioCuponsEmitidos::LimpaDadosCupom() {
    m_cupom.Limpar();
    m_filial.Limpar();
    m_emissorECF.Limpar();
    m_vendedor.Limpar();
    m_cliente.Limpar();
    m_tabelaProduto.Limpar();
    m_tabelaServico.Limpar();
    m_condicao.Limpar();
}

// Runs before each item, because an item without a product key reads neither product nor unit and
// would otherwise show those of the item before it.
void CQHRelatorioCuponsEmitidos::LimpaDadosItem() {
    m_item.Limpar();
    m_produto.Limpar();
    m_unidade.Limpar();
}

long CQHRelatorioCuponsEmitidos::BuscaDados() {
    m_registrosPorIndice = false;
    // The loop below only ever turns flags on, so they are reset first; otherwise a second run of
    // the same object would keep reading records for fields no longer chosen.
    m_lerFilial = m_lerEmissorECF = m_lerVendedor = m_lerCliente = false;
    m_lerTabelaProduto = m_lerTabelaServico = m_lerCondicao = false;
    m_possuiCampoSubordinado = false;
    // Related records cost a read per coupon, so only those behind a chosen field are marked. With
    // fields 101, 107 and 201, for example, just m_lerVendedor and m_possuiCampoSubordinado become
    // true. A new field that shows one of these records must have its code added here, or it is
    // rendered from an emptied record.
    for (const uint16_t c : CamposEscolhidos()) {
        if (c == 108 || c == 109) m_lerFilial = true;
        if (c >= 130 && c <= 132) m_lerEmissorECF = true;
        if (c == 106 || c == 107) m_lerVendedor = true;
        if (c >= 110 && c <= 115) m_lerCliente = true;
        if (c == 116 || c == 117) m_lerTabelaProduto = true;
        if (c == 118 || c == 119) m_lerTabelaServico = true;
        if (c == 134 || c == 135) m_lerCondicao = true;
        // Uses the same limit as EhCampoSubordinado; the two must change together.
        if (c > 200) m_possuiCampoSubordinado = true;
    }
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    long status = BuscaPosicoesCupom(
        FiltroCuponsEmitidos(*Filtro<CQHDadosFiltroRelCuponsEmitidos>()), &posicoes);
    if (status < 0) return status;
    // The detail requested from the cursor differs only when a payment condition field was chosen,
    // the one case in which LeDadosCupom looks at the coupon's payments.
    const uint32_t detalhe = m_lerCondicao ? 523 : 515;
    CCursorCupomFiscal cursor(detalhe);
    for (size_t i = 0; i < posicoes.size(); ++i) {
        // Reset on each pass, so a null pointer after the call means that this position gave no
        // coupon. With a non-negative status such a position is skipped; a negative status ends
        // the whole report, leaving the lines already added.
        const CQHDadosCupom* lido = nullptr;
        if ((status = LeCupom(cursor, posicoes, i, &lido)) < 0) return status;
        if (lido == nullptr) continue;
        const CQHDadosCupom& cupom = *lido;
        if ((status = AdicionaCupom(cupom)) < 0) return status;
    }
    // Holds the status of the last call made, which is the position search itself when it found
    // nothing; it cannot be negative here.
    return status;
}

// Works on m_cupom, so AdicionaCupom must have assigned it and cleared the other records first. A
// record is read when its flag is set and the coupon's pointer is not zero; otherwise it stays
// empty. The status is assigned inside the conditions, after those two tests, so it changes only
// when a read really takes place, and the first negative one is returned at once.
long CQHRelatorioCuponsEmitidos::LeDadosCupom() {
    CQHBufferDados* conexao = GetConexoes();
    const CQHDadosCupom& c = m_cupom;
    long status = 0;
    if (m_lerFilial && c.GetPonteiroFilial() != 0 &&
        (status = conexao->LeBufferFilial(c.GetPonteiroFilial(), &m_filial)) < 0)
        return status;
    if (m_lerEmissorECF && c.GetPonteiroEmissorECF() != 0 &&
        (status = conexao->LeBufferEmissorECF(c.GetPonteiroEmissorECF(), &m_emissorECF, 255)) < 0)
        return status;
    if (m_lerVendedor && c.GetPonteiroVendedor() != 0 &&
        (status = conexao->LeBufferVendedor(c.GetPonteiroVendedor(), &m_vendedor)) < 0)
        return status;
    if (m_lerCliente) {
        if (c.GetPonteiroCliente() != 0) {
            if ((status = conexao->LeBufferCliente(c.GetPonteiroCliente(), &m_cliente)) < 0)
                return status;
        } else {
            // A coupon without a client record still has client fields: they are filled from the
            // consumer data held on the coupon itself, so fields 110 to 115 need no special case
            // later.
            ClienteDoConsumidor(c, &m_cliente);
        }
    }
    // A coupon can point to one price table for products and another for services. Both go through
    // the same read call but into separate members, so one may be filled while the other stays
    // empty.
    if (m_lerTabelaProduto && c.GetPonteiroTabelaPrecoProduto() != 0 &&
        (status = conexao->LeBufferTabelaPreco(c.GetPonteiroTabelaPrecoProduto(), &m_tabelaProduto,
                                               1)) < 0)
        return status;
    if (m_lerTabelaServico && c.GetPonteiroTabelaPrecoServico() != 0 &&
        (status = conexao->LeBufferTabelaPreco(c.GetPonteiroTabelaPrecoServico(), &m_tabelaServico,
                                               1)) < 0)
        return status;
    // Only the first payment supplies the condition: a coupon paid in three ways shows the
    // condition of payment 0. The count is tested first because index 0 does not exist in a coupon
    // without payments.
    if (m_lerCondicao && c.GetQuantidadePagamento() > 0) {
        const uint32_t condicao = c.GetRefPagamento(0).GetPonteiroCondicaoPagamento();
        if (condicao != 0 &&
            (status = conexao->LeBufferCondicaoPagto(condicao, &m_condicao, 1)) < 0)
            return status;
    }
    return status;
}

// Adds the lines of one coupon. Clearing comes before the assignment because LimpaDadosCupom
// empties m_cupom too, and LeDadosCupom comes last because it follows the pointers in m_cupom. The
// argument must not be m_cupom itself, or the clearing would empty it.
long CQHRelatorioCuponsEmitidos::AdicionaCupom(const CQHDadosCupom& cupom) {
    LimpaDadosCupom();
    LimpaDadosItem();
    // The item loop of the previous coupon may have left this true; the first line of a coupon is
    // a main line.
    m_linhaSubordinada = false;
    m_cupom = cupom;
    long status = LeDadosCupom();
    if (status < 0) return status;
    // One line is enough when no item field was chosen. A coupon without items also keeps its
    // line, with the item members still empty from the clearing above.
    if (!m_possuiCampoSubordinado || cupom.GetQuantidadeItem() == 0) return AdicionaRegistro();

    CQHBufferDados* conexao = GetConexoes();
    // The loop goes through the argument and not m_cupom, because m_cupom may be emptied from the
    // second item on while the item list is still needed.
    for (int i = 0; i < cupom.GetQuantidadeItem(); ++i) {
        // With subordinate lines a coupon of four items gives one main line holding coupon and
        // first item, then three lines with the coupon records emptied. Without them nothing is
        // cleared here, so the coupon's data appears again beside each item.
        if (m_utilizaLinhaSubordinada && i > 0) {
            LimpaDadosCupom();
            m_linhaSubordinada = true;
        }
        LimpaDadosItem();
        m_item = cupom.GetRefItem(i);
        // The unit is reached through the product, so an item with a zero key has neither. Unlike
        // the coupon's records, these two have no flags: they are read whichever item field was
        // chosen.
        if (m_item.GetPonteiroProdutoServicoChave() != 0) {
            status = conexao->LeBufferProdutoServico(m_item.GetPonteiroProdutoServicoChave(),
                                                     &m_produto, 1);
            if (status < 0) return status;
            if (m_produto.GetPonteiroUnidadeMedida() != 0 &&
                (status = conexao->LeBufferUnidadeMedida(m_produto.GetPonteiroUnidadeMedida(),
                                                         &m_unidade)) < 0)
                return status;
        }
        if ((status = AdicionaRegistro()) < 0) return status;
    }
    return status;
}

// Renders one coupon-level field from the records loaded for the current line. Handled codes
// return 0; a code without a case is passed to AdicionaVazio, so it still occupies its place in
// the line.
long CQHRelatorioCuponsEmitidos::AdicionaCampo(uint16_t codigo, int32_t) {
    const CQHDadosCupom& c = m_cupom;
    CURRENCY troco{};
    // Change is not stored on the coupon but derived: received minus payable, subtracted on the
    // raw 64-bit integers of CURRENCY, which carry four decimals. With 70.00 received and 77.00
    // payable this is 700000 - 770000 = -70000, shown as "-7,00". A shortfall thus appears as a
    // negative amount.
    troco.int64 = c.GetVlrTotalRecebido().int64 - c.GetVlrTotalAPagar().int64;
    switch (codigo) {
        case 101:
            // Padded with zeros to six digits, so 123 is shown as "000123".
            AdicionaString(codigo, Numero(c.GetNumeroCOO(), 6), 8);
            break;
        case 102:
            AdicionaString(codigo, Numero(c.GetNumeroCCF(), 6), 8);
            break;
        case 103:
            AdicionaString(codigo, Data(c.GetDataEmissao()), 12);
            break;
        case 104:
            AdicionaString(codigo, Hora(c.GetHoraEmissao()), 12);
            break;
        case 105:
            AdicionaString(codigo, Data(c.GetDataMovimentacao()), 12);
            break;
        case 106:
            AdicionaString(codigo, m_vendedor.GetCodigo(), 26);
            break;
        case 107:
            AdicionaString(codigo, m_vendedor.GetNome(), 200);
            break;
        case 108:
            AdicionaString(codigo, m_filial.GetCodigo(), 26);
            break;
        case 109:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 200);
            break;
        case 110:
            AdicionaString(codigo, m_cliente.GetCodigo(), 26);
            break;
        case 111:
            AdicionaString(codigo, m_cliente.GetNome(), 200);
            break;
        case 112:
            AdicionaString(codigo, m_cliente.GetCnpjCpf(), 20);
            break;
        case 113:
            AdicionaString(codigo,
                           GetCodigoTipoPessoa(static_cast<char>(m_cliente.GetTipoPessoa())), 2);
            break;
        case 114:
            AdicionaString(codigo, m_cliente.GetEndereco(), 42);
            break;
        case 115:
            AdicionaString(codigo, m_cliente.GetNomeCidade(), 42);
            break;
        case 116:
            AdicionaString(codigo, m_tabelaProduto.GetCodigoTabelaPreco(), 26);
            break;
        case 117:
            AdicionaString(codigo, m_tabelaProduto.GetNomeTabelaPreco(), 200);
            break;
        case 118:
            AdicionaString(codigo, m_tabelaServico.GetCodigoTabelaPreco(), 26);
            break;
        case 119:
            AdicionaString(codigo, m_tabelaServico.GetNomeTabelaPreco(), 200);
            break;
        case 120:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalRecebido()), 16);
            break;
        case 121:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalAPagar()), 16);
            break;
        case 122:
            AdicionaString(codigo, Valor(2, troco), 16);
            break;
        case 123:
            AdicionaString(codigo, Valor(2, c.GetVlrDescontoEspecial()), 16);
            break;
        case 124:
            AdicionaString(codigo, Valor(2, c.GetVlrDescontoCondicaoPgto()), 16);
            break;
        case 125:
            AdicionaString(codigo, Valor(2, c.GetVlrAcrescimosCondicaoPagto()), 16);
            break;
        case 126:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalItens()), 16);
            break;
        case 127:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalDescontosItens()), 16);
            break;
        case 128:
            AdicionaString(codigo, Valor(2, c.GetVlrTotalAcrescimosItens()), 16);
            break;
        case 129:
            AdicionaString(codigo, GetNomeSituacaoCupom(c.GetSituacao()), 12);
            break;
        case 130:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 26);
            break;
        case 131:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 200);
            break;
        case 132:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 200);
            break;
        case 133:
            AdicionaString(codigo, GetNomeOrigemDocumento(c.GetTipoOrigem()), 12);
            break;
        case 134:
            AdicionaString(codigo, m_condicao.GetCodigo(), 12);
            break;
        case 135:
            AdicionaString(codigo, m_condicao.GetNome(), 52);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

// Counterpart of AdicionaCampo for the item fields, reading m_item, m_produto and m_unidade. A
// code without a case again goes to AdicionaVazio.
long CQHRelatorioCuponsEmitidos::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    const CQHDadosCupomItem& i = m_item;
    switch (codigo) {
        case 201:
            AdicionaString(codigo, Numero(i.GetNumeroItem(), 4), 6);
            break;
        case 202:
            AdicionaString(codigo, m_produto.GetCodigoProdutoServico(), 26);
            break;
        case 203:
            AdicionaString(codigo, m_produto.GetNomeProdutoServico(), 200);
            break;
        case 204:
            AdicionaString(codigo, m_unidade.GetCodigo(), 4);
            break;
        case 205:
            // The unit decides the decimals: a quantity of 1 in a unit with three decimals is
            // shown as "1,000".
            AdicionaString(codigo, Valor(m_unidade.GetCasasDecimais(), i.GetQuantidade()), 16);
            break;
        case 206:
            AdicionaString(codigo, Valor(2, i.GetVlrUnitario()), 16);
            break;
        case 207:
            AdicionaString(codigo, Valor(2, i.GetVlrDescontoUnitario()), 16);
            break;
        case 208:
            AdicionaString(codigo, Valor(2, i.GetVlrAcrescimoUnitario()), 16);
            break;
        case 209:
            AdicionaString(codigo, Valor(2, i.GetVlrTotalDesconto()), 16);
            break;
        case 210:
            AdicionaString(codigo, Valor(2, i.GetVlrTotalAcrescimo()), 16);
            break;
        case 211:
            AdicionaString(codigo, Valor(2, i.GetVlrDescontoRateio()), 16);
            break;
        case 212:
            AdicionaString(codigo, Valor(2, i.GetVlrAcrescimoRateio()), 16);
            break;
        case 213:
            // The rate is held as CURRENCY like the amounts, so 18 percent is shown as "18,00".
            AdicionaString(codigo, Valor(2, i.GetAliquota()), 16);
            break;
        case 214:
            AdicionaString(codigo, Valor(2, i.GetVlrAliquota()), 16);
            break;
        case 215:
            AdicionaString(codigo, GetTextoCaractere(static_cast<char>(i.GetSituacaoTributaria())),
                           2);
            break;
        case 216:
            AdicionaString(codigo, i.GetCodigoSituacaoTributaria(), 6);
            break;
        case 217:
            AdicionaString(codigo, GetNomeSituacaoItem(i.GetSituacaoItem()), 12);
            break;
        case 218:
            AdicionaString(codigo, Valor(2, i.GetVlrFinalItem()), 16);
            break;
        case 219:
            AdicionaString(codigo, Valor(2, i.GetVlrTotalItem()), 16);
            break;
        case 220:
            AdicionaString(codigo, Valor(2, i.GetVlrIPI()), 16);
            break;
        case 221:
            // Four decimals here and in the next case; TipoCampo lists both codes as
            // kTipoQuantidade for that reason.
            AdicionaString(codigo, Valor(4, i.GetVlrPis()), 16);
            break;
        case 222:
            AdicionaString(codigo, Valor(4, i.GetVlrCofins()), 16);
            break;
        case 223:
            AdicionaString(codigo, Valor(2, i.GetFatorIncidenciaPis()), 16);
            break;
        case 224:
            AdicionaString(codigo, Valor(2, i.GetFatorIncidenciaCofins()), 16);
            break;
        case 225:
            AdicionaString(codigo, i.GetCodigoTributacaoSaidaIPI(), 6);
            break;
        case 226:
            AdicionaString(codigo,
                           GetNomeProdutoServico(static_cast<char>(i.GetTipoProdutoServico())), 10);
            break;
        case 227:
            AdicionaString(codigo, FormataNCM(m_produto.GetCodigoNCM()), 16);
            break;
        case 228:
            AdicionaString(codigo, m_produto.GetCodigoProdutoServicoVelmo(), 26);
            break;
        case 229:
            AdicionaString(codigo, m_produto.GetNomeProdutoServicoSemGrade(), 200);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
