#pragma once
// CQHCheckCupom: the group of the coupon files (filter byte 2, section
// "CUPOM"): the day files of the thirteen coupon record kinds, each file as
// a whole and each record field by field.
//
// A record's texts and children live in the same day's files; they are read
// through the check buffer's coupon buffer, opened read-only for the day
// under check, and opened again only when the day changes.
//
// Sources: QHCheckCupom.cpp (run, walk, references, coupon, mirror, item
// and item batch), QHCheckCupomPagamento.cpp (the other nine kinds).

#include <cstddef>
#include <cstdint>

#include "vbnucleo/check/QHCheckBase.h"

class CQHArqBufferCupom;

class CQHCheckCupom : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
    // The thirteen kinds in their order; each with its start and end lines.
    // The day files are walked by up to kThreads threads at once, each by
    // its own object; the lines come out as one walk gives them.
    long VerificaArquivosCupom();
    // One kind (0..12, in the order of the kinds).
    long VerificaArquivoCupom(size_t indice);
    // The record rules (the MD5 above all) bind the walk to the CPU, not to
    // the disk: up to eight threads keep up with a disk of about 2 GB/s.
    static constexpr size_t kThreads = 8;

    // Record routines (whole disk records).
    void VerificaRegistroCupom(const uint8_t* registro);
    void VerificaRegistroCupomEspelho(const uint8_t* registro);
    void VerificaRegistroCupomItem(const uint8_t* registro);
    void VerificaRegistroCupomItemLote(const uint8_t* registro);
    void VerificaRegistroCupomPagamento(const uint8_t* registro);
    void VerificaRegistroCupomParcela(const uint8_t* registro);
    void VerificaRegistroCupomFormaPagamento(const uint8_t* registro);
    void VerificaRegistroCupomIndiceParcelaPagto(const uint8_t* registro);
    void VerificaRegistroCupomTEF(const uint8_t* registro);
    void VerificaRegistroCupomCheque(const uint8_t* registro);
    void VerificaRegistroCupomDadosCliente(const uint8_t* registro);
    void VerificaRegistroCupomNotaFiscal(const uint8_t* registro);
    void VerificaRegistroCupomMovimentoCaixa(const uint8_t* registro);

    // References into the files of the day under check.
    using ArquivoCupom = CQHArqEx CQHArqBufferCupom::*;
    void VerificaTextoCupom(uint64_t posicao);
    // Children primeiro..primeiro+quantidade-1 of a child file.
    void VerificaFilhosCupom(uint32_t primeiro, uint32_t quantidade, ArquivoCupom filhos,
                             const char* campo);
    // One record of a child file; 0 passes.
    void VerificaPosicaoCupom(uint32_t posicao, ArquivoCupom filho, const char* campo);

private:
    // The coupon buffer, or null after the buffer-failure line.
    CQHArqBufferCupom* BufferCupom();
    // false when a part could not be prepared (the caller walks alone).
    bool VerificaArquivosEmPartes();
    long m_resultadoPartes = 0;
};
