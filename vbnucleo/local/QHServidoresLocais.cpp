/*
 * Makes the server objects on demand and hands out borrowed pointers to them. The server getters
 * go through Obtem, which stores the object, starts it with the set's own data and records a
 * failed start in m_ultimoErro. Finalising or destroying the set releases the objects in one fixed
 * order.
 */
#include "vbnucleo/local/QHServidoresLocais.h"

#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

CQHServidoresLocais::CQHServidoresLocais() = default;

CQHServidoresLocais::~CQHServidoresLocais() {
    Finaliza();
    // Repeating the release is harmless, as reset on an empty pointer does nothing. Anything still
    // held here would otherwise go in reverse order of declaration, the master last instead of
    // first.
    ReleaseInterfaces();
}

long CQHServidoresLocais::OnFinaliza() {
    ReleaseInterfaces();
    m_ultimoErro.Limpar();
    return 0;
}

void CQHServidoresLocais::ReleaseInterfaces() {
    // Each destruction finalises its object; this order is the one the
    // objects were designed to go in.
    m_mestre.reset();
    m_velmo.reset();
    m_pvdav.reset();
    m_cupomFiscal.reset();
    m_mapaResumo.reset();
}

template <class S>
S* CQHServidoresLocais::Obtem(std::unique_ptr<S>& objeto, uint32_t codigo, bool inicializa) {
    m_ultimoErro.Limpar();
    if (!objeto) {
        objeto = std::make_unique<S>();
        objeto->SetBaseLocal(m_baseLocal);
    } else if (objeto->EstaInicializado()) {
        return objeto.get();
    }
    if (!inicializa) return objeto.get();
    const CQHDadosInicializa dados = GetDadosInicializa();
    const long status =
        objeto->Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
    // Only a negative status counts as failure. The object stays stored, so the next request skips
    // the creation and tries Inicializa again; a zero or positive status hands it out even if
    // EstaInicializado is still false.
    if (status < 0) {
        // Kind stays 0 as cleared: callers see the status and the object only.
        m_ultimoErro.SetHr(static_cast<int32_t>(status));
        m_ultimoErro.SetCodigoServidor(codigo);
        return nullptr;
    }
    return objeto.get();
}

CServidorMestre* CQHServidoresLocais::GetServidorMestre() {
    return Obtem(m_mestre, kCodigoMestre, true);
}

CServidorMestre* CQHServidoresLocais::GetServidorMestreSemInicializa() {
    return Obtem(m_mestre, kCodigoMestre, false);
}

CServidorConexaoVelmo* CQHServidoresLocais::GetServidorVelmo() {
    return Obtem(m_velmo, kCodigoVelmo, true);
}

CServidorPVDAV* CQHServidoresLocais::GetServidorPVDAV() {
    return Obtem(m_pvdav, kCodigoPVDAV, true);
}

CServidorCupomFiscal* CQHServidoresLocais::GetServidorCupomFiscal() {
    return Obtem(m_cupomFiscal, kCodigoCupomFiscal, true);
}

CServidorMapaResumo* CQHServidoresLocais::GetServidorMapaResumo() {
    return Obtem(m_mapaResumo, kCodigoMapaResumo, true);
}
