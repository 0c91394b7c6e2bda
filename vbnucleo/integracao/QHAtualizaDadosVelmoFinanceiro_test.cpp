// Financial position, its titles and the credit-limit check: the local
// look-ups through the test back end.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/integracao/ConversaoVelmoTeste.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

using namespace conversao_teste;

// The branch search answered as the data service does: only the branches
// whose ERP pointer the filter names (when it names one); the filters kept.
class AcessoFiliaisTeste : public CQHAcessoTeste {
public:
    // The vector is borrowed, not owned, so it must outlive each back end that records into it.
    AcessoFiliaisTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                       std::vector<_REG_QH_FILTRO_FILIALPS>* filtros)
        : CQHAcessoTeste(std::move(dados)), filtros_(filtros) {}
    // The filter is recorded before the base class answers, so a search scripted to fail is
    // recorded too. The base's result code is returned untouched; only the list is trimmed.
    int BuscaFiliais(const _REG_QH_FILTRO_FILIALPS& filtro, T_Lista<CQHDadosFilial>* lista,
                     CQHDadosErro* erro) override {
        filtros_->push_back(filtro);
        const int r = CQHAcessoTeste::BuscaFiliais(filtro, lista, erro);
        // Walks backwards because a deletion shifts the later entries down. Going forwards,
        // deleting entry 0 of two would move entry 1 into a place already checked.
        for (int i = lista->GetQuantidade() - 1; i >= 0; --i)
            if (filtro.PonteiroVelmoFilial != 0 &&
                lista->GetRef(i).GetPonteiroVelmoFilial() != filtro.PonteiroVelmoFilial)
                lista->Deletar(i);
        return r;
    }

private:
    std::vector<_REG_QH_FILTRO_FILIALPS>* filtros_;
};

// Gives the tests one payment form and two branches whose local and ERP pointers differ, so a
// value copied across without the look-up shows up as a wrong number.
class FinanceiroVelmo : public ::testing::Test {
protected:
    void SetUp() override {
        auto compartilhados = instala.PtrDados();
        // The factory is set before Inicializa, so that back ends made from then on are the
        // recording kind. It captures this, and each one writes to the same filtrosFilial.
        CQHAcesso::DefineFabricaBackEnd(
            [compartilhados, this](bool) -> std::unique_ptr<CQHAcessoBase> {
                return std::make_unique<AcessoFiliaisTeste>(compartilhados, &filtrosFilial);
            });
        ASSERT_EQ(objeto.Inicializa("LOJA", 1, 1), 0);
        CQHDadosFormaPagto forma;
        forma.SetPonteiroFormaPagto(4);
        forma.SetPonteiroVelmoFormaPagto(9);
        dados.DefineRegistro(4u, forma);
        // Local branch 3 is linked to ERP branch 7, and local 5 to ERP 8. Payment form 4 above is
        // linked to ERP form 9.
        for (const auto& [local, erp] : {std::pair{3u, 7u}, std::pair{5u, 8u}}) {
            CQHDadosFilial filial;
            filial.SetPonteiroFilial(local);
            filial.SetPonteiroVelmoFilial(erp);
            dados.DefineRegistro(local, filial);
        }
    }

    // Members are built in this order and destroyed in reverse. The reference dados needs instala
    // to exist first, and filtrosFilial, declared before objeto, is still there while objeto is
    // being destroyed.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    std::vector<_REG_QH_FILTRO_FILIALPS> filtrosFilial;
    CQHAtualizaDadosVelmo objeto;
};

// The branch is not set here; tests that need one fill it in on the returned title.
CQHVQDadosTituloPosicaoFinanceira Titulo(int64_t valor, uint32_t forma, uint16_t vencimento) {
    CQHVQDadosTituloPosicaoFinanceira t;
    t.GetDados().VlrTitulo = valor;
    t.GetDados().PonteiroFormaPagto = forma;
    t.GetDados().DataVencimento = vencimento;
    std::strcpy(t.GetDados().NumeroDocumento, "DUP-1");
    return t;
}

