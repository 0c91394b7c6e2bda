/*
 * Tests the folder lock on real marker files in a temporary folder. A fake clock put in with
 * Relogio::Define stands for the sleeps of CriaMarca, so a 50 second wait is checked by its ticks.
 * The lock is contended by a second object of this process or by a child process that is kept in
 * step through Sinaliza and Aguarda. Other failures come from a missing folder, a read-only marker
 * or an error injected into the open. The last test ties the lock to the read cache of CQHArqEx.
 */
#include "vbnucleo/base/QHArqMarca.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "plataforma/PontosFalha.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

// Runs a callback at the n-th sleep, to act while a taker waits, and notes
// the shortest and longest sleep asked for.
class RelogioComGatilho : public RelogioFalso {
public:
    // The base class runs first so that the sleep is already counted when disparaEm is compared.
    // The callback then runs before the taker's next try, which sees whatever it changed.
    void Dorme(uint32_t ms) override {
        RelogioFalso::Dorme(ms);
        minimo = std::min(minimo, ms);
        maximo = std::max(maximo, ms);
        if (chamadasDorme == disparaEm && gatilho) gatilho();
    }
    // No count of sleeps equals -1, so the callback stays off until a test picks a sleep.
    int disparaEm = -1;
    std::function<void()> gatilho;
    // Starts at the top of the range so that the first sleep replaces it.
    uint32_t minimo = UINT32_MAX;
    uint32_t maximo = 0;
};

// Ticks that also move when read, so a loop that only yields (sleep 0)
// still reaches its deadline.
class RelogioQueAnda : public RelogioComGatilho {
public:
    // Returns the time before the step. CriaMarca reads the clock once at its start and once per
    // failed try, so even without sleeping its 50th check would see 50 * 1000 = 50000 ticks and
    // give up.
    uint32_t Ticks() override {
        uint32_t agora = RelogioFalso::Ticks();
        Avanca(1000);
        return agora;
    }
};

class CQHArqMarcaTeste : public ::testing::Test {
protected:
    // The clocks are locals of the test bodies and are gone by now, so the pointer to them must
    // not stay behind for the next test.
    void TearDown() override { Relogio::Define(nullptr); }
    PastaTemporaria pasta_;
};

// Releasing only closes the marker and does not delete it, so the file is still there afterwards
// and the second take opens the existing one.
TEST_F(CQHArqMarcaTeste, TakeLeavesAnEmptyMarkerThatOutlivesTheLock) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    std::string marcador = pasta_.Arquivo("XXMARCA5.DAT");
    CQHArqMarca marca;
    ASSERT_EQ(marca.CriaMarca(pasta_.Caminho(), 5), 0);
    EXPECT_TRUE(marca.Possui());
    EXPECT_EQ(marca.GetCaminhoMarca(), marcador);
    EXPECT_EQ(std::filesystem::file_size(marcador), 0u);
    EXPECT_EQ(relogio.chamadasDorme, 0);
    EXPECT_EQ(marca.LiberaMarca(), 0);
    EXPECT_FALSE(marca.Possui());
    EXPECT_TRUE(std::filesystem::exists(marcador));
    // A release with nothing held is allowed and gives 0 as well.
    EXPECT_EQ(marca.LiberaMarca(), 0);
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 5), 0);
}

// The number is written in decimal without padding, from 0 up to 255, the largest uint8_t.
TEST_F(CQHArqMarcaTeste, MarkerPathHasOneSeparator) {
    struct Caso {
        const char* pasta;
        uint8_t n;
        const char* caminho;
    } casos[] = {
        {"/dados/empresa", 5, "/dados/empresa/XXMARCA5.DAT"},
        {"/dados/empresa/", 5, "/dados/empresa/XXMARCA5.DAT"},
        {"/dados/empresa", 0, "/dados/empresa/XXMARCA0.DAT"},
        {"/dados/empresa", 10, "/dados/empresa/XXMARCA10.DAT"},
        {"rel", 255, "rel/XXMARCA255.DAT"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CQHArqMarca::MontaCaminhoMarca(c.pasta, c.n), c.caminho) << c.pasta;
    }
}

