/*
 * Tests the form's rules against a fake data store, a fake presenter that records message numbers
 * and gives scripted answers, and a scripted printer. The plain calculations come first, then the
 * fixture's tests, which also log the order of the screen callbacks. Most checks compare whole
 * sequences of messages or calls, so an extra or misplaced one fails the test as surely as a
 * missing one.
 */
#include "vbresumo/logica/RegrasFormMapaResumo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"

namespace {

// The rate is in ten-thousandths, 180000 for 18,00; a type of 0 means ICMS and any other ISS.
CQHDadosEmissorECFAliquota Aliquota(int64_t decimilesimos, uint8_t tipo) {
    CQHDadosEmissorECFAliquota a;
    a.SetAliquota(CyDe(decimilesimos));
    a.SetTipoAliquota(tipo);
    return a;
}

CQHDadosMapaResumo Mapa(uint64_t chave, uint32_t ecf, uint32_t data) {
    CQHDadosMapaResumo m;
    m.SetChaveCompostaMapaResumo(chave);
    m.SetPonteiroECF(ecf);
    m.SetDataMovimentacao(data);
    return m;
}

// Keeps the order in which the boxes appeared, so a comparison covers both which messages were
// shown and when.
std::vector<int32_t> Numeros(const ApresentadorFalso& a) {
    std::vector<int32_t> n;
    for (const auto& c : a.caixas) n.push_back(c.numero);
    return n;
}

TEST(TotalizadoresDoECF, TwoICMSRatesAndOneISSGiveEmptyNumberedLines) {
    CQHDadosEmissorECF ecf;
    ecf.AdicionaAliquota(Aliquota(180000, 0));
    ecf.AdicionaAliquota(Aliquota(50000, 1));
    ecf.AdicionaAliquota(Aliquota(120000, 0));
    const ListasTotalizadoresMapa l = TotalizadoresDoECF(ecf);
    ASSERT_EQ(l.icms.GetQuantidade(), 2);
    ASSERT_EQ(l.iss.GetQuantidade(), 1);
    EXPECT_EQ(l.icms.GetRef(0).GetSequencia(), 1);
    EXPECT_EQ(l.icms.GetRef(1).GetSequencia(), 2);
    EXPECT_EQ(l.icms.GetRef(1).GetAliquota().int64, 120000);
    EXPECT_EQ(l.icms.GetRef(0).GetTipo(), 6);
    EXPECT_EQ(l.iss.GetRef(0).GetSequencia(), 1);
    EXPECT_EQ(l.iss.GetRef(0).GetTipo(), 13);
    // The new lines carry rates and names but no amounts, in the three lists alike.
    for (const auto* lista : {&l.icms, &l.iss, &l.naoFiscais})
        for (int i = 0; i < lista->GetQuantidade(); ++i)
            EXPECT_EQ(lista->GetRef(i).GetValor().int64, 0);
    ASSERT_EQ(l.naoFiscais.GetQuantidade(), 2);
    EXPECT_EQ(l.naoFiscais.GetRef(0).GetDescricao(), "Sangria");
    EXPECT_EQ(l.naoFiscais.GetRef(1).GetDescricao(), "Suprimento");
    EXPECT_EQ(l.naoFiscais.GetRef(1).GetTipo(), 2);
    EXPECT_EQ(l.naoFiscais.GetRef(1).GetSequencia(), 0);
}

TEST(CalculaVendaLiquida, FourDecimalsNothingRounded) {
    // Expected values computed with Python's decimal module.
    struct Caso {
        int64_t bruta, cancICMS, descICMS, cancISS, descISS, liquida;
    };
    // The rows include amounts too large for 32 bits, a result of one ten-thousandth, and
    // deductions that exceed the gross sale by one, giving -1.
    const std::vector<Caso> casos = {
        {10000000, 50000, 100000, 0, 25000, 9825000},
        {12345678, 1, 123456, 78000, 99, 12144122},
        {3, 1, 0, 1, 0, 1},
        {9999999999999, 1234567891, 1, 999999999, 5000, 9997765427108},
        {500000, 200000, 200000, 50000, 50001, -1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CalculaVendaLiquida(CyDe(c.bruta), CyDe(c.cancICMS), CyDe(c.descICMS),
                                      CyDe(c.cancISS), CyDe(c.descISS))
                      .int64,
                  c.liquida);
    }
}

TEST(ControleDoCampoErro, FieldNumbersPointAtTheGeneralPage) {
    // 0 and 9 lie just outside the field numbers at either end; 362 is far outside and must give 0
    // as well.
    const std::vector<std::pair<uint16_t, int>> casos = {{0, 0},    {1, 1024}, {2, 1027}, {3, 1049},
                                                         {4, 1038}, {5, 1040}, {6, 1036}, {7, 1051},
                                                         {8, 1053}, {9, 0},    {362, 0}};
    for (const auto& [campo, controle] : casos)
        EXPECT_EQ(ControleDoCampoErro(campo), controle) << campo;
}

// Gives each test its own message setup, data store and call log. The log receives a word from
// each callback, so tests can tell a restored screen from a selected line.
class RegrasForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The messages file, so that boxes carry their numbers.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        // The variable above is set before this write, so that the entry belongs to the test's own
        // folder; TearDown removes it again for later tests.
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0);
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    CQHBufferDados& Conexao() { return *regra.GetConexoes(); }
    // Builds callbacks with fixed answers: confirma replies to the question about leaving the
    // edited map, and linha is the row the list reports, where 0 means it lacks the key.
    AcoesMapaExistente Acoes(bool confirma, long linha) {
        AcoesMapaExistente a;
        a.confirmaAbandono = [this, confirma] {
            log.push_back("confirma");
            return confirma;
        };
        a.selecionaMapa = [this, linha](uint64_t chave) {
            log.push_back("seleciona " + std::to_string(chave));
            return linha;
        };
        a.restaura = [this] { log.push_back("restaura"); };
        return a;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosMapaResumo regra;
    std::vector<std::string> log;
};

