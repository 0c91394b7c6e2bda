/*
 * Checks the compact day and month numbers of JanelaDatas against fixed values, and then against
 * the class's own calendar helpers. Most tests build a window from an explicit year, which keeps
 * them independent of the real date; one goes through Atual and a fake clock. Numbers are
 * converted in both directions, so an error in DiaCompacto cannot hide behind a matching one in
 * DecompoeDia where literal values are compared. The edges of the window, the wrap past 65535 and
 * the refused dates have tests of their own.
 */
#include "vbnucleo/base/JanelaDatas.h"

#include <gtest/gtest.h>

#include <set>

#include "test/support/RelogioFalso.h"

namespace {

TEST(JanelaDatas, KeepsTheErpNumbersOfTheOldCentury) {
    const JanelaDatas janela(2026);
    // Anchors on both sides of day 55519: 1 January 1927 lies 26663 days before 1 January 2000,
    // and 55519 - 26663 = 28856.
    const struct {
        int ano, mes, dia;
        uint16_t numero;
    } casos[] = {
        {1927, 1, 1, 28856},  {1999, 12, 31, 55518}, {2000, 1, 1, 55519},
        {2012, 2, 29, 59961}, {2013, 2, 28, 60326},  {2026, 12, 31, 65380},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(janela.DiaCompacto(c.ano, c.mes, c.dia), c.numero) << c.ano;
        EXPECT_EQ(janela.DecompoeDia(c.numero), (DataCivil{c.ano, c.mes, c.dia})) << c.numero;
    }
    // (1927 - 1848) * 12 + 1 = 949. December gives a multiple of 12 (1824 = 152 * 12), the case
    // where a plain division would land in the next year.
    EXPECT_EQ(janela.MesCompacto(1927, 1), 949);
    EXPECT_EQ(janela.MesCompacto(1999, 12), 1824);
    EXPECT_EQ(janela.MesCompacto(2000, 1), 1825);
    EXPECT_EQ(janela.DecompoeMes(1824), (DataCivil{1999, 12, 1}));
}

TEST(JanelaDatas, EveryDayOfTheWindowRoundTrips) {
    for (int anoAtual : {2026, 2027, 2080}) {
        const JanelaDatas janela(anoAtual);
        const int64_t inicio = JanelaDatas::DiasDesde1970(anoAtual - 130, 1, 1);
        // Collects the numbers given out: 65535 days that yield 65535 distinct non-zero values
        // leave no two days sharing one.
        std::set<uint16_t> vistos;
        for (int64_t d = inicio; d < inicio + 65535; ++d) {
            const DataCivil data = JanelaDatas::DataDeDias(d);
            const std::optional<uint16_t> n = janela.DiaCompacto(data.ano, data.mes, data.dia);
            // ASSERT stops at the first bad day, where EXPECT could report tens of thousands of
            // failures.
            ASSERT_TRUE(n.has_value()) << data.ano << "-" << data.mes << "-" << data.dia;
            ASSERT_NE(*n, 0);
            ASSERT_EQ(janela.DecompoeDia(*n), data) << *n;
            vistos.insert(*n);
        }
        EXPECT_EQ(vistos.size(), 65535u) << "each number names one day";
        EXPECT_EQ(janela.Inicio(), JanelaDatas::DataDeDias(inicio));
        EXPECT_EQ(janela.Fim(), JanelaDatas::DataDeDias(inicio + 65534));
    }
}

TEST(JanelaDatas, DaysPast2026WrapIntoSixteenBits) {
    const JanelaDatas janela(2026);
    // 31 December 2026 is 65380 and 4 June is day 155 of 2027, so the sum is exactly 65535; the
    // next day skips 0, which stands for no date, and takes 1.
    EXPECT_EQ(janela.DiaCompacto(2027, 6, 4), 65535);
    EXPECT_EQ(janela.DiaCompacto(2027, 6, 5), 1);
    EXPECT_EQ(janela.DecompoeDia(1), (DataCivil{2027, 6, 5}));
    EXPECT_EQ(janela.DecompoeDia(65535), (DataCivil{2027, 6, 4}));
    EXPECT_EQ(janela.DecompoeDia(0), std::nullopt);
    const std::optional<uint16_t> n = janela.DiaCompacto(2040, 1, 1);
    ASSERT_TRUE(n);
    EXPECT_EQ(janela.DecompoeDia(*n), (DataCivil{2040, 1, 1}));
    // (2027 - 1848) * 12 + 1 = 2149. Month numbers do not wrap here, so January 1927 keeps its own
    // 949.
    EXPECT_EQ(janela.MesCompacto(2027, 1), 2149);  // not January 1927
    EXPECT_EQ(janela.DecompoeMes(2149), (DataCivil{2027, 1, 1}));
}

TEST(JanelaDatas, RefusesWhatTheWindowCannotHold) {
    const JanelaDatas janela(2026);
    EXPECT_EQ(janela.Inicio(), (DataCivil{1896, 1, 1}));
    EXPECT_EQ(janela.DiaCompacto(1895, 12, 31), std::nullopt);
    const DataCivil fim = janela.Fim();
    EXPECT_TRUE(janela.DiaCompacto(fim.ano, fim.mes, fim.dia));
    // The day after the last one, taken through the day count so that a month or year end rolls
    // over correctly.
    const DataCivil depois =
        JanelaDatas::DataDeDias(JanelaDatas::DiasDesde1970(fim.ano, fim.mes, fim.dia) + 1);
    EXPECT_EQ(janela.DiaCompacto(depois.ano, depois.mes, depois.dia), std::nullopt);
    EXPECT_EQ(janela.DiaCompacto(2024, 13, 1), std::nullopt);
    EXPECT_EQ(janela.DiaCompacto(2024, 0, 1), std::nullopt);
    EXPECT_EQ(janela.MesCompacto(1895, 12), std::nullopt);
    EXPECT_EQ(janela.MesCompacto(2200, 1), std::nullopt);
    EXPECT_EQ(janela.DecompoeMes(0), std::nullopt);
    EXPECT_EQ(janela.DecompoeMes(65535), std::nullopt);  // the year 7309
}

TEST(JanelaDatas, SlidesWithTheYear) {
    // A 1900 date falls out of the window in 2031; 2060 comes into it.
    EXPECT_TRUE(JanelaDatas(2026).DiaCompacto(1900, 6, 1));
    EXPECT_FALSE(JanelaDatas(2031).DiaCompacto(1900, 6, 1));
    // 65535 days from 1 January 1901 end on 4 June 2080, so this date just fits; the window of
    // 2026 ends on 5 June 2075.
    EXPECT_TRUE(JanelaDatas(2031).DiaCompacto(2080, 6, 1));
    EXPECT_FALSE(JanelaDatas(2026).DiaCompacto(2080, 6, 1));
    // Numbers stored now read back the same next year.
    const uint16_t n = *JanelaDatas(2026).DiaCompacto(2027, 3, 10);
    // Sliding moves the edges but not the numbering: a day that both windows hold has the same
    // number in each, which is what keeps stored records readable.
    EXPECT_EQ(JanelaDatas(2027).DecompoeDia(n), (DataCivil{2027, 3, 10}));
}

TEST(JanelaDatas, TwoDigitYearsTakeTheCenturyAroundToday) {
    const JanelaDatas janela(2026);
    const struct {
        // For 2026 the century runs from 1946 to 2045, so 45 and 46 fall on either side of the
        // cut.
        int ano, completo;
    } casos[] = {{0, 2000},  {26, 2026}, {27, 2027},   {45, 2045},
                 {46, 1946}, {99, 1999}, {1930, 1930}, {2100, 2100}};
    for (const auto& c : casos) EXPECT_EQ(janela.AnoQuatroDigitos(c.ano), c.completo) << c.ano;
    EXPECT_EQ(JanelaDatas(2070).AnoQuatroDigitos(89), 2089);
    EXPECT_EQ(JanelaDatas(2070).AnoQuatroDigitos(90), 1990);
}

TEST(JanelaDatas, AtualFollowsTheClockSeam) {
    RelogioFalso relogio({2031, 1, 1, 0, 0, 0});
    Relogio::Define(&relogio);
    // The window starts 130 years before the clock's year: 2031 - 130 = 1901.
    EXPECT_EQ(JanelaDatas::Atual().Inicio(), (DataCivil{1901, 1, 1}));
}

TEST(JanelaDatas, CalendarHelpers) {
    EXPECT_EQ(JanelaDatas::DiasDesde1970(1970, 1, 1), 0);
    // 30 years with 7 leap days make 10957 days, and January and the leap February of 2000 add 60.
    EXPECT_EQ(JanelaDatas::DiasDesde1970(2000, 3, 1), 11017);
    EXPECT_EQ(JanelaDatas::DiasDesde1970(2024, 1, 32), JanelaDatas::DiasDesde1970(2024, 2, 1));
    // Days before 1970 are negative and must round downwards, not towards zero.
    EXPECT_EQ(JanelaDatas::DataDeDias(-1), (DataCivil{1969, 12, 31}));
    EXPECT_TRUE(JanelaDatas::AnoBissexto(2000));
    EXPECT_FALSE(JanelaDatas::AnoBissexto(2100));
    EXPECT_EQ(JanelaDatas::DiasNoMes(2024, 2), 29);
    EXPECT_EQ(JanelaDatas::DiasNoMes(2023, 2), 28);
    EXPECT_EQ(JanelaDatas::DiasNoMes(2023, 13), 0);
}

}  // namespace
