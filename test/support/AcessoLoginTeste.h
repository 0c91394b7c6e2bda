#pragma once
// The in-memory test back end with a login of its own: users by nickname
// with their password, number and supervisor flag. A login answers the
// user's record (with the password it was given, as the ERP would) or fails
// with kSenhaErrada; a scripted failure of FazLogin still wins.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "test/support/AcessoTeste.h"

struct UsuarioTeste {
    std::string senha;
    uint32_t numero = 0;
    bool supervisor = false;
};

class CAcessoLoginTeste : public CQHAcessoTeste {
public:
    static constexpr long kSenhaErrada = static_cast<int32_t>(0x80040000u | 2101u);

    CAcessoLoginTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                      std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios)
        : CQHAcessoTeste(dados), m_usuarios(std::move(usuarios)) {}

    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override {
        if (CQHAcessoTeste::FazLogin(inicializa, usuario, erro) == 0) return 0;
        auto achado = m_usuarios->find(usuario->GetApelido());
        if (achado == m_usuarios->end() || achado->second.senha != usuario->GetSenha()) {
            // The ERP tells the two apart; the server must not.
            return Falha(erro, achado == m_usuarios->end() ? kSenhaErrada - 1 : kSenhaErrada,
                         EServidorAcesso::Velmo);
        }
        usuario->SetPonteiroUsuario(achado->second.numero);
        usuario->SetNome("Usuario " + usuario->GetApelido());
        usuario->SetUsuarioSupervisor(achado->second.supervisor ? 1 : 0);
        return 1;
    }

private:
    std::shared_ptr<std::map<std::string, UsuarioTeste>> m_usuarios;
};
