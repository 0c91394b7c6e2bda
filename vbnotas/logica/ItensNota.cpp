/*
 * Turns the entry fields into coupon items, and coupon items back into fields and grid texts,
 * working on the coupon that the pages object lends. Adiciona and Remove change that coupon only
 * through the rules object; a refusal is reported, and a success runs the caller's callback before
 * the pages are refreshed. ProdutoDigitado, Item and Texto only read the coupon and fetch product
 * and unit records through LeProduto.
 */
#include "vbnotas/logica/ItensNota.h"

#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/PaginasNota.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

constexpr const char* kCompilacao = __DATE__ " " __TIME__;

// A product and its unit through the data buffer; a failing read leaves
// them empty (shown as empty texts).
void LeProduto(CQHBufferDados* conexao, uint32_t numero, CQHDadosProdutoServico& produto,
               CQHDadosUnidadeMedida& unidade) {
    // Without a connection or a product number both records stay as constructed. The unit is read
    // second because its number comes from the product record.
    if (conexao == nullptr || numero == 0) return;
    conexao->LeBufferProdutoServico(numero, &produto, 1);
    if (produto.GetPonteiroUnidadeMedida() != 0)
        conexao->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
}

}  // namespace

void CItensNota::ProdutoDigitado(EntradaItem& entrada) {
    // Returns with the entry untouched, flags included, while the rules are not initialised or no
    // product is typed.
    if (!m_paginas.RegrasInicializadas() || entrada.produto == 0) return;
    const CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    LeProduto(m_paginas.GetConexoes(), entrada.produto, produto, unidade);
    entrada.unidade = produto.GetPonteiroUnidadeMedida() != 0 ? unidade.GetCodigo() : "";
    entrada.casasVlrUnitario = produto.GetCasasDecimaisValorUnitario();
    // Cleared before the early return below, so flags left by the previous product cannot make the
    // page show an old price or discount as new.
    entrada.temPreco = entrada.temDesconto = false;
    const uint32_t tabela = cupom.GetPonteiroTabelaPrecoProduto();
    // Unit and decimals are already filled in here; price and discount keep their old contents,
    // and the false flags tell the caller to leave those fields alone.
    if (tabela == 0) return;
    CQHDadosTabelaPrecoValor valor;
    entrada.vlrUnitario = m_paginas.GetLogica().GetRegras().GetPrecoUnitarioVenda(
        cupom.GetPonteiroFilial(), entrada.produto, tabela, &valor);
    entrada.temPreco = true;
    // Only kind 'P' brings a suggested discount. For other kinds the discount and percentual stay
    // as they were, with temDesconto false.
    if (produto.GetTipoProdutoServico() == 'P') {
        entrada.descontoUnitario = produto.GetDescontoSugerido();
        entrada.percentual = true;
        entrada.temDesconto = true;
    }
}

CQHDadosCupomItem CItensNota::MontaItem(const EntradaItem& e) {
    CQHDadosCupomItem item;
    item.SetQuantidade(e.quantidade);
    item.SetVlrUnitario(e.vlrUnitario);
    item.SetDescontoUnitarioDigitado(e.descontoUnitario);
    item.SetPonteiroProdutoServicoChave(e.produto);
    // The number alone does not tell what it means: 10 with percentual set is ten percent, without
    // it an amount of 10 per unit.
    item.SetTipoDescontoDigitado(e.percentual ? CQHDadosCupom::kDescontoPercentual
                                              : CQHDadosCupom::kDescontoValor);
    item.SetTipoProdutoServico('P');
    return item;
}

bool CItensNota::Adiciona(const EntradaItem& entrada, const std::function<void()>& aoAceitar) {
    CQHDadosCupomItem item = MontaItem(entrada);
    // The rules object receives the working coupon itself, so an accepted item is already in it
    // when the callback runs.
    if (!m_paginas.GetLogica().GetRegras().AdicionaNovoItem(&m_paginas.GetCupomTrabalho(), &item,
                                                            false, false)) {
        m_paginas.ReportaRecusa();
        return false;
    }
    // The callback may be empty. It runs before the refresh, so the pages are redrawn after the
    // caller has cleared its fields.
    if (aoAceitar) aoAceitar();
    m_paginas.AtualizaPastas();
    return true;
}

bool CItensNota::Remove(int linha, const std::function<void()>& aoAceitar) {
    CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    // With three items, rows 0 to 2 pass; -1 or 3 returns false without a message, unlike a
    // refusal by the rules.
    if (linha < 0 || linha >= cupom.GetQuantidadeItem()) return false;
    // The rules remove by the number the item carries, not by its grid row. It is copied out
    // first, so nothing refers to the item once the coupon changes.
    const uint32_t numero = cupom.GetRefItem(linha).GetNumeroItem();
    if (!m_paginas.GetLogica().GetRegras().RemoveItemCupomFiscal(&cupom, numero)) {
        m_paginas.ReportaRecusa();
        return false;
    }
    if (aoAceitar) aoAceitar();
    m_paginas.AtualizaPastas();
    return true;
}

