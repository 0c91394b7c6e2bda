/*
 * Runs the branch and limit cleaning on small hand-made files and compares the bytes it leaves
 * behind. GravaBase writes a matching pair of input files, Executa initialises a fresh object and
 * runs the cleaning, and Registro cuts one record out of a result. Marker bytes tell the records
 * apart, so a test can see which source record ended up at which position. Both files begin with a
 * zeroed record 0, so data records count from 1.
 */
#include "vbnucleo/arquivos/QHLimpaDependenciasMestreFilial.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace fs = std::filesystem;

namespace {

using Limpa = CQHLimpaDependenciasMestreFilial;

// Serves both as input and as expected result. A run covers positions primeiro to primeiro +
// quantidade - 1, so {10, 3} means limits 10, 11 and 12.
struct Filial {
    uint32_t primeiro;
    uint16_t quantidade;
    char marca;  // fills the other bytes, to tell records apart
};

class CQHLimpaDependenciasTeste : public BaseTeste {
protected:
    static std::string RegistroFilial(const Filial& f) {
        std::string r(Limpa::kTamanhoMestreFilial, f.marca);
        // Copied bytewise because offset 166 is not a multiple of 4, so the number is not aligned
        // in the record.
        std::memcpy(r.data() + Limpa::kOffsetPrimeiroLimite, &f.primeiro, 4);
        std::memcpy(r.data() + Limpa::kOffsetQuantidadeLimites, &f.quantidade, 2);
        return r;
    }
    static std::string RegistroLimite(int n) {
        // The byte value carries the limit number: limit 1 is sixteen 'B', limit 12 sixteen 'M'.
        return std::string(Limpa::kTamanhoLimiteDesconto, static_cast<char>('A' + n));
    }
    void GravaBase(const std::vector<Filial>& filiais, int limites) {
        // Record 0 is zero-filled and belongs to no branch; the first entry of filiais becomes
        // record 1.
        std::string mesfil(Limpa::kTamanhoMestreFilial, '\0');
        for (const Filial& f : filiais) mesfil += RegistroFilial(f);
        Grava(Dados("QHMESFIL.DAT"), mesfil);
        std::string limdes(Limpa::kTamanhoLimiteDesconto, '\0');
        for (int i = 1; i <= limites; ++i) limdes += RegistroLimite(i);
        Grava(Dados("QHLIMDES.DAT"), limdes);
    }
    // Record k of a file of the data folder.
    std::string Registro(const std::string& nome, uint32_t tamanho, int k) {
        return Le(Dados(nome)).substr(static_cast<size_t>(k) * tamanho, tamanho);
    }
    long Executa() {
        Limpa limpa;
        // A failed initialisation is returned as it is, so the caller sees its code and the
        // cleaning does not run.
        const long r = limpa.Inicializa(kEmpresa, 1, 1);
        if (r != 0) return r;
        return limpa.LimpaDependencias();
    }
};

}  // namespace

TEST_F(CQHLimpaDependenciasTeste, EachBranchGetsOneRunOfItsLimitsInBranchOrder) {
    // Covers a normal run, a branch without limits, a run lying earlier in the file than the
    // previous branch's, a start of 99 with count 0, and a run that overlaps the first one.
    GravaBase({{10, 3, 'a'}, {0, 0, 'b'}, {2, 2, 'c'}, {99, 0, 'd'}, {11, 2, 'e'}}, 12);
    Grava(Dados("QHOUTRO.DAT"), "intocado");
    ASSERT_EQ(Executa(), 0);

    const std::string limdes = Le(Dados("QHLIMDES.DAT"));
    // 3 + 0 + 2 + 0 + 2 limits plus record 0 give 8 records; limits 1 and 4 to 9 are dropped
    // because no branch refers to them.
    ASSERT_EQ(limdes.size(), 8u * Limpa::kTamanhoLimiteDesconto);
    const int esperados[] = {10, 11, 12, 2, 3, 11, 12};  // overlapping runs each get a copy
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Registro("QHLIMDES.DAT", 16, i + 1), RegistroLimite(esperados[i])) << i;
    }

    ASSERT_EQ(Le(Dados("QHMESFIL.DAT")).size(), 6u * Limpa::kTamanhoMestreFilial);
    // Each new start is the previous start plus the limits already written: 1, then 1 + 3 = 4,
    // then 4 + 2 = 6. A count of 0 gives start 0, so the 99 of branch 'd' is reset rather than
    // reported as out of range.
    const Filial novas[] = {{1, 3, 'a'}, {0, 0, 'b'}, {4, 2, 'c'}, {0, 0, 'd'}, {6, 2, 'e'}};
    CQHGeradorMD5 md5;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::string r = Registro("QHMESFIL.DAT", 256, k);
        // The last 32 bytes are left out because they no longer hold the marker; the digest check
        // below covers the whole record.
        EXPECT_EQ(r.substr(0, 224), RegistroFilial(novas[k - 1]).substr(0, 224));
        EXPECT_TRUE(md5.VerificaMD5Registro(r.data(), 256));
    }
    EXPECT_EQ(Le(Dados("QHOUTRO.DAT")), "intocado");
    EXPECT_FALSE(Existe(Dados("Transf")));  // emptied and removed at the end
}

