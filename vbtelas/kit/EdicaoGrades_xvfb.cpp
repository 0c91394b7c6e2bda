// Screen smoke tests of the edits and grids under Xvfb: a dialog with a
// client grid over three records, a dialog with a date and a value edit
// fed synthesized keys, the edits under a deferral, an edit's password
// character, an edit reached by a click, and the grids' text cell against
// wx's own.

#include <glib-object.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <utility>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/EsperaTela.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHBotaoConsulta.h"
#include "vbtelas/kit/QHCelulaTexto.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHGridCliente.h"
#include "vbtelas/kit/QHMedidasTexto.h"
#include "vbtelas/kit/ObservadorEntrada.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

// Drains the queues twenty times over, since handling one event (a focus change, a CallAfter) may
// queue another. It is called from steps that themselves run inside event handling, and the true
// argument keeps a nested Yield from raising an assertion.
void Processa() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

void Foca(wxWindow* janela) {
    janela->SetFocus();
    Processa();
}

// A character typed into the focused window, as wx would send it.
void Digita(wxWindow* janela, const wxString& texto) {
    for (wxUniChar c : texto) {
        wxKeyEvent baixo(wxEVT_KEY_DOWN);
        baixo.m_keyCode = c.GetValue();
        baixo.SetEventObject(janela);
        baixo.SetId(janela->GetId());
        // The char event follows only if no handler consumed the key down, the order wx keeps for
        // real typing. Both events go straight to the window's handler, so the display server
        // plays no part.
        if (!janela->GetEventHandler()->ProcessEvent(baixo) || baixo.GetSkipped()) {
            wxKeyEvent car(wxEVT_CHAR);
            car.m_keyCode = c.GetValue();
            car.m_uniChar = c.GetValue();
            car.SetEventObject(janela);
            janela->GetEventHandler()->ProcessEvent(car);
        }
    }
}

// Dialog around one client grid, recording in escolhidos the positions reported for it. The list
// is borrowed: it must outlive the dialog.
class DialogoGrade : public CQHDialogEx {
public:
    explicit DialogoGrade(T_Lista<CQHDadosCliente>* lista) : CQHDialogEx(9100), lista_(lista) {}
    CQHGridCliente* grade = nullptr;
    wxButton* ok = nullptr;
    std::vector<long> escolhidos;

    void OnLinhaSelecionadaGrid(uint32_t id, long posicao) override {
        if (id == 2001) escolhidos.push_back(posicao);
    }

protected:
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        grade = new CQHGridCliente(this, 2001);
        grade->SetMinSize(wxSize(600, 200));
        grade->SetLista(lista_);
        grade->OnInitialUpdate();
        grade->AtualizaLinhas();
        ok = new wxButton(this, IDOK, "OK");
        s->Add(grade, 1, wxEXPAND);
        s->Add(ok);
        SetSizerAndFit(s);
    }

private:
    T_Lista<CQHDadosCliente>* lista_;
};

// Runs the steps inside a live dialog. They are queued before InicializaDlg because that call
// stays in the modal loop until the dialog ends; the loop then picks them up. A failed ASSERT in
// passos returns only from passos, so the dialog is still closed, and the IsModal check leaves
// alone one that the steps have ended themselves.
int Executa(CQHDialogEx& d, std::function<void()> passos) {
    d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
    d.Cria(true);
    d.CallAfter([&d, passos] {
        Processa();
        passos();
        if (d.IsModal()) d.EndModal(99);
    });
    return d.InicializaDlg();
}

T_Lista<CQHDadosCliente> TresClientes() {
    T_Lista<CQHDadosCliente> lista;
    const char* nomes[] = {"Ana", "Bruno", "Carla"};
    for (int i = 0; i < 3; ++i) {
        CQHDadosCliente c;
        c.SetCodigo("C" + std::to_string(i + 1));
        c.SetNome(nomes[i]);
        lista.Adiciona(c);
    }
    return lista;
}

