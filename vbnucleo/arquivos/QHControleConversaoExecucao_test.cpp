// The conversion run of CQHControleConversao: which steps run, the locks, the
// replicated base, and a run killed at every file-level point then finished.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/arquivos/BaseConversaoTeste.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/QHControleConversao.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"

namespace fs = std::filesystem;

namespace {

constexpr long kMarcaOcupada = static_cast<int32_t>(0x800407BDu);
// Group versions by index 0 to 7, as a finished run must leave them. A new version in this build
// has to be entered here too.
const std::vector<uint16_t> kAtuais = {4, 5, 3, 1, 1, 2, 3, 1};

// Builds bases in the test's folders, runs the conversion on them and compares what is left on
// disk, either file by file or as one picture of both folders.
class CQHControleConversaoExecucao : public BaseConversaoTeste {
protected:
    // The controller lives only for this call, so its locks are released before the test goes on
    // and a second call can take them again.
    long Converte(bool replicado = false) {
        CQHControleConversao controle;
        controle.Replicado = replicado;
        const long r = controle.Inicializa(kEmpresa, 1, 1);
        if (r < 0) return r;
        return controle.FazConversao();
    }
    std::vector<uint16_t> Grupos(const std::string& pasta) {
        const Leitura v = Versao(pasta);
        std::vector<uint16_t> grupos;
        // Version i is the 16-bit number at byte 10 + 2 * i: group 0 at 10, group 7 at 24.
        for (size_t i = 0; i < 8; ++i) grupos.push_back(v.u16(10 + 2 * i));
        return grupos;
    }
    // Every file under the folders, by relative path; the lock markers and
    // the random password salts aside.
    std::map<std::string, std::string> Retrato() {
        std::map<std::string, std::string> retrato;
        for (const std::string& raiz : {dados_, instalacao_}) {
            if (!fs::exists(raiz)) continue;
            for (const auto& e : fs::recursive_directory_iterator(raiz)) {
                const std::string nome = e.path().filename().string();
                if (!e.is_regular_file() || nome.rfind("XXMARCA", 0) == 0) continue;
                // The hash file and its replication copy.
                if (nome.rfind("QHUSUHSH.", 0) == 0) continue;
                retrato[fs::relative(e.path(), pasta_.Caminho()).string()] = Le(e.path().string());
            }
        }
        return retrato;
    }
    // Puts both bases and the settings file back to nothing, so a round cannot pass on what an
    // earlier one left. Removing a path that does not exist is no error here.
    void LimpaBases() {
        fs::remove_all(dados_);
        fs::remove_all(instalacao_ + "/Replicado");
        fs::remove(instalacao_ + "/VbPivo.ini");
        fs::create_directories(dados_);
    }
};

std::atomic<int> pontosRestantes{0};
// With the counter at 3 the third file point takes it to 0 and kills the process. SIGKILL cannot
// be caught, so no destructor runs and nothing is tidied up.
void MataNoPonto(const char*) {
    if (--pontosRestantes == 0) raise(SIGKILL);
}

}  // namespace

