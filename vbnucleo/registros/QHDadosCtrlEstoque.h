/*
 * Keeps six 32-bit numbers in a packed 48-byte struct and gives the class an accessor for each.
 * They identify the record and its branch, then the printer and COO, then the date and time.
 */
#pragma once
// Stock-control record of a branch: when and where its balances last restarted.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CTRL_ESTOQUEPS {
    uint32_t PonteiroCtrlEstoque;
    uint32_t PonteiroFilial;
    // Printer and COO belong together: the COO is a counter of one printer, so the same number
    // occurs on others.
    uint32_t PonteiroECF;
    uint32_t NumeroCOO;
    uint32_t DataAtualizacao;
    uint32_t HoraAtualizacao;
    // Half of the record: 24 bytes used, 24 kept.
    uint8_t Reservado24[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CTRL_ESTOQUEPS, 48);
VB_OFFSET(_REG_QH_CTRL_ESTOQUEPS, PonteiroCtrlEstoque, 0);
VB_OFFSET(_REG_QH_CTRL_ESTOQUEPS, PonteiroFilial, 4);
VB_OFFSET(_REG_QH_CTRL_ESTOQUEPS, PonteiroECF, 8);
VB_OFFSET(_REG_QH_CTRL_ESTOQUEPS, NumeroCOO, 12);
VB_OFFSET(_REG_QH_CTRL_ESTOQUEPS, DataAtualizacao, 16);
VB_OFFSET(_REG_QH_CTRL_ESTOQUEPS, HoraAtualizacao, 20);

class CQHDadosCtrlEstoque : public CQHDadosReg<_REG_QH_CTRL_ESTOQUEPS> {
public:
    ~CQHDadosCtrlEstoque() override;

    VB_CAMPO(uint32_t, PonteiroCtrlEstoque);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, NumeroCOO);
    VB_CAMPO(uint32_t, DataAtualizacao);
    VB_CAMPO(uint32_t, HoraAtualizacao);
};
