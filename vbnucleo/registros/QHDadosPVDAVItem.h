#pragma once
// One item of a pre-sale or DAV, with its kit parts, its stock batches and a
// free complement. Element of CQHDadosPVDAV's list Item.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosPVDAVItemComposicao.h"
#include "vbnucleo/registros/QHDadosPVDAVItemLote.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAV_ITEMPS {
    CY Quantidade;
    CY VlrUnitario;
    CY VlrDescontoUnitario;
    CY VlrUnitarioIPI;
    CY VlrTotalItem;
    CY VlrTotalDesconto;
    CY VlrTotalIPI;
    CY VlrFinalItem;
    CY DescontoUnitarioDigitado;
    CY Aliquota;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t QuantidadeComposicao;  // flattened copy only
    uint32_t DataInclusao;
    uint32_t PonteiroTabelaPreco;
    uint16_t TamanhoComplemento;  // flattened copy only
    uint8_t QuantidadeLote;       // flattened copy only
    uint8_t SituacaoItem;
    uint8_t TipoDescontoDigitado;
    uint8_t TipoProdutoServico;
    uint8_t SituacaoTributaria;
    uint8_t Reservado103[33];
    _REG_QH_PVDAV_ITEM_LOTEPS* ListaLote;              // flattened copy only
    char* Complemento;                                 // flattened copy only
    _REG_QH_PVDAV_ITEM_COMPOSICAOPS* ListaComposicao;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_ITEMPS, 160);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, Quantidade, 0);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrUnitario, 8);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrDescontoUnitario, 16);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrUnitarioIPI, 24);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrTotalItem, 32);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrTotalDesconto, 40);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrTotalIPI, 48);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrFinalItem, 56);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, DescontoUnitarioDigitado, 64);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, Aliquota, 72);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, PonteiroProdutoServicoChave, 80);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, QuantidadeComposicao, 84);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, DataInclusao, 88);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, PonteiroTabelaPreco, 92);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, TamanhoComplemento, 96);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, QuantidadeLote, 98);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, SituacaoItem, 99);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, TipoDescontoDigitado, 100);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, TipoProdutoServico, 101);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, SituacaoTributaria, 102);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, ListaLote, 136);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, Complemento, 144);
VB_OFFSET(_REG_QH_PVDAV_ITEMPS, ListaComposicao, 152);

class CQHDadosPVDAVItem : public CQHDadosReg<_REG_QH_PVDAV_ITEMPS> {
public:
    // SituacaoItem bits; 0 is an item not yet stored.
    static constexpr uint8_t kSituacaoItemGravado = 1;
    static constexpr uint8_t kSituacaoItemCancelado = 2;
    static constexpr uint8_t kSituacaoItemGravadoCancelado = 4;

    ~CQHDadosPVDAVItem() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(CY, VlrUnitario);
    VB_CAMPO(CY, VlrDescontoUnitario);
    VB_CAMPO(CY, VlrUnitarioIPI);
    VB_CAMPO(CY, VlrTotalItem);
    VB_CAMPO(CY, VlrTotalDesconto);
    VB_CAMPO(CY, VlrTotalIPI);
    VB_CAMPO(CY, VlrFinalItem);
    VB_CAMPO(CY, DescontoUnitarioDigitado);
    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint32_t, DataInclusao);
    VB_CAMPO(uint32_t, PonteiroTabelaPreco);
    VB_CAMPO(uint8_t, SituacaoItem);
    VB_CAMPO(uint8_t, TipoDescontoDigitado);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, SituacaoTributaria);

    // Cancelled, or stored as cancelled: the screens show it so and do not let
    // it be edited.
    bool EstaCancelado() const {
        return (GetSituacaoItem() & (kSituacaoItemCancelado | kSituacaoItemGravadoCancelado)) != 0;
    }

    std::string GetComplemento() const { return m_textoComplemento; }
    void SetComplemento(const std::string& texto) { m_textoComplemento = texto; }

    VB_LISTA(CQHDadosPVDAVItemLote, Lote)
    VB_LISTA(CQHDadosPVDAVItemComposicao, Composicao)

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
    T_Lista<CQHDadosPVDAVItemComposicao> m_listaComposicao;
    std::string m_textoComplemento;
};
