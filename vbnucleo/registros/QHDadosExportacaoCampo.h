#pragma once
// One field of an export line: which data item, its width, decimals and date or
// time form, and how its value becomes the field's characters.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_EXPORTACAO_CAMPOPS {
    uint32_t Campo;    // data item of the export kind's generator
    uint16_t Tamanho;  // width when the export has no separator
    uint16_t Decimais;
    uint8_t Virgula;          // value field: non-zero keeps the decimal comma
    uint8_t FormatoDataHora;  // 0 to 5, see FormataDataHora
    char SeparadorDataHora;   // 0 none
    uint8_t Reservado11[21];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EXPORTACAO_CAMPOPS, 32);
VB_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Campo, 0);
VB_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Tamanho, 4);
VB_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Decimais, 6);
VB_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Virgula, 8);
VB_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, FormatoDataHora, 9);
VB_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, SeparadorDataHora, 10);

class CQHDadosExportacaoCampo : public CQHDadosReg<_REG_QH_EXPORTACAO_CAMPOPS> {
public:
    ~CQHDadosExportacaoCampo() override;

    VB_CAMPO(uint32_t, Campo);
    VB_CAMPO(uint16_t, Tamanho);
    VB_CAMPO(uint16_t, Decimais);
    VB_CAMPO(uint8_t, Virgula);
    VB_CAMPO(uint8_t, FormatoDataHora);
    VB_CAMPO(char, SeparadorDataHora);

    // Forms of FormatoDataHora.
    static constexpr uint8_t kDataDDMMAA = 0;
    static constexpr uint8_t kDataAAMMDD = 1;
    static constexpr uint8_t kDataDDMMAAAA = 2;
    static constexpr uint8_t kDataAAAAMMDD = 3;
    static constexpr uint8_t kHoraHHMM = 4;
    static constexpr uint8_t kHoraHHMMSS = 5;

    // A date (yyyymmdd) or time (hhmmss) in this field's form, the parts joined
    // by SeparadorDataHora (nothing when 0); empty for an unknown form. Width
    // and separator mode do not apply.
    std::string FormataDataHora(uint32_t valor) const;

    // Fixed width is an export without separator: the value fills Tamanho
    // (texts left-aligned with blanks, numbers with zeros on the left) and is
    // cut at it. Delimited values are bare, texts trimmed at both ends.
    // Amounts: Decimais decimals without thousands separator or sign; without
    // Virgula the decimals are implied (no comma).
    std::string FormataValor(CY valor, bool larguraFixa) const;
    std::string FormataInteiro(int64_t valor, bool larguraFixa) const;
    std::string FormataTexto(const std::string& texto, bool larguraFixa) const;
};
