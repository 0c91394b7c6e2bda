/*
 * Checks CQHTreeCaixas::MontaFiliais by itself, without a tree window, against records placed in
 * the fixture's data. Caixa and Filial store the records, and Textos flattens the result into
 * lines, so that one comparison covers texts, pointers, nesting and order.
 */
#include "vbtelas/cadastros/QHTreeCaixas.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbtelas/cadastros/ConsultasCadastrosTeste.h"

namespace {

class CQHTreeCaixasTest : public ConsultasCadastrosTeste {
protected:
    // The printer pointer is both the key of the record and a field in it, so the two have to
    // agree.
    void Caixa(uint32_t ecf, uint32_t filial, uint16_t numero) {
        CQHDadosEmissorECF e;
        e.SetPonteiroECF(ecf);
        e.SetPonteiroFilial(filial);
        e.SetNroCaixa(numero);
        dados.DefineRegistro(ecf, e);
    }
    // The key must be the pointer that the tills name as their branch, because MontaFiliais reads
    // the branch by it.
    void Filial(uint32_t ponteiro, const std::string& codigo, const std::string& nome) {
        CQHDadosFilial f;
        f.SetPonteiroFilial(ponteiro);
        f.SetCodigo(codigo);
        f.SetNomeFantasia(nome);
        dados.DefineRegistro(ponteiro, f);
    }
    // A branch gives an unindented line and its tills follow with two spaces; the pointer comes
    // after "@", as in "0001 - Matriz @2".
    std::vector<std::string> Textos(const std::vector<FilialArvoreCaixas>& filiais) {
        std::vector<std::string> t;
        for (const auto& f : filiais) {
            t.push_back(f.texto + " @" + std::to_string(f.ponteiroFilial));
            for (const auto& c : f.caixas) t.push_back("  " + c.texto + " @" + std::to_string(c.ponteiroECF));
        }
        return t;
    }
};

TEST_F(CQHTreeCaixasTest, TillsGroupUnderTheirBranchesInCodeOrder) {
    // Pointer 1 has the higher code, so an order by pointer would fail the comparison. Branch 4
    // has no till and must not appear.
    Filial(1, "0002", "Centro");
    Filial(2, "0001", "Matriz");
    Filial(4, "0003", "Sem caixa");
    Caixa(10, 2, 1);
    // Stands between the two tills of branch 2, so the grouping has to bring 10 and 12 together.
    Caixa(11, 1, 3);
    Caixa(12, 2, 2);
    std::vector<FilialArvoreCaixas> filiais;
    EXPECT_GE(CQHTreeCaixas::MontaFiliais(Conexoes(), filiais), 0);
    EXPECT_EQ(Textos(filiais), (std::vector<std::string>{
                                   "0001 - Matriz @2",
                                   "  Caixa Nº - 1 @10",
                                   "  Caixa Nº - 2 @12",
                                   "0002 - Centro @1",
                                   "  Caixa Nº - 3 @11",
                               }));
    // A second filling repeats the same order.
    std::vector<FilialArvoreCaixas> outra;
    CQHTreeCaixas::MontaFiliais(Conexoes(), outra);
    EXPECT_EQ(Textos(outra), Textos(filiais));
}

TEST_F(CQHTreeCaixasTest, CompanyWithoutTillsHasNoBranch) {
    Filial(1, "0001", "Matriz");
    std::vector<FilialArvoreCaixas> filiais;
    // Exactly 0, because without groups the loop never runs and the initial result is returned.
    // Nodes start from tills, so the stored branch yields none.
    EXPECT_EQ(CQHTreeCaixas::MontaFiliais(Conexoes(), filiais), 0);
    EXPECT_TRUE(filiais.empty());
}

TEST_F(CQHTreeCaixasTest, UnreadableBranchStopsWithItsStatus) {
    Filial(1, "0001", "Matriz");
    Caixa(10, 1, 1);
    Caixa(11, 5, 2);  // branch 5 does not exist
    std::vector<FilialArvoreCaixas> filiais;
    // Branch 1 is read before 5, so it is complete when the failure comes. A missing branch with a
    // lower pointer would leave the list empty.
    EXPECT_LT(CQHTreeCaixas::MontaFiliais(Conexoes(), filiais), 0);
    EXPECT_EQ(Textos(filiais), (std::vector<std::string>{"0001 - Matriz @1", "  Caixa Nº - 1 @10"}));
}

TEST_F(CQHTreeCaixasTest, FailedPrinterListIsFatal) {
    // The negative status sends MontaFiliais into the fatal report, which the test sees as a
    // SaidaDoProcesso exception.
    dados.DefineFalha("BuscaEmissorECF", -9, 44);
    std::vector<FilialArvoreCaixas> filiais;
    EXPECT_THROW(CQHTreeCaixas::MontaFiliais(Conexoes(), filiais), SaidaDoProcesso);
    // ASSERT, because the next lines index the first report and would read past the end of an
    // empty list.
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("384976"), std::string::npos);
    EXPECT_NE(apresentador.fatais[0].texto.find("QHTreeCaixas"), std::string::npos);
}

}  // namespace
