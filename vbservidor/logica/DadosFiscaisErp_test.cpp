// End to end: the ERP stand-in's fiscal data of the demo company (invoices,
// natures of operation, Ato COTEPE data, card administrators) reach a
// session's facade through the channel, with the ERP's keys translated into
// the company's own records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

// The fixture logs the supervisor in on one facade, and the tests query through that same
// connection. Expected counts, names and positions come from the demo base, which gives five
// invoices for 5 January 2026 and none for the rest of that month, so a change to the demo data
// breaks these tests. The last test opens a second connection for the file generator and checks
// the text it writes.
class DadosFiscaisErp : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the login would still run on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_GE(Entra(caixa_, "SUPERVISOR", "SUP123", kEmpresa), 0);
    }
    // Dates are yyyymmdd integers and both ends count: 20260105 to 20260105 yields that day's
    // invoices. The status is returned unchecked, so a test can also expect an error.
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
    // Fatal, because the fixed indexes up to 4 used below need all five entries. They also rely on
    // the order in which the invoices arrive.
    ASSERT_EQ(notas.GetQuantidade(), 5);
    const CQHDadosNotaFiscal& nfe = notas.GetRef(0);
    EXPECT_EQ(nfe.GetCodigoModelo(), "55");
    EXPECT_EQ(nfe.GetChaveNfe().size(), 44u);
    EXPECT_EQ(nfe.GetDataEmissao(), 20260105u);
    // Only a non-zero local number is required here and for products and payment forms; which
    // record it names is not checked.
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

    // The list still holds the five invoices of the first search, so a count of zero shows that a
    // search replaces the contents. An empty period is a success, not an error.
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
    // A code with no nature must give a negative status rather than success with an empty record.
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
        // Forms without an administrator carry 0 and have no client to look up.
        if (forma.GetPonteiroAdminSacado() == 0) continue;
        CQHDadosCliente administradora;
        // Reading the administrator as a client through the same session shows that the form's
        // number points at a record there; the name checks below show it is the right one.
        ASSERT_EQ(caixa_.LeCliente(forma.GetPonteiroAdminSacado(), &administradora), 0);
        if (forma.GetTipoContaAdminSacado() == 1) {
            ++credito;
            EXPECT_EQ(administradora.GetNome(), "Administradora Cartoes Alfa SA");
        } else if (forma.GetTipoContaAdminSacado() == 2) {
            ++debito;
            EXPECT_EQ(administradora.GetNome(), "Beta Meios de Pagamento SA");
        }
    }
    // Without these counts the loop would pass even if no form had an administrator.
    EXPECT_EQ(credito, 1);
    EXPECT_EQ(debito, 1);
}

// The EFD file of the demo's invoice day, made by a till's connection over
// the channel: the invoices, natures, accountant and stock come from the
// server, as the fiscal menu's dialog will get them.
TEST_F(DadosFiscaisErp, EfdOfTheInvoiceDayOverTheChannel) {
    const std::string chave = pasta_.Arquivo("chave.pem");
    // Needs the openssl command on the machine; the key is made afresh in the test's own folder.
    ASSERT_EQ(std::system(("openssl genrsa -out '" + chave + "' 1024 2>/dev/null").c_str()), 0);
    ::chmod(chave.c_str(), 0600);
    // The setting must name the key before GerarArquivo runs, as the file is expected to end up
    // with an EAD line.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                     kValorArquivoChaveEAD, chave));
    CQHBufferDados conexao;
    ASSERT_GE(Entra(conexao, "SUPERVISOR", "SUP123", kEmpresa), 0);
    CQHGeradorArquivoCotepe0908 gerador;
    ASSERT_EQ(gerador.Inicializa(kEmpresa, kSupervisor, 1), 0);
    // The generator works through this pointer, so conexao has to outlive its use; being declared
    // first, it is destroyed last.
    gerador.SetConexoes(&conexao);
    CQHGeradorArquivoCotepe0908::REG_PARAMETROS p{};
    p.PonteiroFilial = 1;
    p.DataInicial = 20260105;
    p.DataFinal = 20260105;
    p.Perfil = 'A';
    ASSERT_TRUE(gerador.GerarArquivo(p)) << conexao.GetUltimoErro()->GetCodigoErro();
    // Binary mode keeps the line ends as written, which the search for "\r\nEAD" depends on.
    std::ifstream arquivo(gerador.GetNomeArquivo(), std::ios::binary);
    const std::string conteudo(std::istreambuf_iterator<char>(arquivo), {});
    // Counts lines that start with the record code: the leading newline keeps a field of the same
    // text inside a line from counting, though a record on the very first line would be missed.
    auto conta = [&](const std::string& registro) {
        int n = 0;
        for (size_t i = conteudo.find("\n|" + registro + "|"); i != std::string::npos;
             i = conteudo.find("\n|" + registro + "|", i + 1)) {
            ++n;
        }
        return n;
    };
    // Models 55, 1, 4 and the cancelled 55; the NFS-e is no C100.
    EXPECT_EQ(conta("C100"), 4);
    EXPECT_EQ(conta("C170"), 2);  // the models 1 and 4; an NF-e has none
    EXPECT_EQ(conta("C195"), 1);
    EXPECT_EQ(conta("0460"), 1);
    EXPECT_NE(conteudo.find("|0100|Marta Contadora|"), std::string::npos);
    // In the cancelled invoice's line the participant field, between 0 and 55, is empty.
    EXPECT_NE(conteudo.find("|C100|1|0||55|02|1|1004|"), std::string::npos);
    // ICMS of the valid invoices only: 6,57 + 0,90.
    EXPECT_NE(conteudo.find("|E110|7,47|"), std::string::npos);
    EXPECT_GT(conta("H010"), 0);
    // Shows that an EAD line is present; the signature itself is not verified.
    EXPECT_NE(conteudo.rfind("\r\nEAD"), std::string::npos);
}

}  // namespace
