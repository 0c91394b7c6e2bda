/*
 * Checks the rule for empty COO ranges through a full run over real files, then runs the step
 * again to show that a converted base is left alone.
 */
#include "vbnucleo/arquivos/QHConversaoMapaResumoV01pV02.h"

#include <gtest/gtest.h>

#include <string>

#include "vbnucleo/arquivos/BaseConversaoTeste.h"

using CQHConversaoMapaResumo = BaseConversaoTeste;

TEST_F(CQHConversaoMapaResumo, EmptyCooRangeTakesTheReductionsCoo) {
    // Only the first case changes. The next two have one end set and must stay as they are, and
    // the last has nothing to copy, so its range remains zero.
    struct Caso {
        uint32_t cooZ, inicial, final, inicialNovo, finalNovo;
    } casos[] = {{1234, 0, 0, 1234, 1234}, {9, 0, 10, 0, 10}, {9, 5, 0, 5, 0}, {0, 0, 0, 0, 0}};
    GravaBaseVersao1(dados_);
    std::vector<Bytes> mapas;
    for (const Caso& c : casos) mapas.push_back(MapaV1(c.cooZ, c.inicial, c.final));
    GravaArquivo(Dados("QHMRCAB20120105.DAT"), 272, mapas);
    // Names whose last twelve characters give no number stay as they are.
    GravaArquivo(Dados("QHMRCAB.DAT"), 272, {MapaV1(1, 0, 0)});
    GravaArquivo(Dados("QHMRCAB00000000.DAT"), 272, {MapaV1(1, 0, 0)});
    // One snapshot serves both oddly named files, since they were written from the same record.
    const std::string semPeriodo = Le(Dados("QHMRCAB.DAT"));
    ASSERT_EQ(ExecutaPasso<CQHConversaoMapaResumoV01pV02>(), 0);
    for (size_t i = 0; i < std::size(casos); ++i) {
        // Record 0 is the header, so case i is found at record i + 1.
        const Leitura r = Registro(Dados("QHMRCAB20120105.DAT"), 272, i + 1);
        EXPECT_EQ(r.u32(200), casos[i].inicialNovo) << i;
        EXPECT_EQ(r.u32(204), casos[i].finalNovo) << i;
        // The bytes on both sides of the COO fields have different fills, 1 before and 2 after, so
        // a copy that strays over the edge is caught.
        EXPECT_EQ(r.bruto(0, 196), std::string(196, '\1'));
        EXPECT_EQ(r.bruto(208, 15), std::string(15, '\2'));
        EXPECT_TRUE(r.zeros(223, 17));
        ConfereDigest(r);
    }
    EXPECT_EQ(Le(Dados("QHMRCAB.DAT")), semPeriodo);
    EXPECT_EQ(Le(Dados("QHMRCAB00000000.DAT")), semPeriodo);
    // The version numbers start at byte 10 with two bytes each, so index 5 of this step is at byte
    // 20.
    EXPECT_EQ(Versao(dados_).u16(20), 2);
    // At version 2 nothing more happens.
    const std::string convertido = Le(Dados("QHMRCAB20120105.DAT"));
    ASSERT_EQ(ExecutaPasso<CQHConversaoMapaResumoV01pV02>(), 0);
    EXPECT_EQ(Le(Dados("QHMRCAB20120105.DAT")), convertido);
}
