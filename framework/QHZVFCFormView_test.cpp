/*
 * Drives the form view through document notices and direct calls, without building a form window.
 * The fixture joins a program, a document and a form whose hooks write their calls to `chamadas`.
 * A notice goes from the document to the form, whose hooks read or fill the document's record
 * holders. The tests then compare the call log, the holder values and the changed flags. `naTela`
 * plays the part of the controls, so a value that reaches a holder from it proves that a collect
 * took place.
 */
#include "framework/QHZVFCFormView.h"

#include <gtest/gtest.h>

#include "framework/FrameworkTeste.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoFormView.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"

namespace {

using Chamadas = std::vector<std::string>;

class DocumentoForm : public CQHZVFCDocument {
public:
    // The current holder exists from the start because the tests dereference Atual() without a
    // null check.
    DocumentoForm() { SetDadosAtual(std::make_unique<DadosInt>()); }
    DadosInt* Atual() const { return static_cast<DadosInt*>(GetDadosAtual()); }
    void AdicionaNaLista(int valor) {
        auto d = std::make_unique<DadosInt>();
        d->m_atual.valor = valor;
        GetListaRegistros().push_back(std::move(d));
    }
};

// A missing holder is logged as -1, which keeps it apart from a record whose value is 0.
int Valor(CQHZVFCDados* d) { return d ? static_cast<DadosInt*>(d)->m_atual.valor : -1; }

// The program's form: its hooks write what they were given; collecting
// stores the value the "controls" hold.
class FormTeste : public CQHZVVelmoFormView {
public:
    void OnMostraRegistro(CQHZVFCDados* d) override { chamadas.push_back("Mostra " + std::to_string(Valor(d))); }
    void OnColetaRegistro(CQHZVFCDados* d) override {
        // Logged before the null test, so a collect without a holder would still show up in the
        // log.
        chamadas.push_back("Coleta");
        if (d) static_cast<DadosInt*>(d)->m_atual.valor = naTela;
    }
    void OnMostraLista(int n, CQHZVFCDados* const* d) override {
        std::string s = "MostraLista " + std::to_string(n);
        for (int i = 0; i < n; ++i) s += " " + std::to_string(Valor(d[i]));
        chamadas.push_back(s);
        if (n > 0) static_cast<DadosInt*>(d[0])->m_atual.valor = 999;  // must not reach the list
    }
    void OnColetaLista(int n, CQHZVFCDados* const* d) override {
        chamadas.push_back("ColetaLista " + std::to_string(n));
        // Each holder gets its own value, so a mix-up in the order is seen: with naTela 20 the
        // second one receives 21.
        for (int i = 0; i < n; ++i) static_cast<DadosInt*>(d[i])->m_atual.valor = naTela + i;
    }
    long AssociaComandos(CQHControleComandosBase*) override {
        chamadas.push_back("AssociaComandos");
        return resultadoAssocia;
    }
    void Grava() { ++gravacoes; }

