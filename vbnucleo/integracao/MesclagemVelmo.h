#pragma once
// The merge that every ERP table of the update run shares: stored records
// keep their positions; a record the ERP still lists is overwritten in place,
// one it no longer lists is marked deleted, new ones are appended. Records are
// handled as bytes at the offsets of their layouts.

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

    const int64_t n = Quantidade(arquivo);
    std::vector<uint8_t> registro(tabela.tamanho);
    for (int64_t p = 1; p <= n; ++p) {
        std::fill(registro.begin(), registro.end(), 0);
        if (const int e = arquivo->LeRegistro(p, registro.data()); e != 0) return Status(e);
        if (!considera(registro.data())) continue;
        int achado = -1;
        if (auto it = porChave.find(chaveRegistro(registro.data())); it != porChave.end()) {
            Fila& fila = it->second;
            if (fila.proximo < fila.indices.size()) achado = fila.indices[fila.proximo++];
        }
        if (achado >= 0) {
            feito[static_cast<size_t>(achado)] = true;
            if (const int32_t r = grava(p, achado); r < 0) return r;
        } else if (registro[tabela.offsetExcluido] == 0) {
            registro[tabela.offsetExcluido] = 1;
            if (tabela.carimbado) carimba(registro.data());
            int64_t posicao = p;
            if (const int e = arquivo->GravaRegistro(registro.data(), &posicao); e != 0)
                return Status(e);
        }
    }
    for (int i = 0; i < quantidade; ++i) {
        if (feito[static_cast<size_t>(i)]) continue;
        if (const int32_t r = grava(0, i); r < 0) return r;
    }
    return 0;
}

}  // namespace mesclagem_velmo