// Two dialogs in turn over the same list: the first changes a column's width, the registry is read
// once that dialog is deleted, and the second must open with the same width although nothing here
// sets it again.
TEST(EdicaoGradesXvfb, ClientGridKeepsItsLayoutAndLeavesTabToTheDialog) {
    RegistroTeste registro;
    CQHGrid::SetPerfilPrograma("TesteKit");
    T_Lista<CQHDadosCliente> lista = TresClientes();
    {
        auto* d = new DialogoGrade(&lista);
        Executa(*d, [&] {
            EXPECT_EQ(d->grade->GetNumberRows(), 3);
            EXPECT_EQ(d->grade->GetCellValue(1, 1), "Bruno");
            // Rows are selected counting from 1 and reported counting from 0: row 3 arrives as
            // position 2.
            d->grade->SelecionaLinha(3, true);
            EXPECT_EQ(d->escolhidos, std::vector<long>{2});
            // SetColSize takes a column's index, not its place on the screen, so GetColAt
            // translates place 1 first.
            d->grade->SetColSize(d->grade->GetColAt(1), 321);
            Foca(d->grade);
            wxKeyEvent tab(wxEVT_KEY_DOWN);
            tab.m_keyCode = WXK_TAB;
            tab.SetEventObject(d->grade);
            d->grade->GetEventHandler()->ProcessEvent(tab);
            Processa();
            // The keyboard focus of a wxGrid normally sits in its inner grid window, so both are
            // ruled out before Tab counts as having left.
            EXPECT_NE(wxWindow::FindFocus(), d->grade);
            EXPECT_NE(wxWindow::FindFocus(), d->grade->GetGridWindow());
        });
        delete d;
    }
    EXPECT_EQ(Registro::LeTexto(Colmeia::Usuario, "Software\\ZV Revevuvo\\TesteKit\\GridCliente",
                                "Coluna 1")
                  .value_or("nada"),
              "1, 321");
    auto* d = new DialogoGrade(&lista);
    Executa(*d, [&] { EXPECT_EQ(d->grade->GetColSize(d->grade->GetColAt(1)), 321); });
    delete d;
}

class DialogoEdicao : public CQHDialogEx {
public:
    DialogoEdicao() : CQHDialogEx(9200) {}
    CQHEditData* data = nullptr;
    CQHEditValor* valor = nullptr;
    wxButton* ok = nullptr;
    int saidas = 0;  // of the date edit

protected:
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        data = new CQHEditData(this, 1001);
        valor = new CQHEditValor(this, 1002);
        ok = new wxButton(this, IDOK, "OK");
        for (wxWindow* j : std::vector<wxWindow*>{data, valor, ok}) s->Add(j, 0, wxEXPAND);
        SetSizerAndFit(s);
        Bind(EVT_QH_EDIT_SAIU, [this](wxCommandEvent& e) {
            // A command event climbs from child to parent, so this one handler could hear both
            // edits; the id keeps the count to the date's.
            if (e.GetId() == 1001) ++saidas;
        });
    }
};

