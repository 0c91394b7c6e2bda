#pragma once
// The request of the session data, with a list of 16-bit control codes.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosInicializacaoIn : public CQHVQDadosReg<REG_VQQH_INICIALIZACAO_IN_V01, true> {
public:
    ~CQHVQDadosInicializacaoIn() override;

    VB_CAMPO_TEXTO(Empresa);
    VB_CAMPO_TEXTO(CodigoModulo);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(int32_t, NumeroSessao);
    VB_CAMPO(unsigned short, NumeroModulo);

    VB_LISTA(unsigned short, Controle)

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
    T_Lista<unsigned short> m_listaControle;
};
