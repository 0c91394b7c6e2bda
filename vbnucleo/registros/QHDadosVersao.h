/*
 * Packs two dates and nine 16-bit version numbers into a 48-byte record, each version standing on
 * its own so that one can change without the others. The class over it adds an accessor per field
 * and leaves the reserved tail without one.
 */
#pragma once
// Layout versions of the company's data folder (record 0 of "QHVERSAO.DAT").

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_VERSAOPS {
    uint32_t DataCriacao;
    uint32_t DataUltimaConversao;
    uint16_t VersaoECF;
    uint16_t VersaoMestre;
    uint16_t VersaoConexaoVelmo;
    uint16_t VersaoCupomFiscal;
    uint16_t VersaoIntegracao;
    uint16_t VersaoLog;
    uint16_t VersaoMapaResumo;
    uint16_t VersaoPVDAV;
    uint16_t VersaoRelatorio;
    // The fields end at 2 * 4 + 9 * 2 = 26. A new field placed here must shrink this array by its
    // own size, or the record stops being 48 bytes: one more uint16_t would leave 20.
    uint8_t Reservado26[22];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_VERSAOPS, 48);
VB_OFFSET(_REG_QH_VERSAOPS, DataCriacao, 0);
VB_OFFSET(_REG_QH_VERSAOPS, DataUltimaConversao, 4);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoECF, 8);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoMestre, 10);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoConexaoVelmo, 12);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoCupomFiscal, 14);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoIntegracao, 16);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoLog, 18);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoMapaResumo, 20);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoPVDAV, 22);
VB_OFFSET(_REG_QH_VERSAOPS, VersaoRelatorio, 24);

class CQHDadosVersao : public CQHDadosReg<_REG_QH_VERSAOPS> {
public:
    ~CQHDadosVersao() override;

    VB_CAMPO(uint32_t, DataCriacao);
    VB_CAMPO(uint32_t, DataUltimaConversao);
    VB_CAMPO(uint16_t, VersaoECF);
    VB_CAMPO(uint16_t, VersaoMestre);
    VB_CAMPO(uint16_t, VersaoConexaoVelmo);
    VB_CAMPO(uint16_t, VersaoCupomFiscal);
    VB_CAMPO(uint16_t, VersaoIntegracao);
    VB_CAMPO(uint16_t, VersaoLog);
    VB_CAMPO(uint16_t, VersaoMapaResumo);
    VB_CAMPO(uint16_t, VersaoPVDAV);
    VB_CAMPO(uint16_t, VersaoRelatorio);
};
