/*
 * Checks the export logic at two levels: the static validators and parameter records as plain
 * values, and Gera as a whole against a test back end. The fixture installs a factory that hands
 * out AcessoLayouts, whose static table stands for the stored layouts, and then initialises dono.
 * Each Gera test sets a layout pointer on the logic object, runs it and looks at the file name,
 * the message boxes or the fatal reports. The table and the factory outlive a single test, so
 * TearDown resets both.
 */
#include "vbtelas/menufiscal/LogicaGerarExportacao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/fiscais/ExportacaoTeste.h"

namespace {

using L = LogicaGerarExportacao;

// An empty final date must be tested ahead of the order of the two: with 20261214 and 0 the range
// would also count as inverted, yet 354 is expected and not 148. Both dates empty is accepted,
// while one alone is refused with the focus on the missing one.
TEST(LogicaGerarExportacao, CouponDatesCheckOrder) {
    const struct {
        const char* nome;
        uint32_t inicial, final_;
        int32_t mensagem;
        int controle;
    } casos[] = {
        {"both empty: no limit", 0, 0, 0, 0},
        {"final empty", 20261214, 0, 354, L::IDC_DATA_FINAL},
        {"inverted", 20261215, 20261214, 148, L::IDC_DATA_FINAL},
        {"initial empty", 0, 20261214, 353, L::IDC_DATA_INICIAL},
        {"one day", 20261214, 20261214, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const L::Recusa r = L::ValidaDatas(c.inicial, c.final_);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.controle, c.controle);
    }
}

// With both pointers zero the branch is reported, 102, so it is judged before the price table.
TEST(LogicaGerarExportacao, PeripheralsCheckOrder) {
    const struct {
        uint32_t filial, tabela;
        int32_t mensagem;
        int controle;
    } casos[] = {
        {0, 0, 102, L::IDC_FILIAL_PERIFERICO}, {1, 0, 116, L::IDC_TABELA_PRECO}, {1, 2, 0, 0}};
    for (const auto& c : casos) {
        const L::Recusa r = L::ValidaPerifericos(c.filial, c.tabela);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.controle, c.controle);
    }
}

// The whole 48 bytes are compared, so bytes past the filled fields must be zero too. The numbers
// lie low byte first: 20261201 is 0x01352951 and gives 51 29 35 01, and 20261214, thirteen more,
// starts with 5E.
TEST(LogicaGerarExportacao, ParameterRecordBytes) {
    static_assert(sizeof(L::Parametros) == 48);
    const struct {
        L::Parametros p;
        std::vector<unsigned char> inicio;
    } casos[] = {
        {L::ParametrosCupom(0x01020304, 7, 20261201, 20261214),
         {0x04, 0x03, 0x02, 0x01, 7, 0, 0, 0, 0x51, 0x29, 0x35, 0x01, 0x5E, 0x29, 0x35, 0x01}},
        {L::ParametrosProduto(3, 0x0A0B), {3, 0, 0, 0, 0x0B, 0x0A, 0, 0}},
    };
    for (const auto& c : casos) {
        unsigned char bytes[48];
        std::memcpy(bytes, &c.p, sizeof bytes);
        std::vector<unsigned char> esperado = c.inicio;
        esperado.resize(48, 0);
        EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 48), esperado);
    }
}

// The stored layouts, read by their record pointers as the master server
// reads them; the local base offers none and leaves its warning, as the
// local back end does.
class AcessoLayouts : public CQHAcessoTeste {
public:
    AcessoLayouts(std::shared_ptr<CDadosAcessoTeste> dados, bool local)
        : CQHAcessoTeste(std::move(dados)), m_local(local) {}
    // Static because the factory makes the access objects out of the tests' reach; a test changes
    // what they answer by assigning here.
    static inline std::vector<std::pair<uint32_t, CQHDadosExportacao>> layouts;

