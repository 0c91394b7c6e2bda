/*
 * Drives LogicaPropriedades without a window: a test shows a record with Mostra, edits control
 * values through Valores or a click method, then saves. Guarda only copies the controls into a
 * record in memory, while Aplica also applies the rules and writes through the data access, so the
 * Aplica tests read the outcome from Gravados. Mostra comes first because the edits and the save
 * work on the state it leaves. The tests share the Completo record as a baseline that is accepted,
 * so a refusal can be put down to the one edit made on top of it.
 */
#include "vbtelas/cadastros/LogicaPropriedades.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHTrataDadosMestre.h"

namespace {

using L = LogicaPropriedades;
using contas::Cy;

// A record as a company would hold it, every page touched, passing the rules.
CQHDadosMestre Completo() {
    // Daylight saving stays unset here, so the tests that need it switch it on themselves. The
    // import fields are consistent with each other: switch on, 30 minutes and two table bits
    // (0x0004 + 0x0200 = 0x0204), which avoids refusals 633 and 634.
    CQHDadosMestre m;
    m.SetTipoLimiteDesconto(1);
    // Cy takes the amount already scaled by 10,000, as CY stores it: 123400 is 12.34 and the
    // 5000000 below is 500.00.
    m.SetLimiteDesconto(Cy(123400));
    m.SetLimiteParaSangria(Cy(5000000));
    m.SetPonteiroTabPrecoProduto(3);
    m.SetPonteiroTabPrecoServico(4);
    m.SetPermiteTrocaTabPreco(1);
    m.SetPermiteMultiplasTabelasPreco(1);
    m.SetDataVisualizacaoInicial(202601);
    m.SetDataVisualizacaoFinal(202612);
    m.SetPonteiroCondicaoPagto(1);
    m.SetPonteiroFormaPagto(2);
    m.SetPonteiroMensagemRodape(6);
    // The four search priorities must be a permutation of 0 to 3; the expected orders in the
    // priority test are derived from these numbers.
    m.SetValorPesquisaProdutoCodigo(2);
    m.SetValorPesquisaProdutoReferencia(0);
    m.SetValorPesquisaProdutoCodigoBarras(1);
    m.SetValorPesquisaProdutoCodigoGTIN(3);
    m.SetDescricaoCabecalhoDAV("PEDIDO");
    m.SetCupomFiscalSolicitarCpfCnpj(1);
    m.SetCupomFiscalExigirNomeCliente(1);
    m.SetCampoInicializacaoTelaPagamentoCupom(2);
    m.SetHabilitaAtualizacaoAutomaticaVelmo(1);
    m.SetMinutosEntreAtualizaAutomaticaVelmo(30);
    m.SetFlagAtualizacaoAutomaticaVelmo(0x0004 | 0x0200);
    m.SetDataAtualizacaoClientes(20260101);
    m.SetHoraAtualizacaoClientes(101010);
    return m;
}

class LogicaPropriedadesTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so no test works with rules
    // that failed to initialise.
    void SetUp() override { ASSERT_EQ(regras.Inicializa("EMP01", 1, 1), 0); }
    CQHBufferDados* Conexoes() { return regras.GetConexoes(); }
    CDadosAcessoTeste& Dados() { return instala.Dados(); }

    // Declared before regras so that the test data access is installed before the rules are built
    // and removed only after they are destroyed.
    CInstalaAcessoTeste instala;
    CQHTrataDadosMestre regras;
    L logica;
};

TEST_F(LogicaPropriedadesTest, AplicarSemMudarGravaORegistroLido) {
    const CQHDadosMestre lido = Completo();
    logica.Mostra(lido);
    // Aplica starts from a copy of the record read, so fields that no control shows can come
    // through unchanged.
    CQHDadosMestre mestre = lido;
    const ResultadoAplica r = logica.Aplica(mestre, regras, Conexoes());
    ASSERT_TRUE(r.aceito) << r.mensagem;
    // Fatal on purpose: front() below needs at least one written record.
    ASSERT_EQ(Dados().Gravados<CQHDadosMestre>().size(), 1u);
    const CQHDadosMestre& gravado = Dados().Gravados<CQHDadosMestre>().front();
    // Comparing the raw structure also catches a change in a field this test does not name, which
    // checking getters one by one would miss.
    EXPECT_EQ(std::memcmp(&gravado.GetDados(), &lido.GetDados(), sizeof(_REG_QH_MESTREPS)), 0);
}

