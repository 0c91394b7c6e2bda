/*
 * Checks the order of the calls CQHRelatorioBase makes to the generator, using a small report that
 * pushes scripted records and a recording generator that keeps a diary of what it receives. Each
 * case gives the chosen fields, the records and the steps to fail, and compares both the run's
 * answer and the whole diary. Two further tests cover the data sent when the generator is opened
 * and the refusal of parameters before initialisation.
 */
#include "vbnucleo/fiscais/QHRelatorioBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbnucleo/fiscais/GeradorGravadorTeste.h"
#include "vbnucleo/registros/QHDadosUsuario.h"

namespace {

// The cast to int32_t keeps the value negative where long has 64 bits; without it the constant
// would be positive there and pass every "status < 0" test as a success.
constexpr long kFalha = static_cast<int32_t>(0x80040001u);

// A report over scripted records: field 101 on the main line (width 10,
// text), 201 on the subordinate line (width 20, money).
class CRelatorioRoteiro : public CQHRelatorioBase {
public:
    // A main record uses both texts, because field 201 is asked for on the main line too; a
    // subordinate one uses only subordinado201.
    struct Registro {
        bool subordinado = false;
        std::string principal;
        std::string subordinado201;
    };
    std::vector<Registro> registros;
    long statusBusca = 0;

    std::string GetCodigoRelatorio() override { return "ROT"; }

protected:
    long BuscaDados() override {
        // SetParametros turned index mode on, so pushing records needs it off here.
        m_registrosPorIndice = false;
        // Has to be set here and not earlier, since ExecutaGerador clears it just before this
        // call; while it is false, subordinate records send nothing.
        m_possuiCampoSubordinado = true;
        if (statusBusca != 0) return statusBusca;
        for (const Registro& r : registros) {
            m_linhaSubordinada = r.subordinado;
            // Set before AdicionaRegistro, which calls the field methods below while it runs.
            m_atual = r;
            if (const long status = AdicionaRegistro(); status < 0) return status;
        }
        return 0;
    }
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t) override {
        if (codigo != 101) return AdicionaVazio(codigo);
        AdicionaString(codigo, m_atual.principal, 10);
        return 0;
    }
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t) override {
        // A subordinate row asks for all the chosen fields, so 101 comes here as well and is
        // answered with the empty text of width 1.
        if (codigo != 201) return AdicionaVazio(codigo);
        AdicionaString(codigo, m_atual.subordinado201, 20);
        return 0;
    }
    // Seen in the diaries as the middle number of a description: "Detalhe 201/32/20" is code 201,
    // kind 32, width 20.
    uint16_t TipoCampo(uint16_t codigo) override { return codigo == 201 ? kTipoValor : kTipoTexto; }

private:
    Registro m_atual;
};

struct Caso {
    const char* nome;
    std::vector<uint16_t> campos;
    std::vector<CRelatorioRoteiro::Registro> registros;
    // Keyed by the text the step has in the diary, such as "Comando 1", with the status it must
    // answer.
    std::map<std::string, long> falhas;
    long statusBusca;
    long esperado;
    std::vector<std::string> diario;
};

// Makes GoogleTest show the case by name instead of dumping its bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class RelatorioBaseCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(RelatorioBaseCasos, SendsTheProtocol) {
    const Caso& caso = GetParam();
    CInstalaGeradorTeste instala;
    CQHDadosUsuario usuario;
    // GeraRelatorio reads the user before opening the generator, so user 7 of Inicializa must
    // exist or the diary would stay empty.
    instala.Dados().DefineRegistro<CQHDadosUsuario>(7, usuario);
    instala.Gerador().campos = caso.campos;
    instala.Gerador().falhas = caso.falhas;

    CRelatorioRoteiro relatorio;
    relatorio.registros = caso.registros;
    relatorio.statusBusca = caso.statusBusca;
    ASSERT_EQ(relatorio.Inicializa("DEMO", 7, 3), 0);
    ASSERT_EQ(relatorio.SetParametros("/tmp/x.txt", "Empresa", "ROT"), 0);
    // This report never looks at its filter, so any record type will do.
    CQHDadosUsuario filtro;
    EXPECT_EQ(relatorio.GeraRelatorio(&filtro), caso.esperado);
    EXPECT_EQ(instala.Gerador().SemPerguntas(), caso.diario);
}

