#pragma once
// What a lookup edit hands its lookup dialog through the screen factory, and
// what the dialog answers: the list to show (borrowed from the edit: a
// T_Lista<R>* of the edit's records, or T_Lista<uint32_t>* of record
// pointers for products), and on IDOK the chosen record pointer or key.
// A maker that cannot start its dialog returns a negative status.

#include <any>
#include <cstdint>
#include <string>

// Lookup dialogs the kit's edits open (registered by the screens that build them).
inline constexpr uint32_t IDD_CONSULTA_FILIAL = 12104;
inline constexpr uint32_t IDD_CONSULTA_VENDEDOR = 12105;
inline constexpr uint32_t IDD_CONSULTA_CLIENTE = 12106;
inline constexpr uint32_t IDD_CONSULTA_TABELA_PRECO = 12107;
inline constexpr uint32_t IDD_CONSULTA_PRODUTO_SERVICO = 12108;
inline constexpr uint32_t IDD_CONSULTA_FORMA_PAGTO = 12112;
inline constexpr uint32_t IDD_CONSULTA_CONDICAO_PAGTO = 12113;
inline constexpr uint32_t IDD_CONSULTA_MENSAGEM = 12129;
inline constexpr uint32_t IDD_CONSULTA_ECF = 12132;
inline constexpr uint32_t IDD_CONSULTA_PVDAV = 12139;
inline constexpr uint32_t IDD_CONSULTA_MARCA_MODELO = 12174;
inline constexpr uint32_t IDD_CONSULTA_EQUIPAMENTO = 12175;
inline constexpr uint32_t IDD_CONSULTA_LOCAL_ES = 12201;
inline constexpr uint32_t IDD_CONSULTA_USUARIO = 12207;

struct ConsultaTela {
    std::any lista;                    // borrowed list pointer, by dialog (see above)
    uint32_t ponteiroFilial = 0;       // products: branch for prices
    uint32_t ponteiroTabelaPreco = 0;  // products: price table
    bool modoPreVenda = false;         // PV/DAV: pre-sales only
    std::string titulo;                // PV/DAV: the dialog's caption
    uint32_t ponteiroProduto = 0;      // stock batches: the product (quantity decimals)
    // Answers on IDOK.
    uint32_t ponteiroEscolhido = 0;
    uint64_t chaveEscolhida = 0;
    // Stock batches: a CQHDadosSaldoLoteEstoque* of the edit that the dialog
    // fills with the chosen batch (cleared when none).
    std::any registroEscolhido;
};
