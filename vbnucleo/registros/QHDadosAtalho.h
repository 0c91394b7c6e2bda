#pragma once
// One shortcut key of one screen, as the shortcut tables load them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_ATALHOPS {
    uint32_t Posicao;
    uint32_t Tela;  // screen code
    uint32_t Comando;
    uint8_t Tecla;        // virtual-key code: digit, letter or F1..F12
    uint8_t Modificador;  // bits: 1 Shift, 2 Alt, 4 Ctrl
    uint8_t MostraAtalho;
    uint8_t Reservado15[25];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_ATALHOPS, 40);
VB_OFFSET(_REG_QH_ATALHOPS, Posicao, 0);
VB_OFFSET(_REG_QH_ATALHOPS, Tela, 4);
VB_OFFSET(_REG_QH_ATALHOPS, Comando, 8);
VB_OFFSET(_REG_QH_ATALHOPS, Tecla, 12);
VB_OFFSET(_REG_QH_ATALHOPS, Modificador, 13);
VB_OFFSET(_REG_QH_ATALHOPS, MostraAtalho, 14);

class CQHDadosAtalho : public CQHDadosReg<_REG_QH_ATALHOPS> {
public:
    ~CQHDadosAtalho() override;

    VB_CAMPO(uint32_t, Posicao);
    VB_CAMPO(uint32_t, Tela);
    VB_CAMPO(uint32_t, Comando);
    VB_CAMPO(uint8_t, Tecla);
    VB_CAMPO(uint8_t, Modificador);
    VB_CAMPO(uint8_t, MostraAtalho);
};
