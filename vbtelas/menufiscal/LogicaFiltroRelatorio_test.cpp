/*
 * Checks the report filter dialogs' logic in three steps: the row table, the filter record and
 * checks built from typed values, and the whole run through a scripted facade. Distintos gives one
 * set of valid values that the cases reuse or change in one place, so a failure points at that
 * change. The first tests call static functions without a fixture. Those on RelatoriosTeste script
 * the facade's answer in dados, run EmiteRelatorio, then read what was recorded: boxes and fatal
 * reports in apresentador, program starts in inicios, file traffic in estado. A script entry must
 * be set before the run that meets it.
 */
#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/menufiscal/RelatoriosTeste.h"

namespace {

using C = CampoFiltro;
using F = LogicaFiltroRelatorio;

// Every field a distinct value: date 1 to final date 2, numbers 3 and 4,
// branch 10, printer 11, salesman 12, customer 13, product 14, service 15,
// price tables 16 and 17.
ValoresFiltro Distintos() {
    // Because no two fields share a value, a field stored at another's offset changes the bytes
    // compared. The dates are in order and so are the numbers, so the set also serves as a filter
    // that passes.
    ValoresFiltro v;
    v[C::DataInicial] = 20261201;
    v[C::DataFinal] = 20261231;
    // A CURRENCY counts ten-thousandths, so 30000 is the number 3 and 40000 the number 4, which is
    // how they appear in the record.
    v.numeroInicial = CyDe(30000);
    v.numeroFinal = CyDe(40000);
    // The loop follows the enum's order, so a field inserted after Filial shifts the later values:
    // Filial gets 10, ECF 11, up to TabelaServico with 17. The slots of the two numbers stay 0, as
    // those travel in the CURRENCY members.
    for (int i = static_cast<int>(C::Filial); i < static_cast<int>(C::Quantidade); ++i)
        v[static_cast<C>(i)] = 10 + static_cast<uint32_t>(i - static_cast<int>(C::Filial));
    return v;
}

TEST(LogicaFiltroRelatorio, EachReportsRecordBytes) {
    // The layouts differ in order as well as in size: kinds 1, 9 and 10 put the dates first and
    // the printer before the branch, while 4 to 8 start with the branch, then the printer, then
    // the dates.
    const struct {
        int tipo;
        size_t tamanho;
        std::vector<std::pair<size_t, uint32_t>> campos;  // offset, value
    } casos[] = {
        {1,
         80,
         {{0, 20261201},
          {4, 20261231},
          {8, 3},
          {12, 4},
          {16, 11},
          {20, 10},
          {24, 12},
          {28, 13},
          {32, 14},
          {36, 15},
          {40, 16},
          {44, 17}}},
        {10,
         80,
         {{0, 20261201},
          {4, 20261231},
          {8, 3},
          {12, 4},
          {16, 11},
          {20, 10},
          {24, 12},
          {28, 13},
          {32, 14},
          {36, 15},
          {40, 16},
          {44, 17}}},
        {4, 40, {{0, 10}, {4, 11}, {8, 20261201}, {12, 20261231}}},
        {5, 40, {{0, 10}, {4, 11}, {8, 20261201}, {12, 20261231}}},
        {6, 40, {{0, 10}, {4, 11}, {8, 20261201}, {12, 20261231}}},
        {7, 40, {{0, 10}, {4, 11}, {8, 20261201}, {12, 20261231}}},
        {8, 40, {{0, 10}, {4, 11}, {8, 20261201}, {12, 20261231}}},
        {9, 56, {{0, 20261201}, {4, 20261231}, {8, 11}, {12, 10}, {16, 12}, {20, 13}}},
        {2, 64, {{16, 10}, {20, 11}, {24, 20261201}, {28, 20261231}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const LinhaFiltroRelatorio* linha = F::Linha(c.tipo);
        ASSERT_NE(linha, nullptr);
        const auto bytes = F::MontaFiltro(*linha, Distintos());
        ASSERT_EQ(bytes.size(), c.tamanho);
        // The expected buffer starts as zeros and is compared whole, so a stray byte in a gap or
        // in the tail fails as surely as a wrong field.
        std::vector<uint8_t> esperado(c.tamanho, 0);
        for (const auto& [o, v] : c.campos) std::memcpy(esperado.data() + o, &v, 4);
        // The map's keys take 8 bytes each, at offsets 0 and 8, which the table of 4-byte values
        // cannot express. That is why its list above begins at 16.
        if (c.tipo == 2) {
            const uint64_t ci = 3, cf = 4;
            std::memcpy(esperado.data(), &ci, 8);
            std::memcpy(esperado.data() + 8, &cf, 8);
        }
        EXPECT_EQ(bytes, esperado);
    }
    // Kind 3 is a hole inside the range, 0 and 11 lie just outside it. A lookup by position
    // instead of by kind would fail here.
    EXPECT_EQ(F::Linha(0), nullptr);
    EXPECT_EQ(F::Linha(3), nullptr);
    EXPECT_EQ(F::Linha(11), nullptr);
}

TEST(LogicaFiltroRelatorio, RowsCarryTheirCodesTitlesAndSubordinateLines) {
    // Kinds 1 and 10 share dialog 12151, so the resource number does not identify a report; the
    // code and the title tell them apart. A fatal number of 0 marks a row whose negative status is
    // passed on.
    const struct {
        int tipo;
        uint32_t idd;
        const char* codigo;
        const char* titulo;
        int sub;
        int32_t fatal;
    } casos[] = {
        {1, 12151, "CFE", "Cupons Fiscais Emitidos", 1, 0},
        {2, 12165, "MAP", "Mapa Resumo", 1, 382434},
        {4, 12168, "COO", "Log de COO - Contador de Ordem de Operação", 1, 382426},
        {5, 12172, "TOT", "Totalizadores de Formas de Pagamento", 1, 0},
        {6, 12194, "TRO", "Trocas de Operador", 1, 389293},
        {7, 12195, "TAQ", "Totalizadores de Alíquotas", 1, 389277},
        {8, 12196, "TVE", "Total de Vendas", 0, 389285},
        {9, 12200, "TEF", "Transações TEF", 1, 0},
        {10, 12151, "PGT", "Pagamentos Efetuados por Cupom", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const LinhaFiltroRelatorio& l = *F::Linha(c.tipo);
        EXPECT_EQ(l.idd, c.idd);
        EXPECT_STREQ(l.codigo, c.codigo);
        EXPECT_STREQ(l.titulo, c.titulo);
        EXPECT_EQ(l.linhaSubordinada, c.sub);
        EXPECT_EQ(l.numeroFatal, c.fatal);
    }
}

// An empty branch told a supervisor of the one branch that the user had no
// access to the branch chosen: an empty branch is the user's own when the
// user works in one branch; a typed one stands.
TEST(LogicaFiltroRelatorio, EmptyBranchIsTheUsersOwn) {
    using L = LogicaFiltroRelatorio;
    EXPECT_EQ(L::FilialDoRelatorio(0, {1}), 1u);
    // With no branch listed, or with several, there is no single one to fill in, so the field
    // stays 0.
    EXPECT_EQ(L::FilialDoRelatorio(0, {}), 0u);
    EXPECT_EQ(L::FilialDoRelatorio(0, {1, 2}), 0u);
    EXPECT_EQ(L::FilialDoRelatorio(2, {1}), 2u);
}

TEST(LogicaFiltroRelatorio, ChecksInOrderWithTheirFocus) {
    // Works on a fresh copy of the passing values, so a case differs from a good filter only by
    // what its function changes.
    auto com = [](std::function<void(ValoresFiltro&)> f) {
        ValoresFiltro v = Distintos();
        f(v);
        return v;
    };
    // 20270101 is later than the final date 20261231; as yyyymmdd, plain number order is calendar
    // order.
    const auto datasInvertidas = [](ValoresFiltro& v) { v[C::DataInicial] = 20270101; };
    // Makes the initial number 5 against a final 4.
    const auto numerosInvertidos = [](ValoresFiltro& v) { v.numeroInicial = CyDe(50000); };
    const struct {
        const char* nome;
        int tipo;
        ValoresFiltro valores;
        int32_t mensagem;
        int foco;
        bool comDono;
    } casos[] = {
        {"coupons: dates", 1, com(datasInvertidas), 148, 13447, true},
        // The fault: 290 moved the focus to the initial date.
        {"coupons: COO focus on the initial COO", 1, com(numerosInvertidos), 290, 13449, true},
        {"coupons: both, dates first", 1, com([&](ValoresFiltro& v) {
             // Both pairs are wrong, yet only 148 may come back: the dates are compared before the
             // numbers.
             datasInvertidas(v);
             numerosInvertidos(v);
         }),
         148, 13447, true},
        {"coupons: zero COO and empty dates pass", 1, com([](ValoresFiltro& v) {
             // Zero against zero is not inverted, and this row's check does not require dates,
             // unlike that of the totalisers.
             v[C::DataInicial] = v[C::DataFinal] = 0;
             v.numeroInicial = v.numeroFinal = CY{};
         }),
         0, 0, true},
        {"payments: COO", 10, com(numerosInvertidos), 290, 13449, true},
        {"maps: keys", 2, com(numerosInvertidos), 149, 13578, true},
        {"maps: dates", 2, com(datasInvertidas), 148, 13578, true},
        {"totalisers: no initial date before all", 5, com([&](ValoresFiltro& v) {
             datasInvertidas(v);
             v[C::DataInicial] = 0;
         }),
         353, 13654, false},
        {"totalisers: no final date", 5, com([](ValoresFiltro& v) { v[C::DataFinal] = 0; }), 354,
         13655, false},
        {"totalisers: dates", 5, com(datasInvertidas), 148, 13654, false},
        {"COO log", 4, com(datasInvertidas), 148, 13629, true},
        {"operators: first date control 13786", 6, com(datasInvertidas), 148, 13786, true},
        {"TEF", 9, com(datasInvertidas), 148, 13869, true},
        {"total sales passes", 8, Distintos(), 0, 0, true},
        // 31/02 went to the report as a period: refused first, on its date.
        {"coupons: 31/02 as the initial date", 1,
         com([&](ValoresFiltro& v) {
             // The inverted numbers alone would give 290, so getting 109 proves that the calendar
             // check runs first. 20260231 is still below the final date, so comparing the two
             // dates would not catch it.
             numerosInvertidos(v);
             v[C::DataInicial] = 20260231;
         }),
         109, 13447, true},
        {"coupons: 29/02 of a common year as the final date", 1,
         com([](ValoresFiltro& v) { v[C::DataFinal] = 20270229; }), 109,
         F::Controle(*F::Linha(1), C::DataFinal)->id, true},
        {"totalisers: a thirteenth month", 5,
         com([](ValoresFiltro& v) { v[C::DataFinal] = 20261301; }), 109,
         F::Controle(*F::Linha(5), C::DataFinal)->id, false},
        {"coupons: 29/02 of a leap year passes", 1, com([](ValoresFiltro& v) {
             // 2028 is divisible by 4 and has a 29 February, whereas 2027 above has not.
             v[C::DataInicial] = 20280229;
             v[C::DataFinal] = 20280301;
         }),
         0, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const RecusaFiltro r = F::Valida(*F::Linha(c.tipo), c.valores);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // A passed filter is judged by its message alone; the focus and owner columns of those
        // cases are not compared.
        if (c.mensagem == 0) continue;
        EXPECT_EQ(r.idFoco, c.foco);
        EXPECT_EQ(r.comDono, c.comDono);
    }
}

// The run: a name of the report's code, the branch's legal name, the
// facade's status to the report program.
TEST_F(RelatoriosTeste, RunStartsTheProgramWithTheNameGivenToTheFacade) {
    const LinhaFiltroRelatorio& linha = *F::Linha(7);
    // The result is the start code of the report program; the runs below that start nothing give
    // 0.
    EXPECT_EQ(
        F::EmiteRelatorio(dono, linha, F::MontaFiltro(linha, Distintos()), 0, "REL-TAQ", false),
        33);
    EXPECT_EQ(dados.Chamadas("EmiteRelatorioTotalizadoresAliquotas"), 1);
    ASSERT_EQ(inicios.size(), 1u);
    // Stops the test here when the argument count is wrong, since the next lines index into the
    // list.
    ASSERT_EQ(inicios[0].size(), 3u);
    // The name is the row's code, three drawn characters, a counter and the extension, so
    // -ETAQ0007.tmp would match.
    EXPECT_TRUE(std::regex_match(inicios[0][1], std::regex("-ETAQ[0-9A-Z]{3}[0-9]+\\.tmp")))
        << inicios[0][1];
    EXPECT_EQ(inicios[0][2], "-TV");
}

TEST_F(RelatoriosTeste, NegativeStatusIsFatalOnlyOnFatalRows) {
    // Row 9 has fatal number 0, so the failure ends in a text box and a result of 0.
    dados.DefineFalha("EmiteRelatorioTransacoesTEF", E_FAIL);
    const LinhaFiltroRelatorio& tef = *F::Linha(9);
    EXPECT_EQ(F::EmiteRelatorio(dono, tef, F::MontaFiltro(tef, Distintos()), 0, "R", false), 0);
    EXPECT_EQ(Textos(), std::vector<std::string>{LogicaRelatorio::kTextoExcecao});
    EXPECT_TRUE(inicios.empty());

    dados.DefineFalha("EmiteRelatorioLogCOO", E_FAIL);
    // The same E_FAIL on row 4, whose fatal number is 382426, must not return to the caller. The
    // test sees the end of the program as an exception, which lets it go on to inspect the report.
    const LinhaFiltroRelatorio& coo = *F::Linha(4);
    EXPECT_THROW(F::EmiteRelatorio(dono, coo, F::MontaFiltro(coo, Distintos()), 0, "R", false),
                 SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("382426"), std::string::npos);
}

TEST_F(RelatoriosTeste, NoDataShowsItsBoxAndStartsNothing) {
    // 99 is not negative, so it does not count as a failure: the run shows the no-data text
    // instead of the exception text.
    dados.DefineFalha("EmiteRelatorioCuponsEmitidos", 99);
    const LinhaFiltroRelatorio& l = *F::Linha(1);
    F::EmiteRelatorio(dono, l, F::MontaFiltro(l, Distintos()), 0, "R", false);
    EXPECT_EQ(Textos(), std::vector<std::string>{LogicaRelatorio::kTextoSemDados});
    EXPECT_TRUE(inicios.empty());
}

// A report the server refuses (a right or a branch the user lacks) shows the
// refusal's own message, not the exception text, and is never fatal.
TEST_F(RelatoriosTeste, RefusedReportShowsItsRefusalInsteadOfTheExceptionText) {
    // The cast to 32 bits makes the value negative (-2147024891) even where long has 64 bits;
    // without it the status would be positive there.
    constexpr long kRecusada = static_cast<int32_t>(0x80070005u);
    // Row 4 is a fatal row and row 1 is not, so the pair shows that a refusal is dealt with before
    // the fatal number counts.
    const struct {
        const char* operacao;
        int linha;
        uint32_t mensagem;
    } casos[] = {{"EmiteRelatorioCuponsEmitidos", 1, 866}, {"EmiteRelatorioLogCOO", 4, 865}};
    for (const auto& c : casos) {
        apresentador.caixas.clear();
        dados.DefineRecusa(c.operacao, kRecusada, c.mensagem);
        const LinhaFiltroRelatorio& l = *F::Linha(c.linha);
        EXPECT_EQ(F::EmiteRelatorio(dono, l, F::MontaFiltro(l, Distintos()), 0, "R", false), 0);
        EXPECT_EQ(Mensagens(), std::vector<int32_t>{static_cast<int32_t>(c.mensagem)})
            << c.operacao;
        EXPECT_TRUE(apresentador.fatais.empty()) << c.operacao;
        EXPECT_TRUE(inicios.empty());
    }
}

// The fault: the report program reads the file from this machine's private
// temporary folder, but a server on another machine wrote it in its own, so
// the report could not be shown. The file is fetched (and the server's copy
// removed) before the program starts; a file the base wrote here is used
// as it is; a stale file of the same name never passes for the report.
TEST_F(RelatoriosTeste, ReportFileOfARemoteServerIsFetchedBeforeTheProgramStarts) {
    const struct {
        const char* nome;
        bool escreveLocal;
        bool buscaFalha;
        std::string conteudo;  // of the local file afterwards; empty: none
        bool iniciado;
    } casos[] = {
        {"server on another machine", false, false, "RELATORIO\tCFE\tServidor\r\n", true},
        {"server of this machine and user", true, false, "LOCAL", true},
        {"the file cannot be fetched", false, true, "", false},
    };
    const LinhaFiltroRelatorio& l = *F::Linha(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apresentador.caixas.clear();
        // The cases share one fixture, so what the previous one recorded and scripted is cleared
        // first. The case's own flag and failure are set after that, or the reset of estado would
        // wipe escreveLocal.
        inicios.clear();
        dados.LimpaRoteiro();
        *estado = EstadoRelatoriosTeste{};
        estado->escreveLocal = c.escreveLocal;
        if (c.buscaFalha) dados.DefineFalha("BuscaArquivoServidor", E_FAIL);
        // What an earlier run left under the name this run will draw.
        LogicaRelatorio::DefineFonteAleatoria([](void* d, size_t n) {
            // Zero bytes pin the drawn characters to 000, which leaves the counter as the part
            // that changes from one name to the next.
            std::memset(d, 0, n);
            return true;
        });
        // Drawing a name here uses up one count, so the run gets the following one. From
        // CFE0007.tmp, the text after six characters is 7.tmp, stoi stops at the point and gives
        // 7, and the run's name is CFE0008.tmp.
        const std::string proximo = LogicaRelatorio::NomeArquivoTemporario("CFE");
        const std::string seguinte =
            "CFE000" + std::to_string(std::stoi(proximo.substr(6)) + 1) + ".tmp";
        const std::string local = CServidorRelatorios::CaminhoRelatorio("EMP01", seguinte);
        ASSERT_TRUE(gravacao::Grava(local, "ANTIGO"));

        F::EmiteRelatorio(dono, l, F::MontaFiltro(l, Distintos()), 0, "R", false);
        // Confirms that the run drew the name under which the stale file was planted; otherwise
        // the checks below would look at the wrong file.
        ASSERT_EQ(estado->nomeEmitido, seguinte);
        std::string lido;
        const bool existe = sistemaarquivos::LeArquivoInteiro(local, &lido);
        // ANTIGO is expected in no case, not even when the fetch fails: the stale file must be
        // gone by then.
        EXPECT_EQ(existe ? lido : std::string(), c.conteudo);
        EXPECT_EQ(inicios.size(), c.iniciado ? 1u : 0u);
        const bool remoto = !c.escreveLocal;
        EXPECT_EQ(estado->buscados.size(), remoto && !c.buscaFalha ? 1u : 0u);
        // The server's copy is removed only once it has been fetched, so a failed fetch leaves it
        // in place.
        EXPECT_EQ(estado->removidos, remoto && !c.buscaFalha ? std::vector<std::string>{seguinte}
                                                             : std::vector<std::string>{});
        EXPECT_EQ(Textos(), c.iniciado ? std::vector<std::string>{}
                                       : std::vector<std::string>{LogicaRelatorio::kTextoExcecao});
    }
}

// A base that does not offer the report answers only its warning: it is
// shown, and the report program is not started on a file nobody wrote.
TEST_F(RelatoriosTeste, ReportNotOfferedShowsTheWarningAndStartsNothing) {
    dados.DefineAviso("EmiteRelatorioCuponsEmitidos", 538);
    const LinhaFiltroRelatorio& l = *F::Linha(1);
    EXPECT_EQ(F::EmiteRelatorio(dono, l, F::MontaFiltro(l, Distintos()), 0, "R", false), 0);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{538});
    EXPECT_TRUE(inicios.empty());
    // The run must stop at the warning, before it tries to fetch a file.
    EXPECT_TRUE(estado->buscados.empty());
}

}  // namespace
