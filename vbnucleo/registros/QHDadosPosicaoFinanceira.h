#pragma once
// A client's financial position as the ERP answers it: credit limit, credit
// still available and the open bills (list Titulo).

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/QHDadosTituloPosicaoFinanceira.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_POSICAO_FINANCEIRAPS {
    CY VlrLimiteCredito;
    CY VlrDisponivel;
    uint32_t DataValidadeLimiteCredito;
    uint32_t QuantidadeTitulo;  // flattened copy only
    uint8_t Reservado24[24];
    _REG_QH_TITULO_POSICAO_FINANCEIRAPS* ListaTitulo;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_POSICAO_FINANCEIRAPS, 56);
VB_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, VlrLimiteCredito, 0);
VB_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, VlrDisponivel, 8);
VB_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, DataValidadeLimiteCredito, 16);
VB_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, QuantidadeTitulo, 20);
VB_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, ListaTitulo, 48);

class CQHDadosPosicaoFinanceira : public CQHDadosReg<_REG_QH_POSICAO_FINANCEIRAPS> {
public:
    ~CQHDadosPosicaoFinanceira() override;

    VB_CAMPO(CY, VlrLimiteCredito);
    VB_CAMPO(CY, VlrDisponivel);
    VB_CAMPO(uint32_t, DataValidadeLimiteCredito);

    VB_LISTA(CQHDadosTituloPosicaoFinanceira, Titulo)

    // Fills the count and a new[] array of bills; free with LiberaCopia.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record and its bills; the incoming array is only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosTituloPosicaoFinanceira> m_listaTitulo;
};
