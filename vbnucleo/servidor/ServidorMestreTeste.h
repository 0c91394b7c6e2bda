#pragma once
// Fixture of the master server's tests: a company base with a zeroed master
// record and this build's version file (and the same on the replicated base),
// the facade's reads served from memory, and readers of the record files.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/servidor/ServidorMestre.h"

class ServidorMestreTeste : public BaseTeste {
protected:
    void SetUp() override {
        BaseTeste::SetUp();
        std::filesystem::create_directories(instalacao_ + "/Replicado");
        for (const std::string& pasta : {dados_, instalacao_ + "/Replicado"}) {
            GravaVersao(pasta + "/QHVERSAO.DAT", kVersoesGrupo);
            Grava(pasta + "/QHMESTRE.DAT", std::string(512, '\0'));
        }
    }

    static void GravaVersao(const std::string& caminho, const uint16_t (&grupos)[8]) {
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        std::memcpy(&v.VersaoMestre, grupos, sizeof grupos);
        Grava(caminho, std::string(reinterpret_cast<const char*>(&v), sizeof v));
    }

    static _REG_QH_INICIALIZAPS Inicializacao(const char* empresa = kEmpresa) {
        CQHDadosInicializa dados;
        dados.SetEmpresa(empresa);
        dados.SetUsuario(1);
        dados.SetNumeroSessao(1);
        return dados.GetDados();
    }

    // Record i (0 the header) of a record file.
    template <class R>
    static R Registro(const std::string& caminho, int64_t indice) {
        const std::string bytes = Le(caminho);
        R registro{};
        EXPECT_GE(bytes.size(), (indice + 1) * sizeof(R)) << caminho;
        if (bytes.size() >= (indice + 1) * sizeof(R)) {
            std::memcpy(&registro, bytes.data() + indice * sizeof(R), sizeof(R));
        }
        return registro;
    }
    // Data records of a record file (the header not counted); 0 when missing.
    template <class R>
    static int64_t Quantidade(const std::string& caminho) {
        if (!Existe(caminho)) return 0;
        const auto tamanho = static_cast<int64_t>(std::filesystem::file_size(caminho));
        return tamanho == 0 ? 0 : tamanho / static_cast<int64_t>(sizeof(R)) - 1;
    }

    // The MD5 of the first n bytes of a record, as the md5sum tool prints it.
    std::string Md5sum(const void* bytes, size_t n) {
        const std::string caminho = pasta_.Arquivo("md5.bin");
        Grava(caminho, std::string(static_cast<const char*>(bytes), n));
        FILE* saida = ::popen(("md5sum '" + caminho + "'").c_str(), "r");
        char linha[33] = {};
        if (saida != nullptr) {
            if (std::fread(linha, 1, 32, saida) != 32) linha[0] = '\0';
            ::pclose(saida);
        }
        return std::string(linha, ::strnlen(linha, 32));
    }

    CInstalaAcessoTeste acesso_;
};
