#pragma once
// The fixture of the till's logic tests: a settings folder that names the
// messages file, and a presenter that records the boxes shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

class CaixaMensagensTeste : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // The numbers of the message boxes shown, in order.
    std::vector<int32_t> Caixas() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};
