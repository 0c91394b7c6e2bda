/*
 * Maps thirteen one-byte module flags onto fixed places of a packed 56-byte struct and gives each
 * a getter and a setter. The record holds no list or text, so it has no copy, clear or comparison
 * code of its own and relies on CQHDadosReg for them. Reserved bytes have no accessor but still
 * hold the flags in place.
 */
#pragma once
// The ERP modules the company owns, as the start-up exchange reports them
// (the module flags sit in another order than in the company record).

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_TIPOS_REVEVUVOPS {
    uint8_t Reservado0[12];
    uint8_t PossuiVelmoContabil;
    uint8_t PossuiVelmoFiscal;
    uint8_t PossuiVelmoGerenciador;
    uint8_t PossuiVelmoFinanceiro;
    uint8_t PossuiVelmoEstoque;
    uint8_t PossuiVelmoComercial;
    uint8_t PossuiVelmoECF;
    uint8_t PossuiVelmoProducao;
    uint8_t PossuiVelmoManuvel;
    // Keeps the next flag at 22: 12 reserved bytes, 9 flags and this one.
    uint8_t Reservado21[1];
    uint8_t PossuiNfEletronica;
    uint8_t PossuiNFEletronica_Servico;
    uint8_t PossuiConectorNFe;
    uint8_t PossuiNFeZV;
    // Fills the struct to its full size: 26 + 30 = 56.
    uint8_t Reservado26[30];
};
#pragma pack(pop)
// Size and offsets are stated apart from the struct, so a field that is moved or resized has to be
// changed in both places.
VB_TAMANHO(_REG_QH_TIPOS_REVEVUVOPS, 56);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoContabil, 12);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoFiscal, 13);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoGerenciador, 14);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoFinanceiro, 15);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoEstoque, 16);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoComercial, 17);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoECF, 18);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoProducao, 19);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoManuvel, 20);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiNfEletronica, 22);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiNFEletronica_Servico, 23);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiConectorNFe, 24);
VB_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiNFeZV, 25);

class CQHDadosTiposRevevuvo : public CQHDadosReg<_REG_QH_TIPOS_REVEVUVOPS> {
public:
    VB_CAMPO(uint8_t, PossuiVelmoContabil);
    VB_CAMPO(uint8_t, PossuiVelmoFiscal);
    VB_CAMPO(uint8_t, PossuiVelmoGerenciador);
    VB_CAMPO(uint8_t, PossuiVelmoFinanceiro);
    VB_CAMPO(uint8_t, PossuiVelmoEstoque);
    VB_CAMPO(uint8_t, PossuiVelmoComercial);
    VB_CAMPO(uint8_t, PossuiVelmoECF);
    VB_CAMPO(uint8_t, PossuiVelmoProducao);
    VB_CAMPO(uint8_t, PossuiVelmoManuvel);
    VB_CAMPO(uint8_t, PossuiNfEletronica);
    VB_CAMPO(uint8_t, PossuiNFEletronica_Servico);
    VB_CAMPO(uint8_t, PossuiConectorNFe);
    VB_CAMPO(uint8_t, PossuiNFeZV);
};
