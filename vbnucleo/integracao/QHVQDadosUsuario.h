#pragma once
// A user of the ERP with the branches the user may work in; also the login record.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/QHVQDadosUsuarioFilial.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosUsuario : public CQHVQDadosReg<REG_VQQH_USUARIO_V04, true> {
public:
    ~CQHVQDadosUsuario() override;

    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(Apelido);
    VB_CAMPO_TEXTO(Senha);
    VB_CAMPO(unsigned char, TestarEnter);
    VB_CAMPO(unsigned char, UsuarioSupervisor);
    VB_CAMPO(unsigned char, Excluido);

    VB_LISTA(CQHVQDadosUsuarioFilial, FilialAtiva)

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
    T_Lista<CQHVQDadosUsuarioFilial> m_listaFilialAtiva;
};
