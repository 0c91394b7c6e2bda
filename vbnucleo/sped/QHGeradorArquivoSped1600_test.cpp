/*
 * Runs the register 1600 generator against a test back end and checks the file text, the file
 * names and the error codes it gives. The fixture seeds payment forms and card administrators; a
 * test adds coupons or invoices, calls Gera1600 and reads the outcome through Linhas1600, Erro1600
 * or Gerados. The shared dados_ joins both sides: records, scripted failures and captured search
 * filters live in it, so a test has to change it before generating. The last test goes through
 * GeraSped1600 instead, on the fixture's own connection.
 */
#include "vbnucleo/sped/QHGeradorArquivoSped1600.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test/support/RelogioFalso.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"
#include "vbnucleo/sped/GeraSped1600.h"

namespace {

using S = CQHGeradorArquivoSped1600;

// The test back end whose payment-form search finds the form by its number.
class Acesso1600Teste : public AcessoCotepeTeste {
public:
    using AcessoCotepeTeste::AcessoCotepeTeste;
    int BuscaFormasPagto(const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro,
                         T_Lista<CQHDadosFormaPagto>* lista, CQHDadosErro* erro) override {
        // The inherited search runs first and its status is returned unchanged, so a scripted
        // failure or warning still reaches the generator.
        const int r = AcessoCotepeTeste::BuscaFormasPagto(filtro, lista, erro);
        // Walks backwards because removing entry i shifts the later ones down; a forward walk
        // would skip the entry after a removed one. An empty list starts at -1 and the loop does
        // not run.
        for (int i = lista->GetQuantidade() - 1; i >= 0; --i) {
            if (lista->GetRef(i).GetPonteiroFormaPagto() != filtro.PonteiroFormaPagto)
                lista->Deletar(i);
        }
        return r;
    }
};

// The EFD fixture's branch with card forms of two administrators, a form
// of account kind 0 and a form without administrator.
class Sped1600 : public Cotepe0908 {
protected:
    void SetUp() override {
        // The inherited setup has to come first: the lines below use the dados_ it leaves ready.
        Cotepe0908::SetUp();
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        // The lambda holds its own shared_ptr, not the fixture, so the data lives as long as the
        // factory does. It is set before Inicializa so that the connection opens on the filtering
        // back end.
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<Acesso1600Teste>(d);
        });
        ASSERT_GE(conexao_.Inicializa(DadosInicializaTeste(), false), 0);
        Forma(3, 9, 1);   // credit, Alfa
        Forma(4, 10, 2);  // debit, Beta
        Forma(5, 11, 0);  // Gama, another kind
        Forma(1, 0, 0);   // cash
        Administradora(9, "C1009", "Administradora Alfa", true);
        Administradora(10, "C1010", "Beta Pagamentos", true);
        Administradora(11, "A0011", "Gama Cards Ltd", false);
    }
    // Account kind 1 is summed into the first amount of the 1600 line and kind 2 into the second;
    // kind 0 goes into neither, yet its administrator is still listed. Administrator 0 means the
    // form has none.
    void Forma(uint32_t numero, uint32_t administradora, uint8_t tipo) {
        CQHDadosFormaPagto f;
        f.SetPonteiroFormaPagto(numero);
        f.SetPonteiroAdminSacado(administradora);
        f.SetTipoContaAdminSacado(tipo);
        dados_->DefineRegistro(numero, f);
    }
    void Administradora(uint32_t numero, const char* codigo, const char* nome, bool brasil) {
        CQHDadosCliente c;
        c.SetCodigo(codigo);
        c.SetNome(nome);
        c.SetBrasil(brasil ? 1 : 0);
        c.SetTipoPessoa('J');
        c.SetCnpjCpf("11.222.333/0001-81");
        c.SetInscricaoEstadual("110.042.490.114");
        // For a client outside Brazil the code set here comes out as the country: 249 is written
        // as 00249, and the CNPJ and municipality columns stay empty. A Brazilian one gets country
        // 01058 and keeps 3550308 as municipality.
        c.SetCodigoMunicipioIBGE(brasil ? 3550308 : 249);
        c.SetEndereco("Rua A");
        c.SetNumero(100);
        dados_->DefineRegistro(numero, c);
    }
    // A coupon paid with (form, value) pairs, listed by the coupon search.
    void Cupom(uint32_t numero, std::vector<std::pair<uint32_t, int64_t>> pagos) {
        CQHDadosCupom c;
        c.SetSituacao(1);
        c.SetTipoOrigem(1);
        CQHDadosCupomPagamento pagamento;
        for (const auto& [forma, valor] : pagos) {
            CQHDadosCupomFormaPagamento uso;
            uso.SetPonteiroFormaPagamento(forma);
            uso.SetVlrPago(V(valor));
            pagamento.AdicionaFormaPagamento(uso);
        }
        c.AdicionaPagamento(pagamento);
        dados_->DefineRegistro(numero, c);
        // The record alone is not enough: the coupon search answers from posicoesCupom, so a
        // coupon missing from that list would not be read.
        _REG_QH_POSICAO_CUPOMPS p{};
        p.Posicao = numero;
        dados_->posicoesCupom.push_back(p);
    }
    // Situation 'N' counts in the totals and 'S' is a cancelled invoice. Each pair becomes one
    // bill with its payment form and amount.
    void Nota(uint32_t numero, uint8_t situacao,
              std::vector<std::pair<uint32_t, int64_t>> faturas) {
        CQHDadosNotaFiscal n;
        n.SetSituacao(situacao);
        for (const auto& [forma, valor] : faturas) {
            CQHDadosNotaFiscalFatura f;
            f.SetPonteiroFormaPagamento(forma);
            f.SetValorParcela(V(valor));
            n.AdicionaFatura(f);
        }
        dados_->DefineRegistro(numero, n);
    }

    bool Gera1600() {
        // A new generator per run, because the file name is fixed by the first GetNomeArquivo of
        // an object. It stays in the member so that the name and the last error can be read
        // afterwards.
        gerador1600_ = std::make_unique<S>();
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void.
        EXPECT_EQ(gerador1600_->Inicializa("DEMO", 1, 1), 0);
        _REG_QH_PARAMETROS_COTEPE_0908PS p{};
        p.PonteiroFilial = 1;
        p.DataInicial = 20261201;
        p.DataFinal = 20261231;
        p.Perfil = 'A';
        p.Finalidade = 1;
        return gerador1600_->GerarArquivo(p);
    }
    std::vector<std::string> Linhas1600() { return Linhas(LeTudo(gerador1600_->GetNomeArquivo())); }
    uint32_t Erro1600() { return gerador1600_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    static CQHDadosInicializa DadosInicializaTeste() {
        CQHDadosInicializa d;
        d.SetEmpresa("DEMO");
        d.SetUsuario(1);
        d.SetNumeroSessao(1);
        return d;
    }

    std::unique_ptr<S> gerador1600_;
    CQHBufferDados conexao_;
};

