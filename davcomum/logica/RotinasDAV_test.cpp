/*
 * Checks both text routines against fixed expectations, running the situation table row by row and
 * trying the number text at zero, with both signs and at the lowest 32-bit value.
 */
#include "davcomum/logica/RotinasDAV.h"

#include <gtest/gtest.h>

TEST(FormataSituacaoPVDAV, TextosDeCadaBitEDoTipo) {
    const struct {
        uint8_t situacao, tipo;
        const char* texto;
    } casos[] = {
        {1, 2, "Pendente"},
        {0, 2, ""},
        {3, 1, "IMP"},
        {2 + 4 + 16, 1, "IMP-PDF-CANC"},
        {2 + 4 + 16, 4, "IMP-PDF-REC"},
        {16, 2, "REC"},
        {8 + 1, 1, "CF"},
        {255, 2, "IMP-PDF-CF-REC-SUBS-REDZ-MESC"},
        {64 + 128, 1, "REDZ-MESC"},
    };
    // Row {3, 1} shows that bit 1 adds no text beside other bits.
    for (const auto& c : casos) {
        EXPECT_EQ(FormataSituacaoPVDAV(c.situacao, c.tipo), c.texto)
            << int(c.situacao) << " kind " << int(c.tipo);
    }
}

TEST(FormataLong, BaseDezComSinal) {
    EXPECT_EQ(FormataLong(0), "0");
    EXPECT_EQ(FormataLong(4521), "4521");
    EXPECT_EQ(FormataLong(-17), "-17");
    EXPECT_EQ(FormataLong(INT32_MIN), "-2147483648");
}
