/*
 * Checks that the maker entry goes from the driver's section alone, whatever the case of its
 * letters, and that other text comes back unchanged.
 */
#include "davcomum/ferramentas/ConfiguracaoVendedor.h"

#include <gtest/gtest.h>

TEST(MaquinaSemFabricante, OnlyTheDriversMakerGoes) {
    const std::string ini =
        "[SOFTWARE\\ZV Revevuvo\\RE RUR]\r\nPath=/x\r\nFabricante=9\r\n"
        "[software\\zv revevuvo\\vbdriver]\r\nConvenio=0\r\nFABRICANTE=1\r\n"
        "[Outra]\r\nFabricante=2\r\n";
    EXPECT_EQ(MaquinaSemFabricante(ini),
              "[SOFTWARE\\ZV Revevuvo\\RE RUR]\r\nPath=/x\r\nFabricante=9\r\n"
              "[software\\zv revevuvo\\vbdriver]\r\nConvenio=0\r\n"
              "[Outra]\r\nFabricante=2\r\n");
}

TEST(MaquinaSemFabricante, ATextWithoutTheDriverStaysAsItIs) {
    // No line feed after y=2: the copy must not add one.
    const std::string ini = "[A]\nx=1\n[B]\ny=2";
    EXPECT_EQ(MaquinaSemFabricante(ini), ini);
}
