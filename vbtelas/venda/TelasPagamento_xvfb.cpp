// Screen smoke tests of the till's payment screens, run under Xvfb: each
// dialog opens over the engine on the software printer and Esc closes it;
// the waiting message's timed mode ends on the clock seam.

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <functional>

#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/DialogoMensagemWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHGridRegistros.h"
#include "vbtelas/venda/BloqueioEntrada.h"
#include "vbtelas/venda/QHComboFormaPagto.h"
#include "vbtelas/venda/QHDadosNotaManualDlg.h"
#include "vbtelas/venda/QHMensagemCupomFiscalDlg.h"
#include "vbtelas/venda/QHParcelaCupomDlg.h"
#include "vbtelas/venda/QHParcelaRVMDlg.h"
#include "vbtelas/venda/QHSolicitacaoAutorizacaoDlg.h"
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"
#include "vbtelas/venda/DialogosModaisTeste.h"
#include "vbtelas/venda/TelasPagamento.h"
#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Lets the fake clock run (set by the fixture).
std::function<void()> g_passaTempo;

// The engine's one-second waiting messages come and go before it.
void NoProximoDialogo(std::function<void(wxDialog&)> passos) {
    ::NoProximoDialogo(std::move(passos), [](wxDialog* d) {
        if (!dynamic_cast<CQHMensagemCupomFiscalDlg*>(d)) return false;
        if (g_passaTempo) g_passaTempo();
        return true;
    });
}

class TelasPagamentoXvfb : public TelasPagamentoTeste {
protected:
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        if (HasFatalFailure()) return;
        RegistraTelasPagamento();
        IniciaCartao();
        tela = std::make_unique<CQHTelaEmissaoCupomWx>(M());
        M().SetTela(tela.get());
        // The engine's one-second messages run on the fake clock: time
        // passes whenever the screen is idle.
        wxTheApp->Bind(wxEVT_IDLE, &TelasPagamentoXvfb::Passa, this);
        g_passaTempo = [this] { relogioTEF.Avanca(50); };
    }
    void Passa(wxIdleEvent& e) {
        relogioTEF.Avanca(250);
        e.Skip();
    }
    void TearDown() override {
        wxTheApp->Unbind(wxEVT_IDLE, &TelasPagamentoXvfb::Passa, this);
        g_passaTempo = nullptr;
        M().SetTela(nullptr);
        tela.reset();
        CFabricaTelas::Registra(12133, {});
        CFabricaTelas::Registra(12136, {});
        CFabricaTelas::Registra(12210, {});
        TelasPagamentoTeste::TearDown();
    }
    std::unique_ptr<CQHTelaEmissaoCupomWx> tela;
};

TEST_F(TelasPagamentoXvfb, WaitingMessageLinesAndTimedModeOnTheClockSeam) {
    tela->BloqueiaEntrada(true);
    tela->MostraMensagem("um\ndois\ntres", nullptr);
    ASSERT_NE(tela->GetMensagem(), nullptr);
    EXPECT_EQ(TextoDeWx(tela->GetMensagem()->Linha(2)->GetLabel()), "tres");
    EXPECT_TRUE(CQHBloqueioEntrada::Bloqueado());
    tela->EscondeMensagem();
    tela->BloqueiaEntrada(false);
    EXPECT_EQ(tela->GetMensagem(), nullptr);

    for (bool manter : {false, true}) {
        wxTheApp->CallAfter([] {
            // Esc does not end the message: the clock does.
            if (wxDialog* d = DialogoModal()) Esc(d);
        });
        tela->PreApresentacao(manter);
        EXPECT_EQ(CQHBloqueioEntrada::Bloqueado(), manter);
        tela->BloqueiaEntrada(false);
    }
}

