#pragma once
// The printer's identification that the printer access reads from the printer
// and hands to AtualizaEmissorECF. No record class.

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
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INFO_EMISSOR_ECFPS, 144);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, HoraSB, 4);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, Marca, 8);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, Modelo, 38);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, NumeroSerial, 60);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, VersaoSB, 90);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, Tipo, 102);
VB_OFFSET(_REG_QH_INFO_EMISSOR_ECFPS, MFAdicional, 110);
