/*
 * Checks the read caches of the data facade against a scripted back end and a fake clock. Most
 * tests read a record through the buffer, change it in the back end and read again: the old value
 * shows that the cache answered, the new one that the back end was asked. Others count the
 * back-end calls instead. The last group checks where the client data printed on a coupon comes
 * from and what is left in the output when there is no client.
 */
#include "vbnucleo/acesso/QHBufferDados.h"

#include <gtest/gtest.h>

#include <string>

#include "test/support/AcessoTeste.h"
#include "test/support/RelogioFalso.h"

namespace {

class CQHBufferDadosTest : public ::testing::Test {
protected:
    // The fake clock goes in before the first cached read, so idle times are those the tests set
    // with Avanca. Client 5 starts in the back end as "ANTES".
    void SetUp() override {
        Relogio::Define(&relogio);
        CQHDadosInicializa inicializa;
        inicializa.SetEmpresa("EMP01");
        ASSERT_EQ(buffer.Inicializa(inicializa, true), 0);
        CQHDadosCliente cliente;
        cliente.SetNome("ANTES");
        dados.DefineRegistro(5u, cliente);
    }

    // Reads into a fresh record each time, so a name left by an earlier read cannot pass for the
    // result of this one.
    std::string LeNome(uint32_t numero, long* status = nullptr) {
        CQHDadosCliente cliente;
        const long lido = buffer.LeBufferCliente(numero, &cliente);
        if (status != nullptr) *status = lido;
        return cliente.GetNome();
    }
    // Changes client 5 behind the buffer's back. Nothing tells the cache, so a later read gives
    // the old name for as long as the copy is served.
    void MudaNomeNoBackEnd(const std::string& nome) {
        CQHDadosCliente cliente;
        cliente.SetNome(nome);
        dados.DefineRegistro(5u, cliente);
    }

    // Order matters: dados refers to an object obtained from instala, so instala is declared
    // first. Destruction runs in reverse, so buffer goes while the test back end and the clock
    // still exist.
    RelogioFalso relogio{DataHora{2026, 5, 4, 8, 0, 0}, 500000};
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHBufferDados buffer;
};

TEST_F(CQHBufferDadosTest, SecondReadComesFromTheCache) {
    EXPECT_EQ(LeNome(5), "ANTES");
    MudaNomeNoBackEnd("DEPOIS");
    EXPECT_EQ(LeNome(5), "ANTES");
    EXPECT_EQ(dados.Chamadas("LeCliente"), 1);
}

// Client 9 does not exist at first. Had the failure been kept, the second read could not find the
// record added in between; two back-end calls are expected.
TEST_F(CQHBufferDadosTest, FailedReadIsNotCached) {
    long status = 0;
    LeNome(9, &status);
    EXPECT_EQ(status, CDadosAcessoTeste::kNaoEncontrado);
    CQHDadosCliente cliente;
    cliente.SetNome("NOVO");
    dados.DefineRegistro(9u, cliente);
    EXPECT_EQ(LeNome(9, &status), "NOVO");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dados.Chamadas("LeCliente"), 2);
}

// A warning, here 338, counts as a successful read: the caller gets 0 and the record is kept for
// the next read.
TEST_F(CQHBufferDadosTest, ReadAnsweredWithAWarningIsCached) {
    dados.DefineAviso("LeCliente", 338);
    long status = -1;
    LeNome(5, &status);
    EXPECT_EQ(status, 0);
    dados.LimpaRoteiro();
    LeNome(5);
    EXPECT_EQ(dados.Chamadas("LeCliente"), 1);
}

