/*
 * Checks the mapping between port names and numbers in both directions: a table of names with
 * range edges and malformed ones, then a round trip over each one-byte number but 0.
 */
#include "plataforma/PortaSerie.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    int numero;
};

TEST(PortaSerie, NameToNumber) {
    // ttyS99 is 1 + 99 = 100, the last of its range, so ttyS100 gives 0 instead of running into
    // 101, which is ttyUSB0.
    const Caso casos[] = {
        {"COM1", 1},       {"COM10", 10},    {"COM255", 255},   {"COM256", 0},   {"COM0", 0},
        {"ttyS0", 1},      {"ttyS10", 11},   {"ttyS99", 100},   {"ttyS100", 0},  {"ttyUSB0", 101},
        {"ttyUSB99", 200}, {"ttyACM3", 204}, {"ttyACM54", 255}, {"ttyACM55", 0}, {"ttySAC0", 0},
        {"", 0},           {"COM", 0},       {"com1", 0},       {"ttyS1x", 0},   {"USB", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(porta_serie::NumeroDaPorta(c.nome), c.numero) << c.nome;
}

// "COM10" once read as 1 (only the fourth character was looked at).
TEST(PortaSerie, TwoDigitComPortReadsWhole) { EXPECT_EQ(porta_serie::NumeroDaPorta("COM10"), 10); }

TEST(PortaSerie, NumberToNameRoundTrips) {
    EXPECT_EQ(porta_serie::NomeDaPorta(0), "");
    EXPECT_EQ(porta_serie::NomeDaPorta(1), "ttyS0");
    EXPECT_EQ(porta_serie::NomeDaPorta(11), "ttyS10");
    EXPECT_EQ(porta_serie::NomeDaPorta(101), "ttyUSB0");
    EXPECT_EQ(porta_serie::NomeDaPorta(204), "ttyACM3");
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int n = 1; n <= 255; ++n)
        EXPECT_EQ(porta_serie::NumeroDaPorta(porta_serie::NomeDaPorta(static_cast<uint8_t>(n))), n);
}

}  // namespace