// The first title has a payment form and a due date, the second has neither, so one array shows
// both the linked and the empty case, and the amounts prove the order.
TEST_F(FinanceiroVelmo, PositionWithTitlesInOrderAndTheirPaymentForms) {
    CQHVQDadosPosicaoFinanceira p;
    p.GetDados().VlrLimiteCredito = 1000000;
    p.GetDados().VlrDisponivel = 250000;
    p.GetDados().DataValidadeLimiteCredito = Dia(2027, 12, 31);
    p.AdicionaTitulo(Titulo(100000, 9, Dia(2027, 2, 10)));
    p.AdicionaTitulo(Titulo(200000, 0, 0));
    _REG_QH_POSICAO_FINANCEIRAPS r;
    ASSERT_EQ(A::DadosToReg(objeto, p, &r), 0);
    EXPECT_EQ(r.VlrLimiteCredito.int64, 1000000);
    EXPECT_EQ(r.VlrDisponivel.int64, 250000);
    EXPECT_EQ(r.DataValidadeLimiteCredito, 20271231u);
    ASSERT_EQ(r.QuantidadeTitulo, 2u);
    EXPECT_EQ(r.ListaTitulo[0].VlrTitulo.int64, 100000);
    // ERP form 9 comes back as local form 4, the link made in SetUp.
    EXPECT_EQ(r.ListaTitulo[0].PonteiroFormaPagto, 4u);
    EXPECT_EQ(r.ListaTitulo[0].DataVencimento, 20270210u);
    EXPECT_STREQ(r.ListaTitulo[0].NumeroDocumento, "DUP-1");
    // No ERP form, no search; local fields stay 0.
    EXPECT_EQ(r.ListaTitulo[1].PonteiroFormaPagto, 0u);
    EXPECT_EQ(r.ListaTitulo[1].PonteiroFilial, 0u);
    EXPECT_EQ(r.ListaTitulo[1].DataVencimento, 0u);
    // Two titles but one search: the second has form 0, which skips the look-up.
    EXPECT_EQ(dados.Chamadas("BuscaFormasPagto"), 1);
    delete[] r.ListaTitulo;
}

