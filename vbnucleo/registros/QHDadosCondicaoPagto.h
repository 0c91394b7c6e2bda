#pragma once
// A payment condition from the ERP with its instalments (list Parcela). The
// pattern of every record that owns a list: the list lives in the object, the
// struct's count and pointer are filled only in a flattened copy.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosCondicaoPagtoParcela.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_CONDICAO_PAGAMENTOPS {
    CY PercentualDescAcresc;  // discount or increase; for interest, the rate per 30 days
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroVelmoCondicaoPagto;
    uint32_t DataValidade;       // yyyymmdd, 0 none
    uint32_t QuantidadeParcela;  // flattened copy only
    char Codigo[12];
    char Nome[52];
    uint8_t TipoVistaPrazo;
    uint8_t TipoDescAcresc;  // 1 discount, 2 increase
    uint8_t AbaterEntrada;
    uint8_t TipoAcrescimo;    // 1 fixed percentage, 2 interest
    uint8_t TipoJuros;        // 1 simple, 2 compound
    uint8_t TipoAmortizacao;  // 1 or 2
    uint8_t PossuiEntrada;
    uint8_t Reservado95[33];
    _REG_QH_CONDICAO_PAGAMENTO_PARCELASPS* ListaParcela;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CONDICAO_PAGAMENTOPS, 136);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PercentualDescAcresc, 0);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PonteiroCondicaoPagto, 8);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PonteiroVelmoCondicaoPagto, 12);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, DataValidade, 16);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, QuantidadeParcela, 20);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, Codigo, 24);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, Nome, 36);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoVistaPrazo, 88);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoDescAcresc, 89);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, AbaterEntrada, 90);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoAcrescimo, 91);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoJuros, 92);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoAmortizacao, 93);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PossuiEntrada, 94);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, ListaParcela, 128);

class CQHDadosCondicaoPagto : public CQHDadosReg<_REG_QH_CONDICAO_PAGAMENTOPS> {
public:
    // The implicit copy constructor and assignment copy the struct and the list
    // (the base assignment runs OnLimpar/OnCopiar first).
    ~CQHDadosCondicaoPagto() override;

    VB_CAMPO(CY, PercentualDescAcresc);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagto);
    VB_CAMPO(uint32_t, PonteiroVelmoCondicaoPagto);
    VB_CAMPO(uint32_t, DataValidade);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO(uint8_t, TipoVistaPrazo);
    VB_CAMPO(uint8_t, TipoDescAcresc);
    VB_CAMPO(uint8_t, AbaterEntrada);
    VB_CAMPO(uint8_t, TipoAcrescimo);
    VB_CAMPO(uint8_t, TipoJuros);
    VB_CAMPO(uint8_t, TipoAmortizacao);
    VB_CAMPO(uint8_t, PossuiEntrada);

    VB_LISTA(CQHDadosCondicaoPagtoParcela, Parcela)

    // Fills the count and a new[] array of instalments; free with LiberaCopia.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record and its instalments; the incoming array is only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosCondicaoPagtoParcela> m_listaParcela;
};
