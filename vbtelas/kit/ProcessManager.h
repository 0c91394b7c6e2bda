#pragma once
// CProcessManager: finds a running program by its executable name and brings
// it to the front. Programs are read from /proc; a program is raised through
// the activation socket its CAtivacaoPrograma listens on, named after its
// process id in the user's private folder. One per use, on the caller's stack.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // The first process with the name (lower-cased, compared without its
    // extension) raised; false when none runs or none answers.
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

private:
    bool m_aceitaOcultas = false;
    uint32_t m_pidProcurado = 0;
    std::vector<PROCESS> m_processos;
};

// The listener each program owns: a request to come to the front runs
// aoAtivar (on the listener's thread; a wx program hands it to its UI thread).
class CAtivacaoPrograma {
public:
    CAtivacaoPrograma();
    ~CAtivacaoPrograma();
    CAtivacaoPrograma(const CAtivacaoPrograma&) = delete;
    CAtivacaoPrograma& operator=(const CAtivacaoPrograma&) = delete;

    bool Inicia(std::function<void()> aoAtivar);
    void Para();

private:
    std::unique_ptr<processossistema::OuvinteLocal> m_ouvinte;
};
