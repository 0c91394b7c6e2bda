#pragma once
// The session data of the company: legal name, user, ERP modules and control values.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/QHVQDadosTiposRevevuvo.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosInicializacaoOut : public CQHVQDadosReg<REG_VQQH_INICIALIZACAO_OUT_V01, true> {
public:
    ~CQHVQDadosInicializacaoOut() override;

    VB_CAMPO_TEXTO(RazaoSocial);
    VB_CAMPO_TEXTO(NomeUsuario);
    VB_CAMPO(int32_t, NumeroSessao);
    VB_CAMPO(unsigned short, VersaoAtual);
    VB_CAMPO(unsigned char, Supervisor);
    VB_CAMPO(unsigned char, TestarEnter);

    // The embedded record of the ERP modules, at offset 168 of the record.
    CQHVQDadosTiposRevevuvo GetTiposRevevuvo() const;
    void SetTiposRevevuvo(CQHVQDadosTiposRevevuvo tipos);

    VB_LISTA(unsigned char, Controle)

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
    T_Lista<unsigned char> m_listaControle;
};
