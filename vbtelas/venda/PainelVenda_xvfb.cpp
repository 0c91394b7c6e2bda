// Screen smoke tests of the control panel and the sale dialogs, run under
// Xvfb over the coupon engine on the software printer: each dialog opens
// through the engine's activity (or its opener), is driven by synthesized
// clicks and keys, and leaves the engine as its logic says.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <deque>
#include <functional>
#include <memory>

#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditConsulta.h"
#include "vbtelas/venda/PainelVendaTeste.h"
#include "vbtelas/venda/QHGridCupomFiscalItem.h"
#include "vbtelas/venda/QHDadosClienteDlg.h"
#include "vbtelas/venda/QHParametroVendaDlg.h"
#include "vbtelas/venda/RoteiroDialogosTeste.h"
#include "vbtelas/venda/TelasPainelControle.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Pairs the coupon engine fixture with a dialog script. Each Roteiro entry names a dialog id and
// the action to run while that dialog is open, in the expected order of opening, and abertos keeps
// the ids that did open. Values seen inside a dialog are copied to locals of the test and checked
// after the engine's call returns.
class PainelVendaXvfb : public PainelVendaTeste, public RoteiroDialogosTeste {
protected:
    // The permission record and the screens are registered before Inicia, so the engine starts
    // with both in place. The three permissions cover the operations tried here: cancelling the
    // coupon, cancelling an item and giving an item discount.
    void SetUp() override {
        PainelVendaTeste::SetUp();
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_CancelarCupomFiscal(1);
        p.SetPermissao_CancelarCupomFiscalItem(1);
        p.SetPermissao_ConcederDescontoItemCF(1);
        dados.DefineRegistro(kUsuario, p);
        RegistraTelasPainelControle();
        Inicia();
    }
    void TearDown() override {
        // The factory is reached through static calls, so its registrations outlive the fixture
        // object. An empty opener replaces each of these ids before the base fixture is torn down.
        for (uint32_t id : {12123u, 12124u, 12125u, 12141u, 12142u, 12164u})
            CFabricaTelas::Registra(id, {});
        PainelVendaTeste::TearDown();
    }

    // Context for the tests that call a dialog's Executa directly instead of going through an
    // engine activity. It carries the engine's own connections and the user who holds the
    // permissions set above.
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = kUsuario;
        c.sessao = 1;
        c.conexoes = motor->GetConexoes();
        return c;
    }
    // A missing control, or one that is not a text control, gives "?" instead of a null access, so
    // the comparison in the test fails with a readable value.
    static std::string Texto(CQHDialog& d, int id) {
        auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(id));
        return t ? std::string(t->GetValue().ToUTF8().data()) : "?";
    }
};