// An impossible date holds the focus: leaving it brings message 109, returns the focus and
// announces no exit, while a good date lets go. The value edit is then formatted when it is left
// in turn.
TEST(EdicaoGradesXvfb, DateAndValueEditsFedKeys) {
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    const std::string pasta = registro.Pasta().Caminho();
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens", pasta));
    // The "Mensagens" value names the folder, and the leading 000109 is the number the box must
    // carry. The temporary stream closes at the end of the statement, so the file is complete
    // before the dialog runs.
    std::ofstream(pasta + "/zvqhmens.txt") << "000109 Data inválida.\r\n";
    DialogoEdicao d;
    Executa(d, [&] {
        d.data->ApagaConteudo();
        Foca(d.data);
        Digita(d.data, "31022015");
        // The edit puts the bars in by itself and takes all eight digits; February has no 31st,
        // but that is judged only when the focus leaves.
        EXPECT_EQ(d.data->GetValue(), "31/02/2015");
        Foca(d.valor);
        Processa();
        ASSERT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(apresentador.caixas[0].numero, 109);
        EXPECT_EQ(wxWindow::FindFocus(), d.data);
        EXPECT_EQ(d.saidas, 0);

        // The date goes in as the number yyyymmdd. The box count then stays at 1, while saidas
        // rises from 0 to 1.
        d.data->SetData(20150228);
        Foca(d.valor);
        Processa();
        EXPECT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(d.saidas, 1);
        Digita(d.valor, "1234");
        EXPECT_EQ(d.valor->GetValue(), "1234");
        Foca(d.ok);
        Processa();
        EXPECT_EQ(d.valor->GetValue(), "1.234,00");
        // The amount is held as an integer with four decimal places: 1234 x 10000 = 12340000.
        EXPECT_EQ(d.valor->GetValor().int64, 12340000);
    });
}

TEST(EdicaoGradesXvfb, ComboFindsTheFirstItemOfANumber) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Combo");
    auto* combo = new CQHComboBox(quadro, 10);
    // An empty list, and later an unused number, give -1; with 7, 5, 5 stored, number 5 is found
    // at index 1, not 2.
    EXPECT_EQ(combo->GetItemIndex(5), -1);
    combo->AdicionaItem("um", 7);
    combo->AdicionaItem("dois", 5);
    combo->AdicionaItem("três", 5);
    EXPECT_EQ(combo->GetItemIndex(5), 1);
    EXPECT_EQ(combo->GetItemIndex(9), -1);
    delete quadro;
}

TEST(EdicaoGradesXvfb, LookupButtonTakesItsPlaceWithoutStockLabel) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Botao");
    auto* edit = new wxTextCtrl(quadro, 11, "", wxPoint(10, 10), wxSize(120, 24));
    auto* botao = new CQHBotaoConsulta();
    ASSERT_TRUE(botao->Cria(quadro, edit));
    EXPECT_EQ(botao->GetId(), 5000);
    EXPECT_TRUE(botao->GetLabel().empty());
    // The button is carved out of the edit's own space. The edit spanned x 10 to 130 and shrinks
    // by 16, to end at 114; the button runs from 111 to 130, so it ends at the old right edge and
    // overlaps the edit by 3 pixels.
    EXPECT_EQ(edit->GetSize().GetWidth(), 104);
    EXPECT_EQ(botao->GetRect(), wxRect(111, 10, 19, 25));
    int cliques = 0;
    // Command events climb from child to parent and not to a sibling, so a click counted here
    // shows that the button passes it to its edit.
    edit->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
        if (e.GetId() == 5000) ++cliques;
    });
    wxCommandEvent clique(wxEVT_BUTTON, 5000);
    clique.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(clique);
    EXPECT_EQ(cliques, 1);
    botao->SetBuddy(nullptr);
    EXPECT_EQ(edit->GetSize().GetWidth(), 120);
    delete quadro;
}

TEST(EdicaoGradesXvfb, ConfigurationMenuListsTheColumns) {
    RegistroTeste registro;
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Lista");
    auto* grade = new CQHGridCliente(quadro, 12);
    EXPECT_FALSE(grade->CriaMenuConfiguracao(0, 700));  // no menu bar yet
    auto* barra = new wxMenuBar;
    barra->Append(new wxMenu, "&Exibir");
    quadro->SetMenuBar(barra);
    wxTheApp->SetTopWindow(quadro);
    grade->OnInitialUpdate();
    // The submenu goes into menu 0 of the bar, and the items' ids are counted from 700: column 1,
    // Nome, has 701.
    ASSERT_TRUE(grade->CriaMenuConfiguracao(0, 700));
    wxMenuItem* sub = barra->GetMenu(0)->FindItemByPosition(0);
    ASSERT_TRUE(sub->IsSubMenu());
    EXPECT_EQ(sub->GetItemLabel(), "&Configurar Lista");
    EXPECT_EQ(barra->GetLabel(701), "Nome");
    EXPECT_EQ(barra->GetLabel(705), "Exibir Tudo");
    quadro->UpdateWindowUI();
    wxTheApp->SetTopWindow(nullptr);
    delete quadro;
}