// The till's start shows its identification box through posted work, which
// may run inside the loop of a wait: the wait's second then passes under the
// box. Ended there, the wait was hidden but its loop never left, with the
// input blocked; it ends once the box is gone.
TEST_F(TelasPagamentoXvfb, TimedMessageEndsOnceABoxOpenedOverItCloses) {
    bool caixaAberta = false;
    wxTheApp->CallAfter([&] {
        CaixaMensagem texto{0, "Identificação", "RE RUR", MB_OK};
        DialogoMensagemWx caixa(wxTheApp->GetTopWindow(), texto);
        // Open for a few of the wait's ticks, on the fake clock well past
        // its second.
        wxTimer fecha;
        fecha.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (caixa.IsModal()) caixa.EndModal(IDOK);
        });
        fecha.StartOnce(400);
        caixaAberta = true;
        caixa.Executa();
    });
    bool esgotado = false;
    wxTimer limite;
    limite.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        esgotado = true;
        if (wxEventLoopBase* laco = wxEventLoopBase::GetActive()) laco->Exit();
    });
    limite.StartOnce(20000);
    tela->PreApresentacao(true);
    limite.Stop();
    EXPECT_TRUE(caixaAberta);
    EXPECT_FALSE(esgotado);
    EXPECT_TRUE(CQHBloqueioEntrada::Bloqueado());
    tela->BloqueiaEntrada(false);
}

TEST_F(TelasPagamentoXvfb, AuthorisationOpensEscClosesAndOkWipesTheEdits) {
    NoProximoDialogo({});
    EXPECT_FALSE(tela->SolicitaAutorizacao().ok);

    CQHDadosUsuario u;
    u.SetPonteiroUsuario(5);
    dados.DefineRegistro(5u, u);
    dados.DefineRegistro(5u, CQHDadosUsuarioPermissao());
    CQHSolicitacaoAutorizacaoDlg* dialogo = nullptr;
    NoProximoDialogo([&](wxDialog& d) {
        dialogo = dynamic_cast<CQHSolicitacaoAutorizacaoDlg*>(&d);
        ASSERT_NE(dialogo, nullptr);
        dialogo->EditUsuario()->SetText("SUPER");
        dialogo->EditSenha()->SetText("segredo");
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        ok.SetEventObject(&d);
        d.ProcessWindowEvent(ok);
        EXPECT_EQ(dialogo->EditSenha()->GetText(), "");
    });
    const CQHTelaEmissaoCupom::Autorizacao a = tela->SolicitaAutorizacao();
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.usuario, 5u);
}

