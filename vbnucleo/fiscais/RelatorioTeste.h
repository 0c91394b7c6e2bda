/*
 * Gives report tests a test back end filled with linked records, and the means to run a report and
 * inspect what it wrote. SetUp stores the base records under fixed keys; a test then adds its own
 * through Dados(), sets the chosen codes on Gerador(), calls Executa and reads Linhas().
 * CupomExemplo points at keys that SetUp stores, so a key changed in one of them must be changed
 * in the other. A table of expected fields can drive both the selection, through Codigos, and the
 * check, through ConfereLinha.
 */
#pragma once
// Test fixture of the data reports: the recording generator behind the test
// back end, the run's user, a small data set (branch 1, ECF 3, seller 4,
// client 5, payment forms 6 cash and 8 card, users 7 and 9, unit 10,
// product 11, price table 12, payment condition 13), and helpers that run a
// report and read the fields of a line by code.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "vbnucleo/fiscais/GeradorGravadorTeste.h"
#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

// CURRENCY is a 64-bit integer scaled by 10000, so Cy(12500) is 1,25 and Cy(770000) is 77,00.
// Passing the scaled integer keeps floating-point rounding out of the test values.
inline CURRENCY Cy(int64_t decimilesimos) {
    CURRENCY v{};
    v.int64 = decimilesimos;
    return v;
}

// Expected field of a line: its text, width and column kind.
struct CampoEsperado {
    // ConfereLinha finds the field by this code; the place in the table matters only to Codigos,
    // which keeps its order.
    uint16_t codigo;
    std::string texto;
    // Compared with both the width of the written field and the width in its description, so the
    // two must agree.
    uint16_t largura;
    uint16_t tipo;
};

class RelatorioTeste : public ::testing::Test {
protected:
    // GoogleTest calls this on a new fixture object before each test body, so the base records are
    // stored again for every test. The first argument of DefineRegistro is the key by which other
    // records point at the entry.
    void SetUp() override {
        CQHDadosUsuario usuario;
        usuario.SetNome("Supervisor");
        // User 7 is the one Executa runs as. Only 7 and 9 are stored here, so a test can use
        // another number for a user that cannot be read.
        Dados().DefineRegistro<CQHDadosUsuario>(7, usuario);
        usuario.SetNome("Caixa");
        Dados().DefineRegistro<CQHDadosUsuario>(9, usuario);

        CQHDadosFilial filial;
        filial.SetPonteiroFilial(1);
        filial.SetCodigo("001");
        filial.SetNomeFantasia("Loja Centro");
        filial.SetRazaoSocial("Loja Centro Ltda");
        Dados().DefineRegistro<CQHDadosFilial>(1, filial);

        CQHDadosEmissorECF ecf;
        ecf.SetPonteiroECF(3);
        // Ties the ECF to the branch stored above. Both records also carry their own key,
        // repeating the one they are stored under.
        ecf.SetPonteiroFilial(1);
        ecf.SetCodigo("ECF01");
        ecf.SetMarca("ZV");
        ecf.SetModelo("ZV-1");
        ecf.SetNumeroSerial("ZV2026ECF00000000001");
        ecf.SetNroCaixa(2);
        Dados().DefineRegistro<CQHDadosEmissorECF>(3, ecf);

        CQHDadosVendedor vendedor;
        vendedor.SetCodigo("V1");
        vendedor.SetNome("Vendedor Um");
        Dados().DefineRegistro<CQHDadosVendedor>(4, vendedor);

        CQHDadosCliente cliente;
        cliente.SetCodigo("C5");
        cliente.SetNome("Cliente Cinco");
        cliente.SetCnpjCpf("11.222.333/0001-81");
        cliente.SetTipoPessoa('J');
        cliente.SetEndereco("Rua A");
        cliente.SetNomeCidade("Recife");
        Dados().DefineRegistro<CQHDadosCliente>(5, cliente);

        CQHDadosFormaPagto dinheiro;
        dinheiro.SetCodigo("01");
        dinheiro.SetDescricao("Dinheiro");
        Dados().DefineRegistro<CQHDadosFormaPagto>(6, dinheiro);
        CQHDadosFormaPagto cartao;
        cartao.SetCodigo("03");
        cartao.SetDescricao("Cartao Credito");
        cartao.SetTotalizadorTEF("CARTAO");
        Dados().DefineRegistro<CQHDadosFormaPagto>(8, cartao);

        CQHDadosUnidadeMedida unidade;
        unidade.SetCodigo("KG");
        // A coupon item reaches these three decimals through product 11, which points at unit 10.
        unidade.SetCasasDecimais(3);
        Dados().DefineRegistro<CQHDadosUnidadeMedida>(10, unidade);

        CQHDadosProdutoServico produto;
        produto.SetCodigoProdutoServico("7891000100103");
        produto.SetNomeProdutoServico("Arroz");
        produto.SetCodigoNCM("10063021");
        produto.SetCodigoProdutoServicoVelmo("P11");
        produto.SetPonteiroUnidadeMedida(10);
        Dados().DefineRegistro<CQHDadosProdutoServico>(11, produto);

        CQHDadosTabelaPreco tabela;
        tabela.SetCodigoTabelaPreco("T1");
        tabela.SetNomeTabelaPreco("Tabela Varejo");
        Dados().DefineRegistro<CQHDadosTabelaPreco>(12, tabela);

        CQHDadosCondicaoPagto condicao;
        condicao.SetCodigo("AV");
        condicao.SetNome("A Vista");
        Dados().DefineRegistro<CQHDadosCondicaoPagto>(13, condicao);
    }

