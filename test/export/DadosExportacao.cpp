// vb_dados_exportacao: what an export file of the server's company should
// hold, as JSON for the export reader: the stored configuration and the
// stored records it exports, each field's source by its field code.
//   vb_dados_exportacao EMPRESA CODIGO 0 FILIAL TABELA   (products)
//   vb_dados_exportacao EMPRESA CODIGO 1 FILIAL ECF INICIO FIM   (coupons)
//   vb_dados_exportacao EMPRESA   (the stored configurations: "KIND CODE" lines)
// Amounts are counts of 1/10,000; texts are the stored Windows-1252 bytes.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

// Adds nothing to its base; Inicializa opens the company and GetConexoes then hands out the buffer
// that the searches and record reads go through.
class Leitor : public CQHBaseParaRotinas {};

// Makes a quoted JSON string. Bytes from 0x80 up pass unchanged, so the reader must decode the
// output as Windows-1252, not UTF-8. The loop variable is unsigned for their sake: as negative
// signed values they would fall into the control character branch.
std::string Texto(const std::string& t) {
    std::string r = "\"";
    for (unsigned char c : t) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            r += u;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r + "\"";
}
std::string Caractere(uint8_t c) { return Texto(c ? std::string(1, static_cast<char>(c)) : ""); }
std::string N(int64_t n) { return std::to_string(n); }
// Writes the raw integer of the currency value, so nothing is rounded: 1.50 comes out as 15000.
std::string V(CY v) { return std::to_string(v.int64); }

// {"code": source, ...}
class Objeto {
public:
    // JSON names must be strings, so code 5 becomes the name "5".
    Objeto& Campo(int codigo, const std::string& valor) {
        return Nome(std::to_string(codigo), valor);
    }
    // The name is escaped here but the value is inserted as it stands, so it must already be JSON,
    // as made by Texto, N, V, Junta or Fim. The first pair opens the brace and later ones start
    // with a comma. Repeated names are not detected.
    Objeto& Nome(const std::string& nome, const std::string& valor) {
        m_texto += (m_texto.empty() ? "{" : ",") + Texto(nome) + ":" + valor;
        return *this;
    }
    // The closing brace goes onto a copy, so the object itself stays open. Without pairs m_texto
    // has no opening brace yet, hence the separate "{}".
    std::string Fim() const { return m_texto.empty() ? "{}" : m_texto + "}"; }

private:
    std::string m_texto;
};

// The items must already be JSON. The comma goes before every item but the first: 1 and 2 give
// [1,2], and an empty vector gives [].
std::string Junta(const std::vector<std::string>& itens) {
    std::string r = "[";
    for (size_t i = 0; i < itens.size(); ++i) r += (i ? "," : "") + itens[i];
    return r + "]";
}

// Describes the layout of the export: its code, its separator and its columns in their stored
// order.
std::string Configuracao(const CQHDadosExportacao& e) {
    std::vector<std::string> campos;
    for (int i = 0; i < e.GetQuantidadeCampo(); ++i) {
        const CQHDadosExportacaoCampo& c = e.GetRefCampo(i);
        // Each column is an array without names, so the reader depends on this order of six
        // numbers. The cast makes the separator a byte value from 0 to 255 whatever the sign of
        // char; '/' gives 47.
        campos.push_back(
            Junta({N(c.GetCampo()), N(c.GetTamanho()), N(c.GetDecimais()), N(c.GetVirgula()),
                   N(c.GetFormatoDataHora()), N(static_cast<uint8_t>(c.GetSeparadorDataHora()))}));
    }
    // The separator is written as a number too, so a semicolon reads 59 and a tab 9, with no
    // escaping involved.
    return Objeto()
        .Nome("codigo", Texto(e.GetCodigo()))
        .Nome("separador", N(static_cast<uint8_t>(e.GetSeparador())))
        .Nome("campos", Junta(campos))
        .Fim();
}

