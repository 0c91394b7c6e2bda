#pragma once
// What differs between the pre-sale program and the DAV program, which are
// one body of code: a table per program, read by the shared logic and
// screens. The numbers are the fatal-report numbers, message numbers and
// ids each program uses.

#include <cstdint>

// A fatal report: number, component (0: the server code of the error
// record), source line.
struct FatalPVDAV {
    int32_t numero;
    int32_t componente;
    int32_t linha;
};

struct ProgramaPVDAV {
    uint8_t tipo;          // document kind: 1 pre-sale, 2 DAV
    const char* titulo;    // title and profile name
    const char* fonteDoc;  // sources named in the fatal reports
    const char* fonteRegistro;
    const char* fonteFormView;
    const char* fonteGridView;
    const char* fonteItens;  // the item entry's (the service order's items page)
    bool somenteLeitura;       // read-only mode where a fiscal printer is configured
    bool imprimeTicket;        // ticket on the non-fiscal printer (else PDF)
    bool recusa;               // "Recusar" exists
    bool alteraRemoveItem;     // "Alterar Item" and "Remover Item" exist
    bool verificaEstoque;      // items and saves check the stock
    uint16_t telaAtalhos;      // shortcut screen code of the form
    int32_t mensagemNaoEmite;  // the branch does not issue this kind

    FatalPVDAV regras, validador, chaves, impressora;
    FatalPVDAV leRegistros, recarrega;
    FatalPVDAV gravar, emite, insereItem, alteraItem, unidade;
    FatalPVDAV cliente, vendedor, filial;

    // Command ids of menu 128 (0: none in this program).
    struct {
        int limpar, recusar, filtro, atualizar, imprimirTicket, configurarImpNF, imprimirPDF,
            copiar, menuFiscal, barraFerramentas, ultimo;
    } comandos;
    // Dialog ids of the form and the filter.
    int dialogoForm;
    int dialogoFiltro;
};

inline constexpr uint8_t kSituacaoPendente = 1;
inline constexpr uint8_t kSituacaoImpresso = 2;
inline constexpr uint8_t kSituacaoPDF = 4;
inline constexpr uint8_t kSituacaoFaturado = 8;
inline constexpr uint8_t kSituacaoCancelado = 16;
inline constexpr uint8_t kSituacaoSubstituido = 32;
inline constexpr uint8_t kSituacaoMescla = 128;

// Command numbers of menu 128 both programs share (the wx ids are
// IdMenuWx of these; the framework names those ID_...).
inline constexpr int kComandoAbrirEmpresa = 32771;
inline constexpr int kComandoFecharEmpresa = 32772;
inline constexpr int kComandoIncluir = 32773;
inline constexpr int kComandoAlterarConsultar = 32774;

extern const ProgramaPVDAV kProgramaPreVenda;
extern const ProgramaPVDAV kProgramaDocVenda;
extern const ProgramaPVDAV kProgramaOficina;