TEST_F(PainelVendaXvfb, PainelSemCupomFechaComEscape) {
    bool itemDesabilitado = false;
    Roteiro({{12123, [&](CQHDialog& d) {
                  // The button's state has to be read here, while the dialog is open; Escape then
                  // ends the panel and with it the activity.
                  itemDesabilitado = !d.FindWindow(13164)->IsEnabled();
                  Tecla(WXK_ESCAPE);
              }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12123}));
    EXPECT_TRUE(itemDesabilitado);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    // A null current window shows that the panel left nothing behind on the engine's window stack.
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(PainelVendaXvfb, AtalhosDaTela8ComTecladoNumerico) {
    uint32_t posicao = 0;
    // Two shortcuts for screen 8: command 17 on '3' and command 39 on '4'. The records are stored
    // under 1 and 2, since posicao is incremented before use.
    for (auto [comando, tecla] : {std::pair<uint32_t, uint8_t>{17, '3'}, {39, '4'}}) {
        CQHDadosAtalho a;
        a.SetTela(8);
        a.SetComando(comando);
        a.SetTecla(tecla);
        a.SetMostraAtalho(1);
        dados.DefineRegistro(++posicao, a);
    }
    std::string legenda;
    Roteiro({{12123,
              [&](CQHDialog& d) {
                  legenda = std::string(d.FindWindow(13163)->GetLabel().ToUTF8().data());
                  // "Cancelar Item" is disabled without a coupon: its key does nothing.
                  Tecla(WXK_NUMPAD4);
                  // The shortcut holds the character '3' while the key sent is the keypad code, so
                  // this also covers the translation between them. It opens 12141, whose cancel
                  // brings the panel back for the final Escape.
                  Tecla(WXK_NUMPAD3);
              }},
             {12141, [&](CQHDialog& d) { Clica(&d, IDCANCEL); }},
             {12123, [&](CQHDialog&) { Tecla(WXK_ESCAPE); }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    // Had the '4' key acted, 12142 would appear in this list; only the coupon cancellation stands
    // between the two panels.
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12123, 12141, 12123}));
    EXPECT_EQ(legenda, "Cancelar CF (3)");
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(PainelVendaXvfb, CancelamentoDoCupomEmAndamento) {
    Vende(1);
    // Taken before the cancellation, while the coupon is in progress, to compare with the number
    // the dialog shows in field 13366.
    const uint32_t coo = Cupom().GetNumeroCOO();
    std::string cooMostrado;
    // Answers the confirmation, box 253, which is the one box expected in the whole run.
    apresentador.respostas = {IDYES};
    Roteiro({{12141, [&](CQHDialog& d) {
                  cooMostrado = Texto(d, 13366);
                  Clica(&d, IDOK);
              }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeCancelamentoCupom));
    EXPECT_EQ(cooMostrado, std::to_string(coo));
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{253}));
}

TEST_F(PainelVendaXvfb, PainelCancelamentoDeItemEVolta) {
    Vende(2);
    apresentador.respostas = {IDYES};
    // The first pass backs out of the item dialog, which must return to the panel; the second
    // confirms it. The panel does not open again after the confirmed cancellation, so the list
    // ends at the fourth dialog.
    Roteiro({{12123, [&](CQHDialog& d) { Clica(&d, 13164); }},
             {12142, [&](CQHDialog& d) { Clica(&d, IDCANCEL); }},
             {12123, [&](CQHDialog& d) { Clica(&d, 13164); }},
             {12142, [&](CQHDialog& d) { Clica(&d, IDOK); }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12123, 12142, 12123, 12142}));
    // The printer's paper tape is the proof that the item was cancelled there too, and that it was
    // the first of the two sold.
    EXPECT_NE(Bobina().find("cancelamento item 001"), std::string::npos);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

// An item of 9.999 showed "#######" under "Quant." at the till's screen size,
// and a bar code was cut under "Código": both columns hold their widest
// texts whole, and the dialog fits.
TEST_F(PainelVendaXvfb, CancelamentoDeItemMostraAMaiorQuantidadeInteira) {
    CQHDadosUnidadeMedida quilo;
    quilo.SetCodigo("KG");
    quilo.SetCasasDecimais(3);
    dados.DefineRegistro(kUnidade, quilo);
    // Quantities are in hundredths: 999999 is 9.999,99, which the unit's three decimal places turn
    // into "9.999,990", the text expected in the grid.
    CQHDadosCupomItem item = Item(kProduto, 999999, 365);
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    // Starts as "?" because an empty string means the layout check found nothing; if the dialog
    // did not open, the final comparison would still fail.
    std::string falhas = "?";
    std::string quantidade;
    Roteiro({{12142, [&](CQHDialog& d) {
                  falhas = ConfereTela(&d, kTelaCaixa, "CancelamentoItem");
                  auto* grade = dynamic_cast<CQHGridCupomFiscalItem*>(d.FindWindow(13375));
                  if (grade) quantidade = grade->TextoCelula(1, 4);
                  Clica(&d, IDCANCEL);
              }},
             {12123, [&](CQHDialog&) { Tecla(WXK_ESCAPE); }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeCancelamentoItem));
    EXPECT_EQ(falhas, "");
    EXPECT_EQ(quantidade, "9.999,990");
}

TEST_F(PainelVendaXvfb, DescontoCanceladoVoltaAoPainel) {
    Vende(1);
    // One activity call covers both dialogs: cancelling the discount makes the panel the next
    // activity, and Escape there leaves none pending.
    Roteiro({{12164, [&](CQHDialog& d) { Clica(&d, IDCANCEL); }},
             {12123, [&](CQHDialog&) { Tecla(WXK_ESCAPE); }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeDescontoItem));
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12164, 12123}));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

TEST_F(PainelVendaXvfb, DadosClienteRecusaNomeSemCpf) {
    Roteiro({{12125, [&](CQHDialog& d) {
                  dynamic_cast<CQHEdit*>(d.FindWindow(13188))->SetText("FULANO");
                  // OK with a name and no CPF shows box 205 and keeps the dialog open, which is
                  // why the same script step can go on to click Cancel. No client may reach the
                  // coupon.
                  Clica(&d, IDOK);
                  Clica(&d, IDCANCEL);
              }}});
    EXPECT_EQ(CQHDadosClienteDlg::Executa(*motor, Contexto()), IDCANCEL);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{205}));
    EXPECT_EQ(Cupom().GetQuantidadeCliente(), 0);
}

