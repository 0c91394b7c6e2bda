#include "vbtelas/menufiscal/LogicaImpressaoMapaResumo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/menufiscal/RelatoriosTeste.h"

namespace {

using L = LogicaImpressaoMapaResumo;

class ImpressaoMapaTeste : public RelatoriosTeste {
protected:
    void SetUp() override {
        RelatoriosTeste::SetUp();
        // The form as the remote back end leaves it: fetched into the
        // private temporary folder.
        formulario = GetDiretorioTemporario() + "MAPabc123.pdf";
        std::ofstream(formulario) << "%PDF";
        estado->caminhoFormulario = formulario;
    }
    // OK on branch 1 for the day; whether the form was produced.
    bool Ok(uint32_t dia, std::deque<int> respostas = {}) {
        apresentador.respostas = std::move(respostas);
        L logica(dono);
        logica.PreparaControle(1, dia, false);
        if (!logica.ValidaFiltro()) return false;
        controle = logica.GetControle();
        return logica.EmiteRelatorio();
    }
    void UltimoImpresso(uint32_t dia, uint32_t numero) {
        estado->mestre.SetDataUltimoMapImpresso(dia);
        estado->mestre.SetNumeroUltimoMapImpresso(numero);
    }

    std::string formulario;
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle{};
};

TEST_F(ImpressaoMapaTeste, FirstFormGetsNumberOneAndRecordsDayAndNumber) {
    estado->diasComMapas = {20261210};
    ASSERT_TRUE(Ok(20261210));
    EXPECT_EQ(controle.NumeroRelatorio, 1u);
    EXPECT_EQ(abertos, std::vector<std::string>{formulario});
    EXPECT_EQ(estado->mestre.GetNumeroUltimoMapImpresso(), 1u);
    EXPECT_EQ(estado->mestre.GetDataUltimoMapImpresso(), 20261210u);
    ASSERT_EQ(estado->impressos.size(), 1u);
    EXPECT_EQ(estado->impressos[0].PonteiroFilial, 1u);
    // The same day again: number 1 kept, nothing recorded.
    ASSERT_TRUE(Ok(20261210));
    EXPECT_EQ(controle.NumeroRelatorio, 1u);
    EXPECT_EQ(estado->impressos.size(), 1u);
    EXPECT_EQ(estado->gravacoesMestre, 1);
}

TEST_F(ImpressaoMapaTeste, SkippedDayWithMapsIsOfferedFirst) {
    UltimoImpresso(20261210, 4);
    estado->diasComMapas = {20261212, 20261214, 20261215};
    // No: nothing printed, the dialog stays.
    EXPECT_FALSE(Ok(20261215, {IDNO}));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{364});
    EXPECT_TRUE(abertos.empty());
    // Yes: the 12th with the next number.
    apresentador.caixas.clear();
    ASSERT_TRUE(Ok(20261215, {IDYES}));
    EXPECT_EQ(controle.DataMovimentacao, 20261212u);
    EXPECT_EQ(controle.NumeroRelatorio, 5u);
    EXPECT_EQ(estado->mestre.GetDataUltimoMapImpresso(), 20261212u);
}

TEST_F(ImpressaoMapaTeste, DayWithoutMapsAndNoBranchAreRefused) {
    EXPECT_FALSE(Ok(20261210));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{365});
    apresentador.caixas.clear();
    L logica(dono);
    logica.PreparaControle(0, 20261210, false);
    EXPECT_FALSE(logica.ValidaFiltro());
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{129});
}

TEST_F(ImpressaoMapaTeste, OlderDayReprintsItsRecordedNumberOr363) {
    UltimoImpresso(20261210, 4);
    estado->diasComMapas = {20261205, 20261206};
    estado->numeroPorDia[20261205] = 2;
    EXPECT_FALSE(Ok(20261206));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{363});
    ASSERT_TRUE(Ok(20261205));
    EXPECT_EQ(controle.NumeroRelatorio, 2u);
    EXPECT_EQ(estado->gravacoesMestre, 0);
    EXPECT_TRUE(estado->impressos.empty());
}

TEST_F(ImpressaoMapaTeste, ListarPorMovimentoGoesIntoTheRecord) {
    L logica(dono);
    logica.PreparaControle(7, 20261210, true);
    EXPECT_EQ(logica.GetControle().SomenteECFsComMapa, 1);
    EXPECT_EQ(logica.GetControle().PonteiroFilial, 7u);
    EXPECT_EQ(logica.GetControle().DataMovimentacao, 20261210u);
    EXPECT_EQ(logica.GetControle().NumeroRelatorio, 0u);
}

// The fault: the server's path went to the shell's default verb. Only a
// regular file of the private temporary folder with a pdf, txt or html
// extension is opened; anything else shows the execution error box, and
// the numbering is still recorded.
TEST_F(ImpressaoMapaTeste, OnlyARegularFormFileOfThePrivateFolderIsOpened) {
    const std::string pasta = GetDiretorioTemporario();
    std::ofstream(pasta + "MAP1.txt") << "x";
    std::ofstream(pasta + "MAP1.sh") << "x";
    std::ofstream(pasta + "-x.pdf") << "x";
    ASSERT_EQ(::symlink(formulario.c_str(), (pasta + "LINK.pdf").c_str()), 0);
    const struct {
        std::string caminho;
        bool aceito;
    } casos[] = {
        {formulario, true},
        {pasta + "MAP1.txt", true},
        {pasta + "MAP1.sh", false},
        {pasta + "-x.pdf", false},
        {pasta + "LINK.pdf", false},
        {pasta + "FALTA.pdf", false},
        {pasta + "../MAP1.pdf", false},
        {"/etc/passwd", false},
        {"", false},
        {"MAP1.txt", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(L::CaminhoPermitido(c.caminho, pasta), c.aceito);
    }
    estado->diasComMapas = {20261210};
    estado->caminhoFormulario = "/etc/passwd";
    ASSERT_TRUE(Ok(20261210));
    EXPECT_TRUE(abertos.empty());
    ASSERT_EQ(Textos().size(), 1u);
    EXPECT_EQ(Textos()[0], TextoErroExecucao(EXECUCAO_ARQUIVO_NAO_ENCONTRADO));
    EXPECT_EQ(estado->mestre.GetNumeroUltimoMapImpresso(), 1u);
}

// The fault: on the local base the empty path was opened and the dialog
// went on. The base's not-offered warning is shown and nothing advances.
TEST_F(ImpressaoMapaTeste, LocalBaseShowsItsWarningAndRecordsNothing) {
    estado->diasComMapas = {20261210};
    dados.DefineAviso("ImprimeMapaResumo", 331);
    EXPECT_FALSE(Ok(20261210));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{331});
    EXPECT_TRUE(abertos.empty());
    EXPECT_EQ(estado->gravacoesMestre, 0);
}

TEST_F(ImpressaoMapaTeste, DataFailuresAreFatal) {
    estado->diasComMapas = {20261210};
    dados.DefineFalha("ImprimeMapaResumo", E_FAIL);
    EXPECT_THROW(Ok(20261210), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("382337"), std::string::npos);
}

}  // namespace