TEST_F(TelasPagamentoXvfb, ManualInvoiceOpensThroughTheSeamAndEscCloses) {
    bool aberto = false;
    NoProximoDialogo([&](wxDialog& d) { aberto = dynamic_cast<CQHDadosNotaManualDlg*>(&d); });
    // Cancelled: the activity reports it, the coupon keeps its origin.
    const uint8_t origem = C().GetTipoOrigem();
    EXPECT_FALSE(M().AcionaDadosNotaManual());
    EXPECT_TRUE(aberto);
    EXPECT_EQ(C().GetTipoOrigem(), origem);
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

TEST_F(TelasPagamentoXvfb, PaymentOpensForActivity11AndEscGoesBackToThePanel) {
    VendeItem(1000);
    NoProximoDialogo([](wxDialog& d) {
        EXPECT_EQ(TextoDeWx(d.GetTitle()), "Pagamentos");
        // Enter on the payment form goes on to the amount received.
        const wxWindowList& filhos = d.GetChildren();
        EXPECT_EQ(filhos.IndexOf(d.FindWindow(13266)), filhos.IndexOf(d.FindWindow(13272)) + 1);
        // The instalments, from the payment screen.
        auto* parcelas = new CQHParcelaCupomDlg(
            *CQHControleEmissaoCupomFiscal::GetTelaAtividade()->motor, &d);
        parcelas->SetConexoes(CQHControleEmissaoCupomFiscal::GetTelaAtividade()->conexoes);
        parcelas->InicializaDlgSemDoModal("EMP01", 1, 1, false);
        NoProximoDialogo([](wxDialog& p) {
            auto* pd = dynamic_cast<CQHParcelaCupomDlg*>(&p);
            ASSERT_NE(pd, nullptr);
            EXPECT_GE(pd->Grade()->GetNumberRows(), 1);
            EXPECT_EQ(pd->EditNome()->GetText(), "Entrada");
        });
        EXPECT_EQ(parcelas->InicializaDlg(), IDCANCEL);
        parcelas->Destroy();
    });
    EXPECT_TRUE(M().AcionaAtividade(C::AtividadeFinalizacaoVenda));
    EXPECT_EQ(M().GetWndAtual(), nullptr);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
}

// After a partial payment the payments grid showed its first row half
// under its header: the row stands whole below it, the grid unscrolled,
// and the row and the header are as tall as their fonts' text (at 800x600
// a sixth of the grid was 20 px for a 16 pt font).
TEST_F(TelasPagamentoXvfb, PartialPaymentShowsItsRowWholeUnderTheHeader) {
    VendeItem(1000);
    bool visto = false;
    NoProximoDialogo([&visto](wxDialog& d) {
        auto* forma = dynamic_cast<CQHComboFormaPagto*>(d.FindWindow(13272));
        auto* valor = dynamic_cast<CQHEditValor*>(d.FindWindow(13266));
        auto* grade = dynamic_cast<wxGrid*>(d.FindWindow(13262));
        wxWindow* efetivar = d.FindWindow(13276);
        ASSERT_TRUE(forma && valor && grade && efetivar);
        forma->SetPosicao(kDinheiro);
        valor->SetValor(CyDe(50000));
        wxCommandEvent clique(wxEVT_BUTTON, efetivar->GetId());
        clique.SetEventObject(efetivar);
        efetivar->GetEventHandler()->ProcessEvent(clique);
        AssentaJanela();
        ASSERT_EQ(grade->GetNumberRows(), 1);
        int x = 0, y = 0;
        grade->GetViewStart(&x, &y);
        EXPECT_EQ(y, 0);
        int topo = 0;
        grade->CalcScrolledPosition(0, grade->CellToRect(0, 0).GetTop(), &x, &topo);
        EXPECT_GE(topo, 0);
        int largura = 0, altura = 0;
        const wxFont celula = grade->GetCellFont(0, 1);
        grade->GetTextExtent("Dinheiro", &largura, &altura, nullptr, nullptr, &celula);
        EXPECT_LE(altura + 2, grade->GetRowSize(0)) << "the row's text";
        const wxFont cabecalho = grade->GetLabelFont();
        grade->GetTextExtent("Nome Forma Pagto", &largura, &altura, nullptr, nullptr, &cabecalho);
        EXPECT_LE(altura + 2, grade->GetColLabelSize()) << "the header's text";
        EXPECT_EQ(ConfereTela(&d, kTelaCaixa, "pagamento_parcial"), "");
        visto = true;
    });
    M().AcionaAtividade(C::AtividadeFinalizacaoVenda);
    EXPECT_TRUE(visto);
}

// At 800x600 under a window manager, with a desktop's panel at the foot of
// the screen, the payments dialog ran off the screen: with its title bar and
// borders it fits the work area (its lane under a window manager).
TEST_F(TelasPagamentoXvfb, PaymentsFitTheTillsScreenWithTheWindowManagersFrame) {
    VendeItem(1000);
    const wxSize area = wxDisplay(0u).GetClientArea().GetSize();
    const wxSize tela(std::min(area.x, kTelaCaixa.x), std::min(area.y, kTelaCaixa.y));
    std::string faltas = "not opened";
    NoProximoDialogo([&](wxDialog& d) {
        faltas = ConfereTela(&d, tela, "pagamentos_gerenciador");
    });
    M().AcionaAtividade(C::AtividadeFinalizacaoVenda);
    EXPECT_EQ(faltas, "");
}

TEST_F(TelasPagamentoXvfb, ManualSaleInstalmentsOpenAndEscCloses) {
    VendeItem(1000);
    CQHParcelaRVMDlg d(M());
    d.SetConexoes(M().GetConexoes());
    d.InicializaDlgSemDoModal("EMP01", 1, 1, false);
    NoProximoDialogo([](wxDialog& p) {
        auto* pd = dynamic_cast<CQHParcelaRVMDlg*>(&p);
        ASSERT_NE(pd, nullptr);
        EXPECT_EQ(pd->Grade()->GetCellValue(0, 0), "Entrada");
    });
    EXPECT_EQ(d.InicializaDlg(), IDCANCEL);
}

TEST_F(TelasPagamentoXvfb, FinalisationStoresTheCouponAndEscCloses) {
    VendeItem(1000);
    ASSERT_TRUE(Paga(kDinheiro)) << Erro();
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    NoProximoDialogo([this](wxDialog& d) {
        EXPECT_NE(TextoDeWx(d.GetTitle()).find(" - COO: "), std::string::npos);
        EXPECT_EQ(Gravados().size(), 1u);
    });
    EXPECT_TRUE(M().AcionaAtividade(C::AtividadeFinalizadoraVenda));
    EXPECT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