// Builds one coupon as a nested object: codes 0 to 30 stand at the top, 31 to 60 in each entry of
// "itens", and 61 to 63 in each entry of "formas" inside "pagamentos". The coupon holds only
// pointers to the branch, printer, seller and similar records, so these are read through f.
std::string Cupom(CQHBufferDados& f, const CQHDadosCupom& c) {
    CQHDadosFilial filial;
    CQHDadosEmissorECF ecf;
    CQHDadosTabelaPreco tp, ts;
    CQHDadosVendedor vendedor;
    CQHDadosCliente cliente;
    CQHDadosCondicaoPagto condicao;
    // A zero pointer means the coupon names no such record. The read is then skipped and the
    // fields come from the object as it was constructed, so every code is still present in the
    // output.
    if (c.GetPonteiroFilial()) f.LeBufferFilial(c.GetPonteiroFilial(), &filial);
    if (c.GetPonteiroEmissorECF()) f.LeBufferEmissorECF(c.GetPonteiroEmissorECF(), &ecf, 255);
    if (c.GetPonteiroTabelaPrecoProduto())
        f.LeBufferTabelaPreco(c.GetPonteiroTabelaPrecoProduto(), &tp, 1);
    if (c.GetPonteiroTabelaPrecoServico())
        f.LeBufferTabelaPreco(c.GetPonteiroTabelaPrecoServico(), &ts, 1);
    if (c.GetPonteiroVendedor()) f.LeBufferVendedor(c.GetPonteiroVendedor(), &vendedor);
    if (c.GetPonteiroCliente()) f.LeBufferCliente(c.GetPonteiroCliente(), &cliente);
    // Codes 29 and 30 describe the condition of the first payment alone. The count is tested first
    // so that entry 0 is not asked of a coupon without payments.
    if (c.GetQuantidadePagamento() && c.GetRefPagamento(0).GetPonteiroCondicaoPagamento())
        f.LeBufferCondicaoPagto(c.GetRefPagamento(0).GetPonteiroCondicaoPagamento(), &condicao, 1);
    // Codes 25 to 28 come from the consumer data kept in the coupon, first entry only, while code
    // 24 comes from the customer record the coupon points to. The two can differ.
    CQHDadosCupomDadosCliente consumidor;
    if (c.GetQuantidadeCliente() > 0) consumidor = c.GetRefCliente(0);
    Objeto o;
    // Codes 0 to 15 are the coupon's own values; 16 to 30 come from the records gathered above.
    // The object is left open here, since the items and payments are added at the end.
    o.Campo(0, N(c.GetNumeroCOO()))
        .Campo(1, N(c.GetNumeroCCF()))
        .Campo(2, N(c.GetDataMovimentacao()))
        .Campo(3, N(c.GetDataEmissao()))
        .Campo(4, N(c.GetHoraEmissao()))
        .Campo(5, Texto(GetNomeOrigemDocumento(c.GetTipoOrigem())))
        .Campo(6, N(c.GetSituacao()))
        .Campo(7, Texto(c.GetMD5_Emissor()))
        .Campo(8, V(c.GetVlrDescontoEspecial()))
        .Campo(9, V(c.GetVlrDescontoCondicaoPgto()))
        .Campo(10, V(c.GetVlrAcrescimosCondicaoPagto()))
        .Campo(11, V(c.GetVlrTotalDescontosItens()))
        .Campo(12, V(c.GetVlrTotalAcrescimosItens()))
        .Campo(13, V(c.GetVlrTotalItens()))
        .Campo(14, V(c.GetVlrTotalAPagar()))
        .Campo(15, V(c.GetVlrTotalRecebido()))
        .Campo(16, Texto(filial.GetCodigo()))
        .Campo(17, Texto(filial.GetCnpjCpf()))
        .Campo(18, N(ecf.GetNroCaixa()))
        .Campo(19, Texto(ecf.GetCodigo()))
        .Campo(20, Texto(ecf.GetNumeroSerial()))
        .Campo(21, Texto(tp.GetCodigoTabelaPreco()))
        .Campo(22, Texto(ts.GetCodigoTabelaPreco()))
        .Campo(23, Texto(vendedor.GetCodigo()))
        .Campo(24, Texto(cliente.GetCodigo()))
        .Campo(25, Texto(consumidor.GetCpfCnpj()))
        .Campo(26, Caractere(consumidor.GetTipoPessoa()))
        .Campo(27, N(consumidor.GetExterior()))
        .Campo(28, Texto(consumidor.GetNomeCliente()))
        .Campo(29, Texto(condicao.GetCodigo()))
        .Campo(30, Texto(condicao.GetNome()));
    std::vector<std::string> itens;
    for (int i = 0; i < c.GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& it = c.GetRefItem(i);
        // Declared inside the loop so that an item whose product has no code or no unit does not
        // show those of the item before it.
        CQHDadosProdutoServico produto;
        CQHDadosUnidadeMedida unidade;
        CQHDadosProdutoServicoCodigo codigo;
        // This read has to come first: both the code entry and the pointer to the unit are taken
        // from the product.
        f.LeBufferProdutoServico(it.GetPonteiroProdutoServicoChave(), &produto, 0xFFFF);
        if (produto.GetQuantidadeCodigo() > 0) codigo = produto.GetRefCodigo(0);
        if (produto.GetPonteiroUnidadeMedida())
            f.LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
        // Codes 31 to 50 are stored in the item itself, 51 to 54 in the product's first code
        // entry, 55 to 59 in the product, and 60 in its unit. The same codes recur in each item's
        // object, so the position in the array tells items apart.
        itens.push_back(Objeto()
                            .Campo(31, V(it.GetQuantidade()))
                            .Campo(32, V(it.GetVlrUnitario()))
                            .Campo(33, V(it.GetVlrTotalItem()))
                            .Campo(34, V(it.GetVlrTotalDesconto()))
                            .Campo(35, V(it.GetVlrTotalAcrescimo()))
                            .Campo(36, V(it.GetVlrTotalAproxTributos()))
                            .Campo(37, V(it.GetVlrDescontoRateio()))
                            .Campo(38, V(it.GetVlrAcrescimoRateio()))
                            .Campo(39, V(it.GetVlrFinalItem()))
                            .Campo(40, V(it.GetAliquota()))
                            .Campo(41, V(it.GetVlrAliquota()))
                            .Campo(42, V(it.GetVlrIPI()))
                            .Campo(43, V(it.GetVlrPis()))
                            .Campo(44, V(it.GetVlrCofins()))
                            .Campo(45, N(it.GetNumeroItem()))
                            .Campo(46, N(it.GetCodigoTipoItem()))
                            .Campo(47, N(it.GetSituacaoItem()))
                            .Campo(48, Caractere(it.GetTipoProdutoServico()))
                            .Campo(49, Caractere(it.GetSituacaoTributaria()))
                            .Campo(50, Texto(it.GetComplemento()))
                            .Campo(51, Texto(codigo.GetCodigoPadrao()))
                            .Campo(52, Texto(codigo.GetCodigoReferencia()))
                            .Campo(53, Texto(codigo.GetCodigoBarras()))
                            .Campo(54, Texto(codigo.GetCodigoGTIN()))
                            .Campo(55, Texto(produto.GetNomeProdutoServico()))
                            .Campo(56, Texto(produto.GetCodigoNCM()))
                            .Campo(57, Texto(produto.GetCodigoItemGrade1()))
                            .Campo(58, Texto(produto.GetCodigoItemGrade2()))
                            .Campo(59, Texto(produto.GetCodigoItemGrade3()))
                            .Campo(60, Texto(unidade.GetCodigo()))
                            .Fim());
    }
    std::vector<std::string> pagamentos;
    // A payment becomes an object with two arrays: its installments, as pairs of amount and due
    // date, and the forms it was paid with.
    for (int p = 0; p < c.GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pg = c.GetRefPagamento(p);
        std::vector<std::string> parcelas, formas;
        for (int i = 0; i < pg.GetQuantidadeParcela(); ++i)
            parcelas.push_back(Junta({V(pg.GetRefParcela(i).GetVlrParcela()),
                                      N(pg.GetRefParcela(i).GetDataVencimento())}));
        for (int i = 0; i < pg.GetQuantidadeFormaPagamento(); ++i) {
            const CQHDadosCupomFormaPagamento& fp = pg.GetRefFormaPagamento(i);
            // Supplies only codes 61 and 62; the entry indicator and the amounts received belong
            // to the coupon's own entry.
            CQHDadosFormaPagto registro;
            f.LeBufferFormaPagto(fp.GetPonteiroFormaPagamento(), &registro);
            std::vector<std::string> indices;
            // Each pair ties the form to an installment: its index, then the amount received for
            // it. 10.00 received for index 1 gives [1,100000].
            for (int k = 0; k < fp.GetQuantidadeIndiceParcela(); ++k)
                indices.push_back(Junta({N(fp.GetRefIndiceParcela(k).GetIndiceParcela()),
                                         V(fp.GetRefIndiceParcela(k).GetVlrRecebidoParcela())}));
            formas.push_back(Objeto()
                                 .Campo(61, Texto(registro.GetCodigo()))
                                 .Campo(62, Texto(registro.GetDescricao()))
                                 .Campo(63, N(fp.GetIndicadorEntrada()))
                                 .Nome("indices", Junta(indices))
                                 .Fim());
        }
        pagamentos.push_back(
            Objeto().Nome("parcelas", Junta(parcelas)).Nome("formas", Junta(formas)).Fim());
    }
    return o.Nome("itens", Junta(itens)).Nome("pagamentos", Junta(pagamentos)).Fim();
}

