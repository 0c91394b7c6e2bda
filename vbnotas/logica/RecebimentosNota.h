#pragma once
// CRecebimentosNota: the receipts page's work without windows: the next
// receipt the coupon rules suggest, a receipt added (cash or other) or
// removed, the cheque and card data of a recorded receipt, and the texts
// of the receipts grid.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

class CPaginasNota;

// The suggestion fields.
struct EntradaRecebimento {
    bool entrada = false;
    CY valor{};
    uint32_t formaPagamento = 0;
};

// The eight display fields of a recorded receipt.
struct DetalheRecebimento {
    std::string banco, agencia, conta, cheque;
    std::string rede, administradora, nsu, autorizacao;
    bool operator==(const DetalheRecebimento&) const = default;
};

class CRecebimentosNota {
public:
    static constexpr int kColunas = 3;
    static constexpr const char* kGridId = "VbNotasGridRecebimento";

    explicit CRecebimentosNota(CPaginasNota& paginas) : m_paginas(paginas) {}

    // The next receipt to record; empty fields (and false) when the coupon
    // has no payment, nothing is left or the rule refuses (reported over the
    // main window).
    bool Sugere(EntradaRecebimento& sugestao);
    // Cash (payment kind 1) or other, through the rules; accepted:
    // aoAceitar, then the refresh of every page. Refused: reported.
    bool Adiciona(const EntradaRecebimento& recebimento,
                  const std::function<void()>& aoAceitar = {});
    bool Remove(int linha, const std::function<void()>& aoAceitar = {});
    // The cheque and card data of a row (false for no such row).
    bool Detalhe(int linha, DetalheRecebimento& detalhe);

    int Quantidade();
    std::string Texto(int linha, int coluna);

private:
    bool Conclui(bool aceito, const std::function<void()>& aoAceitar);

    CPaginasNota& m_paginas;
};
