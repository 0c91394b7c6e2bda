/*
 * Checks HabilitaControlePVDAV with one table of cases. Each case starts from the state Base
 * builds, changes it through its own function and compares the answer for one control of one
 * program. Since Base allows nearly everything, a case that expects false shows that its own
 * change, or a rule of the program, closed the control.
 */
#include "davcomum/logica/HabilitacaoFormPVDAV.h"

#include <gtest/gtest.h>

namespace {

using C = ControleFormPVDAV;

// An open company, full item rights and a pending document without a selected row. The other
// fields keep their defaults: no items, no instalments, no code chosen and a product as the kind.
EstadoFormPVDAV Base() {
    EstadoFormPVDAV e;
    e.empresaAberta = true;
    // The function under test does not read this right; saving and items depend on manter.
    e.permissoes.consultar = true;
    e.permissoes.manter = true;
    e.permissoes.descontoItem = true;
    // Situation 1 is pending, which both programs accept for saving and for items.
    e.situacao = 1;
    return e;
}

struct Caso {
    const char* nome;
    const ProgramaPVDAV* programa;
    C controle;
    // A plain function pointer is enough because the lambdas in the table capture nothing; their
    // auto parameter becomes EstadoFormPVDAV in the conversion.
    void (*muda)(EstadoFormPVDAV&);
    bool habilitado;
};

// Short names keep each case readable; the table holds pointers so that the cases share the
// program constants.
const ProgramaPVDAV* const PV = &kProgramaPreVenda;
const ProgramaPVDAV* const DAV = &kProgramaDocVenda;

// Stands for a case that tests the base state as it is. The loop calls muda without a null check,
// so such a case needs a function too.
void Nada(EstadoFormPVDAV&) {}

}  // namespace