TEST_F(CQHControleConversaoExecucao, VersionOneBaseReachesThisBuildsVersions) {
    GravaBaseVersao1(dados_);
    ASSERT_EQ(Converte(), 0);
    EXPECT_EQ(Grupos(dados_), kAtuais);
    // Byte 8 holds the base version, byte 4 the last conversion and byte 0 the creation day, which
    // was already set and so must survive the run.
    EXPECT_EQ(Versao(dados_).u16(8), 5);
    EXPECT_EQ(Versao(dados_).u32(4), 20261214u);
    EXPECT_EQ(Versao(dados_).u32(0), 20120101u);
    // Lot helpers gone, only after their lots were folded in.
    EXPECT_FALSE(Existe(Dados("QHCXIF20120105.DAT")));
    EXPECT_FALSE(Existe(Dados("QHPF201201.DAT")));
    EXPECT_EQ(Registro(Dados("QHPL201201.DAT"), 40, 2).u64(0), 3333u);
    EXPECT_EQ(Registro(Dados("QHCXIL20120105.DAT"), 40, 2).u64(0), 2222u);
    // Untouched by every step.
    EXPECT_EQ(Le(Dados("QHPVDAVC.DAT")).size(), 48u);
    // Cleaning and replication copies on the company base; no mark left.
    EXPECT_TRUE(Existe(Dados("QHUSUARI.ZVZ")));
    EXPECT_FALSE(Existe(Dados(CQHControleConversao::kNomeMarcaConversao)));
    EXPECT_FALSE(Existe(Transf(CQHConfirmaTransferencia::kNomeRegistro)));
    // A finished run leaves the transfer folder empty; each file still there is reported by its
    // path.
    for (const auto& e : fs::directory_iterator(dados_)) {
        if (e.path().filename() == "Transf") {
            for (const auto& f : fs::directory_iterator(e.path())) ADD_FAILURE() << f.path();
        }
    }
    // A second run has nothing to do and takes no lock.
    fs::remove(Dados("XXMARCA1.DAT"));
    // The marker was deleted first, so finding it again would show that the second run went past
    // the check to the locks.
    EXPECT_EQ(Converte(), 0);
    EXPECT_FALSE(Existe(Dados("XXMARCA1.DAT")));
}

TEST_F(CQHControleConversaoExecucao, OnlyTheGroupsBelowThisBuildAreConverted) {
    struct Caso {
        const char* nome;
        std::vector<uint16_t> grupos;
        std::vector<std::string> mudam;
    } casos[] = {
        {"pre-sales only",
         {4, 5, 3, 1, 1, 2, 1, 1},
         {"QHPV201201.DAT", "QHPI201201.DAT", "QHPL201201.DAT", "QHPO201201.DAT"}},
        {"master at 3", {3, 5, 3, 1, 1, 2, 3, 1}, {"QHATALHO.DAT"}},
        {"maps at 1", {4, 5, 3, 1, 1, 1, 3, 1}, {"QHMRCAB20120105.DAT"}},
        {"ERP files at 4", {4, 4, 3, 1, 1, 2, 3, 1}, {"QHPROSRV.DAT", "QHPSCODI.DAT"}},
    };
    const std::vector<std::string> todos = {
        "QHATALHO.DAT",        "QHCOO20120105.DAT", "QHPROSRV.DAT",       "QHPSCODI.DAT",
        "QHUSUARI.DAT",        "QHECFCAB.DAT",      "QHCXCF20120105.DAT", "QHCXIT20120105.DAT",
        "QHMRCAB20120105.DAT", "QHPV201201.DAT",    "QHPI201201.DAT",     "QHPL201201.DAT",
        "QHPO201201.DAT",      "QHMARMOD.DAT"};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        LimpaBases();
        GravaBaseVersao1(dados_);
        // The record now claims newer groups than the files written above have, so files whose
        // layout depends on that are replaced below.
        GravaVersao(dados_, 5, caso.grupos);
        if (caso.grupos[0] >= 3) {
            // The branch settings are in their current layout then.
            GravaArquivo(Dados("QHMESFIL.DAT"), 256, {Bytes(256).u32(166, 1).u16(170, 2)});
        }
        if (caso.grupos[1] == 4) {
            // The version 4 product record is 336 bytes.
            GravaArquivo(Dados("QHPROSRV.DAT"), 336,
                         {Bytes(336).texto(128, "REF").texto(144, "N")});
        }
        // Taken after those replacements, so that only the run can make a difference.
        std::map<std::string, std::string> antes;
        for (const std::string& nome : todos) antes[nome] = Le(Dados(nome));
        ASSERT_EQ(Converte(), 0);
        EXPECT_EQ(Grupos(dados_), kAtuais);
        for (const std::string& nome : todos) {
            const bool muda =
                std::find(caso.mudam.begin(), caso.mudam.end(), nome) != caso.mudam.end();
            // Fails both ways: for a listed file left as it was and for an unlisted one that
            // changed.
            EXPECT_EQ(Le(Dados(nome)) != antes[nome], muda) << nome;
        }
    }
}

