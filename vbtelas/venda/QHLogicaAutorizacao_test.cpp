/*
 * Checks the sign-in against the test data layer of the payment screens: first the filter alone,
 * then a search that succeeds, then the three refusals. The fixture registers one user under a
 * fixed key; the tests built on it add or remove records around that user and read back the return
 * value, the message boxes and the records left in the object.
 */
#include "vbtelas/venda/QHLogicaAutorizacao.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

class CQHLogicaAutorizacaoTeste : public TelasPagamentoTeste {
protected:
    static constexpr uint32_t kSupervisor = 5;
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before the engine is started.
        if (HasFatalFailure()) return;
        Inicia();
        CQHDadosUsuario u;
        u.SetPonteiroUsuario(kSupervisor);
        u.SetApelido("SUPER");
        u.SetSenha("hash-que-nao-sai");
        dados.DefineRegistro(kSupervisor, u);
    }
    CQHBufferDados* Conexoes() { return motor->GetConexoes(); }
};

TEST(CQHLogicaAutorizacao, FilterCarriesLoginAndPasswordOnly) {
    const _REG_QH_FILTRO_USUARIOPS f = CQHLogicaAutorizacao::MontaFiltro("SUPER", "segredo");
    EXPECT_EQ(f.PonteiroUsuario, 0u);
    EXPECT_EQ(f.PonteiroVelmoUsuario, 0u);
    EXPECT_EQ(f.PonteiroFilial, 0u);
    EXPECT_EQ(std::string(f.Apelido, 5), "SUPER");
    // Five letters fill bytes 0 to 4; byte 5 is still zero because the filter starts zeroed.
    EXPECT_EQ(f.Apelido[5], '\0');
    EXPECT_EQ(std::string(f.Senha, 7), "segredo");
    EXPECT_EQ(f.VerificaSenha, 1);
    // 18 bytes at most, no terminator needed.
    const _REG_QH_FILTRO_USUARIOPS longo =
        CQHLogicaAutorizacao::MontaFiltro(std::string(30, 'A'), std::string(30, 'B'));
    EXPECT_EQ(std::string(longo.Apelido, 18), std::string(18, 'A'));
    EXPECT_EQ(std::string(longo.Senha, 18), std::string(18, 'B'));
    EXPECT_EQ(longo.VerificaSenha, 1);
}

TEST_F(CQHLogicaAutorizacaoTeste, SupervisorWithoutThePermissionStillSignsIn) {
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_CancelarCupomFiscal(0);
    p.SetPermissao_EfetuarSangria(1);
    dados.DefineRegistro(kSupervisor, p);
    CQHLogicaAutorizacao a(Conexoes());
    std::string senha = "segredo";
    EXPECT_EQ(a.Confirma("SUPER", senha, nullptr), 0);
    EXPECT_TRUE(senha.empty());
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(a.GetDadosUsuario().GetPonteiroUsuario(), kSupervisor);
    // The fixture stored a non-empty password in this user's record, so the empty text shows that
    // it was cleared on the way.
    EXPECT_EQ(a.GetDadosUsuario().GetSenha(), "");
    // The caller decides: this one lacks the flag it needs.
    EXPECT_EQ(a.GetDadosUsuarioPermissao().GetPermissao_CancelarCupomFiscal(), 0);
    EXPECT_EQ(a.GetDadosUsuarioPermissao().GetPermissao_EfetuarSangria(), 1);
}

TEST_F(CQHLogicaAutorizacaoTeste, RefusalsShowTheirMessageAndLeaveNothing) {
    struct Caso {
        const char* nome;
        std::function<void(CDadosAcessoTeste&)> prepara;
        int32_t mensagem;
    };
    const Caso casos[] = {
        {"busca falha", [](CDadosAcessoTeste& d) { d.DefineFalha("BuscaUsuarios", -1); }, 9},
        {"ninguem passa", [](CDadosAcessoTeste& d) { d.RemoveRegistros<CQHDadosUsuario>(); }, 12},
        {"permissoes ilegiveis",
         [](CDadosAcessoTeste& d) { d.RemoveRegistros<CQHDadosUsuarioPermissao>(); }, 159},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dados.LimpaRoteiro();
        CQHDadosUsuario u;
        u.SetPonteiroUsuario(kSupervisor);
        // Both records are registered again each round, since the second case removes the user and
        // the third must find one to get as far as 159.
        dados.DefineRegistro(kSupervisor, u);
        dados.DefineRegistro(kSupervisor, CQHDadosUsuarioPermissao());
        c.prepara(dados);
        apresentador.caixas.clear();
        CQHLogicaAutorizacao a(Conexoes());
        std::string senha = "errada";
        EXPECT_EQ(a.Confirma("SUPER", senha, nullptr), c.mensagem);
        EXPECT_TRUE(senha.empty());
        EXPECT_EQ(Numeros(), std::vector<int32_t>{c.mensagem});
        // In the 159 case the user had already been taken from the list, so zero here shows that
        // the object was emptied again.
        EXPECT_EQ(a.GetDadosUsuario().GetPonteiroUsuario(), 0u);
    }
}

}  // namespace
