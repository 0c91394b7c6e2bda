#pragma once
// CCabecalhoNota: the header page's work without windows: the customer data
// shown for a coupon (its registered customer, or the data typed at the
// till), and the header check that stores branch, price table and customer
// into the working coupon, refusing a branch or price table that would
// replace the one already there.

#include <cstdint>
#include <string>

class CPaginasNota;
class CQHDadosCliente;
class CQHDadosCupom;

// What the page shows of a customer.
struct ClienteTela {
    std::string nome;
    std::string cpfCnpj;
    std::string endereco;
    uint32_t numero = 0;
    std::string complemento;
    std::string bairro;
    std::string municipio;
    std::string uf;
    // The label beside the CPF/CNPJ field: "CNPJ:" for a company.
    std::string rotuloDocumento = "CPF:";

    static ClienteTela De(const CQHDadosCliente& cliente);
};

// Branch, price table and customer as typed on the page.
struct CabecalhoDigitado {
    uint32_t filial = 0;
    uint32_t tabelaPreco = 0;
    uint32_t cliente = 0;
};

class CCabecalhoNota {
public:
    // What the check did.
    enum class Resultado {
        Gravado,         // all three stored
        FilialRecusada,  // 467: the coupon keeps its branch
        TabelaRecusada,  // 468: the coupon keeps its price table
    };
    static constexpr int32_t kMensagemFilial = 467;
    static constexpr int32_t kMensagemTabela = 468;

    explicit CCabecalhoNota(CPaginasNota& paginas) : m_paginas(paginas) {}

    // The customer of a coupon: its registered customer read (fatal 382914
    // when it cannot be), else its first typed customer data, else nothing.
    ClienteTela ClienteDoCupom(const CQHDadosCupom& cupom);
    // The check on the working coupon. clienteNovo is set, and novoCliente
    // filled, when the typed customer differs from the coupon's (a failing
    // read is fatal 387002).
    Resultado Confere(const CabecalhoDigitado& digitado, bool* clienteNovo,
                      ClienteTela* novoCliente);

private:
    CQHDadosCliente LeCliente(uint32_t numero, int32_t erro, int32_t linha);

    CPaginasNota& m_paginas;
};
