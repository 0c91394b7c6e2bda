/*
 * Raises a running program and makes this one able to be raised. The asking side goes from the
 * executable name to the lock path, from the lock to the process id holding it, and from that id
 * to a socket, where it sends one word and expects another. The asked side takes the same lock and
 * listens on the socket of its own id, so both must build their paths through the same functions.
 * The process list serves only the search by name and plays no part in raising.
 */
#include "vbtelas/kit/ProcessManager.h"

#include <unistd.h>

#include <cctype>

#include "plataforma/Processo.h"
#include "plataforma/ProcessosSistema.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TravaExecucao.h"
#include "vbnucleo/base/QHPastas.h"

namespace {

// Both ends compare these words exactly, so programs that raise each other must agree on them.
const char* const kPedido = "ATIVA";
const char* const kResposta = "OK";

std::string PastaAtivacao() {
    const std::string base = GetDiretorioTemporario();
    if (base.empty()) return {};
    const std::string pasta = base + "ativacao";
    // The folder is created as part of asking for the path. Empty means failure, and callers then
    // go without activation.
    return sistemaarquivos::CriaPastaPrivada(pasta) ? pasta + "/" : std::string();
}

}  // namespace

std::string CProcessManager::NomeProcesso(const std::string& executavel) {
    std::string nome = executavel;
    size_t barra = nome.find_last_of("/\\");
    if (barra != std::string::npos) nome.erase(0, barra + 1);
    size_t ponto = nome.rfind('.');
    // A dot in first place is no extension: "Vendas.EXE" becomes "vendas", but ".perfil" stays
    // whole.
    if (ponto != std::string::npos && ponto > 0) nome.erase(ponto);
    for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return nome.substr(0, 99);
}

std::string CProcessManager::CaminhoAtivacao(uint32_t pid) {
    const std::string pasta = PastaAtivacao();
    return pasta.empty() ? std::string() : pasta + std::to_string(pid) + ".sock";
}

std::string CProcessManager::CaminhoTrava(const std::string& pasta, const std::string& executavel) {
    // Never relative: the lock would follow the working folder.
    if (pasta.empty() || pasta[0] != '/') return {};
    const std::string nome = NomeProcesso(executavel);
    if (nome.empty()) return {};
    // Only the last extension is gone by now, so "Vendas.exe" in "/opt/app" gives
    // "/opt/app/vendas.lock", while "a.b.exe" still holds a dot and is refused.
    for (char c : nome)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return {};
    return pasta + (pasta.back() == '/' ? "" : "/") + nome + ".lock";
}

uint32_t CProcessManager::ProcessoDaInstalacao(const std::string& executavel) {
    const std::string trava = CaminhoTrava(GetPastaInstalacao(), executavel);
    pid_t dono = 0;
    if (trava.empty() || !TravaExecucao::Ocupada(trava, &dono) || dono <= 0) return 0;
    return static_cast<uint32_t>(dono);
}

int CProcessManager::CarregaProcessos() {
    m_processos.clear();
    // Id 0 is left out because ProcuraProcesso returns 0 for not found.
    for (const auto& p : processossistema::ListaProcessos())
        if (p.pid != 0) m_processos.push_back({NomeProcesso(p.executavel), static_cast<uint32_t>(p.pid)});
    return static_cast<int>(m_processos.size());
}

uint32_t CProcessManager::ProcuraProcesso(const std::string& executavel) {
    // Listed names carry no extension: the path's is dropped as well.
    const std::string nome = NomeProcesso(executavel);
    // The list is read once and then reused: a program started later is not found until
    // CarregaProcessos runs again.
    if (m_processos.empty()) CarregaProcessos();
    for (const auto& p : m_processos)
        if (p.nome == nome) return p.pid;
    return 0;
}

bool CProcessManager::AtivaProcesso(const std::string& executavel) {
    const uint32_t pid = ProcessoDaInstalacao(executavel);
    return pid != 0 && AtivaJanelaProcesso(pid);
}

bool CProcessManager::AtivaJanelaProcesso(uint32_t pid) {
    m_pidProcurado = pid;
    const std::string caminho = CaminhoAtivacao(pid);
    // Success needs the exact answer; any other text, empty included, counts as not raised.
    return !caminho.empty() && processossistema::PedeLocal(caminho, kPedido) == kResposta;
}

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members destroy.
CAtivacaoPrograma::CAtivacaoPrograma() = default;

CAtivacaoPrograma::~CAtivacaoPrograma() { Para(); }

bool CAtivacaoPrograma::TomaTrava() {
    const std::string trava =
        CProcessManager::CaminhoTrava(GetPastaInstalacao(), processo::CaminhoExecutavel());
    if (trava.empty()) return false;
    if (!m_trava) m_trava = std::make_unique<TravaExecucao>();
    return m_trava->Toma(trava);
}

bool CAtivacaoPrograma::Inicia(std::function<void()> aoAtivar) {
    // An earlier listener is stopped first, so calling again replaces the callback.
    Para();
    const std::string caminho = CProcessManager::CaminhoAtivacao(static_cast<uint32_t>(::getpid()));
    if (caminho.empty()) return false;
    m_ouvinte = std::make_unique<processossistema::OuvinteLocal>();
    // The callback is captured by copy, since it runs long after this call returns. The answer
    // goes out only once aoAtivar has finished, so a slow one keeps the asking program waiting. An
    // unknown request gets an empty answer.
    return m_ouvinte->Inicia(caminho, [aoAtivar](const std::string& pedido) -> std::string {
        if (pedido != kPedido) return {};
        if (aoAtivar) aoAtivar();
        return kResposta;
    });
}

// Does nothing without a listener, so it may be called repeatedly. The lock stays held.
void CAtivacaoPrograma::Para() {
    if (m_ouvinte) m_ouvinte->Para();
    m_ouvinte.reset();
}
