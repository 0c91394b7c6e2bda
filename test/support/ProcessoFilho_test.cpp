/*
 * Forks one child per table row and checks the code and wording the parent derives from its wait
 * status.
 */
#include "test/support/ProcessoFilho.h"

#include <signal.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// A harness that reports a child's failure says how it ended.
TEST(Filho, SaysHowItsChildEnded) {
    const struct {
        int (*corpo)(Filho&);
        int codigo;
        const char* fim;
    } casos[] = {
        {[](Filho&) { return 0; }, 0, "exit code 0"},
        {[](Filho&) { return 3; }, 3, "exit code 3"},
        {[](Filho&) -> int { std::abort(); }, -1, "signal 6 (Aborted)"},
        {[](Filho&) -> int {
             ::raise(SIGKILL);
             return 0;
         },
         -1, "signal 9 (Killed)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim);
        Filho filho(c.corpo);
        // Termina has to run before Fim: it waits for the child and stores the status, without
        // which Fim answers "still running".
        EXPECT_EQ(filho.Termina(), c.codigo);
        EXPECT_EQ(filho.Fim(), c.fim);
    }
}

}  // namespace
