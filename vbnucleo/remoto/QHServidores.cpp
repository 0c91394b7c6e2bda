/*
 * Creates, initialises and releases server objects on demand. The getters go through Obtem, which
 * fills an empty slot from a shared factory, initialises the object when asked and returns a
 * pointer the holder still owns. GetConexaoVelmo works in similar stages for the in-process
 * binding: make, load, open. Both clear the last-error record on entry, so a failure must be read
 * before the next request. Finalising or destroying the holder runs ReleaseInterfaces, after which
 * pointers handed out earlier dangle.
 */
#include "vbnucleo/remoto/QHServidores.h"

#include <utility>

#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

// One factory for the whole process, built on first use; the reference lets DefineFabrica replace
// it.
CQHServidores::FabricaInterface& Fabrica() {
    static CQHServidores::FabricaInterface fabrica = CriaInstanciaRemota;
    return fabrica;
}

// Slots in the order the objects are released.
std::size_t Indice(EServidorAcesso servidor) {
    switch (servidor) {
        case EServidorAcesso::Mestre:
            return 0;
        case EServidorAcesso::Velmo:
            return 1;
        case EServidorAcesso::PVDAV:
            return 2;
        case EServidorAcesso::Cupom:
            return 3;
        case EServidorAcesso::MapaResumo:
            return 4;
        case EServidorAcesso::Relatorios:
            return 5;
        case EServidorAcesso::Integracao:
        default:
            return 6;
    }
}

// Part of a failure as the holder reports it: status and server code only.
void Falhou(CQHDadosErro& erro, long status, EServidorAcesso servidor) {
    erro.SetHr(static_cast<int32_t>(status));
    erro.SetCodigoServidor(static_cast<uint32_t>(servidor));
}

}  // namespace

long CriaInstanciaRemota(EServidorAcesso servidor, std::unique_ptr<CInterfaceRemota>* interface) {
    long status = 0;
    std::shared_ptr<CCanalCliente> canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
    if (!canal) return status;
    *interface = std::make_unique<CInterfaceRemota>(std::move(canal), servidor);
    return 0;
}

void CQHServidores::DefineFabrica(FabricaInterface fabrica) {
    // Calling an empty std::function would throw in Obtem, so an empty argument becomes the
    // default.
    Fabrica() = fabrica ? std::move(fabrica) : FabricaInterface(CriaInstanciaRemota);
}

CQHServidores::CQHServidores() = default;

CQHServidores::~CQHServidores() {
    // Finaliza has to run before the base destructor, where virtual calls no longer reach
    // OnFinaliza. The release after it covers a holder never initialised, which may still hold
    // objects.
    if (EstaInicializado()) Finaliza();
    ReleaseInterfaces();
}

long CQHServidores::OnFinaliza() {
    ReleaseInterfaces();
    // Cleared last, because releasing the binding can write to the record.
    m_ultimoErro.Limpar();
    return 0;
}

CInterfaceRemota* CQHServidores::Obtem(EServidorAcesso servidor, bool inicializa) {
    m_ultimoErro.Limpar();
    Objeto& objeto = m_objetos[Indice(servidor)];
    if (!objeto.interface) {
        std::unique_ptr<CInterfaceRemota> nova;
        const long status = Fabrica()(servidor, &nova);
        // A factory that reports success but leaves no object counts as kFalha.
        if (status < 0 || !nova) {
            Falhou(m_ultimoErro, status < 0 ? status : canal::kFalha, servidor);
            return nullptr;
        }
        // Stored before initialisation, so a failed Inicializa keeps the object for the retry.
        objeto.interface = std::move(nova);
    }
    // The ERP master data serves the company list before a company is
    // chosen: it is initialised only once the holder is.
    const bool podeInicializar = servidor != EServidorAcesso::Velmo || EstaInicializado();
    if (inicializa && !objeto.inicializado && podeInicializar) {
        const long status = objeto.interface->Inicializa();
        if (status < 0) {
            Falhou(m_ultimoErro, status, servidor);
            return nullptr;
        }
        objeto.inicializado = true;
    }
    return objeto.interface.get();
}

CConexaoVelmo* CQHServidores::GetConexaoVelmo() {
    m_ultimoErro.Limpar();
    if (m_conexaoVelmo && m_velmoAberto) return m_conexaoVelmo.get();
    // A binding that failed is tried again at the next request.
    if (!m_conexaoVelmo) m_conexaoVelmo = std::make_unique<CConexaoVelmo>();
    if (!m_conexaoVelmo->Carregada() && !m_conexaoVelmo->CarregaDll(&m_ultimoErro)) {
        // The loader's own details are dropped; the caller sees kFalha, Mestre's code and error 2.
        m_ultimoErro.Limpar();
        Falhou(m_ultimoErro, canal::kFalha, EServidorAcesso::Mestre);
        m_ultimoErro.SetCodigoErro(2);
        return nullptr;
    }
    // On failure m_velmoAberto stays false, so the next request tries to open again.
    if (!m_conexaoVelmo->Inicializa(&m_ultimoErro, GetDadosInicializa())) return nullptr;
    m_velmoAberto = true;
    return m_conexaoVelmo.get();
}

void CQHServidores::ReleaseInterfaces() {
    for (Objeto& objeto : m_objetos) {
        objeto.interface.reset();
        objeto.inicializado = false;
    }
    if (m_conexaoVelmo) {
        m_ultimoErro.Limpar();
        if (m_conexaoVelmo->Carregada()) m_conexaoVelmo->Finaliza(&m_ultimoErro);
        m_conexaoVelmo.reset();
    }
    m_velmoAberto = false;
}
