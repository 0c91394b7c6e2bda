// The all-or-nothing copy of a set of files, and its recovery.

#include "vbnucleo/arquivos/QHCopiaAtomica.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/PastaTemporaria.h"

namespace {

using Conteudos = std::map<std::string, std::string>;

// Each test has a folder of old files and one of new ones. QHC.DAT exists only among the new, so a
// copy has to create a target as well as replace two, and an undone copy must leave no QHC.DAT.
class CQHCopiaAtomicaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        dados_ = pasta_.Arquivo("dados");
        novos_ = pasta_.Arquivo("novos");
        ASSERT_TRUE(sistemaarquivos::CriaPastas(dados_, 0700));
        ASSERT_TRUE(sistemaarquivos::CriaPastas(novos_, 0700));
        for (const auto& [nome, texto] : Conteudos{{"QHA.DAT", "velho A"}, {"QHB.DAT", "velho B"}})
            ASSERT_TRUE(gravacao::Grava(dados_ + "/" + nome, texto));
        for (const auto& [nome, texto] :
             Conteudos{{"QHA.DAT", "novo A"}, {"QHB.DAT", "novo B"}, {"QHC.DAT", "novo C"}})
            ASSERT_TRUE(gravacao::Grava(novos_ + "/" + nome, texto));
    }
    // The observer is shared by the whole process, so one left set would throw into later tests.
    void TearDown() override { CQHCopiaAtomica::DefineObservador({}); }

    std::vector<std::string> Origens() const {
        return {novos_ + "/QHA.DAT", novos_ + "/QHB.DAT", novos_ + "/QHC.DAT"};
    }
    // Reads every file of the folder and not just the data files, so a record or temporary left
    // behind also breaks a comparison with Velhos or Novos.
    Conteudos Le() const {
        Conteudos c;
        std::vector<std::string> nomes;
        sistemaarquivos::ListaPasta(dados_, &nomes);
        for (const std::string& nome : nomes) {
            std::string texto;
            sistemaarquivos::LeArquivoInteiro(dados_ + "/" + nome, &texto);
            c[nome] = texto;
        }
        return c;
    }
    static Conteudos Velhos() { return {{"QHA.DAT", "velho A"}, {"QHB.DAT", "velho B"}}; }
    static Conteudos Novos() {
        return {{"QHA.DAT", "novo A"}, {"QHB.DAT", "novo B"}, {"QHC.DAT", "novo C"}};
    }

    PastaTemporaria pasta_;
    std::string dados_;
    std::string novos_;
};

TEST_F(CQHCopiaAtomicaTeste, ACopyReplacesEveryFileAndLeavesNothingBehind) {
    ASSERT_TRUE(CQHCopiaAtomica::Copia(Origens(), dados_));
    EXPECT_EQ(Le(), Novos());
    EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));
}

