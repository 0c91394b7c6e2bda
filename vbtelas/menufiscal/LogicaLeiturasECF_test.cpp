/*
 * Exercises the radio-to-range rule as a plain function and the readings against the fixture's
 * printer. The fixture tests cover both sources of an access: one lent before OnInicializa, and
 * one made by the object after it. Results are judged by the message numbers shown, the printed
 * text and the last line of each generated file.
 */
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"

#include <gtest/gtest.h>

#include "plataforma/TiposWin.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

// The third row sets the COO flag together with dates and still expects kind 0: the flag matters
// for counters alone.
TEST(LogicaLeiturasECF, CheckedRadioGivesRangeAndKind) {
    const struct {
        const char* nome;
        bool porData, porContador, coo;
        std::optional<FiltroLeituraECF> esperado;
    } casos[] = {
        {"LMF by dates", true, false, false, FiltroLeituraECF{20261201, 20261215, 0}},
        {"LMF by CRZ", false, true, false, FiltroLeituraECF{12, 3, 1}},
        {"MFD by dates", true, false, true, FiltroLeituraECF{20261201, 20261215, 0}},
        {"MFD by COO", false, true, true, FiltroLeituraECF{12, 3, 2}},
        {"none checked", false, false, false, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The other pair keeps its values but is not read; an inverted range
        // goes to the printer as typed.
        EXPECT_EQ(
            LogicaLeiturasECF::Filtro(c.porData, c.porContador, c.coo, 20261201, 20261215, 12, 3),
            c.esperado);
    }
}

class LogicaLeiturasECFTest : public MenuFiscalTeste {
protected:
    // Expects text that ends with a line break and has at least three characters. Starting at size
    // minus 3 steps over that final break: in "AB\r\nEAD1\r\n", ten characters long, the search
    // starts at 7, finds the break at 2 and returns from 4, "EAD1" with its ending. With no
    // earlier break the whole text is returned.
    std::string UltimaLinha(const std::string& conteudo) {
        const size_t fim = conteudo.rfind("\r\n", conteudo.size() - 3);
        return conteudo.substr(fim == std::string::npos ? 0 : fim + 2);
    }
};

TEST_F(LogicaLeiturasECFTest, LmfPrintsOnLentAccessAndStays) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true)) << Aviso();
    LogicaLeiturasECF logica(dono, true);
    // Lent before OnInicializa, so the control object keeps the connections of this access.
    logica.SetAcessoECF(acesso.get());
    ASSERT_EQ(logica.OnInicializa(), 0);
    EXPECT_TRUE(logica.ImprimeLMF({20261201, 20261214, 0}, true)) << Aviso();
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{409});
    EXPECT_NE(Bobina().find("LEITURA DA MEM"), std::string::npos) << Bobina();
}

TEST_F(LogicaLeiturasECFTest, OwnAccessWithoutPrinterShows31) {
    // With the printer off, preparing the own access fails, and since it is handed over after the
    // checks GetAcessoECF still gives null.
    ASSERT_TRUE(controle.Desliga());
    LogicaLeiturasECF logica(dono, true);
    ASSERT_EQ(logica.OnInicializa(), 0);
    EXPECT_FALSE(logica.InstanciaAcessoECF());
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{31});
    EXPECT_EQ(logica.GetAcessoECF(), nullptr);
}

// The MFD mirror ends with its EAD line; the Ato Cotepe 17/04 files carry
// none.
TEST_F(LogicaLeiturasECFTest, MirrorEndsWithEadLineCotepeFilesWithNone) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, false)) << Aviso();
    AbreDia();
    LogicaLeiturasECF espelho(dono, true);
    ASSERT_EQ(espelho.OnInicializa(), 0);
    ASSERT_TRUE(espelho.InstanciaAcessoECF()) << Mensagens().size();
    std::string caminho;
    // Kind 2 asks for COO numbers, here from 1 to 99.
    ASSERT_TRUE(espelho.GeraEspelhoMFD({1, 99, 2}, caminho));
    EXPECT_EQ(UltimaLinha(LeTudo(caminho)).substr(0, 3), "EAD");
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{191});

    // A second object, because the signing flag is fixed at construction.
    LogicaLeiturasECF cotepe(dono, false);
    ASSERT_EQ(cotepe.OnInicializa(), 0);
    ASSERT_TRUE(cotepe.InstanciaAcessoECF());
    using A = LogicaLeiturasECF::ArquivoCotepe;
    for (A arquivo : {A::MF, A::MFD, A::TDM}) {
        SCOPED_TRACE(static_cast<int>(arquivo));
        // Emptied so that the path of the previous file cannot pass for the result of this round.
        caminho.clear();
        ASSERT_TRUE(cotepe.GeraCotepe(arquivo, 20261201, 20261231, caminho));
        const std::string conteudo = LeTudo(caminho);
        // An empty file would also lack an EAD line, and UltimaLinha needs some text to work on.
        ASSERT_FALSE(conteudo.empty());
        EXPECT_NE(UltimaLinha(conteudo).substr(0, 3), "EAD");
        // Looks beyond the last line, for an EAD line after any line break in the file.
        EXPECT_EQ(conteudo.find("\r\nEAD"), std::string::npos);
    }
}
