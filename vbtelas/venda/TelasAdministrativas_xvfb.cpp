// Screen smoke tests of the administrative screens, under Xvfb over the
// coupon engine on the software printer: the day opened from the control
// panel by keys alone, and each dialog opened and driven once.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/init.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <deque>
#include <functional>
#include <memory>

#include "test/support/PrincipalWx.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/AdministrativoTeste.h"
#include "vbtelas/venda/QHPagamentoRVMDlg.h"
#include "vbtelas/venda/RoteiroDialogosTeste.h"
#include "vbtelas/venda/TelasAdministrativas.h"
#include "vbtelas/venda/TelasPainelControle.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Reads a text control by its value and another control by its label. A control that is not found
// gives "?", so a wrong number fails the comparison instead of using a null pointer.
std::string Texto(CQHDialog& d, int id) {
    wxWindow* j = d.FindWindow(id);
    if (auto* t = dynamic_cast<wxTextCtrl*>(j)) return std::string(t->GetValue().ToUTF8().data());
    return j ? std::string(j->GetLabel().ToUTF8().data()) : "?";
}

class TelasAdministrativasXvfb : public AdministrativoTeste, public RoteiroDialogosTeste {
protected:
    void SetUp() override {
        AdministrativoTeste::SetUp();
        if (HasFatalFailure()) return;
        RegistraTelasPainelControle();
        RegistraTelasAdministrativas();
    }
    void TearDown() override {
        // Registra is static, so a maker put in by one test would still be there for the next. An
        // empty function replaces each one; a screen added to SetUp needs its number in this list
        // too.
        for (uint32_t id : {12123u, 12124u, 12125u, 12141u, 12142u, 12164u, 12144u, 12148u, 12162u})
            CFabricaTelas::Registra(id, {});
        m_filtro.reset();
        AdministrativoTeste::TearDown();
    }
    // The shortcut rows of a screen with their default keys.
    void AtalhosPadrao(uint32_t tela, std::initializer_list<uint32_t> comandos) {
        for (uint32_t comando : comandos) {
            CQHDadosAtalho a;
            a.SetTela(tela);
            a.SetComando(comando);
            // Screen and command are set first, because the default key is looked up from them.
            CQHRotinasAuxiliares::RestaurarAtalho(&a);
            dados.DefineRegistro(++m_posicaoAtalho, a);
        }
    }

    // Last position used for a shortcut row. It keeps counting over the calls of AtalhosPadrao, so
    // a later screen does not overwrite an earlier one: lists of 10, 9 and 1 commands take the
    // positions 1 to 20.
    uint32_t m_posicaoAtalho = 0;
};

TEST_F(TelasAdministrativasXvfb, AberturaDoDiaPeloTecladoAPartirDoPainelDeControle) {
    // Yesterday closed; this morning the printer's day is still to open.
    Inicia();
    // The answer for the closing's question box; the closing is called straight on the engine
    // here, with no panel in between.
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(motor->ExecutaFechamentoDoDia()) << Aviso();
    // The printer and the till have separate clocks and both must move. The printer's takes plain
    // numbers, 20261215 and 80000 for 8:00:00.
    ASSERT_TRUE(controle.DefineRelogio(20261215, 80000));
    relogio.DefineAgora(DataHora{2026, 12, 15, 8, 0, 0});
    DiaPorAbrir();
    AtalhosPadrao(8, {15, 16, 17, 39, 18, 19, 20, 21, 22, 23});
    AtalhosPadrao(9, {24, 25, 26, 27, 28, 29, 30, 31, 32});
    AtalhosPadrao(15, {11});
    // The engine starts again once the clocks, the unopened day and the shortcut rows are in
    // place, as a till does on a new morning.
    Inicia();
    // Yesterday's closing also showed boxes and printed. The boxes are emptied here, and the
    // tape's length is kept below, so that the checks see just what the opening adds.
    apresentador.caixas.clear();
    const size_t antes = Bobina().size();
    std::string legenda;
    // Each key leads to the next screen: 0 on the control panel opens the administrative panel, 1
    // there opens the supply dialog, and 150 with Enter confirms 150,00. The script must be set
    // before AcionaAtividade, which returns when the whole chain has ended.
    Roteiro({{12123, [](CQHDialog&) { Tecla('0'); }},
             {12162,
              [&](CQHDialog& d) {
                  legenda = Texto(d, 13556);
                  Tecla('1');
              }},
             {12144, [](CQHDialog&) {
                  Digita("150");
                  Tecla(WXK_RETURN);
              }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle)) << Aviso();
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12123, 12162, 12144}));
    EXPECT_EQ(legenda, "Abertura do Dia (1)");
    EXPECT_TRUE(Caixas().empty());
    // V takes cents and the currency's int64 counts ten-thousandths, so 15000 becomes 1500000. An
    // opening is recorded as movement 4, where a plain supply is recorded as 2.
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{4, V(15000).int64}}));
    const std::string novo = Bobina().substr(antes);
    EXPECT_NE(novo.find("ABERTURA DO DIA"), std::string::npos) << novo;
    EXPECT_NE(novo.find("150,00"), std::string::npos) << novo;
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

