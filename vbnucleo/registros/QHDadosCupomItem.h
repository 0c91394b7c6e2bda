/*
 * Lays out the fixed 344-byte struct of a coupon item and the class that wraps it. Scalar fields
 * live in the struct, while the batches and the complement live in a T_Lista and a std::string
 * beside it. CopiarPara joins both parts into one flattened copy, CopiarDe splits such a copy
 * again, and LiberaCopia must follow once the copy is no longer needed.
 */
#pragma once
// One item of a fiscal coupon, with the stock batches it consumed and a free
// complement to its description. Element of CQHDadosCupom's list Item.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosCupomItemLote.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
// Byte layout shared with whoever reads the flattened copy, packed so that no hidden padding
// appears. Fields are grouped by falling width, with the two pointers last. Moving, resizing or
// inserting a field shifts everything after it, so new data belongs in the reserved bytes, with
// the offsets below updated to match.
struct _REG_QH_CUPOM_ITEMPS {
    // CY is a 64-bit integer scaled by 10,000, so a quantity of 1.5 is held as 15000. Quantities,
    // rates and factors use the same four-decimal scale as the money amounts.
    CY Quantidade;
    CY VlrUnitario;
    CY VlrUnitarioIPI;
    CY VlrDescontoUnitario;
    CY VlrAcrescimoUnitario;
    CY VlrTotalItem;
    CY VlrTotalIPI;
    CY VlrTotalDesconto;
    CY VlrTotalAcrescimo;
    CY VlrTotalAproxTributos;
    CY VlrDescontoRateio;
    CY VlrAcrescimoRateio;
    CY VlrFinalItem;
    CY DescontoUnitarioDigitado;
    CY Aliquota;
    CY VlrAliquota;
    CY VlrIPI;
    CY VlrPis;
    CY VlrCofins;
    CY FatorIncidenciaPis;
    CY FatorIncidenciaCofins;
    CY FatorIncidenciaDiferidaPis;
    CY FatorIncidenciaDiferidaCofins;
    uint32_t NumeroItem;
    uint32_t PonteiroProdutoServicoChave;
    // Stays 0 in the record itself; the live text is m_textoComplemento.
    uint32_t TamanhoComplemento;  // flattened copy only
    uint32_t PonteiroVelmoNaturezaReceita;
    uint32_t PonteiroVelmoContaContabilSPED;
    uint32_t PonteiroTabelaPreco;
    uint16_t CodigoTipoItem;
    uint16_t PonteiroVelmoCFOP;
    uint16_t CstPis;
    uint16_t CstDiferidaPis;
    uint16_t CstCofins;
    uint16_t CstDiferidaCofins;
    char CodigoAliquota[6];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    char CodigoTributacaoSaidaIPI[4];
    char CodigoCFOP[8];
    uint8_t TipoAliquota;
    uint8_t SituacaoItem;
    uint8_t TipoDescontoDigitado;
    uint8_t TipoProdutoServico;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorIAT;
    uint8_t SituacaoTributaria;
    // One byte wide, so a flattened item carries at most 255 batches; with 256, CopiarPara raises
    // std::length_error.
    uint8_t QuantidadeLote;  // flattened copy only
    // The number in a reserved field's name is its byte offset; this single byte sits at 254.
    uint8_t Reservado254[1];
    uint8_t PonteiroVelmoSituacaoTributaria;
    uint8_t PonteiroVelmoCSOSN;
    // Fills bytes 257 to 327 (257 + 71 = 328), which puts the first pointer on a multiple of 8. A
    // field carved out of here must shorten the array by its own size.
    uint8_t Reservado257[71];
    // Both pointers take 8 bytes, so the layout holds for 64-bit builds: 328 + 8 = 336 for the
    // text, and 336 + 8 = 344 for the whole struct.
    _REG_QH_CUPOM_ITEM_LOTEPS* ListaLote;  // flattened copy only
    char* Complemento;                     // flattened copy only
};
#pragma pack(pop)
// The expected size and offsets are written out by hand, so a change to the struct has to be
// repeated here.
VB_TAMANHO(_REG_QH_CUPOM_ITEMPS, 344);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, Quantidade, 0);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrUnitario, 8);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrUnitarioIPI, 16);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrDescontoUnitario, 24);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrAcrescimoUnitario, 32);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalItem, 40);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalIPI, 48);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalDesconto, 56);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalAcrescimo, 64);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalAproxTributos, 72);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrDescontoRateio, 80);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrAcrescimoRateio, 88);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrFinalItem, 96);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, DescontoUnitarioDigitado, 104);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, Aliquota, 112);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrAliquota, 120);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrIPI, 128);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrPis, 136);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrCofins, 144);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaPis, 152);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaCofins, 160);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaDiferidaPis, 168);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaDiferidaCofins, 176);
// The 23 CY amounts before it take 23 * 8 = 184 bytes.
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, NumeroItem, 184);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroProdutoServicoChave, 188);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, TamanhoComplemento, 192);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoNaturezaReceita, 196);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoContaContabilSPED, 200);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroTabelaPreco, 204);
// Six 4-byte fields from 184 end at 208, where the 2-byte codes start.
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoTipoItem, 208);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoCFOP, 210);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CstPis, 212);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CstDiferidaPis, 214);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CstCofins, 216);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CstDiferidaCofins, 218);
// Six 2-byte codes from 208 end at 220.
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoAliquota, 220);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoSituacaoTributaria, 226);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoCSOSN, 230);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoTributacaoSaidaIPI, 234);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoCFOP, 238);
// The five character arrays take 6 + 4 + 4 + 4 + 8 = 26 bytes, from 220 to 246.
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, TipoAliquota, 246);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, SituacaoItem, 247);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, TipoDescontoDigitado, 248);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, TipoProdutoServico, 249);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, CasasDecimaisValorUnitario, 250);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, IndicadorIAT, 251);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, SituacaoTributaria, 252);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, QuantidadeLote, 253);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoSituacaoTributaria, 255);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoCSOSN, 256);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, ListaLote, 328);
VB_OFFSET(_REG_QH_CUPOM_ITEMPS, Complemento, 336);

