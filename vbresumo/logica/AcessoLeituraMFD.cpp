/*
 * Opens a printer access of its own for one reading and reports the last error code; construction
 * only keeps the settings, and InicializaAcesso does the opening.
 */
#include "vbresumo/logica/AcessoLeituraMFD.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosErro.h"

AcessoLeituraMFD::AcessoLeituraMFD(std::string empresa, uint32_t usuario, int32_t sessao,
                                   CQHBufferDados* conexao)
    : m_empresa(std::move(empresa)), m_usuario(usuario), m_sessao(sessao), m_conexao(conexao) {}

bool AcessoLeituraMFD::InicializaAcesso() {
    if (m_ecf.Inicializa(m_empresa, m_usuario, m_sessao) < 0) return false;
    // The shared connection goes in before the printer is opened; a null one skips this step.
    if (m_conexao) m_ecf.SetConexoes(m_conexao);
    return m_ecf.InicializaAcesso(false, true);
}

uint32_t AcessoLeituraMFD::GetAviso() {
    return m_ecf.GetConexoes()->GetUltimoErro()->GetCodigoErro();
}
