/*
 * Runs both dialogs' OK logic against a simulated printer and scripted data. Mensagens gives the
 * numbers of the messages shown and Bobina the printed paper, so a refused run is proved by one
 * expected number and an unchanged tape. PreparaVenda leaves dono on the local base; tests that
 * need the server switch the flag, close dono and open it again. Failures, warnings and refusals
 * are scripted per data operation before the handler runs.
 */
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

namespace {

using L = LogicaRelatoriosGerenciais;

class RelatoriosGerenciaisTeste : public MenuFiscalTeste {
protected:
    // The session test is static and would stay registered for later tests, where the local base
    // would then be read through a server. It is removed before the base fixture is taken down.
    void TearDown() override {
        L::DefineSessaoServidor({});
        MenuFiscalTeste::TearDown();
    }
    // Builds a new object for each call; it only refers to the fixture's dono and printer access,
    // so nothing carries over between runs.
    L Logica() { return L(dono, acesso.get()); }
};

TEST(LogicaRelatoriosGerenciais, DavFilterTakesDavsAndDavOsOfThePeriodAndBranch) {
    const _REG_QH_FILTRO_PVDAVPS f = L::FiltroDAVs(20261201, 20261214, 3);
    EXPECT_EQ(f.DataInicialGravacao, 20261201u);
    EXPECT_EQ(f.DataFinalGravacao, 20261214u);
    EXPECT_EQ(f.PonteiroFilial, 3u);
    EXPECT_EQ(f.TiposPVDAV, 6);
    // A second filter gets just the four known fields, and comparing the whole memory then shows
    // up a value set in some other field, even one added later.
    _REG_QH_FILTRO_PVDAVPS zerado{};
    zerado.DataInicialGravacao = f.DataInicialGravacao;
    zerado.DataFinalGravacao = f.DataFinalGravacao;
    zerado.PonteiroFilial = f.PonteiroFilial;
    zerado.TiposPVDAV = f.TiposPVDAV;
    EXPECT_EQ(std::memcmp(&f, &zerado, sizeof f), 0) << "every other field zero";
}

TEST_F(RelatoriosGerenciaisTeste, DavReportPrintsOnThePrinterAndStaysOpen) {
    PreparaVenda();
    // The flag is set between closing and opening, so the new connection is a server one and
    // BuscaDAVs has no need of a second session.
    dono.SetBaseLocal(false);
    dono.Finaliza();
    ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    Logica().OnOKDAVs(20261214, 20261214, true);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{383});
    EXPECT_NE(Bobina().find("DAV EMITIDOS"), std::string::npos) << Bobina();
    EXPECT_EQ(dados.Chamadas("BuscaPVDAV"), 1);
    EXPECT_EQ(dados.UltimosNumeros("BuscaPVDAV").back(), 0xFFFFu);
}

TEST_F(RelatoriosGerenciaisTeste, OpenCouponShowsThePrinterWarningAndPrintsNothing) {
    PreparaVenda();
    dono.SetBaseLocal(false);
    dono.Finaliza();
    ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    // Taken after the coupon is opened, so what the opening itself prints does not count as a
    // change.
    const std::string antes = Bobina();
    Logica().OnOKDAVs(20261214, 20261214, true);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{180});
    EXPECT_EQ(Bobina(), antes);
}

// The fault: on the local base "DAV EMITIDOS" printed from an empty list.
// Without a server session the base's warning is shown and nothing is
// printed; with one the DAVs are read through it.
TEST_F(RelatoriosGerenciaisTeste, LocalBaseWithoutServerSessionPrintsNothing) {
    PreparaVenda();
    // The scripted call does not fail but leaves code 323 behind, which takes BuscaDAVs through
    // its check of the last error and not through the negative status.
    dados.DefineAviso("BuscaPVDAV", 323);
    const std::string antes = Bobina();
    Logica().OnOKDAVs(20261214, 20261214, true);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{323});
    EXPECT_EQ(Bobina(), antes);
    EXPECT_TRUE(dados.ultimoLocal);
}

TEST_F(RelatoriosGerenciaisTeste, LocalBaseReadsTheDavsThroughTheServerSession) {
    PreparaVenda();
    L::DefineSessaoServidor([] { return true; });
    Logica().OnOKDAVs(20261214, 20261214, true);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{383});
    // dono itself stays on the local base, so a last call marked as not local can only come from
    // the session BuscaDAVs opened. The company shows that the identity was passed on.
    EXPECT_FALSE(dados.ultimoLocal) << "the DAVs came from a server connection";
    EXPECT_EQ(dados.ultimaEmpresa, "EMP01");
}

TEST_F(RelatoriosGerenciaisTeste, DavSearchFailureShows382) {
    PreparaVenda();
    dono.SetBaseLocal(false);
    dono.Finaliza();
    ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    dados.DefineFalha("BuscaPVDAV", E_FAIL);
    // Asks for the file, but the search fails before the choice between file and report matters.
    // This failure carries no refusal message, hence the general 382.
    Logica().OnOKDAVs(20261214, 20261214, false);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{382});
}

// The server's refusal (no access to the printer's branch, no right) is
// the message to show: nothing is printed or written, the program goes on.
TEST_F(RelatoriosGerenciaisTeste, RefusalShowsItsOwnMessageNot382Or601AndPrintsNothing) {
    // The cast through 32 bits keeps the code negative where long has 64 bits: it becomes
    // -2147024891. Without it the value would be 2147942405, and a check for a status below 0
    // would take it for success.
    constexpr long kRecusada = static_cast<int32_t>(0x80070005u);  // E_ACCESSDENIED
    const struct {
        const char* nome;
        const char* operacao;
        uint32_t mensagem;
        int relatorio;  // 0 DAVs report, 1 DAVs file, 2 payment means
    } casos[] = {
        {"DAVs report, no access to the branch", "BuscaPVDAV", 866, 0},
        {"DAVs file, no right", "BuscaPVDAV", 865, 1},
        {"payment means, coupon totals", "BuscaListaValorFormaPagamento", 866, 2},
        {"payment means, invoices", "BuscaListaNotaFiscal", 865, 2},
    };
    PreparaVenda();
    dono.SetBaseLocal(false);
    dono.Finaliza();
    ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apresentador.caixas.clear();
        // Clears the refusal scripted for the previous case; both payment-means cases would
        // otherwise meet the earlier one first.
        dados.LimpaRoteiro();
        dados.DefineRecusa(c.operacao, kRecusada, c.mensagem);
        const std::string antes = Bobina();
        if (c.relatorio == 2)
            Logica().OnOKMeiosPagto(20261214, 20261214);
        else
            Logica().OnOKDAVs(20261214, 20261214, c.relatorio == 0);
        EXPECT_EQ(Mensagens(), std::vector<int32_t>{static_cast<int32_t>(c.mensagem)});
        EXPECT_TRUE(apresentador.fatais.empty());
        EXPECT_EQ(Bobina(), antes);
        // The file case must leave nothing on disk, not even the company's folder.
        EXPECT_FALSE(std::filesystem::exists(PastaEmpresa()));
    }
}

TEST_F(RelatoriosGerenciaisTeste, PaymentMeansRefusesAPeriodThatEndsBeforeItStarts) {
    PreparaVenda();
    const std::string antes = Bobina();
    // The start is one day after the end, the smallest reversed period, and must be refused before
    // anything is printed.
    Logica().OnOKMeiosPagto(20261215, 20261214);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{148});
    EXPECT_EQ(Bobina(), antes);
}

}  // namespace
