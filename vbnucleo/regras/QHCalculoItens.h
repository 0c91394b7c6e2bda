#pragma once
// CQHCalculoItens: the totals of a sale item in whole cents, and the split of
// a kit's price over its components, so that the components' final values add
// up to the kit's. Reads no data; a refusal leaves a message number in
// GetCodigoErro (278 quantity too large, 153 kit price above its parts).

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHDadosPVDAVItem;
class CQHDadosCupomItem;

class CQHCalculoItens {
public:
    struct REG_QH_CALCULO_ITEM {
        CY Quantidade;
        CY VlrUnitario;
        CY VlrDescontoUnitario;
        CY VlrUnitarioIPI;
        CY VlrTotalItem;
        CY VlrTotalDesconto;
        CY VlrTotalIPI;
        CY VlrFinalItem;
    };

    struct REG_QH_CALCULO_ITEM_KIT {
        CY QuantidadeNoKit;
        CY VlrUnitario;
        CY VlrUnitarioIPI;
        CY Quantidade;
        CY VlrRateadoDescontoEmRazaoDoKit;
        CY VlrRateadoDescontoUnitarioNoKit;
        CY VlrDescontoUnitario;
        CY VlrDescontoKitPorKit;
        CY VlrDescontoDigitadoPorKit;
        CY VlrDescontoPorKit;
        CY VlrTotalDescontoKit;
        CY VlrTotalDescontoDigitado;
        CY VlrTotalDesconto;
        CY VlrLiquidoPorKit;
        CY VlrTotalItem;
        CY VlrTotalIPI;
        CY VlrFinalItem;
    };

    static constexpr uint32_t kErroQuantidadeKit = 278;
    static constexpr uint32_t kErroPrecoKit = 153;

    bool CalculaValoresTotais(CQHDadosPVDAVItem* item);
    bool CalculaValoresTotais(CQHDadosCupomItem* item);
    // The kit's composition entries get their shares; the kit's unit price
    // becomes the sum of its components' net values per kit.
    bool CalculaValoresKit(CQHDadosPVDAVItem* kit);
    // Each component item gets its share as a typed unit discount (kind 1)
    // and its totals.
    bool CalculaValoresKit(CQHDadosCupomItem* kit, T_Lista<CQHDadosCupomItem>* componentes);

    uint32_t GetCodigoErro() const { return m_codigoErro; }
    void SetCodigoErro(uint32_t codigo) { m_codigoErro = codigo; }

    // The arithmetic on the plain values (public for the cross-check driver).
    bool CalculaValoresTotais(REG_QH_CALCULO_ITEM* item);
    bool CalculaValoresTotais(REG_QH_CALCULO_ITEM_KIT* componente);
    bool CalculaValoresKit(REG_QH_CALCULO_ITEM* kit, T_Lista<REG_QH_CALCULO_ITEM_KIT>* componentes);

    static CY Ceil(CY valor);
    static CY Floor(CY valor);

private:
    uint32_t m_codigoErro = 0;
};