// A grid that hands out its cells' attributes, as it does to its renderers.
class GradeCelulas : public wxGrid {
public:
    using wxGrid::GetCellAttrPtr;
    using wxGrid::wxGrid;
};

// Cell (0, 0) of grade drawn by celula on white, with room on its right
// for a text that spills over.
wxImage DesenhaCelula(GradeCelulas& grade, wxGridCellRenderer& celula, const wxSize& tamanho,
                      bool selecionada) {
    wxBitmap imagem(tamanho.GetWidth() + 80, tamanho.GetHeight());
    wxMemoryDC dc(imagem);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxGridCellAttrPtr atributo = grade.GetCellAttrPtr(0, 0);
    celula.Draw(grade, *atributo, dc, wxRect(wxPoint(0, 0), tamanho), 0, 0, selecionada);
    // The bitmap is taken out of the DC before it is read, as its drawing may not be complete
    // while it is selected.
    dc.SelectObject(wxNullBitmap);
    return imagem.ConvertToImage();
}

// An edit that counts the texts it hands the toolkit and keeps the last.
template <class Edit>
class Contada : public Edit {
public:
    using Edit::Edit;
    int vezes = 0;
    wxString mostrado;

protected:
    // The edits hand over their text through this virtual method, so counting here counts the
    // writes; the base is still called so that the entry really changes.
    void Mostra(const wxString& atual, const wxString& texto) override {
        ++vezes;
        mostrado = texto;
        Edit::Mostra(atual, texto);
    }
};

// The text the toolkit's entry holds.
wxString TextoDoGtk(wxWindow* janela) {
    // Asked of GTK directly, since the edit could answer from its own model. g_object_get hands
    // out a new copy of the string, to be freed with g_free.
    gchar* texto = nullptr;
    g_object_get(static_cast<void*>(janela->GetHandle()), "text", &texto, nullptr);
    const wxString lido = wxString::FromUTF8(texto);
    g_free(texto);
    return lido;
}

// After each SetText the toolkit's entry and the edit's value must hold the new text, the
// selection must agree with the model, and no wxEVT_TEXT may have come out by the end.
TEST(EdicaoGradesXvfb, AShownTextChangesOnlyWhereItDiffersAndAnnouncesNothing) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Mostra");
    auto* edit = new CQHEdit(quadro, 3201);
    int avisos = 0;
    edit->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++avisos; });
    quadro->Show();
    Foca(edit);
    // Each from the one before: appended, inserted, replaced, shortened,
    // repeated letters at the seam, accented, emptied.
    const wchar_t* textos[] = {L"ABC",   L"ABCD",     L"ABXCD",     L"AYD", L"AYYD", L"AYD",
                               L"A",     L"AAA",      L"AA",        L"ÇÃO", L"AÇÃO", L"AÇÕES",
                               L"AÇÕES", L"1.234,56", L"12.345,67", L""};
    // The pairs probe how the changed stretch is found. From AYYD to AYD the common start AY and
    // the common end YD share a Y, which must be counted once; in ÇÃO characters and bytes differ,
    // as UTF-8 takes two bytes for Ç.
    for (const wchar_t* texto : textos) {
        const wxString esperado(texto);
        edit->SetText(TextoDeWx(esperado));
        EXPECT_EQ(TextoDoGtk(edit), esperado);
        EXPECT_EQ(edit->GetValue(), esperado);
        long de = -1, ate = -1;
        edit->GetSelection(&de, &ate);
        EXPECT_EQ(de, edit->Modelo().Inicio()) << esperado;
        EXPECT_EQ(ate, edit->Modelo().Fim()) << esperado;
    }
    EXPECT_EQ(avisos, 0);
    // Destroy only schedules a frame's deletion; Processa lets it happen before the next test.
    quadro->Destroy();
    Processa();
}

