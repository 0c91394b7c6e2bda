#pragma once
// Exchange structs of the data layer that the printer access fills: the
// printer's identification for AtualizaEmissorECF and the COO-log filter.

#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_INFO_EMISSOR_ECFPS {
    uint32_t DataSB;
    uint32_t HoraSB;
    char Marca[30];
    char Modelo[22];
    char NumeroSerial[30];
    char VersaoSB[12];
    char Tipo[8];
    uint8_t MFAdicional;
    uint8_t Reservado111[33];
};

struct _REG_QH_FILTRO_LOG_COOPS {
    uint32_t DataInicial;  // 0: the first day the log can hold
    uint32_t DataFinal;    // 0: no last day
    uint32_t NumeroCOOInicial;
    uint32_t NumeroCOOFinal;
    uint16_t TipoOperacao;  // 0: any
    char NumeroSerial[30];  // empty: any printer
    uint8_t UltimoMovimento;
    uint8_t SomenteNaoIntegrados;
    uint8_t OrdemCronologica;  // 0: newest first
    uint8_t Reservado51[21];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INFO_EMISSOR_ECFPS, 144);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, HoraSB, 4);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, Marca, 8);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, Modelo, 38);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, NumeroSerial, 60);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, VersaoSB, 90);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, Tipo, 102);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, MFAdicional, 110);
VB_TAMANHO(_REG_QH_FILTRO_LOG_COOPS, 72);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, TipoOperacao, 16);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, NumeroSerial, 18);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, UltimoMovimento, 48);
VB_OFFSET(_REG_QH_FILTRO_LOG_COOPS, OrdemCronologica, 50);