// In TwoFieldSubordinateExample the main line sends "m" and "s1", each with its description. The
// subordinate row then describes its columns again, with 101 now empty and of width 1, and its
// commands 3 and 4 fall before the main line's closing command 2. The cases that fail after the
// generator has opened all end in "Comando 6", and the failed status is the answer; a failed
// "Inicializa" ends the diary there.
INSTANTIATE_TEST_SUITE_P(
    CQHRelatorioBase, RelatorioBaseCasos,
    ::testing::Values(
        Caso{"NoData", {101}, {}, {}, 0, 99, {"Inicializa", "Config", "Comando 6"}},
        Caso{"FailedInitSendsNothing",
             {101},
             {{false, "a", ""}},
             {{"Inicializa", kFalha}},
             0,
             kFalha,
             {"Inicializa"}},
        Caso{"FailedConclusionStillFinalises",
             {101},
             {{false, "a", ""}},
             {{"Comando 5", kFalha}},
             0,
             kFalha,
             {"Inicializa", "Config", "Comando 1", "Texto a|10", "Detalhe 101/1/10", "Comando 2",
              "Comando 5", "Comando 6"}},
        Caso{"TwoFieldSubordinateExample",
             {101, 201},
             {{false, "m", "s1"}, {true, "", "s2"}},
             {},
             0,
             0,
             {"Inicializa", "Config", "Comando 1", "Texto m|10", "Detalhe 101/1/10", "Texto s1|20",
              "Detalhe 201/32/20", "Comando 3", "Texto |1", "Detalhe 101/1/1", "Texto s2|20",
              "Detalhe 201/32/20", "Comando 4", "Comando 2", "Comando 5", "Comando 6"}},
        Caso{"OnlyFirstLinesDescribeColumns",
             {101},
             {{false, "a", ""}, {false, "b", ""}},
             {},
             0,
             0,
             {"Inicializa", "Config", "Comando 1", "Texto a|10", "Detalhe 101/1/10", "Comando 2",
              "Comando 1", "Texto b|10", "Comando 2", "Comando 5", "Comando 6"}},
        Caso{"NoFieldChosen",
             {},
             {{false, "a", ""}},
             {},
             0,
             0,
             {"Inicializa", "Config", "Comando 1", "Comando 2", "Comando 5", "Comando 6"}},
        Caso{"SubordinateBeforeAnyMainLineCountsButSendsNothing",
             {101, 201},
             {{true, "", "s"}},
             {},
             0,
             0,
             {"Inicializa", "Config", "Comando 5", "Comando 6"}},
        Caso{"FailedDataStillFinalisesTheGenerator",
             {101},
             {},
             {},
             kFalha,
             kFalha,
             {"Inicializa", "Config", "Comando 6"}},
        Caso{"FailedConfigurationStillFinalisesTheGenerator",
             {101},
             {{false, "a", ""}},
             {{"Config", kFalha}},
             0,
             kFalha,
             {"Inicializa", "Config", "Comando 6"}},
        Caso{"FailedLineCommandStillFinalisesTheGenerator",
             {101},
             {{false, "a", ""}},
             {{"Comando 1", kFalha}},
             0,
             kFalha,
             {"Inicializa", "Config", "Comando 1", "Comando 6"}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(CQHRelatorioBase, GeneratorRecordCarriesTheSessionAndCutTexts) {
    CInstalaGeradorTeste instala;
    CQHDadosUsuario usuario;
    usuario.SetPonteiroVelmoUsuario(0x12345);
    instala.Dados().DefineRegistro<CQHDadosUsuario>(7, usuario);
    CRelatorioRoteiro relatorio;
    // Longer than the 23 characters a company code can hold, so the record is compared with the
    // code the object really kept.
    const std::string empresa(40, 'E');
    ASSERT_EQ(relatorio.Inicializa(empresa, 7, 3), 0);
    ASSERT_EQ(relatorio.SetParametros(std::string(300, 'a'), std::string(300, 'b'), "ROT"), 0);
    CQHDadosUsuario filtro;
    // No records are scripted, hence 99, yet the opening data has already been sent and can be
    // inspected.
    EXPECT_EQ(relatorio.GeraRelatorio(&filtro), 99);
    const CQHVQDadosInicializaGerador& r = instala.Gerador().inicializa;
    EXPECT_EQ(r.GetNumeroSessao(), 3);
    // The ERP user number is narrowed to 16 bits, dropping the leading 1 of 0x12345.
    EXPECT_EQ(r.GetPonteiroUsuario(), 0x2345);
    // The run's company code is itself at most 23 characters.
    EXPECT_EQ(r.GetEmpresa(), relatorio.GetEmpresa());
    // Guards the comparison above, which two empty codes would also satisfy.
    EXPECT_FALSE(r.GetEmpresa().empty());
    EXPECT_EQ(r.GetModulo(), "QH");
    EXPECT_EQ(r.GetComponente(), "ROT");
    // SetParametros stores all 300 characters; the cut to 255 happens when the text goes into the
    // generator's record.
    EXPECT_EQ(r.GetNomeArquivo(), std::string(255, 'a'));
    EXPECT_EQ(r.GetNomeEmpresa(), std::string(255, 'b'));
}

TEST(CQHRelatorioBase, ParametersNeedAnInitialisedObject) {
    CInstalaGeradorTeste instala;
    CRelatorioRoteiro relatorio;
    // Inicializa is deliberately not called, so the check at the top of SetParametros refuses
    // before storing anything.
    EXPECT_EQ(relatorio.SetParametros("a", "b", "c"), E_FAIL);
}

}  // namespace
