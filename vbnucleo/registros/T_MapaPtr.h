#pragma once
// T_MapaPtr<K, V>: hash map of 17 buckets whose values are heap objects held
// through shared pointers; copies of the map share the objects, and an object
// is deleted when its last holder lets it go. Same order as T_Mapa.

#include <memory>

#include "vbnucleo/registros/TabelaHash.h"

template <class K, class V>
class T_MapaPtr {
public:
    T_MapaPtr() = default;
    T_MapaPtr(const T_MapaPtr& outro) { Copia(outro); }

    virtual ~T_MapaPtr() { RemoveAll(); }

    // Releases the key's previous object, then takes ownership of `objeto`.
    virtual void SetAt(K chave, V* objeto) {
        if (const auto* e = m_tabela.Busca(chave); e != nullptr && e->valor.get() == objeto) {
            return;  // already held: releasing it first would delete it
        }
        std::shared_ptr<V> novo(objeto);
        RemoveKey(chave);
        m_tabela.Obtem(chave).valor = std::move(novo);
    }

    // On a hit hands out the object (the map keeps it) and returns true.
    virtual bool Lookup(K chave, V*& objeto) const {
        const auto* e = m_tabela.Busca(chave);
        if (e == nullptr) return false;
        objeto = e->valor.get();
        return true;
    }

    virtual bool Existe(K chave) const { return m_tabela.Busca(chave) != nullptr; }

    virtual POSITION GetStartPosition() const { return Cursor(m_tabela.Primeira()); }

    virtual void GetNextAssoc(POSITION& posicao, K& chave, V*& objeto) const {
        const auto* e = reinterpret_cast<const Entrada*>(posicao);
        chave = e->chave;
        objeto = e->valor.get();
        posicao = Cursor(m_tabela.Proxima(e));
    }

    virtual T_MapaPtr& operator=(const T_MapaPtr& outro) {
        if (this != &outro) Copia(outro);
        return *this;
    }

    virtual int GetCount() const { return m_tabela.Quantidade(); }
    virtual bool IsEmpty() const { return m_tabela.Quantidade() == 0; }
    virtual bool RemoveKey(K chave) { return m_tabela.Remove(chave); }

    // Shares every object of the other map, inserted in its iteration order.
    virtual void Copia(const T_MapaPtr& outro) {
        if (this == &outro) return;
        RemoveAll();
        for (auto* e = outro.m_tabela.Primeira(); e != nullptr; e = outro.m_tabela.Proxima(e)) {
            m_tabela.Obtem(e->chave).valor = e->valor;
        }
    }

    virtual void RemoveAll() { m_tabela.RemoveTodos(); }

private:
    using Entrada = typename CTabelaHash<K, std::shared_ptr<V>>::Entrada;

    static POSITION Cursor(const Entrada* e) {
        return reinterpret_cast<POSITION>(const_cast<Entrada*>(e));
    }

    CTabelaHash<K, std::shared_ptr<V>> m_tabela;
};
