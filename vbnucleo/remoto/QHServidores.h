#pragma once
// CQHServidores: the client's hold on the seven server objects of the server
// program and on the in-process ERP binding that the report generator uses.
// Each object is made on first request and initialised with the holder's
// company, user and session; a held object that is not initialised yet (or
// whose initialisation failed) is initialised again at the next request. The
// last failure stays in the holder's error record, with the object's server
// code.

#include <array>
#include <functional>
#include <memory>

#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/registros/ZVInicializador.h"
#include "vbnucleo/remoto/InterfaceRemota.h"

class CConexaoVelmo;

// Makes one server object of the server program: the channel of this
// machine's settings. 0 or the failure's status.
long CriaInstanciaRemota(EServidorAcesso servidor, std::unique_ptr<CInterfaceRemota>* interface);

class CQHServidores : public CZVInicializador {
public:
    using FabricaInterface = std::function<long(EServidorAcesso, std::unique_ptr<CInterfaceRemota>*)>;

    CQHServidores();
    ~CQHServidores() override;
    CQHServidores(const CQHServidores&) = delete;
    CQHServidores& operator=(const CQHServidores&) = delete;

    CInterfaceRemota* GetIQHMestre() { return Obtem(EServidorAcesso::Mestre, true); }
    CInterfaceRemota* GetIConexaoVelmo() { return Obtem(EServidorAcesso::Velmo, true); }
    CInterfaceRemota* GetIQHPVDAV() { return Obtem(EServidorAcesso::PVDAV, true); }
    CInterfaceRemota* GetICupomFiscal() { return Obtem(EServidorAcesso::Cupom, true); }
    CInterfaceRemota* GetIQHMapaResumo() { return Obtem(EServidorAcesso::MapaResumo, true); }
    CInterfaceRemota* GetIQHRelatorios() { return Obtem(EServidorAcesso::Relatorios, true); }
    CInterfaceRemota* GetIQHIntegracao() { return Obtem(EServidorAcesso::Integracao, true); }
    CInterfaceRemota* GetIQHMestreSemInicializa() { return Obtem(EServidorAcesso::Mestre, false); }
    CInterfaceRemota* GetIConexaoVelmoSemInicializa() {
        return Obtem(EServidorAcesso::Velmo, false);
    }
    // The getter of the object that answers with that server code.
    CInterfaceRemota* Get(EServidorAcesso servidor) { return Obtem(servidor, true); }

    // The ERP binding: made, bound and opened with the holder's data on first use.
    CConexaoVelmo* GetConexaoVelmo();

    const CQHDadosErro& GetUltimoErro() const { return m_ultimoErro; }

    // Tests make the objects their own way; empty restores CriaInstanciaRemota.
    static void DefineFabrica(FabricaInterface fabrica);

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override;

private:
    CInterfaceRemota* Obtem(EServidorAcesso servidor, bool inicializa);
    void ReleaseInterfaces();

    struct Objeto {
        std::unique_ptr<CInterfaceRemota> interface;
        bool inicializado = false;
    };
    std::array<Objeto, 7> m_objetos;
    std::unique_ptr<CConexaoVelmo> m_conexaoVelmo;
    bool m_velmoAberto = false;
    CQHDadosErro m_ultimoErro;
};