// The check for a lock already held comes before the path is built. The refused take of lock 2
// therefore leaves the path of lock 1 in place, creates no second marker and keeps lock 1 held.
TEST_F(CQHArqMarcaTeste, SecondTakeOnAHolderFailsAtOnceWithoutTouchingFiles) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    CQHArqMarca marca;
    ASSERT_EQ(marca.CriaMarca(pasta_.Caminho(), 1), 0);
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 2), CQHArqMarca::kFalhaMarca);
    EXPECT_EQ(relogio.chamadasDorme, 0);
    EXPECT_FALSE(std::filesystem::exists(pasta_.Arquivo("XXMARCA2.DAT")));
    EXPECT_EQ(marca.GetCaminhoMarca(), pasta_.Arquivo("XXMARCA1.DAT"));
    EXPECT_TRUE(marca.Possui());
}

// Exclusive sharing also holds between two objects of one process. The first take of segunda waits
// out the whole limit on the fake clock, and since segunda then holds nothing it can still take
// lock 4.
TEST_F(CQHArqMarcaTeste, TwoObjectsOfOneProcessExcludeEachOther) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    CQHArqMarca primeira;
    ASSERT_EQ(primeira.CriaMarca(pasta_.Caminho(), 3), 0);
    {
        CQHArqMarca segunda;
        EXPECT_EQ(segunda.CriaMarca(pasta_.Caminho(), 3), CQHArqMarca::kFalhaMarca);
        EXPECT_FALSE(segunda.Possui());
        // Another number of the same folder is another lock.
        EXPECT_EQ(segunda.CriaMarca(pasta_.Caminho(), 4), 0);
    }
    primeira.LiberaMarca();
    CQHArqMarca terceira;
    EXPECT_EQ(terceira.CriaMarca(pasta_.Caminho(), 3), 0);
}

// The parameter is the lock number and the code expected when the wait runs out.
class EsperaPorOutroProcesso : public CQHArqMarcaTeste,
                               public ::testing::WithParamInterface<std::pair<int, int32_t>> {};

// The child holds the lock from its signal until the parent signals back, so the lock stays taken
// during the whole wait of the parent.
TEST_P(EsperaPorOutroProcesso, GivesUpAfterFiftySeconds) {
    const uint8_t n = static_cast<uint8_t>(GetParam().first);
    Filho filho([&](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(pasta_.Caminho(), n) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    // Without this wait the parent could try before the child has the lock and take it itself.
    ASSERT_TRUE(filho.Aguarda());

    RelogioComGatilho relogio;
    Relogio::Define(&relogio);
    const uint32_t inicio = relogio.Ticks();
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), n), GetParam().second);
    EXPECT_FALSE(marca.Possui());
    EXPECT_GE(relogio.Ticks() - inicio, CQHArqMarca::kEsperaMaximaMs);
    // A sleep starts only while less than 50000 ticks have passed, and lasts at most 39. The
    // latest end is 49999 + 39 = 50038, which is below 50040.
    EXPECT_LT(relogio.Ticks() - inicio, CQHArqMarca::kEsperaMaximaMs + 40);
    EXPECT_GE(relogio.minimo, 10u);
    EXPECT_LE(relogio.maximo, 39u);

    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);
}

INSTANTIATE_TEST_SUITE_P(CQHArqMarca, EsperaPorOutroProcesso,
                         ::testing::Values(std::make_pair(0, 1980), std::make_pair(3, 1981)));

// Tries one to five fail and each is followed by a sleep. The lock is freed during the fifth
// sleep, so the sixth try succeeds with exactly five sleeps counted.
TEST_F(CQHArqMarcaTeste, TakeWaitsUntilTheOtherProcessReleases) {
    Filho filho([&](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(pasta_.Caminho(), 2) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        marca.LiberaMarca();
        // Signals only after the release. Sent earlier, it could let the parent try again while
        // the lock is still held, and the count of sleeps would vary.
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    ASSERT_TRUE(filho.Aguarda());

    RelogioComGatilho relogio;
    relogio.disparaEm = 5;
    // Asks the child to release and blocks until it has, so the next try is certain to find the
    // lock free.
    relogio.gatilho = [&] {
        filho.Sinaliza();
        filho.Aguarda();
    };
    Relogio::Define(&relogio);
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 2), 0);
    EXPECT_EQ(relogio.chamadasDorme, 5);
    // Answers the child's last Aguarda so that it can end and give its exit code.
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);
}

TEST_F(CQHArqMarcaTeste, LockDiesWithItsProcess) {
    Filho filho([&](Filho&) {
        // Never released nor destroyed: only the end of the process frees it.
        auto* marca = new CQHArqMarca;
        if (marca->CriaMarca(pasta_.Caminho(), 7) != 0) return 1;
        _exit(0);
    });
    // Waits for the child to end, so the lock must already be free when the parent tries and the
    // take needs no sleep.
    ASSERT_EQ(filho.Termina(), 0);
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 7), 0);
    EXPECT_EQ(relogio.chamadasDorme, 0);
}