TEST_F(RegrasForm, ExistingMapCheck) {
    // Starts true to show that the function resets it even when it returns without searching.
    bool existe = true;
    EXPECT_TRUE(VerificaMapaExistente(Conexao(), 0, 5, existe, Acoes(true, 1)));
    EXPECT_FALSE(existe);
    EXPECT_EQ(dados.Chamadas("BuscaMapaResumo"), 0);
    // Here the search does run, but the store is still empty, so no callback is needed.
    EXPECT_TRUE(VerificaMapaExistente(Conexao(), 20261214, 5, existe, Acoes(true, 1)));
    EXPECT_FALSE(existe);

    // Key 77 is stored for the same printer and day, so the searches from here on find it.
    dados.DefineRegistro(1u, Mapa(77, 5, 20261214));
    // 185 answered No: the document's ECF and date go back.
    EXPECT_TRUE(VerificaMapaExistente(Conexao(), 20261214, 5, existe, Acoes(false, 1)));
    EXPECT_TRUE(existe);
    EXPECT_EQ(log, (std::vector<std::string>{"confirma", "restaura"}));
    // Cleared so that the next comparison holds the calls of one check alone.
    log.clear();
    // Row 3 means the line was found: the fields are not restored and no message appears.
    EXPECT_TRUE(VerificaMapaExistente(Conexao(), 20261214, 5, existe, Acoes(true, 3)));
    EXPECT_EQ(log, (std::vector<std::string>{"confirma", "seleciona 77"}));
    EXPECT_TRUE(apresentador.caixas.empty());

    dados.DefineFalha("BuscaMapaResumo", -5);
    // A failed search is the one case that returns false; showing the error is left to the caller.
    EXPECT_FALSE(VerificaMapaExistente(Conexao(), 20261214, 5, existe, Acoes(true, 3)));
}

TEST_F(RegrasForm, MapOutsideTheListsFilterShows362AndRestores) {
    dados.DefineRegistro(1u, Mapa(77, 5, 20261214));
    bool existe = false;
    // The user agrees to leave, but row 0 says the list lacks the map, so the warning and the
    // restore follow the attempt to select it.
    EXPECT_TRUE(VerificaMapaExistente(Conexao(), 20261214, 5, existe, Acoes(true, 0)));
    EXPECT_TRUE(existe);
    EXPECT_EQ(Numeros(apresentador), std::vector<int32_t>{362});
    EXPECT_EQ(log, (std::vector<std::string>{"confirma", "seleciona 77", "restaura"}));
}

TEST_F(RegrasForm, ChoosingAPrinter) {
    CQHDadosEmissorECF ecf;
    ecf.AdicionaAliquota(Aliquota(180000, 0));
    // The printer's record is stored under 5, the number passed as ecf below.
    dados.DefineRegistro(5u, ecf);
    ListasTotalizadoresMapa listas;
    // A leftover line, so that the first call has something to clear.
    listas.icms.Adiciona(CQHDadosMapaResumoTotalizador());
    // The field emptied: the three grids emptied.
    EXPECT_TRUE(CarregaTotalizadoresECF(Conexao(), 0, 20261214, Acoes(true, 1), listas));
    EXPECT_EQ(listas.icms.GetQuantidade() + listas.iss.GetQuantidade() +
                  listas.naoFiscais.GetQuantidade(),
              0);
    // No map exists for the day yet, so the single rate gives one ICMS line beside the two fixed
    // non-fiscal ones.
    EXPECT_TRUE(CarregaTotalizadoresECF(Conexao(), 5, 20261214, Acoes(true, 1), listas));
    EXPECT_EQ(listas.icms.GetQuantidade(), 1);
    EXPECT_EQ(listas.naoFiscais.GetQuantidade(), 2);
    // A map of the day exists: the grids stay.
    dados.DefineRegistro(1u, Mapa(77, 5, 20261214));
    // False here means an existing map, not a failure, and the absence of boxes confirms it: row 1
    // was selected, so 362 isn't due either.
    EXPECT_FALSE(CarregaTotalizadoresECF(Conexao(), 5, 20261214, Acoes(true, 1), listas));
    EXPECT_TRUE(apresentador.caixas.empty());
}

