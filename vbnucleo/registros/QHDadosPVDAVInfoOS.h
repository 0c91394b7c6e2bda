/*
 * Fixes the 128-byte layout of one service-order entry and wraps it in a record class with an
 * accessor macro for each field in use. The entry has no lists or variable-length texts, so the
 * class adds no copying, clearing or comparing code of its own to the base class.
 */
#pragma once
// The object of a service-order DAV: a product, a piece of equipment or a
// vehicle. Element of CQHDadosPVDAV's list InfoOS.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Packing to 1 byte leaves no gaps, so each offset is the sum of the sizes before it: Ano at 24
// takes 2 bytes and NumeroSerie starts at 26.
struct _REG_QH_PVDAV_INFOOSPS {
    uint64_t ChaveCompostaSubstituido;
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroProdutoChave;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t Ano;
    char NumeroSerie[52];
    char Placa[10];
    char Renavam[12];
    uint8_t TipoItemConserto;
    // Fills bytes 101 to 127; a new field placed here must take its size from this array to keep
    // the total at 128.
    uint8_t Reservado101[27];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_INFOOSPS, 128);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, ChaveCompostaSubstituido, 0);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroEquipamento, 8);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroProdutoChave, 12);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroMarca, 16);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroModelo, 20);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, Ano, 24);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, NumeroSerie, 26);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, Placa, 78);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, Renavam, 88);
VB_OFFSET(_REG_QH_PVDAV_INFOOSPS, TipoItemConserto, 100);

class CQHDadosPVDAVInfoOS : public CQHDadosReg<_REG_QH_PVDAV_INFOOSPS> {
public:
    // TipoItemConserto.
    static constexpr uint8_t kConsertoProduto = 1;
    static constexpr uint8_t kConsertoEquipamento = 2;
    static constexpr uint8_t kConsertoVeiculo = 4;

    ~CQHDadosPVDAVInfoOS() override;

    VB_CAMPO(uint64_t, ChaveCompostaSubstituido);
    VB_CAMPO(uint32_t, PonteiroEquipamento);
    VB_CAMPO(uint32_t, PonteiroProdutoChave);
    VB_CAMPO(uint32_t, PonteiroMarca);
    VB_CAMPO(uint32_t, PonteiroModelo);
    VB_CAMPO(uint16_t, Ano);
    VB_CAMPO_TEXTO(NumeroSerie);
    VB_CAMPO_TEXTO(Placa);
    VB_CAMPO_TEXTO(Renavam);
    VB_CAMPO(uint8_t, TipoItemConserto);
};