// The move hands the open marker to dona and leaves marca holding nothing. At the end of the block
// the destructor of dona closes the marker. If it stayed open, outra would wait out the limit and
// get 1981.
TEST_F(CQHArqMarcaTeste, DestructorAndMoveRelease) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    {
        CQHArqMarca marca;
        ASSERT_EQ(marca.CriaMarca(pasta_.Caminho(), 1), 0);
        CQHArqMarca dona(std::move(marca));
        EXPECT_FALSE(marca.Possui());
        EXPECT_TRUE(dona.Possui());
    }
    CQHArqMarca outra;
    EXPECT_EQ(outra.CriaMarca(pasta_.Caminho(), 1), 0);
}

// A missing folder is neither access denied nor a full disk, so CriaMarca keeps trying until the
// limit, as it does for a held lock. It does not create the folder either.
TEST_F(CQHArqMarcaTeste, MissingFolderRetriesForFiftySeconds) {
    RelogioComGatilho relogio;
    Relogio::Define(&relogio);
    const uint32_t inicio = relogio.Ticks();
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(pasta_.Arquivo("NAO_EXISTE"), 3), CQHArqMarca::kFalhaMarca);
    EXPECT_GE(relogio.Ticks() - inicio, CQHArqMarca::kEsperaMaximaMs);
    EXPECT_GT(relogio.chamadasDorme, 0);
    EXPECT_FALSE(std::filesystem::exists(pasta_.Arquivo("NAO_EXISTE")));
}

// A read-only marker cannot become writable by waiting: the take used to
// spin (sleep 0) for its whole 50 seconds.
TEST_F(CQHArqMarcaTeste, ReadOnlyMarkerGivesAccessDeniedAtOnceWithItsCause) {
    // The marker has to exist before its mode is changed, because the refusal tested here is that
    // of opening an existing file for writing.
    std::string marcador = pasta_.Arquivo("XXMARCA4.DAT");
    std::ofstream(marcador).close();
    ASSERT_EQ(chmod(marcador.c_str(), 0444), 0);
    // This clock moves on each read, so a loop that slept 0 ms would still end and show up in the
    // count of sleeps.
    RelogioQueAnda relogio;
    Relogio::Define(&relogio);
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 4), ARQ_ACESSO_NEGADO);
    EXPECT_FALSE(marca.Possui());
    EXPECT_EQ(relogio.chamadasDorme, 0);
    EXPECT_NE(marca.GetCausa().find(pasta_.Caminho()), std::string::npos) << marca.GetCausa();
    EXPECT_NE(marca.GetCausa().find(std::strerror(EACCES)), std::string::npos) << marca.GetCausa();
}

// The folder's files refused as a read-only folder (EACCES, EPERM) or file
// system (EROFS) refuses them, which chmod cannot do when the tests run as
// root.
int g_erroInjetado = 0;
// A plain function captures nothing, so the error to inject reaches it through the global.
int RecusaAbertura(const char*) { return g_erroInjetado; }

// ENOSPC has to give the code for a full disk and the other three errors the one for access
// denied, each on the first try. The cause must name the folder and give the system's text
// together with the symbolic name, such as EROFS.
TEST_F(CQHArqMarcaTeste, UnwritableFolderAnswersAtOnceWithTheFolderAndTheReason) {
    // A full disk (ENOSPC) used to be taken for a held lock: 50 s of retries,
    // then a message without the disk.
    for (int erro : {EACCES, EROFS, EPERM, ENOSPC}) {
        RelogioQueAnda relogio;
        Relogio::Define(&relogio);
        g_erroInjetado = erro;
        pontosfalha::DefineObservadorAbertura(&RecusaAbertura);
        CQHArqMarca marca;
        const int32_t codigo = marca.CriaMarca(pasta_.Caminho(), 5);
        // Removed before the checks, so that the later take in this round opens its marker
        // normally.
        pontosfalha::DefineObservadorAbertura(nullptr);
        EXPECT_EQ(codigo, erro == ENOSPC ? ARQ_DISCO_CHEIO : ARQ_ACESSO_NEGADO) << erro;
        // The cause of the thread is handed out once and emptied by that, so the second call gives
        // an empty text. The object's own copy in GetCausa() stays.
        EXPECT_EQ(CQHArqMarca::RetiraCausaUltimaFalha(), marca.GetCausa());
        EXPECT_TRUE(CQHArqMarca::RetiraCausaUltimaFalha().empty());
        EXPECT_EQ(relogio.chamadasDorme, 0) << erro;
        EXPECT_FALSE(marca.Possui());
        const std::string causa = marca.GetCausa();
        EXPECT_NE(causa.find(pasta_.Caminho()), std::string::npos) << causa;
        EXPECT_NE(causa.find(std::strerror(erro)), std::string::npos) << causa;
        EXPECT_NE(causa.find(strerrorname_np(erro)), std::string::npos) << causa;
        // Writable again: the next take succeeds and clears the cause.
        EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 5), 0);
        EXPECT_TRUE(marca.GetCausa().empty());
        EXPECT_TRUE(CQHArqMarca::RetiraCausaUltimaFalha().empty());
    }
}

