#include "plataforma/ProcessosSistema.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include <cstdlib>
#include <future>
#include <fstream>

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

// A file printed to PDF on a desktop without a viewer: the opener fails
// and the caller hears of it (to tell where the file is); with a viewer,
// nothing is said. The opener is a script in a PATH of the test's own.
TEST(ProcessosSistema, OpenerThatFindsNoViewerIsReported) {
    PastaTemporaria pasta;
    const std::string anterior = std::getenv("PATH") ? std::getenv("PATH") : "";
    const struct {
        const char* script;  // nullptr: no opener at all
        bool falha;
    } casos[] = {{"#!/bin/sh\nexit 3\n", true}, {"#!/bin/sh\nexit 0\n", false}, {nullptr, true}};
    int n = 0;
    for (const auto& c : casos) {
        const std::string dir = pasta.Arquivo("bin" + std::to_string(n++));
        ::mkdir(dir.c_str(), 0700);
        if (c.script) {
            std::ofstream(dir + "/xdg-open") << c.script;
            ::chmod((dir + "/xdg-open").c_str(), 0700);
        }
        ::setenv("PATH", dir.c_str(), 1);
        auto promessa = std::make_shared<std::promise<std::string>>();
        processossistema::AbreComVisualizador(
            "-relatorio.pdf", [promessa](const std::string& motivo) { promessa->set_value(motivo); });
        ::setenv("PATH", anterior.c_str(), 1);
        auto futuro = promessa->get_future();
        if (c.falha) {
            ASSERT_EQ(futuro.wait_for(std::chrono::seconds(30)), std::future_status::ready);
            EXPECT_EQ(futuro.get().rfind("xdg-open: ", 0), 0u);
        } else {
            // The opener ends at once: had it been reported, it would be by now.
            EXPECT_EQ(futuro.wait_for(std::chrono::milliseconds(500)),
                      std::future_status::timeout);
        }
    }
}

}  // namespace
