/*
 * Checks the service code from hash to command line: first GeraHash and Confere on plain strings,
 * then Grava and Guardado through a RegistroTeste, then LeCodigo on files and streams, and last
 * the two entry points that take parsed switches. Tests that need files create them with an
 * explicit mode in the folder of their RegistroTeste, since the mode decides whether LeCodigo
 * accepts them. Most tests are tables of cases run in a loop.
 */
#include "vbpivo/logica/CodigoServico.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/QHZVFCParametros.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

TEST(CCodigoServico, SoOCodigoExatoAbreOModoDeServico) {
    // Few iterations: the test checks the rule, not the cost.
    const std::string guardado = CCodigoServico::GeraHash("A1B2C3D4", 1000);
    ASSERT_FALSE(guardado.empty());
    // The stored text must not carry the code in the clear.
    EXPECT_EQ(guardado.find("A1B2C3D4"), std::string::npos);
    struct Caso {
        std::string codigo;
        bool aceito;
    };
    // Each refused case differs from the real code in one respect, so a comparison that trims,
    // ignores case or stops at the shorter length would fail here.
    const Caso casos[] = {
        {"A1B2C3D4", true},   {"a1b2c3d4", false},  // lower-case hexadecimal letters
        {"A1B2C3D45", false},                       // longer
        {"A1B2C3D", false},                         // shorter
        {"", false},                                // empty value
        {" A1B2C3D4", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CCodigoServico::Confere(c.codigo, guardado), c.aceito) << "[" << c.codigo << "]";
}

TEST(CCodigoServico, SemHashGuardadoOuHashMalFormadoNadaEAceito) {
    const std::string bom = CCodigoServico::GeraHash("X", 1000);
    // Each text stops at a different point of Confere: the empty text, "X" and the sha1 form at
    // the prefix, the bare prefix at the missing separators, then a count of zero, and a salt that
    // is not hexadecimal. The shortened good hash decodes to 31 bytes instead of 32.
    const std::string ruins[] = {
        "",
        "X",
        "pbkdf2-sha256$",
        "pbkdf2-sha256$0$00$00",
        "pbkdf2-sha256$1000$zz$" + std::string(64, '0'),
        bom.substr(0, bom.size() - 2),
        "sha1$1000$00$00",
    };
    for (const std::string& r : ruins) EXPECT_FALSE(CCodigoServico::Confere("X", r)) << r;
    // The control: the same code passes with the whole text, so the refusals above come from the
    // form of the text.
    EXPECT_TRUE(CCodigoServico::Confere("X", bom));
}

TEST(CCodigoServico, DuasGravacoesTemSaisDiferentesEAMaquinaGuardaSoOHash) {
    RegistroTeste registro;
    EXPECT_FALSE(CCodigoServico::Guardado().has_value());
    // The salt is drawn anew on each call, so equal codes give different texts. Two stored texts
    // can therefore not be compared to tell whether the codes match; that takes Confere.
    EXPECT_NE(CCodigoServico::GeraHash("X", 1000), CCodigoServico::GeraHash("X", 1000));
    // Grava uses the default iteration count, so this derivation and the one in Confere below cost
    // more than those with 1000.
    ASSERT_TRUE(CCodigoServico::Grava("SEGREDO9"));
    const auto guardado = CCodigoServico::Guardado();
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->find("SEGREDO9"), std::string::npos);
    EXPECT_TRUE(CCodigoServico::Confere("SEGREDO9", *guardado));
}

// The code comes from standard input ("-") or from a file that only its
// owner may read; nothing else names one.
TEST(CCodigoServico, OCodigoVemDaEntradaOuDeUmArquivoSoDoDono) {
    RegistroTeste registro;
    const PastaTemporaria& pasta = registro.Pasta();
    // An empty esperado stands for a refusal, and the loop then also demands a reason.
    const struct {
        const char* caso;
        std::string conteudo;  // the file's, or standard input's for "-"
        int modo;              // 0: no file; -1: standard input
        std::string esperado;
    } casos[] = {
        {"file, mode 0600", "A1B2C3D4\n", 0600, "A1B2C3D4"},
        {"file with CR LF and more lines", "A1B2C3D4\r\noutra\n", 0600, "A1B2C3D4"},
        {"file without line end", "A1B2C3D4", 0400, "A1B2C3D4"},
        {"file others may read", "A1B2C3D4\n", 0644, ""},
        {"file the group may read", "A1B2C3D4\n", 0640, ""},
        {"empty file", "", 0600, ""},
        {"no such file (the code itself given)", "", 0, ""},
        {"standard input", "A1B2C3D4\n", -1, "A1B2C3D4"},
        {"standard input empty", "", -1, ""},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string valor = "-";
        if (c.modo >= 0) {
            // A new name for each file case, codigo1 to codigo7, so no case meets the file or mode
            // of an earlier one. With modo 0 the path is built but nothing is written there.
            valor = pasta.Arquivo("codigo" + std::to_string(++n));
            if (c.modo > 0) {
                ASSERT_TRUE(gravacao::Grava(valor, c.conteudo, c.modo));
            }
        }
        // File cases get a stream with other text: if LeCodigo read it instead of the file, the
        // code returned would be wrong.
        std::istringstream entrada(c.modo < 0 ? c.conteudo : "NAOLIDO\n");
        std::string motivo;
        EXPECT_EQ(CCodigoServico::LeCodigo(valor, entrada, &motivo), c.esperado);
        // A reason is present exactly when no code came back.
        EXPECT_EQ(motivo.empty(), !c.esperado.empty()) << motivo;
    }
    std::istringstream nada;
    std::string motivo;
    // A path that exists but is not a regular file yields no code either.
    EXPECT_EQ(CCodigoServico::LeCodigo(pasta.Caminho(), nada, &motivo), "") << "a folder";
}

