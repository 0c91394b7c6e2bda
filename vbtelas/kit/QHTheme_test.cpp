/*
 * Checks that theming is reported as absent, also by an object opened on a null window.
 */
#include "vbtelas/kit/QHTheme.h"

#include <gtest/gtest.h>

namespace {

TEST(CQHTheme, GtkReportsNoThemeForTheWholeProcess) {
    EXPECT_EQ(CQHTheme::IsAppThemed(), 0);
    EXPECT_EQ(CQHTheme::IsAppThemed(), 0);
    EXPECT_EQ(CQHTheme::IsComCtlVersion6(), 0);
    CQHTheme tema;
    tema.Open(nullptr, L"TAB");
    EXPECT_FALSE(tema.TemTema());
}

}  // namespace
