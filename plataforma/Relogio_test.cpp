/*
 * Checks that the default clock gives a believable date and that an installed fake moves ticks and
 * date together.
 */
#include "plataforma/Relogio.h"

#include <gtest/gtest.h>

#include "test/support/RelogioFalso.h"

TEST(Relogio, SystemClockGivesAPlausibleDate) {
    DataHora d = Relogio::Atual().Agora();
    EXPECT_GE(d.ano, 2024);
    EXPECT_GE(d.mes, 1);
    EXPECT_LE(d.mes, 12);
}

TEST(Relogio, FakeClockSleepsWithoutWaiting) {
    // 65 s from 23:59:00 ends at 00:00:05 on 1 January 2027.
    RelogioFalso falso({2026, 12, 31, 23, 59, 0});
    Relogio::Define(&falso);
    uint32_t antes = Relogio::Atual().Ticks();
    Relogio::Atual().Dorme(65000);
    EXPECT_EQ(Relogio::Atual().Ticks() - antes, 65000u);
    EXPECT_EQ(Relogio::Atual().Agora().ano, 2027);
    Relogio::Define(nullptr);
}
