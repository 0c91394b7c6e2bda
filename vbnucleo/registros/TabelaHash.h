#pragma once
// CTabelaHash<K, V>: the hash table behind T_Mapa and T_MapaPtr. 17 buckets,
// never resized; a new entry goes to the front of its bucket; iteration walks
// buckets 0 to 16, each chain front to back. The fiscal files list entries in
// this order, so it must not change.

#include <cstdint>
#include <memory>
#include <type_traits>

// Opaque iteration cursor of the maps; null at the end.
struct tagPOSITION;
using POSITION = tagPOSITION*;

// Hash of an integer key (16 or 32 bits, taken as a signed 32-bit number).
// Struct keys bring their own HashKey overload and operator== with the type.
template <class K>
requires std::is_integral_v<K> || std::is_enum_v<K> uint32_t HashKey(K chave) {
    const int64_t k = static_cast<int32_t>(chave);
    const int64_t q = k / 127773;
    const int64_t r = k - 127773 * q;
    int64_t h = 16807 * r - 2836 * q;
    if (h < 0) h += 2147483647;
    return static_cast<uint32_t>(h);
}

template <class K, class V>
class CTabelaHash {
public:
    static constexpr uint32_t kBaldes = 17;

    struct Entrada {
        Entrada* proxima;
        uint32_t hash;
        K chave;
        V valor;
    };

    CTabelaHash() = default;
    CTabelaHash(const CTabelaHash&) = delete;
    CTabelaHash& operator=(const CTabelaHash&) = delete;
    ~CTabelaHash() { RemoveTodos(); }

    int Quantidade() const { return m_quantidade; }

    Entrada* Busca(const K& chave) const {
        if (!m_baldes) return nullptr;
        const uint32_t hash = HashKey(chave);
        for (Entrada* e = m_baldes[hash % kBaldes]; e != nullptr; e = e->proxima) {
            if (e->hash == hash && e->chave == chave) return e;
        }
        return nullptr;
    }

    // The key's entry; a new one (value zero or empty) goes to its bucket's front.
    Entrada& Obtem(const K& chave) {
        if (Entrada* e = Busca(chave)) return *e;
        if (!m_baldes) m_baldes = std::make_unique<Entrada*[]>(kBaldes);
        const uint32_t hash = HashKey(chave);
        Entrada*& cabeca = m_baldes[hash % kBaldes];
        cabeca = new Entrada{cabeca, hash, chave, V()};
        ++m_quantidade;
        return *cabeca;
    }

    bool Remove(const K& chave) {
        if (!m_baldes) return false;
        const uint32_t hash = HashKey(chave);
        for (Entrada** elo = &m_baldes[hash % kBaldes]; *elo != nullptr; elo = &(*elo)->proxima) {
            Entrada* e = *elo;
            if (e->hash == hash && e->chave == chave) {
                *elo = e->proxima;
                delete e;
                --m_quantidade;
                return true;
            }
        }
        return false;
    }

    void RemoveTodos() {
        if (m_baldes) {
            for (uint32_t b = 0; b < kBaldes; ++b) {
                for (Entrada* e = m_baldes[b]; e != nullptr;) {
                    Entrada* proxima = e->proxima;
                    delete e;
                    e = proxima;
                }
            }
        }
        m_baldes.reset();
        m_quantidade = 0;
    }

    Entrada* Primeira() const { return SeguinteDesde(0); }

    Entrada* Proxima(const Entrada* e) const {
        if (e->proxima != nullptr) return e->proxima;
        return SeguinteDesde(e->hash % kBaldes + 1);
    }

private:
    Entrada* SeguinteDesde(uint32_t balde) const {
        if (!m_baldes) return nullptr;
        for (; balde < kBaldes; ++balde) {
            if (m_baldes[balde] != nullptr) return m_baldes[balde];
        }
        return nullptr;
    }

    std::unique_ptr<Entrada*[]> m_baldes;
    int m_quantidade = 0;
};
