#pragma once
// The operation rows of OperacoesAcesso.def as data: a number per operation
// (its method number on the wire) and a table of name, server, warning
// numbers and parameter count, in the order of the back-end contract.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "vbnucleo/acesso/MacrosOperacoes.h"
#include "vbnucleo/acesso/TiposAcesso.h"

enum EOperacaoAcesso : uint16_t {
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) OperacaoAcesso_##Nome,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
    QuantidadeOperacoesAcesso
};

struct OperacaoAcesso {
    std::string_view nome;
    EServidorAcesso servidor;
    uint32_t avisoLocal;   // 0 when the local base offers it
    uint32_t avisoRemoto;  // 0 when the remote back end calls the server
    int parametros;        // before the error record
};

inline constexpr OperacaoAcesso kOperacoesAcesso[] = {
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    {#Nome, EServidorAcesso::Servidor, AvisoLocal, AvisoRemoto, QH_PP_CONTA(__VA_ARGS__)},
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
static_assert(std::size(kOperacoesAcesso) == QuantidadeOperacoesAcesso);
static_assert(QuantidadeOperacoesAcesso == 162, "the back-end contract has 162 operations");

// Number of operations that the local base does not offer.
constexpr int QuantidadeNaoOferecidasLocal() {
    int n = 0;
    for (const auto& op : kOperacoesAcesso) n += op.avisoLocal != 0;
    return n;
}
static_assert(QuantidadeNaoOferecidasLocal() == 85);
