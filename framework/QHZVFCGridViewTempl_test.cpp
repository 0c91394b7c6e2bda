/*
 * Tests a grid view whose rows come from the keys a document's record class holds, with the
 * records read only on demand. The fixture joins a grid without a window, a document and the view,
 * and hands over keys 1 to 120 without records. The tests then ask the view for row counts and
 * cell texts, and count the blocks read to see when a record was fetched.
 */
#include "framework/QHZVFCGridViewTempl.h"

#include <gtest/gtest.h>

#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCDocumentSemThreadTempl.h"
#include "framework/QHZVRegistroClasse.h"
#include "vbtelas/kit/NucleoGradeFalso.h"

namespace {

struct Linha {
    uint64_t chave = 0;
    int valor = 0;
    bool operator!=(const Linha& o) const { return chave != o.chave || valor != o.valor; }
};

// Reads a record as its key times ten and counts the blocks read.
class RegistroLinhas : public CQHZVRegistroClasse<uint64_t, Linha> {
public:
    long LeRegistros(int quantidade, const uint64_t* chaves, Linha* registros) override {
        ++blocos;
        // Key 11 gives value 110, so the text of a cell tells which record was read.
        for (int i = 0; i < quantidade; ++i) registros[i] = {chaves[i], static_cast<int>(chaves[i] * 10)};
        return 0;
    }
    uint64_t GetChave(const Linha& r) const override { return r.chave; }
    int blocos = 0;
};

using DocumentoLinhas = CQHZVFCDocumentSemThreadTempl<CQHZVFCDocument, RegistroLinhas, Linha>;

class VisaoLinhas : public CQHZVFCGridViewTempl<Linha, DocumentoLinhas> {
public:
    const std::vector<ColunaRegistro>& Colunas() const override {
        static const std::vector<ColunaRegistro> colunas = {{"Chave", 2, 60, 1, 0}, {"Valor", 2, 60, 1, 0}};
        return colunas;
    }
    bool TextoColuna(const Linha& dados, int indice, std::string& texto) const override {
        if (indice > 1) return false;
        // The cast gives both branches one unsigned type, so a single to_string overload serves
        // the key and the value.
        texto = std::to_string(indice == 0 ? dados.chave : static_cast<uint64_t>(dados.valor));
        return true;
    }
};

class GradeSemJanela : public CQHGrid {
public:
    // core is already built when this body runs, and it lives as long as the grid that points to
    // it.
    GradeSemJanela() { SetGridCore(&core); }
    NucleoGradeFalso core;
};

class GridViewTempl : public ::testing::Test {
protected:
    void SetUp() override {
        visao.SetGradeLogica(&grade);
        visao.SetDocument(&documento);
        std::vector<uint64_t> chaves;
        for (uint64_t c = 1; c <= 120; ++c) chaves.push_back(c);
        // Keys only: position p holds key p + 1.
        documento.GetRegistro().AlocaRegistros(120, chaves.data());
    }
    // Members are destroyed in reverse order, the view first, so it leaves the document's list
    // while both still exist.
    void TearDown() override { documento.RemoveView(&visao); }

    GradeSemJanela grade;
    DocumentoLinhas documento;
    VisaoLinhas visao;
};

TEST_F(GridViewTempl, OneRowPerKeyWithRecordsReadOnlyWhenShown) {
    visao.OnInicializa();
    EXPECT_EQ(grade.core.GetNumLinhas(), 120);
    // Building 120 rows needs the keys alone; no block has been read yet.
    EXPECT_EQ(documento.GetRegistro().blocos, 0);
    std::string texto;
    ASSERT_TRUE(visao.TextoPosicao(10, 1, texto));
    EXPECT_EQ(texto, "110");
    EXPECT_EQ(documento.GetRegistro().blocos, 1);
}

TEST_F(GridViewTempl, PositionsOutsideTheListOrUnknownColumnsGiveNoText) {
    std::string texto;
    EXPECT_FALSE(visao.TextoPosicao(-1, 0, texto));
    // Positions run from 0 to 119, so 120 is the first one past the end.
    EXPECT_FALSE(visao.TextoPosicao(120, 0, texto));
    EXPECT_FALSE(visao.TextoPosicao(0, 2, texto));
    EXPECT_EQ(visao.GetDadosPosicao(120), nullptr);
}

TEST_F(GridViewTempl, ANewKeySavedAddsItsRow) {
    visao.OnInicializa();
    const Linha nova{500, 7};
    // The value is not ten times the key: LeRegistros would give 5000, so the text "7" below shows
    // that the record passed here is the one displayed.
    documento.GetRegistro().AdicionaRegistro(nova.chave, &nova);
    visao.OnGravadoResultado(nullptr, 0);
    EXPECT_EQ(grade.core.GetNumLinhas(), 121);
    std::string texto;
    ASSERT_TRUE(visao.TextoPosicao(120, 1, texto));
    EXPECT_EQ(texto, "7");
}

}  // namespace
