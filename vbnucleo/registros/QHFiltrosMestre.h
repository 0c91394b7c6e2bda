#pragma once
// Filter structs of the master server's searches: COO log, operator changes
// and export settings. The caller zero-fills one and sets the fields it
// restricts; a zero number or an empty text selects every record. No record
// class.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_LOG_COOPS {
    uint32_t DataInicial;       // yyyymmdd; 0 = from 20120101
    uint32_t DataFinal;         // yyyymmdd; 0 = up to the end of the default range
    uint32_t NumeroCOOInicial;  // 0 = no lower bound
    uint32_t NumeroCOOFinal;    // 0 = no upper bound
    uint16_t TipoOperacao;      // 0 = every operation
    char NumeroSerial[30];      // empty = every printer; compared ignoring case
    uint8_t UltimoMovimento;    // only the printer's newest day of movement
    uint8_t SomenteNaoIntegrados;
    uint8_t OrdemCronologica;  // oldest first; 0 newest first
    uint8_t Reservado51[21];
};

struct _REG_QH_FILTRO_TROCA_OPERADORPS {
    uint32_t PonteiroFilial;      // branch of the record's printer; 0 any
    uint32_t PonteiroEmissorECF;  // 0 any
    uint32_t DataInicial;         // 0 = from the master settings' first month
    uint32_t DataFinal;           // 0 = to the master settings' last month
    uint8_t SomenteNaoIntegrados;
    uint8_t Reservado17[23];
};

struct _REG_QH_FILTRO_EXPORTACAOPS {
    char Codigo[8];          // equal ignoring case; empty = any
    char Nome[52];           // contained, case counting; empty = any
    uint8_t TipoExportacao;  // always compared
    uint8_t Reservado61[19];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_LOG_COOPS, 72);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, TipoOperacao, 16);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, NumeroSerial, 18);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, UltimoMovimento, 48);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, SomenteNaoIntegrados, 49);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, OrdemCronologica, 50);
VB_TAMANHO(_REG_QH_FILTRO_TROCA_OPERADORPS, 40);
VB_OFFSET(_REG_QH_FILTRO_TROCA_OPERADORPS, DataInicial, 8);
VB_OFFSET(_REG_QH_FILTRO_TROCA_OPERADORPS, SomenteNaoIntegrados, 16);
VB_TAMANHO(_REG_QH_FILTRO_EXPORTACAOPS, 80);
VB_OFFSET(_REG_QH_FILTRO_EXPORTACAOPS, Nome, 8);
VB_OFFSET(_REG_QH_FILTRO_EXPORTACAOPS, TipoExportacao, 60);

// Groups of the data-file check: a non-zero byte asks for that group.
#pragma pack(push, 1)
struct _REG_QH_FILTRO_CHECKPS {
    uint8_t Mestre;
    uint8_t ConexaoVelmo;
    uint8_t Cupom;
    uint8_t Integracao;
    uint8_t MapaResumo;
    uint8_t PVDAV;
    uint8_t Replicado;
    uint8_t Reservado7[25];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_CHECKPS, 32);
VB_OFFSET(_REG_QH_FILTRO_CHECKPS, Cupom, 2);
VB_OFFSET(_REG_QH_FILTRO_CHECKPS, Replicado, 6);
