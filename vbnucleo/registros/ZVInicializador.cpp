/*
 * Moves an object between uninitialised and initialised, keeping the company, user and session
 * that the subclass hooks read. An open object is closed by OnFinaliza before new values are
 * stored, so that hook still sees the old ones.
 */
#include "vbnucleo/registros/ZVInicializador.h"

long CZVInicializador::Inicializa(const std::string& empresa, uint32_t usuario,
                                  int32_t numeroSessao) {
    if (m_inicializado) {
        // The stored code is cut to 23 characters, so a longer code never
        // counts as the same company.
        if (empresa == m_dadosInicializa.GetEmpresa() &&
            usuario == m_dadosInicializa.GetUsuario() &&
            numeroSessao == m_dadosInicializa.GetNumeroSessao() && !m_forcarInicializacao) {
            return 0;
        }
        if (const long status = OnFinaliza(); status != 0) return status;
        // Cleared before the new attempt, so an empty company or a failed OnInicializa leaves the
        // object uninitialised and a later Finaliza runs no hook.
        m_inicializado = false;
    }
    if (empresa.empty()) return 0;

    // Stored before the hook runs, so OnInicializa can read them through the getters.
    m_dadosInicializa.SetEmpresa(empresa);
    m_dadosInicializa.SetUsuario(usuario);
    m_dadosInicializa.SetNumeroSessao(numeroSessao);

    if (const long status = OnInicializa(); status != 0) return status;
    m_inicializado = true;
    return 0;
}

long CZVInicializador::InicializaSemEmpresa() {
    if (m_inicializado) {
        if (const long status = OnFinaliza(); status != 0) return status;
        m_inicializado = false;
    }
    m_dadosInicializa.Limpar();
    m_inicializado = true;
    return 0;
}

long CZVInicializador::Finaliza() {
    if (!m_inicializado) return 0;
    if (const long status = OnFinaliza(); status != 0) return status;
    m_inicializado = false;
    return 0;
}

void CZVInicializador::SetMostrarMensagens(bool mostrar) {
    m_mostrarMensagens = mostrar;
    OnSetMostrarMensagens();
}
