/*
 * Checks the branch set a document server loads at start: its bucket count, its contents, and what
 * is left when the start fails. The fixture supplies the branches and a data facade that counts
 * calls and can be told to fail. The servers are started through Inicializa and then asked through
 * GetMapaFiliais and ExisteFilial.
 */
#include "vbnucleo/servidor/ServidorDocumentos.h"

#include <gtest/gtest.h>

#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/servidor/CupomTeste.h"

namespace {

using CServidorDocumentosInicio = CupomTeste;

// The using declaration makes the protected ExisteFilial public, so the tests can call it.
class CServidorDocumentosTeste : public CServidorDocumentos {
public:
    using CServidorDocumentos::ExisteFilial;
};

}  // namespace

TEST(CServidorDocumentos, BucketsAreTheBranchCountTimes121Hundredths) {
    // Truncation decides the small cases: 3 x 121 / 100 = 3.63 gives 3, while 5 gives 6.05 and so
    // 6.
    struct Caso {
        uint32_t filiais;
        uint32_t baldes;
    } casos[] = {{1, 1}, {3, 3}, {5, 6}, {10, 12}, {100, 121}, {1000, 1210}};
    for (const Caso& c : casos) {
        EXPECT_EQ(CServidorDocumentos::BaldesParaFiliais(c.filiais), c.baldes) << c.filiais;
    }
}

TEST_F(CServidorDocumentosInicio, StartLoadsEveryBranchOfTheCompany) {
    DefineFiliais({4, 9, 10, 11, 30});
    CServidorDocumentosTeste servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, kUsuario, 1), 0);
    EXPECT_EQ(servidor.GetMapaFiliais().GetCount(), 5);
    EXPECT_EQ(servidor.GetMapaFiliais().GetHashTableSize(), 6u);
    EXPECT_TRUE(servidor.ExisteFilial(30));
    EXPECT_FALSE(servidor.ExisteFilial(5));
    EXPECT_EQ(Acesso().Chamadas("BuscaFiliais"), 1);

    // The same company, user and session again is no new start; a branch
    // created meanwhile stays unknown until the next one.
    DefineFiliais({4, 9, 10, 11, 30, 5});
    EXPECT_EQ(servidor.Inicializa(kEmpresa, kUsuario, 1), 0);
    EXPECT_FALSE(servidor.ExisteFilial(5));
    // Only the session number differs here, which is enough for a new start that loads branch 5.
    EXPECT_EQ(servidor.Inicializa(kEmpresa, kUsuario, 2), 0);
    EXPECT_TRUE(servidor.ExisteFilial(5));
}

TEST_F(CServidorDocumentosInicio, ACompanyWithoutBranchesStartsWithAnEmptySet) {
    DefineFiliais({});
    CServidorDocumentosTeste servidor;
    EXPECT_EQ(servidor.Inicializa(kEmpresa, kUsuario, 1), 0);
    EXPECT_EQ(servidor.GetMapaFiliais().GetCount(), 0);
    EXPECT_FALSE(servidor.ExisteFilial(1));
}

TEST_F(CServidorDocumentosInicio, FailuresOfTheStartAreReturnedUnchanged) {
    // The cast to int32_t makes the value negative even where long has 64 bits; the start
    // recognises a failure by r < 0.
    const long falha = static_cast<int32_t>(0x80040000u | 16080u);
    Acesso().DefineFalha("BuscaFiliais", falha);
    CServidorDocumentosTeste servidor;
    EXPECT_EQ(servidor.Inicializa(kEmpresa, kUsuario, 1), falha);
    EXPECT_FALSE(servidor.EstaInicializado());
    EXPECT_EQ(servidor.GetMapaFiliais().GetCount(), 0);

    // A base that needs conversion: the branches are not even asked for.
    Acesso().LimpaRoteiro();
    REG_QH_VERSAO v{};
    v.VersaoECF = kVersaoBaseDados;
    Grava(Dados("QHVERSAO.DAT"), std::string(reinterpret_cast<const char*>(&v), sizeof v));
    // Taken before the second server starts and compared afterwards, so calls made earlier in this
    // test do not count.
    const int chamadas = Acesso().Chamadas("BuscaFiliais");
    CServidorDocumentosTeste velho;
    EXPECT_EQ(velho.Inicializa(kEmpresa, kUsuario, 1), QH_E_VERSAO_BASE);
    EXPECT_EQ(Acesso().Chamadas("BuscaFiliais"), chamadas);
}
