// The day closing's PAF registers file when the till cannot reach the
// server: no file from the local base, and the reason under message 190.
#include "vbtelas/venda/QHArquivoRegistrosPAFAdaptador.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

// The hook's counter shows that asking for one file runs the upload once. Inicializa is given no
// connections and must still return 0, and after the hook's false the reason is its own text while
// the file name stays empty.
TEST(CQHArquivoRegistrosPAFAdaptador, WithoutServerNoFileAndTheReason) {
    int preparos = 0;
    CQHArquivoRegistrosPAFAdaptador adaptador([&preparos](std::string& motivo) {
        ++preparos;
        motivo = "sem servidor";
        return false;
    });
    ASSERT_EQ(adaptador.Inicializa(nullptr, "DEMO", 1, 1), 0);
    EXPECT_FALSE(adaptador.GerarArquivo(1, 20261214, 20261214));
    EXPECT_EQ(preparos, 1);
    EXPECT_EQ(adaptador.GetMotivoFalha(), "sem servidor");
    EXPECT_EQ(adaptador.GetNomeArquivo(), "");
}

class FechamentoSemServidorTest : public EmissaoCupomTeste {};

// The user may close the day and the one scripted answer is IDYES, so box 399 is accepted and box
// 190 must come next. The reason is searched for inside that second box, caixas[1], so the message
// may carry other text around it.
TEST_F(FechamentoSemServidorTest, ZShows190WithTheReason) {
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_EfetuarFechamentoDia(1);
    dados.DefineRegistro(kUsuario, p);
    Inicia();
    CQHArquivoRegistrosPAFAdaptador adaptador([](std::string& motivo) {
        motivo = "O caixa não está conectado ao servidor.";
        return false;
    });
    motor->SetArquivoRegistrosPAF(&adaptador);
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(motor->ExecutaFechamentoDoDia()) << Aviso();
    ASSERT_EQ(Caixas(), (std::vector<int32_t>{399, 190}));
    EXPECT_NE(apresentador.caixas[1].texto.find("O caixa não está conectado ao servidor."),
              std::string::npos);
}

}  // namespace
