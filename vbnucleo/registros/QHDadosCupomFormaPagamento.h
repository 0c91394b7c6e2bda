#pragma once
// One payment method used in a coupon payment, with the instalments it settled,
// its card transactions and its cheques. Element of CQHDadosCupomPagamento's
// list FormaPagamento.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosCupomIndiceParcelaPagto.h"
#include "vbnucleo/registros/QHDadosCupomTEF.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_FORMA_PAGAMENTOPS {
    CY VlrAPagar;
    CY VlrPago;
    uint32_t PonteiroFormaPagamento;
    uint32_t QuantidadeIndiceParcela;  // flattened copy only
    uint32_t QuantidadeDadosTEF;       // flattened copy only
    uint8_t TipoPagamento;
    uint8_t QuantidadeDadosCheque;  // flattened copy only
    uint8_t IndicadorEntrada;
    uint8_t PagamentoCancelado;
    uint8_t FlagModuloTef;
    uint8_t Reservado33[31];
    _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS* ListaIndiceParcela;  // flattened copy only
    _REG_QH_CUPOM_TEFPS* ListaDadosTEF;                        // flattened copy only
    _REG_QH_CUPOM_CHEQUEPS* ListaDadosCheque;                  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, 88);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, VlrAPagar, 0);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, VlrPago, 8);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, PonteiroFormaPagamento, 16);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, QuantidadeIndiceParcela, 20);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, QuantidadeDadosTEF, 24);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, TipoPagamento, 28);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, QuantidadeDadosCheque, 29);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, IndicadorEntrada, 30);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, PagamentoCancelado, 31);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, FlagModuloTef, 32);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, ListaIndiceParcela, 64);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, ListaDadosTEF, 72);
VB_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, ListaDadosCheque, 80);

class CQHDadosCupomFormaPagamento : public CQHDadosReg<_REG_QH_CUPOM_FORMA_PAGAMENTOPS> {
public:
    // TipoPagamento.
    static constexpr uint8_t kPagamentoDinheiro = 1;
    static constexpr uint8_t kPagamentoCheque = 2;
    static constexpr uint8_t kPagamentoCartao = 4;
    static constexpr uint8_t kPagamentoOutros = 8;

    ~CQHDadosCupomFormaPagamento() override;

    VB_CAMPO(CY, VlrAPagar);
    VB_CAMPO(CY, VlrPago);
    VB_CAMPO(uint32_t, PonteiroFormaPagamento);
    VB_CAMPO(uint8_t, TipoPagamento);
    VB_CAMPO(uint8_t, IndicadorEntrada);
    VB_CAMPO(uint8_t, PagamentoCancelado);
    VB_CAMPO(uint8_t, FlagModuloTef);

    VB_LISTA(CQHDadosCupomIndiceParcelaPagto, IndiceParcela)
    VB_LISTA(CQHDadosCupomTEF, DadosTEF)
    VB_LISTA(CQHDadosCupomCheque, DadosCheque)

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
    T_Lista<CQHDadosCupomIndiceParcelaPagto> m_listaIndiceParcela;
    T_Lista<CQHDadosCupomTEF> m_listaDadosTEF;
    T_Lista<CQHDadosCupomCheque> m_listaDadosCheque;
};
