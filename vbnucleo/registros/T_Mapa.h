#pragma once
// T_Mapa<K, V>: hash map of 17 buckets that holds its values by value; used as
// record caches, accumulators and shortcut tables. Iteration order is fixed by
// the bucket layout (see CTabelaHash).

#include "vbnucleo/registros/TabelaHash.h"

template <class K, class V, class ARG_V = const V&>
class T_Mapa {
public:
    T_Mapa() = default;
    T_Mapa(const T_Mapa& outro) { Copia(outro); }

    virtual ~T_Mapa() { RemoveAll(); }

    // Creates the key's entry when absent, then assigns the value.
    virtual void SetAt(K chave, ARG_V valor) { m_tabela.Obtem(chave).valor = valor; }

    // On a hit assigns the value and returns true; a miss leaves `valor` alone.
    virtual bool Lookup(K chave, V& valor) const {
        const auto* e = m_tabela.Busca(chave);
        if (e == nullptr) return false;
        valor = e->valor;
        return true;
    }

    virtual bool Existe(K chave) const { return m_tabela.Busca(chave) != nullptr; }

    virtual POSITION GetStartPosition() const { return Cursor(m_tabela.Primeira()); }

    // Hands out the entry at the cursor and moves the cursor on (null after the last).
    virtual void GetNextAssoc(POSITION& posicao, K& chave, V& valor) const {
        const auto* e = reinterpret_cast<const Entrada*>(posicao);
        chave = e->chave;
        valor = e->valor;
        posicao = Cursor(m_tabela.Proxima(e));
    }

    virtual T_Mapa& operator=(const T_Mapa& outro) {
        if (this != &outro) Copia(outro);
        return *this;
    }

    // The key's value, created zero or empty when absent, so totals accumulate.
    virtual V& operator[](K chave) { return m_tabela.Obtem(chave).valor; }

    virtual int GetCount() const { return m_tabela.Quantidade(); }
    virtual bool IsEmpty() const { return m_tabela.Quantidade() == 0; }
    virtual bool RemoveKey(K chave) { return m_tabela.Remove(chave); }
    virtual void RemoveAll() { m_tabela.RemoveTodos(); }

    // Empties this map, then inserts the other's entries in its iteration order
    // (so within a bucket the copy holds them reversed).
    virtual void Copia(const T_Mapa& outro) {
        if (this == &outro) return;
        RemoveAll();
        for (auto* e = outro.m_tabela.Primeira(); e != nullptr; e = outro.m_tabela.Proxima(e)) {
            SetAt(e->chave, e->valor);
        }
    }

private:
    using Entrada = typename CTabelaHash<K, V>::Entrada;

    static POSITION Cursor(const Entrada* e) {
        return reinterpret_cast<POSITION>(const_cast<Entrada*>(e));
    }

    CTabelaHash<K, V> m_tabela;
};