// The wording about another process is used when the last try before the limit failed with a
// sharing violation. Other causes put the system's reason there instead.
TEST_F(CQHArqMarcaTeste, HeldLockWaitsWithSleepsAndNamesTheHolderWhenItGivesUp) {
    CQHArqMarca dona;
    {
        // The holder takes its lock under a clock of its own, so the clock below counts only the
        // sleeps of the waiting object.
        RelogioFalso relogio;
        Relogio::Define(&relogio);
        ASSERT_EQ(dona.CriaMarca(pasta_.Caminho(), 6), 0);
    }
    RelogioComGatilho relogio;
    Relogio::Define(&relogio);
    const uint32_t inicio = relogio.Ticks();
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(pasta_.Caminho(), 6), CQHArqMarca::kFalhaMarca);
    EXPECT_GE(relogio.Ticks() - inicio, CQHArqMarca::kEsperaMaximaMs);
    // Never a busy loop: every retry sleeps.
    EXPECT_GE(relogio.minimo, 10u);
    EXPECT_NE(marca.GetCausa().find("outro processo"), std::string::npos) << marca.GetCausa();
    EXPECT_NE(marca.GetCausa().find(pasta_.Caminho()), std::string::npos) << marca.GetCausa();
}

// Lock 0 and the other numbers keep their separate codes here too. The check comes before the path
// is built, so there is no try and no sleep.
TEST_F(CQHArqMarcaTeste, EmptyFolderFailsAtOnce) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca("", 0), CQHArqMarca::kFalhaMarcaZero);
    EXPECT_EQ(marca.CriaMarca("", 1), CQHArqMarca::kFalhaMarca);
    EXPECT_EQ(relogio.chamadasDorme, 0);
}

// A read-modify-write under the lock must see what another process wrote
// before the lock was taken, not this process's 60-second read cache.
TEST_F(CQHArqMarcaTeste, TakingTheLockDropsStaleReadCaches) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    const std::string caminho = pasta_.Arquivo("QHCUPOM.DAT");
    const std::string antigo(32, 'a');
    const std::string novo(32, 'n');
    {
        // Record 1 is the second block of 32 bytes, after a first block filled with zeros.
        std::ofstream f(caminho, std::ios::binary);
        f << std::string(32, '\0') << antigo;
    }
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', 32, false, true), 0);
    std::string lido(32, '\0');
    // This read puts the old record in the cache, which the read after the child's write must
    // still answer from.
    ASSERT_EQ(arq.LeRegistro(1, lido.data()), 0);
    ASSERT_EQ(arq.Fecha(), 0);

    // The child writes under the same lock, and its exit code tells which step failed: 1 the lock,
    // 2 the open, 3 the write. Dropping the caches in its own take does not reach the parent's
    // memory.
    Filho filho([&](Filho&) {
        CQHArqMarca marca;
        if (marca.CriaMarca(pasta_.Caminho(), 5) != 0) return 1;
        CQHArqEx outro;
        int64_t indice = 1;
        if (outro.Abre(caminho, 'G', 32, false, true) != 0) return 2;
        return outro.GravaRegistro(novo.data(), &indice) == 0 ? 0 : 3;
    });
    ASSERT_EQ(filho.Termina(), 0);

    ASSERT_EQ(arq.LeRegistro(1, lido.data()), 0);
    EXPECT_EQ(lido, antigo);  // unlocked readers may see the window
    CQHArqMarca marca;
    ASSERT_EQ(marca.CriaMarca(pasta_.Caminho(), 5), 0);
    // The same call as before the take, now answered with the child's 'n' bytes, because CriaMarca
    // dropped the caches on success.
    ASSERT_EQ(arq.LeRegistro(1, lido.data()), 0);
    EXPECT_EQ(lido, novo);
}

}  // namespace
