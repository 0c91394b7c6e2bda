/*
 * Lays out an 88-byte packed struct with the widest fields first and wraps it in a record class
 * with generated accessors. The class also names the values its change-type byte can be given. The
 * struct holds no lists or pointers, so an entry is complete in its own bytes.
 */
#pragma once
// One entry of a DAV's change log: an item's values when it was inserted,
// cancelled or removed, with the user and the moment. Element of
// CQHDadosPVDAV's list Log.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAV_LOGPS {
    // CY is a 64-bit integer counting ten-thousandths, so a quantity of 1.5 is held as 15000.
    CY Quantidade;
    CY VlrUnitario;
    CY VlrDescontoUnitario;
    CY VlrFinalItem;
    CY Aliquota;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroUsuario;
    uint32_t DataAlteracao;
    uint32_t HoraAlteracao;
    uint8_t SituacaoItem;
    uint8_t TipoProdutoServico;
    uint8_t SituacaoTributaria;
    uint8_t TipoAlteracao;
    // Five CY take 40 bytes, four uint32_t 16 and four uint8_t 4, which puts this array at 60; its
    // 28 bytes complete the 88. Shrink it by the width of any field added before it.
    uint8_t Reservado60[28];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_LOGPS, 88);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, Quantidade, 0);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, VlrUnitario, 8);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, VlrDescontoUnitario, 16);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, VlrFinalItem, 24);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, Aliquota, 32);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, PonteiroProdutoServicoChave, 40);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, PonteiroUsuario, 44);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, DataAlteracao, 48);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, HoraAlteracao, 52);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, SituacaoItem, 56);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, TipoProdutoServico, 57);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, SituacaoTributaria, 58);
VB_OFFSET(_REG_QH_PVDAV_LOGPS, TipoAlteracao, 59);

class CQHDadosPVDAVLog : public CQHDadosReg<_REG_QH_PVDAV_LOGPS> {
public:
    // TipoAlteracao.
    static constexpr uint8_t kAlteracaoInsercao = 1;
    // The three values are 1, 2 and 4, not a running count; 3 has no constant.
    static constexpr uint8_t kAlteracaoCancelamento = 2;  // also the old values of an altered item
    static constexpr uint8_t kAlteracaoRemocao = 4;

    ~CQHDadosPVDAVLog() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(CY, VlrUnitario);
    VB_CAMPO(CY, VlrDescontoUnitario);
    VB_CAMPO(CY, VlrFinalItem);
    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint32_t, DataAlteracao);
    VB_CAMPO(uint32_t, HoraAlteracao);
    VB_CAMPO(uint8_t, SituacaoItem);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, SituacaoTributaria);
    VB_CAMPO(uint8_t, TipoAlteracao);
};