TEST_F(CQHControleConversaoExecucao, CurrentBaseTakesNoLockAndNewerBaseIsRefused) {
    GravaBaseVersao1(dados_);
    GravaVersao(dados_, 5, kAtuais);
    EXPECT_EQ(Converte(), 0);
    // Lock 1 is the first one taken, so the absence of its marker shows that the run stopped
    // before the locks.
    EXPECT_FALSE(Existe(Dados("XXMARCA1.DAT")));
    GravaVersao(dados_, 5, {4, 6, 3, 1, 1, 2, 3, 1});
    EXPECT_EQ(Converte(), QH_E_VERSAO_BASE);
    EXPECT_FALSE(Existe(Dados("XXMARCA1.DAT")));
}

TEST_F(CQHControleConversaoExecucao, HeldLockFailsAfterTheWaitWithNoFileTouched) {
    GravaBaseVersao1(dados_);
    // The child holds lock 2, third in the order, so the run gets 1 and 5 before it fails. The
    // conversion mark is written only after the locks, and the lock markers are left out of the
    // picture, so the two pictures must be equal.
    Filho filho([&](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(dados_, 2) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    ASSERT_TRUE(filho.Aguarda());
    const auto antes = Retrato();
    EXPECT_EQ(Converte(), kMarcaOcupada);
    EXPECT_EQ(Retrato(), antes);
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);
}

TEST_F(CQHControleConversaoExecucao, ReplicatedBaseLocksItsOwnFolderAndConvertsItsPreSales) {
    const std::string replicado = Replicado("");
    GravaBaseVersao1(replicado);
    // A till never received the lot helpers of its pre-sales.
    fs::remove(Replicado("QHPF201201.DAT"));
    fs::create_directories(replicado + "Transf");
    // Lock 10 is taken last, after the nine of the base's folder. With it held elsewhere, marker 9
    // must already exist in the replicated folder, and marker 1 must not appear in the company's.
    Filho filho([&](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(replicado + "Transf", 10) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    ASSERT_TRUE(filho.Aguarda());
    EXPECT_EQ(Converte(true), kMarcaOcupada);
    EXPECT_TRUE(Existe(Replicado("XXMARCA9.DAT")));
    EXPECT_FALSE(Existe(Dados("XXMARCA1.DAT")));
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);

    ASSERT_EQ(Converte(true), 0);
    EXPECT_EQ(Grupos(replicado), kAtuais);
    const Leitura lote = Registro(Replicado("QHPL201201.DAT"), 40, 2);
    // Without the helper file there is nothing to fold in, so the field is 0 where the company
    // base gets 3333.
    EXPECT_EQ(lote.u64(0), 0u);
    EXPECT_EQ(lote.u32(8), 11u);
    EXPECT_EQ(Registro(Replicado("QHPI201201.DAT"), 152, 1).u32(100), 41u);
    // No cleaning and no replication copies there.
    EXPECT_FALSE(Existe(Replicado("QHUSUARI.ZVZ")));
    EXPECT_FALSE(Existe(Replicado(CQHControleConversao::kNomeMarcaConversao)));
}

TEST_F(CQHControleConversaoExecucao, RunKilledAtAnyFilePointIsFinishedByTheNextRun) {
#ifdef VB_SANITIZE
    GTEST_SKIP() << "hundreds of killed and resumed runs outlast the test timeout when instrumented";
#endif
    // The uninterrupted run.
    GravaBaseVersao1(dados_);
    ASSERT_EQ(Converte(), 0);
    const auto esperado = Retrato();

    int pontos = 0;
    // Round n kills the run at its nth point. The loop ends when a child returns 0, which means
    // that the run has fewer than n points.
    for (int ponto = 1;; ++ponto) {
        SCOPED_TRACE(ponto);
        LimpaBases();
        GravaBaseVersao1(dados_);
        Filho morto([&](Filho&) {
            pontosRestantes = ponto;
            conversao::DefineInterrupcao(MataNoPonto);
            return Converte() == 0 ? 0 : 1;
        });
        const int saida = morto.Termina();
        if (saida == 0) break;  // the run got through: every point was tried
        // An exit code of 1 would mean that Converte returned an error before the kill came.
        ASSERT_EQ(saida, -1) << "the run failed instead of being killed";
        ++pontos;
        // No hook is set in this process, so it runs to its end and has to finish what the killed
        // one left.
        Filho novo([&](Filho&) { return Converte() == 0 ? 0 : 1; });
        ASSERT_EQ(novo.Termina(), 0);
        EXPECT_EQ(Retrato(), esperado);
        EXPECT_EQ(Grupos(dados_), kAtuais);
        // The picture leaves the hash file out because its salt is random, so the password is
        // checked against it instead.
        const std::string hash = Registro(Dados("QHUSUHSH.DAT"), 64, 1).bruto(0, 64);
        REG_QH_USUARIO_HASH registro{};
        std::memcpy(&registro, hash.data(), sizeof registro);
        EXPECT_TRUE(CQHSenhaUsuario::ConfereSenha("ABC", 3, registro));
        ASSERT_LT(ponto, 1000);
    }
    // Without a working hook the first child would return 0 and the loop would end with nothing
    // tried; this bound catches that.
    EXPECT_GT(pontos, 40);
}

TEST_F(CQHControleConversaoExecucao, ReplicatedRunKilledAroundTheSettingsWriteIsFinished) {
    const auto prepara = [&] {
        LimpaBases();
        const std::string base = Replicado("");
        GravaBaseVersao1(base);
        // Only the master group is old, which keeps the rounds on the step that rewrites the
        // settings file.
        GravaVersao(base, 5, {2, 5, 3, 1, 1, 2, 3, 1});
        Bytes controle(72);
        controle.u32(0, 20120105).u32(4, 2).texto(8, "SERIE01");
        GravaArquivo(Replicado("QHCTRECF.DAT"), 72, {controle});
        std::string embaralhada = "SERIE01";
        // Each character is XORed with 0xA5, so 'S' (0x53) becomes 0xF6; the control record above
        // holds the same text in plain form.
        for (char& c : embaralhada) c = static_cast<char>(c ^ 0xA5);
        Grava(instalacao_ + "/VbPivo.ini",
              "[ImpressoraFiscal]\r\nNumeroSerie=" + embaralhada + "\r\n");
    };
    prepara();
    const std::string antes = Le(instalacao_ + "/VbPivo.ini");
    ASSERT_EQ(Converte(true), 0);
    const auto esperado = Retrato();
    // Shows that the run rewrites the settings file; otherwise the kills below would not cover
    // that write.
    ASSERT_NE(Le(instalacao_ + "/VbPivo.ini"), antes);

    for (int ponto = 1;; ++ponto) {
        SCOPED_TRACE(ponto);
        prepara();
        Filho morto([&](Filho&) {
            pontosRestantes = ponto;
            conversao::DefineInterrupcao(MataNoPonto);
            return Converte(true) == 0 ? 0 : 1;
        });
        const int saida = morto.Termina();
        if (saida == 0) break;
        ASSERT_EQ(saida, -1);
        Filho novo([&](Filho&) { return Converte(true) == 0 ? 0 : 1; });
        ASSERT_EQ(novo.Termina(), 0);
        EXPECT_EQ(Retrato(), esperado);
        ASSERT_LT(ponto, 200);
    }
}