TEST(HabilitaControlePVDAV, PermissoesSituacaoGeradoEmOutroLugarLeituraELinha) {
    const Caso casos[] = {
        {"pre-sale save", PV, C::Gravar, Nada, true},
        {"pre-sale save read-only", PV, C::Gravar, [](auto& e) { e.somenteLeitura = true; }, false},
        {"pre-sale add read-only", PV, C::AdicionarItem, [](auto& e) { e.somenteLeitura = true; },
         false},
        {"pre-sale key read-only", PV, C::Chave, [](auto& e) { e.somenteLeitura = true; }, false},
        {"DAV has no read-only mode", DAV, C::Gravar, [](auto& e) { e.somenteLeitura = true; },
         true},
        {"pre-sale printed: no save", PV, C::Gravar, [](auto& e) { e.situacao = 3; }, false},
        {"DAV with PDF: save", DAV, C::Gravar, [](auto& e) { e.situacao = 4; }, true},
        {"DAV printed: no save", DAV, C::Gravar, [](auto& e) { e.situacao = 2; }, false},
        {"DAV substituted: no save", DAV, C::Gravar, [](auto& e) { e.situacao = 32; }, false},
        {"DAV consult only: no save", DAV, C::Gravar, [](auto& e) { e.permissoes.manter = false; },
         false},
        {"generated elsewhere: no save", DAV, C::Gravar, [](auto& e) { e.quemGerou = 9; }, false},
        {"generated elsewhere: no items", PV, C::AdicionarItem, [](auto& e) { e.quemGerou = 9; },
         false},
        {"DAV with PDF: items", DAV, C::AdicionarItem, [](auto& e) { e.situacao = 4; }, true},
        {"pre-sale with PDF: no items", PV, C::AdicionarItem, [](auto& e) { e.situacao = 4; },
         false},
        {"pre-sale has no change", PV, C::AlterarItem, [](auto& e) { e.linhaSelecionada = 0; },
         false},
        {"DAV change of a row", DAV, C::AlterarItem, [](auto& e) { e.linhaSelecionada = 0; }, true},
        {"DAV change of a cancelled item", DAV, C::AlterarItem,
         [](auto& e) {
             // Row 0 is a real selection, since -1 means none. State 2 then meets the 2 | 4 mask,
             // so the item is not open and cannot be changed.
             e.linhaSelecionada = 0;
             e.situacaoItemSelecionado = 2;
         },
         false},
        {"cancel without a row", PV, C::CancelarItem, Nada, false},
        {"cancel a removed item", PV, C::CancelarItem,
         [](auto& e) {
             // State 4 is the other bit of the mask: a removed item cannot be cancelled
             // afterwards.
             e.linhaSelecionada = 1;
             e.situacaoItemSelecionado = 4;
         },
         false},
        {"DAV remove a cancelled item's row", DAV, C::RemoverItem,
         [](auto& e) {
             // The same cancelled state that blocks a change leaves removal allowed, because
             // removal looks at the selection alone.
             e.linhaSelecionada = 1;
             e.situacaoItemSelecionado = 2;
         },
         true},
        {"desired value without code", DAV, C::ValorDesejado, Nada, false},
        {"desired value", DAV, C::ValorDesejado, [](auto& e) { e.codigoEscolhido = true; }, true},
        {"desired value without discount right", PV, C::ValorDesejado,
         [](auto& e) {
             // The code is chosen so that the missing discount right is the one condition left to
             // refuse the control.
             e.codigoEscolhido = true;
             e.permissoes.descontoItem = false;
         },
         false},
        {"service discount not allowed", PV, C::Desconto, [](auto& e) { e.tipoItem = 'S'; }, false},
        {"service discount allowed", PV, C::Desconto,
         [](auto& e) {
             // Both fields are needed: the case before this one, with 'S' alone, is refused.
             e.tipoItem = 'S';
             e.descontoServico = true;
         },
         true},
        {"DAV discount with a row", DAV, C::Desconto, [](auto& e) { e.linhaSelecionada = 0; },
         false},
        {"DAV code with a row", DAV, C::Codigo, [](auto& e) { e.linhaSelecionada = 0; }, false},
        {"DAV quantity of an open row", DAV, C::Quantidade, [](auto& e) { e.linhaSelecionada = 0; },
         true},
        {"DAV quantity of a cancelled row", DAV, C::Quantidade,
         [](auto& e) {
             // The selected row rules out typing a new quantity and the cancelled state rules out
             // changing the old one, so both ways to enable the field fail.
             e.linhaSelecionada = 0;
             e.situacaoItemSelecionado = 2;
         },
         false},
        {"stock location for a product", PV, C::LocalEstoque, Nada, true},
        {"stock location for a service", PV, C::LocalEstoque, [](auto& e) { e.tipoItem = 'S'; },
         false},
        {"DAV has no stock location", DAV, C::LocalEstoque, Nada, false},
        {"branch with items", DAV, C::Filial, [](auto& e) { e.temItens = true; }, false},
        {"single branch", PV, C::Filial, [](auto& e) { e.filialUnica = true; }, false},
        {"header tables without switching", DAV, C::TabelasCabecalho, Nada, false},
        {"header tables", DAV, C::TabelasCabecalho, [](auto& e) { e.permiteTrocaTabPreco = true; },
         true},
        {"item table", PV, C::TabelaItem, [](auto& e) { e.multiplasTabelas = true; }, true},
        {"payment without instalments", DAV, C::Pagamento, Nada, false},
        {"payment", PV, C::Pagamento, [](auto& e) { e.temParcelas = true; }, true},
        {"unit value never", PV, C::ValorUnitario, Nada, false},
        {"totals never", DAV, C::Totais, Nada, false},
    };
    for (const auto& c : casos) {
        // A fresh state for each case keeps one change from leaking into the next.
        EstadoFormPVDAV e = Base();
        c.muda(e);
        // The name is printed on failure because the line number is the same for the whole table.
        EXPECT_EQ(HabilitaControlePVDAV(*c.programa, c.controle, e), c.habilitado) << c.nome;
    }
}