TEST_F(LogicaPropriedadesTest, RecusasLevamAPaginaEAoControle) {
    struct Caso {
        const char* nome;
        // The single edit made to the controls after Completo has been shown.
        std::function<void(ValoresControles&)> muda;
        uint32_t mensagem;
        DestinoRecusa destino;
    };
    const Caso casos[] = {
        {"daylight saving without dates",
         [](ValoresControles& v) { v.Marca(L::IDC_ADERE_VERAO, true); },
         110,
         {L::Geral, 13046}},
        {"daylight saving without end",
         [](ValoresControles& v) {
             // Completo has no daylight saving dates, so setting only the start leaves the end at
             // zero and the refusal moves from 110 to 111.
             v.Marca(L::IDC_ADERE_VERAO, true);
             v.SetValor(L::IDC_VERAO_INICIO, 20261101);
         },
         111,
         {L::Geral, 13047}},
        {"start not before end",
         [](ValoresControles& v) {
             v.Marca(L::IDC_ADERE_VERAO, true);
             v.SetValor(L::IDC_VERAO_INICIO, 20261101);
             // Equal dates are the boundary case: the start has to be strictly before the end, and
             // the refusal points at the start control, 13046.
             v.SetValor(L::IDC_VERAO_FIM, 20261101);
         },
         112,
         {L::Geral, 13046}},
        {"percentage of 100",
         [](ValoresControles& v) {
             // Both options are set by hand so that exactly one of the pair is marked.
             v.Marca(L::IDC_VALOR, false);
             v.Marca(L::IDC_PERCENTUAL, true);
             // 1000000 / 10,000 = 100, so exactly 100 percent is already refused.
             v.SetValor(L::IDC_LIMITE, Cy(1000000).int64);
         },
         115,
         {L::Geral, 13053}},
        {"unreadable condition",
         [](ValoresControles& v) { v.SetValor(13220, 99); },
         211,
         {L::CupomFiscal, 13220}},
        {"unreadable form",
         [](ValoresControles& v) { v.SetValor(13221, 99); },
         213,
         {L::CupomFiscal, 13221}},
        {"import without minutes",
         [](ValoresControles& v) { v.SetValor(13889, 0); },
         633,
         {L::Importacao, 13889}},
        {"import without tables",
         [](ValoresControles& v) {
             // Clearing what TabelasImportacao lists keeps the case valid if a table is added. The
             // minutes stay at 30, so the check reached is 634 and not 633.
             for (const auto& t : L::TabelasImportacao()) v.Marca(t.controle, false);
         },
         634,
         {L::Importacao, 13890}},
    };
    for (const Caso& caso : casos) {
        // Names the case in the failure output, since the expectations below share the same lines
        // for the whole table.
        SCOPED_TRACE(caso.nome);
        // Shown again on each pass, with a new mestre below, so one case's edit cannot cause the
        // next case's refusal.
        logica.Mostra(Completo());
        caso.muda(logica.Valores());
        CQHDadosMestre mestre = Completo();
        const ResultadoAplica r = logica.Aplica(mestre, regras, Conexoes());
        EXPECT_FALSE(r.aceito);
        EXPECT_EQ(r.mensagem, caso.mensagem);
        EXPECT_EQ(r.destino, caso.destino);
    }
    // Checked after the loop, so one expectation covers the whole table of refusals.
    EXPECT_TRUE(Dados().Gravados<CQHDadosMestre>().empty()) << "a refused record is not written";
    // Field 0 maps to no page and gives the default destination; field 11 shows that the mapping
    // also reaches a page the table above does not visit.
    EXPECT_EQ(L::DestinoDoCampo(0), DestinoRecusa{});
    EXPECT_EQ(L::DestinoDoCampo(11), (DestinoRecusa{L::Balanca, 13851}));
}

