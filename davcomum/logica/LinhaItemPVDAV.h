#pragma once
// The item row of the pre-sale and DAV entry forms without a window: the
// item it builds, the quantity's decimals, the price table it uses, and
// the totals the form shows.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"

struct LinhaItemPVDAV {
    CY quantidade{};
    CY valorUnitario{};
    CY desconto{};
    bool percentual = false;  // "%" checked
    uint32_t produto = 0;     // record position of the code
    uint8_t tipo = 'P';       // 'P' product, 'S' service
    std::string complemento;
    uint32_t tabela = 0;
    // Pre-sale: the chosen stock location (null: none).
    const CQHDadosSaldoLoteEstoque* local = nullptr;
};

// The quantity field: 4 integer digits, 9.999,999 at most (the till's).
inline constexpr int kInteirosQuantidadePVDAV = 4;
inline constexpr int64_t kQuantidadeMaximaPVDAV = 99999990;  // CURRENCY of 9.999,999
// "A quantidade é maior do que o campo permite (até 9.999,999)."
inline constexpr int32_t kMensagemQuantidadeMaiorPVDAV = 738;

// Whether the quantity fits the field; when it does not, message 738 is
// shown and the item must not go on (the field keeps every digit typed, so
// a larger quantity is refused, never cut).
bool QuantidadeCabePVDAV(CY quantidade);

// The item of the row; a lot only for a location with a storage place.
CQHDadosPVDAVItem MontaItemPVDAV(const LinhaItemPVDAV& linha);

// The item price table: the row's own when several tables are allowed and
// it holds one, else the header table of the item's kind.
uint32_t TabelaDoItemPVDAV(bool multiplasTabelas, uint32_t tabelaItem, uint8_t tipo,
                           uint32_t tabelaProdutos, uint32_t tabelaServicos);

// The decimals the quantity takes: the unit's, none without a product.
int DecimaisQuantidadePVDAV(uint32_t produto, int casasUnidade);

// What the totals box shows, from the working record.
struct TotaisPVDAV {
    CY descontoItens{};
    CY totalItens{};
    CY condicao{};  // discount (negative) or surcharge of the payment condition
    CY aPagar{};
    CY quantidade{};
};
TotaisPVDAV TotaisDoDocumentoPVDAV(const CQHDadosPVDAV& documento);