// A throw from the observer stands for the process dying at that point: what
// is on disk then is what a crash leaves, and Recupera must make it whole.
TEST_F(CQHCopiaAtomicaTeste, RecoveryGivesAllOldOrAllNewWhereverTheCopyStopped) {
    // The record separates the outcomes: stopped at Preparado the old files must come back, from
    // Registrado on the new ones. The counts run to 3 because three files are copied.
    struct Caso {
        CQHCopiaAtomica::Etapa etapa;
        size_t indice;
        bool novos;
    } casos[] = {
        {CQHCopiaAtomica::Etapa::Preparado, 1, false},
        {CQHCopiaAtomica::Etapa::Preparado, 3, false},
        {CQHCopiaAtomica::Etapa::Registrado, 3, true},
        {CQHCopiaAtomica::Etapa::Renomeado, 1, true},
        {CQHCopiaAtomica::Etapa::Renomeado, 2, true},
        {CQHCopiaAtomica::Etapa::Concluido, 3, true},
    };
    for (const Caso& c : casos) {
        // SetUp is called again because each case needs the old files, which the end of the case
        // before removed.
        SetUp();
        CQHCopiaAtomica::DefineObservador([&](CQHCopiaAtomica::Etapa e, size_t i) {
            if (e == c.etapa && i == c.indice) throw 1;
        });
        EXPECT_THROW(CQHCopiaAtomica::Copia(Origens(), dados_), int);
        CQHCopiaAtomica::DefineObservador({});
        // Even at Concluido the record is still there, so every stop leaves something pending.
        EXPECT_TRUE(CQHCopiaAtomica::Pendente(dados_));
        ASSERT_TRUE(CQHCopiaAtomica::Recupera(dados_));
        EXPECT_EQ(Le(), c.novos ? Novos() : Velhos()) << static_cast<int>(c.etapa) << c.indice;
        EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));
        // QHC.DAT has to go in particular: SetUp doesn't write it, and a copy left here would
        // spoil the comparison with Velhos in a later case.
        for (const char* nome : {"QHA.DAT", "QHB.DAT", "QHC.DAT"})
            sistemaarquivos::RemoveArquivo(dados_ + "/" + nome);
    }
}

TEST_F(CQHCopiaAtomicaTeste, AForeignRecordIsDroppedAndTheTemporariesWithIt) {
    // Header and closing line are right and only the entry with a folder part is not, so it is
    // LeNomes that refuses the record; the temporary is then deleted and not renamed over QHA.DAT.
    ASSERT_TRUE(gravacao::Grava(dados_ + "/" + CQHCopiaAtomica::kNomeRegistro,
                                std::string("ZVCOPIA 1\n../fora\nFIM\n")));
    ASSERT_TRUE(gravacao::Grava(dados_ + "/" + CQHCopiaAtomica::NomeTemporario("QHA.DAT"),
                                std::string("estranho")));
    ASSERT_TRUE(CQHCopiaAtomica::Recupera(dados_));
    EXPECT_EQ(Le(), Velhos());
}

// A line break in a name would split the commit record into other names.
TEST_F(CQHCopiaAtomicaTeste, ANameWithALineBreakIsRefusedBeforeAnythingIsWritten) {
    // Written plainly, this one name would read back as two entries, "QHA.DAT" and "QHB.DAT".
    const std::string estranho = novos_ + "/QHA.DAT\nQHB.DAT";
    ASSERT_TRUE(gravacao::Grava(estranho, std::string("injetado")));
    // The good file comes first, yet it must not reach the folder when the second name is refused.
    EXPECT_FALSE(CQHCopiaAtomica::Copia({novos_ + "/QHC.DAT", estranho}, dados_));
    EXPECT_EQ(Le(), Velhos());
    EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));
    std::vector<std::string> linhas;
    EXPECT_FALSE(CQHCopiaAtomica::GravaRegistro(dados_ + "/R", "CAB", {"A", "B\nC"}));
    ASSERT_TRUE(CQHCopiaAtomica::GravaRegistro(dados_ + "/R", "CAB", {"A", "B C"}));
    ASSERT_TRUE(CQHCopiaAtomica::LeRegistro(dados_ + "/R", "CAB", &linhas));
    EXPECT_EQ(linhas, (std::vector<std::string>{"A", "B C"}));
    EXPECT_FALSE(CQHCopiaAtomica::LeRegistro(dados_ + "/R", "OUTRO", &linhas));
}

TEST_F(CQHCopiaAtomicaTeste, NamesOfTheCopyNeverMatchTheDataPattern) {
    for (const std::string& nome : {std::string(CQHCopiaAtomica::kNomeRegistro),
                                    CQHCopiaAtomica::NomeTemporario("QHA.DAT")}) {
        // The leading dot is what keeps both names apart from the pattern.
        EXPECT_NE(nome.substr(0, 2), "QH");
        EXPECT_NE(nome.substr(0, 2), "qh");
    }
}

}  // namespace
