#pragma once
// Disk record of the integration files ("QHITG" + month): one record per
// document handed over to the ERP. Byte-exact, little-endian, no stamp.

#include <cstddef>
#include <cstdint>

// Module number of the integration records in composite keys (month keys).
inline constexpr uint16_t kModuloIntegracao = 515;

#pragma pack(push, 1)
struct REG_QH_INTEGRACAO_VELMO {
    uint64_t ChaveCompostaECF;  // key of the local record handed over
    uint32_t DataIntegracao;    // YYYYMMDD
    uint32_t HoraIntegracao;    // HHMMSS
    uint32_t PosicaoVelmo;      // index of this record in its file
    uint16_t MesAnoVelmo;       // ERP month number of the file's month
    uint8_t OperacaoVelmo;      // '7' coupon, '8' summary map, '9' stand-alone invoice coupon
    uint8_t OperacaoIntegracaoECF;  // 1 invoice, 2 summary map, 3 coupon
    uint8_t Excluido;               // 1: void, never matched again
    uint8_t Reservado25[7];
};
#pragma pack(pop)
static_assert(sizeof(REG_QH_INTEGRACAO_VELMO) == 32);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, PosicaoVelmo) == 16);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, MesAnoVelmo) == 20);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, OperacaoVelmo) == 22);
static_assert(offsetof(REG_QH_INTEGRACAO_VELMO, Excluido) == 24);
