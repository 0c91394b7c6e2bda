#pragma once
// One line of the EFD ICMS/IPI file, built by a register's field layout: "|"
// before every field and after the last, each field's value cut at the
// layout's width (a field without a value stays empty). The value rules of
// the registers are the setters below. In every value "|", CR and LF become
// blanks, so no text can break the file's framing.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCampoLeiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CLinhaCotepe0908 {
public:
    explicit CLinhaCotepe0908(const T_Lista<REG_QH_CAMPO_LEIAUTE>& leiaute);

    // Leading and trailing blanks removed.
    void Texto(uint16_t id, const std::string& valor);
    // Left-aligned, blank-filled to the width.
    void Codigo(uint16_t id, const std::string& valor);
    // ".", "/" and "-" removed; with zeros right-aligned and zero-filled.
    void Limpo(uint16_t id, const std::string& valor, bool zeros);
    // Zero-filled to the width, or unpadded.
    void Numero(uint16_t id, int64_t valor, bool zeros);
    // ddmmyyyy; not cut.
    void Data(uint16_t id, uint32_t data);
    // The amount with `casas` decimals, decimal comma, no thousands
    // separator and no sign; decimals beyond the four stored are zeros,
    // fewer are cut, never rounded.
    void Valor(uint16_t id, CURRENCY valor, int casas);
    // Appended as given, not cut (flag letters, the profile).
    void Bruto(uint16_t id, const std::string& valor);
    // Text written before the field's value, outside its width.
    void Prefixo(uint16_t id, const std::string& prefixo);

    std::string Monta() const;

    // The amount rule on its own, for the tests and the totals.
    static std::string FormataValor(CURRENCY valor, int casas);
    // The amount a reader gets back from FormataValor's text, so that a
    // total adds what its lines show.
    static CURRENCY ValorEscrito(CURRENCY valor, int casas);

private:
    struct Campo {
        uint16_t id = 0;
        std::string prefixo;
        std::string valor;
        bool corta = true;
    };
    Campo& Obtem(uint16_t id);
    uint16_t Largura(uint16_t id) const;

    const T_Lista<REG_QH_CAMPO_LEIAUTE>& m_leiaute;
    std::vector<Campo> m_campos;
};
