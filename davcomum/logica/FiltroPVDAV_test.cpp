/*
 * Checks the filter's round trip through the profile, its search record and the dialog's rules.
 * The profile tests share a fixture that gives each of them its own registry folder through an
 * environment variable. The dialog and search tests work in memory only and need no fixture. Where
 * a refusal is expected, the document's filter is also compared, to show that it did not change.
 */
#include "davcomum/logica/FiltroPVDAV.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"

namespace {

const char* const kTitulo = "DAV - Documentos Auxiliares de Venda";

// Uses 518, the module LeFiltroPVDAV rebuilds its keys with, so a kept key can come back equal.
uint64_t Chave(uint64_t periodo, uint64_t posicao) {
    return CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, 518, periodo, posicao);
}

class FiltroPVDAVTest : public ::testing::Test {
protected:
    // The folder member is built before SetUp and destroyed after TearDown, so it exists for as
    // long as the variable names it.
    void SetUp() override { setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1); }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    PastaTemporaria pasta;
};

}  // namespace

TEST_F(FiltroPVDAVTest, UmPerfilVazioDaUmaListaSemFiltroNemIndicador) {
    const FiltroPVDAV f = LeFiltroPVDAV(kTitulo);
    // Compares the keys too, so this also proves that period 0 and position 0 rebuild to key 0.
    EXPECT_EQ(f, FiltroPVDAV());
    EXPECT_FALSE(f.Ativo());
    EXPECT_FALSE(f.manter);
}

TEST_F(FiltroPVDAVTest, OFiltroMantidoVoltaIgualEAcendeOIndicador) {
    FiltroPVDAV f;
    f.chaveInicial = Chave(202612, 3);
    f.chaveFinal = Chave(202612, 90);
    f.dataInicial = 20261201;
    f.dataFinal = 20261231;
    f.filial = 1;
    f.vendedor = 2;
    f.cliente = 3;
    f.situacao = 1 | 16;
    // The reader sets the flag whenever a value is present, so the comparison below holds only
    // with it set here.
    f.manter = true;
    ASSERT_TRUE(GravaFiltroPVDAV(kTitulo, f));
    const FiltroPVDAV lido = LeFiltroPVDAV(kTitulo);
    EXPECT_EQ(lido, f);
    EXPECT_TRUE(lido.Ativo());
    EXPECT_EQ(LeFiltroPVDAV("PV - Pré-Vendas"), FiltroPVDAV()) << "each program its own profile";
}

TEST_F(FiltroPVDAVTest, UmValorSoLigaOManterNaPartida) {
    // Writes a single entry past GravaFiltroPVDAV, with the section path spelled out, so a change
    // to the path in the code shows up here.
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Usuario,
                                      std::string("Software\\ZV Revevuvo\\") + kTitulo + "\\Filtro",
                                      "ulPonteiroCliente", 6));
    const FiltroPVDAV f = LeFiltroPVDAV(kTitulo);
    EXPECT_EQ(f.cliente, 6u);
    EXPECT_TRUE(f.manter);
    EXPECT_TRUE(f.Ativo());
}

TEST_F(FiltroPVDAVTest, SemManterOPerfilFicaZeradoMasOFiltroDaMemoriaNao) {
    FiltroPVDAV f;
    f.cliente = 6;
    f.situacao = 1;
    f.manter = true;
    // The first write leaves 6 and 1 in the profile; without it, the zeros read at the end would
    // not prove that the second write cleared anything.
    ASSERT_TRUE(GravaFiltroPVDAV(kTitulo, f));
    f.manter = false;
    ASSERT_TRUE(GravaFiltroPVDAV(kTitulo, f));
    EXPECT_EQ(LeFiltroPVDAV(kTitulo), FiltroPVDAV());
    EXPECT_EQ(f.cliente, 6u);
}

TEST(LogicaFiltroPVDAV, ConfirmaRecusaIntervalosInvertidos) {
    const struct {
        uint32_t dataInicial, dataFinal;
        uint64_t chaveInicial, chaveFinal;
        int32_t mensagem;
    } casos[] = {
        {20261201, 0, 0, 0, 148},  // initial date, empty final
        {0, 20261201, 0, 0, 0},    // empty initial date, final
        {20261202, 20261201, 0, 0, 148},
        {0, 0, Chave(202612, 3), 0, 149},  // initial key, empty final
        {0, 0, 0, 0, 0},
        {0, 0, Chave(202612, 9), Chave(202612, 3), 149},
        {20261201, 20261231, Chave(202611, 9), Chave(202612, 3), 0},
    };
    // Each case starts from an empty document, so results don't carry over.
    for (const auto& c : casos) {
        FiltroPVDAV documento;
        LogicaFiltroPVDAV logica(&documento);
        logica.Edicao().dataInicial = c.dataInicial;
        logica.Edicao().dataFinal = c.dataFinal;
        logica.Edicao().chaveInicial = c.chaveInicial;
        logica.Edicao().chaveFinal = c.chaveFinal;
        EXPECT_EQ(logica.Confirma(), c.mensagem) << c.dataInicial << "-" << c.dataFinal;
        // Every refused case has a nonzero value in the edit, so equality with the still empty
        // document would reveal a store made despite the refusal. In the last case period 202611
        // comes before 202612 although its position, 9, is higher than 3.
        EXPECT_EQ(documento == logica.Edicao(), c.mensagem == 0);
    }
}

// A refused OK used to store the typed values into the document's filter
// before the checks, so "Cancelar" then left them in force.
TEST(LogicaFiltroPVDAV, CancelarDepoisDeUmaRecusaDeixaOFiltroComoEstava) {
    FiltroPVDAV documento;
    documento.cliente = 4;
    const FiltroPVDAV antes = documento;
    {
        LogicaFiltroPVDAV logica(&documento);
        logica.Edicao().cliente = 9;
        logica.Edicao().dataInicial = 20261205;
        // The final date is still 0, which is less than 20261205, so the date check refuses before
        // the store is reached.
        EXPECT_EQ(logica.Confirma(), 148);
    }  // "Cancelar": the dialog ends without another OK
    EXPECT_EQ(documento, antes);
}

TEST(LogicaFiltroPVDAV, LimparEOKDaoSoPendente) {
    FiltroPVDAV documento;
    documento.cliente = 4;
    documento.situacao = 16;
    documento.manter = true;
    LogicaFiltroPVDAV logica(&documento);
    // Clears the client and the keep flag along with the rest, but only in the copy; the document
    // follows at Confirma.
    logica.Limpa();
    EXPECT_EQ(logica.Confirma(), 0);
    FiltroPVDAV esperado;
    esperado.situacao = 1;
    EXPECT_EQ(documento, esperado);
    // Situation 1 alone is enough to count as an active filter.
    EXPECT_TRUE(documento.Ativo());
}

TEST(FiltroPVDAV, ABuscaLevaOsValoresEOTipo) {
    FiltroPVDAV f;
    f.chaveInicial = Chave(202612, 1);
    f.filial = 1;
    f.situacao = 1 | 8;
    const _REG_QH_FILTRO_PVDAVPS b = f.ParaBusca(2);
    EXPECT_EQ(b.ChaveCompostaInicial, f.chaveInicial);
    EXPECT_EQ(b.PonteiroFilial, 1u);
    // 1 | 8 is 9: the bits travel unchanged as one set.
    EXPECT_EQ(b.SituacaoIncluida, 9);
    EXPECT_EQ(b.SituacaoExcluida, 0);
    EXPECT_EQ(b.TiposPVDAV, 2);
}
