/*
 * Drives the save with scripted steps and checks the order in which they ran, the messages shown
 * and the focus requests. The fixture's flags are the answers, each step adds its name to a list,
 * and the test compares that list with the expected path. Message boxes and fatal errors are
 * caught by the test presenter, so answers to questions must be queued before the save runs.
 */
#include "vboficina/logica/GravacaoOS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vboficina/logica/MensagensTeste.h"

namespace {

// The form's steps, recorded by name; each answer scripted.
class GravacaoOSTest : public ::testing::Test {
protected:
    // The steps capture the fixture, so a flag changed after this call still counts when the save
    // runs.
    PassosGravacaoOS Passos() {
        PassosGravacaoOS p;
        p.empresaAberta = true;
        p.manter = true;
        p.verificaEmite = [this] { return Passo("emite", emite); };
        p.condicaoPagto = [this] {
            passos.push_back("condicao");
            return condicao;
        };
        p.pagamento = [this] {
            passos.push_back("pagamento");
            // Acts like a dialog that chose a condition. The save reads the condition only once,
            // so this value matters to a second run, not to the current one.
            condicao = 3;
        };
        p.coleta = [this] { return Passo("coleta", coleta); };
        p.valida = [this] { return Passo("valida", valida); };
        p.precisaCancelar = [this] { return Passo("precisaCancelar", cancelar); };
        p.envia = [this] { passos.push_back("envia"); };
        // The return type is spelled out because a plain lambda would return a copy, leaving the
        // save with a reference to a temporary.
        p.erro = [this]() -> const CQHDadosErro& { return erro; };
        p.foco = [this](uint16_t campo) { focos.push_back(campo); };
        return p;
    }
    bool Passo(const char* nome, bool r) {
        passos.push_back(nome);
        return r;
    }

    MensagensOficinaTeste m;
    bool emite = true, coleta = true, valida = true, cancelar = false;
    uint32_t condicao = 0;
    CQHDadosErro erro;
    std::vector<std::string> passos;
    std::vector<uint16_t> focos;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(GravacaoOSTest, NewOrderOpensThePaymentFirstThenSaves) {
    EXPECT_EQ(GravaOS(Passos()), ResultadoGravacaoOS::Enviado);
    EXPECT_EQ(passos, (V{"emite", "condicao", "pagamento", "coleta", "valida", "precisaCancelar",
                         "envia"}));
    EXPECT_TRUE(m.Caixas().empty());
}

TEST_F(GravacaoOSTest, WithAConditionNoPaymentDialog) {
    condicao = 2;
    EXPECT_EQ(GravaOS(Passos()), ResultadoGravacaoOS::Enviado);
    EXPECT_EQ(passos, (V{"emite", "condicao", "coleta", "valida", "precisaCancelar", "envia"}));
}

TEST_F(GravacaoOSTest, NoRightOrCompanyDoesNothing) {
    PassosGravacaoOS p = Passos();
    p.manter = false;
    EXPECT_EQ(GravaOS(p), ResultadoGravacaoOS::SemPermissao);
    p = Passos();
    p.empresaAberta = false;
    EXPECT_EQ(GravaOS(p), ResultadoGravacaoOS::SemPermissao);
    // Not even the branch check may run without the right or the company.
    EXPECT_TRUE(passos.empty());
}

TEST_F(GravacaoOSTest, BranchThatIssuesNoDAVOSStopsBeforeThePayment) {
    emite = false;
    EXPECT_EQ(GravaOS(Passos()), ResultadoGravacaoOS::NaoEmite);
    EXPECT_EQ(passos, (V{"emite"}));
}

TEST_F(GravacaoOSTest, Question430DecidesTheSave) {
    cancelar = true;
    // A condition is already set, so the payment step stays out of both runs.
    condicao = 1;
    m.apresentador.respostas = {IDNO};
    EXPECT_EQ(GravaOS(Passos()), ResultadoGravacaoOS::NaoConfirmado);
    ASSERT_EQ(m.Caixas(), (std::vector<int32_t>{430}));
    // The style is compared whole, so losing the No default would fail here.
    EXPECT_EQ(m.apresentador.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(passos.back(), "precisaCancelar");
    // Cleared so that the last entry checked below belongs to the second run.
    passos.clear();
    m.apresentador.respostas = {IDYES};
    EXPECT_EQ(GravaOS(Passos()), ResultadoGravacaoOS::Enviado);
    EXPECT_EQ(passos.back(), "envia");
}

// The refusal's message, then the focus only for the general tab's fields.
TEST_F(GravacaoOSTest, RefusalShowsItsMessageAndFocusesByField) {
    // The false cases include the neighbours of the accepted values: 1 lies below 2, 18 below 19
    // and 26 above 25, while 10 falls in the gap between 4 and 19.
    const struct {
        uint16_t campo;
        bool foco;
    } casos[] = {{2, true},  {3, true},  {4, true},   {19, true},  {20, true}, {21, true},
                 {25, true}, {1, false}, {18, false}, {26, false}, {10, false}};
    for (const auto& c : casos) {
        // Boxes and focus requests pile up in the fixture, so they are emptied for each field.
        m.apresentador.caixas.clear();
        focos.clear();
        condicao = 1;
        valida = false;
        erro.SetAviso(462, c.campo);
        EXPECT_EQ(GravaOS(Passos()), ResultadoGravacaoOS::Recusado) << c.campo;
        EXPECT_EQ(m.Caixas(), (std::vector<int32_t>{462})) << c.campo;
        EXPECT_EQ(focos, c.foco ? std::vector<uint16_t>{c.campo} : std::vector<uint16_t>{})
            << c.campo;
        EXPECT_EQ(CampoDaPaginaGeral(c.campo), c.foco);
    }
}

TEST_F(GravacaoOSTest, ValidationErrorIsFatal) {
    condicao = 1;
    valida = false;
    erro.SetErro(-2147467259, 1157);
    // The fatal report leaves by exception here, so neither the warning nor the focus move that
    // follows it in the save is reached.
    EXPECT_THROW(GravaOS(Passos()), SaidaDoProcesso);
    ASSERT_EQ(m.apresentador.fatais.size(), 1u);
    EXPECT_NE(m.apresentador.fatais[0].texto.find("387100"), std::string::npos);
    EXPECT_TRUE(focos.empty());
}

TEST_F(GravacaoOSTest, Message434OnlyWhileTheGuardIsOn) {
    bool guarda = true;
    int focoFilial = 0;
    const auto foco = [&] {
        // Runs inside the check, at the moment the focus moves; the guard has to be off already.
        EXPECT_FALSE(guarda) << "the focus change raises no second warning";
        ++focoFilial;
    };
    EXPECT_TRUE(VerificaEmiteDAVOS(true, &guarda, foco));
    EXPECT_FALSE(VerificaEmiteDAVOS(false, &guarda, foco));
    // The guard is back on, so the next attempt warns again.
    EXPECT_TRUE(guarda);
    EXPECT_EQ(m.Caixas(), (std::vector<int32_t>{434}));
    EXPECT_EQ(focoFilial, 1);
    // With the guard off the branch is still refused, but silently: the box count stays at 1.
    guarda = false;
    EXPECT_FALSE(VerificaEmiteDAVOS(false, &guarda, foco));
    EXPECT_EQ(m.Caixas().size(), 1u);
}