// Builds one product as a flat object with codes 0 to 10. These codes are numbered apart from the
// coupon's: 0 is the unit price here but the COO number there, so a code has a meaning only
// together with the export's kind.
std::string Produto(CQHBufferDados& f, const CQHDadosProdutoServico& p, uint32_t filial,
                    uint32_t tabela) {
    CQHDadosProdutoServicoCodigo codigo;
    if (p.GetQuantidadeCodigo() > 0) codigo = p.GetRefCodigo(0);
    CQHDadosTabelaPrecoValor preco;
    // The price depends on branch and price table, so it is looked up by the product's key instead
    // of being taken from p.
    f.GetPrecoUnitarioVenda(filial, p.GetPonteiroProdutoServicoChave(), tabela, &preco);
    return Objeto()
        .Campo(0, V(preco.GetVlrUnitarioAplicado()))
        .Campo(1, V(p.GetDescontoSugerido()))
        .Campo(2, N(p.GetCodigoTIPI()))
        .Campo(3, Texto(codigo.GetCodigoPadrao()))
        .Campo(4, Texto(codigo.GetCodigoReferencia()))
        .Campo(5, Texto(codigo.GetCodigoBarras()))
        .Campo(6, Texto(codigo.GetCodigoGTIN()))
        .Campo(7, Texto(p.GetNomeProdutoServico()))
        .Campo(8, Texto(p.GetCodigoNCM()))
        .Campo(9, Caractere(p.GetIndicadorPPT()))
        .Campo(10, Caractere(p.GetIndicadorIAT()))
        .Fim();
}

