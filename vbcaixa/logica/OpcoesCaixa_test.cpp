/*
 * Runs every option of COpcoesCaixa through one table of record combinations. For each row the two
 * records are filled with one value per record, then the options object is built on them, with
 * null in place of a missing record.
 */
#include "vbcaixa/logica/OpcoesCaixa.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

namespace {

// Which of the two records the options object receives.
enum class Registros { Ambos, SemMestre, SemFilial };

struct Caso {
    const char* nome;
    Registros registros;
    // Whether the branch record asks for its own parameters.
    bool diferenciados;
    uint8_t mestre;  // every option field of the master record
    uint8_t filial;  // every option field of the branch record
    // Expected: unit discount, sell on code, quantity focus, location/batch, services.
    bool esperado[5];
};

TEST(COpcoesCaixa, OptionTable) {
    // Master and branch hold opposite values in the first four rows, so the result shows which
    // record was read. Services follow the branch in each of them. Without a branch record the
    // first three options fall back to the master, while location and services turn false.
    const Caso casos[] = {
        {"master", Registros::Ambos, false, 1, 0, {true, true, true, true, false}},
        {"master off, branch on but not its own",
         Registros::Ambos,
         false,
         0,
         1,
         {false, false, false, false, true}},
        {"branch's own", Registros::Ambos, true, 0, 1, {true, true, true, true, true}},
        {"branch's own off", Registros::Ambos, true, 1, 0, {false, false, false, false, false}},
        {"no branch record", Registros::SemFilial, false, 1, 1, {true, true, true, false, false}},
        {"no master record", Registros::SemMestre, true, 1, 1, {false, false, false, false, false}},
    };
    for (const Caso& c : casos) {
        CQHDadosMestre mestre;
        mestre.SetCupomFiscalHabilitarDescontoUnitario(c.mestre);
        mestre.SetCupomFiscalVenderAoInformarProdServ(c.mestre);
        mestre.SetCupomFiscalHabilitarFocoQuantidade(c.mestre);
        mestre.SetCupomFiscalHabilitarUsoLocalEstoque(c.mestre);
        CQHDadosMestreFilial filial;
        filial.SetCupomFiscalParametrosDiferenciados(c.diferenciados ? 1 : 0);
        filial.SetCupomFiscalHabilitarDescontoUnitario(c.filial);
        filial.SetCupomFiscalVenderAoInformarProdServ(c.filial);
        filial.SetCupomFiscalHabilitarFocoQuantidade(c.filial);
        filial.SetCupomFiscalHabilitarUsoLocalEstoque(c.filial);
        filial.SetPermitirVendaServicos(c.filial);
        // Both records are filled even when one is withheld, so a false comes from the null
        // pointer and not from an empty field. They live in the loop body and outlast opcoes,
        // which only borrows them.
        const COpcoesCaixa opcoes(c.registros == Registros::SemMestre ? nullptr : &mestre,
                                  c.registros == Registros::SemFilial ? nullptr : &filial);
        EXPECT_EQ(opcoes.GetPodeConcederDescUnitarioTelaPrincipal(), c.esperado[0]) << c.nome;
        EXPECT_EQ(opcoes.EfetuarVendaAoInformarCodigo(), c.esperado[1]) << c.nome;
        EXPECT_EQ(opcoes.GetHabilitarFocoQuantidade(), c.esperado[2]) << c.nome;
        EXPECT_EQ(opcoes.UtilizarLocalLote(), c.esperado[3]) << c.nome;
        EXPECT_EQ(opcoes.GetPermissaoVendaServicos(), c.esperado[4]) << c.nome;
    }
}

}  // namespace
