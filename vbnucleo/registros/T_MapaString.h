#pragma once
// T_MapaString<V>: maps a text key (case-sensitive) to a heap copy of a value
// that the map owns; replacing, removing and emptying delete the copies.

#include <memory>
#include <string>
#include <unordered_map>

template <class V>
class T_MapaString {
public:
    T_MapaString() = default;
    // Owns its copies; sharing them between maps is what T_MapaPtr is for.
    T_MapaString(const T_MapaString&) = delete;
    T_MapaString& operator=(const T_MapaString&) = delete;
    ~T_MapaString() { RemoveAll(); }

    virtual void RemoveKey(const std::string& chave) { m_itens.erase(chave); }
    virtual void RemoveAll() { m_itens.clear(); }

    // Deletes the key's previous copy, then stores a new copy of the value.
    void SetAt(const std::string& chave, V valor) {
        RemoveKey(chave);
        m_itens.emplace(chave, std::make_unique<V>(valor));
    }

    // On a hit assigns the stored value and returns true.
    bool Lookup(const std::string& chave, V& valor) const {
        auto it = m_itens.find(chave);
        if (it == m_itens.end()) return false;
        valor = *it->second;
        return true;
    }

private:
    std::unordered_map<std::string, std::unique_ptr<V>> m_itens;
};