// A scripted printer: each step answers as told, or fails with its warning.
struct RoteiroMFD {
    // The defaults describe a printer where each step succeeds, with its last Z on 20261214. The
    // case table fills these fields by position, so their order matters there.
    bool abre = true;
    bool consistencia = true;
    unsigned long dataZ = 20261214;
    bool carrega = true;
    uint32_t aviso = 0;
};

// Answers each call from the script and counts itself in and out of the counter it is given, which
// lets the test see whether LerMFD destroyed it. The counter must outlive the object.
class AcessoMFDFalso : public IAcessoLeituraMFD {
public:
    explicit AcessoMFDFalso(RoteiroMFD r, int* vivos) : m_r(r), m_vivos(vivos) { ++*m_vivos; }
    ~AcessoMFDFalso() override { --*m_vivos; }
    bool InicializaAcesso() override { return m_r.abre; }
    bool AplicarConsistenciasUtilizacao() override { return m_r.consistencia; }
    unsigned long GetDataMovimentoUltimaReducaoZ() override { return m_r.dataZ; }
    // The same printer as the stored map 77, so the "map exists" case finds it.
    uint32_t GetPonteiroECF() override { return 5; }
    bool CarregarDadosMapaResumo(CQHDadosMapaResumo* mapa) override {
        // The map is left unfilled on failure, and the script's warning number is then the one to
        // show.
        if (!m_r.carrega) return false;
        *mapa = Mapa(0, 5, static_cast<uint32_t>(m_r.dataZ));
        mapa->SetCRZ(41);
        // A non-zero origin is set on purpose, so the 0 checked afterwards must come from LerMFD.
        mapa->SetOrigem(1);
        return true;
    }
    uint32_t GetAviso() override { return m_r.aviso; }

private:
    RoteiroMFD m_r;
    int* m_vivos;
};

TEST_F(RegrasForm, LerMFDOutcomes) {
    // resposta is the button given to question 361, mapaDoDia stores a map for printer 5 on
    // 20261214, and mensagens is the complete list of boxes in order, the question first.
    struct Caso {
        const char* nome;
        int resposta;
        RoteiroMFD roteiro;
        bool inclusao;
        uint32_t dataTela;
        bool mapaDoDia;
        std::vector<int32_t> mensagens;
        bool lido;
    };
    // The refusals run in the order LerMFD meets them. "other day" has 20261213 on screen against
    // a Z of 20261214. "same day stored" succeeds despite the stored map, because the day is
    // searched only for a new map.
    const std::vector<Caso> casos = {
        {"not yes", IDNO, {}, true, 0, false, {361}, false},
        {"no access", IDYES, {false, true, 20261214, true, 0}, true, 0, false, {361, 31}, false},
        {"refused", IDYES, {true, false, 20261214, true, 45}, true, 0, false, {361, 45}, false},
        {"no Z date", IDYES, {true, true, 0, true, 0}, true, 0, false, {361, 360}, false},
        {"map exists", IDYES, {}, true, 0, true, {361, 362}, false},
        {"other day", IDYES, {}, false, 20261213, false, {361, 298}, false},
        {"Z unreadable",
         IDYES,
         {true, true, 20261214, false, 182},
         true,
         0,
         false,
         {361, 182},
         false},
        {"new map", IDYES, {}, true, 0, false, {361}, true},
        {"same day stored", IDYES, {}, false, 20261214, true, {361}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apresentador.caixas.clear();
        // One answer is enough: after the question, LerMFD shows warnings that have just an OK
        // button.
        apresentador.respostas = {c.resposta};
        // Removes the map a previous case may have stored, which would otherwise block a later new
        // map.
        dados.RemoveRegistros<CQHDadosMapaResumo>();
        if (c.mapaDoDia) dados.DefineRegistro(1u, Mapa(77, 5, 20261214));
        int vivos = 0, criados = 0;
        auto cria = [&] {
            ++criados;
            return std::make_unique<AcessoMFDFalso>(c.roteiro, &vivos);
        };
        // Recognisable values, so a refusal that changed the caller's map would show.
        CQHDadosMapaResumo lido = Mapa(9, 9, 9);
        EXPECT_EQ(LerMFD(cria, Conexao(), c.inclusao, c.dataTela, lido), c.lido);
        EXPECT_EQ(Numeros(apresentador), c.mensagens);
        // The access must be gone on return, after refusals as well as successes.
        EXPECT_EQ(vivos, 0);
        // Without a Yes the factory isn't called, so the printer isn't touched.
        EXPECT_EQ(criados, c.resposta == IDYES ? 1 : 0);
        if (c.lido) {
            EXPECT_EQ(lido.GetOrigem(), 0);
            EXPECT_EQ(lido.GetCRZ(), 41u);
        } else {
            // Key 9 is still there: a refusal leaves the caller's map as it was.
            EXPECT_EQ(lido.GetChaveCompostaMapaResumo(), 9u);
        }
    }
    // Reading never stores.
    EXPECT_EQ(dados.Chamadas("GravaMapaResumo"), 0);
}

}  // namespace
