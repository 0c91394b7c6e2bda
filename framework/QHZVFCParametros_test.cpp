/*
 * Tests the command-line reader, from a list of arguments to the stored switches and file name. A
 * last test checks that clearing the application info closes the company and its session but keeps
 * what belongs to the program itself.
 */
#include "framework/QHZVFCParametros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QHZVVelmoAppInfo.h"

namespace {

CQHZVFCParametros Le(std::vector<std::string> argumentos) {
    // ParseCommandLine starts at index 1, so index 0 needs a program name.
    argumentos.insert(argumentos.begin(), "programa");
    std::vector<const char*> argv;
    // The pointers lead into argumentos, which must not change from here on; the parser stores its
    // own strings, so the result outlives them.
    for (const std::string& a : argumentos) argv.push_back(a.c_str());
    CQHZVFCParametros parametros;
    parametros.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return parametros;
}

TEST(CQHZVFCParametros, SwitchesByLetterWithEitherPrefix) {
    const CQHZVFCParametros p = Le({"-EEMPRESA1", "/U5", "-L42", "extra"});
    EXPECT_EQ(p.Valor('E'), "EMPRESA1");
    EXPECT_EQ(p.Valor('U'), "5");
    EXPECT_EQ(p.Valor('L'), "42");
    EXPECT_EQ(p.GetArquivo(), "extra");
    EXPECT_EQ(p.Valor('X'), "");
}

TEST(CQHZVFCParametros, LastSwitchWinsAndKeysAreCaseSensitive) {
    const CQHZVFCParametros p = Le({"-EPRIMEIRA", "-eminuscula", "-ESEGUNDA"});
    EXPECT_EQ(p.Valor('E'), "SEGUNDA");
    EXPECT_EQ(p.Valor('e'), "minuscula");
}

TEST(CQHZVFCParametros, ValueCutTo258Characters) {
    const CQHZVFCParametros p = Le({"-E" + std::string(400, 'A')});
    // The limit of 259 counts the letter too: 'E' and 258 of the 400 characters remain.
    EXPECT_EQ(p.Valor('E'), std::string(258, 'A'));
}

TEST(CQHZVFCParametros, SwitchWithoutValueReadsEmpty) {
    const CQHZVFCParametros p = Le({"-U"});
    // Valor alone cannot tell an empty switch from a missing one.
    EXPECT_TRUE(p.Existe('U'));
    EXPECT_EQ(p.Valor('U'), "");
}

TEST(CQHZVVelmoAppInfo, LimparKeepsModuleCodeAndFlags) {
    CQHZVVelmoAppInfo info;
    info.m_codigoModulo = "QH";
    info.m_trocaLocal = true;
    info.SetEmpresaUsuarioSessao("EMP", 5, 42);
    info.m_razaoSocial = "Empresa";
    info.Limpar();
    EXPECT_FALSE(info.EmpresaAberta());
    EXPECT_EQ(info.m_usuario, 0u);
    EXPECT_EQ(info.m_sessao, 0);
    EXPECT_EQ(info.m_razaoSocial, "");
    EXPECT_EQ(info.m_codigoModulo, "QH");
    EXPECT_TRUE(info.m_linhaComando);
    EXPECT_TRUE(info.m_trocaLocal);
}

}  // namespace
