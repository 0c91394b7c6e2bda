// The unit sale price of a product for a branch from a price table: the
// table's row by grade level, kits summed from their components, IPI and the
// suggested discount. The double steps are the ones the price has always
// taken; nowhere else does money pass through a double.
#include <cstring>
#include <set>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

// CY is a 64-bit integer counting ten-thousandths, so cutting to two places turns 33333 (3.3333)
// into 33300 (3.33). Digits are dropped, not rounded.
CY Trunca(CY valor, int16_t decimais = 2) {
    CQHCurrencyEx c(valor, decimais, ARREDONDAMENTO_TRUNCA);
    c.Normaliza();
    return c.m_valor;
}

double Double(CY valor) {
    double d = 0;
    VarR8FromCy(valor, &d);
    return d;
}

// The conversion rounds to four decimals, so callers that need cents pass the result through
// Trunca. That first rounding also absorbs the tiny error of a double just below a whole cent.
CY Moeda(double valor) {
    CY c{};
    VarCyFromR8(valor, &c);
    return c;
}

}  // namespace

// Entry point of a look-up: it starts with an empty kit path and a cleared error, so m_erroPreco
// speaks of the latest call only. Components go through PrecoUnitario instead, because they must
// share the path and must not wipe the error. A null buffer makes the call open the product files
// itself.
long CServidorConexaoVelmo::GetPrecoUnitarioVenda(uint32_t filial, uint32_t chave, uint32_t tabela,
                                                  _REG_QH_TABELA_PRECO_VALORPS* valor,
                                                  CQHArqBufferProdutoServico* buffer) {
    std::set<uint32_t> caminho;
    m_erroPreco = CQHDadosErro();
    return PrecoUnitario(filial, chave, tabela, valor, buffer, &caminho);
}

// Prices one key in steps: read the key, choose the table's row, read the product, then let
// PrecoDoProduto do the sums. It calls itself, through PrecoDoProduto, once for each kit component
// of the branch.
long CServidorConexaoVelmo::PrecoUnitario(uint32_t filial, uint32_t chave, uint32_t tabela,
                                          _REG_QH_TABELA_PRECO_VALORPS* valor,
                                          CQHArqBufferProdutoServico* buffer,
                                          std::set<uint32_t>* caminho) {
    std::memset(valor, 0, sizeof *valor);
    // Declared at function level because buffer may point into it until the end. Components
    // receive that same buffer, so the files are opened once for a whole kit.
    ProdutosAbertos proprio;
    if (buffer == nullptr) {
        if (const long r = AbreProdutos(&proprio); r < 0) return r;
        buffer = proprio.buffer;
    }
    REG_QH_PRODUTO_SERVICO_CHAVE registroChave{};
    if (const long r = StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(chave, &registroChave));
        r < 0) {
        return r;
    }

    // The table's row: the exact key, else the deepest grade level that
    // matches (the first row of a level wins).
    {
        // Only the items of this key or its product, not the whole table.
        _REG_QH_TABELA_PRECOPS tabelaPreco{};
        std::vector<_REG_QH_TABELA_PRECO_ITEMPS> itens;
        if (const long r = ItensDoPreco(tabela, chave, registroChave.PonteiroVelmoProdutoServico,
                                        &tabelaPreco, &itens);
            r < 0) {
            return r;
        }
        // Deepest grade level taken so far, -1 for none. For a key with grades 1, 2, 3 the rows
        // (0,0,0), (1,0,0) and (1,5,0) raise it to 0 and then 1; the third differs in grade 2 and
        // takes nothing, so the second row's price stands.
        int nivel = -1;
        for (const _REG_QH_TABELA_PRECO_ITEMPS& item : itens) {
            bool toma = false;
            bool para = false;
            if (item.PonteiroProdutoServicoChave == chave) {
                toma = para = true;
            } else if (item.PonteiroVelmoProdutoServico == registroChave.PonteiroVelmoProdutoServico) {
                const bool g1 = item.PonteiroVelmoItemGrade1 == registroChave.PonteiroVelmoItemGrade1;
                const bool g2 = item.PonteiroVelmoItemGrade2 == registroChave.PonteiroVelmoItemGrade2;
                const bool g3 = item.PonteiroVelmoItemGrade3 == registroChave.PonteiroVelmoItemGrade3;
                // A zero grade in a row stands for any value, but only from the right: a row with
                // grade 1 empty and a later grade filled is ignored.
                if (item.PonteiroVelmoItemGrade1 == 0) {
                    if (item.PonteiroVelmoItemGrade2 == 0 && item.PonteiroVelmoItemGrade3 == 0 &&
                        nivel < 0) {
                        toma = true;
                        nivel = 0;
                    }
                } else if (g1 && item.PonteiroVelmoItemGrade2 == 0) {
                    if (nivel < 1) {
                        toma = true;
                        nivel = 1;
                    }
                } else if (g1 && g2 && item.PonteiroVelmoItemGrade3 == 0) {
                    if (nivel < 2) {
                        toma = true;
                        nivel = 2;
                    }
                } else if (g1 && g2 && g3) {
                    // A full grade match ranks with the exact key and ends the search, so
                    // whichever of the two comes first in the list decides.
                    toma = para = true;
                }
            }
            // When no row is taken the price stays 0. That is not an error: a kit is then summed
            // from its parts and other products come back at 0.
            if (toma) {
                valor->VlrUnitario = item.PrecoVenda;
                valor->DescontoMaximo = item.DescontoMaximo;
            }
            if (para) break;
        }
        const uint8_t considerarIPI = tabelaPreco.ConsiderarIPI;

        _REG_QH_PRODUTO_SERVICOPS produto{};
        const long leitura = LeProdutoServico(chave, &produto, kLeIPI | kLeComposicao, buffer);
        // The product copy owns its tax and composition lists, so it is released on the failure
        // path too, and on success only after PrecoDoProduto has read them.
        if (leitura < 0) {
            CQHDadosProdutoServico::LiberaCopia(produto);
            return leitura;
        }
        const long r = PrecoDoProduto(filial, chave, tabela, considerarIPI, produto, valor, buffer,
                                      caminho);
        CQHDadosProdutoServico::LiberaCopia(produto);
        // A non-negative status from reading the product is passed on when the pricing succeeds.
        return r < 0 ? r : leitura;
    }
}

