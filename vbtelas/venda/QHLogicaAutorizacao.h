#pragma once
// CQHLogicaAutorizacao: the supervisor's sign-in of dialog 12163. The login
// and the password go only into the user filter; the data layer checks the
// password against the stored hash and lists the users that pass. The
// caller decides on the permission it needs.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"

class CQHBufferDados;
class wxWindow;

class CQHLogicaAutorizacao {
public:
    static constexpr size_t kMaximoCaracteres = 16;
    static constexpr int32_t kFalhaBusca = 9;
    static constexpr int32_t kUsuarioNaoEncontrado = 12;
    static constexpr int32_t kFalhaPermissao = 159;

    explicit CQHLogicaAutorizacao(CQHBufferDados* conexoes = nullptr) : m_conexoes(conexoes) {}
    void SetConexoes(CQHBufferDados* conexoes) { m_conexoes = conexoes; }

    // The filter the data layer receives: any position, code and branch,
    // login and password (at most 18 bytes each), password checked.
    static _REG_QH_FILTRO_USUARIOPS MontaFiltro(const std::string& login,
                                               const std::string& senha);

    // Looks the supervisor up. 0 when found and the permissions read; else
    // the message shown (9, 12 or 159, a warning over dono). The password
    // is wiped whatever the outcome.
    int32_t Confirma(const std::string& login, std::string& senha, wxWindow* dono);
    void Limpa();

    CQHDadosUsuario GetDadosUsuario() const { return m_usuario; }
    CQHDadosUsuarioPermissao GetDadosUsuarioPermissao() const { return m_permissao; }

private:
    CQHBufferDados* m_conexoes;  // not owned
    CQHDadosUsuario m_usuario;
    CQHDadosUsuarioPermissao m_permissao;
};
