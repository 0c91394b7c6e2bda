// Operator change: the new operator signs in, the X reading and event 21,
// the shift record, and the replication file naming the new operator only
// once the shift was stored.
#include <gtest/gtest.h>

#include "test/support/ReplicacaoOperadorFalsa.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Drives the operator change against fake data, printer, screen and replication file, and checks
// what each of them was left with. SetUp gives both operators the right to change and access to
// the branch; a test then alters the records it cares about and calls IniciaMotor, which starts
// the engine and queues one sign-in by kNovo. The fake file's content lives in estado, so a test
// can tell a stored shift from a rewritten file. The last test uses the same fixture for the
// branch access notice.
class CQHControleEmissaoCupomFiscalTrocaOperadorTest : public EmissaoCupomTeste {
protected:
    static constexpr uint32_t kNovo = 9;
    // Stands only in the replication file and differs from the signed-in user, so finding it in
    // the shift record proves that the outgoing operator is taken from the file.
    static constexpr uint32_t kAnterior = 3;

    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EfetuarTrocaOperador(1);
        p.SetPermissao_EmitirCupomFiscal(1);
        dados.DefineRegistro(kUsuario, p);
        dados.DefineRegistro(kNovo, p);
        Usuario(kNovo, kFilial);
        Usuario(kUsuario, kFilial);
        estado.operadorArquivo = kAnterior;
    }
    // Stores a user with a single active branch. Tests call it again for the same number to move
    // that user to another branch.
    void Usuario(uint32_t numero, uint32_t filial) {
        CQHDadosUsuario u;
        u.SetPonteiroUsuario(numero);
        CQHDadosUsuarioFilial f;
        f.SetPonteiroFilial(filial);
        u.AdicionaFilialAtiva(f);
        dados.DefineRegistro(numero, u);
    }
    // Kept out of SetUp so that a test can define its records before the engine starts. The queued
    // sign-in reads as inicializado, ok, usuario.
    void IniciaMotor() {
        Inicia();
        motor->SetReplicacaoOperador(&replicacao);
        tela.autorizacoes = {{true, true, kNovo}};
    }
    size_t Logs() { return dados.Gravados<CQHDadosControleEmissorECF>().size(); }

    // Declared before replicacao, which is built from it: members are initialised in declaration
    // order.
    CReplicacaoOperadorFalsa::Estado estado;
    CReplicacaoOperadorFalsa replicacao{estado};
};

