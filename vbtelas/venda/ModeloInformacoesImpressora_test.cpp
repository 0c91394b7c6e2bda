/*
 * Checks the printer information model in two halves. Formata is fed records filled by hand, first
 * a complete one and then the same record with one answer changed per case. Le is run against the
 * simulated fiscal printer, set up through a temporary registry and a fake clock, and once with no
 * connection.
 */
#include "vbtelas/venda/ModeloInformacoesImpressora.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "plataforma/DriverImpressora.h"
#include "plataforma/Registro.h"
#include "plataforma/Relogio.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"

namespace {

using M = ModeloInformacoesImpressora;

// The record in which each printer call succeeded, used as the starting point of the formatting
// tests. Dates are yyyymmdd and times hhmmss as plain integers, so 93005 is 09:30:05 with its
// leading zero lost. horarioVerao keeps its default of false, which gives "Não" because temFlags
// is set.
M::Respostas Completas() {
    M::Respostas r;
    r.temMarca = true;
    r.marca = "Bematech";
    r.modelo = "ECF SIMULADO";
    r.tipo = "ECF-IF";
    r.temSerie = true;
    r.serie = "ZV1";
    r.temFirmware = true;
    r.firmware = "01.00.00";
    r.temCaixa = r.temLoja = true;
    r.caixa = 12;
    r.loja = 4;
    r.modo = 'T';
    r.temFlags = true;
    r.temDataAtual = true;
    r.dataAtual = {20261214, 93005};
    r.temUltimaZ = true;
    r.ultimaZ = {20261213, 220000};
    r.dataControle = 20261214;
    r.cooControle = 57;
    r.tipoOperacao = 1;
    return r;
}

TEST(ModeloInformacoesImpressora, FormatsWhatThePrinterAnswered) {
    const M::Textos t = M::Formata(Completas());
    EXPECT_EQ(t.impressora, "Bematech ECF SIMULADO");
    EXPECT_EQ(t.tipo, "ECF-IF");
    EXPECT_EQ(t.caixa, "12");
    EXPECT_EQ(t.loja, "4");
    EXPECT_EQ(t.modo, "Truncamento");
    EXPECT_EQ(t.horarioVerao, "Não");
    EXPECT_EQ(t.dataHoraAtual, "14/12/2026 - 09:30:05");
    EXPECT_EQ(t.dataUltimaZ, "13/12/2026 - 22:00:00");
    EXPECT_EQ(t.ultimoCOO, "14/12/2026 - 57");
    EXPECT_EQ(t.descricaoUltimoCOO, "Abertura do Dia");
}

TEST(ModeloInformacoesImpressora, EdgeCasesLeaveTheirFieldEmpty) {
    // One case: a function that spoils a single answer, and the text field where the effect must
    // show. The field is a pointer to member, so one loop can check different texts; the lambdas
    // capture nothing, which lets them convert to the plain function pointer.
    struct Caso {
        const char* nome;
        void (*muda)(M::Respostas&);
        std::string M::Textos::*campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"mode A", [](M::Respostas& r) { r.modo = 'A'; }, &M::Textos::modo, "Arredondamento"},
        {"mode other", [](M::Respostas& r) { r.modo = 'X'; }, &M::Textos::modo, ""},
        {"mode call failed", [](M::Respostas& r) { r.modo = 0; }, &M::Textos::modo, ""},
        {"no Z",
         [](M::Respostas& r) {
             r.ultimaZ = {0, 0};
         },
         &M::Textos::dataUltimaZ, ""},
        {"Z call failed", [](M::Respostas& r) { r.temUltimaZ = false; }, &M::Textos::dataUltimaZ,
         ""},
        {"no log entry",
         [](M::Respostas& r) {
             r.dataControle = 0;
             r.cooControle = 0;
         },
         &M::Textos::ultimoCOO, ""},
        {"log entry without date", [](M::Respostas& r) { r.dataControle = 0; },
         &M::Textos::ultimoCOO, "00/00/0000 - 57"},
        {"unnamed kind", [](M::Respostas& r) { r.tipoOperacao = 999; },
         &M::Textos::descricaoUltimoCOO, ""},
        {"daylight saving", [](M::Respostas& r) { r.horarioVerao = true; },
         &M::Textos::horarioVerao, "Sim"},
        {"flags call failed", [](M::Respostas& r) { r.temFlags = false; }, &M::Textos::horarioVerao,
         ""},
        {"maker call failed", [](M::Respostas& r) { r.temMarca = false; }, &M::Textos::impressora,
         ""},
    };
    for (const Caso& c : casos) {
        // Each case starts from a fresh complete record, so a change made by one cannot reach the
        // next.
        M::Respostas r = Completas();
        c.muda(r);
        EXPECT_EQ(M::Formata(r).*c.campo, c.esperado) << c.nome;
    }
}

TEST(ModeloInformacoesImpressora, ReadsTheSoftwarePrinter) {
    PastaTemporaria pasta;
    RelogioFalso relogio;
    // The registry folder is set before the first registry write, so the simulator's settings go
    // to the temporary folder.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Relogio::Define(&relogio);
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador, "Pasta",
                                     pasta.Arquivo("ecf")));
    // Folder and manufacturer are stored before the connection is created, since the driver is
    // chosen from this configuration.
    ASSERT_TRUE(ConfiguracaoDriver::GravaFabricante(1));
    ControleSimulador controle;
    ASSERT_TRUE(controle.DefineRelogio(20261214, 90000));
    PtrConexaoImpressora c = DriverImpressora::CriaConexao();
    ASSERT_TRUE(c->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum));
    // A log entry with nothing set: its date and COO are both zero, which is why ultimoCOO is
    // expected empty below.
    CQHDadosControleEmissorECF controleLog;
    const M::Textos t = M::Formata(M::Le(c.get(), controleLog));
    EXPECT_EQ(t.serie, ConfiguracaoDriver::kSeriePadrao);
    EXPECT_EQ(t.modo, "Truncamento");
    EXPECT_EQ(t.horarioVerao, "Não");
    // Only the ten characters of the date are compared, which keeps the test independent of the
    // time of day.
    EXPECT_EQ(t.dataHoraAtual.substr(0, 10), "14/12/2026");
    EXPECT_EQ(t.dataUltimaZ, "");  // a new printer has no Z
    EXPECT_EQ(t.ultimoCOO, "");
    c->LiberarImpressora();
    // The clock object is local to this test, so the global pointer to it must be dropped before
    // it goes out of scope.
    Relogio::Define(nullptr);
}

TEST(ModeloInformacoesImpressora, WithoutAConnectionEveryPrinterFieldIsEmpty) {
    CQHDadosControleEmissorECF controleLog;
    // Le returns before the first driver call, so the `tem` flags stay false and the mode stays 0;
    // Formata then leaves these texts empty.
    const M::Textos t = M::Formata(M::Le(nullptr, controleLog));
    EXPECT_EQ(t.impressora, "");
    EXPECT_EQ(t.serie, "");
    EXPECT_EQ(t.modo, "");
    EXPECT_EQ(t.horarioVerao, "");
}

}  // namespace
