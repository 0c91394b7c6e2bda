/*
 * Checks that a hanging child process dies by SIGABRT with its stacks on stderr, that a watchdog
 * destroyed early does not hold up its scope, and that the environment variable is parsed
 * strictly.
 */
#include "test/support/VigiaTeste.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace {

// pause returns once the stack signal was handled, so the loop blocks again; noinline keeps Preso
// a frame of its own for the pattern to find.
[[noreturn]] __attribute__((noinline)) void Preso() {
    for (;;) ::pause();
}

TEST(VigiaTeste, AHungTestIsNamedWithEveryThreadsStackAndAborted) {
    // The main thread and a second one both hang; each stack is written,
    // its frames named from the debug information.
    EXPECT_EXIT(
        {
            std::thread(Preso).detach();
            VigiaTeste vigia(1);
            Preso();
        },
        ::testing::KilledBySignal(SIGABRT),
        "VigiaTeste\\.AHungTestIsNamedWithEveryThreadsStackAndAborted still running after 1 s"
        ".*--- thread [0-9]+ .*#1 .*Preso\\(\\) at "
        ".*VigiaTeste_test\\.cpp:[0-9]+.*\\[.*\\+0x[0-9a-f]+\\]"
        ".*--- thread [0-9]+ .*Preso\\(\\) at .*VigiaTeste_test\\.cpp:[0-9]+"
        ".*aborted by the test watchdog");
}

// Without the early wake-up, the first destructor's join would last the full hour.
TEST(VigiaTeste, EndsWithItsScopeLongBeforeItsTime) {
    { VigiaTeste vigia(3600); }
    { VigiaTeste nenhum(0); }
    SUCCEED();
}

TEST(VigiaTeste, ItsTimeComesFromTheEnvironment) {
    // The last value is refused for exceeding 86400.
    const struct {
        const char* valor;
        int segundos;
    } casos[] = {{nullptr, 0}, {"", 0},    {"570", 570}, {"0", 0},
                 {"-5", 0},    {"12s", 0}, {"abc", 0},   {"99999999999", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(unset)");
        if (c.valor) {
            ::setenv("VB_PRAZO_TESTE", c.valor, 1);
        } else {
            ::unsetenv("VB_PRAZO_TESTE");
        }
        EXPECT_EQ(VigiaTeste::PrazoDoAmbiente(), c.segundos);
    }
    ::unsetenv("VB_PRAZO_TESTE");
}

}  // namespace
