// Screen smoke tests of the till's three dialogs of the registration
// screens, run under Xvfb: each opens through the screen factory (the
// user/branch notice through the coupon engine), is driven by synthesized
// clicks and keys and closes with the result its logic gives.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/init.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/cadastros/QHSincronizacoesPendentesDlg.h"
#include "vbtelas/cadastros/QHUsuarioFilialDlg.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"
#include "vbtelas/cadastros/TelasCadastroCaixa.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

// Sends the click straight to the button's handlers, which have run when this returns. An unknown
// id fails the ASSERT, but that leaves only this function: the step after it still runs.
void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

void Tecla(wxWindow* dlg, int codigo) {
    wxWindow* foco = wxWindow::FindFocus();
    // With nothing focused the key goes to the dialog itself. From a focused control the char hook
    // climbs through the parents, so the dialog sees it either way.
    wxWindow* alvo = foco ? foco : dlg;
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.SetEventObject(alvo);
    alvo->GetEventHandler()->ProcessEvent(e);
}

void Marca(wxWindow* dlg, int id) {
    auto* caixa = dynamic_cast<wxCheckBox*>(dlg->FindWindow(id));
    ASSERT_NE(caixa, nullptr) << id;
    // SetValue sends no check box event, so this works only for dialogs that read the boxes when
    // they close, and not for a handler of the click.
    caixa->SetValue(true);
}

// The label in the system's own encoding, as the literals here are.
std::string Texto(wxWindow* dlg, int id) {
    wxWindow* j = dlg->FindWindow(id);
    // "?" marks a missing control, so that it is not mistaken for one with an empty label.
    return j ? TextoDeWx(j->GetLabel()) : "?";
}

// Engine whose operator change is steered by the test: refused by default, granted with `troca`,
// or thrown with `lanca`, which is looked at first. It opens no window for an error and only
// counts the requests in `erros`.
class MotorFalso : public ModeloUsuarioFilial::Motor {
public:
    bool troca = false;
    bool lanca = false;
    int erros = 0;
    std::string NumeroSerie() override { return "ZV0101000000000000001"; }
    uint32_t Filial() override { return 1; }
    bool TemAcesso(uint32_t, uint32_t) override { return true; }
    bool TrocaOperador() override {
        if (lanca) throw std::out_of_range("linha fora da lista");
        return troca;
    }
    void MostraUltimoErro(wxWindow*) override { ++erros; }
};

class DialogosCaixaXvfb : public SincronizacaoTeste {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last; the filter goes first in TearDown,
        // so that it can no longer act on a dialog while the screens are being taken out.
        SincronizacaoTeste::SetUp();
        RegistraTelasCadastroCaixa();
        filtro_ = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
    }
    void TearDown() override {
        filtro_.reset();
        for (uint32_t id : {IDD_ATUALIZACAO_BASE_LOCAL, IDD_SINCRONIZACOES_PENDENTES,
                            IDD_USUARIO_FILIAL}) {
            CFabricaTelas::Registra(id, {});
        }
        SincronizacaoTeste::TearDown();
    }

    // The steps run inside the modal loop of the next dialog of that id; a
    // dialog still open afterwards is ended with 99.
    void Ao(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        // Matching by id lets the steps wait for the right dialog if another one opens before it.
        // They must be set before the call that opens the dialog, as that call returns only when
        // it has closed.
        filtro_->Ao(std::move(acao),
                    [dialogo](CQHDialog& d) { return d.GetIdDialogo() == dialogo; });
    }
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = kEmpresa;
        c.usuario = 7;
        c.sessao = 1;
        c.conexoes = &local_;
        return c;
    }

    ApresentadorFalso apresentador_;
    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro_;
};

