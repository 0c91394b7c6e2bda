#include "plataforma/ProcessosSistema.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include "plataforma/SistemaArquivos.h"
#include "test/support/PastaTemporaria.h"

namespace {

// A program started without keeping its pid (reports, the opener of a
// file) is reaped when it ends: before, each one stayed a zombie until the
// program that started it exited.
TEST(ProcessosSistema, ChildStartedWithoutPidLeavesNoZombie) {
    PastaTemporaria pasta;
    const std::string saida = pasta.Arquivo("pid");
    ASSERT_EQ(processossistema::Inicia({"/bin/sh", "-c", "echo $$ > \"$1\"", "sh", saida}, false), 0);
    std::string conteudo;
    for (long i = 0; i < 50000000 && !(sistemaarquivos::LeArquivoInteiro(saida, &conteudo) &&
                                       conteudo.find('\n') != std::string::npos);
         ++i)
        sched_yield();
    ASSERT_NE(conteudo.find('\n'), std::string::npos);
    const std::string proc = "/proc/" + std::to_string(std::stol(conteudo));
    struct stat dados {};
    for (long i = 0; i < 50000000 && ::stat(proc.c_str(), &dados) == 0; ++i) sched_yield();
    EXPECT_NE(::stat(proc.c_str(), &dados), 0);
}

}  // namespace
