/*
 * Checks which hooks CZVInicializador calls, in what order and with which data in place. A
 * recording subclass notes OnInicializa and OnFinaliza together with the company held at that
 * moment, so one list shows both the order and whether the old or the new company was stored.
 * Scripted statuses force the failures. A second small hierarchy checks how destruction passes
 * from level to level.
 */
#include "vbnucleo/registros/ZVInicializador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every hook call and answers with scripted statuses.
class Inicializador : public CZVInicializador {
public:
    // Finaliza is called here while the object is still an Inicializador, so the virtual call
    // reaches the recording OnFinaliza below.
    ~Inicializador() override { Finaliza(); }

    std::vector<std::string> chamadas;
    long statusInicializa = 0;
    long statusFinaliza = 0;

protected:
    long OnInicializa() override {
        chamadas.push_back("ini:" + GetEmpresa());
        return statusInicializa;
    }
    long OnFinaliza() override {
        chamadas.push_back("fim:" + GetEmpresa());
        return statusFinaliza;
    }
    void OnSetMostrarMensagens() override { chamadas.push_back("msg"); }
};

using Chamadas = std::vector<std::string>;
// The cast through int32_t makes the value negative even where long has 64 bits; a direct cast
// from unsigned would give a positive number there.
constexpr long kFalha = static_cast<long>(static_cast<int32_t>(0x80043E9Cu));

TEST(CZVInicializador, StartsUninitialisedWithEmptyDataAndFlagsOff) {
    Inicializador objeto;
    EXPECT_FALSE(objeto.EstaInicializado());
    EXPECT_FALSE(objeto.GetPodeMostrarMensagens());
    EXPECT_EQ(objeto.GetEmpresa(), "");
    EXPECT_EQ(objeto.GetUsuario(), 0u);
    EXPECT_TRUE(objeto.GetDadosInicializa() == CQHDadosInicializa());
}

TEST(CZVInicializador, SameCompanyUserAndSessionInitialiseOnce) {
    Inicializador objeto;
    EXPECT_EQ(objeto.Inicializa("EMP1", 3, 10), 0);
    EXPECT_EQ(objeto.Inicializa("EMP1", 3, 10), 0);
    // A single entry proves that the second call returned early: a repeated start would have added
    // "fim:EMP1" and "ini:EMP1".
    EXPECT_EQ(objeto.chamadas, (Chamadas{"ini:EMP1"}));
    EXPECT_TRUE(objeto.EstaInicializado());
    EXPECT_EQ(objeto.GetUsuario(), 3u);
    EXPECT_EQ(objeto.GetNumeroSessao(), 10);
}

// One changed start; each case below differs from EMP1, user 3, session 10 in exactly one value,
// so each comparison in Inicializa is tested alone.
struct CasoMudanca {
    const char* nome;
    std::string empresa;
    uint32_t usuario;
    int32_t sessao;
};

class MudancaDeInicializacao : public testing::TestWithParam<CasoMudanca> {};

TEST_P(MudancaDeInicializacao, FinalisesTheOldThenInitialisesTheNew) {
    Inicializador objeto;
    ASSERT_EQ(objeto.Inicializa("EMP1", 3, 10), 0);
    const auto& caso = GetParam();
    EXPECT_EQ(objeto.Inicializa(caso.empresa, caso.usuario, caso.sessao), 0);
    // "fim:EMP1" also shows that OnFinaliza ran before the new company was stored.
    EXPECT_EQ(objeto.chamadas, (Chamadas{"ini:EMP1", "fim:EMP1", "ini:" + caso.empresa}));
    EXPECT_TRUE(objeto.EstaInicializado());
}

