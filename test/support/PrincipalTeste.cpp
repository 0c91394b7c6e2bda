// The main of the test binaries: GoogleTest's, with the watchdog that turns
// a hung test into a report of where it hung (see VigiaTeste.h).
#include <gtest/gtest.h>

#include "test/support/VigiaTeste.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    VigiaTeste vigia(VigiaTeste::PrazoDoAmbiente());
    return RUN_ALL_TESTS();
}