TEST_F(LogicaPropriedadesTest, CabecalhoVazioGravaOrcamento) {
    logica.Mostra(Completo());
    // Completo holds "PEDIDO", so the expected text can only come from the replacement for an
    // empty heading, not from the old value.
    logica.Valores().SetTexto(L::IDC_CABECALHO_DAV, "");
    CQHDadosMestre mestre = Completo();
    logica.Guarda(mestre);
    EXPECT_EQ(mestre.GetDescricaoCabecalhoDAV(), "ORÇAMENTO");
}

TEST_F(LogicaPropriedadesTest, ImportacaoDesligadaZeraMinutosEBits) {
    CQHDadosMestre lido = Completo();
    // The record still carries 30 minutes and the bits 0x0204, leftovers that both showing and
    // saving have to drop.
    lido.SetHabilitaAtualizacaoAutomaticaVelmo(0);  // imported with the switch off
    logica.Mostra(lido);
    EXPECT_EQ(logica.Valores().Valor(L::IDC_MINUTOS_IMPORTACAO), 0);
    EXPECT_FALSE(logica.Valores().Habilitado(L::IDC_MINUTOS_IMPORTACAO));
    CQHDadosMestre mestre = lido;
    // Zero minutes pass here, though the refusal table gives 633 for them: that rule applies only
    // while the import switch is on.
    ASSERT_TRUE(logica.Aplica(mestre, regras, Conexoes()).aceito);
    const CQHDadosMestre& gravado = Dados().Gravados<CQHDadosMestre>().front();
    EXPECT_EQ(gravado.GetMinutosEntreAtualizaAutomaticaVelmo(), 0);
    EXPECT_EQ(gravado.GetFlagAtualizacaoAutomaticaVelmo(), 0u);

    // A click on the switch, off, clears what was typed.
    logica.Mostra(Completo());
    // Marking the box does not run the click logic, so the test calls CliqueImportacao itself, as
    // a window would after a click.
    logica.Valores().Marca(L::IDC_IMPORTACAO, false);
    logica.CliqueImportacao();
    EXPECT_EQ(logica.Valores().Valor(L::IDC_MINUTOS_IMPORTACAO), 0);
    EXPECT_FALSE(logica.Valores().Marcado(13892));
}

TEST_F(LogicaPropriedadesTest, SemManuvelNuncaGuardaEquipamentos) {
    CQHDadosMestre lido = Completo();
    lido.SetFlagAtualizacaoAutomaticaVelmo(0x0004 | 0x2000);
    // Set before Mostra, which uses it to decide whether the equipment box is marked and enabled.
    logica.SetPossuiManuvel(false);
    logica.Mostra(lido);
    EXPECT_FALSE(logica.Valores().Marcado(L::IDC_EQUIPAMENTOS));
    EXPECT_FALSE(logica.Valores().Habilitado(L::IDC_EQUIPAMENTOS));
    // Marks the disabled box anyway, to show that Guarda does not rely on the control's state:
    // 0x2004 is saved as 0x0004, without the equipment bit 0x2000.
    logica.Valores().Marca(L::IDC_EQUIPAMENTOS, true);
    CQHDadosMestre mestre = lido;
    logica.Guarda(mestre);
    EXPECT_EQ(mestre.GetFlagAtualizacaoAutomaticaVelmo(), 0x0004u);

    logica.SetPossuiManuvel(true);
    logica.Mostra(lido);
    EXPECT_TRUE(logica.Valores().Marcado(L::IDC_EQUIPAMENTOS));
    // mestre still holds 0x0004 from the first save, so the 0x2000 in the result has to come from
    // the marked box.
    logica.Guarda(mestre);
    EXPECT_EQ(mestre.GetFlagAtualizacaoAutomaticaVelmo(), 0x2004u);
}