// The counters show when a text reaches the toolkit. In the first block the waiting texts are held
// until the outermost Adiamento ends, and dropped when they match what is shown. The second block
// covers what forces a text out sooner, or makes it forgotten.
TEST(EdicaoGradesXvfb, EditsUnderADeferralReachTheToolkitOnceAtItsEnd) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Adiamento");
    auto* valor = new Contada<CQHEditValor>(quadro, 3001);
    auto* nome = new Contada<CQHEdit>(quadro, 3002);
    auto* unidade = new Contada<CQHEdit>(quadro, 3003);
    auto* outro = new wxButton(quadro, wxID_OK, "OK");
    quadro->Show();
    // With the focus on the button, none of the three edits is the focused one while its text
    // waits.
    Foca(outro);
    valor->SetValor(0.0);
    const wxString zero = valor->mostrado;
    const auto zera = [&] { valor->vezes = nome->vezes = unidade->vezes = 0; };
    zera();
    {
        CQHEdit::Adiamento adiamento;
        // Shown and cleared again: nothing reaches the toolkit.
        valor->SetValor(1.99);
        nome->SetText("ARROZ TIPO 1 = R$ 1,99");
        // A value read while it waits is the model's, the toolkit untouched.
        EXPECT_EQ(valor->GetValor().int64, 19900);
        // valor and nome go back to the text last shown, so they end with 0 writes; unidade is set
        // twice and costs 1, with the later text.
        valor->SetValor(0.0);
        nome->SetText("");
        unidade->SetText("UN");
        {
            CQHEdit::Adiamento dentro;
            unidade->SetText("KG");
        }
        EXPECT_EQ(valor->vezes + nome->vezes + unidade->vezes, 0) << "before the outermost ends";
    }
    EXPECT_EQ(valor->vezes, 0);
    EXPECT_EQ(nome->vezes, 0);
    EXPECT_EQ(unidade->vezes, 1);
    EXPECT_EQ(unidade->mostrado, "KG");
    EXPECT_EQ(valor->mostrado, zero);

    zera();
    {
        CQHEdit::Adiamento adiamento;
        // Its text read, or the focus taken, an edit shows its model first.
        nome->SetText("LIDO");
        EXPECT_EQ(nome->GetText(), "LIDO");
        EXPECT_EQ(nome->mostrado, "LIDO");
        unidade->SetText("CX");
        unidade->SetFocus();
        EXPECT_EQ(unidade->mostrado, "CX");
        // One destroyed while it waits is forgotten.
        auto* breve = new Contada<CQHEdit>(quadro, 3004);
        breve->SetText("BREVE");
        // Were it still on the waiting list, the end of the scope would reach into freed memory.
        delete breve;
        // A modal window shows what waits before it opens, and its own
        // edits at once.
        valor->SetValor(2.5);
        wxDialog dialogo(quadro, wxID_ANY, "Modal");
        auto* doDialogo = new Contada<CQHEdit>(&dialogo, 3005);
        dialogo.CallAfter([&] {
            // The count was zeroed before this block, so 1 is the write forced by ShowModal; the
            // check runs inside the modal loop, through CallAfter.
            EXPECT_EQ(valor->vezes, 1) << "before the modal window";
            doDialogo->SetText("JA");
            EXPECT_EQ(doDialogo->mostrado, "JA") << "an edit of the modal window";
            dialogo.EndModal(wxID_OK);
        });
        dialogo.ShowModal();
        // Deferred again once it closed.
        nome->SetText("DEPOIS");
        EXPECT_EQ(nome->mostrado, "LIDO");
    }
    EXPECT_EQ(nome->mostrado, "DEPOIS");
    // Still 1: what the modal window forced out is not written again at the end.
    EXPECT_EQ(valor->vezes, 1);
    quadro->Destroy();
    Processa();
}

