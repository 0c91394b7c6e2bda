// Screen test of VbResumo's filter dialog under Xvfb: the pending-integration
// boxes follow the filter's bits, OK writes the boxes and dates back (the
// tree period untouched), Cancel leaves the filter as it was, "Limpar"
// empties every field; the stock and finance boxes stay hidden.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include <functional>

#include "test/support/PrincipalWx.h"
#include "vbresumo/logica/FiltroMapaResumo.h"
#include "vbresumo/telas/DlgFiltro.h"

namespace {

// Runs the steps inside the dialog's modal loop; its result (99: the steps
// did not end it).
int Executa(CDlgFiltro& d, std::function<void()> passos) {
    d.Cria(false);
    d.CallAfter([&d, passos] {
        passos();
        if (d.IsModal()) d.EndModal(99);
    });
    return d.DoModal();
}

void Clica(CDlgFiltro& d, int id) {
    wxWindow* botao = d.FindWindow(id);
    ASSERT_NE(botao, nullptr);
    wxCommandEvent clique(wxEVT_BUTTON, id);
    clique.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(clique);
}

wxCheckBox* Caixa(CDlgFiltro& d, int id) { return dynamic_cast<wxCheckBox*>(d.FindWindow(id)); }

FiltroMapaResumo Guardado() {
    FiltroMapaResumo f;
    f.DataInicial = 20261201;
    f.DataFinal = 20261215;
    f.DataTreeViewInicial = 20260101;
    f.DataTreeViewFinal = 20261231;
    f.IntegracaoPendente = FiltroMapaResumo::kFiscal;
    f.ManterFiltro = true;
    return f;
}

constexpr int kFiscal = 1012, kContabil = 1010, kEstoque = 1011, kFinanceiro = 1013;
constexpr int kManter = 1022, kLimpar = 1005;

TEST(DlgFiltroXvfb, BoxesFollowTheBitsAndOkWritesThemBack) {
    FiltroMapaResumo filtro = Guardado();
    CDlgFiltro d(&filtro);
    bool fiscal = false, contabil = true, estoqueVisivel = true, financeiroVisivel = true;
    const int r = Executa(d, [&] {
        fiscal = Caixa(d, kFiscal)->GetValue();
        contabil = Caixa(d, kContabil)->GetValue();
        estoqueVisivel = Caixa(d, kEstoque)->IsShown();
        financeiroVisivel = Caixa(d, kFinanceiro)->IsShown();
        // The user swaps the two visible boxes.
        Caixa(d, kContabil)->SetValue(true);
        Caixa(d, kFiscal)->SetValue(false);
        Clica(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_TRUE(fiscal);
    EXPECT_FALSE(contabil);
    EXPECT_FALSE(estoqueVisivel);
    EXPECT_FALSE(financeiroVisivel);
    EXPECT_EQ(filtro.IntegracaoPendente, FiltroMapaResumo::kContabil);
    EXPECT_EQ(filtro.DataInicial, 20261201u);
    EXPECT_EQ(filtro.DataFinal, 20261215u);
    EXPECT_TRUE(filtro.ManterFiltro);
    // The tree's period is not the dialog's.
    EXPECT_EQ(filtro.DataTreeViewInicial, 20260101u);
    EXPECT_EQ(filtro.DataTreeViewFinal, 20261231u);
}

TEST(DlgFiltroXvfb, CancelLeavesTheFilterUntouched) {
    FiltroMapaResumo filtro = Guardado();
    CDlgFiltro d(&filtro);
    const int r = Executa(d, [&] {
        Caixa(d, kFiscal)->SetValue(false);
        Caixa(d, kContabil)->SetValue(true);
        Caixa(d, kManter)->SetValue(false);
        d.EndModal(IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(filtro.IntegracaoPendente, FiltroMapaResumo::kFiscal);
    EXPECT_TRUE(filtro.ManterFiltro);
    EXPECT_EQ(filtro.DataInicial, 20261201u);
}

TEST(DlgFiltroXvfb, LimparEmptiesEveryFieldAndOkStoresTheEmptyFilter) {
    FiltroMapaResumo filtro = Guardado();
    filtro.IntegracaoPendente = FiltroMapaResumo::kFiscal | FiltroMapaResumo::kContabil;
    CDlgFiltro d(&filtro);
    const int r = Executa(d, [&] {
        Clica(d, kLimpar);
        Clica(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(filtro.IntegracaoPendente, 0u);
    EXPECT_EQ(filtro.DataInicial, 0u);
    EXPECT_EQ(filtro.DataFinal, 0u);
    EXPECT_FALSE(filtro.ManterFiltro);
    EXPECT_FALSE(filtro.Ativo());
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
