/*
 * Checks the executable path against the test program itself: absolute, a regular file and named
 * plataforma_test, so renaming the test binary breaks it.
 */
#include "plataforma/Processo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

TEST(Processo, ExecutablePathIsThisTestProgram) {
    const std::string caminho = processo::CaminhoExecutavel();
    ASSERT_FALSE(caminho.empty());
    EXPECT_EQ(caminho.front(), '/');
    EXPECT_EQ(std::filesystem::path(caminho).filename(), "plataforma_test");
    EXPECT_TRUE(std::filesystem::is_regular_file(caminho));
}

TEST(Processo, UserIdIsTheRealUser) { EXPECT_EQ(processo::IdUsuario(), ::getuid()); }
