/*
 * Gives each test its own settings, folders and clock, so tests do not disturb one another or the
 * machine. SetUp points VB_REGISTRY at a file in the temporary folder before the first setting is
 * written, since the settings go through that store. A derived fixture with its own SetUp or
 * TearDown must call these as well.
 */
#pragma once
// Fixture of the tests of this folder: a private settings store, an
// installation folder and company "001" registered with its data folder,
// each in the test's own temporary folder; the clock is a fake.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"

class BaseTeste : public ::testing::Test {
protected:
    static constexpr const char* kEmpresa = "001";

    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        instalacao_ = pasta_.Arquivo("inst");
        dados_ = pasta_.Arquivo("dados");
        std::filesystem::create_directory(instalacao_);
        std::filesystem::create_directory(dados_);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                             instalacao_);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        RegistraEmpresa(kEmpresa, dados_);
    }
    void TearDown() override {
        // Withdraws the fake clock before relogio_ is destroyed, so no pointer to it remains.
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    static void RegistraEmpresa(const std::string& empresa, const std::string& pasta) {
        Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\" + empresa, "QH",
                             pasta);
    }

    std::string Dados(const std::string& nome) const { return dados_ + "/" + nome; }
    // SetUp creates neither Transf nor Replicado; a test that writes there first has to make the
    // folder.
    std::string Transf(const std::string& nome) const { return dados_ + "/Transf/" + nome; }
    std::string Replicado(const std::string& nome) const {
        return instalacao_ + "/Replicado/" + nome;
    }

    static bool Existe(const std::string& caminho) { return std::filesystem::exists(caminho); }
    // A missing file reads as an empty string, just like an empty one; Existe tells them apart.
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Grava(const std::string& caminho, const std::string& bytes) {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so Le
        // can read the bytes at once.
        std::ofstream(caminho, std::ios::binary) << bytes;
    }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;  // today is 2026-12-14
    std::string instalacao_;
    std::string dados_;
};
