// The wx presenter's message box driven by real keys (xdotool) over a modal
// dialog that held the focus, as a cashier meets it: run under Xvfb alone
// and under a window manager (test/smoke/com_gerenciador.sh).

#include <dlfcn.h>
#include <glib-object.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <sstream>
#include <string>
#include <vector>

#include "plataforma/Apresentador.h"
#include "plataforma/ProcessosSistema.h"
#include "plataforma/TiposWin.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/DialogoMensagemWx.h"

namespace {

// The box that is on the screen, if any.
DialogoMensagemWx* CaixaAberta() {
    for (wxWindow* j : wxTopLevelWindows)
        if (auto* d = dynamic_cast<DialogoMensagemWx*>(j); d && d->IsShown()) return d;
    return nullptr;
}

// Opens a modal panel with a focused edit, asks the question from inside it,
// and types the keys with xdotool once the box is up. The answer; 0 when the
// keys never reached the box (it is then closed by the safety timer).
int Pergunta(uint32_t estilo, const std::vector<std::string>& teclas) {
    wxDialog painel(nullptr, wxID_ANY, "Painel");
    auto* edit = new wxTextCtrl(&painel, wxID_ANY, "", wxPoint(10, 10), wxSize(200, -1));
    painel.SetClientSize(300, 120);
    int resposta = 0;
    pid_t xdotool = 0;
    wxTimer vigia;
    int ciclos = 0;
    vigia.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ciclos;
        DialogoMensagemWx* caixa = CaixaAberta();
        if (caixa && xdotool == 0 && ciclos >= 4) {
            std::vector<std::string> args{"xdotool", "key", "--delay", "80"};
            args.insert(args.end(), teclas.begin(), teclas.end());
            ASSERT_EQ(processossistema::Inicia(args, true, &xdotool), 0);
        }
        if (xdotool != 0) waitpid(xdotool, nullptr, WNOHANG);
        // A box the keys never reached does not hang the test.
        if (caixa && ciclos > 200) caixa->EndModal(0);
    });
    painel.CallAfter([&] {
        edit->SetFocus();
        vigia.Start(50);
        CaixaMensagem c;
        c.texto = "Confirma o cancelamento do cupom?";
        c.titulo = "RE RUR";
        c.estilo = estilo;
        c.dono = &painel;
        resposta = Apresentador::Atual().Mostra(c);
        vigia.Stop();
        painel.EndModal(IDCANCEL);
    });
    painel.ShowModal();
    if (xdotool != 0) waitpid(xdotool, nullptr, 0);
    return resposta;
}

TEST(CaixaMensagemXvfb, KeysAnswerTheQuestionNotTheDialogUnderneath) {
    struct Caso {
        uint32_t estilo;
        std::vector<std::string> teclas;
        int resposta;
    } casos[] = {
        {MB_YESNO | MB_ICONQUESTION, {"Return"}, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {"Return"}, IDNO},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {"Tab", "Return"}, IDYES},
        {MB_YESNO | MB_ICONQUESTION, {"Right", "Return"}, IDNO},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {"Left", "Return"}, IDYES},
        {MB_YESNO | MB_ICONQUESTION, {"shift+Tab", "space"}, IDNO},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {"alt+s"}, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {"Escape"}, IDCANCEL},
        {MB_OKCANCEL, {"Down", "Return"}, IDCANCEL},
    };
    for (const Caso& c : casos) {
        std::ostringstream nome;
        nome << std::hex << c.estilo;
        for (const auto& t : c.teclas) nome << " " << t;
        EXPECT_EQ(Pergunta(c.estilo, c.teclas), c.resposta) << nome.str();
    }
}

// The kit's start (main below) leaves the toolkit's animations and wx's
// trace texts out, and keeps every level a program logs at.
TEST(InicioKit, NoAnimationsAndNoTraceTexts) {
    using LeAjustes = GObject* (*)();
    auto le = reinterpret_cast<LeAjustes>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    ASSERT_NE(le, nullptr);
    ASSERT_NE(le(), nullptr);
    gboolean animacoes = TRUE;
    g_object_get(le(), "gtk-enable-animations", &animacoes, nullptr);
    EXPECT_FALSE(animacoes);
    EXPECT_FALSE(wxLog::IsLevelEnabled(wxLOG_Trace, "wx"));
    for (wxLogLevel nivel : {wxLOG_Error, wxLOG_Warning, wxLOG_Message, wxLOG_Info, wxLOG_Debug})
        EXPECT_TRUE(wxLog::IsLevelEnabled(nivel, "vb")) << nivel;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    InicializaKit();
    int r = RUN_ALL_TESTS();
    wxEntryCleanup();
    return r;
}