TEST_F(CQHLimpaDependenciasTeste, BranchFileWithoutRecordsGivesEmptyLimitFile) {
    GravaBase({}, 4);
    ASSERT_EQ(Executa(), 0);
    EXPECT_EQ(Le(Dados("QHLIMDES.DAT")), std::string(16, '\0'));
    EXPECT_EQ(Le(Dados("QHMESFIL.DAT")), std::string(256, '\0'));
}

// Running twice must give the same files, not the first run's records twice.
TEST_F(CQHLimpaDependenciasTeste, SecondRunInTheSameInitialisationStartsAfresh) {
    // The first run moves limits 3 and 4 to positions 1 and 2, so the second run reads {1, 2} and
    // must reproduce it.
    GravaBase({{3, 2, 'a'}}, 4);
    Limpa limpa;
    ASSERT_EQ(limpa.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(limpa.LimpaDependencias(), 0);
    const std::string mesfil = Le(Dados("QHMESFIL.DAT"));
    const std::string limdes = Le(Dados("QHLIMDES.DAT"));
    ASSERT_EQ(limpa.LimpaDependencias(), 0);
    EXPECT_EQ(Le(Dados("QHMESFIL.DAT")), mesfil);
    EXPECT_EQ(Le(Dados("QHLIMDES.DAT")), limdes);
}

TEST_F(CQHLimpaDependenciasTeste, FailuresLeaveTheDataFolderUntouched) {
    GravaBase({{1, 1, 'a'}}, 1);
    fs::remove(Dados("QHLIMDES.DAT"));
    const std::string mesfil = Le(Dados("QHMESFIL.DAT"));
    // The cast makes the code negative, as it comes back in the signed long; the bare unsigned
    // constant would not compare equal where long has 64 bits.
    EXPECT_EQ(Executa(), static_cast<int32_t>(0x80043EB7u));
    EXPECT_EQ(Le(Dados("QHMESFIL.DAT")), mesfil);
    EXPECT_FALSE(Existe(Dados("QHLIMDES.DAT")));

    // A run that points past the end of the limits.
    GravaBase({{1, 1, 'a'}, {5, 2, 'b'}}, 3);
    const std::string antes = Le(Dados("QHMESFIL.DAT"));
    EXPECT_EQ(Executa(), static_cast<int32_t>(0x80043E95u));
    EXPECT_EQ(Le(Dados("QHMESFIL.DAT")), antes);
}

TEST_F(CQHLimpaDependenciasTeste, InitialisationEmptiesTheTransferFolder) {
    fs::create_directories(Transf(""));
    Grava(Transf("QHVELHO.DAT"), "x");
    Grava(Transf("outro.txt"), "y");
    Limpa limpa;
    ASSERT_EQ(limpa.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_FALSE(Existe(Transf("QHVELHO.DAT")));
    // The emptying is selective: a file with another kind of name stays.
    EXPECT_TRUE(Existe(Transf("outro.txt")));
}

// Without a data folder the transfer folder would be one under the working
// folder, whose files the cleaning deletes.
TEST_F(CQHLimpaDependenciasTeste, CompanyWithoutDataFolderTouchesNoOtherFolder) {
    PastaTemporaria trabalho;
    fs::create_directories(trabalho.Caminho() + "/Transf");
    Grava(trabalho.Caminho() + "/Transf/QHMESFIL.DAT", "alheio");
    const std::string antes = fs::current_path().string();
    fs::current_path(trabalho.Caminho());
    long r = 0;
    {
        // The inner scope destroys the object while the working folder is still the temporary one,
        // so anything its destructor deletes would show up in the last check too.
        Limpa limpa;
        r = limpa.Inicializa("999", 1, 1);
    }
    // Restored before the checks, so that later tests do not run inside a folder about to
    // disappear.
    fs::current_path(antes);
    EXPECT_EQ(r, QH_E_SEM_DIRETORIO_DADOS);
    EXPECT_EQ(Le(trabalho.Caminho() + "/Transf/QHMESFIL.DAT"), "alheio");
}
