/*
 * Exercises the key, the map order, the running totals and the new record that the EFD
 * accumulators are built from. Chave feeds CriaChaveAnalitico with raw amounts made by V, and the
 * keys go through HashKey into T_Mapa, so grouping and iteration order are checked on real maps.
 * Amounts are CURRENCY integers in ten-thousandths, so 170000 stands for 17.00.
 */
#include "vbnucleo/sped/AcumuladoresCotepe0908.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CURRENCY V(int64_t decimilesimos) {
    CURRENCY c{};
    c.int64 = decimilesimos;
    return c;
}

_REG_QH_KEY_REGISTRO_ANALITICOPS Chave(int64_t aliquota, uint32_t cst, const std::string& cfop) {
    _REG_QH_KEY_REGISTRO_ANALITICOPS k;
    CriaChaveAnalitico(V(aliquota), cst, cfop, &k);
    return k;
}

TEST(AcumuladoresCotepe0908, AnalyticKeyGroupsByRateCstAndCfopDigits) {
    T_Mapa<_REG_QH_KEY_REGISTRO_ANALITICOPS, REG_VBNUCLEO_ACUMULADOR_ANALITICO> mapa;
    mapa[Chave(170000, 0, "5.102")].ValorOperacao.int64 += 100;
    mapa[Chave(170000, 0, "5102")].ValorOperacao.int64 += 200;
    // A rate of 17.50 and a CST of 60 each open a key of their own, which makes three entries,
    // while the first two amounts meet as 100 + 200 = 300.
    mapa[Chave(175000, 0, "5102")].ValorOperacao.int64 += 300;
    mapa[Chave(170000, 60, "5102")].ValorOperacao.int64 += 400;
    ASSERT_EQ(mapa.GetCount(), 3);
    REG_VBNUCLEO_ACUMULADOR_ANALITICO r{};
    ASSERT_TRUE(mapa.Lookup(Chave(170000, 0, "5-1/02"), r));
    EXPECT_EQ(r.ValorOperacao.int64, 300);
    // The code is cut at four characters.
    EXPECT_EQ(std::string(Chave(0, 0, "5102999").Codigo), "5102");
}

TEST(AcumuladoresCotepe0908, KeyHashesPutTheGroupsInTheirBuckets) {
    // Code 5102 (low byte 238), rate 18.00 (180, low byte 180), CST 60.
    EXPECT_EQ(HashKey(Chave(180000, 60, "5102")), (60u << 16) | (180u << 8) | 238u);
    _REG_QH_KEY_PERIODO_POSICAOPS p{20261214, 0x1003, 0, {}};
    // The position keeps its low 12 bits, so 0x1003 counts as 3, and the shifted date wraps around
    // 32 bits.
    EXPECT_EQ(HashKey(p), (20261214u << 12) | 0x003u);
    // Map order: bucket by bucket from 0, a new key at its bucket's head.
    T_Mapa<_REG_QH_KEY_PERIODO_POSICAOPS, int> dias;
    std::vector<uint32_t> ordem;
    // Printers 1 and 18 have hashes 17 apart and so share a bucket; printer 2 falls into another.
    for (uint32_t ecf : {1u, 2u, 18u})
        dias[_REG_QH_KEY_PERIODO_POSICAOPS{20260105, ecf, 0, {}}] = 0;
    POSITION pos = dias.GetStartPosition();
    while (pos != nullptr) {
        _REG_QH_KEY_PERIODO_POSICAOPS k{};
        int v = 0;
        dias.GetNextAssoc(pos, k, v);
        ordem.push_back(k.Posicao);
    }
    std::vector<std::pair<uint32_t, uint32_t>> esperado;
    for (uint32_t ecf : {1u, 2u, 18u}) {
        esperado.push_back(
            {HashKey(_REG_QH_KEY_PERIODO_POSICAOPS{20260105, ecf, 0, {}}) % 17, ecf});
    }
    std::stable_sort(esperado.begin(), esperado.end(),
                     [](auto a, auto b) { return a.first < b.first; });
    // Equal buckets hold the later key first.
    for (std::size_t i = 0; i + 1 < esperado.size(); ++i) {
        // The stable sort leaves 1 before 18 in their shared bucket; the swap puts 18 first, as
        // insertion at the head does.
        if (esperado[i].first == esperado[i + 1].first) std::swap(esperado[i], esperado[i + 1]);
    }
    ASSERT_EQ(ordem.size(), 3u);
    for (std::size_t i = 0; i < ordem.size(); ++i) EXPECT_EQ(ordem[i], esperado[i].second);
}

// The running PIS total is truncated after every coupon: 0.015 + 0.015 gives
// 0.01 after the first and 0.02 (not 0.03) after the second.
TEST(AcumuladoresCotepe0908, PisOfAReductionIsTruncatedAfterEveryCoupon) {
    CVbNucleoAcumuladorMapaResumo z;
    z.SomaPisCofins(V(150), V(690));
    EXPECT_EQ(z.m_pis.m_valor.int64, 100);
    z.SomaPisCofins(V(150), V(690));
    EXPECT_EQ(z.m_pis.m_valor.int64, 200);
    // 0.069 is cut to 0.06, then 0.06 + 0.069 = 0.129 is cut to 0.12.
    EXPECT_EQ(z.m_cofins.m_valor.int64, 1200);  // 0.069 + 0.069, truncated each time
}

TEST(AcumuladoresCotepe0908, NewAnalyticRecordTakesTheFirstItemsTexts) {
    // Both texts are one character or more too long for their fields; the CFOP keeps its dot here,
    // unlike in the key.
    const auto r = NovoAnalitico(V(180000), "0600", "5.102.9");
    EXPECT_EQ(std::string(r.CodigoSituacaoTributaria), "060");
    EXPECT_EQ(std::string(r.CodigoCFOP), "5.102");
    EXPECT_EQ(r.Aliquota.int64, 180000);
    EXPECT_EQ(r.ValorICMS.int64, 0);
}

}  // namespace