bool CItensNota::Item(int linha, EntradaItem& e) {
    const CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    if (linha < 0 || linha >= cupom.GetQuantidadeItem()) return false;
    const CQHDadosCupomItem& item = cupom.GetRefItem(linha);
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    LeProduto(m_paginas.GetConexoes(), item.GetPonteiroProdutoServicoChave(), produto, unidade);
    // Starts from defaults so that nothing of a previous entry remains; a row that does not exist
    // leaves the caller's entry as it was.
    e = EntradaItem();
    e.produto = item.GetPonteiroProdutoServicoChave();
    e.tipo = item.GetTipoProdutoServico();
    e.quantidade = item.GetQuantidade();
    e.unidade = unidade.GetCodigo();
    e.vlrUnitario = item.GetVlrUnitario();
    // The discount as typed, paired with its kind below, is what MontaItem needs to build the item
    // again. Grid column 6 shows a different field, the item's unit discount value.
    e.descontoUnitario = item.GetDescontoUnitarioDigitado();
    e.percentual = item.GetTipoDescontoDigitado() == CQHDadosCupom::kDescontoPercentual;
    e.casasVlrUnitario = produto.GetCasasDecimaisValorUnitario();
    // A stored item has both values, so both flags are set without looking at the price table,
    // unlike in ProdutoDigitado.
    e.temPreco = e.temDesconto = true;
    return true;
}

int CItensNota::Quantidade() { return m_paginas.GetCupomTrabalho().GetQuantidadeItem(); }

std::string CItensNota::Texto(int linha, int coluna) {
    const CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    if (linha < 0 || linha >= cupom.GetQuantidadeItem()) return {};
    const CQHDadosCupomItem& item = cupom.GetRefItem(linha);
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    // Only these columns use the product or unit record, so the others cost no read. A new column
    // that needs either must be added to this test, or it will show empty text.
    if ((coluna >= 1 && coluna <= 4) || coluna == 10)
        LeProduto(m_paginas.GetConexoes(), item.GetPonteiroProdutoServicoChave(), produto, unidade);
    switch (coluna) {
        case 0:
            return item.GetTipoProdutoServico() == 'P'   ? "P"
                   : item.GetTipoProdutoServico() == 'S' ? "S"
                                                         : "";
        case 1:
            return produto.GetCodigoProdutoServico();
        case 2:
            return produto.GetNomeProdutoServico();
        case 3:
            // The number of decimals comes from the unit, which is why the quantity column needs
            // the read above.
            return CPaginasNota::TextoQuantidade(item.GetQuantidade(), unidade.GetCasasDecimais());
        case 4:
            return unidade.GetCodigo();
        case 5:
            return CPaginasNota::TextoValor(item.GetVlrUnitario());
        case 6:
            return CPaginasNota::TextoValor(item.GetVlrDescontoUnitario());
        case 7:
            return CPaginasNota::TextoValor(item.GetVlrFinalItem());
        case 8:
            // The field holds a character code: 70 becomes "F", and 0 gives empty text instead of
            // a string holding a null character.
            return item.GetSituacaoTributaria()
                       ? std::string(1, static_cast<char>(item.GetSituacaoTributaria()))
                       : std::string();
        case 9:
            return CPaginasNota::TextoValor(item.GetAliquota());
        case 10:
            return produto.GetCodigoProdutoServicoVelmo();
        case 11: {
            // An item typed before any price table was chosen has none: an
            // empty cell, not a failed read that would end the program.
            if (item.GetPonteiroTabelaPreco() == 0) return {};
            CQHDadosTabelaPreco tabela;
            CQHBufferDados* conexao = m_paginas.GetConexoes();
            // A missing connection counts as a failed read, and the report below then gives 0 as
            // the server code.
            const long r =
                conexao ? conexao->LeBufferTabelaPreco(item.GetPonteiroTabelaPreco(), &tabela, 1)
                        : -1;
            if (r < 0)
                ReportaErroFatal(
                    static_cast<uint32_t>(r), 407542,
                    conexao ? static_cast<int32_t>(conexao->GetUltimoErro()->GetCodigoServidor())
                            : 0,
                    "VbNotasGridItem", 131, kCompilacao);
            return tabela.GetCodigoTabelaPreco();
        }
        case 12:
            return item.GetSituacaoItem() == 1   ? "Emitido"
                   : item.GetSituacaoItem() == 2 ? "Cancelado"
                                                 : "";
        default:
            return {};
    }
}
