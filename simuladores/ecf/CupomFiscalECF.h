#pragma once
// The fiscal coupon on the emulated printer: opening, items with their tax
// totalisers, item discounts and cancellations, totalising with the
// discount or surcharge of the payment condition, payments, closing with the
// footer text, and cancelling the open or the last coupon.

#include <cstdint>
#include <string>

#include "simuladores/ecf/ImpressoraFiscal.h"

class CupomFiscalECF {
public:
    explicit CupomFiscalECF(ImpressoraFiscal& impressora);

    uint32_t Abrir(const REG_VBDRIVER_CUPOM_FISCAL& r);
    uint32_t VenderItem(const REG_VBDRIVER_CUPOM_FISCAL_ITEM& r);
    // Sets the item's total discount to the value given.
    uint32_t DescontoItem(const REG_VBDRIVER_ACRESC_DESC_ITEM_CF& r);
    uint32_t CancelarItem(uint32_t numero);
    uint32_t SubTotal(CY& valor) const;
    uint32_t ValorPago(CY& valor) const;
    // Totalises (first call), registers the payments and closes when they
    // cover the total. Payments short of the total stay registered and the
    // result is PagamentoInsuficiente (SaidaECF keeps them).
    uint32_t Fechar(const REG_VBDRIVER_CUPOM_FISCAL& r,
                    const REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                    const std::string& texto, SaidaECF& saida);
    // The open coupon, or else the last coupon of the day.
    uint32_t Cancelar(const REG_VBDRIVER_CUPOM_FISCAL& r);

private:
    bool Aberto() const;
    // Which totaliser takes an item: its letter and rate position.
    uint32_t Totalizador(const REG_VBDRIVER_CUPOM_FISCAL_ITEM& r, ItemECF& item) const;
    // Moves what is left of a coupon's items into the cancellations.
    void EstornaItens(CupomECF& c);
    void Finaliza(CupomECF& c, const std::string& tipo, uint32_t coo);

    ImpressoraFiscal& imp_;
    EstadoECF& e_;
};
