#pragma once
// CZVInicializador: base of every object that opens data for a company, user
// and session. Inicializa/Finaliza run the OnInicializa/OnFinaliza hooks and
// report their statuses unchanged. Every subclass's destructor must call
// Finaliza itself, so each level finalises its own part, most derived first.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/registros/TZVBase.h"

class CZVInicializador : public TZVBase {
public:
    CZVInicializador() = default;
    // Copies the initialisation data and the three flags; no hook runs.
    CZVInicializador(const CZVInicializador&) = default;
    CZVInicializador& operator=(const CZVInicializador&) = default;
    // Runs no hook: its own hooks are abstract by then.
    ~CZVInicializador() override = default;

    // Same company, user and session, not forced: nothing happens. Otherwise
    // finalises first when initialised, then (for a non-empty company) stores
    // the three values and calls OnInicializa. Returns 0 or a hook's status.
    long Inicializa(const std::string& empresa, uint32_t usuario, int32_t numeroSessao);
    // Initialised with no company, user 0 and session 0; OnInicializa not called.
    long InicializaSemEmpresa();
    // Finalises when initialised; a failed OnFinaliza keeps the object initialised.
    long Finaliza();

    bool EstaInicializado() const { return m_inicializado; }
    CQHDadosInicializa GetDadosInicializa() const { return m_dadosInicializa; }
    std::string GetEmpresa() const { return m_dadosInicializa.GetEmpresa(); }
    uint32_t GetUsuario() const { return m_dadosInicializa.GetUsuario(); }
    int32_t GetNumeroSessao() const { return m_dadosInicializa.GetNumeroSessao(); }

    void SetMostrarMensagens(bool mostrar);
    bool GetPodeMostrarMensagens() const { return m_mostrarMensagens; }
    void SetForcarInicializacao(bool forcar) { m_forcarInicializacao = forcar; }

protected:
    // 0 for success or a negative status of the data layer.
    virtual long OnInicializa() = 0;
    virtual long OnFinaliza() = 0;
    // Called after the show-messages flag changed.
    virtual void OnSetMostrarMensagens() {}

private:
    CQHDadosInicializa m_dadosInicializa;
    bool m_inicializado = false;
    bool m_mostrarMensagens = false;
    bool m_forcarInicializacao = false;
};