TEST_F(CQHControleEmissaoCupomFiscalTrocaOperadorTest, TrocaRegistraTurnoEDepoisOArquivo) {
    CQHDadosValorFormaPagamento t;
    t.SetPonteiroFormaPgto(1);
    t.SetValorAcumulado(V(10000));
    dados.DefineRegistro(1u, t);
    t.SetPonteiroFormaPgto(0);
    t.SetValorAcumulado(V(300));
    dados.DefineRegistro(2u, t);
    t.SetValorAcumulado(V(700));  // the last change total wins
    dados.DefineRegistro(3u, t);
    // One movement of each type that counts: 100 + 20 make the 120 expected as sangria, 1000 + 3
    // the 1003 expected as suprimento.
    const std::pair<uint8_t, int64_t> movimentos[] = {{1, 100}, {8, 20}, {2, 1000}, {4, 3}};
    uint32_t n = 1;
    for (const auto& [tipo, valor] : movimentos) {
        CQHDadosCupomMovimentoCaixa m;
        m.SetTipo(tipo);
        m.SetVlrAcumulado(V(valor));
        dados.DefineRegistro(n++, m);
    }
    CupomAnterior();  // some sales on the printer
    IniciaMotor();
    // Counted after the start and before the change, so log[logs] is later the first record the
    // change wrote.
    const size_t logs = Logs();
    CY bruta{}, descontos{}, cancelamentos{};
    ASSERT_TRUE(Driver().VendaBruta(bruta));
    ASSERT_TRUE(Driver().GetDescontos(descontos));
    ASSERT_TRUE(Driver().GetCancelamentos(cancelamentos));

    ASSERT_TRUE(motor->EfetuaTrocaOperador()) << Aviso();
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoTrocaOperador);
    EXPECT_NE(Bobina().find("LEITURA X"), std::string::npos);
    const auto& log = dados.Gravados<CQHDadosControleEmissorECF>();
    // At least two new records: the X reading's and event 21, which has to be the last.
    ASSERT_GE(log.size(), logs + 2);
    EXPECT_EQ(log.back().GetTipoOperacao(), 21);

    ASSERT_EQ(dados.Gravados<CQHDadosTrocaOperador>().size(), 1u);
    const CQHDadosTrocaOperador& troca = dados.Gravados<CQHDadosTrocaOperador>()[0];
    EXPECT_EQ(troca.GetPonteiroUsuarioAnterior(), kAnterior);
    EXPECT_EQ(troca.GetPonteiroUsuarioAtual(), kNovo);
    EXPECT_EQ(troca.GetTroco().int64, V(700).int64);
    EXPECT_EQ(troca.GetSangria().int64, V(120).int64);
    EXPECT_EQ(troca.GetSuprimento().int64, V(1003).int64);
    // Three totals were defined but only one is a payment; the two with form 0 went to the change
    // given back.
    ASSERT_EQ(troca.GetQuantidadeFormaPagto(), 1);
    EXPECT_EQ(troca.GetRefFormaPagto(0).GetPonteiroFormaPagto(), 1u);
    EXPECT_EQ(troca.GetRefFormaPagto(0).GetValor().int64, V(10000).int64);
    EXPECT_EQ(troca.GetVendaLiquidaAtual().int64,
              bruta.int64 - descontos.int64 - cancelamentos.int64);
    // Keeps the comparison above from passing on zeros alone; the earlier coupon supplies the
    // sales.
    EXPECT_NE(troca.GetVendaLiquidaAtual().int64, 0);
    const CQHDadosControleEmissorECF& c = log[logs];  // the X reading's
    EXPECT_EQ(troca.GetDataTroca(), c.GetDataRegistro());
    EXPECT_EQ(troca.GetHoraTroca(), c.GetHoraRegistro());
    EXPECT_EQ(troca.GetNumeroCOO(), c.GetNumeroCOO());
    EXPECT_EQ(troca.GetPonteiroECF(), kEmissor);

    EXPECT_EQ(estado.operadorArquivo, kNovo);
    EXPECT_EQ(estado.dataArquivo, c.GetDataRegistro());
    EXPECT_EQ(estado.horaArquivo, c.GetHoraRegistro());
    EXPECT_EQ(estado.gravacoes, 1);
}

// With no totals or movements the change still stores exactly one shift record.
TEST_F(CQHControleEmissaoCupomFiscalTrocaOperadorTest, DiaSemMovimentoTemTurnoZerado) {
    IniciaMotor();
    ASSERT_TRUE(motor->EfetuaTrocaOperador()) << Aviso();
    ASSERT_EQ(dados.Gravados<CQHDadosTrocaOperador>().size(), 1u);
    const CQHDadosTrocaOperador& troca = dados.Gravados<CQHDadosTrocaOperador>()[0];
    EXPECT_EQ(troca.GetSangria().int64, 0);
    EXPECT_EQ(troca.GetSuprimento().int64, 0);
    EXPECT_EQ(troca.GetTroco().int64, 0);
    EXPECT_EQ(troca.GetQuantidadeFormaPagto(), 0);
}

TEST_F(CQHControleEmissaoCupomFiscalTrocaOperadorTest, SemPermissaoRespondeNaoENadaImprime) {
    CQHDadosUsuarioPermissao sem;
    sem.SetPermissao_EmitirCupomFiscal(1);
    dados.DefineRegistro(kUsuario, sem);
    IniciaMotor();
    const std::string antes = Bobina();
    apresentador.respostas = {IDNO};
    // Set to something else first, so the check below shows that answering no really clears it.
    motor->SetProximaAtividade(C::AtividadePainelControle);
    EXPECT_TRUE(motor->EfetuaTrocaOperador());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{426}));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(Bobina(), antes);
    // No sign-in was requested either: the refusal comes before the dialog.
    EXPECT_TRUE(tela.chamadas.empty());
}

// Every refusal before the X reading prints nothing and leaves the file.
struct CasoRecusa {
    const char* nome;
    std::vector<CQHTelaEmissaoCupom::Autorizacao> entrada;
    uint32_t filialDoNovo;
    uint32_t aviso;
};

class RecusaTroca : public CQHControleEmissaoCupomFiscalTrocaOperadorTest,
                    public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaTroca, Tabela) {
    const CasoRecusa& caso = GetParam();
    // Replaces the branch SetUp gave the new operator; only the last case uses one other than the
    // printer's.
    Usuario(kNovo, caso.filialDoNovo);
    IniciaMotor();
    // Has to follow IniciaMotor, which queues its own successful sign-in.
    tela.autorizacoes.assign(caso.entrada.begin(), caso.entrada.end());
    const std::string antes = Bobina();
    EXPECT_FALSE(motor->EfetuaTrocaOperador());
    EXPECT_EQ(Aviso(), caso.aviso);
    EXPECT_EQ(Bobina(), antes);
    EXPECT_EQ(estado.gravacoes, 0);
    EXPECT_TRUE(dados.Gravados<CQHDadosTrocaOperador>().empty());
}