TEST_F(DialogosCaixaXvfb, AtualizacaoBaseLocalDevolveOsGrupos) {
    uint32_t flags = 0;
    Ao(IDD_ATUALIZACAO_BASE_LOCAL, [](CQHDialog& d) {
        EXPECT_EQ(Texto(&d, 13443), "Produtos/Serviços");
        Marca(&d, 13438);  // Clientes
        Marca(&d, 13443);  // Produtos/Serviços
        Clica(&d, IDOK);
    });
    EXPECT_EQ(AbreAtualizacaoBaseLocal(Contexto(), flags), IDOK);
    // The two boxes together give six bits, 0x347, so a box can stand for more than one bit. The
    // value is the union of the groups marked.
    EXPECT_EQ(flags, 0x347u);

    Ao(IDD_ATUALIZACAO_BASE_LOCAL, [](CQHDialog& d) {
        Clica(&d, 13446);  // Marcar Todos
        Clica(&d, IDOK);
    });
    EXPECT_EQ(AbreAtualizacaoBaseLocal(Contexto(), flags), IDOK);
    EXPECT_EQ(flags, 0xFFFu);

    Ao(IDD_ATUALIZACAO_BASE_LOCAL, [](CQHDialog& d) { Clica(&d, IDOK); });
    EXPECT_EQ(AbreAtualizacaoBaseLocal(Contexto(), flags), IDOK);
    // The flags still held 0xFFF from the run before. Zero shows that OK overwrites them even with
    // no box marked, and that a new dialog does not start with the old marks.
    EXPECT_EQ(flags, 0u);

    // A value that none of the runs above left behind, so that finding it again after Esc proves
    // the output is untouched, although a box had been marked.
    flags = 5;
    Ao(IDD_ATUALIZACAO_BASE_LOCAL, [](CQHDialog& d) {
        Marca(&d, 13438);
        Tecla(&d, WXK_ESCAPE);
    });
    EXPECT_EQ(AbreAtualizacaoBaseLocal(Contexto(), flags), IDCANCEL);
    EXPECT_EQ(flags, 5u);  // cancelled: no groups
}

TEST_F(DialogosCaixaXvfb, SincronizacoesPendentesSeisPaginas) {
    CQHDadosCupom cupom;
    cupom.SetNumeroCOO(321);
    CY valor{};
    valor.int64 = 12345000;  // 1234.5
    cupom.SetVlrTotalAPagar(valor);
    local_.cupons.Adiciona(cupom);
    std::vector<std::string> titulos;
    std::string celulaValor, celulaCOO;
    int linhasMovimentos = -1;
    Ao(IDD_SINCRONIZACOES_PENDENTES, [&](CQHDialog& d) {
        // Cast to a reference: a dialog of another class throws here instead of giving a null to
        // follow.
        auto& dlg = dynamic_cast<CQHSincronizacoesPendentesDlg&>(d);
        CQHTabCtrl* tab = dlg.GetTabCtrl();
        for (size_t i = 0; i < tab->GetPageCount(); ++i)
            titulos.push_back(TextoDeWx(tab->GetPageText(i)));
        EXPECT_EQ(tab->PegaPastaSelecionada(), 0);
        auto* grade = dlg.GetPaginaCupons()->GetGrid();
        // The column is found by its title, so the check does not depend on the column order.
        // GetPosNaGrid counts from 0 and TextoCelula from 1, hence the + 1.
        const int colValor = grade->GetPosNaGrid("Valor") + 1;
        const int colCOO = grade->GetPosNaGrid("COO") + 1;
        celulaValor = grade->TextoCelula(1, colValor);
        celulaCOO = grade->TextoCelula(1, colCOO);
        linhasMovimentos = dlg.GetPaginaMovimentos()->GetGrid()->GetNumeroLinhas();
        Tecla(&d, WXK_ESCAPE);
    });
    EXPECT_EQ(CFabricaTelas::Abre(IDD_SINCRONIZACOES_PENDENTES, Contexto()), IDCANCEL);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Cupons Fiscais", "Movimentos Caixa",
                                                 "Cheques Retirados", "Log COO", "Troca Operador",
                                                 "Mapa Resumo"}));
    EXPECT_EQ(celulaValor, "1.234,50");
    EXPECT_EQ(celulaCOO, "321");
    // It started at -1, so 0 means that the page was really asked and is empty, while the coupon
    // page has its row.
    EXPECT_EQ(linhasMovimentos, 0);
    // Read with the controller's filters, nothing written.
    EXPECT_EQ(local_.Chamadas("Busca").size(), 6u);
    // The total equals the number of searches, so the six reads were the only calls made on the
    // local base.
    EXPECT_EQ(local_.chamadas.size(), 6u);
}

