/*
 * These tests run the coupon export generator against an in-memory access layer and compare the
 * lines of the finished file with literal text. Two static helpers, the split of payments over
 * parcels and the choice of reads by field code, are tested directly, without any access layer.
 * The other tests share a fixture that stores coupons together with their positions, passes a
 * field configuration to GerarArquivo and reads the file back. Amounts are integers with four
 * implied decimals, so 1000000 stands for 100,00. The back end must be installed before a
 * generator is initialized, which SetUp does for each fixture test.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoCupom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vbnucleo/fiscais/ExportacaoTeste.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

using G = CQHGeradorArquivoExportacaoCupom;

// Coupons read by their positions, as the coupon server reads them; the
// largest count one read asked for is kept.
class AcessoCupomExportacao : public CQHAcessoTeste {
public:
    using CQHAcessoTeste::CQHAcessoTeste;
    std::shared_ptr<CDadosAcessoTeste> dados;
    // Static because the instances are created by the factory and the tests hold none of them;
    // SetUp sets it back to 0 so that one test's slices do not count in the next.
    static inline uint32_t maiorLeitura = 0;

    // The base call runs first, and when it returns 0 that result is passed on before the list or
    // the maximum is touched. This keeps a failed read apart from a successful one that filled the
    // list.
    int LePonteirosCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                               T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                               CQHDadosErro* erro) override {
        if (CQHAcessoTeste::LePonteirosCupomFiscal(quantidade, posicoes, lista, detalhe, erro) == 0)
            return 0;
        maiorLeitura = std::max(maiorLeitura, quantidade);
        // The list is emptied and refilled in the order of the positions asked for, so the order
        // of the lines in the file can be checked against the order of the stored positions. A
        // position without a stored coupon makes at() throw instead of giving an empty coupon.
        lista->RemoveTodos();
        for (uint32_t i = 0; i < quantidade; ++i)
            lista->Adiciona(dados->Armazem<CQHDadosCupom>().porNumero.at(posicoes[i].Posicao));
        return 1;
    }
};

// The parcel index counts from 0 within the payment's own parcels, and the received amount may be
// larger than what the parcel still owes.
CQHDadosCupomIndiceParcelaPagto Entrada(uint32_t parcela, int64_t recebido) {
    CQHDadosCupomIndiceParcelaPagto e;
    e.SetIndiceParcela(parcela);
    e.SetVlrRecebidoParcela(Valor(recebido));
    return e;
}

CQHDadosCupomFormaPagamento Forma(uint32_t ponteiro,
                                  std::vector<CQHDadosCupomIndiceParcelaPagto> entradas) {
    CQHDadosCupomFormaPagamento f;
    f.SetPonteiroFormaPagamento(ponteiro);
    for (const auto& e : entradas) f.AdicionaIndiceParcela(e);
    return f;
}

CQHDadosCupomPagamento Pagamento(std::vector<int64_t> parcelas,
                                 std::vector<CQHDadosCupomFormaPagamento> formas) {
    CQHDadosCupomPagamento p;
    // Due dates are yyyymmdd numbers raised by one per parcel: the first falls on 14/12/2026, the
    // second on 15/12/2026. The plain increment gives real dates up to the 31st, that is for 18
    // parcels.
    uint32_t vencimento = 20261214;
    for (int64_t v : parcelas) {
        CQHDadosCupomParcela parcela;
        parcela.SetVlrParcela(Valor(v));
        parcela.SetDataVencimento(vencimento++);
        p.AdicionaParcela(parcela);
    }
    for (const auto& f : formas) p.AdicionaFormaPagamento(f);
    return p;
}

// Pads with zeros on the left to the width of a fixed COO field: 7 becomes 000007. The number must
// have no more than six digits, since the padding length is an unsigned subtraction.
std::string Seis(uint32_t n) {
    std::string s = std::to_string(n);
    return std::string(6 - s.size(), '0') + s;
}

// One payment: its parcel amounts, the index entries of each form, and the amounts expected for
// each form in the same entry order.
struct CasoParcelas {
    std::vector<int64_t> parcelas;
    std::vector<std::vector<CQHDadosCupomIndiceParcelaPagto>> formas;
    std::vector<std::vector<int64_t>> aplicados;
};

TEST(CQHGeradorArquivoExportacaoCupom, ParcelsAppliedAcrossFormsOfAPayment) {
    const CasoParcelas casos[] = {
        // 100 paid 60 then 50: 60 and 40.
        {{1000000}, {{Entrada(0, 600000)}, {Entrada(0, 500000)}}, {{600000}, {400000}}},
        // 30 paid 50: 30.
        {{300000}, {{Entrada(0, 500000)}}, {{300000}}},
        // Two parcels in one form, then the rest of the first.
        {{500000, 200000},
         {{Entrada(1, 200000), Entrada(0, 300000)}, {Entrada(0, 300000)}},
         {{200000, 300000}, {200000}}},
        // A parcel already covered gets nothing more.
        {{100000}, {{Entrada(0, 100000)}, {Entrada(0, 50000)}}, {{100000}, {0}}},
    };
    for (const CasoParcelas& c : casos) {
        // The open amounts are copied once per case and carried from form to form, since each call
        // lowers them. With parcels of 50 and 20, the first form takes 20 and 30, which leaves 20
        // open on parcel 0, so the 30 of the second form is applied as 20.
        std::vector<int64_t> abertos = c.parcelas;
        for (size_t f = 0; f < c.formas.size(); ++f) {
            // A new list for each form, because the expected amounts are those of that form alone.
            T_Lista<CY> aplicados;
            ASSERT_TRUE(G::AplicaParcelas(Forma(1, c.formas[f]), abertos, aplicados));
            std::vector<int64_t> obtidos;
            for (int i = 0; i < aplicados.GetQuantidade(); ++i)
                obtidos.push_back(aplicados.Get(i).int64);
            EXPECT_EQ(obtidos, c.aplicados[f]) << "form " << f;
        }
    }
}

TEST(CQHGeradorArquivoExportacaoCupom, EntryOutsideTheParcelsIsRefused) {
    std::vector<int64_t> abertos{100000};
    T_Lista<CY> aplicados;
    // With a single parcel the only valid index is 0, so index 1 is the first one outside the
    // range.
    EXPECT_FALSE(G::AplicaParcelas(Forma(1, {Entrada(1, 100000)}), abertos, aplicados));
}

// Field codes marked together on one reading kind and the three selections they must add up to.
struct CasoLeitura {
    std::vector<uint32_t> codigos;
    uint32_t cupom;
    uint16_t produto;
    uint8_t extra;
};

TEST(CQHGeradorArquivoExportacaoCupom, ReadsAskedByFieldCodes) {
    const CasoLeitura casos[] = {
        {{0, 15}, 0x0001, 0, 0},
        {{16}, 0x0001, 0, 0x01},
        {{19, 21, 22, 23, 24}, 0x0001, 0, 0x02 | 0x04 | 0x08 | 0x10 | 0x20},
        {{26}, 0x0201, 0, 0},
        {{30}, 0x0009, 0, 0},
        {{31, 50}, 0x0002, 0, 0},
        {{52}, 0x0002, 0x0201, 0},
        {{57, 60}, 0x0002, 0x0001, 0x40},
        {{61}, 0x0078, 0, 0x80},
        {{63, 67}, 0x0078, 0, 0},
        // Code 64 alone reads what the payment lines need.
        {{64}, 0x0078, 0, 0},
        {{68, 1000}, 0, 0, 0},
    };
    for (const CasoLeitura& c : casos) {
        // Each case starts from a zeroed reading kind, and the codes of the case add their bits to
        // it. Codes 57 and 60 thus give 0x0002 for the coupon, 0x0001 for the product and 0x40 for
        // the related records, while 68 and 1000 leave all three at zero.
        G::REG_LEITURA_CUPOM leitura;
        for (uint32_t codigo : c.codigos) G::MarcaLeitura(codigo, leitura);
        EXPECT_EQ(leitura.Cupom, c.cupom) << c.codigos.front();
        EXPECT_EQ(leitura.Produto, c.produto) << c.codigos.front();
        EXPECT_EQ(leitura.Extra, c.extra) << c.codigos.front();
    }
}

class ExportacaoCupom : public ExportacaoTeste {
protected:
    void SetUp() override {
        ExportacaoTeste::SetUp();
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        // The factory replaces the back end that the generator's connections would otherwise get.
        // The lambda holds its own shared pointer to the data, so each back end it creates sees
        // the records a test stores later.
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            auto a = std::make_unique<AcessoCupomExportacao>(d);
            a->dados = d;
            return a;
        });
        AcessoCupomExportacao::maiorLeitura = 0;
        CQHDadosFormaPagto dinheiro;
        dinheiro.SetCodigo("DIN");
        dinheiro.SetDescricao("Dinheiro");
        // Key 1 is used here for cash and below for the unit KG. The stores are separate per
        // record type, so the two do not collide.
        dados_->DefineRegistro(1u, dinheiro);
        CQHDadosFormaPagto cartao;
        cartao.SetCodigo("CRT");
        cartao.SetDescricao("Cartao");
        dados_->DefineRegistro(2u, cartao);
        CQHDadosProdutoServico produto;
        produto.SetNomeProdutoServico("Arroz");
        produto.SetPonteiroUnidadeMedida(1);
        dados_->DefineRegistro(7u, produto);
        CQHDadosUnidadeMedida un;
        un.SetCodigo("KG");
        dados_->DefineRegistro(1u, un);
    }
    void TearDown() override {
        // The factory is set on the class and would outlive the test, so it is removed before the
        // base fixture is torn down.
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        ExportacaoTeste::TearDown();
    }

    // A coupon of 100 in two items paid 60 in cash and 50 by card.
    void Cupom(uint32_t posicao, uint32_t coo, uint8_t origem = 16) {
        // The two forms bring in 110 for a payable 100, so the card entry is cut to 40 and leaves
        // 10 over. This gives the applied, received and remaining amounts of a payment line
        // different values. The default origin 16 is written as DAVOS, and origin 1 as CAIXA.
        CQHDadosCupom c;
        c.SetNumeroCOO(coo);
        c.SetNumeroCCF(coo + 1);
        c.SetDataMovimentacao(20261214);
        c.SetTipoOrigem(origem);
        c.SetSituacao(1);
        c.SetVlrTotalAPagar(Valor(1000000));
        c.SetVlrTotalRecebido(Valor(1100000));
        for (uint32_t n : {1u, 2u}) {
            CQHDadosCupomItem item;
            item.SetNumeroItem(n);
            item.SetPonteiroProdutoServicoChave(7);
            item.SetQuantidade(Valor(15000));
            item.SetVlrFinalItem(Valor(500000));
            c.AdicionaItem(item);
        }
        c.AdicionaPagamento(
            Pagamento({1000000}, {Forma(1, {Entrada(0, 600000)}), Forma(2, {Entrada(0, 500000)})}));
        Guarda(posicao, c);
    }
    // A coupon needs both its record and an entry in the position list, as the generator finds
    // coupons by position. The order of the calls is the order in which they are exported.
    void Guarda(uint32_t posicao, const CQHDadosCupom& c) {
        dados_->DefineRegistro(posicao, c);
        _REG_QH_POSICAO_CUPOMPS p{};
        p.Posicao = posicao;
        dados_->posicoesCupom.push_back(p);
    }
    bool Gera(G& g, const CQHDadosExportacao& e) {
        EXPECT_EQ(g.Inicializa("DEMO", 1, 1), 0);
        // The four parameters get values that differ from each other, so a swapped index shows up
        // in the filter that the delimited test checks.
        CQHGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE p{};
        p.Parametro[G::kParametroFilial] = 3;
        p.Parametro[G::kParametroECF] = 4;
        p.Parametro[G::kParametroDataInicial] = 20261201;
        p.Parametro[G::kParametroDataFinal] = 20261231;
        return g.GerarArquivo(p, e);
    }
    std::vector<std::string> Linhas(G& g) {
        // The qualified name is needed because this method hides the inherited one that splits the
        // text into lines.
        return PastaFiscalTeste::Linhas(LeTudo(g.GetNomeArquivo()));
    }
};

TEST_F(ExportacaoCupom, DelimitedCouponItemAndPaymentLines) {
    Cupom(10, 123);
    G g;
    ASSERT_TRUE(Gera(
        g, Configuracao(
               "CUP", ';',
               {CampoExportacao(0, 6), CampoExportacao(5, 8), CampoExportacao(45, 3),
                CampoExportacao(61, 3), CampoExportacao(14, 8, 2, 1), CampoExportacao(6, 1),
                CampoExportacao(60, 2), CampoExportacao(64, 8, 2, 1), CampoExportacao(65, 8, 2, 1),
                CampoExportacao(66, 8, 2, 1), CampoExportacao(25, 14), CampoExportacao(27, 1),
                CampoExportacao(67, 8, 0, 0, 2, '/')})));
    const _REG_QH_FILTRO_CUPOMPS& f = dados_->filtrosCupom.back();
    EXPECT_EQ(f.PonteiroFilial, 3u);
    EXPECT_EQ(f.PonteiroEmissorECF, 4u);
    EXPECT_EQ(f.DataMovimentacaoInicial, 20261201u);
    EXPECT_EQ(f.DataMovimentacaoFinal, 20261231u);
    EXPECT_EQ(Linhas(g), (std::vector<std::string>{
                             "C;123;DAVOS;100,00;N;;N",
                             "I;1;KG",
                             "I;2;KG",
                             "P;DIN;60,00;60,00;0,00;14/12/2026",
                             "P;CRT;40,00;50,00;10,00;14/12/2026",
                         }));
}

TEST_F(ExportacaoCupom, FixedWidthLinesFollowTheirLetterDirectly) {
    Cupom(10, 123, 1);
    G g;
    ASSERT_TRUE(Gera(g, Configuracao("CUP", 0,
                                     {CampoExportacao(0, 6), CampoExportacao(5, 6),
                                      CampoExportacao(25, 4), CampoExportacao(26, 1),
                                      CampoExportacao(27, 1), CampoExportacao(64, 8, 2)})));
    // Without a separator each field fills its full width. CAIXA takes six places, then come four
    // blanks for code 25 and one for code 26, before the N. The applied 60,00 has no decimal mark
    // and becomes 00006000.
    EXPECT_EQ(Linhas(g), (std::vector<std::string>{
                             "C000123CAIXA      N",
                             "P00006000",
                             "P00004000",
                         }));
}

TEST_F(ExportacaoCupom, OnlyItemFieldsWriteOnlyItemLines) {
    Cupom(10, 123);
    Cupom(11, 124);
    G g;
    ASSERT_TRUE(
        Gera(g, Configuracao("CUP", ';', {CampoExportacao(55, 8), CampoExportacao(31, 8, 3, 1)})));
    // The last number of the logged read is the coupon selection. 0x0002 shows that item fields
    // alone ask for no coupon header or payment data.
    EXPECT_EQ(dados_->UltimosNumeros("LePonteirosCupomFiscal").back(), 0x0002u);
    EXPECT_EQ(Linhas(g), (std::vector<std::string>(4, "I;Arroz;1,500")));
}

// Code 64 alone read no payment and wrote no payment line.
TEST_F(ExportacaoCupom, AppliedAmountAloneStillWritesPaymentLines) {
    Cupom(10, 123);
    G g;
    ASSERT_TRUE(Gera(g, Configuracao("CUP", ';', {CampoExportacao(64, 8, 2, 1)})));
    EXPECT_EQ(Linhas(g), (std::vector<std::string>{"P;60,00", "P;40,00"}));
}

TEST_F(ExportacaoCupom, ParcelOutsideItsPaymentStopsTheFileNamingTheCoupon) {
    Cupom(10, 123);
    CQHDadosCupom c;
    c.SetNumeroCOO(456);
    // The payment has one parcel, at index 0, and its entry names index 3. The valid coupon 123
    // comes first, so the test also shows that lines already produced do not leave a partial file
    // behind.
    c.AdicionaPagamento(Pagamento({100000}, {Forma(1, {Entrada(3, 100000)})}));
    Guarda(11, c);
    G g;
    EXPECT_FALSE(
        Gera(g, Configuracao("CUP", ';', {CampoExportacao(0, 6), CampoExportacao(64, 8, 2, 1)})));
    const CQHDadosErro* erro = g.GetConexoes()->GetUltimoErro();
    EXPECT_EQ(erro->GetCodigoErro(), G::kMensagemParcelaInexistente);
    EXPECT_NE(erro->GetMensagemErro().find("456"), std::string::npos) << erro->GetMensagemErro();
    EXPECT_TRUE(Arquivos().empty());
}

TEST_F(ExportacaoCupom, CouponsAreReadInSlicesInTheirOrder) {
    // 600 coupons make two full slices of 256 and a last one of 88, hence three reads. The uneven
    // rest checks that the final slice is cut to what remains.
    const uint32_t n = 2 * G::kCuponsPorLeitura + 88;
    for (uint32_t i = 0; i < n; ++i) Cupom(1000 + i, i + 1);
    G g;
    ASSERT_TRUE(Gera(g, Configuracao("CUP", 0, {CampoExportacao(0, 6)})));
    EXPECT_EQ(dados_->Chamadas("LePonteirosCupomFiscal"), 3);
    EXPECT_EQ(AcessoCupomExportacao::maiorLeitura, G::kCuponsPorLeitura);
    const std::vector<std::string> linhas = Linhas(g);
    ASSERT_EQ(linhas.size(), n);
    for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(linhas[i], "C" + Seis(i + 1)) << i;
}

TEST_F(ExportacaoCupom, PeriodWithoutCouponsWritesAnEmptyFile) {
    G g;
    ASSERT_TRUE(Gera(g, Configuracao("CUP", 0, {CampoExportacao(0, 6)})));
    EXPECT_EQ(LeTudo(g.GetNomeArquivo()), "");
    // No position was found, so the coupon read is not called at all, yet the run succeeds and
    // leaves a file of zero length.
    EXPECT_EQ(dados_->Chamadas("LePonteirosCupomFiscal"), 0);
}

TEST_F(ExportacaoCupom, FailedRelatedReadWritesNoFile) {
    Cupom(10, 123);
    // Field 61 needs the payment form's record, so the failure comes after the coupon itself was
    // read and must still end the run without a file.
    dados_->DefineFalha("LeFormaPagto", -5);
    G g;
    EXPECT_FALSE(Gera(g, Configuracao("CUP", 0, {CampoExportacao(61, 6)})));
    EXPECT_TRUE(Arquivos().empty());
}

// A coupon without client, seller or payment condition left the file to a
// read of record 0.
TEST_F(ExportacaoCupom, MissingReferencesGiveEmptyFieldsWithoutReads) {
    Cupom(10, 123);
    G g;
    ASSERT_TRUE(
        Gera(g, Configuracao("CUP", ';',
                             {CampoExportacao(0, 6), CampoExportacao(22, 4), CampoExportacao(23, 4),
                              CampoExportacao(24, 4), CampoExportacao(29, 4)})));
    EXPECT_EQ(dados_->Chamadas("LeCliente") + dados_->Chamadas("LeVendedor") +
                  dados_->Chamadas("LeTabelaPreco") + dados_->Chamadas("LeCondicaoPagto"),
              0);
    // The four fields stay in the line as empty text, each with its separator, so the columns
    // after them would not shift.
    EXPECT_EQ(Linhas(g), (std::vector<std::string>{"C;123;;;;"}));
}

}  // namespace
