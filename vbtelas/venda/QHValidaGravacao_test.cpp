/*
 * Checks the supervisor's authorisation with scripted answers: the fake presenter replies to the
 * boxes, the fake screen supplies the sign-in results, and the fake rules record which users were
 * checked. Most cases call PedeAutorizacao directly, so the current user's own discount check does
 * not run first and the recorded users are the supervisors alone.
 */
#include "vbtelas/venda/QHValidaGravacao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

#include "plataforma/TiposWin.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/TelaEmissaoCupomFalsa.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

namespace {

// Rules whose discounts only user 6 may grant.
class RegrasSupervisor6 : public CQHTrataDados {
public:
    // Set gravacaoValida to false to make the document's own check fail before discounts are
    // looked at.
    bool ValidarGravacao(CQHDadosRegBase*) override { return gravacaoValida; }
    bool ValidarDescontos(CQHDadosRegBase*, uint32_t usuario) override {
        // Recorded before the verdict, so refused users appear in the list too.
        usuarios.push_back(usuario);
        return usuario == 6;
    }
    bool gravacaoValida = true;
    std::vector<uint32_t> usuarios;
};

class CQHValidaGravacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        // Texts for the two message numbers PedeAutorizacao uses.
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary)
            << "000398 Cancelado\r\n000720 Autorizar os descontos?\r\n";
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta.Caminho()));
        // PedeAutorizacao gives up before question 720 when the permission read fails, so the user
        // needs a record.
        dados.DefineRegistro(1u, CQHDadosUsuarioPermissao());
        ASSERT_EQ(valida.Inicializa("EMP01", 1, 1), 0);
        valida.SetTrataDados(&regras);
        valida.SetTela(&tela);
    }
    // Numbers of the boxes shown, in order.
    std::vector<int32_t> Caixas() {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }
    uint32_t Aviso() { return valida.GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    void TearDown() override { unsetenv("VB_REGISTRY"); }

    PastaTemporaria pasta;
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    ApresentadorFalso apresentador;
    TelaEmissaoCupomFalsa tela;
    RegrasSupervisor6 regras;
    // Declared after the screen and rules it points to, so it is destroyed before them.
    CQHValidaGravacao valida;
};

// User 5 signs in and is refused, so 720 comes up again; user 6 then covers the discounts and the
// document is marked with 1.
TEST_F(CQHValidaGravacaoTest, Pergunta720AteOSupervisorCobrirODesconto) {
    apresentador.respostas = {IDYES, IDYES};
    tela.autorizacoes = {{true, true, 5}, {true, true, 6}};
    CQHDadosPVDAV documento;
    EXPECT_TRUE(valida.PedeAutorizacao(&documento));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{720, 720}));
    EXPECT_EQ(regras.usuarios, (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(documento.GetDescontoAutorizado(), 1);
}

// Yes and user 5 lead to a second 720, and the No there ends the loop with 398.
TEST_F(CQHValidaGravacaoTest, Pergunta720RecusadaDa398) {
    apresentador.respostas = {IDYES, IDNO};
    tela.autorizacoes = {{true, true, 5}};
    CQHDadosCupom cupom;
    EXPECT_FALSE(valida.PedeAutorizacao(&cupom));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{720, 720}));
    EXPECT_EQ(Aviso(), 398u);
}

// User 6 could grant the discounts, but the dialog did not end with OK, so the rules are not
// consulted.
TEST_F(CQHValidaGravacaoTest, DialogoRecusadoDa398) {
    apresentador.respostas = {IDYES};
    tela.autorizacoes = {{true, false, 6}};
    CQHDadosCupom cupom;
    EXPECT_FALSE(valida.PedeAutorizacao(&cupom));
    EXPECT_EQ(Aviso(), 398u);
    EXPECT_TRUE(regras.usuarios.empty());
}

// The wrapped rules refuse the record, so ValidarGravacao returns before the discount check and
// the screen receives no call.
TEST_F(CQHValidaGravacaoTest, DescontosDoProprioUsuarioNaoPerguntam) {
    CQHDadosCupom cupom;
    regras.gravacaoValida = false;
    EXPECT_FALSE(valida.ValidarGravacao(&cupom));
    EXPECT_TRUE(tela.chamadas.empty());
}

// The till's coupon authorised by a supervisor: the save check never marks
// it authorised itself (only a PV/DAV document gets DescontoAutorizado).
TEST_F(CQHValidaGravacaoTest, CupomAutorizadoNaoGanhaDescontoAutorizado) {
    apresentador.respostas = {IDYES};
    tela.autorizacoes = {{true, true, 6}};
    CQHDadosCupom cupom;
    EXPECT_TRUE(valida.PedeAutorizacao(&cupom));
    // One sign-in is enough, as user 6 is accepted on the first turn.
    EXPECT_EQ(regras.usuarios, (std::vector<uint32_t>{6}));
    EXPECT_EQ(cupom.GetDescontoAutorizado(), 0);
}

}  // namespace