// Idle time is measured from the last cached read, on the tick seam.
TEST_F(CQHBufferDadosTest, CachesExpireAfterTheIdleLimit) {
    struct Caso {
        const char* nome;
        uint32_t minutos;
        uint32_t espera;  // ms between the two reads
        bool releu;
    };
    // The limit is minutes times 60000 and only a longer gap expires: five minutes give 300000, so
    // 240000 keeps the copy and 360000 reads again. With zero minutes a single tick is enough, but
    // two reads within the same tick still share the copy.
    const Caso casos[] = {
        {"exactly the limit", 1, 60000, false},
        {"past the limit", 1, 60001, true},
        {"five minutes set, four passed", 5, 240000, false},
        {"five minutes set, six passed", 5, 360000, true},
        {"zero minutes, 1 ms later", 0, 1, true},
        {"zero minutes, same tick", 0, 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one buffer. Without this, the "DEPOIS" cached by the second case could
        // answer the first read of the third, which must start from "ANTES".
        buffer.LimparBuffer();
        buffer.SetMinutosInatividade(caso.minutos);
        MudaNomeNoBackEnd("ANTES");
        LeNome(5);
        MudaNomeNoBackEnd("DEPOIS");
        relogio.Avanca(caso.espera);
        EXPECT_EQ(LeNome(5), caso.releu ? "DEPOIS" : "ANTES");
    }
}

// The ten steps add up to 500000 ms, far beyond the one-minute limit, but each gap is 50000 and
// each read restarts the idle time.
TEST_F(CQHBufferDadosTest, ContinuousReadsNeverExpire) {
    LeNome(5);
    MudaNomeNoBackEnd("DEPOIS");
    for (int i = 0; i < 10; ++i) {
        relogio.Avanca(50000);
        EXPECT_EQ(LeNome(5), "ANTES");
    }
}

TEST_F(CQHBufferDadosTest, ExpiryIsSafeAcrossTheTickWrap) {
    relogio.DefineTicks(0xFFFFFF00u);
    // Takes the tick just set as the last use, so only the 512 ms that follow are measured. The
    // count goes from 0xFFFFFF00 to 0x00000100, and the unsigned difference is still 0x200.
    buffer.SetRefresh(true);
    LeNome(5);
    MudaNomeNoBackEnd("DEPOIS");
    relogio.Avanca(0x200);  // wraps past zero, 512 ms later
    EXPECT_EQ(LeNome(5), "ANTES");
}

// While refresh is off, even an hour changes nothing. Turning it on takes that moment as the last
// use, so the two hours already passed do not count and only the 30000 ms after it are compared
// with the limit.
TEST_F(CQHBufferDadosTest, RefreshOffNeverExpiresAndOnRestartsTheIdleTime) {
    buffer.SetRefresh(false);
    LeNome(5);
    MudaNomeNoBackEnd("DEPOIS");
    relogio.Avanca(3600000);
    EXPECT_EQ(LeNome(5), "ANTES");

    relogio.Avanca(3600000);
    buffer.SetRefresh(true);
    relogio.Avanca(30000);
    EXPECT_EQ(LeNome(5), "ANTES");
}

// Masks are compared for equality, not for coverage: the copy read with 0x0007 has every bit of
// 0x0003, yet a request for 0x0003 goes to the back end again.
TEST_F(CQHBufferDadosTest, ProductCacheServesOnlyTheSameDetailMask) {
    dados.DefineRegistro(8u, CQHDadosProdutoServico());
    CQHDadosProdutoServico produto;
    EXPECT_EQ(buffer.LeBufferProdutoServico(8, &produto, 0x0003), 0);
    EXPECT_EQ(buffer.LeBufferProdutoServico(8, &produto, 0x0003), 0);
    EXPECT_EQ(dados.Chamadas("LeProdutoServico"), 1);

    EXPECT_EQ(buffer.LeBufferProdutoServico(8, &produto, 0x0007), 0);
    EXPECT_EQ(dados.Chamadas("LeProdutoServico"), 2);
    EXPECT_EQ(dados.UltimosNumeros("LeProdutoServico"), (std::vector<uint64_t>{8, 0x0007}));
    // The other mask replaced the cached copy: the first mask reads again.
    EXPECT_EQ(buffer.LeBufferProdutoServico(8, &produto, 0x0003), 0);
    EXPECT_EQ(dados.Chamadas("LeProdutoServico"), 3);
}

// Mask 0 is a mask like the others, not a request for whatever is cached, so it causes the second
// back-end read.
TEST_F(CQHBufferDadosTest, BranchMasterCacheIsKeyedByBranchAndMask) {
    dados.DefineRegistro(2u, CQHDadosMestreFilial());
    CQHDadosMestreFilial mestreFilial;
    EXPECT_EQ(buffer.LeBufferMestreFilial(2, &mestreFilial, 1), 0);
    EXPECT_EQ(buffer.LeBufferMestreFilial(2, &mestreFilial, 1), 0);
    EXPECT_EQ(buffer.LeBufferMestreFilial(2, &mestreFilial, 0), 0);
    EXPECT_EQ(dados.Chamadas("LeMestreFilial"), 2);
}

// The user and the branch share number 3 on purpose: reading the user must neither read nor fill
// the branch cache, so the first branch read still reaches the back end.
TEST_F(CQHBufferDadosTest, UserCacheLeavesTheBranchCacheAlone) {
    dados.DefineRegistro(3u, CQHDadosUsuario());
    dados.DefineRegistro(3u, CQHDadosFilial());
    CQHDadosUsuario usuario;
    CQHDadosFilial filial;
    EXPECT_EQ(buffer.LeBufferUsuario(3, &usuario), 0);
    EXPECT_EQ(dados.Chamadas("LeFilial"), 0);
    EXPECT_EQ(buffer.LeBufferFilial(3, &filial), 0);
    EXPECT_EQ(dados.Chamadas("LeFilial"), 1);
}

TEST_F(CQHBufferDadosTest, MasterRecordIsReadOnceAndAFailedReadIsTriedAgain) {
    // The scripted failure hits the first read only. The second call reads again and fills the
    // copy, and the third is served from it, hence two back-end calls. The cast to int32_t keeps
    // the status negative where long has 64 bits.
    dados.DefineFalha("LeMestre", static_cast<int32_t>(0x800407C6u), 0, 1);
    CQHDadosMestre mestre;
    dados.DefineRegistro(0u, mestre);
    EXPECT_EQ(buffer.LeBufferMestre(&mestre), static_cast<int32_t>(0x800407C6u));
    EXPECT_EQ(buffer.LeBufferMestre(&mestre), 0);
    EXPECT_EQ(buffer.LeBufferMestre(&mestre), 0);
    EXPECT_EQ(dados.Chamadas("LeMestre"), 2);
}

// The base class empties the caches in OnInicializa; this class overrides it to do nothing, so the
// copy survives even a change of company code.
TEST_F(CQHBufferDadosTest, ReinitialisingKeepsTheCaches) {
    LeNome(5);
    CQHDadosInicializa outra;
    outra.SetEmpresa("EMP02");
    ASSERT_EQ(buffer.Inicializa(outra, true), 0);
    MudaNomeNoBackEnd("DEPOIS");
    EXPECT_EQ(LeNome(5), "ANTES");
}

// The document and brasil go into the client record; tipoPessoa and exterior are what the coupon
// data must then hold.
struct CasoCliente {
    const char* cnpjCpf;
    uint8_t brasil;
    char tipoPessoa;
    uint8_t exterior;
};

class CQHBufferDadosClienteCupomTest : public CQHBufferDadosTest,
                                       public ::testing::WithParamInterface<CasoCliente> {};

TEST_P(CQHBufferDadosClienteCupomTest, ClientDataComesFromTheClientRecord) {
    const CasoCliente& caso = GetParam();
    CQHDadosCliente cliente;
    cliente.SetNumero(1234);
    cliente.SetCnpjCpf(caso.cnpjCpf);
    cliente.SetSiglaEstado("SP");
    cliente.SetBrasil(caso.brasil);
    cliente.SetNome("JOSE");
    cliente.SetNomeCidade("CAMPINAS");
    dados.DefineRegistro(40u, cliente);
    CQHDadosCupom cupom;
    cupom.SetPonteiroCliente(40);
    // The coupon carries an empty client entry as well, which shows that the client number takes
    // precedence over the entry.
    cupom.AdicionaCliente(CQHDadosCupomDadosCliente());

    CQHDadosCupomDadosCliente saida;
    saida.SetNomeCliente("RESTO");
    EXPECT_EQ(buffer.GetDadosClienteFromCupomFiscal(cupom, &saida), 0);
    EXPECT_EQ(saida.GetNumero(), 1234u);
    EXPECT_EQ(saida.GetCpfCnpj(), caso.cnpjCpf);
    EXPECT_EQ(saida.GetUF(), "SP");
    EXPECT_EQ(saida.GetTipoPessoa(), static_cast<uint8_t>(caso.tipoPessoa));
    EXPECT_EQ(saida.GetExterior(), caso.exterior);
    EXPECT_EQ(saida.GetNomeCliente(), "JOSE");
    EXPECT_EQ(saida.GetMunicipioCliente(), "CAMPINAS");
    EXPECT_EQ(saida.GetBairroCliente(), "");
}

// The document must come out with its punctuation untouched. In the third case brasil is 0 and
// exterior must be 1, and the person type is 'J' although the document has only eleven digits.
INSTANTIATE_TEST_SUITE_P(Documentos, CQHBufferDadosClienteCupomTest,
                         ::testing::Values(CasoCliente{"123.456.789-09", 1, 'F', 0},
                                           CasoCliente{"12.345.678/0001-95", 1, 'J', 0},
                                           CasoCliente{"12345678909", 0, 'J', 1}));

// No client number is set on the coupon, so the data must come from its own entry and no client
// record is needed.
TEST_F(CQHBufferDadosTest, ClientDataWithoutClientNumberIsTheCouponsFirstEntry) {
    CQHDadosCupom cupom;
    CQHDadosCupomDadosCliente entrada;
    entrada.SetCpfCnpj("111.222.333-44");
    entrada.SetNomeCliente("AVULSO");
    cupom.AdicionaCliente(entrada);
    CQHDadosCupomDadosCliente saida;
    EXPECT_EQ(buffer.GetDadosClienteFromCupomFiscal(cupom, &saida), 0);
    EXPECT_EQ(saida.GetNomeCliente(), "AVULSO");
    EXPECT_EQ(saida.GetCpfCnpj(), "111.222.333-44");
}

// With neither a client number nor an entry the call still succeeds, and it must wipe what the
// output held before, so that a previous client's data is not printed.
TEST_F(CQHBufferDadosTest, ClientDataOfACouponWithoutClientIsCleared) {
    CQHDadosCupom cupom;
    CQHDadosCupomDadosCliente saida;
    saida.SetNomeCliente("RESTO");
    saida.SetNumero(5);
    EXPECT_EQ(buffer.GetDadosClienteFromCupomFiscal(cupom, &saida), 0);
    EXPECT_EQ(saida.GetNomeCliente(), "");
    EXPECT_EQ(saida.GetNumero(), 0u);
}

// The status of the failed client read reaches the caller, and the output is cleared even so.
TEST_F(CQHBufferDadosTest, ClientDataOfAMissingClientFailsCleared) {
    CQHDadosCupom cupom;
    cupom.SetPonteiroCliente(999);
    CQHDadosCupomDadosCliente saida;
    saida.SetNomeCliente("RESTO");
    EXPECT_EQ(buffer.GetDadosClienteFromCupomFiscal(cupom, &saida),
              CDadosAcessoTeste::kNaoEncontrado);
    EXPECT_EQ(saida.GetNomeCliente(), "");
}

}  // namespace