// The cases follow the order of the checks: a sign-in with ok false stops at 398, user 1, already
// at the till, at 397, and user 9 with only branch 2 at 733.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalTrocaOperador, RecusaTroca,
    ::testing::Values(CasoRecusa{"entrada abandonada", {{true, false, 9}}, 1, 398},
                      CasoRecusa{"o mesmo operador", {{true, true, 1}}, 1, 397},
                      CasoRecusa{"sem direito a filial", {{true, true, 9}}, 2, 733}),
    [](const auto& info) {
        // Test names take only letters, digits and underscores, so "o mesmo operador" becomes
        // "o_mesmo_operador".
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// A failure after the X reading never leaves the file naming the new
// operator while the till keeps the old one.

TEST_F(CQHControleEmissaoCupomFiscalTrocaOperadorTest, FalhaAposALeituraXNaoMudaOArquivo) {
    IniciaMotor();
    dados.DefineFalha("GravaTrocaOperador", -1, 0, 1);
    EXPECT_FALSE(motor->EfetuaTrocaOperador());
    EXPECT_EQ(estado.operadorArquivo, kAnterior);
    EXPECT_EQ(estado.gravacoes, 0);

    // The printer cannot tell its net sales: the change fails before the
    // shift record and the file.
    tela.autorizacoes = {{true, true, kNovo}};
    ASSERT_TRUE(controle.FalhaNaChamada("GetCancelamentos", 1, 9050));
    EXPECT_FALSE(motor->EfetuaTrocaOperador());
    EXPECT_EQ(estado.operadorArquivo, kAnterior);
    // Still the one call from the first attempt: the net sales are read before the store is tried.
    EXPECT_EQ(dados.Chamadas("GravaTrocaOperador"), 1);

    // The file cannot be read: nothing stored.
    tela.autorizacoes = {{true, true, kNovo}};
    // The file is read after the X reading but before event 21 and the store, so the count stays
    // at one here too.
    estado.falhaLeitura = true;
    EXPECT_FALSE(motor->EfetuaTrocaOperador());
    EXPECT_EQ(dados.Chamadas("GravaTrocaOperador"), 1);
    EXPECT_NE(motor->GetOperacaoExecutada(), C::OperacaoTrocaOperador);
}

// Without access to the printer's branch the engine opens the user/branch
// notice through the factory, as the running activity's engine; only its
// IDOK lets the user go on.
TEST_F(CQHControleEmissaoCupomFiscalTrocaOperadorTest, SemAcessoAFilialAbreOAviso) {
    Usuario(kUsuario, kFilial + 1);
    IniciaMotor();
    EXPECT_FALSE(motor->VerificaPermissaoUsuarioFilial());  // no notice registered
    EXPECT_EQ(Aviso(), 733u);
    // Captured by reference, so changing it later changes what the registered notice answers.
    int resposta = IDCANCEL;
    std::vector<const C*> motores;
    CFabricaTelas::Registra(C::kDialogoUsuarioFilial, [&](const ContextoTela& c) {
        // Notes which engine is current while the notice is open; the two entries checked below
        // stand for the IDCANCEL and the IDOK opening.
        const C::TelaAtividade* t = C::GetTelaAtividade();
        motores.push_back(t ? t->motor : nullptr);
        EXPECT_EQ(c.conexoes, motor->GetConexoes());
        return resposta;
    });
    EXPECT_FALSE(motor->VerificaPermissaoUsuarioFilial());
    resposta = IDOK;
    EXPECT_TRUE(motor->VerificaPermissaoUsuarioFilial());
    // Empties the registration before the test ends, as the handler refers to local variables of
    // this test.
    CFabricaTelas::Registra(C::kDialogoUsuarioFilial, {});
    EXPECT_EQ(motores, (std::vector<const C*>{motor.get(), motor.get()}));
    EXPECT_EQ(C::GetTelaAtividade(), nullptr);

    Usuario(kUsuario, kFilial);  // with access: no notice
    EXPECT_TRUE(motor->VerificaPermissaoUsuarioFilial());
}

}  // namespace
