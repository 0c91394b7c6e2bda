#pragma once
// The reversible byte-by-byte scramble of the fiscal printer's serial number
// kept in the driver's settings. The driver stores the scrambled form and the
// system undoes it with the same helper, so both sides always agree.

#include <cstdint>
#include <string>
#include <string_view>

class EmbaralhaSerie {
public:
    // Where the key lives (machine hive); the default is used when it is absent.
    static constexpr const char* kChaveRegistro = "SOFTWARE\\ZV Revevuvo\\VbDriver";
    static constexpr const char* kNomeValor = "ChaveNumeroSerie";
    static constexpr uint32_t kChavePadrao = 47;

    // The key in force: the setting when present, else kChavePadrao.
    static uint32_t Chave();

    // Visible ASCII characters ('!'..'~') are rotated by the key within that
    // range; every other byte (blank, controls, zero, bytes above 0x7E) stays
    // as it is. A printable serial therefore scrambles to printable text
    // without blanks, which the settings store keeps as it stands, and the
    // length never changes. Keys equal modulo 94 give the same transform.
    static char Embaralha(char c, uint32_t chave);
    static char Desembaralha(char c, uint32_t chave);
    static std::string Embaralha(std::string_view texto, uint32_t chave);
    static std::string Desembaralha(std::string_view texto, uint32_t chave);

    // The same, with the key in force.
    static std::string Embaralha(std::string_view texto) { return Embaralha(texto, Chave()); }
    static std::string Desembaralha(std::string_view texto) { return Desembaralha(texto, Chave()); }
};
