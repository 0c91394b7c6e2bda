#pragma once
// CTemporariosSessoes: which session had each temporary file of the server
// made (a DAV's PDF, a tax file, a map's form, a data report), by company and
// exact name. The file is that session's to fetch and remove; making the same
// name again moves it to the session that made it last. Each session keeps
// only its latest few names and the record its latest many, so that neither a
// session nor all of them grow it without bound; a name that left the record
// is a supervisor's to fetch or remove. Thread-safe.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

class CTemporariosSessoes {
public:
    static constexpr size_t kPorSessao = 16;
    static constexpr size_t kMaximo = 1024;

    // The file was made for the session.
    void Registra(const std::string& empresa, const std::string& nome, int32_t sessao);
    // Whether the session had the file made (and it is still recorded).
    bool DaSessao(const std::string& empresa, const std::string& nome, int32_t sessao) const;
    // The file was removed.
    void Remove(const std::string& empresa, const std::string& nome);

private:
    struct Entrada {
        std::string empresa;
        std::string nome;
        int32_t sessao = 0;
    };
    // Remove, under the lock already held.
    void Tira(const std::string& empresa, const std::string& nome);

    mutable std::mutex m_trava;
    std::deque<Entrada> m_entradas;  // oldest first
};