// Expects valor to hold the row's price and maximum discount. The order matters: IPI is worked out
// on the unit price, the applied price is their sum, and the suggested discount is a percentage of
// that sum.
long CServidorConexaoVelmo::PrecoDoProduto(uint32_t filial, uint32_t chave, uint32_t tabela,
                                           uint8_t considerarIPI,
                                           const _REG_QH_PRODUTO_SERVICOPS& produto,
                                           _REG_QH_TABELA_PRECO_VALORPS* valor,
                                           CQHArqBufferProdutoServico* buffer,
                                           std::set<uint32_t>* caminho) {
    // A kit without a price of its own: the sum of its components.
    if (valor->VlrUnitario.int64 == 0) {
        if (produto.EhKitProduto == 0) return 0;
        // A kit met again on its own path would price itself for ever.
        if (!caminho->insert(chave).second) return ComposicaoCircular(produto);
        for (uint32_t i = 0; i < produto.QuantidadeComposicao; ++i) {
            const _REG_QH_PRODUTO_SERVICO_COMPOSICAOPS& componente = produto.ListaComposicao[i];
            // A composition can differ by branch; lines of other branches add nothing.
            if (componente.PonteiroFilial != filial) continue;
            _REG_QH_TABELA_PRECO_VALORPS preco{};
            const long r = PrecoUnitario(filial, componente.PonteiroProdutoServicoChave, tabela,
                                         &preco, buffer, caminho);
            if (r < 0) return r;
            CY parcela{};
            // Cents are cut twice, on the component's price and on the product: 3.3333 becomes
            // 3.33, times 1.5555 is 5.1798, which adds 5.17. The applied price is used, so the
            // component's own IPI is included.
            VarCyMul(Trunca(preco.VlrUnitarioAplicado), componente.Quantidade, &parcela);
            valor->VlrUnitario.int64 += Trunca(parcela).int64;
        }
        // The set holds the kits on the current path, not all kits seen. Without this removal a
        // kit used in two places of the composition would be reported as circular.
        caminho->erase(chave);
    }

    if (considerarIPI != 0 && produto.TipoProdutoServico == 'P') {
        // The branch's own entry ends the search. An entry for branch 0 serves as the general one,
        // and a later general entry replaces an earlier one.
        const _REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS* ipi = nullptr;
        for (uint32_t i = 0; i < produto.QuantidadeIPI; ++i) {
            const auto& e = produto.ListaIPI[i];
            if (e.PonteiroFilial == filial) {
                ipi = &e;
                break;
            }
            if (e.PonteiroFilial == 0) ipi = &e;
        }
        if (ipi != nullptr && ipi->ImunidadeIsencaoNaoTributadaIPI == 0 &&
            ipi->SuspensaoOuAliquotaZeroIPI == 0) {
            // Type 1 is an amount per unit, used as it stands; type 2 is a percentage; other types
            // leave IPI at 0.
            if (ipi->TipoIPI == 1) {
                valor->VlrUnitarioIPI = ipi->AliquotaValorIPI;
            } else if (ipi->TipoIPI == 2) {
                // Worked example: 19.9999 is cut to 19.99, a reduction of 33.3333% leaves 13.32,
                // and 7.77% of that is 1.0349, so IPI is 1.03. The reduction keeps its four
                // decimals while the rate is cut to two.
                CY base = Trunca(valor->VlrUnitario);
                if (ipi->PercentualReducaoBCIPI.int64 != 0 &&
                    ipi->DataValidadeReducaoBCIPI >= Hoje()) {
                    const double reducao = Double(ipi->PercentualReducaoBCIPI);
                    base = Trunca(Moeda(Double(base) * (1.0 - reducao / 100.0)));
                }
                const double aliquota = Double(Trunca(ipi->AliquotaValorIPI));
                valor->VlrUnitarioIPI = Trunca(Moeda(Double(base) * aliquota / 100.0));
            }
        }
    }

    valor->VlrUnitarioAplicado.int64 = valor->VlrUnitario.int64 + valor->VlrUnitarioIPI.int64;

    if (produto.DescontoSugerido.int64 != 0) {
        // 23.4567 at 15.5555% is computed as 23.45 x 15.55%, which is 3.6464 and gives 3.64.
        const double aplicado = Double(Trunca(valor->VlrUnitarioAplicado));
        const double percentual = Double(Trunca(produto.DescontoSugerido));
        valor->DescontoSugerido = Trunca(Moeda(aplicado * percentual / 100.0));
    }
    // The maximum is an amount, not a percentage, and 0 means no limit.
    if (valor->DescontoMaximo.int64 > 0 &&
        valor->DescontoSugerido.int64 > valor->DescontoMaximo.int64) {
        valor->DescontoSugerido = valor->DescontoMaximo;
    }
    return 0;
}

// Records the error in m_erroPreco under the name of the kit that was met again; the calls above
// it just pass the status up.
long CServidorConexaoVelmo::ComposicaoCircular(const _REG_QH_PRODUTO_SERVICOPS& produto) {
    const std::string nome = Texto(produto.NomeProdutoServico, produto.TamanhoNome);
    bool erro = false;
    std::string texto = ::LeMensagem(kMensagemComposicaoCircular, erro);
    // The name is put in by replacement, so percent signs in it have no effect. If the message
    // cannot be read, the name alone becomes the text.
    const size_t marca = texto.find("%s");
    if (!erro && marca != std::string::npos) texto.replace(marca, 2, nome);
    m_erroPreco.SetErro(QH_E_COMPOSICAO_CIRCULAR, kCodigoServidor);
    m_erroPreco.SetCodigoErro(kMensagemComposicaoCircular);
    m_erroPreco.SetTipoErro(CQHDadosErro::kErro);
    m_erroPreco.SetMensagemErro(erro ? nome : texto);
    return QH_E_COMPOSICAO_CIRCULAR;
}
