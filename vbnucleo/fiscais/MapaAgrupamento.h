#pragma once
// MapaAgrupamento<K, V>: the grouping map of the data reports. Its bucket
// count and key hash are the report's own, and it is walked bucket by bucket
// from bucket 0, each bucket newest key first, because the report's lines
// come out in that order. Never resized.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class K, class V>
class MapaAgrupamento {
public:
    using Hash = std::function<uint32_t(const K&)>;

    // A bucket count of 0 counts as 1.
    MapaAgrupamento(uint32_t baldes, Hash hash)
        : m_hash(std::move(hash)), m_baldes(baldes == 0 ? 1 : baldes) {}

    // The key's value; a new key (value-initialised) goes to its bucket's front.
    V& operator[](const K& chave) {
        const uint32_t hash = m_hash(chave);
        std::vector<Entrada>& balde = m_baldes[hash % m_baldes.size()];
        for (Entrada& e : balde) {
            if (e.hash == hash && e.chave == chave) return *e.valor;
        }
        // Kept newest last; walked backwards.
        balde.push_back(Entrada{hash, chave, std::make_unique<V>()});
        ++m_quantidade;
        return *balde.back().valor;
    }

    const V* Busca(const K& chave) const {
        const uint32_t hash = m_hash(chave);
        for (const Entrada& e : m_baldes[hash % m_baldes.size()]) {
            if (e.hash == hash && e.chave == chave) return e.valor.get();
        }
        return nullptr;
    }

    // Calls f(key, value) in the map's order; stops at the first negative
    // answer and returns it, else 0.
    template <class F>
    long ParaCada(F&& f) const {
        for (const std::vector<Entrada>& balde : m_baldes) {
            for (auto e = balde.rbegin(); e != balde.rend(); ++e) {
                if (const long status = f(e->chave, *e->valor); status < 0) return status;
            }
        }
        return 0;
    }

    int GetQuantidade() const { return m_quantidade; }
    uint32_t GetBaldes() const { return static_cast<uint32_t>(m_baldes.size()); }

private:
    struct Entrada {
        uint32_t hash;
        K chave;
        std::unique_ptr<V> valor;
    };

    Hash m_hash;
    std::vector<std::vector<Entrada>> m_baldes;
    int m_quantidade = 0;
};