    Chamadas chamadas;
    int naTela = 0;
    // Returned by AssociaComandos; a negative value makes the form's start fail.
    long resultadoAssocia = 0;
    int gravacoes = 0;
};

class FormViewFC : public ::testing::Test {
protected:
    void SetUp() override {
        CQHZVFCPrograma::Define(&programa);
        // wxView::SetDocument also adds the view to the document's view list, which is how notices
        // reach it.
        visao.SetDocument(&documento);
    }
    void TearDown() override {
        documento.RemoveView(&visao);
        // The program is a member of the fixture and dies with it, so the global pointer must not
        // outlive the test.
        CQHZVFCPrograma::Define(nullptr);
    }
    void Notifica(int tipo, AvisoFramework* aviso = nullptr) { documento.Notifica(nullptr, tipo, aviso); }

    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHZVVelmoPrograma programa;
    DocumentoForm documento;
    FormTeste visao;
};

// The record starts at 1 while the controls hold 7. Ending at 7 with the changed flag clear shows
// that the form was collected and the result made the unchanged state. Editing mode has to be on
// for this.
TEST_F(FormViewFC, SavedNoticeConfirmsWhatTheFormShowsBeforeDispatch) {
    documento.SetEditando(true);
    documento.Atual()->m_atual.valor = 1;
    visao.naTela = 7;
    Notifica(NOTIFICA_GRAVADO);
    EXPECT_EQ(visao.chamadas, (Chamadas{"Coleta"}));
    EXPECT_EQ(documento.Atual()->m_atual.valor, 7);
    EXPECT_FALSE(documento.Atual()->FoiAlterado());
}

TEST_F(FormViewFC, AtualizaVisaoDoesNothingWhileNotEditing) {
    documento.Atual()->m_atual.valor = 1;
    visao.naTela = 7;
    visao.AtualizaVisao();
    EXPECT_TRUE(visao.chamadas.empty());
    EXPECT_EQ(documento.Atual()->m_atual.valor, 1);
}

// With an empty list the list hook still runs, with one holder: the current one, which gets 20 +
// 0. Once the list has two records they are collected instead, as 20 and 21.
TEST_F(FormViewFC, ListModeCollectsTheListOrTheCurrentHolderAlone) {
    documento.SetEditando(true);
    documento.SetModoLista(true);
    visao.naTela = 20;
    visao.AtualizaVisao();  // empty list: the current holder alone
    EXPECT_EQ(documento.Atual()->m_atual.valor, 20);
    documento.AdicionaNaLista(1);
    documento.AdicionaNaLista(2);
    visao.AtualizaVisao();
    EXPECT_EQ(visao.chamadas, (Chamadas{"ColetaLista 1", "ColetaLista 2"}));
    EXPECT_EQ(Valor(documento.GetListaRegistros()[1].get()), 21);
    EXPECT_FALSE(documento.GetListaRegistros()[1]->FoiAlterado());
}

// Show and collect notices work outside editing mode, unlike AtualizaVisao. List mode sends the
// show notice to the list hook instead of the single-record one.
TEST_F(FormViewFC, ShowClearAndCollectNotices) {
    documento.Atual()->m_atual.valor = 5;
    Notifica(NOTIFICA_EXIBE);
    // Set after the show, so the 8 found in the record at the end can only come from the collect.
    visao.naTela = 8;
    Notifica(NOTIFICA_COLETA);
    documento.SetModoLista(true);
    documento.AdicionaNaLista(3);
    Notifica(NOTIFICA_EXIBE);
    EXPECT_EQ(visao.chamadas, (Chamadas{"Mostra 5", "Coleta", "MostraLista 1 3"}));
    EXPECT_EQ(documento.Atual()->m_atual.valor, 8);
}

TEST_F(FormViewFC, LoadedRecordsAreShownFromCopies) {
    documento.SetModoLista(true);
    documento.AdicionaNaLista(3);
    documento.AdicionaNaLista(4);
    documento.AdicionaNaLista(5);
    // Only the first two of the three records are asked for. OnMostraLista writes 999 into the
    // first holder it gets, so the 3 still in the list proves that the hook was given copies.
    visao.OnRegistros(2, nullptr);
    EXPECT_EQ(visao.chamadas, (Chamadas{"MostraLista 2 3 4"}));
    EXPECT_EQ(Valor(documento.GetListaRegistros()[0].get()), 3);
}

TEST_F(FormViewFC, InclusionClearsAndConfirmsTwice) {
    documento.SetEditando(true);
    Notifica(NOTIFICA_INCLUSAO);
    // OnInclusao confirms, then the notice type 5 confirms again.
    EXPECT_EQ(visao.chamadas, (Chamadas{"Coleta", "Coleta"}));
}

TEST_F(FormViewFC, StartBindsTheShortcutMapWithTheProgramsCompany) {
    programa.GetAppInfo()->SetEmpresaUsuarioSessao("EMP", 5, 42);
    visao.SetControleComandos(std::make_unique<CQHControleComandos<FormTeste>>(&visao, 7));
    Notifica(NOTIFICA_INICIALIZA);
    EXPECT_EQ(visao.chamadas, (Chamadas{"AssociaComandos"}));
    EXPECT_EQ(visao.GetControleComandos()->GetEmpresa(), "EMP");
    EXPECT_EQ(visao.GetControleComandos()->GetUsuario(), 5u);
}

// The fatal exit arrives as the exception SaidaDoProcesso, which lets the test go on and read the
// message given to the presenter.
TEST_F(FormViewFC, FailedBindingIsFatal389234) {
    visao.SetControleComandos(std::make_unique<CQHControleComandos<FormTeste>>(&visao, 7));
    visao.resultadoAssocia = -1;
    EXPECT_THROW(visao.OnInicializa(), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("389234"), std::string::npos);
    EXPECT_NE(apresentador.fatais[0].texto.find("QHZVFCFormView"), std::string::npos);
}

TEST_F(FormViewFC, WithoutShortcutMapNoKeyIsACommand) {
    TeclaNavegacao t;
    t.tecla = 'A';
    EXPECT_FALSE(visao.AcionaComando(t));
    EXPECT_FALSE(visao.PreTranslateMessage(t, nullptr));
}

// The key reaches the method in two steps: the shortcut ties G on screen 7 to command 3, and the
// binding ties command 3 to Grava. Screen and command number must agree on both sides. H has no
// shortcut, so it is not consumed and the count stays at 1.
TEST_F(FormViewFC, ShortcutKeyRunsTheBoundCommand) {
    CQHDadosAtalho atalho;
    atalho.SetTela(7);
    atalho.SetComando(3);
    atalho.SetTecla('G');
    atalho.SetModificador(0);
    T_Lista<CQHDadosAtalho> atalhos;
    atalhos.Adiciona(atalho);
    // Shortcuts and binding are put in before the move below, which leaves `comandos` empty.
    auto comandos = std::make_unique<CQHControleComandos<FormTeste>>(&visao, 7);
    comandos->SetAtalhos(atalhos);
    comandos->AssociaComando(3, 1234, &FormTeste::Grava);
    visao.SetControleComandos(std::move(comandos));
    TeclaNavegacao t;
    t.tecla = 'G';
    EXPECT_TRUE(visao.PreTranslateMessage(t, nullptr));
    t.tecla = 'H';
    EXPECT_FALSE(visao.PreTranslateMessage(t, nullptr));
    EXPECT_EQ(visao.gravacoes, 1);
}

}  // namespace
