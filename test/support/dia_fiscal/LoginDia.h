#pragma once
// The login of the fixture's report programs: the password from stdin,
// then a connection bound to the user. Prints why it failed.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosUsuario.h"

inline CQHDadosInicializa DadosDia(const std::string& empresa, uint32_t usuario) {
    CQHDadosInicializa d;
    d.SetEmpresa(empresa);
    d.SetUsuario(usuario);
    d.SetNumeroSessao(0);
    return d;
}

// The user's number, 0 when the login failed.
inline uint32_t EntraDia(CQHBufferDados& conexao, const std::string& empresa,
                         const std::string& apelido, const char* programa) {
    std::string senha;
    std::getline(std::cin, senha);
    CQHDadosUsuario usuario;
    usuario.SetApelido(apelido);
    usuario.SetSenha(senha);
    senha.assign(senha.size(), '\0');
    long status = conexao.Inicializa(DadosDia(empresa, 0), false);
    if (status >= 0) status = conexao.FazLogin(DadosDia(empresa, 0), &usuario);
    usuario.LimparSenha();
    const uint32_t ponteiro = usuario.GetPonteiroUsuario();
    if (status < 0 || ponteiro == 0 || conexao.Inicializa(DadosDia(empresa, ponteiro), false) < 0) {
        std::fprintf(stderr, "%s: the login failed (%ld)\n", programa, status);
        return 0;
    }
    return ponteiro;
}