INSTANTIATE_TEST_SUITE_P(CZVInicializador, MudancaDeInicializacao,
                         testing::Values(CasoMudanca{"company", "EMP2", 3, 10},
                                         CasoMudanca{"user", "EMP1", 4, 10},
                                         CasoMudanca{"session", "EMP1", 3, 11}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CZVInicializador, ForcedInitialisationRunsBothHooksAgain) {
    Inicializador objeto;
    objeto.Inicializa("EMP1", 3, 10);
    // Inicializa does not clear this flag, so each later call on the object would be forced too.
    objeto.SetForcarInicializacao(true);
    EXPECT_EQ(objeto.Inicializa("EMP1", 3, 10), 0);
    EXPECT_EQ(objeto.chamadas, (Chamadas{"ini:EMP1", "fim:EMP1", "ini:EMP1"}));
}

TEST(CZVInicializador, EmptyCompanyFinalisesAndLeavesUninitialised) {
    Inicializador objeto;
    objeto.Inicializa("EMP1", 3, 10);
    // The empty company is looked at only after the old data has been finalised, hence status 0
    // with "fim:EMP1" in the list.
    EXPECT_EQ(objeto.Inicializa("", 3, 10), 0);
    EXPECT_FALSE(objeto.EstaInicializado());
    EXPECT_EQ(objeto.chamadas, (Chamadas{"ini:EMP1", "fim:EMP1"}));
}

TEST(CZVInicializador, LongCompanyIsStoredCutAndNeverCountsAsTheSame) {
    Inicializador objeto;
    const std::string longa(30, 'E');
    objeto.Inicializa(longa, 1, 1);
    EXPECT_EQ(objeto.GetEmpresa(), std::string(23, 'E'));
    // The 30 characters passed in are compared with the 23 stored, so the same argument looks like
    // a different company and both hooks run again.
    objeto.Inicializa(longa, 1, 1);
    EXPECT_EQ(objeto.chamadas.size(), 3u);  // ini, fim, ini
}

TEST(CZVInicializador, FailedOnFinalizaKeepsTheOldInitialisation) {
    Inicializador objeto;
    objeto.Inicializa("EMP1", 3, 10);
    objeto.statusFinaliza = kFalha;
    // The failure returns before SetEmpresa, which is why EMP1 is still stored below.
    EXPECT_EQ(objeto.Inicializa("EMP2", 3, 10), kFalha);
    EXPECT_EQ(objeto.Finaliza(), kFalha);
    EXPECT_TRUE(objeto.EstaInicializado());
    EXPECT_EQ(objeto.GetEmpresa(), "EMP1");
    // Lets the Finaliza in the destructor succeed and close the object.
    objeto.statusFinaliza = 0;
}

TEST(CZVInicializador, FailedOnInicializaKeepsTheNewDataButStaysUninitialised) {
    Inicializador objeto;
    objeto.statusInicializa = kFalha;
    EXPECT_EQ(objeto.Inicializa("EMP1", 3, 10), kFalha);
    EXPECT_FALSE(objeto.EstaInicializado());
    EXPECT_EQ(objeto.GetEmpresa(), "EMP1");
    // The flag was not set after the failed start, so Finaliza returns 0 without calling
    // OnFinaliza.
    EXPECT_EQ(objeto.Finaliza(), 0);
    EXPECT_EQ(objeto.chamadas, (Chamadas{"ini:EMP1"}));
}

TEST(CZVInicializador, InicializaSemEmpresaSkipsOnInicializa) {
    Inicializador objeto;
    objeto.Inicializa("EMP1", 3, 10);
    EXPECT_EQ(objeto.InicializaSemEmpresa(), 0);
    EXPECT_TRUE(objeto.EstaInicializado());
    EXPECT_EQ(objeto.GetEmpresa(), "");
    EXPECT_EQ(objeto.GetUsuario(), 0u);
    EXPECT_EQ(objeto.GetNumeroSessao(), 0);
    EXPECT_EQ(objeto.chamadas, (Chamadas{"ini:EMP1", "fim:EMP1"}));

    // An object initialised without a company still counts as initialised, so a second call must
    // pass through OnFinaliza and can fail there.
    objeto.statusFinaliza = kFalha;
    EXPECT_EQ(objeto.InicializaSemEmpresa(), kFalha);
    EXPECT_TRUE(objeto.EstaInicializado());
    objeto.statusFinaliza = 0;
}

TEST(CZVInicializador, FinalizaOfUninitialisedDoesNothing) {
    Inicializador objeto;
    EXPECT_EQ(objeto.Finaliza(), 0);
    EXPECT_TRUE(objeto.chamadas.empty());
}

TEST(CZVInicializador, MessageFlagCallsItsHookAndCopiesCarryFlags) {
    Inicializador objeto;
    objeto.SetMostrarMensagens(true);
    EXPECT_TRUE(objeto.GetPodeMostrarMensagens());
    EXPECT_EQ(objeto.chamadas, (Chamadas{"msg"}));
    objeto.Inicializa("EMP1", 3, 10);

    Inicializador copia;
    // Assigning through the base reference copies only the CZVInicializador part; the call list of
    // copia stays its own and would show a hook run by the copy.
    static_cast<CZVInicializador&>(copia) = objeto;
    EXPECT_TRUE(copia.EstaInicializado());
    EXPECT_TRUE(copia.GetPodeMostrarMensagens());
    EXPECT_EQ(copia.GetEmpresa(), "EMP1");
    EXPECT_TRUE(copia.chamadas.empty());  // no hook ran
}

// Each level of a hierarchy finalises its own part, most derived first.
class Base : public CZVInicializador {
public:
    explicit Base(std::vector<std::string>* log) : m_log(log) {}
    ~Base() override { Finaliza(); }

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override {
        m_log->push_back("base");
        return 0;
    }
    // Not owned; the log must outlive the object because the destructors write to it.
    std::vector<std::string>* m_log;
};

class Derivada : public Base {
public:
    Derivada(std::vector<std::string>* log, long status) : Base(log), m_status(status) {}
    // On success this clears the initialised flag, so the Finaliza in ~Base finds nothing to do.
    // On failure the flag stays set and ~Base finalises again, now reaching Base::OnFinaliza.
    ~Derivada() override { Finaliza(); }

protected:
    long OnFinaliza() override {
        m_log->push_back("derivada");
        return m_status;
    }
    long m_status;
};

TEST(CZVInicializador, DestructionFinalisesMostDerivedFirst) {
    std::vector<std::string> log;
    {
        Derivada objeto(&log, 0);
        objeto.Inicializa("EMP", 1, 1);
    }
    // Read after the inner block, when both destructors have run.
    EXPECT_EQ(log, (Chamadas{"derivada"}));

    log.clear();
    {
        Derivada objeto(&log, kFalha);  // its level fails; the base level finalises
        objeto.Inicializa("EMP", 1, 1);
    }
    EXPECT_EQ(log, (Chamadas{"derivada", "base"}));
}

}  // namespace
