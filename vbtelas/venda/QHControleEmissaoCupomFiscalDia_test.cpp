// The fiscal day at the till: opening and closing, cash in and out, the cash
// held in the till and its withdrawal limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "plataforma/EspacoDisco.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using Resposta = TelaEmissaoCupomFalsa::RespostaDialogo;

// Stands in for the PAF archive. Its two failures are switched separately because the closing
// treats them differently: a failed start ends the program, while a file not generated only
// changes the message shown.
class ArquivoRegistrosPAFFalso : public CQHArquivoRegistrosPAF {
public:
    long Inicializa(CQHBufferDados*, const std::string&, uint32_t, int32_t) override {
        return falhaInicializa ? -1 : 0;
    }
    // The request is recorded before the result is returned, so a run with gera set to false
    // leaves its entry in pedidos too.
    bool GerarArquivo(uint32_t ecf, uint32_t inicial, uint32_t final) override {
        pedidos.push_back({ecf, inicial, final});
        return gera;
    }
    std::string GetNomeArquivo() const override { return "/pasta/PAF.txt"; }
    struct Pedido {
        uint32_t ecf, inicial, final;
    };
    std::vector<Pedido> pedidos;
    bool gera = true;
    bool falhaInicializa = false;
};

// Tests put their records in place first and then call IniciaMotor. A test that needs the day
// still closed also calls DiaPorAbrir before that, since the base fixture leaves the day open.
class CQHControleEmissaoCupomFiscalDiaTest : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        // Both day permissions are granted by default. A test of a refusal stores another record
        // under kUsuario to take them away.
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EfetuarAberturaDia(1);
        p.SetPermissao_EfetuarFechamentoDia(1);
        dados.DefineRegistro(kUsuario, p);
    }
    void IniciaMotor() {
        Inicia();
        motor->SetArquivoRegistrosPAF(&paf);
    }
    // The control log no longer shows the day's opening: the day reads as
    // still to be opened.
    void DiaPorAbrir() {
        // Works on a copy of log record 1, so that only the operation type changes and the other
        // fields keep what the base fixture gave them.
        CQHDadosControleEmissorECF log = dados.Armazem<CQHDadosControleEmissorECF>().porNumero[1];
        log.SetTipoOperacao(2);
        dados.DefineRegistro(1u, log);
    }
    static Resposta Valor(int64_t centavos) {
        return {true, [centavos](C& m) { m.SetValorAberturaDia(V(centavos)); }};
    }
    // Gives the stored movements as pairs of type and raw CY integer, in the order they were
    // stored. Comparing the integers keeps the check exact, so expected amounts must go through V
    // as well.
    std::vector<std::pair<int, int64_t>> Movimentos() {
        std::vector<std::pair<int, int64_t>> r;
        for (const auto& m : dados.Gravados<CQHDadosCupomMovimentoCaixa>())
            r.push_back({m.GetTipo(), m.GetVlrAcumulado().int64});
        return r;
    }
    // Seeds a movement already in the till. The types used here are 1 for a withdrawal, 2 for a
    // supply, 4 for the opening supply and 8 for withdrawn cheques.
    void Movimento(uint32_t n, uint8_t tipo, int64_t centavos) {
        CQHDadosCupomMovimentoCaixa m;
        m.SetTipo(tipo);
        m.SetVlrAcumulado(V(centavos));
        dados.DefineRegistro(n, m);
    }
    // Seeds the accumulated total of one payment form. Form 1 is cash, and form 0 holds the change
    // given back, which is subtracted from the cash.
    void Total(uint32_t n, uint32_t forma, int64_t centavos) {
        CQHDadosValorFormaPagamento t;
        t.SetPonteiroFormaPgto(forma);
        t.SetValorAcumulado(V(centavos));
        dados.DefineRegistro(n, t);
    }
    void Cheque(uint32_t n, int64_t centavos) {
        CQHDadosChequeRecebido c;
        c.SetVlrRecebido(V(centavos));
        dados.DefineRegistro(n, c);
    }
    bool MostrouLimite() {
        return std::any_of(tela.mensagens.begin(), tela.mensagens.end(), [](const std::string& t) {
            // The whole text is compared, line break included, so it has to follow the engine's
            // wording exactly.
            return t == "Os valores acumulados no caixa alcançaram o limite parametrizado.\n"
                        "Favor efetuar a Sangria.";
        });
    }

    ArquivoRegistrosPAFFalso paf;
};

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, AberturaComDiaJaAbertoDaAviso47SemDialogo) {
    IniciaMotor();
    EXPECT_FALSE(motor->ExecutaAberturaDoDia());
    EXPECT_EQ(Aviso(), 47u);
    EXPECT_TRUE(tela.dialogos.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, AberturaComDialogoCanceladoNaoFalaComAImpressora) {
    DiaPorAbrir();
    IniciaMotor();
    // The tape is copied after the start, so that whatever the start itself printed does not count
    // against the opening.
    const std::string antes = Bobina();
    // An activity other than AtividadeNenhuma is set first; otherwise the check further down could
    // not show that the opening cleared it.
    motor->SetProximaAtividade(C::AtividadePainelControle);
    // No reply is queued, which the screen takes as a cancelled dialog. Cancelling still returns
    // true, so the unchanged tape and the absence of movements are what prove the day was not
    // opened.
    EXPECT_TRUE(motor->ExecutaAberturaDoDia()) << Aviso();
    EXPECT_EQ(tela.dialogos,
              (std::vector<int>{static_cast<int>(CQHTelaEmissaoCupom::Dialogo::SuprimentoAberturaDia)}));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(Bobina(), antes);
    EXPECT_TRUE(Movimentos().empty());
}

// A full disk let the printer open the day whose record and supply then
// could not be stored.
bool DiscoCheio(const char*, uint64_t* livres) {
    *livres = 4096;
    // True makes the 4096 bytes count as the reading. The path is ignored, so every folder looks
    // full.
    return true;
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, AberturaComDiscoCheioRecusadaAntesDaImpressora) {
    DiaPorAbrir();
    IniciaMotor();
    const std::string antes = Bobina();
    espacodisco::DefineObservadorEspaco(&DiscoCheio);
    const bool aberto = motor->ExecutaAberturaDoDia();
    // The observer is removed before the first expectation, with the result kept in aberto, so
    // that the checks and the tests that follow see the real disk again.
    espacodisco::DefineObservadorEspaco(nullptr);
    EXPECT_FALSE(aberto);
    EXPECT_EQ(Aviso(), 38u);
    const std::string texto = motor->GetConexoes()->GetUltimoErro()->GetMensagemErro();
    EXPECT_NE(texto.find(pasta.Caminho()), std::string::npos) << texto;
    EXPECT_TRUE(tela.dialogos.empty());
    EXPECT_EQ(Bobina(), antes);
    EXPECT_TRUE(Movimentos().empty());
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, AberturaSemPermissaoRecusadaPeloSupervisor) {
    // A default record replaces the one from SetUp and so takes both permissions away.
    dados.DefineRegistro(kUsuario, CQHDadosUsuarioPermissao());
    DiaPorAbrir();
    IniciaMotor();
    // The refusal also returns true. It shows in the calls made to the screen: the authorization
    // was asked for and the supply dialog never came up.
    EXPECT_TRUE(motor->ExecutaAberturaDoDia());
    EXPECT_TRUE(tela.dialogos.empty());
    EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"autorizacao"}));
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, HorarioDeVeraoImpossivelPergunta643ENaoDa398) {
    // Daylight saving is switched on both in the company's record, here, and in the branch's
    // record below.
    mestre.SetAdereHorarioVerao(1);
    dados.DefineRegistro(0u, mestre);
    CQHDadosMestreFilial mf;
    mf.SetAdereHorarioVerao(1);
    dados.DefineRegistro(kFilial, mf);
    DiaPorAbrir();
    IniciaMotor();
    // The switch check cannot read the printer's state after the dialog.
    tela.respostasDialogo = {{true, [this](C& m) {
                                  m.SetValorAberturaDia(V(5000));
                                  // Armed from inside the dialog's reply, so that it hits the
                                  // clock read that follows the dialog and not an earlier one.
                                  ASSERT_TRUE(controle.FalhaNaChamada("DataHoraAtualImpressora", 1, 9050));
                              }}};
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(motor->ExecutaAberturaDoDia());
    EXPECT_EQ(Aviso(), 398u);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{643}));
    // The supply of 5000 was entered in the dialog, but answering no to box 643 must leave nothing
    // of it stored.
    EXPECT_TRUE(Movimentos().empty());
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, FechamentoRespondidoNaoAposAVerificacao) {
    IniciaMotor();
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(motor->ExecutaFechamentoDoDia());
    EXPECT_EQ(Aviso(), 398u);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{399}));
    // The check and the pending pre-sales ran; no Z.
    EXPECT_EQ(dados.Chamadas("BuscaPonteirosPVDAV"), 1);
    EXPECT_EQ(EstadoImpressora().crz, 0u);
    EXPECT_TRUE(paf.pedidos.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, FechamentoFazAZEGeraOArquivoPAF) {
    IniciaMotor();
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(motor->ExecutaFechamentoDoDia()) << Aviso();
    EXPECT_EQ(EstadoImpressora().crz, 1u);
    // Stops the test here if no request was made, since the next lines index the first one.
    ASSERT_EQ(paf.pedidos.size(), 1u);
    EXPECT_EQ(paf.pedidos[0].ecf, kEmissor);
    // The first and last numbers are equal and not zero: the file is asked for a single closing,
    // not for a range.
    EXPECT_EQ(paf.pedidos[0].inicial, paf.pedidos[0].final);
    EXPECT_NE(paf.pedidos[0].inicial, 0u);
    ASSERT_EQ(Caixas(), (std::vector<int32_t>{399, 191}));
    EXPECT_EQ(apresentador.caixas[1].texto, "Mensagem 191 [/pasta/PAF.txt]");
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, ArquivoPAFNaoGeradoMostra190) {
    IniciaMotor();
    paf.gera = false;
    apresentador.respostas = {IDYES};
    // The closing succeeds even without the file; only the second box changes, from 191 to 190.
    ASSERT_TRUE(motor->ExecutaFechamentoDoDia()) << Aviso();
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{399, 190}));
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, GeradorPAFQueNaoIniciaEncerraOPrograma) {
    IniciaMotor();
    // Set after the engine has started, because the generator is initialized during the closing.
    // SaidaDoProcesso is how the tests see the program end.
    paf.falhaInicializa = true;
    apresentador.respostas = {IDYES};
    EXPECT_THROW(motor->ExecutaFechamentoDoDia(), SaidaDoProcesso);
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, SuprimentoESangriaAcumulamSeusTipos) {
    IniciaMotor();
    ASSERT_TRUE(motor->EfetuaSuprimento(V(5000))) << Aviso();
    ASSERT_TRUE(motor->EfetuaSangria(V(1250))) << Aviso();
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{2, V(5000).int64},
                                                                   {1, V(1250).int64}}));
    // A printer that refuses leaves no movement.
    ASSERT_TRUE(controle.FalhaNaChamada("EfetuaSangria", 1, 9050));
    EXPECT_FALSE(motor->EfetuaSangria(V(100)));
    EXPECT_EQ(Movimentos().size(), 2u);
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, RetiradaDeChequesComCupomAbertoDa277) {
    IniciaMotor();
    CQHDadosCupomItem item = Item();
    // The sold item leaves a coupon open, which is what blocks the withdrawal.
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    T_Lista<CQHDadosChequeRecebido> cheques;
    CQHDadosChequeRecebido c;
    c.SetVlrRecebido(V(1000));
    cheques.Adiciona(c);
    EXPECT_FALSE(motor->EfetuaSangriaCheque(&cheques));
    EXPECT_EQ(Aviso(), 277u);
    // The refusal has to come before any cheque is marked, so the caller's list is unchanged and
    // nothing reaches the store.
    EXPECT_EQ(cheques.GetRef(0).GetRetirado(), 0);
    EXPECT_EQ(dados.Chamadas("GravaListaRetiradaCheque"), 0);
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, RetiradaDeChequesMarcaEAcumulaOTotal) {
    IniciaMotor();
    T_Lista<CQHDadosChequeRecebido> cheques;
    CQHDadosChequeRecebido c;
    c.SetVlrRecebido(V(1000));
    cheques.Adiciona(c);
    c.SetVlrRecebido(V(234));
    cheques.Adiciona(c);
    // The log may already hold records at this point, so the withdrawal is measured as exactly one
    // more.
    const size_t logs = dados.Gravados<CQHDadosControleEmissorECF>().size();
    ASSERT_TRUE(motor->EfetuaSangriaCheque(&cheques)) << Aviso();
    for (int i = 0; i < 2; ++i) {
        // The cheques are marked in the caller's own list, with the user and the date of the
        // withdrawal, as well as being stored.
        EXPECT_EQ(cheques.GetRef(i).GetRetirado(), 1);
        EXPECT_EQ(cheques.GetRef(i).GetPonteiroUsuario(), kUsuario);
        EXPECT_EQ(cheques.GetRef(i).GetDataRetirada(), 20261214u);
    }
    EXPECT_EQ(dados.Gravados<CQHDadosChequeRecebido>().size(), 2u);
    ASSERT_EQ(dados.Gravados<CQHDadosControleEmissorECF>().size(), logs + 1);
    EXPECT_EQ(dados.Gravados<CQHDadosControleEmissorECF>().back().GetTipoOperacao(), 24);
    // Two cheques give one movement of type 8 with their sum: 1000 + 234 = 1234 cents.
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{8, V(1234).int64}}));
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, RetiradaDeListaVaziaGravaMovimentoZero) {
    IniciaMotor();
    T_Lista<CQHDadosChequeRecebido> cheques;
    const size_t logs = dados.Gravados<CQHDadosControleEmissorECF>().size();
    // An empty list is not refused: it goes through the same store call, log record 24 and
    // movement as a full one, with a total of zero.
    ASSERT_TRUE(motor->EfetuaSangriaCheque(&cheques)) << Aviso();
    EXPECT_EQ(dados.Chamadas("GravaListaRetiradaCheque"), 1);
    ASSERT_EQ(dados.Gravados<CQHDadosControleEmissorECF>().size(), logs + 1);
    EXPECT_EQ(dados.Gravados<CQHDadosControleEmissorECF>().back().GetTipoOperacao(), 24);
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{8, 0}}));
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, DinheiroEmCaixaPorFormaTrocoEMovimentos) {
    CQHDadosFormaPagto cartao;
    cartao.SetPonteiroFormaPagto(2);
    cartao.SetDescricao("Cartao");
    dados.DefineRegistro(2u, cartao);
    Total(1, 1, 10000);   // cash
    Total(2, 0, 1000);    // change given back
    Total(3, 2, 5000);    // card: not cash
    Movimento(1, 1, 2000);  // withdrawal
    Movimento(2, 2, 500);   // supply
    Movimento(3, 4, 3000);  // opening supply
    Movimento(4, 8, 700);   // cheques: ignored
    IniciaMotor();
    CY valor{};
    ASSERT_TRUE(motor->GetValorEmCaixaDinheiro(valor, 0, 0));
    // 10000 - 1000 - 2000 + 500 + 3000 = 10500 cents. The card's 5000 and the cheques' 700 would
    // show up in the result if they were counted.
    EXPECT_EQ(valor.int64, V(10000 - 1000 - 2000 + 500 + 3000).int64);
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, DinheiroEmCaixaIlegivelEncerraOPrograma) {
    IniciaMotor();
    // When the movements cannot be read the program ends, rather than going on with a total that
    // leaves them out.
    dados.DefineFalha("BuscaListaMovimentoCaixa", -1);
    CY valor{};
    EXPECT_THROW(motor->GetValorEmCaixaDinheiro(valor, 0, 0), SaidaDoProcesso);
}

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, DinheiroEmCaixaComDiaFechadoEZero) {
    Total(1, 1, 10000);
    DiaPorAbrir();
    IniciaMotor();
    // Starts at a value other than zero, so that the zero below proves the method wrote it.
    CY valor = V(1);
    EXPECT_TRUE(motor->GetValorEmCaixaDinheiro(valor, 0, 0));
    EXPECT_EQ(valor.int64, 0);
    // With the day not open the answer is zero without reading the totals, although 10000 in cash
    // is stored.
    EXPECT_EQ(dados.Chamadas("BuscaListaValorFormaPagamento"), 0);
}

