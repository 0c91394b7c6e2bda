#pragma once
// Disk records of the summary-map group: the four record files of a movement
// day (QHMRCAB, QHMRTOT, QHMRCON, QHMRIMP). Byte-exact, little-endian; every
// byte not named is written 0. Only the header carries a stamp (MD5Registro,
// the MD5 of the bytes before it).

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"

// Module number of the summary maps in composite keys (day keys).
inline constexpr uint16_t kModuloMapaResumo = 513;

#pragma pack(push, 1)
// QHMRCAB: the summary map of one ECF for the day.
struct REG_QH_MAPA_RESUMO {
    CY VendaBruta;
    CY VendaLiquida;
    CY TotalizadorGeral;
    CY TotalizadorIsencaoICMS;
    CY TotalizadorIsencaoISSQN;
    CY TotalizadorNaoIncidenciaICMS;
    CY TotalizadorNaoIncidenciaISSQN;
    CY TotalizadorSubstituicaoICMS;
    CY TotalizadorSubstituicaoISSQN;
    CY TotalizadorDescontoICMS;
    CY TotalizadorDescontoISSQN;
    CY TotalizadorDescontoNF;
    CY TotalizadorAcrescimoICMS;
    CY TotalizadorAcrescimoISSQN;
    CY TotalizadorAcrescimoNF;
    CY TotalizadorCancelamentoICMS;
    CY TotalizadorCancelamentoISSQN;
    CY TotalizadorCancelamentoNF;
    uint64_t ChaveCompostaIntegracao;
    uint32_t PonteiroTotalizadorICMS;  // runs in QHMRTOT: ICMS, ISSQN, non-fiscal
    uint32_t PonteiroTotalizadorISSQN;
    uint32_t PonteiroTotalizadorNF;
    uint32_t PonteiroContador;  // run in QHMRCON
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t DataMovimentacao;
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint32_t CRO;
    uint32_t CRZ;
    uint32_t COOReducaoZ;
    uint32_t COOCupomInicial;
    uint32_t COOCupomFinal;
    uint16_t QuantidadeTotalizadorICMS;
    uint16_t QuantidadeTotalizadorISSQN;
    uint16_t QuantidadeTotalizadorNF;
    uint16_t QuantidadeContador;
    uint8_t ModoReducao;
    uint8_t Origem;
    uint8_t IntegradoBaseCentral;
    uint8_t IntegradoFiscal;
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    uint8_t Reservado223[17];
    char MD5Registro[32];
};

// QHMRTOT: one totaliser line.
struct REG_QH_MAPA_RESUMO_TOTALIZADOR {
    CY Valor;
    CY Aliquota;
    uint8_t Sequencia;
    uint8_t Tipo;
    char Descricao[20];  // not terminated when full
    uint8_t Reservado38[18];
};

// QHMRCON: one counter line.
struct REG_QH_MAPA_RESUMO_CONTADOR {
    uint32_t Valor;
    uint8_t Tipo;
    uint8_t Reservado5[11];
};

// QHMRIMP: one printing of a day's maps for a branch.
struct REG_QH_MAPA_RESUMO_IMPRESSAO {
    uint32_t PonteiroFilial;
    uint32_t NumeroRelatorio;
    uint8_t Reservado8[8];
};
#pragma pack(pop)

static_assert(sizeof(REG_QH_MAPA_RESUMO) == 272);
static_assert(offsetof(REG_QH_MAPA_RESUMO, ChaveCompostaIntegracao) == 144);
static_assert(offsetof(REG_QH_MAPA_RESUMO, PonteiroTotalizadorICMS) == 152);
static_assert(offsetof(REG_QH_MAPA_RESUMO, PonteiroContador) == 164);
static_assert(offsetof(REG_QH_MAPA_RESUMO, PonteiroECF) == 168);
static_assert(offsetof(REG_QH_MAPA_RESUMO, DataMovimentacao) == 176);
static_assert(offsetof(REG_QH_MAPA_RESUMO, COOReducaoZ) == 196);
static_assert(offsetof(REG_QH_MAPA_RESUMO, COOCupomFinal) == 204);
static_assert(offsetof(REG_QH_MAPA_RESUMO, QuantidadeTotalizadorICMS) == 208);
static_assert(offsetof(REG_QH_MAPA_RESUMO, QuantidadeContador) == 214);
static_assert(offsetof(REG_QH_MAPA_RESUMO, ModoReducao) == 216);
static_assert(offsetof(REG_QH_MAPA_RESUMO, IntegradoBaseCentral) == 218);
static_assert(offsetof(REG_QH_MAPA_RESUMO, IntegradoEstoque) == 222);
static_assert(offsetof(REG_QH_MAPA_RESUMO, MD5Registro) == 240);
static_assert(sizeof(REG_QH_MAPA_RESUMO_TOTALIZADOR) == 56);
static_assert(offsetof(REG_QH_MAPA_RESUMO_TOTALIZADOR, Sequencia) == 16);
static_assert(offsetof(REG_QH_MAPA_RESUMO_TOTALIZADOR, Descricao) == 18);
static_assert(sizeof(REG_QH_MAPA_RESUMO_CONTADOR) == 16);
static_assert(offsetof(REG_QH_MAPA_RESUMO_CONTADOR, Tipo) == 4);
static_assert(sizeof(REG_QH_MAPA_RESUMO_IMPRESSAO) == 16);
static_assert(offsetof(REG_QH_MAPA_RESUMO_IMPRESSAO, NumeroRelatorio) == 4);
