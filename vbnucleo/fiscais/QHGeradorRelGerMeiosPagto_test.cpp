/*
 * Exercises the payment-means report end to end against in-memory test data, checking the exact
 * printed lines, the message left in the connection's error record and the filters sent to the
 * payment search. The fixture installs a back end whose payment totals are scripted per origin,
 * tests seed totals and invoices with Valor and Nota, and Gera initialises the generator and runs
 * it for one branch. Seeding has to come before Gera, since the report reads everything during
 * that one call.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerMeiosPagto.h"

#include <gtest/gtest.h>

#include <memory>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"

namespace {

using G = CQHGeradorRelGerMeiosPagto;

// Amounts are in ten-thousandths, the scale of CY: V(12500) is printed as 1,25.
CY V(int64_t decimilesimos) { return CyDe(decimilesimos); }

// The payment totals answered by the origin mask of the filter.
class AcessoMeiosTeste : public CQHAcessoTeste {
public:
    using CQHAcessoTeste::CQHAcessoTeste;
    // Both pointers lead into the fixture and are used unchecked by the search, so the factory
    // must set them before handing the object out.
    std::map<uint8_t, std::vector<CQHDadosValorFormaPagamento>>* porOrigem = nullptr;
    std::vector<_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS>* filtros = nullptr;
    int BuscaListaValorFormaPagamento(const _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
                                      T_Lista<CQHDadosValorFormaPagamento>* lista,
                                      CQHDadosErro* erro) override {
        // The filter is recorded whatever the base answers, but the scripted totals are added only
        // when it answers non-zero, so a failure set up in the base still yields no amounts.
        const int r = CQHAcessoTeste::BuscaListaValorFormaPagamento(filtro, lista, erro);
        filtros->push_back(filtro);
        if (r != 0)
            for (const auto& v : (*porOrigem)[filtro.TipoOrigem]) lista->Adiciona(v);
        return r;
    }
};

constexpr uint32_t kDia1 = 20261201, kDia2 = 20261202, kDia3 = 20261203;

class MeiosPagto : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = dados_;
        auto* porOrigem = &porOrigem_;
        auto* filtros = &filtros_;
        // The lambda copies the shared pointer and the two raw pointers, so each back end it makes
        // shares the same data. The raw pointers are good only while the fixture lives, which is
        // why TearDown takes the factory away.
        CQHAcesso::DefineFabricaBackEnd([=](bool) -> std::unique_ptr<CQHAcessoBase> {
            auto a = std::make_unique<AcessoMeiosTeste>(d);
            a->porOrigem = porOrigem;
            a->filtros = filtros;
            return a;
        });
        // Reference 2 hashes to bucket 5 and 1 to bucket 11: "Vale" comes
        // before "Dinheiro", against both number and name order.
        for (uint32_t n : {1u, 2u}) {
            CQHDadosFormaPagto forma;
            forma.SetPonteiroFormaPagto(n);
            forma.SetDescricao(n == 1 ? "Dinheiro" : "Vale");
            dados_->DefineRegistro(n, forma);
        }
    }
    void TearDown() override { CQHAcesso::DefineFabricaBackEnd(nullptr); }

    void Valor(uint8_t origem, uint32_t dia, uint32_t forma, CY valor) {
        CQHDadosValorFormaPagamento v;
        v.SetDataMovimento(dia);
        v.SetPonteiroFormaPgto(forma);
        v.SetValorBaixado(valor);
        // Ten times the settled value, so the two fields never agree for a non-zero amount: a
        // report adding up this one would print 100,00 where 10,00 is expected.
        v.SetValorAcumulado(CyDe(valor.int64 * 10));
        porOrigem_[origem].push_back(v);
    }
    void Nota(uint32_t numero, char situacao, uint32_t dia, uint32_t forma, CY valor) {
        CQHDadosNotaFiscal nota;
        nota.SetSituacao(situacao);
        nota.SetDataEmissao(dia);
        CQHDadosNotaFiscalFatura fatura;
        fatura.SetPonteiroFormaPagamento(forma);
        fatura.SetValorParcela(valor);
        nota.AdicionaFatura(fatura);
        dados_->DefineRegistro(numero, nota);
    }
    bool Gera(uint32_t inicio = kDia1, uint32_t fim = kDia3) {
        // The branch passed to the report is 4, unlike the 1s given to Inicializa, so the filter
        // check can tell which of them reached the search.
        EXPECT_EQ(gerador_.Inicializa("DEMO", 1, 1), 0);
        return gerador_.GerarRelatorio(inicio, fim, 4, linhas_);
    }
    uint32_t Erro() { return gerador_.GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    // Order matters here: dados_ is initialised from instala_, and gerador_, declared after both,
    // is destroyed before them.
    CInstalaAcessoTeste instala_;
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
    std::map<uint8_t, std::vector<CQHDadosValorFormaPagamento>> porOrigem_;
    std::vector<_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS> filtros_;
    G gerador_;
    std::vector<std::string> linhas_;
};

TEST(CQHGeradorRelGerMeiosPagtoChave, KindDoesNotEnterTheHash) {
    // The day moves up 12 bits, losing what passes bit 31, and the form lands in the low bits. The
    // day is odd, so bit 12 is already set and the 0x1000 of the form leaves no trace: the value
    // is 0x52951000 | 2.
    EXPECT_EQ(HashKey(_REG_QH_KEY_PERIODO_POSICAOPS{20261201, 0x1002, 1}), (20261201u << 12) | 2u);
    // Keys that differ only in kind therefore share a bucket, and it is operator== that keeps
    // their totals apart.
    EXPECT_EQ(HashKey(_REG_QH_KEY_PERIODO_POSICAOPS{20261201, 2, 3}),
              HashKey(_REG_QH_KEY_PERIODO_POSICAOPS{20261201, 2, 1}));
}

TEST_F(MeiosPagto, DaysFormsAndKindsInMapOrder) {
    Valor(87, kDia1, 1, V(100000));
    Valor(87, kDia1, 2, V(200000));
    Valor(87, kDia3, 1, V(55000));
    Valor(8, kDia1, 1, V(12500));
    Nota(1, 'N', kDia3, 2, V(1000000));
    Nota(2, 'C', kDia3, 1, V(9990000));  // not a normal invoice: left out
    ASSERT_TRUE(Gera()) << Erro();
    const std::string f = "\r\n";
    const std::string sep = std::string(48, '-') + f;
    const std::vector<std::string> esperado = {
        f,
        CentralizaTexto48("Meios de Pagamento", ' '),
        f,
        "Período Solicitado: de 01/12/2026 a 03/12/2026\r\n",
        sep,
        f,
        "01/12/2026 - Vale - Cupom Fiscal - 20,00\r\n",
        "01/12/2026 - Dinheiro - Cupom Fiscal - 10,00\r\n",
        "01/12/2026 - Dinheiro - Comprovante Não Fiscal - 1,25\r\n",
        f,
        "SOMA DO DIA 01/12/2026 = 31,25\r\n",
        sep,
        f,
        "03/12/2026 - Vale - Nota Fiscal - 100,00\r\n",
        "03/12/2026 - Dinheiro - Cupom Fiscal - 5,50\r\n",
        f,
        "SOMA DO DIA 03/12/2026 = 105,50\r\n",
        sep,
        f,
        "Vale - 120,00\r\n",
        "Dinheiro - 16,75\r\n",
        f,
        "SOMA TOTAL - 136,75\r\n"};
    // Day 1 adds 20,00 + 10,00 + 1,25 = 31,25 and day 3 adds 100,00 + 5,50 = 105,50. By form, Vale
    // is 20,00 + 100,00 and Dinheiro 10,00 + 1,25 + 5,50, and both ways reach 136,75. The day
    // without amounts gets no section at all.
    EXPECT_EQ(linhas_, esperado);
    // The two coupon passes: fiscal coupons (87), vouchers (8), by branch.
    ASSERT_EQ(filtros_.size(), 2u);
    EXPECT_EQ(filtros_[0].TipoOrigem, 87);
    EXPECT_EQ(filtros_[1].TipoOrigem, 8);
    EXPECT_EQ(filtros_[0].PonteiroFilial, 4u);
    EXPECT_EQ(filtros_[0].PorParcela, 1);
}

TEST_F(MeiosPagto, AnEmptyPeriodIsMessage385) {
    // There is an invoice in the period, but its status is not 'N', so it brings no amount and the
    // period still counts as empty.
    Nota(1, 'C', kDia2, 1, V(10000));
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), G::kMensagemSemDados);
    EXPECT_TRUE(linhas_.empty());
}

TEST_F(MeiosPagto, InvoicesThatCannotBeListedAreMessage601) {
    // With a coupon amount present the period is not empty, so message 385 cannot be the reason
    // for the failure.
    Valor(87, kDia1, 1, V(10000));
    dados_->DefineFalha("BuscaListaNotaFiscal", E_FAIL);
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), G::kMensagemNotasNaoListadas);
}

TEST_F(MeiosPagto, AnERPBillNamesItsFormByTheERPNumber) {
    // A bill from the ERP carries no local form: read by its ERP number,
    // never a form 0 that would print as the grand total.
    CQHDadosFormaPagto vale;
    vale.SetPonteiroFormaPagto(2);
    vale.SetDescricao("Vale");
    // Drops the two forms of SetUp, leaving "Vale" as the only one registered.
    instala_.Dados().RemoveRegistros<CQHDadosFormaPagto>();
    dados_->DefineRegistro(2u, vale);
    CQHDadosNotaFiscal nota;
    nota.SetSituacao('N');
    nota.SetDataEmissao(kDia1);
    CQHDadosNotaFiscalFatura fatura;
    fatura.SetPonteiroVelmoFormaPagamento(7);
    fatura.SetValorParcela(V(10000));
    nota.AdicionaFatura(fatura);
    dados_->DefineRegistro(1u, nota);
    ASSERT_TRUE(Gera(kDia1, kDia1)) << Erro();
    // Six lines come first (blank, title, blank, period, separator, blank), so index 6 is the
    // first detail line.
    EXPECT_EQ(linhas_[6], "01/12/2026 - Vale - Nota Fiscal - 1,00\r\n");
    EXPECT_EQ(linhas_.back(), "SOMA TOTAL - 1,00\r\n");
}

TEST_F(MeiosPagto, AnUnreadableFormFailsTheReport) {
    // SetUp registers forms 1 and 2 only, so the amount is found but its form 9 has no description
    // to print.
    Valor(87, kDia1, 9, V(10000));
    EXPECT_FALSE(Gera());
}

}  // namespace
