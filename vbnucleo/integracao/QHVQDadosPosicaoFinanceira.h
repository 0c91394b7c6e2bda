#pragma once
// The financial position of one customer in the ERP with its open titles.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/QHVQDadosTituloPosicaoFinanceira.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosPosicaoFinanceira : public CQHVQDadosReg<REG_VQQH_POSICAO_FINANCEIRA_V05, false> {
public:
    ~CQHVQDadosPosicaoFinanceira() override;

    VB_CAMPO(CURRENCY, VlrLimiteCredito);
    VB_CAMPO(CURRENCY, VlrDisponivel);
    VB_CAMPO(uint32_t, DataValidadeLimiteCredito);

    VB_LISTA(CQHVQDadosTituloPosicaoFinanceira, Titulo)

    // Rebuilds the object from a received record; its blocks are only read.
    void CopiarDe(const Dados* origem);
    // Frees the blocks a received record carries (the library's)
    // and zeroes their counts and pointers.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;
    bool OnIgual(const CQHVQDadosReg* outro) const override;

private:
    T_Lista<CQHVQDadosTituloPosicaoFinanceira> m_listaTitulo;
};
