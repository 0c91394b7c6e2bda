/*
 * Checks the default button worked out from a style, the text written to stderr, the swap to a
 * scripted presenter and back, and the exit code of the process. The fake presenter also replaces
 * the ending, which lets a test observe Encerra without dying.
 */
#include "plataforma/Apresentador.h"

#include <gtest/gtest.h>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"

TEST(Apresentador, DefaultButtonFollowsTheStyle) {
    struct Caso {
        uint32_t estilo;
        int botao;
    } casos[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONWARNING, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
    };
    for (const auto& c : casos) EXPECT_EQ(Apresentador::BotaoPadrao(c.estilo), c.botao) << c.estilo;
}

TEST(Apresentador, TextPresenterWritesUtf8ToStderrAndAnswersDefault) {
    ApresentadorTexto texto;
    testing::internal::CaptureStderr();
    // The byte 0x80 is the euro sign in Windows-1252 and takes three bytes in UTF-8. The second
    // button of a yes/no box is IDNO.
    int r = texto.Mostra({7, "Atenção \x80", "RE RUR", MB_YESNO | MB_DEFBUTTON2});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "RE RUR: Aten\xc3\xa7\xc3\xa3o \xe2\x82\xac\n");
    EXPECT_EQ(r, IDNO);
}

TEST(Apresentador, FakeIsInForceWhileItLives) {
    {
        ApresentadorFalso falso;
        falso.respostas = {IDNO};
        EXPECT_EQ(Apresentador::Atual().Mostra({1, "a", "t", MB_YESNO}), IDNO);
        // The single scripted answer is used up by the first box, so this one gets the default
        // button.
        EXPECT_EQ(Apresentador::Atual().Mostra({2, "b", "t", MB_YESNO}), IDYES);
        // Asserted, not just expected, because the next check indexes the second box.
        ASSERT_EQ(falso.caixas.size(), 2u);
        EXPECT_EQ(falso.caixas[1].numero, 2);
        EXPECT_THROW(Apresentador::Encerra(3), SaidaDoProcesso);
    }
    // The fake's scope has ended, so the stderr presenter must be back.
    EXPECT_NE(dynamic_cast<ApresentadorTexto*>(&Apresentador::Atual()), nullptr);
}

// Runs in a child process with no replacement installed, so the real exit is reached.
TEST(ApresentadorDeathTest, EndingExitsWithTheCode) {
    EXPECT_EXIT(Apresentador::Encerra(3), testing::ExitedWithCode(3), "");
}