namespace {

// The password character GTK chose for an entry, and whether it is kept.
std::pair<guint, bool> CaractereOculto(wxWindow* janela) {
    // GTK fills these through untyped arguments, so their types must match the properties: a guint
    // character and a gboolean, which is an int and not a C++ bool. invisible-char-set tells a
    // character set by the program from one GTK picked.
    guint caractere = 0;
    gboolean fixo = FALSE;
    g_object_get(static_cast<void*>(janela->GetHandle()), "invisible-char", &caractere,
                 "invisible-char-set", &fixo, nullptr);
    return {caractere, fixo != FALSE};
}

}  // namespace

TEST(EdicaoGradesXvfb, AnEditThatShowsItsTextKeepsItsPasswordCharacterThroughFocusChanges) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Oculto");
    auto* texto = new CQHEdit(quadro, 3101);
    auto* senha = new CQHEdit(quadro, 3102, wxTE_PASSWORD);
    // A plain control as the measure: its character is the one GTK picks with nothing set.
    auto* comum = new wxTextCtrl(quadro, 3103);
    quadro->Show();
    Foca(texto);
    Foca(senha);
    Foca(texto);
    // Kept as GTK chose it: the style changes of the focus moves look nothing up.
    const auto doGtk = CaractereOculto(comum);
    EXPECT_FALSE(doGtk.second);
    EXPECT_EQ(CaractereOculto(texto), std::make_pair(doGtk.first, true));
    // A password edit's follows its font, as GTK chooses it.
    EXPECT_EQ(CaractereOculto(senha), std::make_pair(doGtk.first, false));
    quadro->Destroy();
    Processa();
}

// Whether an edit was reached by a click comes from the program's own button
// events, not from a question to the display server: clicked, the caret stays
// where the click put it; reached otherwise, the whole text is selected.
TEST(EdicaoGradesXvfb, AClickedEditKeepsItsCaretAndOneReachedOtherwiseSelectsAll) {
    ObservadorEntrada::Instala();
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Clique", wxPoint(0, 0), wxSize(320, 200));
    auto* painel = new wxPanel(quadro);
    auto* primeiro = new CQHEdit(painel, 3301);
    auto* segundo = new CQHEdit(painel, 3302);
    primeiro->SetSize(10, 10, 200, -1);
    segundo->SetSize(10, 80, 200, -1);
    quadro->Show();
    // A simulated click goes to screen coordinates, so the edit must be on the screen first.
    ASSERT_TRUE(EsperaTela([&] { return segundo->IsShownOnScreen(); }));
    segundo->SetText("ABCDEF");
    const auto selecao = [&] {
        long de = -1, ate = -1;
        segundo->GetSelection(&de, &ate);
        return std::make_pair(de, ate);
    };

    Foca(primeiro);
    Foca(segundo);
    EXPECT_EQ(selecao(), std::make_pair(0L, 6L)) << "reached by the program";

    Foca(primeiro);
    wxUIActionSimulator simulador;
    const wxRect area = segundo->GetScreenRect();
    simulador.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    Processa();
    simulador.MouseDown();
    // The press travels through the display server and arrives later, so the test waits for it
    // before letting go; otherwise the state in between could be missed.
    EXPECT_TRUE(EsperaTela([&] { return ObservadorEntrada::BotaoPressionado(); }));
    simulador.MouseUp();
    EXPECT_TRUE(EsperaTela([&] { return !ObservadorEntrada::BotaoPressionado(); }));
    ASSERT_TRUE(EsperaTela([&] { return wxWindow::FindFocus() == segundo; }));
    Processa();
    const auto clicado = selecao();
    // Only an empty selection is asked for, as the caret's place depends on the font.
    EXPECT_EQ(clicado.first, clicado.second) << "reached by a click: nothing selected";
    EXPECT_EQ(segundo->Modelo().Inicio(), segundo->Modelo().Fim());

    // A release the program never saw (over another program) ends at the next key.
    wxMouseEvent baixo(wxEVT_LEFT_DOWN);
    // Fed straight to the edit, this press has no release behind it, so the button counts as held
    // until the simulated key below arrives.
    baixo.SetEventObject(segundo);
    segundo->GetEventHandler()->ProcessEvent(baixo);
    EXPECT_TRUE(ObservadorEntrada::BotaoPressionado());
    simulador.Char(WXK_END);
    EXPECT_TRUE(EsperaTela([&] { return !ObservadorEntrada::BotaoPressionado(); }));

    quadro->Destroy();
    Processa();
    ObservadorEntrada::Desinstala();
}

