/*
 * Checks the tree of dates that MontaDatas builds for a period, by year, month and day, at the
 * awkward edges of the calendar. Each test compares the flat list of nodes with the expected one,
 * either as the pairs that Caminhos makes or by size and text at an index. The fixture puts a fake
 * clock in place first, so that results do not depend on the day of the run.
 */
#include "vbtelas/kit/QHTreeHelper.h"

#include <gtest/gtest.h>

#include "test/support/RelogioFalso.h"

namespace {

// "parent > text" per item, the root as "> text".
std::vector<std::string> Caminhos(const std::vector<NoArvoreDatas>& nos) {
    std::vector<std::string> c;
    // pai is an index into this same list, negative for the root, so a node hung under the wrong
    // parent shows up in the text before the arrow.
    for (const NoArvoreDatas& n : nos)
        c.push_back((n.pai < 0 ? std::string() : nos[static_cast<size_t>(n.pai)].texto) + " > " +
                    n.texto);
    return c;
}

class CQHTreeHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Relogio::Define(&relogio); }
    RelogioFalso relogio{{2026, 12, 14, 10, 0, 0}};
};

TEST_F(CQHTreeHelperTest, DaysAcrossTheEndOfFebruary) {
    // The same period in eight and in six digits must give one tree; 2015 is no leap year, so 1
    // March follows 28 February.
    for (uint32_t inicio : {20150228u, 150228u}) {
        const uint32_t fim = inicio == 20150228u ? 20150302u : 150302u;
        EXPECT_EQ(Caminhos(CQHTreeHelper::MontaDatas("Notas", true, inicio, fim, false)),
                  (std::vector<std::string>{" > Notas", "Notas > 02/15", "02/15 > 28/02/15",
                                            "Notas > 03/15", "03/15 > 01/03/15",
                                            "03/15 > 02/03/15"}))
            << inicio;
    }
}

TEST_F(CQHTreeHelperTest, YearsOpenWithTheFirstMonthAndEachJanuary) {
    EXPECT_EQ(Caminhos(CQHTreeHelper::MontaDatas("R", false, 20141215, 20150110, true)),
              (std::vector<std::string>{" > R", "R > 2014", "2014 > 12/14", "R > 2015",
                                        "2015 > 01/15"}));
    EXPECT_EQ(Caminhos(CQHTreeHelper::MontaDatas("R", false, 20150715, 20150801, true)),
              (std::vector<std::string>{" > R", "R > 2015", "2015 > 07/15", "2015 > 08/15"}));
}

TEST_F(CQHTreeHelperTest, YearsPast2026KeepTheirCentury) {
    const std::vector<std::string> esperado = {" > R",         "R > 2026",     "2026 > 12/26",
                                               "R > 2027",     "2027 > 01/27"};
    EXPECT_EQ(Caminhos(CQHTreeHelper::MontaDatas("R", false, 20261220, 20270110, true)), esperado);
    // Six digits: the sliding window puts 27 in 2027, not 1927.
    EXPECT_EQ(Caminhos(CQHTreeHelper::MontaDatas("R", false, 261220, 270110, true)), esperado);
    const auto dias = CQHTreeHelper::MontaDatas("R", true, 20261230, 20270102, false);
    // Root, 12/26, its days 30 and 31, 01/27, its days 1 and 2: seven nodes.
    EXPECT_EQ(dias.size(), 1u + 1 + 2 + 1 + 2);
    EXPECT_EQ(dias.back().texto, "02/01/27");
}

TEST_F(CQHTreeHelperTest, DayCutToTheMonthAndReversedPeriodGivesTheRootAlone) {
    const auto nos = CQHTreeHelper::MontaDatas("R", true, 20150230, 20150301, false);
    ASSERT_EQ(nos.size(), 5u);
    EXPECT_EQ(nos[2].texto, "28/02/15");  // 30 February cut to the 28th
    EXPECT_EQ(CQHTreeHelper::MontaDatas("R", true, 20240229, 20240229, false)[2].texto, "29/02/24");
    // An end before the start leaves no months or days; so does month 13 in the next check.
    EXPECT_EQ(CQHTreeHelper::MontaDatas("R", true, 20150302, 20150301, true).size(), 1u);
    EXPECT_EQ(CQHTreeHelper::MontaDatas("R", true, 20151301, 20151302, true).size(), 1u);
}

}  // namespace
