#pragma once
// The current user of a module program: CQHZVFCUsuario holds what the
// framework itself reads; CQHZVVelmoUsuario adds what the company session
// fills in (name, supervisor flag, permissions) and FechaEmpresa clears.

#include <string>

#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

class CQHZVFCUsuario {
public:
    virtual ~CQHZVFCUsuario() = default;

    bool m_testarEnter = true;
    // Wakes the document's worker as soon as a record is handed over.
    bool m_entregaImediata = false;
};

class CQHZVVelmoUsuario : public CQHZVFCUsuario {
public:
    CQHDadosUsuarioPermissao GetPermissao() const { return m_permissao; }
    void Limpar() {
        m_nome.clear();
        m_supervisor = false;
        m_permissao = CQHDadosUsuarioPermissao();
    }

    std::string m_nome;
    bool m_supervisor = false;
    CQHDadosUsuarioPermissao m_permissao;
};