TEST_F(Sped1600, WithoutCardsOnlyTheOpeningLine) {
    // Cash has no administrator, so this coupon of 5,00 produces neither a 0150 nor a 1600 line.
    Cupom(1, {{1, 50000}});
    ASSERT_TRUE(Gera1600()) << Erro1600();
    EXPECT_EQ(LeTudo(gerador1600_->GetNomeArquivo()),
              "|0000|006|1|01122026|31122026|Comercio   Demonstracao Ltda|11222333000181||SP|"
              "110042490114|3550308|||A|0|\r\n");
    // Issued or invoice coupons of the origins 1, 2, 4, 16 and 64.
    ASSERT_FALSE(dados_->filtrosCupom.empty());
    EXPECT_EQ(dados_->filtrosCupom.back().Situacao, 0x05);
    EXPECT_EQ(dados_->filtrosCupom.back().TipoOrigem, 0x57);
    EXPECT_EQ(dados_->filtrosCupom.back().PonteiroFilial, 1u);
}

// Coupons and bills add up per administrator and account kind; the
// administrators are listed by client code, each once, every 0150 before
// every 1600; a cancelled invoice adds nothing.
TEST_F(Sped1600, CardTotalsPerAdministratorFromCouponsAndBills) {
    // Amounts carry four decimals, so 125000 is 12,50. Alfa gets 12,50 + 30,25 = 42,75 as credit
    // and Beta 2,00 + 0,10 = 2,10 as debit. The cash of 1,00 and the cancelled 99,99 are left out.
    Cupom(1, {{3, 125000}, {1, 10000}});
    Cupom(2, {{4, 20000}, {5, 70000}});
    Nota(1, 'N', {{3, 302500}, {4, 1000}});
    Nota(2, 'S', {{3, 999900}});
    ASSERT_TRUE(Gera1600()) << Erro1600();
    const auto linhas = Linhas1600();
    // One opening line, three 0150 and three 1600. Fatal on a mismatch because the checks below
    // index the vector.
    ASSERT_EQ(linhas.size(), 7u);
    EXPECT_EQ(linhas[1], "|0150|A0011|Gama Cards Ltd|00249|||110042490114|||Rua A|100|||");
    EXPECT_EQ(linhas[2],
              "|0150|C1009|Administradora Alfa|01058|11222333000181||110042490114|3550308||Rua "
              "A|100|||");
    EXPECT_EQ(linhas[3].substr(0, 16), "|0150|C1010|Beta");
    // Record numbers run 9, 10, 11 but A0011 comes first, which shows that the order follows the
    // client code.
    EXPECT_EQ(linhas[4], "|1600|A0011|0,00|0,00|");
    EXPECT_EQ(linhas[5], "|1600|C1009|42,75|0,00|");
    EXPECT_EQ(linhas[6], "|1600|C1010|0,00|2,10|");
    // Each coupon read with its payments, their forms and card data.
    EXPECT_EQ(dados_->UltimosNumeros("LePonteirosCupomFiscal"), (std::vector<uint64_t>{1, 169}));
}

