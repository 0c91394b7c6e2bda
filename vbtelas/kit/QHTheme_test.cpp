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

TEST(CQHTelaDinamica, KindsTable) {
    const wxRect referencia(10, 100, 200, 20);  // bottom 120
    const wxRect rotulo(30, 40, 60, 13);
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 1), wxRect(30, 126, 60, 13));
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 2), wxRect(30, 107, 60, 13));
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 4), wxRect(30, 125, 60, 13));
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 8), wxRect(30, 40, 60, 90));
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 3), rotulo);
}

}  // namespace
