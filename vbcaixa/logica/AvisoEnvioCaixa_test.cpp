/*
 * Drives the notice logic with made-up upload states and tick counts, so no worker, server or
 * clock is needed. The object remembers whether it has already warned and the last count of
 * renewed sessions, so the sequence test keeps one object through all its steps while the table of
 * waiting coupons takes a new one per case. The last test goes through the registry, pointed at a
 * temporary folder.
 */
#include "vbcaixa/logica/AvisoEnvioCaixa.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"

namespace {

using Estado = CSincronizacaoCaixa::EstadoEnvio;
constexpr uint32_t kMinuto = 60000;
// Far enough above zero that going back three minutes, to 4820000, does not wrap the unsigned
// count.
constexpr uint32_t kInicio = 5000000;

Estado EmDia(uint32_t renovacoes) {
    Estado e;
    e.renovacoes = renovacoes;
    return e;
}

// No waiting coupon is set here, so the wait counts from desde unless a test fills those fields
// in.
Estado Falhando(uint32_t desde, uint32_t renovacoes = 0) {
    Estado e;
    e.falhando = true;
    e.desde = desde;
    e.status = -1;
    e.renovacoes = renovacoes;
    return e;
}

// One look after another of the same screen: what each look shows.
TEST(AvisoEnvioCaixa, AvisoUmaVezPorSequenciaDeFalhasQuandoNenhumCupomEstaAberto) {
    CAvisoEnvioCaixa aviso(10);
    struct Passo {
        const char* nome;
        Estado estado;
        uint32_t agora;
        bool podeAvisar;
        bool falhando, avisa, renovada;
    };
    // The order matters, as each step starts from what the last one left. At 11 minutes an open
    // coupon holds the notice back without using it up, so the next look at the same tick gives
    // it. The look with uploads working again clears the memory, and the run that starts at minute
    // 40 warns at 51. renovada is true only on the look where the count goes from 0 to 1.
    const Passo passos[] = {
        {"envio em dia", Estado(), kInicio, true, false, false, false},
        {"falha recente", Falhando(kInicio), kInicio + 9 * kMinuto, true, true, false, false},
        {"vencido com cupom aberto", Falhando(kInicio), kInicio + 11 * kMinuto, false, true,
         false, false},
        {"vencido, caixa livre", Falhando(kInicio), kInicio + 11 * kMinuto, true, true, true,
         false},
        {"uma vez so", Falhando(kInicio), kInicio + 30 * kMinuto, true, true, false, false},
        {"sessao renovada, envio ainda falha", Falhando(kInicio, 1), kInicio + 31 * kMinuto, true,
         true, false, true},
        {"envio voltou", EmDia(1), kInicio + 32 * kMinuto, true, false, false, false},
        {"nova sequencia", Falhando(kInicio + 40 * kMinuto, 1), kInicio + 51 * kMinuto, true,
         true, true, false},
    };
    for (const Passo& p : passos) {
        const CAvisoEnvioCaixa::Resultado r = aviso.Avalia(p.estado, p.agora, p.podeAvisar);
        EXPECT_EQ(r.falhando, p.falhando) << p.nome;
        EXPECT_EQ(r.avisa, p.avisa) << p.nome;
        EXPECT_EQ(r.renovada, p.renovada) << p.nome;
    }
}

// The notice counted from the first failed upload: a coupon stored a
// period before it waited that much longer than the setting.
TEST(AvisoEnvioCaixa, CountsFromTheOldestWaitingCoupon) {
    struct Caso {
        const char* nome;
        bool cupons;
        uint32_t cupom;  // ticks of the oldest coupon's store
        uint32_t agora;
        bool avisa;
    } const casos[] = {
        {"coupon older than the failure, due", true, kInicio - 3 * kMinuto, kInicio + 8 * kMinuto,
         true},
        {"coupon older than the failure, not yet", true, kInicio - 3 * kMinuto,
         kInicio + 6 * kMinuto, false},
        {"no coupon waits: from the failure", false, 0, kInicio + 9 * kMinuto, false},
        {"no coupon waits, due", false, 0, kInicio + 11 * kMinuto, true},
    };
    for (const Caso& c : casos) {
        // A new object per case, since one notice would silence the cases after it. A coupon
        // stored 3 minutes before the failure has waited 11 minutes at minute 8, past the limit of
        // 10, but only 9 at minute 6.
        CAvisoEnvioCaixa aviso(10);
        Estado e = Falhando(kInicio);
        e.cuponsAguardando = c.cupons;
        e.cupomMaisAntigo = c.cupom;
        EXPECT_EQ(aviso.Avalia(e, c.agora, true).avisa, c.avisa) << c.nome;
    }
}

TEST(AvisoEnvioCaixa, OneMinuteReadsSingular) {
    // The full stop after the word is part of the search, so "minutos" would not pass for
    // "minuto".
    EXPECT_NE(CAvisoEnvioCaixa::TextoAviso(1).find("há mais de 1 minuto. "), std::string::npos);
    EXPECT_NE(CAvisoEnvioCaixa::TextoAviso(2).find("há mais de 2 minutos. "), std::string::npos);
}

TEST(AvisoEnvioCaixa, ZeroMinutosNuncaAvisa) {
    CAvisoEnvioCaixa aviso(0);
    // Zero turns off only the notice; the failure is still reported for the status line.
    EXPECT_FALSE(aviso.Avalia(Falhando(kInicio), kInicio + 600 * kMinuto, true).avisa);
    EXPECT_TRUE(aviso.Avalia(Falhando(kInicio), kInicio + 600 * kMinuto, true).falhando);
}

TEST(AvisoEnvioCaixa, MinutosDaConfiguracaoDaMaquina) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    // The folder is new and holds no setting yet, so the default is answered.
    EXPECT_EQ(CAvisoEnvioCaixa::LeMinutosAviso(), CAvisoEnvioCaixa::kMinutosPadrao);
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoCanal::kChave,
                                     CAvisoEnvioCaixa::kNomeMinutos, "25"));
    EXPECT_EQ(CAvisoEnvioCaixa::LeMinutosAviso(), 25u);
    unsetenv("VB_REGISTRY");
    EXPECT_NE(CAvisoEnvioCaixa::TextoAviso(25).find("há mais de 25 minutos"), std::string::npos);
    // rfind from position 0 can match only at the start of the text.
    EXPECT_EQ(CAvisoEnvioCaixa::TextoAviso(25).rfind("A conexão com o servidor foi perdida", 0),
              0u);
}

}  // namespace
