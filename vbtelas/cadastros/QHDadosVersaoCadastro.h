#pragma once
// CQHDadosVersaoCadastro: one row of the synchronisation monitor's grid, a
// register group's name and the date and time its till last received it.

#include <string>

#include "vbnucleo/base/QHDataEx.h"

class CQHDadosVersaoCadastro {
public:
    CQHDadosVersaoCadastro() = default;
    CQHDadosVersaoCadastro(std::string nome, uint32_t data, uint32_t hora)
        : m_nome(std::move(nome)), m_data(data, hora) {}

    const std::string& GetNome() const { return m_nome; }
    void SetNome(const std::string& nome) { m_nome = nome; }
    const CQHDataEx& GetData() const { return m_data; }
    void SetData(const CQHDataEx& data) { m_data = data; }

private:
    std::string m_nome;
    CQHDataEx m_data;
};
