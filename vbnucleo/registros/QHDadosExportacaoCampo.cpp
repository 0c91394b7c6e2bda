/*
 * Turns values into the characters of an export line, following the settings stored in the field.
 * Dates and times pick their form by FormatoDataHora. Amounts, integers and texts share one
 * pattern: choose a width, make a buffer for it and hand both to a formatting function.
 */
#include "vbnucleo/registros/QHDadosExportacaoCampo.h"

#include <vector>

#include "vbnucleo/base/FormatacaoCampo.h"

CQHDadosExportacaoCampo::~CQHDadosExportacaoCampo() = default;

namespace {

// Width of a delimited field: the longest the string forms make.
constexpr int kLarguraLivre = 259;

// Room for a date or time with a year of up to ten digits and two separators.
constexpr std::size_t kBufferDataHora = 32;

}  // namespace

std::string CQHDadosExportacaoCampo::FormataDataHora(uint32_t valor) const {
    const char separador = GetSeparadorDataHora();
    // A zero separator has to become an empty string, because std::string(1, 0) would put a zero
    // byte between the parts.
    const std::string s = separador == 0 ? std::string() : std::string(1, separador);
    char buffer[kBufferDataHora] = {};
    switch (GetFormatoDataHora()) {
        case kDataDDMMAA:
            return FormataCampoData6(valor, s, buffer);
        case kDataAAMMDD:
            return FormataCampoData6Invertida(valor, s, buffer);
        case kDataDDMMAAAA:
            return FormataCampoData(valor, s, buffer);
        case kDataAAAAMMDD:
            return FormataCampoDataAAAAMMDD(valor, s, buffer);
        case kHoraHHMM:
            // Takes the buffer before the separator, unlike the other calls here.
            return FormataCampoHoraMinuto(valor, buffer, s);
        case kHoraHHMMSS:
            return FormataCampoHoraCompleta(valor, s, buffer);
        default:
            // The form is a stored byte, so values from 6 to 255 can occur and give an empty
            // field.
            return "";
    }
}

std::string CQHDadosExportacaoCampo::FormataValor(CY valor, bool larguraFixa) const {
    const int largura = larguraFixa ? GetTamanho() : kLarguraLivre;
    // With the extra byte, even a Tamanho of 0 gives data() real storage to point at.
    std::vector<char> buffer(static_cast<std::size_t>(largura) + 1, '\0');
    // The first argument is true when the comma is left out: 1234,50 becomes 123450.
    return FormataCampoValor(GetVirgula() == 0, GetDecimais(), valor, buffer.data(), largura,
                             larguraFixa);
}

std::string CQHDadosExportacaoCampo::FormataInteiro(int64_t valor, bool larguraFixa) const {
    const int largura = larguraFixa ? GetTamanho() : kLarguraLivre;
    std::vector<char> buffer(static_cast<std::size_t>(largura) + 1, '\0');
    return FormataCampoInteiro(buffer.data(), largura, valor, larguraFixa);
}

std::string CQHDadosExportacaoCampo::FormataTexto(const std::string& texto,
                                                  bool larguraFixa) const {
    const int largura = larguraFixa ? GetTamanho() : kLarguraLivre;
    std::vector<char> buffer(static_cast<std::size_t>(largura) + 1, '\0');
    return FormataCampoAlfanumerico(texto, true, larguraFixa, buffer.data(), largura);
}
