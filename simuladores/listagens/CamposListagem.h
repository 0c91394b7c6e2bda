#pragma once
// The ERP's own labels of the data reports' fields, as the report program
// lays a report out: per report code its title, which field codes belong to
// the subordinate line, and per field code its column title and how it
// shows (text left-aligned; a number or a value right-aligned, a value also
// summed in the totals). Texts are Windows-1252, as the report files.

#include <cstdint>
#include <string>

namespace listagens {

enum class TipoColuna : char { Texto, Numero, Valor };

struct CampoListagem {
    uint16_t codigo;
    const char* titulo;
    TipoColuna tipo;
    // The decimals an amount shows when the file sends more of them as
    // zeros (money sent with four decimals); -1: as the file sends it.
    int casas = -1;
};

struct DefinicaoListagem {
    const char* codigo;
    const char* titulo;
    // Codes from this one on belong to the subordinate line (0: none do).
    uint16_t primeiroSubordinado;
    const CampoListagem* campos;
    size_t quantidade;
    // The coupon's situation and change, and the subordinate record's own
    // situation (0: the report has none). A cancelled coupon's rows and a
    // cancelled item are listed but stay out of the totals, and the change
    // of a cancelled coupon (what was due, negated) is not shown.
    uint16_t situacao = 0;
    uint16_t troco = 0;
    uint16_t situacaoSubordinada = 0;
    // A quantity column and the unit its rows are counted in: the
    // quantities are summed only when every row counted is in one unit.
    uint16_t campoQuantidade = 0;
    uint16_t campoUnidade = 0;
};

// Null for a report code the ERP does not know.
const DefinicaoListagem* Definicao(const std::string& codigo);
// The field of that code in the report; null when it does not list it.
const CampoListagem* Campo(const DefinicaoListagem& definicao, uint16_t codigo);

}  // namespace listagens
