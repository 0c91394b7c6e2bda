/*
 * Signs a supervisor in: a filter is built from login and password, the data layer searches with
 * it, and the first user listed is kept together with the permissions read for that user. Each
 * attempt starts from empty records, and the three ways to fail end in one message shown at the
 * end.
 */
#include "vbtelas/venda/QHLogicaAutorizacao.h"

#include <algorithm>
#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/RotinasVenda.h"

_REG_QH_FILTRO_USUARIOPS CQHLogicaAutorizacao::MontaFiltro(const std::string& login,
                                                          const std::string& senha) {
    _REG_QH_FILTRO_USUARIOPS filtro{};
    std::memcpy(filtro.Apelido, login.data(), std::min(login.size(), sizeof filtro.Apelido));
    std::memcpy(filtro.Senha, senha.data(), std::min(senha.size(), sizeof filtro.Senha));
    filtro.VerificaSenha = 1;
    return filtro;
}

void CQHLogicaAutorizacao::Limpa() {
    m_usuario.Limpar();
    m_permissao.Limpar();
}

int32_t CQHLogicaAutorizacao::Confirma(const std::string& login, std::string& senha,
                                       wxWindow* dono) {
    Limpa();
    _REG_QH_FILTRO_USUARIOPS filtro = MontaFiltro(login, senha);
    ApagaSegredo(senha);
    T_Lista<CQHDadosUsuario> lista;
    const long r = m_conexoes->BuscaUsuarios(filtro, &lista);
    // The filter holds a second copy of the password, so it is wiped as soon as the search
    // returns, before any message box can wait for the user.
    ApagaSegredo(&filtro, sizeof filtro);
    int32_t mensagem = 0;
    if (r < 0) {
        mensagem = kFalhaBusca;
    } else if (lista.GetQuantidade() == 0) {
        mensagem = kUsuarioNaoEncontrado;
    } else {
        m_usuario = lista.Get(0);
        // Whatever the data layer sent, no password stays with the caller.
        m_usuario.SetSenha("");
        if (m_conexoes->LeBufferUsuarioPermissao(m_usuario.GetPonteiroUsuario(), &m_permissao) < 0) {
            // A user without readable permissions must not stay behind as signed in.
            Limpa();
            mensagem = kFalhaPermissao;
        }
    }
    for (int i = 0; i < lista.GetQuantidade(); ++i) lista.GetRef(i).SetSenha("");
    if (mensagem != 0) MostraMensagem(dono, mensagem, MB_OK | MB_ICONWARNING);
    return mensagem;
}