TEST_F(LogicaPropriedadesTest, PrioridadeDePesquisaNaoPassaDasPontas) {
    logica.Mostra(Completo());  // Referência 0, Barras 1, Código 2, GTIN 3
    // The result lists field indexes by priority, with 0 Código, 1 Referência, 2 Barras and 3
    // GTIN. Referência has priority 0, so index 1 comes first, then Barras (2), Código (0) and
    // GTIN (3).
    EXPECT_EQ(logica.OrdemPesquisa(), (std::vector<int>{1, 2, 0, 3}));
    // MovePesquisa takes a position in the list and returns where the entry ends up. At either end
    // it stays put, and -1, which is no position, comes back unchanged.
    EXPECT_EQ(logica.MovePesquisa(0, -1), 0);
    EXPECT_EQ(logica.MovePesquisa(3, +1), 3);
    EXPECT_EQ(logica.MovePesquisa(-1, +1), -1);
    EXPECT_EQ(logica.OrdemPesquisa(), (std::vector<int>{1, 2, 0, 3}));
    // Position 2 holds Código, which swaps with Barras above it: {1, 2, 0, 3} becomes {1, 0, 2,
    // 3}.
    EXPECT_EQ(logica.MovePesquisa(2, -1), 1);
    EXPECT_EQ(logica.OrdemPesquisa(), (std::vector<int>{1, 0, 2, 3}));
    // Starts from an empty record so the priorities are not carried over from Completo. Guarda
    // inverts the list: Código stands at position 1, so its field gets 1.
    CQHDadosMestre mestre;
    logica.Guarda(mestre);
    EXPECT_EQ(mestre.GetValorPesquisaProdutoReferencia(), 0);
    EXPECT_EQ(mestre.GetValorPesquisaProdutoCodigo(), 1);
    EXPECT_EQ(mestre.GetValorPesquisaProdutoCodigoBarras(), 2);
    EXPECT_EQ(mestre.GetValorPesquisaProdutoCodigoGTIN(), 3);
}

TEST_F(LogicaPropriedadesTest, CliquesLimpamEHabilitam) {
    logica.Mostra(Completo());
    // A reference to the logic's own values, so what the click methods change is visible through v
    // without fetching it again.
    ValoresControles& v = logica.Valores();
    EXPECT_FALSE(v.Habilitado(L::IDC_VERAO_INICIO));
    v.Marca(L::IDC_ADERE_VERAO, true);
    logica.CliqueHorarioVerao();
    EXPECT_TRUE(v.Habilitado(L::IDC_VERAO_INICIO));
    v.SetValor(L::IDC_VERAO_INICIO, 20261101);
    v.Marca(L::IDC_ADERE_VERAO, false);
    logica.CliqueHorarioVerao();
    EXPECT_EQ(v.Valor(L::IDC_VERAO_INICIO), 0) << "clearing the box clears both dates";

    // The multiple tables box depends on this one: switching off the table change both unmarks and
    // disables it.
    v.Marca(L::IDC_TROCA_TABELA, false);
    logica.CliqueTrocaTabela();
    EXPECT_FALSE(v.Marcado(L::IDC_MULTIPLAS_TABELAS));
    EXPECT_FALSE(v.Habilitado(L::IDC_MULTIPLAS_TABELAS));

    EXPECT_TRUE(v.Habilitado(L::IDC_EXIGIR_NOME));
    v.Marca(L::IDC_SOLICITAR_CPF, false);
    logica.CliqueSolicitarCpf();
    EXPECT_FALSE(v.Marcado(L::IDC_EXIGIR_NOME));
    EXPECT_FALSE(v.Habilitado(L::IDC_EXIGIR_NOME));

    // Completo's initial field 2 appears as control 14052. CliqueFoco marks the control it is
    // given and unmarks the previous one, so only one choice remains.
    EXPECT_TRUE(v.Marcado(14052));
    logica.CliqueFoco(14050);
    EXPECT_TRUE(v.Marcado(14050));
    EXPECT_FALSE(v.Marcado(14052));
}

}  // namespace
