#pragma once
// The settings the driver keeps in the settings store (machine hive): the
// configured maker, the printer's serial number (scrambled), the PAF copy of
// serial and Grand Total, the agreement flag and the port record; and the
// emulator's own: its folder, serial number, till and shop numbers and the
// company lines it prints.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "plataforma/RegistrosVbDriver.h"

class ConfiguracaoDriver {
public:
    static constexpr const char* kChave = "SOFTWARE\\ZV Revevuvo\\VbDriver";
    static constexpr const char* kChaveSimulador = "SOFTWARE\\ZV Revevuvo\\VbDriver\\Simulador";
    // The emulator's serial when the settings name none; no serial that the
    // system treats as an emulator's, so its checks stay in force.
    static constexpr const char* kSeriePadrao = "ZV2026ECF00000000001";
    static constexpr int kFabricanteNenhum = 6;

    static int Fabricante();
    static bool GravaFabricante(int fabricante);
    static int Convenio();
    static bool GravaConvenio(int convenio);
    // The serial as given to GravaNumeroSerie; stored scrambled.
    static std::optional<std::string> NumeroSerie();
    static bool GravaNumeroSerie(const std::string& serie);
    static std::optional<std::string> PAF_NumeroSerie();
    static bool GravaPAF_NumeroSerie(const std::string& serie);
    static std::optional<CY> PAF_GT();
    static bool GravaPAF_GT(CY gt);
    static bool LeConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& r);
    static bool GravaConfiguracao(const REG_VBDRIVER_CONFIG_IMPRESSORA& r);

    // The folder of the printers' files ("Pasta"; default <settings>/ecf).
    static std::string Pasta();
    // "NumeroSerie" of the emulator; only [A-Za-z0-9_-]{1,20} is accepted,
    // as it names files; anything else is refused (empty result).
    static std::string SerieSimulador();
    static uint32_t NumeroCaixa();
    static uint32_t NumeroLoja();
    static std::vector<std::string> Cabecalho();
    static std::string CNPJ();
    static std::string IE();
    static std::string IM();
};
