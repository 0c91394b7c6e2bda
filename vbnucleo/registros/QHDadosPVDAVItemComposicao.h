#pragma once
// One part of a kit item of a pre-sale or DAV, with its stock batches. Element of
// CQHDadosPVDAVItem's list Composicao. PossuiLote is the byte that carries the
// batch count in a flattened copy, so a record object reads 0 there after CopiarDe.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosPVDAVItemLote.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAV_ITEM_COMPOSICAOPS {
    CY Quantidade;
    CY VlrUnitario;
    CY VlrDescontoUnitario;
    CY VlrRateadoDescontoEmRazaoDoKit;
    CY VlrRateadoDescontoUnitarioNoKit;
    CY VlrUnitarioIPI;
    CY VlrTotalItem;
    CY VlrTotalDesconto;
    CY VlrTotalIPI;
    CY VlrFinalItem;
    CY Aliquota;
    uint32_t PonteiroProdutoServicoChave;
    uint8_t TipoProdutoServico;
    uint8_t PossuiLote;  // batch count of a flattened copy; 0 in a record object
    uint8_t SituacaoTributaria;
    uint8_t Reservado95[25];
    _REG_QH_PVDAV_ITEM_LOTEPS* ListaLote;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, 128);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, Quantidade, 0);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrUnitario, 8);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrDescontoUnitario, 16);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrRateadoDescontoEmRazaoDoKit, 24);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrRateadoDescontoUnitarioNoKit, 32);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrUnitarioIPI, 40);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrTotalItem, 48);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrTotalDesconto, 56);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrTotalIPI, 64);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrFinalItem, 72);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, Aliquota, 80);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, PonteiroProdutoServicoChave, 88);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, TipoProdutoServico, 92);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, PossuiLote, 93);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, SituacaoTributaria, 94);
VB_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, ListaLote, 120);

class CQHDadosPVDAVItemComposicao : public CQHDadosReg<_REG_QH_PVDAV_ITEM_COMPOSICAOPS> {
public:
    ~CQHDadosPVDAVItemComposicao() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(CY, VlrUnitario);
    VB_CAMPO(CY, VlrDescontoUnitario);
    VB_CAMPO(CY, VlrRateadoDescontoEmRazaoDoKit);
    VB_CAMPO(CY, VlrRateadoDescontoUnitarioNoKit);
    VB_CAMPO(CY, VlrUnitarioIPI);
    VB_CAMPO(CY, VlrTotalItem);
    VB_CAMPO(CY, VlrTotalDesconto);
    VB_CAMPO(CY, VlrTotalIPI);
    VB_CAMPO(CY, VlrFinalItem);
    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, PossuiLote);
    VB_CAMPO(uint8_t, SituacaoTributaria);

    VB_LISTA(CQHDadosPVDAVItemLote, Lote)

    // Writes the struct with the counts and new[] arrays of the lists and texts;
    // the caller owns them (LiberaCopia). A list or text longer than its count
    // or length field raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and texts; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosPVDAVItemLote> m_listaLote;
};
