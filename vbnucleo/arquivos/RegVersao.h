#pragma once
// The version record, the one 64-byte header record of "QHVERSAO.DAT": in
// which layout version each group of data files of the base is stored, and
// the versions this build writes.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct REG_QH_VERSAO {
    uint32_t DataCriacao;          // YYYYMMDD; 0 = not recorded
    uint32_t DataUltimaConversao;  // YYYYMMDD of the last write
    uint16_t VersaoECF;            // base version
    uint16_t VersaoMestre;         // group versions, index 0 to 7
    uint16_t VersaoConexaoVelmo;
    uint16_t VersaoCupomFiscal;
    uint16_t VersaoIntegracao;
    uint16_t VersaoLog;
    uint16_t VersaoMapaResumo;
    uint16_t VersaoPVDAV;
    uint16_t VersaoRelatorio;
    uint8_t Reservado26[38];
};
#pragma pack(pop)
static_assert(sizeof(REG_QH_VERSAO) == 64);
static_assert(offsetof(REG_QH_VERSAO, DataUltimaConversao) == 4);
static_assert(offsetof(REG_QH_VERSAO, VersaoECF) == 8);
static_assert(offsetof(REG_QH_VERSAO, VersaoMestre) == 10);
static_assert(offsetof(REG_QH_VERSAO, VersaoCupomFiscal) == 14);
static_assert(offsetof(REG_QH_VERSAO, VersaoPVDAV) == 22);
static_assert(offsetof(REG_QH_VERSAO, VersaoRelatorio) == 24);

inline constexpr uint32_t kTamanhoRegistroVersao = 64;
// Byte offset of group version i: 10 + 2 i.
inline constexpr size_t kOffsetVersaoGrupo = 10;
inline constexpr int32_t kQuantidadeGruposVersao = 8;

// Versions written by this build.
inline constexpr uint16_t kVersaoBaseDados = 5;
inline constexpr uint16_t kVersoesGrupo[kQuantidadeGruposVersao] = {4, 5, 3, 1, 1, 2, 3, 1};
// Groups that no conversion step ever rewrites: integration, log, report.
inline constexpr bool kGrupoSemConversao[kQuantidadeGruposVersao] = {false, false, false, true,
                                                                     true,  false, false, true};