TEST_F(Sped1600, BillWithoutItsPaymentFormFailsWith721) {
    // With the forms gone the search succeeds and finds nothing, so the error has to come from the
    // generator's own check on the bill.
    dados_->RemoveRegistros<CQHDadosFormaPagto>();
    Nota(1, 'N', {{3, 302500}});
    EXPECT_FALSE(Gera1600());
    EXPECT_EQ(Erro1600(), 721u);
    EXPECT_TRUE(Gerados().empty());
}

TEST_F(Sped1600, FailedReadAtEachStepGivesFalseAndNoFile) {
    // The coupon and the invoice both use card forms, so the payment-form and administrator reads
    // are really reached; without them those failures would not fire.
    Cupom(1, {{3, 125000}});
    Nota(1, 'N', {{4, 1000}});
    for (const char* operacao :
         {"LeFilial", "GetDadosAtoCotepe", "BuscaPonteirosCupomFiscal", "LePonteirosCupomFiscal",
          "LeFormaPagto", "BuscaListaNotaFiscal", "BuscaFormasPagto", "LeCliente"}) {
        SCOPED_TRACE(operacao);
        // Clears the previous round's failure, which could otherwise stop the run before the
        // operation under test.
        dados_->LimpaRoteiro();
        dados_->DefineFalha(operacao, E_FAIL);
        EXPECT_FALSE(Gera1600());
        EXPECT_TRUE(Gerados().empty());
    }
}

// On a local base the invoice and Ato COTEPE reads answer a warning,
// success and no data: the totals would lack the bills.
TEST_F(Sped1600, NotOfferedWarningFailsTheFile) {
    for (auto op : {OperacaoAcesso_BuscaListaNotaFiscal, OperacaoAcesso_GetDadosAtoCotepe}) {
        SCOPED_TRACE(kOperacoesAcesso[op].nome);
        dados_->LimpaRoteiro();
        // The status stays a success, so only comparing the warning with the operation's
        // avisoLocal can stop the file.
        dados_->DefineAviso(kOperacoesAcesso[op].nome, kOperacoesAcesso[op].avisoLocal);
        EXPECT_FALSE(Gera1600());
        EXPECT_EQ(Erro1600(), kMensagemLeituraNaoOferecida);
        EXPECT_TRUE(Gerados().empty());
    }
}