TEST_F(DialogosCaixaXvfb, UsuarioFilialPeloMotorFecha) {
    CQHControleEmissaoCupomFiscal motor;
    motor.SetConexoes(&local_);
    // The engine must be initialised before it opens a screen. It gets the same company, user and
    // session as Contexto().
    ASSERT_EQ(motor.Inicializa(kEmpresa, 7, 1), 0);
    std::string titulo;
    bool vermelho = false;
    Ao(IDD_USUARIO_FILIAL, [&](CQHDialog& d) {
        titulo = Texto(&d, 14079);
        vermelho = d.FindWindow(14079)->GetForegroundColour() == wxColour(255, 0, 0);
        EXPECT_NE(Texto(&d, 14080).find("2 - Trocar Usuário"), std::string::npos);
        Clica(&d, IDCANCEL);  // Fechar
    });
    EXPECT_EQ(motor.AbreTelaMotor(IDD_USUARIO_FILIAL), IDCANCEL);
    EXPECT_EQ(titulo, "Atenção");
    EXPECT_TRUE(vermelho);
    // Without an engine the notice does not open.
    EXPECT_EQ(CFabricaTelas::Abre(IDD_USUARIO_FILIAL, Contexto()), IDCANCEL);
}

TEST_F(DialogosCaixaXvfb, UsuarioFilialTrocaEAtualiza) {
    MotorFalso falso;
    // Each run builds a new dialog, while `falso` lives through all of them: its switches and its
    // error count carry over from one run to the next.
    auto executa = [&](std::function<void(CQHDialog&)> acao) {
        CQHUsuarioFilialDlg dlg;
        dlg.SetMotor(&falso);
        dlg.SetFabricaControle([this] {
            auto c = std::make_unique<CQHControleSincronizacao>();
            // The refresh makes its own controller, so the fakes are put in through this factory:
            // `local` picks the local base, otherwise the server.
            c->SetFabricaObjetoDados([this](bool local) -> std::unique_ptr<CQHBaseParaRotinas> {
                return std::make_unique<ObjetoDadosFalso>(local ? &local_ : &servidor_, 0);
            });
            return c;
        });
        Ao(ModeloUsuarioFilial::IDD, std::move(acao));
        dlg.InicializaDlgSemDoModal(kEmpresa, 7, 1, false);
        dlg.SetConexoes(&local_);
        return dlg.InicializaDlg();
    };
    // A refused change keeps the notice open with the engine's error.
    EXPECT_EQ(executa([](CQHDialog& d) { Clica(&d, ModeloUsuarioFilial::IDC_TROCAR); }), 99);
    // One refused change, one error shown. The run's result was 99, the code the filter gives to a
    // dialog still open after the steps.
    EXPECT_EQ(falso.erros, 1);
    // A failure inside the handler is reported; the notice stays open.
    falso.lanca = true;
    // Cleared so that the box counted below can only come from this run.
    apresentador_.caixas.clear();
    EXPECT_EQ(executa([](CQHDialog& d) { Clica(&d, ModeloUsuarioFilial::IDC_TROCAR); }), 99);
    ASSERT_EQ(apresentador_.caixas.size(), 1u);
    // The box carries the exception's own text, so the exception was caught within the dialog and
    // did not reach the modal loop.
    EXPECT_NE(apresentador_.caixas[0].texto.find("linha fora da lista"), std::string::npos);
    falso.lanca = false;
    falso.troca = true;
    EXPECT_EQ(executa([](CQHDialog& d) { Clica(&d, ModeloUsuarioFilial::IDC_TROCAR); }), IDOK);
    // A refresh that succeeds with access granted ends with IDOK after 283.
    apresentador_.caixas.clear();
    EXPECT_EQ(executa([](CQHDialog& d) { Clica(&d, ModeloUsuarioFilial::IDC_ATUALIZAR); }), IDOK);
    ASSERT_EQ(apresentador_.caixas.size(), 1u);
    EXPECT_EQ(apresentador_.caixas[0].numero, 283);
    // The serial is the one the engine answers, and the 2 is the group mask: the refresh asks the
    // server for that group only.
    EXPECT_EQ(servidor_.Chamadas("BuscaListaArquivos"),
              std::vector<std::string>{"BuscaListaArquivos ZV0101000000000000001 2"});
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