TEST_F(TelasAdministrativasXvfb, PainelComEscVoltaAoPainelDeControle) {
    Inicia();
    // Esc on the administrative panel does not end the chain but goes on to the control panel, so
    // that one needs its own Esc before AcionaAtividade can return.
    Roteiro({{12162, [](CQHDialog&) { Tecla(WXK_ESCAPE); }},
             {12123, [](CQHDialog&) { Tecla(WXK_ESCAPE); }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelAdministrativo));
    EXPECT_EQ(abertos, (std::vector<uint32_t>{12162, 12123}));
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(TelasAdministrativasXvfb, SuprimentoPeloBotaoOk) {
    Inicia();
    Roteiro({{12144, [](CQHDialog& d) {
                  // CyDe takes the raw currency number in ten-thousandths: 250000 is 25,00, the
                  // same amount as V(2500) in the check below, which is given in cents.
                  dynamic_cast<CQHEditValor*>(d.FindWindow(13390))->SetValor(CyDe(250000));
                  Clica(&d, IDOK);
              }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeSuprimento));
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{2, V(2500).int64}}));
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(TelasAdministrativasXvfb, SangriaMostraODisponivelERecusaAMais) {
    // The cash on hand is 1.234,56. The script asks for 123457, one cent more, which is the
    // smallest amount that has to be refused with message 279.
    DinheiroVendido(123456);
    Inicia();
    std::string disponivel;
    bool ficou = false;
    Roteiro({{12148, [&](CQHDialog& d) {
                  disponivel = Texto(d, 13432);
                  dynamic_cast<CQHEditValor*>(d.FindWindow(13430))->SetValor(V(123457));
                  Clica(&d, IDOK);
                  // Read between the refused OK and the Cancel: a dialog that is still modal here
                  // shows that the refusal left it open. The Cancel is then needed to end the
                  // modal loop.
                  ficou = d.IsModal();
                  Clica(&d, IDCANCEL);
              }}});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeSangriaDinheiro));
    EXPECT_EQ(disponivel, "1.234,56");
    EXPECT_TRUE(ficou);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{279}));
    EXPECT_TRUE(Movimentos().empty());
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(TelasAdministrativasXvfb, PagamentoDaVendaManualAbreEFecha) {
    Inicia(false);
    Cupom().SetPonteiroFilial(kFilial);
    Cupom().SetPonteiroEmissorECF(kEmissor);
    CQHDadosCupomItem item = Item(kProduto, 100, 1000);
    ASSERT_TRUE(motor->VenderItem(&item, false)) << Aviso();
    std::string total;
    Roteiro({{12158, [&](CQHDialog& d) {
                  total = Texto(d, 13507);
                  Tecla(WXK_ESCAPE);
              }}});
    // This dialog is built directly and not through the factory, so the engine, the connections
    // and the session data are set by hand. InicializaDlgSemDoModal prepares it without running
    // it; InicializaDlg then runs it and returns the button that ended it.
    CQHPagamentoRVMDlg dlg;
    dlg.SetControleEmissaoCupomFiscal(motor.get());
    dlg.SetConexoes(motor->GetConexoes());
    dlg.InicializaDlgSemDoModal("EMP01", kUsuario, 1, false);
    EXPECT_EQ(dlg.InicializaDlg(), IDCANCEL);
    EXPECT_EQ(total, "10,00");
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
