#pragma once
// The merge that every ERP table of the update run shares: stored records
// keep their positions; a record the ERP still lists is overwritten in place,
// one it no longer lists is marked deleted, new ones are appended. Records are
// handled as bytes at the offsets of their layouts.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "vbnucleo/base/QHArqEx.h"

namespace mesclagem_velmo {

template <class T>
T Le(const uint8_t* registro, size_t offset) {
    T valor;
    std::memcpy(&valor, registro + offset, sizeof valor);
    return valor;
}
template <class T>
void Poe(uint8_t* registro, size_t offset, T valor) {
    std::memcpy(registro + offset, &valor, sizeof valor);
}

// The engine's number OR 0x80040000, or 0.
inline int32_t Status(int codigo) {
    return codigo == 0 ? 0 : static_cast<int32_t>(0x80040000u | static_cast<uint32_t>(codigo));
}

// Records of a file (header excluded); 0 for an empty or missing file.
inline int64_t Quantidade(CQHArqEx* arquivo) {
    const int64_t n = arquivo->GetQuantidadeRegistros();
    return n < 0 ? 0 : n;
}

// Records read at a time before any of them is written back: every write
// drops the engine's read caches, so reading one record, writing it and
// reading the next would refill the cache window for every record.
inline constexpr int64_t kLote = 512;

// Calls visita(p, bytes) for the records 1..n of arquivo in position order;
// visita may write the record it is shown (or any other file). The first
// negative result, or a read failure as Status, ends the walk.
template <class FVisita>
int32_t PercorreEmLotes(CQHArqEx* arquivo, uint32_t tamanho, int64_t n, FVisita visita) {
    std::vector<uint8_t> lote(static_cast<size_t>(tamanho) * static_cast<size_t>(kLote));
    for (int64_t inicio = 1; inicio <= n; inicio += kLote) {
        const int64_t fim = std::min(n, inicio + kLote - 1);
        for (int64_t p = inicio; p <= fim; ++p) {
            uint8_t* r = lote.data() + static_cast<size_t>(p - inicio) * tamanho;
            std::fill(r, r + tamanho, 0);
            if (const int e = arquivo->LeRegistro(p, r); e != 0) return Status(e);
        }
        for (int64_t p = inicio; p <= fim; ++p) {
            uint8_t* r = lote.data() + static_cast<size_t>(p - inicio) * tamanho;
            if (const int32_t v = visita(p, r); v < 0) return v;
        }
    }
    return 0;
}

struct Tabela {
    uint32_t tamanho;
    size_t offsetExcluido;
    bool carimbado;
};

// Merges `quantidade` list elements into arquivo. chaveRegistro(bytes) and
// chaveElemento(i) give comparable 64-bit keys; considera(bytes) leaves out
// the records that belong to another pass; grava(posicao, i) writes element
// i at posicao (0 appends); carimba(bytes) stamps. A stored record takes the
// first element of its key not yet taken, as a search of the remaining list
// would; elements left over are appended in list order.
template <class FChaveRegistro, class FChaveElemento, class FConsidera, class FGrava,
          class FCarimba>
int32_t Mescla(CQHArqEx* arquivo, int quantidade, const Tabela& tabela,
               FChaveRegistro chaveRegistro, FChaveElemento chaveElemento, FConsidera considera,
               FGrava grava, FCarimba carimba) {
    struct Fila {
        std::vector<int> indices;
        size_t proximo = 0;
    };
    std::unordered_map<uint64_t, Fila> porChave;
    porChave.reserve(static_cast<size_t>(quantidade > 0 ? quantidade * 121 / 100 : 17));
    for (int i = 0; i < quantidade; ++i) porChave[chaveElemento(i)].indices.push_back(i);
    std::vector<bool> feito(static_cast<size_t>(quantidade), false);

    const int32_t r = PercorreEmLotes(
        arquivo, tabela.tamanho, Quantidade(arquivo), [&](int64_t p, uint8_t* registro) -> int32_t {
            if (!considera(registro)) return 0;
            int achado = -1;
            if (auto it = porChave.find(chaveRegistro(registro)); it != porChave.end()) {
                Fila& fila = it->second;
                if (fila.proximo < fila.indices.size()) achado = fila.indices[fila.proximo++];
            }
            if (achado >= 0) {
                feito[static_cast<size_t>(achado)] = true;
                return grava(p, achado);
            }
            if (registro[tabela.offsetExcluido] != 0) return 0;
            registro[tabela.offsetExcluido] = 1;
            if (tabela.carimbado) carimba(registro);
            int64_t posicao = p;
            return Status(arquivo->GravaRegistro(registro, &posicao));
        });
    if (r < 0) return r;
    for (int i = 0; i < quantidade; ++i) {
        if (feito[static_cast<size_t>(i)]) continue;
        if (const int32_t r = grava(0, i); r < 0) return r;
    }
    return 0;
}

}  // namespace mesclagem_velmo