// The fault: every title's branch stayed 0, so the titles grid showed no
// branch. The ERP's branch becomes the local branch that it is linked to.
TEST_F(FinanceiroVelmo, TitleBranchIsTheLocalBranchOfTheErpBranchNotZero) {
    // Two linked branches, then ERP branch 9, which is searched for and not found, then 0, which
    // is not searched for at all. Both of the last two must end as local 0.
    const struct {
        uint32_t erp;
        uint32_t local;
    } casos[] = {{7, 3}, {8, 5}, {9, 0}, {0, 0}};
    CQHVQDadosPosicaoFinanceira p;
    for (const auto& c : casos) {
        CQHVQDadosTituloPosicaoFinanceira t = Titulo(100000, 0, 0);
        t.GetDados().PonteiroFilial = c.erp;
        p.AdicionaTitulo(t);
    }
    _REG_QH_POSICAO_FINANCEIRAPS r;
    ASSERT_EQ(A::DadosToReg(objeto, p, &r), 0);
    ASSERT_EQ(r.QuantidadeTitulo, std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(r.ListaTitulo[i].PonteiroFilial, casos[i].local) << "ERP branch " << casos[i].erp;
    delete[] r.ListaTitulo;
    // One search per title with an ERP branch, by that pointer alone.
    ASSERT_EQ(filtrosFilial.size(), 3u);
    // The three cases with an ERP branch come first in casos, so index i names the same case in
    // both lists. A new case with branch 0 placed before them would break that pairing.
    for (size_t i = 0; i < filtrosFilial.size(); ++i) {
        _REG_QH_FILTRO_FILIALPS esperado{};
        esperado.PonteiroVelmoFilial = casos[i].erp;
        // Comparing the bytes of the whole structure also catches a criterion that was set by
        // mistake, which checking the one pointer would miss.
        EXPECT_EQ(std::memcmp(&filtrosFilial[i], &esperado, sizeof esperado), 0) << i;
    }
}

// Only the second title needs searches, so the failure falls between a title already converted and
// one that must not be reached.
TEST_F(FinanceiroVelmo, FailedSearchStopsTheTitlesAndIsReturned) {
    for (const char* busca : {"BuscaFormasPagto", "BuscaFiliais"}) {
        SCOPED_TRACE(busca);
        dados.LimpaRoteiro();
        dados.DefineFalha(busca, -77);
        CQHVQDadosPosicaoFinanceira p;
        p.AdicionaTitulo(Titulo(100000, 0, 0));
        CQHVQDadosTituloPosicaoFinanceira segundo = Titulo(200000, 9, 0);
        // The branch is searched before the payment form. In the round where the form search
        // fails, ERP branch 7 must first be found, so the title carries both pointers.
        segundo.GetDados().PonteiroFilial = 7;
        p.AdicionaTitulo(segundo);
        p.AdicionaTitulo(Titulo(300000, 0, 0));
        _REG_QH_POSICAO_FINANCEIRAPS r;
        EXPECT_EQ(A::DadosToReg(objeto, p, &r), -77);
        // The count and the array are handed over despite the failure, which is why the test still
        // has to free the array.
        ASSERT_EQ(r.QuantidadeTitulo, 3u);
        ASSERT_NE(r.ListaTitulo, nullptr);
        EXPECT_EQ(r.ListaTitulo[0].VlrTitulo.int64, 100000);
        EXPECT_EQ(r.ListaTitulo[2].VlrTitulo.int64, 0);  // not converted, still zero
        delete[] r.ListaTitulo;
    }
}

TEST_F(FinanceiroVelmo, PositionWithoutTitles) {
    CQHVQDadosPosicaoFinanceira p;
    _REG_QH_POSICAO_FINANCEIRAPS r;
    // Filled with non-zero bytes so that the zero count and the null list can only come from the
    // conversion.
    std::memset(&r, 0xEE, sizeof r);
    EXPECT_EQ(A::DadosToReg(objeto, p, &r), 0);
    EXPECT_EQ(r.QuantidadeTitulo, 0u);
    EXPECT_EQ(r.ListaTitulo, nullptr);
}

// Runs the filter conversion three times: with two lines, with none, and with a customer that
// can't be read.
TEST_F(FinanceiroVelmo, CreditLimitFilterCarriesErpPointers) {
    CQHDadosCliente cliente;
    cliente.SetPonteiroVelmoCliente(55);
    // Stored under local pointer 2, which the filter names below; the conversion must answer with
    // 55. The payment condition goes from 3 to 66 in the same way.
    dados.DefineRegistro(2u, cliente);
    CQHDadosCondicaoPagto condicao;
    condicao.SetPonteiroVelmoCondicaoPagto(66);
    dados.DefineRegistro(3u, condicao);
    _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS linhas[2] = {};
    linhas[0].Valor.int64 = 10000;
    linhas[0].PonteiroFormaPagto = 4;
    linhas[1].Valor.int64 = 20000;
    linhas[1].PonteiroFormaPagto = 4;
    _REG_QH_FILTRO_LIMITE_CREDITOPS filtro{};
    filtro.VlrTotalItens.int64 = 30000;
    filtro.VlrTotalAPagar.int64 = 29000;
    filtro.PonteiroCliente = 2;
    filtro.PonteiroCondicaoPagto = 3;
    filtro.QuantidadeLinhas = 2;
    filtro.SomenteCliente = 1;
    filtro.ListaLinhas = linhas;
    FiltroLimiteCreditoVelmo erp;
    ASSERT_EQ(A::ParaVelmo(objeto, filtro, &erp), 0);
    // The converter leaves the line array to its caller, so it needs an owner before the checks.
    std::unique_ptr<LinhaLimiteCreditoVelmo[]> guarda(erp.ListaLinhas);
    EXPECT_EQ(erp.VlrTotalItens.int64, 30000);
    EXPECT_EQ(erp.VlrTotalAPagar.int64, 29000);
    EXPECT_EQ(erp.PonteiroCliente, 55u);
    EXPECT_EQ(erp.PonteiroCondicaoPagto, 66u);
    EXPECT_EQ(erp.QuantidadeLinhas, 2u);
    EXPECT_EQ(erp.SomenteCliente, 1u);
    EXPECT_EQ(erp.ListaLinhas[1].Valor.int64, 20000);
    // Both lines name local form 4, so the ERP form must be 9 on the second line too, not just on
    // the first.
    EXPECT_EQ(erp.ListaLinhas[1].PonteiroFormaPagto, 9u);

    filtro.QuantidadeLinhas = 0;  // no lines: no array
    filtro.ListaLinhas = nullptr;
    FiltroLimiteCreditoVelmo vazio;
    ASSERT_EQ(A::ParaVelmo(objeto, filtro, &vazio), 0);
    EXPECT_EQ(vazio.QuantidadeLinhas, 0u);
    EXPECT_EQ(vazio.ListaLinhas, nullptr);

    filtro.PonteiroCliente = 8;  // no such customer
    // The customer is the first look-up, so this fails before a line array could be allocated and
    // there is nothing to free.
    FiltroLimiteCreditoVelmo falho;
    EXPECT_EQ(A::ParaVelmo(objeto, filtro, &falho), CDadosAcessoTeste::kNaoEncontrado);
}

TEST(CQHAtualizaDadosVelmo, CreditLimitAnswerFieldByField) {
    using O = REG_VQQH_LIMITE_CREDITO_V05;
    CQHVQDadosLimiteCredito l;
    Embaralha(l.GetDados(), 50);
    // Used without Inicializa: this conversion only copies fields and makes no look-up.
    CQHAtualizaDadosVelmo a;
    _REG_QH_LIMITE_CREDITOPS r;
    // A flag that the conversion forgot to write would keep this pattern instead of a value from
    // the source.
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, l, &r);
    Confere(r, l.GetDados(),
            {IG(0, 1, FaturaUltrapassaCredito), IG(1, 1, TitulosVencidosUltrapassamCredito),
             IG(2, 1, VlrDocumentoInferiorAoVlrMinimo), IG(3, 1, VendaBloqueada),
             IG(4, 1, MaiorAtrasoSuperiorAoLimiteDiasAtraso)});
}

}  // namespace
