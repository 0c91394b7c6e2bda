#pragma once
// CProcessManager: finds a running program and brings it to the front. A
// program runs for this installation while it holds its lock file there
// ("<installation folder>/<name>.lock", its process id inside), whatever
// else of that name runs; the list of /proc is only listed. A program is
// raised through the activation socket its CAtivacaoPrograma listens on,
// named after its process id in the user's private folder. One per use, on
// the caller's stack.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TravaExecucao;
namespace processossistema {
class OuvinteLocal;
}

class CProcessManager {
public:
    struct PROCESS {
        std::string nome;  // executable name, lower case, without extension
        uint32_t pid = 0;
    };

    // Fills the list; its size.
    int CarregaProcessos();
    // The program of that name (lower-cased, compared without its extension)
    // that runs for this installation raised; false when none runs or it
    // does not answer. Copies of other installations are never asked.
    bool AtivaProcesso(const std::string& executavel);
    // The first listed process of that name (compared as AtivaProcesso
    // does); 0 when none.
    uint32_t ProcuraProcesso(const std::string& executavel);
    // Asks the process to come to the front; true when it answered.
    bool AtivaJanelaProcesso(uint32_t pid);
    const std::vector<PROCESS>& GetProcessos() const { return m_processos; }

    // Lower case, without folder and without the text after the last dot.
    static std::string NomeProcesso(const std::string& executavel);
    // The activation socket of a process.
    static std::string CaminhoAtivacao(uint32_t pid);
    // The lock file of the program in the installation folder pasta; empty
    // when pasta is not absolute or the name (as NomeProcesso gives it) is
    // not letters, digits, "_" and "-".
    static std::string CaminhoTrava(const std::string& pasta, const std::string& executavel);
    // The process that holds the program's lock in this installation's
    // folder; 0 when none does (or its id is not written yet).
    static uint32_t ProcessoDaInstalacao(const std::string& executavel);

private:
    bool m_aceitaOcultas = false;
    uint32_t m_pidProcurado = 0;
    std::vector<PROCESS> m_processos;
};

// What each program owns to be found and raised: this installation's lock
// of the program, held from its start for the object's life, and the
// listener through which a request to come to the front runs aoAtivar (on
// the listener's thread; a wx program hands it to its UI thread).
class CAtivacaoPrograma {
public:
    CAtivacaoPrograma();
    ~CAtivacaoPrograma();
    CAtivacaoPrograma(const CAtivacaoPrograma&) = delete;
    CAtivacaoPrograma& operator=(const CAtivacaoPrograma&) = delete;

    // Takes the lock named after this process's executable in the
    // installation folder; false when another copy holds it (this one then
    // runs unclaimed, as a second copy always could) or there is no folder.
    bool TomaTrava();
    bool Inicia(std::function<void()> aoAtivar);
    void Para();

private:
    std::unique_ptr<TravaExecucao> m_trava;
    std::unique_ptr<processossistema::OuvinteLocal> m_ouvinte;
};