// The withdrawal limit: the branch's when set, else the company's; cash and
// cheques together must pass it, reaching it exactly is no warning.
struct CasoLimite {
    const char* nome;
    // All amounts are in cents, and a limit of zero means that it is not set.
    int64_t limiteEmpresa, limiteFilial;
    int64_t dinheiro, cheques;
    bool avisa;
};

class LimiteSangria : public CQHControleEmissaoCupomFiscalDiaTest,
                      public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(LimiteSangria, Tabela) {
    const CasoLimite& caso = GetParam();
    mestre.SetLimiteParaSangria(V(caso.limiteEmpresa));
    dados.DefineRegistro(0u, mestre);
    CQHDadosMestreFilial mf;
    mf.SetLimiteParaSangria(V(caso.limiteFilial));
    dados.DefineRegistro(kFilial, mf);
    Total(1, 1, caso.dinheiro);
    Cheque(1, caso.cheques);
    IniciaMotor();
    motor->SetProximaAtividade(C::AtividadePainelControle);
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeVerificaLimiteSangria));
    EXPECT_EQ(MostrouLimite(), caso.avisa);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    if (caso.avisa) {
        // After a warning the test clock must read second 15. Rows without a warning do not check
        // the clock.
        EXPECT_EQ(relogio.Agora().segundo, 15);
    }
}

