#pragma once
// T_Lista<T>: growable list that owns its elements by value (a list of pointers
// owns only the pointers). Grows 100 elements at a time; a list sized or
// copied whole holds its count only. Raises
// CInvalidArgException for a bad position, and converts a list of records to and
// from the counted array of interface structs that crosses the data interface.

#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vbnucleo/registros/InvalidArgException.h"

template <class T>
class T_Lista {
public:
    static constexpr int kPassoCrescimento = 100;

    T_Lista() = default;
    T_Lista(const T_Lista& outra) { Acrescenta(outra); }
    T_Lista& operator=(const T_Lista& outra) {
        if (this != &outra) {
            m_itens.clear();
            Acrescenta(outra);
        }
        return *this;
    }
    virtual ~T_Lista() = default;

    int GetQuantidade() const { return static_cast<int>(m_itens.size()); }
    // Storage held, in elements; only growth policy depends on it.
    int GetCapacidade() const { return static_cast<int>(m_itens.capacity()); }

    T Get(int posicao) const { return m_itens[Confere(posicao)]; }
    T& GetRef(int posicao) { return m_itens[Confere(posicao)]; }
    const T& GetRef(int posicao) const { return m_itens[Confere(posicao)]; }
    void Set(int posicao, const T& valor) { m_itens[Confere(posicao)] = valor; }

    // A new element starts zero (struct, number) or empty (record), then takes
    // the value by the element's assignment.
    void Adiciona(const T& valor) {
        if (Contem(&valor)) {
            // Growing may move the list's own element out from under the argument.
            T copia(valor);
            Adiciona(copia);
            return;
        }
        Reserva(m_itens.size() + 1);
        m_itens.emplace_back(Novo());
        m_itens.back() = valor;
    }

    void Deletar(int posicao) { m_itens.erase(m_itens.begin() + Confere(posicao)); }

    void RemoveTodos() {
        m_itens.clear();
        m_itens.shrink_to_fit();
    }

    // Empties the list, then makes n zero or empty elements. The storage is
    // n exactly: a record read whole has many small lists, and a spare 100
    // elements in each made a batch of records ten times its size.
    void Dimensiona(int n) {
        RemoveTodos();
        if (n <= 0) return;
        m_itens.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) m_itens.emplace_back(Novo());
    }

    // Swaps two elements; a bad position raises before anything changes.
    T_Lista& Troca(int i, int j) {
        Confere(i);
        Confere(j);
        if (i != j) {
            T temporario(m_itens[i]);
            m_itens[i] = m_itens[j];
            m_itens[j] = temporario;
        }
        return *this;
    }

    // Element-wise equality; null equals only null.
    static bool Igual(const T_Lista* a, const T_Lista* b) {
        if (a == nullptr) return b == nullptr;
        if (b == nullptr) return false;
        if (a->m_itens.size() != b->m_itens.size()) return false;
        for (std::size_t i = 0; i < a->m_itens.size(); ++i) {
            if (!ElementosIguais(a->m_itens[i], b->m_itens[i])) return false;
        }
        return true;
    }

    // Writes the count and a new[] array of interface structs (null when empty).
    // The caller owns the array and every array nested in it (see LiberaArray).
    // A list longer than the count field can count is a broken precondition and
    // raises std::length_error rather than travel with a wrapped count.
    template <class Q, class S>
    void CopiarPara(Q* qtd, S** lista) const {
        static_assert(std::is_integral_v<Q>, "count field must be an integer");
        if (m_itens.size() > static_cast<std::size_t>(std::numeric_limits<Q>::max())) {
            throw std::length_error("list longer than its count field");
        }
        *qtd = static_cast<Q>(m_itens.size());
        *lista = nullptr;
        if (m_itens.empty()) return;
        S* array = new S[m_itens.size()];
        std::size_t feitos = 0;
        try {
            for (; feitos < m_itens.size(); ++feitos) {
                std::memset(static_cast<void*>(&array[feitos]), 0, sizeof(S));
                if constexpr (requires(const T& e, S* s) { e.CopiarPara(s); }) {
                    m_itens[feitos].CopiarPara(&array[feitos]);
                } else {
                    array[feitos] = m_itens[feitos];
                }
            }
        } catch (...) {
            LiberaArray(array, feitos);
            throw;
        }
        *lista = array;
    }

    // Rebuilds the list from a counted array. A null array leaves the list as it
    // was; the array is only read. Counts from outside the process must have been
    // checked against the bytes received (CLeitorEntrada) before this runs.
    template <class S, class Q>
    void CopiarDe(const S* lista, Q qtd) {
        static_assert(std::is_integral_v<Q>, "count field must be an integer");
        if (lista == nullptr) return;
        Dimensiona(static_cast<int>(qtd));
        for (std::size_t i = 0; i < m_itens.size(); ++i) {
            if constexpr (requires(T & e, const S* s) { e.CopiarDe(s); }) {
                m_itens[i].CopiarDe(&lista[i]);
            } else {
                m_itens[i] = lista[i];
            }
        }
    }

    // Frees an array made by CopiarPara, with the arrays nested in its structs.
    template <class S, class Q>
    static void LiberaArray(S* lista, Q qtd) {
        if (lista == nullptr) return;
        if constexpr (requires(S & s) { T::LiberaCopia(s); }) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(qtd); ++i)
                T::LiberaCopia(lista[i]);
        }
        delete[] lista;
    }

private:
    static T Novo() {
        if constexpr (std::is_trivially_copyable_v<T> &&
                      std::is_trivially_default_constructible_v<T>) {
            T valor;
            std::memset(static_cast<void*>(&valor), 0, sizeof(T));
            return valor;
        } else {
            return T();
        }
    }

    static bool ElementosIguais(const T& a, const T& b) {
        if constexpr (requires { a == b; }) {
            return a == b;
        } else {
            static_assert(std::is_trivially_copyable_v<T>, "element needs == or a plain layout");
            return std::memcmp(&a, &b, sizeof(T)) == 0;
        }
    }

    std::size_t Confere(int posicao) const {
        if (posicao < 0 || posicao >= GetQuantidade()) {
            throw CInvalidArgException("list position " + std::to_string(posicao) + " outside 0.." +
                                       std::to_string(GetQuantidade() - 1));
        }
        return static_cast<std::size_t>(posicao);
    }

    bool Contem(const T* p) const {
        return !m_itens.empty() && p >= m_itens.data() && p < m_itens.data() + m_itens.size();
    }

    // Capacity grows by 100 elements, or straight to the count asked when larger.
    void Reserva(std::size_t n) {
        if (n <= m_itens.capacity()) return;
        std::size_t nova = m_itens.capacity() + kPassoCrescimento;
        m_itens.reserve(n > nova ? n : nova);
    }

    // A copy holds no spare room either.
    void Acrescenta(const T_Lista& outra) {
        m_itens.reserve(m_itens.size() + outra.m_itens.size());
        for (const T& valor : outra.m_itens) m_itens.push_back(valor);
    }

    std::vector<T> m_itens;
};
