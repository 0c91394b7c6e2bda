/*
 * Checks the paths built for the fiscal files: one distinct file per kind, fixed kind numbers,
 * folder spellings that lead to the same path, and kinds that must give none. Each test builds its
 * own object, and nothing is written to disk.
 */
#include "simuladores/ecf/QHControlePathECF.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

TEST(CQHControlePathECF, EveryKindHasItsOwnFileInTheFolder) {
    using T = CQHControlePathECF;
    const T::ETipoArquivo tipos[] = {T::eTDMCotepe,  T::eLMFBinario, T::eLMFCotepe,
                                     T::eMFDBinario, T::eMFDCotepe,  T::eMFDEspelho};
    CQHControlePathECF caminhos("/dados/Arquivos-Eletronicos/EMP01");
    std::set<std::string> vistos;
    for (auto tipo : tipos) {
        std::string p = caminhos.GetPath(tipo);
        EXPECT_EQ(p, std::string("/dados/Arquivos-Eletronicos/EMP01/") +
                         CQHControlePathECF::GetNomeArquivo(tipo));
        vistos.insert(p);
    }
    // The set drops duplicates, so its size matches the six kinds only when no two of them share a
    // path and could overwrite each other.
    EXPECT_EQ(vistos.size(), std::size(tipos));
}

// The numbers are written out because a renumbered enum would still compile wherever the names are
// used, yet break callers that pass plain integers.
TEST(CQHControlePathECF, KindNumbersAreThoseTheCallersPass) {
    EXPECT_EQ(CQHControlePathECF::eTDMCotepe, 0);
    EXPECT_EQ(CQHControlePathECF::eLMFBinario, 1);
    EXPECT_EQ(CQHControlePathECF::eLMFCotepe, 2);
    EXPECT_EQ(CQHControlePathECF::eMFDBinario, 4);
    EXPECT_EQ(CQHControlePathECF::eMFDCotepe, 5);
    EXPECT_EQ(CQHControlePathECF::eMFDEspelho, 6);
}

TEST(CQHControlePathECF, FolderForms) {
    struct Caso {
        const char* pasta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"/saida/", "/saida/MFD.bin"},
        {"/saida//", "/saida/MFD.bin"},
        {"/saida", "/saida/MFD.bin"},
        {"/", "/MFD.bin"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        CQHControlePathECF caminhos(c.pasta);
        EXPECT_EQ(caminhos.GetPath(CQHControlePathECF::eMFDBinario), c.esperado) << c.pasta;
    }
}

TEST(CQHControlePathECF, UnknownKindGivesNoPath) {
    CQHControlePathECF caminhos("/saida");
    // 3 is the gap between eLMFCotepe and eMFDBinario, so it must not fall to a neighbouring kind.
    EXPECT_EQ(caminhos.GetPath(static_cast<CQHControlePathECF::ETipoArquivo>(3)), "");
    EXPECT_EQ(caminhos.GetPath(static_cast<CQHControlePathECF::ETipoArquivo>(99)), "");
}
