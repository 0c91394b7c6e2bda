#pragma once
// The logic of the product look-up: the caller's list of product pointers
// copied into the dialog's own list, the server search by a typed text, the
// record count and the chosen pointer. Needs no window.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHLogicaConsultaProduto {
public:
    // The search filter of a typed text: all zero for an empty text;
    // otherwise the size of the whole text with its zero, its first 18
    // characters and a pointer to `buffer`, which receives the whole text
    // and must outlive the search. The kind byte stays 0 (any kind).
    static void MontaFiltro(const std::string& texto, _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                            std::vector<char>& buffer);

    void SetLista(T_Lista<uint32_t>* lista) { m_origem = lista; }
    void SetConexoes(CQHBufferDados* conexoes) { m_conexoes = conexoes; }
    // At the dialog's start: the caller's pointers into the own list.
    void Prepara();
    T_Lista<uint32_t>* Exibida() { return &m_propria; }
    int Quantidade() const { return m_propria.GetQuantidade(); }
    std::string Contagem() const;

    // Replaces the own list by the products the search finds for the text;
    // true when something was found. A failed search ends the program
    // through the fatal-error report (as does a text buffer that cannot be
    // had).
    bool Consulta(const std::string& texto);

    // OK: the pointer at the row's index (negative: none, 0); an index past
    // the list raises the list's invalid-argument exception.
    uint32_t Escolhe(long indice);
    void Cancela() { m_resultado = 0; }
    uint32_t GetResultado() const { return m_resultado; }

private:
    T_Lista<uint32_t>* m_origem = nullptr;  // the caller's
    T_Lista<uint32_t> m_propria;
    CQHBufferDados* m_conexoes = nullptr;    // borrowed
    uint32_t m_resultado = 0;
};

// The quantity decimals of a product's unit for the stock-batch look-up
// (facade reads, selection 1); 0 when the product or unit cannot be read.
uint8_t CasasDecimaisProduto(CQHBufferDados* conexoes, uint32_t ponteiroProduto);
