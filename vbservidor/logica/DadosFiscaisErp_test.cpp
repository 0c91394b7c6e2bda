// End to end: the ERP stand-in's fiscal data of the demo company (invoices,
// natures of operation, Ato COTEPE data, card administrators) reach a
// session's facade through the channel, with the ERP's keys translated into
// the company's own records.
#include <gtest/gtest.h>

#include <string>

#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

class DadosFiscaisErp : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_GE(Entra(caixa_, "SUPERVISOR", "SUP123", kEmpresa), 0);
    }
    long Notas(uint32_t de, uint32_t ate, T_Lista<CQHDadosNotaFiscal>* notas) {
        _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
        filtro.PonteiroFilial = 1;
        filtro.DataInicial = de;
        filtro.DataFinal = ate;
        return caixa_.BuscaListaNotaFiscal(&filtro, notas);
    }

    CFachadaTeste caixa_;
};

TEST_F(DadosFiscaisErp, InvoicesOfThePeriodWithLocalClientsProductsAndForms) {
    T_Lista<CQHDadosNotaFiscal> notas;
    ASSERT_EQ(Notas(20260105, 20260105, &notas), 0) << caixa_.GetUltimoErro()->GetHr();
    ASSERT_EQ(notas.GetQuantidade(), 5);
    const CQHDadosNotaFiscal& nfe = notas.GetRef(0);
    EXPECT_EQ(nfe.GetCodigoModelo(), "55");
    EXPECT_EQ(nfe.GetChaveNfe().size(), 44u);
    EXPECT_EQ(nfe.GetDataEmissao(), 20260105u);
    EXPECT_NE(nfe.GetPonteiroCliente(), 0u);
    ASSERT_EQ(nfe.GetQuantidadeItem(), 2);
    EXPECT_NE(nfe.GetRefItem(0).GetPonteiroProdutoServico(), 0u);
    ASSERT_EQ(nfe.GetQuantidadeFatura(), 2);
    EXPECT_NE(nfe.GetRefFatura(0).GetPonteiroFormaPagamento(), 0u);
    EXPECT_EQ(nfe.GetCodigoSituacaoNotaFiscal(), 0);
    EXPECT_FALSE(notas.GetRef(1).GetMensagensInformadas().empty());
    // The cancelled invoice: document situation 02.
    EXPECT_EQ(notas.GetRef(3).GetCodigoSituacaoNotaFiscal(), 2);
    const CQHDadosNotaFiscal& servico = notas.GetRef(4);
    EXPECT_NE(servico.GetEhNFSe(), 0);
    ASSERT_EQ(servico.GetQuantidadeItem(), 1);
    EXPECT_EQ(servico.GetRefItem(0).GetTipoProdutoServico(), 'S');
    EXPECT_EQ(servico.GetValorISSRetido().int64, 25000);

    ASSERT_EQ(Notas(20260106, 20260131, &notas), 0);
    EXPECT_EQ(notas.GetQuantidade(), 0);
}

TEST_F(DadosFiscaisErp, BadInvoiceFilterIsAnErrorNotACrash) {
    T_Lista<CQHDadosNotaFiscal> notas;
    EXPECT_LT(Notas(20260106, 20260105, &notas), 0);
    EXPECT_EQ(notas.GetQuantidade(), 0);
    // The session still works.
    ASSERT_EQ(Notas(20260105, 20260105, &notas), 0);
    EXPECT_EQ(notas.GetQuantidade(), 5);
}

TEST_F(DadosFiscaisErp, NatureAtoCotepeAndCardAdministrators) {
    CQHDadosNaturezaOperacao natureza;
    ASSERT_GE(caixa_.LeNaturezaOperacao(1, 20260105, "5102", &natureza), 0)
        << caixa_.GetUltimoErro()->GetHr();
    EXPECT_EQ(natureza.GetCFOP(), "5102");
    EXPECT_EQ(natureza.GetDescricaoLegal(),
              "Venda de mercadoria adquirida ou recebida de terceiros");
    EXPECT_LT(caixa_.LeNaturezaOperacao(1, 20260105, "6999", &natureza), 0);

    CQHDadosAtoCotepe cotepe;
    ASSERT_EQ(caixa_.GetDadosAtoCotepe(1, &cotepe), 0) << caixa_.GetUltimoErro()->GetHr();
    ASSERT_EQ(cotepe.GetQuantidadeContabilista(), 1);
    EXPECT_EQ(cotepe.GetRefContabilista(0).GetNome(), "Marta Contadora");
    EXPECT_EQ(cotepe.GetQuantidadeContribuinteSubstituto(), 1);
    EXPECT_EQ(cotepe.GetCodigoICMS(), "0462");

    T_Lista<CQHDadosFormaPagto> formas;
    ASSERT_EQ(caixa_.BuscaFormasPagto(_REG_QH_FILTRO_FORMA_PAGAMENTOPS{}, &formas), 0);
    int credito = 0, debito = 0;
    for (int i = 0; i < formas.GetQuantidade(); ++i) {
        const CQHDadosFormaPagto& forma = formas.GetRef(i);
        if (forma.GetPonteiroAdminSacado() == 0) continue;
        CQHDadosCliente administradora;
        ASSERT_EQ(caixa_.LeCliente(forma.GetPonteiroAdminSacado(), &administradora), 0);
        if (forma.GetTipoContaAdminSacado() == 1) {
            ++credito;
            EXPECT_EQ(administradora.GetNome(), "Administradora Cartoes Alfa SA");
        } else if (forma.GetTipoContaAdminSacado() == 2) {
            ++debito;
            EXPECT_EQ(administradora.GetNome(), "Beta Meios de Pagamento SA");
        }
    }
    EXPECT_EQ(credito, 1);
    EXPECT_EQ(debito, 1);
}

}  // namespace
