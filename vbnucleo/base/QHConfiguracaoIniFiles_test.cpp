/*
 * Exercises the INI profile class on real files: where the file is placed, typed round trips, the
 * reading of odd numbers and the message after a failed write. Except for the first test, which
 * checks only the path, each works in its own temporary folder.
 */
#include "vbnucleo/base/QHConfiguracaoIniFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

TEST(CQHConfiguracaoIniFiles, FileIsBesideTheRunningProgram) {
    CQHConfiguracaoIniFiles ini;
    EXPECT_EQ(ini.GetArquivo(), "");
    ini.Inicializa("VbCaixa.ini");
    // Asks the kernel for the program's path as an independent reference, so this test needs a
    // Linux /proc.
    std::string programa = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(ini.GetArquivo(), programa + "/VbCaixa.ini");
}

TEST(CQHConfiguracaoIniFiles, TypedValuesRoundTrip) {
    PastaTemporaria pasta;
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(pasta.Caminho(), "VbCaixa.ini");
    EXPECT_NE(ini.SetValor("Tela", "Titulo", std::string("Caixa 1")), 0);
    // The braces pick the overload: a plain 200 is an int, which converts equally well to both
    // unsigned types, and the call would be ambiguous.
    EXPECT_NE(ini.SetValor("Tela", "Coluna", uint8_t{200}), 0);
    EXPECT_NE(ini.SetValor("Tela", "Largura", uint16_t{1024}), 0);
    std::string texto;
    uint8_t byte = 1;
    uint16_t palavra = 1;
    // Lower-case names on purpose: the lookup must ignore case.
    ini.GetValor("tela", "titulo", texto);
    ini.GetValor("Tela", "Coluna", byte);
    ini.GetValor("Tela", "Largura", palavra);
    EXPECT_EQ(texto, "Caixa 1");
    EXPECT_EQ(byte, 200);
    EXPECT_EQ(palavra, 1024);
}

TEST(CQHConfiguracaoIniFiles, NumbersAreReadAsMoneyTexts) {
    PastaTemporaria pasta;
    std::ofstream(pasta.Arquivo("a.ini")) << "[S]\nA=12,6\nB=300\nC=\nD=70000\nE=2,5\n";
    CQHConfiguracaoIniFiles ini;
    ini.InicializaNaPasta(pasta.Caminho(), "a.ini");
    struct Caso {
        const char* chave;
        uint8_t byte;
        uint16_t palavra;
    } casos[] = {{"A", 13, 13}, {"B", 0, 300}, {"C", 0, 0}, {"D", 0, 0}, {"E", 2, 2}, {"X", 0, 0}};
    for (const auto& c : casos) {
        // Starting from 99 shows that a missing, empty or oversized number really sets 0 and does
        // not leave the caller's old value.
        uint8_t b = 99;
        uint16_t p = 99;
        ini.GetValor("S", c.chave, b);
        ini.GetValor("S", c.chave, p);
        EXPECT_EQ(b, c.byte) << c.chave;
        EXPECT_EQ(p, c.palavra) << c.chave;
    }
}

TEST(CQHConfiguracaoIniFiles, FailedWriteShowsMessage18) {
    PastaTemporaria pasta;
    // The message text is found through the settings store, so the store, its "Mensagens" folder
    // and the message file must be in place before the first failing write.
    setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens", pasta.Caminho());
    std::ofstream(pasta.Arquivo("zvqhmens.txt")) << "000018 Falha ao gravar.\r\n";
    ApresentadorFalso falso;
    CQHConfiguracaoIniFiles ini;
    // The folder does not exist, which makes the write fail.
    ini.InicializaNaPasta(pasta.Arquivo("nao-existe"), "a.ini");
    EXPECT_EQ(ini.SetValor("S", "K", std::string("v")), 0);
    // The numeric overload delegates to the text one and must show one box, not two; hence two
    // boxes in all.
    EXPECT_EQ(ini.SetValor("S", "K", uint8_t{1}), 0);
    unsetenv("VB_REGISTRY");
    ASSERT_EQ(falso.caixas.size(), 2u);
    EXPECT_EQ(falso.caixas[0].numero, 18);
    EXPECT_EQ(falso.caixas[0].texto, "Falha ao gravar.");
    EXPECT_EQ(falso.caixas[0].estilo, MB_OK | MB_ICONWARNING);
}
