#pragma once
// One set of payment terms of the ERP with its instalments.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosCondicaoPagtoParcela.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosCondicaoPagto : public CQHVQDadosReg<REG_VQQH_CONDICAO_PAGTO_V01, true> {
public:
    ~CQHVQDadosCondicaoPagto() override;

    VB_CAMPO(CURRENCY, PercentualDescAcresc);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagto);
    VB_CAMPO(uint32_t, DataValidade);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO(unsigned char, TipoVistaPrazo);
    VB_CAMPO(unsigned char, TipoDescAcresc);
    VB_CAMPO(unsigned char, AbaterEntrada);
    VB_CAMPO(unsigned char, TipoAcrescimo);
    VB_CAMPO(unsigned char, TipoJuros);
    VB_CAMPO(unsigned char, TipoAmortizacao);
    VB_CAMPO(unsigned char, PossuiEntrada);

    VB_LISTA(CQHVQDadosCondicaoPagtoParcela, Parcela)

    // Fills a record to send: the record copy, then each list as its count and
    // a new array. A list longer than its count field raises std::length_error
    // and leaves nothing allocated. The caller frees the arrays with LiberaCopia.
    void CopiarPara(Dados* destino) const;
    // Rebuilds the object from a received record; its blocks are only read.
    void CopiarDe(const Dados* origem);
    // Frees the blocks a record carries (made by CopiarPara or by the library)
    // and zeroes their counts and pointers.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;
    bool OnIgual(const CQHVQDadosReg* outro) const override;

private:
    T_Lista<CQHVQDadosCondicaoPagtoParcela> m_listaParcela;
};
