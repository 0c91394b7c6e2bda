/*
 * Checks the printer code lookup through its public function, with one table row per combination
 * of maker, model and firmware. A single parameterized body runs for each row, so a new case needs
 * only a new row. The rows cover hits, misses inside a matching group, fall-through between groups
 * and unknown makers.
 */
#include "vbnucleo/base/QHIdentificacaoECF.h"

#include <gtest/gtest.h>

namespace {

// An empty esperado means that the combination must be unknown.
struct Caso {
    const char* fabricante;
    const char* modelo;
    const char* firmware;
    const char* esperado;
};

// googletest prints the parameter with this when a row fails; it must stay in the namespace of
// Caso to be found.
std::ostream& operator<<(std::ostream& os, const Caso& c) {
    return os << c.fabricante << "/" << c.modelo << "/" << c.firmware;
}

class CodigoIdentificacaoECF : public ::testing::TestWithParam<Caso> {};

TEST_P(CodigoIdentificacaoECF, FindsTheCodeOfTheCombination) {
    const Caso& c = GetParam();
    // The firmware goes first in the call although it is the third field of a row. The result is a
    // std::string, so the comparison is by content and not by pointer.
    EXPECT_EQ(GetCodigoIdentificacaoECF(c.firmware, c.fabricante, c.modelo), c.esperado);
}

// Two rows worth tracing: "MP-2100 TH FI" with 010202 is empty although the "2000" list has that
// firmware, because the model does not contain 2000. "TM-H6000 FBIII" with 010200 misses in the
// III stage, skips the groups that forbid II and gets 150501 from the last group.
INSTANTIATE_TEST_SUITE_P(
    QHIdentificacaoECF, CodigoIdentificacaoECF,
    ::testing::Values(
        // Bematech: contains tests, tried in order.
        Caso{"BEMATECH", "MP-2000 TH FI", "010000", "030801"},
        Caso{"BEMATECH", "MP-2000 TH FI", "010303", "030806"},
        Caso{"BEMATECH", "MP-2100 TH FI", "010000", "030901"},
        Caso{"BEMATECH", "MP-2100 TH FI", "010202", ""},
        Caso{"BEMATECH", "MP-2100 TH FI", "010101", "030904"},
        Caso{"bematech", "MP-4000 TH FI", "010001", "032101"},
        Caso{"Bematech", "MP-7000 TH FI", "010001", "032001"},
        Caso{"BEMATECH", "MP-6100 TH FI", "010302", "031802"},
        // A model holding 6000 and 6100 that misses in the first group goes on.
        Caso{"BEMATECH", "MP-6000/6100", "010102", "031801"},
        // Daruma: equals ignores case, "any version" groups.
        Caso{"DARUMA", "FS600 USB", "qualquer", "080901"},
        Caso{"DARUMA", "fs600", "010100", "080801"}, Caso{"DARUMA", "FS600", "019999", ""},
        Caso{"DARUMA", "FS-2100T", "010500", "080205"}, Caso{"DARUMA", "FS700L", "", "081001"},
        Caso{"DARUMA", "FS700H", "x", "081201"}, Caso{"DARUMA", "Mach 2", "x", "081401"},
        Caso{"DARUMA", "MACH 3", "x", "081501"}, Caso{"DARUMA", "MACH 4", "x", ""},
        // Epson stages.
        Caso{"EPSON", "TM-T81 FBIII", "010004", "150802"},
        Caso{"EPSON", "TM-T88 FBIII", "010001", "150701"},
        Caso{"EPSON", "TM-H6000 FBIII", "010004", "150902"},
        Caso{"EPSON", "TM-H6000 FBIII", "010000", ""},
        Caso{"EPSON", "TM-H6000 FBIII", "010200", "150501"},
        Caso{"EPSON", "TM-H6000 FB", "010600", "150104"},
        Caso{"EPSON", "TM-T88 FB", "010100", "150202"},
        Caso{"EPSON", "TM-H675 FB", "010000", "150301"}, Caso{"EPSON", "TM-H675 FB", "010100", ""},
        Caso{"EPSON", "TM-T81 FBII", "011000", "150407"},
        Caso{"EPSON", "TM-T88 FBII", "010200", "150601"},
        Caso{"epson", "TM-H6000 FBII", "011000", "150505"},
        Caso{"EPSON", "TM-T81 FB", "010000", ""},
        // Contains is case-sensitive: "iii" is no III, so the middle stage applies.
        Caso{"EPSON", "TM-T88 FBiii", "010000", "150201"},
        // Sweda: equals ignores case, firmware whole.
        Caso{"SWEDA", "IF S-7000 I", "1,5", "380705"},
        Caso{"SWEDA", "IF S-7000 IE", "1.a", "380804"},
        Caso{"SWEDA", "if st100", "02.00.01", "381704"},
        Caso{"SWEDA", "IF ST1000", "02.00.03", "381803"},
        Caso{"SWEDA", "S-9000 IIE", "1,1", "381401"},
        Caso{"SWEDA", "IF ST2500", "01.00.05", "382201"},
        Caso{"SWEDA", "IF ST2500 ", "01.00.05", ""}, Caso{"SWEDA", "IF S-7000 I", "1,", ""},
        // Other makers.
        Caso{"ELGIN", "MP-2000 TH FI", "010000", ""}, Caso{"", "", "", ""}));

}  // namespace
