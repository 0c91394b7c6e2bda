// Screen smoke tests of the cheque screens, run under Xvfb: the receipt opens
// from the engine's cheque payment, the CMC-7 reading accepts its 34th
// character by itself, the withdrawal opens for activity 17; Esc closes.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditMascara.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/ChequeTeste.h"
#include "vbtelas/venda/DialogosModaisTeste.h"
#include "vbtelas/venda/QHGridRetiradaCheques.h"
#include "vbtelas/venda/QHGridVencimentoCupomFiscal.h"
#include "vbtelas/venda/QHLeituraChequeDlg.h"
#include "vbtelas/venda/QHRecbtoChequeCupomDlg.h"
#include "vbtelas/venda/QHRetiradaChequesDlg.h"
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"
#include "vbtelas/venda/TelasCheque.h"

namespace {

using Motor = CQHControleEmissaoCupomFiscal;

// What the kit's check leaves out: the text a masked edit shows within its
// frame, and a grid's rows as high as their text below its header.
std::string EditsEGradesCortados(wxWindow* janela) {
    std::ostringstream faltas;
    for (wxWindow* filho : janela->GetChildren()) {
        // Looks at the window's direct children, not at controls nested deeper, and passes over
        // the hidden ones, which cut nothing on the screen.
        if (!filho->IsShown()) continue;
        // The masked edits (dates, CPF/CNPJ) show their whole text or mask.
        if (auto* e = dynamic_cast<CQHEditMascara*>(filho)) {
            // Measures the present text in the control's own font and lets wx add the borders and
            // margins, so the result compares directly with the control's outer width.
            const int precisa = e->GetSizeFromTextSize(e->GetTextExtent(e->GetValue()).x).x;
            if (precisa > e->GetSize().x)
                faltas << "edit " << e->GetId() << " '" << TextoDeWx(e->GetValue()) << "' needs "
                       << precisa << ", has " << e->GetSize().x << "\n";
        }
        if (auto* g = dynamic_cast<wxGrid*>(filho)) {
            const int texto = g->GetCharHeight();
            int textoCelula = 0, textoCabecalho = 0;
            // Cells and header may use different fonts, so each is measured with its own.
            const wxFont celula = g->GetDefaultCellFont(), cabecalho = g->GetLabelFont();
            g->GetTextExtent("0/", nullptr, &textoCelula, nullptr, nullptr, &celula);
            g->GetTextExtent("V", nullptr, &textoCabecalho, nullptr, nullptr, &cabecalho);
            // A row must hold the taller of the grid's general character height and the text
            // measured in the cell font.
            const int alturaCelula = std::max(texto, textoCelula);
            // Height left for rows once the column header has taken its part of the client area.
            const int visivel = g->GetClientSize().y - g->GetColLabelSize();
            if (g->GetColLabelSize() < textoCabecalho)
                faltas << "grid " << g->GetId() << " header " << g->GetColLabelSize()
                       << " high for its text of " << textoCabecalho << "\n";
            for (int l = 0; l < g->GetNumberRows(); ++l) {
                const wxRect r = g->CellToRect(l, 0);
                // Each row must be high enough, but just the first must lie wholly in view, since
                // later ones can be scrolled to. GetBottom is the last pixel inside the row: a row
                // at 0 that is 20 high ends at 19 and fits in 20 visible pixels.
                if (r.height < alturaCelula || (l == 0 && r.GetBottom() >= visivel))
                    faltas << "grid " << g->GetId() << " row " << l << " " << r.height
                           << " high at " << r.y << " of " << visivel << " for its text of "
                           << alturaCelula << "\n";
            }
        }
    }
    // An empty text means nothing is cut, so the result can be joined to that of ConfereTela and
    // compared with "".
    return faltas.str();
}

class TelasChequeXvfb : public ChequeTeste {
protected:
    void SetUp() override {
        ChequeTeste::SetUp();
        if (HasFatalFailure()) return;
        // The factory is filled before a payment runs, because the engine reaches the receipt
        // through its number there. TearDown puts empty functions back under both numbers, as the
        // registrations are static and would outlast the test.
        RegistraTelasCheque();
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_EfetuarSangria(1);
        dados.DefineRegistro(kUsuario, permissao);
        IniciaCartao();
        tela = std::make_unique<CQHTelaEmissaoCupomWx>(M());
        M().SetTela(tela.get());
    }
    void TearDown() override {
        // The engine holds a plain pointer to the screen, which the fixture owns. It is taken out
        // of the engine before the object is destroyed, and both happen before the base fixture's
        // own teardown.
        M().SetTela(nullptr);
        tela.reset();
        CFabricaTelas::Registra(CQHRecbtoChequeCupomDlg::IDD, {});
        CFabricaTelas::Registra(CQHRetiradaChequesDlg::IDD, {});
        ChequeTeste::TearDown();
    }
    std::unique_ptr<CQHTelaEmissaoCupomWx> tela;
};

TEST_F(TelasChequeXvfb, ReceiptOpensFromTheChequePaymentAndEscCloses) {
    VendeItem(1000);
    bool aberto = false;
    // Arranged before Paga, because the modal dialog keeps that call from returning. A failed
    // ASSERT inside the callback leaves just the callback, not the test, so the flag aberto is
    // checked afterwards to prove that the dialog came up as the right type.
    NoProximoDialogo([&](wxDialog& d) {
        auto* r = dynamic_cast<CQHRecbtoChequeCupomDlg*>(&d);
        ASSERT_NE(r, nullptr);
        aberto = true;
        EXPECT_EQ(TextoDeWx(d.GetTitle()), "Recebimento de Cheques");
        EXPECT_EQ(r->Valor(13304)->GetValor().int64, V(1000).int64);
        // The expected number of rows comes from the grid's own index rule, over the same coupon
        // and the dialog's SomenteEntrada, so it follows the payment data instead of a fixed
        // count.
        EXPECT_EQ(r->GradeParcelas()->GetNumberRows(),
                  static_cast<int>(CQHGridVencimentoCupomFiscal::Indices(C(), 0, r->Logica()->SomenteEntrada()).size()));
        r->CpfCnpj()->SetText("123.456.789-09");
        // "J" puts the CNPJ mask and empties the field.
        r->TipoPessoa()->SetSelection(1);
        // SetSelection changes a wxChoice without sending an event, so the event a user's choice
        // would raise is built here and processed by hand. Without it the dialog would not react
        // to "J".
        wxCommandEvent escolha(wxEVT_CHOICE, 13335);
        escolha.SetEventObject(r->TipoPessoa());
        r->TipoPessoa()->ProcessWindowEvent(escolha);
        EXPECT_EQ(r->Logica()->GetCampos().tipoPessoa, 'J');
        EXPECT_EQ(r->Logica()->GetCampos().cpfCnpj, "");
        // A formatted CNPJ has 14 digits and 4 separators, 18 characters in all; the CPF text set
        // above has 14.
        EXPECT_EQ(r->CpfCnpj()->Mascara().GetMascara().size(), 18u);
        EXPECT_EQ(r->Texto(13297)->Modelo().limite, 3);
        EXPECT_EQ(M().GetWndAtual(), static_cast<JanelaTela>(&d));
    });
    // Leaving the receipt does not make the payment call fail: Paga still returns true. That
    // nothing was paid shows in the coupon, whose first payment keeps a count of 0.
    EXPECT_TRUE(Paga(kCheque)) << Erro();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
}

// At the till's screen the receipt showed its "Vencimento" row half under
// the header, the issue date, the CPF/CNPJ mask and "Imprimir (Ctrl+...)"
// cut: every text holds in its control and the dialog fits the screen.
TEST_F(TelasChequeXvfb, ReceiptFitsTheTillsScreenWithEveryTextWhole) {
    // The screen's shortcuts with their default keys, shown on the buttons.
    uint32_t posicao = 0;
    // The rows go in at positions 1 to 5 before the dialog opens. Without them the buttons would
    // show shorter labels, and the check would miss a label cut by its key text.
    for (uint32_t comando : {5u, 6u, 7u, 10u, 50u}) {
        CQHDadosAtalho a;
        a.SetTela(CQHRecbtoChequeCupomDlg::kTelaAtalhos);
        a.SetComando(comando);
        CQHRotinasAuxiliares::RestaurarAtalho(&a);
        dados.DefineRegistro(++posicao, a);
    }
    VendeItem(1000);
    // The starting "?" makes the last comparison fail if the dialog does not open or the callback
    // stops early; an empty start would pass unnoticed.
    std::string falhas = "?";
    NoProximoDialogo([&](wxDialog& d) {
        auto* r = dynamic_cast<CQHRecbtoChequeCupomDlg*>(&d);
        ASSERT_NE(r, nullptr);
        // The CNPJ is the longer of the two documents, 18 characters against 14, so the field is
        // measured at its widest.
        r->TipoPessoa()->SetSelection(1);
        wxCommandEvent escolha(wxEVT_CHOICE, 13335);
        escolha.SetEventObject(r->TipoPessoa());
        r->TipoPessoa()->ProcessWindowEvent(escolha);
        r->CpfCnpj()->SetText("12.345.678/0001-95");
        // Both date fields get a full date, so that the width check measures digits and not an
        // empty mask.
        for (int id : {13321, 13305})
            if (auto* data = dynamic_cast<CQHEditData*>(d.FindWindow(id))) data->SetData(20261229);
        falhas = ConfereTela(&d, kTelaCaixa, "recebimento_cheque") + EditsEGradesCortados(&d);
    });
    EXPECT_TRUE(Paga(kCheque)) << Erro();
    EXPECT_EQ(falhas, "");
}

TEST_F(TelasChequeXvfb, ReadingAcceptsTheThirtyFourthCharacterByItself) {
    CQHLeituraChequeDlg d;
    d.SetPodeAcessarMenuFiscal(false);
    d.SetConexoes(M().GetConexoes());
    d.InicializaDlgSemDoModal("EMP01", kUsuario, 1, false);
    bool modalNoEvento = false;
    // Queued before InicializaDlg is called, as that call blocks; the function runs once the
    // dialog's modal loop handles pending events.
    wxTheApp->CallAfter([&] {
        auto* l = dynamic_cast<CQHLeituraChequeDlg*>(DialogoModal());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(TextoDeWx(l->GetTitle()), "Leitura de Cheque - CMC-7");
        // The text has exactly 34 characters: three groups of 8, 10 and 12 digits and the four
        // marks around them. Setting it raises the text event in which the dialog counts them.
        l->Edit()->SetValue("<34112345<0010012345>000005678931:");
        // Still open inside the text event; it ends right after.
        modalNoEvento = l->IsModal();
        // Runs after the dialog's own acceptance: only a dialog left open.
        wxTheApp->CallAfter([] {
            if (wxDialog* j = DialogoModal()) Esc(j);
        });
    });
    // Nothing in the test presses OK, so IDOK has to come from the acceptance at the 34th
    // character.
    EXPECT_EQ(d.InicializaDlg(), IDOK);
    EXPECT_TRUE(modalNoEvento);
    // From 34112345 come bank 341 and branch 1234. From 0010012345 the cheque number is 001234,
    // after the first three digits and before the last. From 000005678931 the account is 056789,
    // its digit the 3 that follows, and the closing 1 is left out.
    EXPECT_EQ(d.GetBanco(), "341");
    EXPECT_EQ(d.GetAgencia(), "1234");
    EXPECT_EQ(d.GetNumeroCheque(), "001234");
    EXPECT_EQ(d.GetConta(), "056789");
    EXPECT_EQ(d.GetDigitoConta(), "3");
}

TEST_F(TelasChequeXvfb, WithdrawalOpensForActivity17AndEndsTheChain) {
    CQHDadosChequeRecebido c;
    c.SetVlrRecebido(V(1000));
    c.SetNumeroCheque("000101");
    dados.DefineRegistro(1u, c);
    bool aberto = false;
    NoProximoDialogo([&](wxDialog& d) {
        auto* r = dynamic_cast<CQHRetiradaChequesDlg*>(&d);
        ASSERT_NE(r, nullptr);
        aberto = true;
        EXPECT_EQ(TextoDeWx(d.GetTitle()).rfind("Retirada Cheques", 0), 0u);
        EXPECT_EQ(r->Grade()->GetNumberRows(), 1);
        // TextoCelula counts rows from 1, unlike wxGrid itself, so row 1 is the single cheque
        // stored above.
        EXPECT_EQ(r->Grade()->TextoCelula(1, 8), "000101");
        // One row and nothing selected: "Marcar" marks it.
        r->OnClickedBtnMarcar();
        // With one row in the list, marking it marks them all, so both buttons change to their
        // opposite action at the same time.
        EXPECT_EQ(TextoDeWx(r->BotaoMarcar()->GetLabel()), "Desmarcar");
        EXPECT_EQ(TextoDeWx(r->BotaoMarcarTodos()->GetLabel()), "Desmarcar Todos");
        // A next activity is set while the dialog is open, and AtividadeNenhuma is expected
        // afterwards: leaving the withdrawal clears it, so the engine does not go on to the
        // control panel.
        M().SetProximaAtividade(Motor::AtividadePainelControle);
    });
    EXPECT_TRUE(M().AcionaAtividade(Motor::AtividadeSangriaCheque));
    EXPECT_TRUE(aberto);
    EXPECT_EQ(M().GetProximaAtividade(), Motor::AtividadeNenhuma);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
