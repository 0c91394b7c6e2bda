#pragma once
// Sessions of the stand-in: Inicializa opens one for a company (and a user
// when one is given) and fills the caller's two words with its number and a
// random tag; every later call must bring both back (the report generator
// brings only the tag). Sessions live in the process; Finaliza ends one.
// Chamada checks a call's session and opens the base for it.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "simuladores/erp/BaseVelmo.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"

// Entry points keep C names and default visibility; everything else is hidden.
#define VELMO_EXPORTA extern "C" __attribute__((visibility("default")))

namespace velmo_erp {

struct Sessao {
    uint32_t numero = 0;
    uint32_t tag = 0;
    int64_t empresaId = 0;
    uint32_t usuario = 0;
};

class Sessoes {
public:
    // Registers a session and fills bloco; false when no tag could be drawn.
    static bool Abre(uint32_t* bloco, int64_t empresaId, uint32_t usuario);
    static std::optional<Sessao> Busca(const uint32_t* bloco);
    static std::optional<Sessao> BuscaPorTag(const uint32_t* tag);
    static void Fecha(const uint32_t* bloco);
};

// Fills the library's error record with one of the stand-in's codes; 0, the
// entry point's answer for a failure.
int32_t Falha(REG_VQQH_ERRO* erro, Erro codigo);

// A text into a fixed field, cut to leave its zero.
template <std::size_t N>
void CopiaTexto(char (&campo)[N], const std::string& texto) {
    const std::size_t n = texto.size() < N - 1 ? texto.size() : N - 1;
    for (std::size_t i = 0; i < N; ++i) campo[i] = i < n ? texto[i] : '\0';
}

// A text read from a fixed field of the caller: nullopt when it has no zero.
template <std::size_t N>
std::optional<std::string> LeCampo(const char (&campo)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (campo[i] == '\0') return std::string(campo, i);
    }
    return std::nullopt;
}

// One call inside a session: checks the session words (or the tag alone) and
// opens the base; on failure the error record is filled and Ok() is false.
class Chamada {
public:
    enum class Tipo { Sessao, Tag, SemSessao };
    Chamada(const uint32_t* sessao, REG_VQQH_ERRO* erro, Tipo tipo = Tipo::Sessao);

    bool Ok() const { return m_ok; }
    int32_t Falha(Erro codigo) { return velmo_erp::Falha(m_erro, codigo); }
    Base& GetBase() { return m_base; }
    sqlite3* Db() const { return m_base.Db(); }
    const Sessao& GetSessao() const { return m_sessao; }

private:
    REG_VQQH_ERRO* m_erro;
    Base m_base;
    Sessao m_sessao;
    bool m_ok = false;
};

// A zeroed array of n records in the caller's list pair.
template <class R>
R* NovaLista(REG_VQQH_PAR_LISTA* par, std::size_t n) {
    par->Quantidade = static_cast<uint32_t>(n);
    par->Lista = n == 0 ? nullptr : VQQH_AlocaArray<R>(n);
    return static_cast<R*>(par->Lista);
}

// A new array of the caller's allocator holding the records; null when none.
template <class R>
R* CopiaLista(const std::vector<R>& itens) {
    if (itens.empty()) return nullptr;
    R* array = VQQH_AlocaArray<R>(itens.size());
    std::memcpy(static_cast<void*>(array), itens.data(), itens.size() * sizeof(R));
    return array;
}

}  // namespace velmo_erp
