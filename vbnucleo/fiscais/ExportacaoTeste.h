/*
 * Prepares the surroundings of an export test on top of the fiscal folder fixture: a fake clock
 * while the test runs, and a test back end installed for the fixture's life. A test builds its
 * fields with CampoExportacao, joins them with Configuracao, runs a generator, and then looks at
 * the files in the company's folder or at the generator's last error.
 */
#pragma once
// Test fixture of the export files: the PAF files' settings and installation
// folder, the test back end and a fake clock, with builders of export
// configurations and a reader of the file made.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/registros/QHDadosExportacao.h"

inline CQHDadosExportacaoCampo CampoExportacao(uint32_t codigo, uint16_t tamanho,
                                               uint16_t decimais = 0, uint8_t virgula = 0,
                                               uint8_t formato = 0, char separador = 0) {
    CQHDadosExportacaoCampo campo;
    campo.SetCampo(codigo);
    campo.SetTamanho(tamanho);
    campo.SetDecimais(decimais);
    campo.SetVirgula(virgula);
    campo.SetFormatoDataHora(formato);
    campo.SetSeparadorDataHora(separador);
    return campo;
}

// Takes ten-thousandths, the unit of CY: 12.34 is passed as 123400.
inline CY Valor(int64_t decimilesimos) { return CyDe(decimilesimos); }

class ExportacaoTeste : public PastaFiscalTeste {
protected:
    void SetUp() override {
        PastaFiscalTeste::SetUp();
        Relogio::Define(&relogio_);
    }
    void TearDown() override {
        // The clock is a member of this fixture, so the global pointer to it must go before the
        // fixture does.
        Relogio::Define(nullptr);
        PastaFiscalTeste::TearDown();
    }

    static CQHDadosExportacao Configuracao(const std::string& codigo, char separador,
                                           const std::vector<CQHDadosExportacaoCampo>& campos) {
        CQHDadosExportacao exportacao;
        exportacao.SetCodigo(codigo);
        exportacao.SetSeparador(separador);
        for (const CQHDadosExportacaoCampo& campo : campos) exportacao.AdicionaCampo(campo);
        return exportacao;
    }
    std::string Pasta() const { return instalacao_ + "/Arquivos-Eletronicos/DEMO"; }
    // Files in the company's folder.
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> r;
        // Without this test the iterator would throw when no file was made; a missing folder
        // counts as empty.
        if (!std::filesystem::exists(Pasta())) return r;
        // The iterator's order is unspecified, so a test that expects several files must not rely
        // on it.
        for (const auto& e : std::filesystem::directory_iterator(Pasta()))
            r.push_back(e.path().filename().string());
        return r;
    }
    static uint32_t Erro(CQHBaseParaRotinas& gerador) {
        return gerador.GetConexoes()->GetUltimoErro()->GetCodigoErro();
    }

    RelogioFalso relogio_{DataHora{2026, 12, 14, 9, 30, 5}};
    // Must stay declared before dados_, which is initialised from it.
    CInstalaAcessoTeste instala_;
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
};
