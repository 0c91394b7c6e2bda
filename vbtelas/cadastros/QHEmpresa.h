#pragma once
// CQHEmpresa: the company choice and login of a program started without a
// company and user: the company list, then the login box. On success the
// 24-character buffer holds the company (at most 23 characters and a zero)
// and usuario the user's number; otherwise an empty buffer and 0.

#include <cstdint>
#include <memory>
#include <string>

class CQHDadosUsuario;

class CQHEmpresa {
public:
    CQHEmpresa();
    virtual ~CQHEmpresa();

    bool GetEmpresa(const std::string& texto, char* empresa, uint32_t& usuario);
    // Also copies the logged user's record (without its password).
    bool GetEmpresaEx(const std::string& texto, bool flag, char* empresa, uint32_t& usuario,
                      CQHDadosUsuario* registro);

private:
    bool SelecionaEmpresa(char* empresa, uint32_t& usuario, CQHDadosUsuario* registro);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
