#pragma once
// CLinhaRegistroPAF: one fixed-width line of a PAF-ECF file, built field by
// field in the order of its layout, each field cut or filled to the width the
// layout gives it. A number or value wider than its field is not cut (that
// would state a smaller amount): the line remembers the first such field and
// the generator stops the file with message kMensagemCampoLargo.

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCampoLeiaute.h"
#include "vbnucleo/registros/T_Lista.h"

struct CampoPAF {
    uint16_t id;
    uint16_t largura;
};

class CLinhaRegistroPAF {
public:
    // Names field and record of a value too wide for its field.
    static constexpr uint32_t kMensagemCampoLargo = 800;

    // The layout is borrowed for the line's life; the fields must come in its
    // order (a field id out of order is a broken precondition and throws).
    CLinhaRegistroPAF(const T_Lista<REG_QH_CAMPO_LEIAUTE>& leiaute, const char* registro);

    // Texts: "% -*s", left-aligned, blank-filled, cut; as fiscal text
    // (CTextoFiscal): printable Windows-1252, never a line break.
    CLinhaRegistroPAF& Texto(uint16_t id, const std::string& texto);
    // The text reduced to its digits, then as a text.
    CLinhaRegistroPAF& Digitos(uint16_t id, const std::string& texto);
    // Reduced to digits, zero-filled on the left to the width, cut.
    CLinhaRegistroPAF& DigitosPreenchidos(uint16_t id, const std::string& texto);
    // Without ".", "/" and "-", cut, then as a text.
    CLinhaRegistroPAF& TextoLimpo(uint16_t id, const std::string& texto);
    // "%0*I64d"; a negative number or one wider than the field marks the line.
    CLinhaRegistroPAF& Numero(uint16_t id, int64_t numero);
    // Digits of the value with `casas` decimals (the rest dropped, never
    // rounded), sign lost, zero-filled; wider than the field marks the line.
    CLinhaRegistroPAF& Valor(uint16_t id, CURRENCY valor, int casas);
    CLinhaRegistroPAF& Data(uint16_t id, uint32_t data);  // yyyymmdd
    CLinhaRegistroPAF& Hora(uint16_t id, uint32_t hora);  // hhmmss
    // One character whatever the width; a zero or unprintable byte becomes a
    // blank.
    CLinhaRegistroPAF& Caractere(uint16_t id, char caractere);

    const std::string& GetLinha() const { return m_linha; }
    // The first field wider than its width (0 none), and its record.
    uint16_t GetCampoLargo() const { return m_campoLargo; }
    const char* GetRegistro() const { return m_registro; }

    // Fills a layout from a table (descending flag 0).
    template <std::size_t N>
    static void Carrega(T_Lista<REG_QH_CAMPO_LEIAUTE>& leiaute, const CampoPAF (&campos)[N]) {
        leiaute.RemoveTodos();
        for (const CampoPAF& c : campos)
            leiaute.Adiciona(REG_QH_CAMPO_LEIAUTE{c.id, c.largura, 0, 0});
    }
    // The text of message kMensagemCampoLargo naming field and record.
    static std::string TextoCampoLargo(uint16_t campo, const char* registro);

private:
    int Largura(uint16_t id);
    void Acrescenta(uint16_t id, std::string_view conteudo, bool numerico);

    const T_Lista<REG_QH_CAMPO_LEIAUTE>& m_leiaute;
    const char* m_registro;
    int m_proximo = 0;
    uint16_t m_campoLargo = 0;
    std::string m_linha;
};
