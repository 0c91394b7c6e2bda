#pragma once
// CQHZVRegistroClasse<K, T>: the keys of a whole record list and a bounded
// cache of its records. The records are read on demand, a block of 50 at a
// time (LeRegistros, the program's), into a 500-slot cache that is
// overwritten in rotation, so a long list costs one key a line until a line
// is shown.

#include <cstdint>
#include <vector>

template <class K, class T>
class CQHZVRegistroClasse {
public:
    CQHZVRegistroClasse() : m_cache(static_cast<std::size_t>(m_tamanhoCache)),
                            m_posicoesCache(static_cast<std::size_t>(m_tamanhoCache), -1) {}
    virtual ~CQHZVRegistroClasse() = default;

    // Reads the records of quantidade keys, in order; negative on failure.
    virtual long LeRegistros(int quantidade, const K* chaves, T* registros) = 0;
    // The key of a record (0: a record never saved).
    virtual K GetChave(const T& registro) const = 0;

    // Loads the list of keys; the cache is empty afterwards.
    void AlocaRegistros(int quantidade, const K* chaves) {
        if (quantidade < 0) quantidade = 0;
        m_chaves.assign(chaves, chaves + quantidade);
        std::fill(m_posicoesCache.begin(), m_posicoesCache.end(), -1);
        m_proximo = 0;
    }

    // The record at the position, reading its block when not cached.
    T* GetRegistro(int posicao) {
        if (posicao < 0 || posicao >= GetQuantidade()) return nullptr;
        if (T* registro = NoCache(posicao)) return registro;
        LeBloco(posicao);
        return NoCache(posicao);
    }

    void AdicionaRegistro(K chave, const T* registro) {
        m_chaves.push_back(chave);
        if (registro) Guarda(GetQuantidade() - 1, *registro);
    }

    int GetPosicao(K chave) const {
        for (std::size_t i = 0; i < m_chaves.size(); ++i)
            if (m_chaves[i] == chave) return static_cast<int>(i);
        return -1;
    }

    void SubstituiRegistro(K chave, const T& registro) {
        const int posicao = GetPosicao(chave);
        if (posicao < 0) return;
        if (T* cache = NoCache(posicao)) *cache = registro;
    }

    int GetQuantidade() const { return static_cast<int>(m_chaves.size()); }
    K GetChavePosicao(int posicao) const { return m_chaves.at(static_cast<std::size_t>(posicao)); }
    int GetTamanhoBloco() const { return m_tamanhoBloco; }
    int GetTamanhoCache() const { return m_tamanhoCache; }

private:
    T* NoCache(int posicao) {
        for (std::size_t i = 0; i < m_posicoesCache.size(); ++i)
            if (m_posicoesCache[i] == posicao) return &m_cache[i];
        return nullptr;
    }

    void Guarda(int posicao, const T& registro) {
        m_cache[static_cast<std::size_t>(m_proximo)] = registro;
        m_posicoesCache[static_cast<std::size_t>(m_proximo)] = posicao;
        m_proximo = (m_proximo + 1) % m_tamanhoCache;
    }

    void LeBloco(int inicio) {
        std::vector<int> posicoes;
        for (int p = inicio; p < GetQuantidade() && static_cast<int>(posicoes.size()) < m_tamanhoBloco;
             ++p) {
            if (!NoCache(p)) posicoes.push_back(p);
        }
        if (posicoes.empty()) return;
        std::vector<K> chaves;
        for (int p : posicoes) chaves.push_back(m_chaves[static_cast<std::size_t>(p)]);
        std::vector<T> registros(posicoes.size());
        if (LeRegistros(static_cast<int>(posicoes.size()), chaves.data(), registros.data()) < 0)
            return;
        for (std::size_t i = 0; i < posicoes.size(); ++i) Guarda(posicoes[i], registros[i]);
    }

    int m_tamanhoBloco = 50;
    int m_tamanhoCache = 500;
    std::vector<K> m_chaves;
    std::vector<T> m_cache;
    std::vector<int> m_posicoesCache;
    int m_proximo = 0;
};