    CDadosAcessoTeste& Dados() { return instala_.Dados(); }
    GeradorGravador& Gerador() { return instala_.Gerador(); }

    // A coupon stored at position numero and listed by the position search.
    void DefineCupom(uint32_t numero, const CQHDadosCupom& cupom) {
        Dados().DefineRegistro<CQHDadosCupom>(numero, cupom);
        _REG_QH_POSICAO_CUPOMPS posicao{};
        // The number serves as both record key and position, which lets a listed position lead
        // back to its coupon. Positions are appended in call order, so defining one number twice
        // lists it twice.
        posicao.Posicao = numero;
        Dados().posicoesCupom.push_back(posicao);
    }

    // A coupon of branch 1, ECF 3 and seller 4 without a client record but
    // with consumer data: items 10,00 x 1 and 20,00 x 3 (kg) at 18% T, a
    // cancelled one at 12%, 7,00 at 18% F; one payment (condition 13, two
    // instalments of 40,00 and 37,00) by cash (form 6) and card (form 8,
    // with its transaction), each paying instalment entries.
    static CQHDadosCupom CupomExemplo() {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(123);
        cupom.SetNumeroCCF(45);
        cupom.SetDataEmissao(20260317);
        cupom.SetHoraEmissao(101530);
        cupom.SetDataMovimentacao(20260317);
        cupom.SetPonteiroFilial(1);
        cupom.SetPonteiroEmissorECF(3);
        cupom.SetPonteiroVendedor(4);
        cupom.SetPonteiroTabelaPrecoProduto(12);
        // Sum of the items that are not cancelled: 10,00 + 60,00 + 7,00 = 77,00, leaving out the
        // cancelled 5,00. The received total below is 70,00, so the two can be told apart in a
        // report's text.
        cupom.SetVlrTotalItens(Cy(770000));
        cupom.SetVlrTotalAPagar(Cy(770000));
        cupom.SetVlrTotalRecebido(Cy(700000));
        cupom.SetSituacao(1);
        cupom.SetTipoOrigem(1);
        CQHDadosCupomDadosCliente consumidor;
        consumidor.SetCpfCnpj("123.456.789-09");
        consumidor.SetNomeCliente("Maria Souza");
        consumidor.SetEnderecoCliente("Rua B");
        consumidor.SetMunicipioCliente("Olinda");
        consumidor.SetTipoPessoa('F');
        cupom.AdicionaCliente(consumidor);
        // Quantities, amounts and rates share the scale of 10000: quantity 30000 is 3, unit price
        // 200000 is 20,00, their total 600000 is 60,00, and rate 180000 is 18%.
        struct Item {
            int64_t quantidade, unitario, total, final, aliquota;
            char situacaoTributaria;
            uint8_t situacaoItem;
        };
        const Item itens[] = {{10000, 100000, 100000, 100000, 180000, 'T', 1},
                              {30000, 200000, 600000, 600000, 180000, 'T', 1},
                              {10000, 50000, 50000, 50000, 120000, 'T', 2},
                              {10000, 70000, 70000, 70000, 180000, 'F', 1}};
        uint32_t numero = 0;
        for (const Item& i : itens) {
            CQHDadosCupomItem item;
            // Numbers run from 1 to 4 and count the cancelled item too, which is number 3.
            item.SetNumeroItem(++numero);
            item.SetPonteiroProdutoServicoChave(11);
            item.SetQuantidade(Cy(i.quantidade));
            item.SetVlrUnitario(Cy(i.unitario));
            item.SetVlrTotalItem(Cy(i.total));
            item.SetVlrFinalItem(Cy(i.final));
            item.SetAliquota(Cy(i.aliquota));
            item.SetSituacaoTributaria(static_cast<uint8_t>(i.situacaoTributaria));
            // Built from the same letter as the tax situation, giving T01 or F01, so the two
            // fields cannot disagree.
            item.SetCodigoSituacaoTributaria(std::string(1, i.situacaoTributaria) + "01");
            item.SetSituacaoItem(i.situacaoItem);
            cupom.AdicionaItem(item);
        }
        CQHDadosCupomPagamento pagamento;
        pagamento.SetVlrAPagar(Cy(770000));
        pagamento.SetVlrTotalAPagar(Cy(770000));
        pagamento.SetPonteiroCondicaoPagamento(13);
        // The instalments of 40,00 and 37,00 add up to the 77,00 due. They are numbered from 1,
        // while the payment entries below refer to them by an index that starts at 0.
        for (auto [valor, vencimento, nro] :
             {std::tuple{400000, 20260417u, 1u}, std::tuple{370000, 20260517u, 2u}}) {
            CQHDadosCupomParcela parcela;
            parcela.SetVlrParcela(Cy(valor));
            parcela.SetDataVencimento(vencimento);
            parcela.SetNroParcela(nro);
            pagamento.AdicionaParcela(parcela);
        }
        auto entrada = [](uint32_t indice, int64_t valor) {
            CQHDadosCupomIndiceParcelaPagto e;
            e.SetIndiceParcela(indice);
            e.SetVlrRecebidoParcela(Cy(valor));
            return e;
        };
        CQHDadosCupomFormaPagamento dinheiro;
        dinheiro.SetPonteiroFormaPagamento(6);
        dinheiro.SetTipoPagamento(1);
        // Cash covers 30,00 of the first instalment's 40,00, which is why 10,00 is left for the
        // card's first entry.
        dinheiro.SetVlrAPagar(Cy(300000));
        dinheiro.SetVlrPago(Cy(300000));
        dinheiro.AdicionaIndiceParcela(entrada(0, 300000));
        pagamento.AdicionaFormaPagamento(dinheiro);
        CQHDadosCupomFormaPagamento cartao;
        cartao.SetPonteiroFormaPagamento(8);
        cartao.SetTipoPagamento(4);
        // The card's share is 77,00 - 30,00 = 47,00, which is also what its entries can settle:
        // 10,00 + 37,00 + nothing. Their nominal sum is 20,00 + 37,00 + 5,00 = 62,00, so a report
        // that added them without a limit would show a different amount.
        cartao.SetVlrAPagar(Cy(470000));
        cartao.SetVlrPago(Cy(470000));
        // The first entry finds only 10,00 of its instalment open; the last
        // names an instalment the payment does not have.
        cartao.AdicionaIndiceParcela(entrada(0, 200000));
        cartao.AdicionaIndiceParcela(entrada(1, 370000));
        cartao.AdicionaIndiceParcela(entrada(5, 50000));
        CQHDadosCupomTEF tef;
        tef.SetValorTotal(Cy(470000));
        tef.SetValorOriginal(Cy(470000));
        tef.SetDataComprovante(20260317);
        tef.SetHoraComprovante(101600);
        tef.SetRedeAdquirente("REDE");
        tef.SetNSU("000123");
        tef.SetCodigoAutorizacao("AUT1");
        tef.SetNomeCartaoAdministradora("VISA");
        cartao.AdicionaDadosTEF(tef);
        pagamento.AdicionaFormaPagamento(cartao);
        cupom.AdicionaPagamento(pagamento);
        return cupom;
    }