// The first two rows sit on the boundary: 6000 + 4000 equals the branch's 10000 and stays silent,
// while 6000 + 4001 = 10001 warns. Their company limit of 1 would make both warn if it were used.
// In the third row the branch has no limit, so the company's 10000 applies. In the fourth, 10001
// passes the company's 5000 but not the branch's 20000, and nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalDia, LimiteSangria,
    ::testing::Values(CasoLimite{"igual ao limite da filial", 1, 10000, 6000, 4000, false},
                      CasoLimite{"um centavo acima", 1, 10000, 6000, 4001, true},
                      CasoLimite{"limite da empresa", 10000, 0, 6000, 4001, true},
                      CasoLimite{"filial prevalece", 5000, 20000, 6000, 4001, false},
                      CasoLimite{"abaixo", 0, 10000, 100, 0, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so a new row's name must be unaccented words separated by spaces and differ from
        // the others.
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(CQHControleEmissaoCupomFiscalDiaTest, SemLimitesNadaELido) {
    Total(1, 1, 1000000);
    IniciaMotor();
    // With neither limit set the check returns true before any of the three lists is read, however
    // much cash is in the till.
    EXPECT_TRUE(motor->VerificaLimiteSangria());
    EXPECT_EQ(dados.Chamadas("BuscaListaValorFormaPagamento"), 0);
    EXPECT_EQ(dados.Chamadas("BuscaListaChequeRecebido"), 0);
    EXPECT_EQ(dados.Chamadas("BuscaListaMovimentoCaixa"), 0);
    EXPECT_FALSE(MostrouLimite());
}

}  // namespace