TEST(EdicaoGradesXvfb, TextCellDrawsPixelForPixelAsTheGridsOwnStringCell) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Celulas");
    auto* grade = new GradeCelulas(quadro, wxID_ANY);
    // The two empty columns on the right give an overflowing text somewhere to spill: wxGrid lets
    // it cover only empty neighbours.
    grade->CreateGrid(1, 3);
    grade->SetColSize(0, 90);
    const wxFont normal = grade->GetDefaultCellFont();
    const wxFont negrito = normal.Bold();
    const wxFont grande = normal.Scaled(1.6f);
    struct Caso {
        const char* texto;
        int horizontal, vertical;
        const wxFont* fonte;
        bool transborda, selecionada;
    };
    const char* longo = "Biscoito recheado de chocolate 140 g";
    const Caso casos[] = {
        {"Arroz 5 kg", wxALIGN_LEFT, wxALIGN_TOP, &normal, false, false},
        {"Arroz 5 kg", wxALIGN_LEFT, wxALIGN_CENTRE, &normal, false, false},
        {"Arroz 5 kg", wxALIGN_LEFT, wxALIGN_BOTTOM, &normal, false, false},
        {"12,50", wxALIGN_RIGHT, wxALIGN_TOP, &normal, false, false},
        {"12,50", wxALIGN_RIGHT, wxALIGN_CENTRE, &normal, false, false},
        {"12,50", wxALIGN_RIGHT, wxALIGN_BOTTOM, &normal, false, true},
        {"UN", wxALIGN_CENTRE, wxALIGN_TOP, &normal, false, false},
        {"UN", wxALIGN_CENTRE, wxALIGN_CENTRE, &normal, false, true},
        {"UN", wxALIGN_CENTRE, wxALIGN_BOTTOM, &normal, false, false},
        // The same text in other fonts: a measure kept for one font must not serve another.
        {"12,50", wxALIGN_RIGHT, wxALIGN_CENTRE, &negrito, false, false},
        {"12,50", wxALIGN_RIGHT, wxALIGN_CENTRE, &grande, false, false},
        // Too wide: cut at the cell's edge, or spilt over the next cells by the grid's own.
        {longo, wxALIGN_LEFT, wxALIGN_CENTRE, &normal, false, false},
        {longo, wxALIGN_LEFT, wxALIGN_CENTRE, &normal, true, false},
        {longo, wxALIGN_RIGHT, wxALIGN_CENTRE, &normal, false, false},
        {"duas\nlinhas", wxALIGN_LEFT, wxALIGN_TOP, &normal, false, false},
        {"", wxALIGN_LEFT, wxALIGN_CENTRE, &normal, false, true},
    };
    wxGridCellStringRenderer daGrade;
    // One renderer serves all the cases, so measures kept from one are still there for the next.
    CQHCelulaTexto celula;
    const wxSize tamanho(90, 30);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.texto) + " " + std::to_string(caso.horizontal) + "/" +
                     std::to_string(caso.vertical));
        grade->SetCellValue(0, 0, caso.texto);
        grade->SetCellAlignment(0, 0, caso.horizontal, caso.vertical);
        grade->SetCellFont(0, 0, *caso.fonte);
        grade->SetCellOverflow(0, 0, caso.transborda);
        // Twice: the second drawing takes the measures kept by the first.
        for (int vez = 0; vez < 2; ++vez) {
            const wxImage esperada = DesenhaCelula(*grade, daGrade, tamanho, caso.selecionada);
            const wxImage obtida = DesenhaCelula(*grade, celula, tamanho, caso.selecionada);
            ASSERT_EQ(esperada.GetSize(), obtida.GetSize());
            // wxImage holds three bytes a pixel: 170 x 30 x 3 = 15300. The sizes are asserted
            // equal first, so that memcmp stays inside both buffers.
            const size_t bytes =
                static_cast<size_t>(esperada.GetWidth()) * esperada.GetHeight() * 3;
            EXPECT_EQ(0, std::memcmp(esperada.GetData(), obtida.GetData(), bytes));
        }
    }
    delete quadro;
}