    // A number without an entry adds nothing and the call still returns 0, so the caller sees
    // success with an empty list. The layouts come back in the order of the numbers asked for.
    int LePonteirosExportacao(uint32_t quantidade, const uint32_t* numeros,
                              T_Lista<CQHDadosExportacao>* lista, uint16_t,
                              CQHDadosErro* erro) override {
        lista->RemoveTodos();
        if (m_local) return AvisoNaoOferecida(erro, 514);
        for (uint32_t i = 0; i < quantidade; ++i)
            for (const auto& [ponteiro, layout] : layouts)
                if (ponteiro == numeros[i]) lista->Adiciona(layout);
        return 0;
    }

private:
    bool m_local;
};

class GerarExportacao : public ExportacaoTeste {
protected:
    // The factory goes in before dono is initialised, so that a back end requested from then on is
    // an AcessoLayouts. A failed assertion here makes the framework skip the test body.
    void SetUp() override {
        ExportacaoTeste::SetUp();
        // The lambda holds its own copy of the shared pointer, so the factory refers to the data
        // and not to the fixture object.
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        CQHAcesso::DefineFabricaBackEnd([d](bool local) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<AcessoLayouts>(d, local);
        });
        AcessoLayouts::layouts = {{5, Configuracao("EXPCUP", ';', {CampoExportacao(0, 6)})}};
        ASSERT_EQ(dono.Inicializa("DEMO", 1, 1), 0);
    }
    void TearDown() override {
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        AcessoLayouts::layouts.clear();
        ExportacaoTeste::TearDown();
    }

    ApresentadorFalso apresentador;
    CQHBaseParaRotinas dono;
};

TEST_F(GerarExportacao, StoredLayoutWritesTheFileUnderItsCode) {
    L logica(L::Tipo::Cupom);
    logica.SetPonteiroExportacao(5);
    std::string nome;
    ASSERT_TRUE(logica.Gera(dono, L::ParametrosCupom(0, 0, 20261214, 20261214), nome));
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_TRUE(std::filesystem::exists(nome)) << nome;
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test: other characters may follow the code.
    EXPECT_EQ(std::filesystem::path(nome).filename().string().rfind("EXPCUP", 0), 0u) << nome;
}

// The layout is found, but its code would lead out of the folder as a file name. The refusal is an
// ordinary warning, not a fatal report, and leaves no file behind.
TEST_F(GerarExportacao, InvalidCodeShowsTheGeneratorsWarningAndStays) {
    AcessoLayouts::layouts = {{5, Configuracao("../x", ';', {CampoExportacao(0, 6)})}};
    L logica(L::Tipo::Cupom);
    logica.SetPonteiroExportacao(5);
    std::string nome;
    EXPECT_FALSE(logica.Gera(dono, L::ParametrosCupom(0, 0, 0, 0), nome));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 813);
    EXPECT_TRUE(Arquivos().empty());
}

TEST_F(GerarExportacao, LocalBaseShowsTheNotOfferedWarning) {
    // A second base is needed because SetUp has already initialised dono as a non-local one.
    // Layout 5 is in the table, so 514 shows that the local answer comes before the lookup.
    CQHBaseParaRotinas local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa("DEMO", 1, 1), 0);
    L logica(L::Tipo::Produto);
    logica.SetPonteiroExportacao(5);
    std::string nome;
    EXPECT_FALSE(logica.Gera(local, L::ParametrosProduto(1, 1), nome));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 514);
    EXPECT_TRUE(nome.empty());
}

// No layout came back and the access left no message number: the fatal
// report with the dialog's number, and the process ends with code 3.
TEST_F(GerarExportacao, MissingLayoutWithoutMessageIsFatal) {
    L logica(L::Tipo::Produto);
    // The table holds pointer 5 alone, so 9 yields an empty list with status 0.
    logica.SetPonteiroExportacao(9);
    std::string nome;
    // Under test the end of the process arrives as an exception. Should Gera return normally,
    // ADD_FAILURE marks the test as failed.
    try {
        logica.Gera(dono, L::ParametrosProduto(1, 1), nome);
        ADD_FAILURE() << "no fatal report";
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("394831"), std::string::npos)
        << apresentador.fatais[0].texto;
}

}  // namespace
