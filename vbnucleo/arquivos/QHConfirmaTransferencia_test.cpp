/*
 * Runs the transfer commit on real files in a temporary folder: a full commit, refused records and
 * a conclusion cut short. Each test stages files, writes a record through the class or by hand,
 * calls Conclui, and then compares file contents and the pending state. Old and new contents
 * differ, so a read shows whether a copy has taken place.
 */
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test/support/PastaTemporaria.h"
#include "vbnucleo/arquivos/QHCopiaAtomica.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace fs = std::filesystem;

namespace {

// The paths are built from pasta_, so it must stay declared before them. The transfer folder lies
// inside the data folder.
class CQHConfirmaTransferenciaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dados_);
        fs::create_directories(transf_);
    }
    static void Grava(const std::string& caminho, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next step reads it.
        std::ofstream(caminho, std::ios::binary) << bytes;
    }
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    PastaTemporaria pasta_;
    std::string dados_ = pasta_.Arquivo("dados");
    std::string transf_ = pasta_.Arquivo("dados/Transf");
};

}  // namespace

TEST_F(CQHConfirmaTransferenciaTeste, RecordNamesTheStagedFilesAndIsFinishedWhole) {
    Grava(transf_ + "/QHA.DAT", "novo A");
    Grava(transf_ + "/QHB.DAT", "novo B");
    // Does not begin with "QH", so it must be neither recorded nor copied nor removed.
    Grava(transf_ + "/OUTRO.DAT", "fica");
    Grava(dados_ + "/QHA.DAT", "velho A");
    Grava(dados_ + "/QHAUX.DAT", "auxiliar");
    CQHConfirmaTransferencia c(transf_, dados_);
    EXPECT_FALSE(c.Pendente());
    ASSERT_TRUE(c.Grava({"QHAUX.DAT"}, 6, 3));
    EXPECT_TRUE(c.Pendente());
    CQHConfirmaTransferencia::Registro r;
    ASSERT_TRUE(c.Le(&r));
    EXPECT_EQ(r.copias, (std::vector<std::string>{"QHA.DAT", "QHB.DAT"}));
    EXPECT_EQ(r.remocoes, (std::vector<std::string>{"QHAUX.DAT"}));
    EXPECT_EQ(r.indiceVersao, 6);
    EXPECT_EQ(r.versao, 3);
    // Nothing reaches the data folder before the record is finished.
    EXPECT_EQ(Le(dados_ + "/QHA.DAT"), "velho A");

    int32_t indice = -1;
    uint16_t versao = 0;
    const auto gravaVersao = [&](int32_t i, uint16_t v) -> long {
        indice = i;
        versao = v;
        return 0;
    };
    // A version write that fails keeps the record for the next run.
    EXPECT_EQ(c.Conclui([](int32_t, uint16_t) -> long { return QH_E_TRANSFERENCIA; }),
              QH_E_TRANSFERENCIA);
    EXPECT_TRUE(c.Pendente());
    ASSERT_EQ(c.Conclui(gravaVersao), 0);
    EXPECT_EQ(indice, 6);
    EXPECT_EQ(versao, 3);
    EXPECT_EQ(Le(dados_ + "/QHA.DAT"), "novo A");
    EXPECT_EQ(Le(dados_ + "/QHB.DAT"), "novo B");
    EXPECT_FALSE(fs::exists(dados_ + "/QHAUX.DAT"));
    EXPECT_FALSE(c.Pendente());
    EXPECT_FALSE(fs::exists(transf_ + "/QHA.DAT"));
    EXPECT_TRUE(fs::exists(transf_ + "/OUTRO.DAT"));
}

TEST_F(CQHConfirmaTransferenciaTeste, MalformedRecordsAreRefusedWithNothingCopied) {
    Grava(transf_ + "/QHA.DAT", "novo");
    Grava(dados_ + "/QHA.DAT", "velho");
    // Each text breaks one rule. The second lacks only the closing FIM and names a file that is
    // really staged, so accepting it would overwrite "velho".
    const std::string casos[] = {
        "",
        "ZVCONFIRMA 1\nVERSAO 0 2\nCOPIA QHA.DAT\n",           // cut short
        "ZVCONFIRMA 1\nVERSAO 0 2\nCOPIA ../QHA.DAT\nFIM\n",   // a path
        "ZVCONFIRMA 1\nVERSAO 0 2\nAPAGA /etc/passwd\nFIM\n",  // a path
        "ZVCONFIRMA 1\nVERSAO 0 99999\nFIM\n",                 // no 16-bit version
        "OUTRO 1\nFIM\n",
    };
    for (const std::string& texto : casos) {
        SCOPED_TRACE(texto);
        // Replaces the record of the previous case, which a refused Conclui leaves in place.
        Grava(transf_ + "/" + CQHConfirmaTransferencia::kNomeRegistro, texto);
        CQHConfirmaTransferencia c(transf_, dados_);
        EXPECT_EQ(c.Conclui({}), QH_E_TRANSFERENCIA);
        EXPECT_EQ(Le(dados_ + "/QHA.DAT"), "velho");
    }
}

// The staged files reach the data folder through the all-or-nothing copy: a
// conclusion cut between two renames leaves that copy's record, and the next
// run finishes both commits with every file new and the version written.
TEST_F(CQHConfirmaTransferenciaTeste, AConclusionCutMidCopyIsFinishedByTheNextRun) {
    Grava(transf_ + "/QHA.DAT", "novo A");
    Grava(transf_ + "/QHB.DAT", "novo B");
    Grava(dados_ + "/QHA.DAT", "velho A");
    Grava(dados_ + "/QHB.DAT", "velho B");
    CQHConfirmaTransferencia c(transf_, dados_);
    ASSERT_TRUE(c.Grava({}, 2, 5));
    // The exception stands in for a killed process: it leaves Conclui before the version write and
    // before the record is removed.
    CQHCopiaAtomica::DefineObservador([](CQHCopiaAtomica::Etapa e, size_t i) {
        if (e == CQHCopiaAtomica::Etapa::Renomeado && i == 1) throw 1;
    });
    int versoes = 0;
    const auto gravaVersao = [&](int32_t, uint16_t) -> long { return ++versoes, 0; };
    EXPECT_THROW(c.Conclui(gravaVersao), int);
    // The observer is set on the class, not on an object, so it would also cut the second run if
    // it stayed.
    CQHCopiaAtomica::DefineObservador({});
    // Two records are now open, the copy's own in the data folder and the transfer's, while no
    // version has been written.
    EXPECT_TRUE(CQHCopiaAtomica::Pendente(dados_));
    EXPECT_TRUE(c.Pendente());
    EXPECT_EQ(versoes, 0);

    ASSERT_EQ(c.Conclui(gravaVersao), 0);
    EXPECT_EQ(Le(dados_ + "/QHA.DAT"), "novo A");
    EXPECT_EQ(Le(dados_ + "/QHB.DAT"), "novo B");
    // One call over both runs: the cut run never got as far as the version.
    EXPECT_EQ(versoes, 1);
    EXPECT_FALSE(c.Pendente());
    EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));
}