// The fault: the launcher took the code itself after -C, where any process
// of the machine reads it in /proc/<pid>/cmdline. The code on the command
// line opens nothing now; the file it names, or standard input, does.
TEST(CCodigoServico, OCodigoNaLinhaDeComandoNaoAbreOModoDeServico) {
    RegistroTeste registro;
    // Written straight to the registry, not through Grava, to use the cheap count of 1000. Confere
    // takes the count from the stored text, so ModoServico works with it unchanged.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, CCodigoServico::kChave,
                                     CCodigoServico::kNome,
                                     CCodigoServico::GeraHash("A1B2C3D4", 1000)));
    const std::string arquivo = registro.Pasta().Arquivo("codigo_servico");
    ASSERT_TRUE(gravacao::Grava(arquivo, "A1B2C3D4\n", 0600));
    // Differs from the right code in the last character alone, and has an accepted mode, so the
    // hash comparison is what refuses it.
    const std::string errado = registro.Pasta().Arquivo("codigo_errado");
    ASSERT_TRUE(gravacao::Grava(errado, "A1B2C3D5\n", 0600));
    // Holds the right code, so the refusal can come from its mode and nothing else.
    const std::string aberto = registro.Pasta().Arquivo("codigo_aberto");
    ASSERT_TRUE(gravacao::Grava(aberto, "A1B2C3D4\n", 0644));
    const struct {
        const char* caso;
        std::string argumento;
        std::string entrada;
        bool servico;
    } casos[] = {
        {"the code itself", "-CA1B2C3D4", "", false},
        {"the code's file", "-C" + arquivo, "", true},
        {"the code's file, Windows switch", "/C" + arquivo, "", true},
        {"a file with another code", "-C" + errado, "", false},
        {"the code's file readable by others", "-C" + aberto, "", false},
        {"standard input", "-C-", "A1B2C3D4\n", true},
        {"standard input, wrong code", "-C-", "A1B2C3D5\n", false},
        {"no switch", "-EDEMO", "A1B2C3D4\n", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const char* argv[] = {"vbpivo", c.argumento.c_str()};
        // New for each case, so that no switch carries over from the one before.
        CQHZVFCParametros parametros;
        parametros.ParseCommandLine(2, argv);
        std::istringstream entrada(c.entrada);
        std::string motivo;
        // In the case with no switch, standard input offers the right code and the mode must still
        // stay off: without -C the stream is not consulted.
        EXPECT_EQ(CCodigoServico::ModoServico(parametros, entrada, &motivo), c.servico) << motivo;
    }
}

// The fault: refused, the code given after -C still rode on the running
// launcher's command line. The launcher ends at once for a switch -C that
// names no code file it may read; standard input and a good file go on.
TEST(CCodigoServico, UmCodigoNoLugarDoArquivoEncerraOLancador) {
    // No hash is stored in this test: the refusal depends on whether the code can be read, not on
    // whether it is right.
    RegistroTeste registro;
    const std::string arquivo = registro.Pasta().Arquivo("codigo_servico");
    ASSERT_TRUE(gravacao::Grava(arquivo, "A1B2C3D4\n", 0600));
    const std::string aberto = registro.Pasta().Arquivo("codigo_aberto");
    ASSERT_TRUE(gravacao::Grava(aberto, "A1B2C3D4\n", 0644));
    const struct {
        const char* caso;
        std::string argumento;
        bool encerra;
    } casos[] = {
        {"the code itself", "-CA1B2C3D4", true},
        {"a file readable by others", "-C" + aberto, true},
        {"the code's file", "-C" + arquivo, false},
        {"standard input", "-C-", false},
        {"no switch", "-EDEMO", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const char* argv[] = {"vbpivo", c.argumento.c_str()};
        CQHZVFCParametros parametros;
        parametros.ParseCommandLine(2, argv);
        // A non-empty reason is the signal to end; its wording is not checked here.
        EXPECT_EQ(!CCodigoServico::RecusaDaLinhaDeComando(parametros).empty(), c.encerra);
    }
}

}  // namespace
