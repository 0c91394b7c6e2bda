#pragma once
// CTemporariosBuscados: the server's temporary files that one session has
// fetched and not yet removed. A session may remove those without the
// supervisor right, since they were made for it (a DAV's PDF, a tax file) and
// would stay behind otherwise. Only the latest few names are kept: a peer that
// fetches without removing cannot grow it.

#include <cstddef>
#include <deque>
#include <string>

class CTemporariosBuscados {
public:
    static constexpr size_t kMaximo = 16;

    // A name fetched; the oldest leaves when the record is full.
    void Registra(const std::string& nome);
    // Whether the exact name is held.
    bool Contem(const std::string& nome) const;
    // The name leaves the record.
    void Remove(const std::string& nome);

private:
    std::deque<std::string> m_nomes;
};
