#pragma once
// Notice a station sends after it synchronised: which table groups (or the
// movement upload) to stamp, keyed by the printer's serial number.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_INFO_SINCRONIZACAOPS {
    uint32_t FlagsAtualizacao;     // table bits, or 0x40000000 for a movement upload
    uint32_t DataUltimoMovimento;  // 0 leaves the stored one
    char NumeroSerial[30];
    uint8_t Reservado38[26];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INFO_SINCRONIZACAOPS, 64);
VB_OFFSET(_REG_QH_INFO_SINCRONIZACAOPS, FlagsAtualizacao, 0);
VB_OFFSET(_REG_QH_INFO_SINCRONIZACAOPS, DataUltimoMovimento, 4);
VB_OFFSET(_REG_QH_INFO_SINCRONIZACAOPS, NumeroSerial, 8);

class CQHDadosInfoSincronizacao : public CQHDadosReg<_REG_QH_INFO_SINCRONIZACAOPS> {
public:
    ~CQHDadosInfoSincronizacao() override;

    VB_CAMPO(uint32_t, FlagsAtualizacao);
    VB_CAMPO(uint32_t, DataUltimoMovimento);
    VB_CAMPO_TEXTO(NumeroSerial);
};
