/*
 * Tests how a grid view and its document agree on the selected line. A row chosen in the grid
 * reaches the view as a position, the view sends the document a notice with the record, and the
 * document calls back into the view, which keeps the new line or selects the former one again. The
 * fixture ties a ten-row grid to a document that records its notices and answers as recusa tells
 * it. Record positions count from 0 and grid rows from 1, so position 2 is row 3.
 */
#include "framework/QHZVFCGridView.h"

#include <gtest/gtest.h>

#include "framework/QHZVFCDocument.h"
#include "vbtelas/kit/NucleoGradeFalso.h"

namespace {

// The grid layer without a window: ten rows, row r shows record r - 1.
class GradeTeste : public CQHGrid {
public:
    GradeTeste() {
        SetGridCore(&core);
        core.SetNumColunas(2);
        core.SetNumLinhas(10);
    }
    // Row 0, the header, gives -1, a position for which BuscaRegistro returns null.
    long GetIDLinha(unsigned long linha) override { return static_cast<long>(linha) - 1; }
    NucleoGradeFalso core;
};

// Answers a selection as the record-list document does: refused, the view
// selects its current line again; accepted, the grid's line again.
class DocumentoLista : public CQHZVFCDocument {
public:
    const void* BuscaRegistro(int32_t posicao) override {
        return posicao >= 0 && posicao < 10 ? &registros[posicao] : nullptr;
    }
    // The notice is recorded before it is answered. Its own tipo field decides which of the two
    // casts is valid, while the tipo parameter decides whether the view gets an answer.
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override {
        tipos.push_back(tipo);
        if (aviso && aviso->tipo == AVISO_REGISTRO) {
            posicoes.push_back(static_cast<AvisoRegistro*>(aviso)->posicao);
            recebidos.push_back(static_cast<AvisoRegistro*>(aviso)->registro);
        } else if (aviso && aviso->tipo == AVISO_REGISTROS) {
            auto* r = static_cast<AvisoRegistros*>(aviso);
            recebidos = r->registros;
            linhas = *r->selecionadas;
        }
        // A null sender, or a view of another class, gives null here: the notice is recorded but
        // nobody is called back.
        auto* remetente = dynamic_cast<CQHZVFCView*>(visao);
        if (tipo == NOTIFICA_CARREGADOS && remetente) {
            if (recusa) remetente->SelecionaLinhaAtual();
            else remetente->ReselecionaLinha();
        }
    }
    int registros[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    bool recusa = false;
    std::vector<int> tipos;
    std::vector<int32_t> posicoes;
    // A single-record notice appends to this list, a list notice replaces it.
    std::vector<const void*> recebidos;
    std::vector<int32_t> linhas;
};

class GridViewFC : public ::testing::Test {
protected:
    void SetUp() override {
        visao.SetGradeLogica(&grade);
        visao.SetDocument(&documento);
    }
    // The view is declared after the document and so dies first; it has to be off the document's
    // list by then.
    void TearDown() override { documento.RemoveView(&visao); }
    // A click on a row as the grid layer reports it.
    void Clica(int linha) {
        grade.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, linha, 1, false, false);
    }

    GradeTeste grade;
    DocumentoLista documento;
    CQHZVFCGridView visao;
};

TEST_F(GridViewFC, StartSetsTheGridIdAndListModeSelectsSeveral) {
    // Set before the start, because OnInitialUpdate is what gives the grid its selection type.
    documento.SetModoLista(true);
    visao.OnInitialUpdate();
    EXPECT_EQ(grade.GetGridID(), "gridPrincipal");
    EXPECT_EQ(grade.GetTipoSelecao(), CQHGrid::SelecaoMultipla);
}

TEST_F(GridViewFC, AcceptedLineIsStored) {
    // The first call comes before the grid has row 3 selected, the second after it. Each sends its
    // own notice, hence the two entries in tipos.
    visao.OnLinhaSelecionadaGrade(2);  // as the grid reports row 3
    grade.SelecionaLinha(3, false);
    visao.OnLinhaSelecionadaGrade(2);
    EXPECT_EQ(documento.tipos, (std::vector<int>{NOTIFICA_CARREGADOS, NOTIFICA_CARREGADOS}));
    EXPECT_EQ(documento.posicoes.back(), 2);
    EXPECT_EQ(documento.recebidos.back(), &documento.registros[2]);
    EXPECT_EQ(visao.GetLinhaAtualVisao(), 3);
}

TEST_F(GridViewFC, RefusedSelectionBringsTheHighlightBack) {
    // Row 3 is accepted first, so that the refusal further down has a line to go back to.
    grade.SelecionaLinha(3, false);
    visao.OnLinhaSelecionadaGrade(2);
    ASSERT_EQ(visao.GetLinhaAtualVisao(), 3);
    documento.recusa = true;
    grade.ResetGrid(false);
    grade.SelecionaLinha(6, false);
    visao.OnLinhaSelecionadaGrade(5);
    // The refusal makes the document call SelecionaLinhaAtual, which moves the highlight from row
    // 6 back to row 3; the stored line is still 3.
    EXPECT_TRUE(grade.LinhaEstaSelecionada(3));
    EXPECT_FALSE(grade.LinhaEstaSelecionada(6));
    EXPECT_EQ(visao.GetLinhaAtualVisao(), 3);
}

TEST_F(GridViewFC, SeveralRowsSkipTheHeaderRow) {
    // These are grid rows, not positions: row 0 is dropped, rows 3 and 5 bring records 2 and 4,
    // and linhas keeps the row numbers as they are.
    visao.OnLinhasSelecionadasGrade({0, 3, 5});
    EXPECT_EQ(documento.linhas, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(documento.recebidos,
              (std::vector<const void*>{&documento.registros[2], &documento.registros[4]}));
}

TEST_F(GridViewFC, RecordChangingNoticesForgetTheCurrentLine) {
    const struct {
        int tipo;
        bool esquece;
    } casos[] = {{NOTIFICA_CARREGADOS, false}, {NOTIFICA_SELECAO, true}, {NOTIFICA_GRAVADO, true},
                 {NOTIFICA_COPIA, true},       {NOTIFICA_INCLUSAO, true}, {NOTIFICA_EXIBE, false},
                 {NOTIFICA_INICIALIZA, true},  {NOTIFICA_FINALIZA, true}, {NOTIFICA_FECHA_EMPRESA, true},
                 {NOTIFICA_LIMPA, false}};
    for (const auto& c : casos) {
        // Each case selects row 4 afresh, since the one before may have left -1, which means no
        // current line.
        grade.SelecionaLinha(4, false);
        visao.OnLinhaSelecionadaGrade(3);
        ASSERT_EQ(visao.GetLinhaAtualVisao(), 4);
        documento.Notifica(nullptr, c.tipo, nullptr);
        // The notice type is printed on failure to tell which of the ten cases broke.
        EXPECT_EQ(visao.GetLinhaAtualVisao(), c.esquece ? -1 : 4) << c.tipo;
    }
}

TEST_F(GridViewFC, InclusionDeselectsAndStartReloads) {
    Clica(4);
    // Inclusion only takes the highlight away and the ten rows stay; OnInicializa below loads the
    // rows again, which leaves none here, and forgets the line.
    visao.OnInclusao();
    EXPECT_FALSE(grade.LinhaEstaSelecionada(4));
    EXPECT_EQ(grade.core.GetNumLinhas(), 10);
    visao.OnInicializa();
    EXPECT_EQ(grade.core.GetNumLinhas(), 0);
    EXPECT_EQ(visao.GetLinhaAtualVisao(), -1);
}

}  // namespace
