#pragma once
// CQHEscolhaEmpresa: the logic of the company list and the login box,
// without windows. It owns the connection the two dialogs share; the
// connection always talks to the server program, never to a local base.
// The login is the server's (FazLogin): the password goes only into the
// request, upper-cased as the ERP expects, and is wiped after it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosUsuario.h"

class CQHBufferDados;

class CQHEscolhaEmpresa {
public:
    // Maximum characters of the user name and of the password.
    static constexpr std::size_t kMaxLogin = 16;

    CQHEscolhaEmpresa();
    ~CQHEscolhaEmpresa();
    CQHEscolhaEmpresa(const CQHEscolhaEmpresa&) = delete;
    CQHEscolhaEmpresa& operator=(const CQHEscolhaEmpresa&) = delete;

    // Starts the connection without company; a failure is the fatal report
    // 366781.
    void Inicia();
    // The company bases the server lists, sorted; false after message 166.
    bool ListaEmpresas(std::vector<std::string>& empresas);
    // The line to select on opening: 0 for one line; else the line equal to
    // "PrevEmp" (any case), 0 when it is empty, -1 when it names none.
    static int LinhaInicial(const std::vector<std::string>& empresas, const std::string& anterior);
    // "PrevEmp" of the current user.
    static std::string EmpresaAnterior();

    // The connection again for the chosen company; false after message 11
    // (the list stays). Without a message number the fatal report 366838.
    // On success the company is written to "PrevEmp".
    bool SelecionaEmpresa(const std::string& empresa);
    // The login through the server for the selected company; false after
    // message 9 (refused) or 12 (no user number). The password is wiped.
    bool FazLogin(const std::string& apelido, std::string& senha);

    const std::string& GetEmpresa() const { return m_empresa; }
    const CQHDadosUsuario& GetUsuario() const { return m_usuario; }
    CQHBufferDados* GetConexao() const { return m_conexao.get(); }

private:
    std::unique_ptr<CQHBufferDados> m_conexao;
    std::string m_empresa;
    CQHDadosUsuario m_usuario;
};

// Upper case of Windows-1252 text, as the system's logins send it.
std::string MaiusculasLogin(const std::string& texto);