// The name takes the month of generation, not the period's.
TEST_F(Sped1600, NameTakesTheMonthOfGeneration) {
    // March 2027 against a period of December 2026 tells the two months apart. The clock is set
    // before generating because the name is fixed on first use.
    RelogioFalso relogio({2027, 3, 14, 10, 0, 0});
    Relogio::Define(&relogio);
    ASSERT_TRUE(Gera1600()) << Erro1600();
    EXPECT_EQ(std::filesystem::path(gerador1600_->GetNomeArquivo()).filename(),
              "SPED_1600_032027.txt");
    EXPECT_EQ(Gerados(), std::vector<std::string>{"SPED_1600_032027.txt"});
}

// The file is written whole or not at all: a write that fails answers false
// and leaves no temporary file beside it.
TEST_F(Sped1600, WriteFailureGivesFalseAndNoHalfFile) {
    RelogioFalso relogio({2027, 3, 14, 10, 0, 0});
    Relogio::Define(&relogio);
    Cupom(1, {{3, 125000}});
    ASSERT_TRUE(Gera1600()) << Erro1600();
    const std::string nome = gerador1600_->GetNomeArquivo();
    std::filesystem::remove(nome);
    // A folder under the file's own name keeps the finished file from taking its place. The fixed
    // clock gives the second generator the same name.
    std::filesystem::create_directory(nome);
    EXPECT_FALSE(Gera1600());
    EXPECT_EQ(Gerados(), std::vector<std::string>{"SPED_1600_032027.txt"});
    EXPECT_TRUE(std::filesystem::is_directory(nome));
}

TEST_F(Sped1600, AdministratorTextKeepsNoFraming) {
    Administradora(9, "C1009", "Alfa|Cartoes\r\nSA", true);
    Cupom(1, {{3, 125000}});
    ASSERT_TRUE(Gera1600()) << Erro1600();
    const auto linhas = Linhas1600();
    // Opening, 0150 and 1600 lines only: a CR LF left in the name would split the 0150 line. The
    // pipe, the CR and the LF each become one space, hence the two spaces before SA.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1].substr(0, 35), "|0150|C1009|Alfa Cartoes  SA|01058|");
}

TEST_F(Sped1600, EntryFunctionChecksTheRequest) {
    CQHBufferDados& conexao = conexao_;
    auto P = [](uint32_t filial, uint8_t perfil, uint8_t finalidade, uint32_t de, uint32_t ate) {
        _REG_QH_PARAMETROS_COTEPE_0908PS p{};
        p.PonteiroFilial = filial;
        p.Perfil = perfil;
        p.Finalidade = finalidade;
        p.DataInicial = de;
        p.DataFinal = ate;
        return p;
    };
    const struct {
        _REG_QH_PARAMETROS_COTEPE_0908PS p;
        uint32_t mensagem;
    } casos[] = {{P(0, 'A', 0, 20261201, 20261231), 129}, {P(1, 'C', 0, 20261201, 20261231), 390},
                 {P(1, 'A', 2, 20261201, 20261231), 391}, {P(1, 'A', 0, 0, 20261231), 353},
                 {P(1, 'A', 0, 20261201, 0), 354},        {P(1, 'B', 1, 20261231, 20261201), 148}};
    for (const auto& c : casos) {
        const ResultadoArquivoFiscal r = GeraSped1600(&conexao, "DEMO", 1, 1, c.p);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
    EXPECT_TRUE(Gerados().empty());
    Nota(1, 'N', {{3, 302500}});
    dados_->RemoveRegistros<CQHDadosFormaPagto>();
    ResultadoArquivoFiscal r =
        GeraSped1600(&conexao, "DEMO", 1, 1, P(1, 'A', 0, 20261201, 20261231));
    EXPECT_FALSE(r.ok);
    // The caller gets the general 384, and the generator's own 721 travels in causa.
    EXPECT_EQ(r.mensagem, 384u);
    EXPECT_EQ(r.causa, 721u);
    // Putting the form back is the only change, so the same request now succeeds with the invoice
    // already stored.
    Forma(3, 9, 1);
    r = GeraSped1600(&conexao, "DEMO", 1, 1, P(1, 'A', 0, 20261201, 20261231));
    ASSERT_TRUE(r.ok) << r.causa;
    EXPECT_EQ(r.mensagem, 191u);
    // Only the prefix is compared, because this test runs on the real clock and the month varies.
    EXPECT_EQ(std::filesystem::path(r.nome).filename().string().substr(0, 10), "SPED_1600_");
}

}  // namespace
