/*
 * Tests the logic behind the fiscal file dialogs without opening a window. One table drives the
 * input checks of each dialog, further tests compare the parameter records byte by byte, and a
 * fixture runs the generators over the in-memory back end. There the tests arrange how an
 * operation answers, call a generator, and look at the returned result, the messages shown and the
 * fatal reports. The server session function is shared static state, so the fixture clears it
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/menufiscal/LogicaMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

namespace {

using V = LogicaVendasPeriodo;
using F = LogicaArquivosFisco;
using Escolha = V::Escolha;

// Builds the operator's choice in one line. Dates are numbers in the form yyyymmdd, with 0 for an
// empty date. Profile and purpose are positions in their combos: 0 is the first entry, and -1
// means nothing is selected.
Escolha Pede(uint32_t filial, uint32_t inicial, uint32_t final_, int perfil = 0, int finalidade = 0,
             bool convenio = false) {
    Escolha e;
    e.filial = filial;
    e.dataInicial = inicial;
    e.dataFinal = final_;
    e.perfil = perfil;
    e.finalidade = finalidade;
    e.convenio = convenio;
    return e;
}

// One check to run and the outcome it must give. The validators of both logic classes share one
// signature, so a plain function pointer covers them. Message 0 with control 0 stands for an
// accepted choice.
struct Caso {
    const char* nome;
    V::Recusa (*valida)(const Escolha&);
    Escolha escolha;
    int32_t mensagem;
    int controle;
};

// The choices often break several rules at once, so the message received tells which rule is
// checked first. The first sales case has no branch, inverted dates and two empty combos, yet must
// give 102 for the branch. The monthly cases sit on the edges: 20261130 to 20261201 is refused
// with 961 although it spans two days, while 20240201 to 20240229, a full leap February, passes.
TEST(LogicaArquivosFiscais, EachDialogsCheckOrderGivesItsFirstMessageAndFocus) {
    using S = F::Sped;
    using C = F::Cotepe3505;
    using E = F::SefII;
    const Caso casos[] = {
        // Vendas do Periodo: empty dates pass; Convenio ignores the combos.
        {"sales: no branch first", V::ValidaDados, Pede(0, 20261215, 20261214, -1, -1), 102,
         V::IDC_FILIAL},
        {"sales: inverted", V::ValidaDados, Pede(3, 20261215, 20261214, -1, -1), 148,
         V::IDC_DATA_FINAL},
        {"sales: no profile", V::ValidaDados, Pede(3, 0, 0, -1, -1), 390, V::IDC_PERFIL},
        {"sales: no purpose", V::ValidaDados, Pede(3, 0, 0, 1, -1), 391, V::IDC_FINALIDADE},
        {"sales: Convenio without combos", V::ValidaDados, Pede(3, 0, 0, -1, -1, true), 0, 0},
        {"sales: one day", V::ValidaDados, Pede(3, 20261214, 20261214), 0, 0},
        // Both files of the dialog are monthly.
        {"sales: EFD over a month end", V::ValidaDados, Pede(3, 20261130, 20261201), 961,
         V::IDC_DATA_FINAL},
        {"sales: Convenio over a year end", V::ValidaDados,
         Pede(3, 20261231, 20270101, -1, -1, true), 961, V::IDC_DATA_FINAL},
        {"sales: a whole month", V::ValidaDados, Pede(3, 20240201, 20240229), 0, 0},
        // Sped Fiscal: branch, profile, purpose, dates.
        {"sped: no branch first", F::ValidaSped, Pede(0, 0, 0, -1, -1), 129, S::IDC_FILIAL},
        {"sped: no profile", F::ValidaSped, Pede(3, 0, 0, -1, -1), 390, S::IDC_PERFIL},
        {"sped: no purpose", F::ValidaSped, Pede(3, 0, 0, 0, -1), 391, S::IDC_FINALIDADE},
        {"sped: no initial", F::ValidaSped, Pede(3, 0, 0), 353, S::IDC_DATA_INICIAL},
        {"sped: no final", F::ValidaSped, Pede(3, 20261214, 0), 354, S::IDC_DATA_FINAL},
        {"sped: inverted", F::ValidaSped, Pede(3, 20261215, 20261214), 148, S::IDC_DATA_FINAL},
        {"sped: one day", F::ValidaSped, Pede(3, 20261214, 20261214), 0, 0},
        {"sped: over a month end", F::ValidaSped, Pede(3, 20261130, 20261201), 961,
         S::IDC_DATA_FINAL},
        {"sped: over a year end", F::ValidaSped, Pede(3, 20261231, 20270101), 961,
         S::IDC_DATA_FINAL},
        {"sped: a whole month", F::ValidaSped, Pede(3, 20261201, 20261231), 0, 0},
        // Sintegra checks nothing but the month of its monthly file.
        {"sintegra: over a month end", F::ValidaSintegra, Pede(0, 20261130, 20261201), 961,
         F::Sintegra::IDC_DATA_FINAL},
        {"sintegra: over a year end", F::ValidaSintegra, Pede(0, 20261231, 20270101), 961,
         F::Sintegra::IDC_DATA_FINAL},
        {"sintegra: one month, no branch", F::ValidaSintegra, Pede(0, 20261201, 20261231), 0, 0},
        // Cotepe 35/05: dates before the branch.
        {"3505: no initial first", F::ValidaCotepe3505, Pede(0, 0, 0), 353, C::IDC_DATA_INICIAL},
        {"3505: no final", F::ValidaCotepe3505, Pede(0, 20261214, 0), 354, C::IDC_DATA_FINAL},
        {"3505: inverted", F::ValidaCotepe3505, Pede(0, 20261215, 20261214), 148,
         C::IDC_DATA_FINAL},
        {"3505: no branch last", F::ValidaCotepe3505, Pede(0, 20261214, 20261214), 129,
         C::IDC_FILIAL},
        {"3505: one day", F::ValidaCotepe3505, Pede(3, 20261214, 20261214), 0, 0},
        // SEF II: the branch first.
        {"sef: no branch first", F::ValidaSefII, Pede(0, 0, 0), 129, E::IDC_FILIAL},
        {"sef: no initial", F::ValidaSefII, Pede(3, 0, 20261214), 353, E::IDC_DATA_INICIAL},
        {"sef: no final", F::ValidaSefII, Pede(3, 20261214, 0), 354, E::IDC_DATA_FINAL},
        {"sef: inverted", F::ValidaSefII, Pede(3, 20261215, 20261214), 148, E::IDC_DATA_FINAL},
        {"sef: one day", F::ValidaSefII, Pede(3, 20261214, 20261214), 0, 0},
    };
    for (const Caso& c : casos) {
        // Puts the case's name into each failure, since the table shares the same two checks.
        SCOPED_TRACE(c.nome);
        const V::Recusa r = c.valida(c.escolha);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.controle, c.controle);
    }
}

// Copies a record as it lies in memory, any padding included. The comparison therefore also
// demands that the bytes no field sets are zero, which the builders must ensure by clearing the
// record first.
template <class R>
std::vector<unsigned char> Bytes(const R& r) {
    std::vector<unsigned char> b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

// The expected content of a report number field: cut to the field's length and filled up with
// zeros when shorter. No terminator is added when the text fills the field.
std::vector<unsigned char> Laudo(std::size_t tamanho) {
    const std::string laudo = GetNumeroLaudo().substr(0, tamanho);
    std::vector<unsigned char> b(laudo.begin(), laudo.end());
    b.resize(tamanho, 0);
    return b;
}

// The records travel as raw memory, so the position of each field matters as much as its value.
// The offsets are checked at compile time and the contents at run time.
TEST(LogicaArquivosFiscais, ParameterRecordBytes) {
    using G = CQHGeradorArquivoCotepe0908;
    // Although all three records have 48 bytes, their order differs: the generator's record starts
    // with the branch and has the dates at 4 and 8, while the other two start with the dates and
    // have the branch at 8.
    static_assert(sizeof(G::REG_PARAMETROS) == 48);
    static_assert(offsetof(G::REG_PARAMETROS, DataInicial) == 4);
    static_assert(offsetof(G::REG_PARAMETROS, DataFinal) == 8);
    static_assert(offsetof(G::REG_PARAMETROS, Perfil) == 12);
    static_assert(offsetof(G::REG_PARAMETROS, Finalidade) == 13);
    static_assert(sizeof(_REG_QH_PARAMETROS_CONVENIO_5795PS) == 48);
    static_assert(offsetof(_REG_QH_PARAMETROS_CONVENIO_5795PS, PonteiroFilial) == 8);
    static_assert(offsetof(_REG_QH_PARAMETROS_CONVENIO_5795PS, CodigoEstrutura) == 12);
    static_assert(offsetof(_REG_QH_PARAMETROS_CONVENIO_5795PS, CodigoNatureza) == 14);
    static_assert(offsetof(_REG_QH_PARAMETROS_CONVENIO_5795PS, CodigoFinalidade) == 16);
    static_assert(offsetof(_REG_QH_PARAMETROS_CONVENIO_5795PS, NumeroLaudo) == 18);
    static_assert(sizeof(_REG_QH_PARAMETROS_COTEPE_0908PS) == 48);
    static_assert(offsetof(_REG_QH_PARAMETROS_COTEPE_0908PS, Perfil) == 12);
    static_assert(offsetof(_REG_QH_PARAMETROS_COTEPE_0908PS, Finalidade) == 13);
    static_assert(offsetof(_REG_QH_PARAMETROS_COTEPE_0908PS, NumeroLaudo) == 14);

    // 0x01020304 has four different bytes, so a swapped or shifted branch would show. The least
    // significant byte comes first.
    const std::vector<unsigned char> filial = {0x04, 0x03, 0x02, 0x01};
    const std::vector<unsigned char> inicio = {0x51, 0x29, 0x35, 0x01};  // 20261201
    const std::vector<unsigned char> fim = {0x5E, 0x29, 0x35, 0x01};     // 20261214
    // Joins the expected fields and fills the rest of the 48 bytes with zeros. The 16-bit codes
    // are written as pairs with the low byte first, so 3 is {3, 0}. The report number follows
    // directly: at 18 in the Convenio record (three 4-byte fields and three codes), at 14 in the
    // Cotepe record (three 4-byte fields and two single bytes).
    auto junta = [](std::initializer_list<std::vector<unsigned char>> partes) {
        std::vector<unsigned char> b;
        for (const auto& p : partes) b.insert(b.end(), p.begin(), p.end());
        b.resize(48, 0);
        return b;
    };

    // Vendas do Periodo, Cotepe: branch first, profile 'B', purpose 1.
    EXPECT_EQ(Bytes(V::ParametrosCotepe(Pede(0x01020304, 20261201, 20261214, 1, 1))),
              junta({filial, inicio, fim, {'B', 1}}));
    // Vendas do Periodo, Convenio: convention 3, nature 3, purpose 1, laudo.
    EXPECT_EQ(Bytes(V::ParametrosConvenio(Pede(0x01020304, 20261201, 20261214, -1, -1, true))),
              junta({inicio, fim, filial, {3, 0, 3, 0, 1, 0}, Laudo(12)}));
    // Sintegra: the entries' item values, purpose "5 - Desfazimento" is 5.
    EXPECT_EQ(Bytes(F::ParametrosSintegra(Pede(0x01020304, 20261201, 20261214, 0, 3))),
              junta({inicio, fim, filial, {3, 0, 1, 0, 5, 0}, Laudo(12)}));
    // Sintegra with no branch passes 0.
    EXPECT_EQ(F::ParametrosSintegra(Pede(0, 20261201, 20261214, 2, 0)).PonteiroFilial, 0u);
    // Sped Fiscal: profile 'A', purpose 0, laudo at 14.
    EXPECT_EQ(Bytes(F::ParametrosSped(Pede(0x01020304, 20261201, 20261214, 0, 0))),
              junta({inicio, fim, filial, {'A', 0}, Laudo(12)}));
}

// The combo position cannot be used as the code: position 3 holds 5, not 4. The test also fixes
// the entries selected at the start, by value rather than by position.
TEST(LogicaArquivosFiscais, SintegraPurposesHaveNoFour) {
    std::vector<uint16_t> valores;
    for (const auto& e : F::kFinalidadesSintegra) valores.push_back(e.valor);
    EXPECT_EQ(valores, (std::vector<uint16_t>{1, 2, 3, 5}));
    EXPECT_EQ(F::kNaturezas[F::kNaturezaInicial].valor, 3);
    EXPECT_EQ(F::kFinalidadesSintegra[F::kFinalidadeSintegraInicial].valor, 1);
}

// Runs the generators with the base fixture's owner object, back end and message recorder, and
// adds helpers for refusing an operation and for spotting a success message.
class LogicaArquivosFiscaisGera : public MenuFiscalTeste {
protected:
    void TearDown() override {
        // Cleared here and not in the tests, so it also happens when an ASSERT ends a test early.
        LogicaRegistrosPAF::DefineSessaoServidor({});
        MenuFiscalTeste::TearDown();
    }
    // Makes the back end answer an operation with the local base's warning for it. Name and number
    // both come from the operations table, so the tests follow the table if it changes.
    void NaoOferecida(EOperacaoAcesso op) {
        dados.DefineAviso(kOperacoesAcesso[op].nome, kOperacoesAcesso[op].avisoLocal);
    }
    // Success may be reported in two ways, as message 191 or as free text, so both are searched.
    // The text that LogicaArquivosFisco::MostraSucesso builds contains the word looked for.
    bool MostrouSucesso() const {
        for (const auto& c : apresentador.caixas)
            if (c.numero == 191 || c.texto.find("sucesso") != std::string::npos) return true;
        return false;
    }
};

// The local base leaves warning 545 and no name: the warning is shown, never
// a success naming no file.
TEST_F(LogicaArquivosFiscaisGera, LocalBaseWarning545IsShownNotAnEmptySuccess) {
    NaoOferecida(OperacaoAcesso_GerarArquivoConvenio5795);
    std::string nome;
    // The true flag selects the Convenio file, which ignores the combos; that is why both can be
    // -1.
    EXPECT_FALSE(V::Gera(dono, Pede(kFilial, 20261214, 20261214, -1, -1, true), nome));
    EXPECT_TRUE(nome.empty());
    EXPECT_FALSE(F::GeraSintegra(dono, Pede(kFilial, 20261214, 20261214, 2, 0)));
    // One warning from each generator, in the order of the calls, and nothing after it.
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{545, 545}));
    EXPECT_FALSE(MostrouSucesso());
}

TEST_F(LogicaArquivosFiscaisGera, SpedFiscalOnTheLocalBaseShowsItsWarningAndStays) {
    NaoOferecida(OperacaoAcesso_GerarArquivoCotepe0908);
    // The last argument false takes the path through the ERP's operation rather than the 1600
    // generator.
    EXPECT_FALSE(F::GeraSped(dono, Pede(kFilial, 20261214, 20261214), false));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{546});
    // GeraSped turns a negative status without its own text into a fatal report. A local base
    // warning must not end up there.
    EXPECT_TRUE(apresentador.fatais.empty());
}

// A done answer that names no existing file is not reported as a file.
TEST_F(LogicaArquivosFiscaisGera, DoneWithoutAFileShows384) {
    // No warning is arranged, so the operation answers as done. As there is no file to show, the
    // generator must fall back to 384 instead of reporting success.
    std::string nome;
    EXPECT_FALSE(V::Gera(dono, Pede(kFilial, 20261214, 20261214, -1, -1, true), nome));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{384});
}

TEST_F(LogicaArquivosFiscaisGera, ServerFailureOfSpedFiscalIsAFatalReport) {
    // E_FAIL is negative and carries no custom text, so GeraSped goes to its fatal report, which
    // surfaces here as the SaidaDoProcesso exception.
    dados.DefineFalha("GerarArquivoCotepe0908", E_FAIL);
    EXPECT_THROW(F::GeraSped(dono, Pede(kFilial, 20261214, 20261214), false), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
}

// At the till without a server session the EFD's data is not on the local
// base: the generator's own warning, no file.
TEST_F(LogicaArquivosFiscaisGera, CotepeOnTheLocalBaseShowsTheGeneratorsWarning) {
    // Profile 0 without Convenio selects the EFD. Its generator reads the invoices itself, so
    // refusing the invoice list is enough to stop it.
    NaoOferecida(OperacaoAcesso_BuscaListaNotaFiscal);
    std::string nome;
    EXPECT_FALSE(V::Gera(dono, Pede(kFilial, 20261214, 20261214, 0, 0), nome));
    EXPECT_TRUE(nome.empty());
    EXPECT_EQ(Mensagens(),
              std::vector<int32_t>{CQHGeradorArquivoCotepe0908::kMensagemNaoOferecida});
}

// With a server session the sales file comes from a server connection of
// the same identity, not from the local base.
TEST_F(LogicaArquivosFiscaisGera, ServerSessionIsUsedInsteadOfTheLocalBase) {
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    // The operation is refused here as well, so no file results. The point of the test is which
    // connection was used, not the outcome.
    NaoOferecida(OperacaoAcesso_GerarArquivoConvenio5795);
    std::string nome;
    EXPECT_FALSE(V::Gera(dono, Pede(kFilial, 20261214, 20261214, -1, -1, true), nome));
    // The last connection start recorded by the back end must be a server one and carry the
    // company and user of the owner object.
    EXPECT_FALSE(dados.ultimoLocal);
    EXPECT_EQ(dados.ultimaEmpresa, "EMP01");
    EXPECT_EQ(dados.ultimoUsuario, 1u);
    EXPECT_TRUE(apresentador.fatais.empty());
}

// A server session that cannot start is a warning, not the till's end.
TEST_F(LogicaArquivosFiscaisGera, ServerSessionThatCannotStartGivesAWarning) {
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    // Set after SetUp, so only connections started from here on fail, which is the server
    // connection that Gera opens.
    dados.statusInicializacao = E_FAIL;
    std::string nome;
    EXPECT_FALSE(V::Gera(dono, Pede(kFilial, 20261214, 20261214, 0, 0), nome));
    EXPECT_TRUE(nome.empty());
    // Exactly one box: the failed start is reported once, without a second message about the
    // absent file.
    EXPECT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_TRUE(apresentador.fatais.empty());
}

}  // namespace