    // Runs the report with the filter record; its answer.
    template <class R, class F>
    long Executa(R& relatorio, const F& filtro) {
        // The fatal ASSERT macros need a void function and this one returns the answer, so a
        // failed preparation is recorded and the report still runs. The sequence is the server's:
        // initialise with company, user and session, set the parameters, then generate. The
        // report's own code is passed as the selected report.
        EXPECT_EQ(relatorio.Inicializa("DEMO", 7, 1), 0);
        EXPECT_EQ(relatorio.SetParametros("/tmp/r.txt", "Empresa", relatorio.GetCodigoRelatorio()),
                  0);
        return relatorio.GeraRelatorio(&filtro);
    }

    std::vector<GeradorGravador::Linha> Linhas() { return Gerador().Linhas(); }

    // Checks every expected field of the (described) line by its code.
    static void ConfereLinha(const GeradorGravador::Linha& linha,
                             const std::vector<CampoEsperado>& esperados) {
        std::map<uint16_t, GeradorGravador::Campo> porCodigo;
        // Indexing by code makes the order of the fields in the line irrelevant; if a code occurs
        // twice, the last field wins.
        for (const auto& campo : linha.campos) porCodigo[campo.codigo] = campo;
        // Only the expected codes are looked up, so an extra field in the line goes unnoticed
        // here.
        for (const CampoEsperado& e : esperados) {
            SCOPED_TRACE(e.codigo);
            const auto achado = porCodigo.find(e.codigo);
            // A missing code ends this helper, because the iterator could not be read below; the
            // calling test goes on.
            ASSERT_NE(achado, porCodigo.end());
            EXPECT_EQ(achado->second.texto, e.texto);
            EXPECT_EQ(achado->second.largura, e.largura);
            EXPECT_EQ(achado->second.tipo, e.tipo);
            EXPECT_EQ(achado->second.larguraDescrita, e.largura);
        }
    }
    // The texts of a line, in order.
    static std::vector<std::string> Textos(const GeradorGravador::Linha& linha) {
        std::vector<std::string> textos;
        for (const auto& campo : linha.campos) textos.push_back(campo.texto);
        return textos;
    }
    // The chosen codes: every code of the expected fields, in order.
    static std::vector<uint16_t> Codigos(const std::vector<CampoEsperado>& esperados) {
        std::vector<uint16_t> codigos;
        for (const CampoEsperado& e : esperados) codigos.push_back(e.codigo);
        return codigos;
    }

    // Being a member, it is constructed before SetUp and destroyed after the test body, so Dados()
    // and Gerador() can be used throughout.
    CInstalaGeradorTeste instala_;
};