// Image 0 uses DrawText and image 1 EscreveLinha with the extent already measured. The solid mode
// brings in the yellow background, which the transparent one ignores.
TEST(EdicaoGradesXvfb, ALineWrittenWithItsKnownExtentLooksAndBoundsAsDrawText) {
    for (const bool transparente : {true, false}) {
        wxBitmap imagens[2] = {wxBitmap(120, 30), wxBitmap(120, 30)};
        wxRect caixas[2];
        for (int i = 0; i < 2; ++i) {
            wxMemoryDC dc(imagens[i]);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(wxNORMAL_FONT->Bold());
            dc.SetTextForeground(*wxBLUE);
            dc.SetTextBackground(*wxYELLOW);
            dc.SetBackgroundMode(transparente ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
            // Clearing may itself widen the bounding box, so it is reset to cover only the text.
            dc.ResetBoundingBox();
            const wxString texto = "1.234,56";
            if (i == 0)
                dc.DrawText(texto, 7, 5);
            else
                CQHCelulaTexto::EscreveLinha(dc, texto, wxPoint(7, 5), dc.GetTextExtent(texto));
            // The area the DC noted as drawn on, which EscreveLinha must leave the same as
            // DrawText does.
            caixas[i] = wxRect(wxPoint(dc.MinX(), dc.MinY()), wxPoint(dc.MaxX(), dc.MaxY()));
            dc.SelectObject(wxNullBitmap);
        }
        const wxImage a = imagens[0].ConvertToImage(), b = imagens[1].ConvertToImage();
        EXPECT_EQ(0, std::memcmp(a.GetData(), b.GetData(), 120 * 30 * 3)) << transparente;
        EXPECT_EQ(caixas[0], caixas[1]) << transparente;
    }
}

TEST(EdicaoGradesXvfb, KeptTextMeasuresAreThoseOfTheFontInUse) {
    wxBitmap imagem(10, 10);
    wxMemoryDC dc(imagem);
    const wxFont normal = *wxNORMAL_FONT;
    // The normal font comes back last, after bold and doubled, so a measure kept under the text
    // alone would be caught. Within a font the first call may have to measure and the second may
    // use what was kept.
    for (const wxFont& fonte : {normal, normal.Bold(), normal.Scaled(2.0f), normal}) {
        dc.SetFont(fonte);
        for (const char* texto : {"Arroz 5 kg", "12,50", "W"}) {
            EXPECT_EQ(CQHMedidasTexto::Extensao(dc, texto), dc.GetTextExtent(texto)) << texto;
            EXPECT_EQ(CQHMedidasTexto::Extensao(dc, texto), dc.GetTextExtent(texto)) << texto;
        }
        EXPECT_EQ(CQHMedidasTexto::AlturaLinha(dc), dc.GetCharHeight());
    }
}

}  // namespace

// The windows above need wx running, so the tests go through ExecutaTestesWx instead of gtest's
// own main.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
