#pragma once
// CQHCheckPVDAV: the group of the pre-sale and DAV files (filter byte 5,
// section "PV DAV"): the numbering control file, then the month files of
// the eight PV/DAV record kinds.
//
// A record's texts and children live in the same month's files; they are
// read through the check buffer's PV/DAV buffer, opened read-only for the
// month under check, and opened again only when the month changes.
//
// Sources: QHCheckPVDAV.cpp (run, control file, walk, references, PV/DAV
// record), QHCheckPVDAVItens.cpp (the other seven kinds).

#include <cstdint>

#include "vbnucleo/check/QHCheckBase.h"

class CQHArqBufferPVDAV;
struct REG_QH_PVDAV;

class CQHCheckPVDAV : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
    long VerificaPVDAVControle();
    // The eight kinds in their order; each with its start and end lines.
    long VerificaArquivosPVDAV();

    // Record routines (whole disk records).
    void VerificaRegistroPVDAVCtrl(const uint8_t* registro);
    void VerificaRegistroPVDAV(const uint8_t* registro);
    void VerificaRegistroPVDAVItem(const uint8_t* registro);
    void VerificaRegistroPVDAVItemComposicao(const uint8_t* registro);
    void VerificaRegistroPVDAVItemLote(const uint8_t* registro);
    void VerificaRegistroPVDAVParcela(const uint8_t* registro);
    void VerificaRegistroPVDAVRelacionamento(const uint8_t* registro);
    void VerificaRegistroPVDAVInfoOS(const uint8_t* registro);
    void VerificaRegistroPVDAVLog(const uint8_t* registro);

    // References into the files of the month under check.
    using ArquivoPVDAV = CQHArqEx CQHArqBufferPVDAV::*;
    void VerificaTextoPVDAV(uint64_t posicao);
    // Children primeiro..primeiro+quantidade-1 of a child file.
    void VerificaFilhosPVDAV(uint32_t primeiro, uint32_t quantidade, ArquivoPVDAV filhos,
                             const char* campo);
    // One child: 0 passes, any other position must be a readable record.
    void VerificaInfoDAVOS(uint32_t posicao);
    void VerificaLoteItem(uint32_t posicao);
    // A document billed (situation bit 0x08) with no coupon or voucher tied
    // to it: a warning, as a till may still hold the coupon for its upload.
    void VerificaFaturadoSemCupom(const REG_QH_PVDAV& registro);

private:
    // The PV/DAV buffer, or null after the buffer-failure line.
    CQHArqBufferPVDAV* BufferPVDAV();
};
