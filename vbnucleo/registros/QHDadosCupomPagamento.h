#pragma once
// One payment of a fiscal coupon: a payment condition with its instalments and
// the payment methods entered for it. Element of CQHDadosCupom's list Pagamento.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosCupomFormaPagamento.h"
#include "vbnucleo/registros/QHDadosCupomParcela.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_PAGAMENTOPS {
    CY VlrAPagar;
    CY VlrDescontoCondPagamento;
    CY VlrAcrescimoCondPagamento;
    CY VlrTotalAPagar;
    uint32_t PonteiroCondicaoPagamento;
    uint32_t QuantidadeParcela;         // flattened copy only
    uint32_t QuantidadeFormaPagamento;  // flattened copy only
    uint8_t Reservado44[36];
    _REG_QH_CUPOM_PARCELAPS* ListaParcela;                 // flattened copy only
    _REG_QH_CUPOM_FORMA_PAGAMENTOPS* ListaFormaPagamento;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_PAGAMENTOPS, 96);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrAPagar, 0);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrDescontoCondPagamento, 8);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrAcrescimoCondPagamento, 16);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrTotalAPagar, 24);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, PonteiroCondicaoPagamento, 32);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, QuantidadeParcela, 36);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, QuantidadeFormaPagamento, 40);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, ListaParcela, 80);
VB_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, ListaFormaPagamento, 88);

class CQHDadosCupomPagamento : public CQHDadosReg<_REG_QH_CUPOM_PAGAMENTOPS> {
public:
    ~CQHDadosCupomPagamento() override;

    VB_CAMPO(CY, VlrAPagar);
    VB_CAMPO(CY, VlrDescontoCondPagamento);
    VB_CAMPO(CY, VlrAcrescimoCondPagamento);
    VB_CAMPO(CY, VlrTotalAPagar);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagamento);

    VB_LISTA(CQHDadosCupomParcela, Parcela)
    VB_LISTA(CQHDadosCupomFormaPagamento, FormaPagamento)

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
    T_Lista<CQHDadosCupomParcela> m_listaParcela;
    T_Lista<CQHDadosCupomFormaPagamento> m_listaFormaPagamento;
};
