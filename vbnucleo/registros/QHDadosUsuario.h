#pragma once
// A user from the ERP: login name, name, supervisor flag and the branches the
// user may work in (list FilialAtiva). The password field serves a login
// request only; a record handed out to callers must have it cleared.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/QHDadosUsuarioFilial.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_USUARIOPS {
    uint32_t PonteiroUsuario;
    uint32_t PonteiroVelmoUsuario;
    uint32_t PonteiroVelmoVendedor;
    uint32_t PonteiroVendedor;
    uint16_t QuantidadeFilialAtiva;  // flattened copy only
    char Apelido[18];
    char Nome[40];
    char Senha[18];  // only in a login request; see LimparSenha
    uint8_t TestarEnter;
    uint8_t UsuarioSupervisor;
    uint8_t Reservado96[48];
    _REG_QH_USUARIO_FILIALPS* ListaFilialAtiva;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_USUARIOPS, 152);
VB_OFFSET(_REG_QH_USUARIOPS, PonteiroUsuario, 0);
VB_OFFSET(_REG_QH_USUARIOPS, PonteiroVelmoUsuario, 4);
VB_OFFSET(_REG_QH_USUARIOPS, PonteiroVelmoVendedor, 8);
VB_OFFSET(_REG_QH_USUARIOPS, PonteiroVendedor, 12);
VB_OFFSET(_REG_QH_USUARIOPS, QuantidadeFilialAtiva, 16);
VB_OFFSET(_REG_QH_USUARIOPS, Apelido, 18);
VB_OFFSET(_REG_QH_USUARIOPS, Nome, 36);
VB_OFFSET(_REG_QH_USUARIOPS, Senha, 76);
VB_OFFSET(_REG_QH_USUARIOPS, TestarEnter, 94);
VB_OFFSET(_REG_QH_USUARIOPS, UsuarioSupervisor, 95);
VB_OFFSET(_REG_QH_USUARIOPS, ListaFilialAtiva, 144);

class CQHDadosUsuario : public CQHDadosReg<_REG_QH_USUARIOPS> {
public:
    ~CQHDadosUsuario() override;

    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint32_t, PonteiroVelmoUsuario);
    VB_CAMPO(uint32_t, PonteiroVelmoVendedor);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO_TEXTO(Apelido);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(Senha);
    VB_CAMPO(uint8_t, TestarEnter);
    VB_CAMPO(uint8_t, UsuarioSupervisor);

    VB_LISTA(CQHDadosUsuarioFilial, FilialAtiva)

    // Zero-fills the password, of this record or of a flattened copy, so that
    // a user record can leave the login path without it.
    void LimparSenha();
    static void LimparSenha(Dados& copia);

    // Fills the count and a new[] array of branches; free with LiberaCopia.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record and its branches; the incoming array is only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosUsuarioFilial> m_listaFilialAtiva;
};