TEST_F(PainelVendaXvfb, PelaInterfaceDoMotor) {
    using D = CQHTelaEmissaoCupom::Dialogo;
    Roteiro({{12125, [&](CQHDialog& d) { Clica(&d, IDCANCEL); }},
             {12124, [&](CQHDialog& d) { Clica(&d, IDCANCEL); }}});
    // The opener's result is optional: false means the dialog ran and was cancelled, while no
    // value, as for DadosNotaManual below, means this opener does not handle that dialog.
    EXPECT_EQ(AbreDialogoPainelControle(D::CpfCnpj, *motor, nullptr), false);
    EXPECT_EQ(AbreDialogoPainelControle(D::ParametrosVenda, *motor, nullptr), false);
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12125, 12124}));
    // Cancelling either dialog leads back to the panel, here left as the next activity because the
    // opener is called without the engine's activity loop.
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_FALSE(AbreDialogoPainelControle(D::DadosNotaManual, *motor, nullptr).has_value());
}

TEST_F(PainelVendaXvfb, ParametrosFocoNoClienteEOk) {
    int foco = 0;
    Roteiro({{12124, [&](CQHDialog& d) {
                  // Focus is read before any click, so it is the one the dialog itself set on
                  // opening; 0 stands for no focused window and cannot match 13172.
                  wxWindow* f = wxWindow::FindFocus();
                  foco = f ? f->GetId() : 0;
                  Clica(&d, IDOK);
              }}});
    EXPECT_EQ(CQHParametroVendaDlg::Executa(*motor, Contexto(), 1), IDOK);
    EXPECT_EQ(foco, 13172);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

// "Parâmetros da Venda" took the client's record number (7) where every
// look-up shows the client's code (C1007): "C1007" became 1.007, and F4
// opened no look-up. The client field takes the code, and F4 its look-up.
TEST_F(PainelVendaXvfb, ParametrosClientePeloCodigoEPelaConsulta) {
    CQHDadosCliente cliente;
    cliente.SetPonteiroCliente(7);
    cliente.SetCodigo("C1007");
    cliente.SetNome("GABRIELA PINTO");
    // Stored under both keys: the typed code finds the client by "C1007", while the look-up
    // returns only the record number 7.
    dados.DefineRegistro(7u, cliente);
    dados.DefineRegistroCodigo("C1007", cliente);
    int consultas = 0;
    // Stands in for the client look-up: it picks record 7 and reports OK. The lambda holds a
    // reference to the local consultas, so it is unregistered at the end of the test; TearDown
    // does not clear this id.
    CFabricaTelas::Registra(IDD_CONSULTA_CLIENTE, [&](const ContextoTela& c) {
        ++consultas;
        if (c.consulta) c.consulta->ponteiroEscolhido = 7;
        return IDOK;
    });
    for (bool pelaConsulta : {false, true}) {
        SCOPED_TRACE(pelaConsulta ? "F4" : "typed");
        // Cleared on each pass, otherwise the F4 pass could succeed on the client left by the
        // typed one.
        Cupom().SetPonteiroCliente(0);
        std::string descricao;
        Roteiro({{12124, [&](CQHDialog& d) {
                      auto* edit = dynamic_cast<CQHEditConsulta*>(d.FindWindow(13172));
                      ASSERT_NE(edit, nullptr);
                      if (pelaConsulta) {
                          edit->FazConsulta();  // what F4 and the button run
                      } else {
                          edit->SetText("C1007");
                          ASSERT_TRUE(edit->ValidaValor());
                      }
                      descricao = std::string(d.FindWindow(13181)->GetLabel().ToUTF8().data());
                      Clica(&d, IDOK);
                  }}});
        EXPECT_EQ(CQHParametroVendaDlg::Executa(*motor, Contexto(), 1), IDOK);
        EXPECT_EQ(Cupom().GetPonteiroCliente(), 7u);
        EXPECT_EQ(descricao, "GABRIELA PINTO");
    }
    // Exactly one look-up over both passes: F4 opened it, and typing the code resolved the client
    // without it.
    EXPECT_EQ(consultas, 1);
    CFabricaTelas::Registra(IDD_CONSULTA_CLIENTE, {});
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