// Accepts digits only, so "-1", "+5" and " 7" are refused, as is an empty text. The limit of nine
// digits keeps the largest value, 999999999, within 32 bits, so stoul cannot throw and the cast
// loses nothing. On refusal the target is left unchanged.
bool Numero(const char* texto, uint32_t* valor) {
    if (!*texto || std::strspn(texto, "0123456789") != std::strlen(texto) || std::strlen(texto) > 9)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(texto));
    return true;
}

}  // namespace

// The stored configurations of kinds 0 and 1.
int Lista(const char* empresa) {
    Leitor leitor;
    if (leitor.Inicializa(empresa, 1, 1) < 0) return 1;
    for (uint8_t tipo : {0, 1}) {
        _REG_QH_FILTRO_EXPORTACAOPS filtro{};
        // Only the kind is set here; main, which wants a single configuration, fills in the code
        // as well.
        filtro.TipoExportacao = tipo;
        T_Lista<CQHDadosExportacao> lista;
        if (leitor.GetConexoes()->BuscaExportacao(filtro, &lista, 0) < 0) return 1;
        for (int i = 0; i < lista.GetQuantidade(); ++i)
            std::printf("%u %s\n", tipo, lista.GetRef(i).GetCodigo().c_str());
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 2) {
        // The factory is set before Lista builds its reader, so the reader works on the local
        // server back end. That reader ends with Lista, before the factory is cleared again.
        CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<CQHAcessoServidorLocal>();
        });
        const int r = Lista(argv[1]);
        CQHAcesso::DefineFabricaBackEnd({});
        return r;
    }
    // The meaning of the numbers follows the kind: branch and price table for 0; branch, printer,
    // first and last date for 1.
    uint32_t tipo = 0, p[4] = {};
    // The order matters: argc is tested before argv[3] is parsed, and the kind is known before it
    // decides the exact count. Kind 0 needs 6, which is the program name, company, code, kind and
    // two numbers; kind 1 needs 8. The code must have 1 to 7 characters, which bounds the copy
    // into the filter below.
    bool ok = argc >= 4 && Numero(argv[3], &tipo) && tipo <= 1 && argc == (tipo == 0 ? 6 : 8) &&
              std::strlen(argv[2]) > 0 && std::strlen(argv[2]) < 8;
    // With argc at most 8 the index ends at 3, the last place in p. The first bad number stops the
    // loop.
    for (int i = 4; ok && i < argc; ++i) ok = Numero(argv[i], &p[i - 4]);
    if (!ok) {
        std::fprintf(stderr,
                     "uso: vb_dados_exportacao EMPRESA CODIGO 0 FILIAL TABELA | EMPRESA "
                     "CODIGO 1 FILIAL ECF INICIO FIM\n");
        return 2;
    }
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    // Starts as failure and becomes 0 only once the records have been read, so each path that
    // falls short needs no code of its own.
    int codigo = 1;
    {
        // The inner block ends the reader, and the lists filled through it, before the factory is
        // cleared below.
        Leitor leitor;
        if (leitor.Inicializa(argv[1], 1, 1) < 0) return 1;
        // A reference into the reader, valid only while the reader lives.
        CQHBufferDados& f = *leitor.GetConexoes();
        _REG_QH_FILTRO_EXPORTACAOPS filtro{};
        std::memcpy(filtro.Codigo, argv[2], std::strlen(argv[2]));
        filtro.TipoExportacao = static_cast<uint8_t>(tipo);
        T_Lista<CQHDadosExportacao> lista;
        if (f.BuscaExportacao(filtro, &lista, 0xFFFF) < 0 || lista.GetQuantidade() == 0) {
            std::fprintf(stderr, "vb_dados_exportacao: no export %s of kind %u\n", argv[2], tipo);
        } else {
            // Only the first match is used. The reference points into lista, which must stay
            // unchanged until the configuration is printed.
            const CQHDadosExportacao& e = lista.GetRef(0);
            std::vector<std::string> registros;
            if (tipo == 0) {
                // The configuration stores the categories it exports; their pointers are gathered
                // into the list that the product search takes.
                T_Lista<uint32_t> categorias;
                for (int i = 0; i < e.GetQuantidadeCategoria(); ++i)
                    categorias.Adiciona(e.GetRefCategoria(i).GetPonteiroCategoria());
                T_Lista<CQHDadosProdutoServico> produtos;
                // Finding no products is not a failure: the result is an empty "registros" array
                // and exit code 0.
                if (f.BuscaProdutoServicoPorCategoria(p[0], &categorias, &produtos, 0xFFFF) >= 0) {
                    for (int i = 0; i < produtos.GetQuantidade(); ++i)
                        registros.push_back(Produto(f, produtos.GetRef(i), p[0], p[1]));
                    codigo = 0;
                }
            } else {
                _REG_QH_FILTRO_CUPOMPS fc{};
                fc.PonteiroFilial = p[0];
                fc.PonteiroEmissorECF = p[1];
                fc.DataMovimentacaoInicial = p[2];
                fc.DataMovimentacaoFinal = p[3];
                _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
                T_Lista<CQHDadosCupom> cupons;
                // Two steps: the first call finds the positions of the matching coupons, the
                // second loads the coupons at those positions. The && keeps the second from
                // running on a list that a failed search left behind.
                if (f.BuscaPonteirosCupomFiscal(fc, &posicoes) >= 0 &&
                    f.LePonteirosCupomFiscal(posicoes.Quantidade, posicoes.Lista, &cupons,
                                             0xFFFFFFFF) >= 0) {
                    for (int i = 0; i < cupons.GetQuantidade(); ++i)
                        registros.push_back(Cupom(f, cupons.GetRef(i)));
                    codigo = 0;
                }
                // Runs whether or not the reads succeeded, and after the coupons have been loaded
                // from the positions. The zero initialisation gives the structure a defined state
                // even when the search filled in nothing.
                LiberaLista(&posicoes);
            }
            // Printing waits until everything has been built, so standard output holds either one
            // complete JSON line or nothing.
            if (codigo == 0)
                std::printf("%s\n", Objeto()
                                        .Nome("configuracao", Configuracao(e))
                                        .Nome("registros", Junta(registros))
                                        .Fim()
                                        .c_str());
        }
    }
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
