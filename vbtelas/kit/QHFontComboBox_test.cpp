/*
 * Checks that a name some listed item already begins with is dropped whatever its case, as an
 * empty name is, and that matching starts at the beginning.
 */
#include "vbtelas/kit/QHFontComboBox.h"

#include <gtest/gtest.h>

namespace {

TEST(CQHFontComboBox, AFaceThatBeginsAListedOneIsNotAddedAgain) {
    std::vector<std::string> itens;
    IncluiFontes(itens, {"DejaVu Sans Bold", "DejaVu Sans", "dejavu", "Liberation Mono", "", "Liberation Mono"});
    EXPECT_EQ(itens, (std::vector<std::string>{"DejaVu Sans Bold", "Liberation Mono"}));
    EXPECT_TRUE(ComecaAlgumItem(itens, "liber"));
    EXPECT_FALSE(ComecaAlgumItem(itens, "Sans"));
}

}  // namespace
