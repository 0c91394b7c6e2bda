#pragma once
// The item rules of the pre-sale and DAV entry forms without a window: what
// a refused item operation does (message, question, table switch, fatal
// report, focus) and the quantity change of a listed item.

#include <cstdint>
#include <functional>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

// The control a refused item puts the focus on.
enum class FocoItem { Nenhum, Quantidade, Desconto, Codigo };

// What the form does next.
enum class AcaoItem {
    Nada,           // the message was shown or the question declined
    TrocaTabelaUm,  // price-table question confirmed: table 1, then repeat
    SemEstoque,     // stock question confirmed (pre-sale): insert without the check
};

struct RespostaItem {
    AcaoItem acao = AcaoItem::Nada;
    FocoItem foco = FocoItem::Nenhum;
};

// Field number of the error record → focus: 10 quantity, 12 and 13 unit
// discount, 8, 9 and 11 code.
FocoItem FocoDoCampo(uint16_t campo);

// Shows the refusal of the rules' error record: kind 0 a warning, kind 1 a
// Yes/No question (No the default), kind 2 the program's fatal report
// (`fatal`), kind 3 its own text as a warning.
RespostaItem TrataRecusaItem(const ProgramaPVDAV& programa, const CQHDadosErro& erro,
                             const FatalPVDAV& fatal);

// The rules' change of an item: (document, old item, changed item).
using AlteraItemRegras =
    std::function<bool(CQHDadosPVDAV*, CQHDadosPVDAVItem*, CQHDadosPVDAVItem*)>;

// "Alterar Item": the item at `posicao` with the new quantity, changed by the
// rules on a copy of the document, so that a refusal leaves the document's
// totals as they were. A confirmed price-table question sets the document's
// table of the item's kind to 1, calls `trocouTabela` (the form shows it)
// and repeats the change; it never adds an item. True when changed.
bool AlteraItemPVDAV(const ProgramaPVDAV& programa, const AlteraItemRegras& regras,
                     const CQHDadosErro& erro, CQHDadosPVDAV* documento, int posicao, CY quantidade,
                     const std::function<void(uint8_t tipo)>& trocouTabela, FocoItem* foco);

// The price table of the kind ('P' product, otherwise service) becomes 1.
void TrocaTabelaUm(CQHDadosPVDAV* documento, uint8_t tipo);
