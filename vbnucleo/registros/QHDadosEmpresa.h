/*
 * Maps a packed record of 232 bytes and puts a class over it whose accessors are declared by
 * macro, one for each named field. The struct decides where each byte lies, the size and offset
 * lines state the same positions as plain numbers, and the reserved ranges get no accessor. The
 * record holds no count or pointer, so the class needs no copy, clear or compare code beyond what
 * it inherits from CQHDadosReg.
 */
#pragma once
// The company whose data folder is open: legal name, the ERP version that
// delivered its data and the ERP modules it owns. Filled by the ERP import.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Packing to one byte keeps padding out: 12 reserved bytes, 2 of version and 150 of name put the
// first flag at 164.
struct _REG_QH_EMPRESAPS {
    uint8_t Reservado0[12];
    uint16_t VersaoVelmo;
    char RazaoSocial[150];
    uint8_t PossuiVelmoContabil;
    uint8_t PossuiVelmoFiscal;
    uint8_t PossuiVelmoGerenciador;
    uint8_t PossuiVelmoFinanceiro;
    uint8_t PossuiVelmoEstoque;
    uint8_t PossuiVelmoComercial;
    uint8_t PossuiVelmoManuvel;
    uint8_t PossuiVelmoECF;
    uint8_t PossuiVelmoProducao;
    // The number in a reserved name is its offset: nine flags from 164 end at 172, so this byte is
    // 173.
    uint8_t Reservado173[1];
    uint8_t PossuiNfEletronica;
    uint8_t PossuiNFEletronica_Servico;
    uint8_t PossuiConectorNFe;
    uint8_t PossuiNFeZV;
    // 178 + 54 = 232; a field taken from this range must shrink it by as many bytes.
    uint8_t Reservado178[54];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EMPRESAPS, 232);
VB_OFFSET(_REG_QH_EMPRESAPS, VersaoVelmo, 12);
VB_OFFSET(_REG_QH_EMPRESAPS, RazaoSocial, 14);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoContabil, 164);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoFiscal, 165);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoGerenciador, 166);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoFinanceiro, 167);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoEstoque, 168);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoComercial, 169);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoManuvel, 170);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoECF, 171);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoProducao, 172);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiNfEletronica, 174);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiNFEletronica_Servico, 175);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiConectorNFe, 176);
VB_OFFSET(_REG_QH_EMPRESAPS, PossuiNFeZV, 177);

class CQHDadosEmpresa : public CQHDadosReg<_REG_QH_EMPRESAPS> {
public:
    VB_CAMPO(uint16_t, VersaoVelmo);
    VB_CAMPO_TEXTO(RazaoSocial);
    VB_CAMPO(uint8_t, PossuiVelmoContabil);
    VB_CAMPO(uint8_t, PossuiVelmoFiscal);
    VB_CAMPO(uint8_t, PossuiVelmoGerenciador);
    VB_CAMPO(uint8_t, PossuiVelmoFinanceiro);
    VB_CAMPO(uint8_t, PossuiVelmoEstoque);
    VB_CAMPO(uint8_t, PossuiVelmoComercial);
    VB_CAMPO(uint8_t, PossuiVelmoManuvel);
    VB_CAMPO(uint8_t, PossuiVelmoECF);
    VB_CAMPO(uint8_t, PossuiVelmoProducao);
    VB_CAMPO(uint8_t, PossuiNfEletronica);
    VB_CAMPO(uint8_t, PossuiNFEletronica_Servico);
    VB_CAMPO(uint8_t, PossuiConectorNFe);
    VB_CAMPO(uint8_t, PossuiNFeZV);
};