class CQHDadosCupomItem : public CQHDadosReg<_REG_QH_CUPOM_ITEMPS> {
public:
    // SituacaoItem; only a sold item can be cancelled.
    static constexpr uint8_t kSituacaoItemVendido = 1;
    static constexpr uint8_t kSituacaoItemCancelado = 2;
    // TipoProdutoServico.
    static constexpr uint8_t kProduto = 'P';
    // The letter is stored as its character code in one byte: 'S' is 83 and 'P' is 80.
    static constexpr uint8_t kServico = 'S';

    ~CQHDadosCupomItem() override;

    // Accessors for the struct's own fields. The reserved bytes and the flattened-only length,
    // count and pointers are left out on purpose: they must stay 0 in the record, and callers go
    // through the list and complement accessors instead.
    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(CY, VlrUnitario);
    VB_CAMPO(CY, VlrUnitarioIPI);
    VB_CAMPO(CY, VlrDescontoUnitario);
    VB_CAMPO(CY, VlrAcrescimoUnitario);
    VB_CAMPO(CY, VlrTotalItem);
    VB_CAMPO(CY, VlrTotalIPI);
    VB_CAMPO(CY, VlrTotalDesconto);
    VB_CAMPO(CY, VlrTotalAcrescimo);
    VB_CAMPO(CY, VlrTotalAproxTributos);
    VB_CAMPO(CY, VlrDescontoRateio);
    VB_CAMPO(CY, VlrAcrescimoRateio);
    VB_CAMPO(CY, VlrFinalItem);
    VB_CAMPO(CY, DescontoUnitarioDigitado);
    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(CY, VlrAliquota);
    VB_CAMPO(CY, VlrIPI);
    VB_CAMPO(CY, VlrPis);
    VB_CAMPO(CY, VlrCofins);
    VB_CAMPO(CY, FatorIncidenciaPis);
    VB_CAMPO(CY, FatorIncidenciaCofins);
    VB_CAMPO(CY, FatorIncidenciaDiferidaPis);
    VB_CAMPO(CY, FatorIncidenciaDiferidaCofins);
    VB_CAMPO(uint32_t, NumeroItem);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint32_t, PonteiroVelmoNaturezaReceita);
    VB_CAMPO(uint32_t, PonteiroVelmoContaContabilSPED);
    VB_CAMPO(uint32_t, PonteiroTabelaPreco);
    VB_CAMPO(uint16_t, CodigoTipoItem);
    VB_CAMPO(uint16_t, PonteiroVelmoCFOP);
    VB_CAMPO(uint16_t, CstPis);
    VB_CAMPO(uint16_t, CstDiferidaPis);
    VB_CAMPO(uint16_t, CstCofins);
    VB_CAMPO(uint16_t, CstDiferidaCofins);
    // These five codes sit inside the struct in fixed-size arrays, so they travel with it and need
    // no allocation, unlike Complemento.
    VB_CAMPO_TEXTO(CodigoAliquota);
    VB_CAMPO_TEXTO(CodigoSituacaoTributaria);
    VB_CAMPO_TEXTO(CodigoCSOSN);
    VB_CAMPO_TEXTO(CodigoTributacaoSaidaIPI);
    VB_CAMPO_TEXTO(CodigoCFOP);
    VB_CAMPO(uint8_t, TipoAliquota);
    VB_CAMPO(uint8_t, SituacaoItem);
    VB_CAMPO(uint8_t, TipoDescontoDigitado);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, CasasDecimaisValorUnitario);
    VB_CAMPO(uint8_t, IndicadorIAT);
    VB_CAMPO(uint8_t, SituacaoTributaria);
    VB_CAMPO(uint8_t, PonteiroVelmoSituacaoTributaria);
    VB_CAMPO(uint8_t, PonteiroVelmoCSOSN);

    // Works on the string beside the struct, so setting it leaves TamanhoComplemento and the
    // Complemento pointer at 0 until a flattened copy is made.
    std::string GetComplemento() const { return m_textoComplemento; }
    void SetComplemento(const std::string& texto) { m_textoComplemento = texto; }

    // Accessors over m_listaLote. The number of batches comes from the list, not from the struct's
    // QuantidadeLote, which is 0 here.
    VB_LISTA(CQHDadosCupomItemLote, Lote)

    // Writes the struct with the counts and new[] arrays of the lists and texts;
    // the caller owns them (LiberaCopia). A list or text longer than its count
    // or length field raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and texts; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    // Empties the list and the complement as well as the struct, so a reused record keeps no
    // batches from the previous item.
    void OnLimpar() override;
    // A null origin, a record of another type or the record itself leaves this one unchanged.
    void OnCopiar(const CQHDadosRegBase* origem) override;
    // Equal means the same struct, the same batches and exactly the same complement, case
    // included; null or another type is unequal.
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    // May hold more than 255 batches; the limit applies only when flattening.
    T_Lista<CQHDadosCupomItemLote> m_listaLote;
    std::string m_textoComplemento;
};
