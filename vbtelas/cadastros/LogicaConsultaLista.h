#pragma once
// The logic of a look-up dialog over a list of records the calling edit
// hands in (borrowed): the list the grid shows (the caller's own, or a copy
// that the name filter narrows), the record count text and the chosen
// record's pointer. Needs no window.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/T_Lista.h"

// A record count as the count members show it: no decimals, "." between
// thousands ("1.234").
inline std::string TextoContagem(int64_t quantidade) {
    CURRENCY c{};
    c.int64 = quantidade * 10000;
    return FormataValorCasas(0, c);
}

template <class R>
class CQHLogicaConsultaLista {
public:
    using Ponteiro = std::function<uint32_t(const R&)>;
    using Nome = std::function<std::string(const R&)>;

    // Without a name the grid shows the caller's list itself.
    CQHLogicaConsultaLista(Ponteiro ponteiro, Nome nome = {})
        : m_ponteiro(std::move(ponteiro)), m_nome(std::move(nome)) {}

    void SetLista(T_Lista<R>* lista) { m_origem = lista; }
    T_Lista<R>* GetListaOrigem() const { return m_origem; }
    bool TemFiltro() const { return static_cast<bool>(m_nome); }

    // At the dialog's start: the filtering members copy the caller's list.
    void Prepara() {
        if (!TemFiltro() || m_origem == &m_propria) return;
        m_propria.RemoveTodos();
        if (m_origem)
            for (int i = 0; i < m_origem->GetQuantidade(); ++i) m_propria.Adiciona(m_origem->GetRef(i));
    }
    // The list the grid is bound to.
    T_Lista<R>* Exibida() { return TemFiltro() ? &m_propria : m_origem; }
    int Quantidade() { return Exibida() ? Exibida()->GetQuantidade() : 0; }
    // "Nr. Registros:" counts the caller's list.
    std::string Contagem() const { return TextoContagem(m_origem ? m_origem->GetQuantidade() : 0); }

    // Keeps the caller's records whose name holds every word of the text
    // (any case; an empty text keeps all). True when something was kept.
    bool Filtra(const std::string& texto) {
        if (!TemFiltro()) return Quantidade() > 0;
        m_propria.RemoveTodos();
        if (m_origem)
            for (int i = 0; i < m_origem->GetQuantidade(); ++i) {
                const R& r = m_origem->GetRef(i);
                if (VerificaFiltroTexto(m_nome(r), texto)) m_propria.Adiciona(r);
            }
        return m_propria.GetQuantidade() > 0;
    }

    // OK: the pointer of the record at the shown list's index (negative: no
    // row, 0). An index past the list raises the list's invalid-argument
    // exception and leaves the result as it was.
    uint32_t Escolhe(long indice) {
        uint32_t p = 0;
        if (indice >= 0) {
            T_Lista<R>* lista = Exibida();
            if (!lista) throw CInvalidArgException("no list to choose from");
            p = m_ponteiro(lista->GetRef(static_cast<int>(indice)));
        }
        m_resultado = p;
        return p;
    }
    void Cancela() { m_resultado = 0; }
    uint32_t GetResultado() const { return m_resultado; }

private:
    Ponteiro m_ponteiro;
    Nome m_nome;
    T_Lista<R>* m_origem = nullptr;  // the caller's
    T_Lista<R> m_propria;
    uint32_t m_resultado = 0;
};
