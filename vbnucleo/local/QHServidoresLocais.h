#pragma once
// CQHServidoresLocais: the server objects of one company living in this
// process. Each is made on first use with the set's company, user, session
// and local-base flag, and kept until the set is initialised with other data
// or destroyed. A getter that cannot give an initialised object answers null
// and leaves the reason (status and the object's server code) in
// GetUltimoErro. The set owns its objects; callers borrow them.

#include <cstdint>
#include <memory>

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CServidorMestre;
class CServidorConexaoVelmo;
class CServidorPVDAV;
class CServidorCupomFiscal;
class CServidorMapaResumo;

class CQHServidoresLocais : public CZVInicializador {
public:
    // Server codes of the objects, as they go into error records.
    static constexpr uint32_t kCodigoMestre = 1151;
    static constexpr uint32_t kCodigoVelmo = 1152;
    static constexpr uint32_t kCodigoCupomFiscal = 1153;
    static constexpr uint32_t kCodigoMapaResumo = 1156;
    static constexpr uint32_t kCodigoPVDAV = 1157;

    CQHServidoresLocais();
    CQHServidoresLocais(const CQHServidoresLocais&) = delete;
    CQHServidoresLocais& operator=(const CQHServidoresLocais&) = delete;
    ~CQHServidoresLocais() override;

    // An object found stored but not initialised (made by
    // GetServidorMestreSemInicializa, or whose start failed before) is
    // initialised again here, so one failed start or one version check does
    // not leave it unusable for the life of the set.
    CServidorMestre* GetServidorMestre();
    // Made when absent, never initialised here; never null.
    CServidorMestre* GetServidorMestreSemInicializa();
    CServidorConexaoVelmo* GetServidorVelmo();
    CServidorPVDAV* GetServidorPVDAV();
    CServidorCupomFiscal* GetServidorCupomFiscal();
    CServidorMapaResumo* GetServidorMapaResumo();

    // The flag handed to objects made afterwards (true after construction:
    // the replicated base of this machine; false: the company's data folder,
    // as a server program wants). Objects already made keep theirs.
    void SetBaseLocal(bool local) { m_baseLocal = local; }
    bool GetBaseLocal() const { return m_baseLocal; }

    const CQHDadosErro& GetUltimoErro() const { return m_ultimoErro; }

protected:
    long OnInicializa() override { return 0; }
    // Releases every object and clears the last error.
    long OnFinaliza() override;

private:
    template <class S>
    S* Obtem(std::unique_ptr<S>& objeto, uint32_t codigo, bool inicializa);
    void ReleaseInterfaces();

    std::unique_ptr<CServidorMestre> m_mestre;
    std::unique_ptr<CServidorConexaoVelmo> m_velmo;
    std::unique_ptr<CServidorPVDAV> m_pvdav;
    std::unique_ptr<CServidorCupomFiscal> m_cupomFiscal;
    std::unique_ptr<CServidorMapaResumo> m_mapaResumo;
    CQHDadosErro m_ultimoErro;
    bool m_baseLocal = true;
};
