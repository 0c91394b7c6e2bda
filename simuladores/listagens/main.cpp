// VbListagens: the report program stand-in. Started by the report screens
// as "<ERP folder>/VbListagens -E<name> -TI|-TV", it shows the report in a
// window of its own; with "--texto" it writes it to standard output
// instead (scripts and the fixture-day checks, which have no display).
// "--configura" records the ERP's local data folder ("LocalVelmo") when the
// set-up has none.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/listagens/JanelaListagem.h"
#include "simuladores/listagens/Listagem.h"
#include "vbnucleo/base/QHPastas.h"

namespace {

bool TemTela() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The error on standard error and, with a display, in a box: a user who
// started the report from a desktop sees no terminal.
// wx is given the program's name alone: its parser would refuse "-E".
int Erro(int codigo, const std::string& texto, bool janela, char** argv) {
    const std::string utf8 = listagens::ParaUtf8(texto);
    std::fprintf(stderr, "VbListagens: %s\n", utf8.c_str());
    int argc = 1;
    if (janela) wxApp::SetInstance(new wxApp());
    if (janela && wxEntryStart(argc, argv)) {
        wxMessageBox(wxString::FromUTF8(utf8), "VbListagens", wxOK | wxICON_ERROR);
        wxEntryCleanup();
    }
    return codigo;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumentos(argv, argv + argc);
    if (argumentos.size() == 2 && argumentos[1] == "--configura") {
        const std::string pasta = Registro::Pasta() + "/erp/";
        if (!Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo") &&
            !Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo", pasta))
            return 1;
        return 0;
    }
    const auto opcaoTexto = std::find(argumentos.begin(), argumentos.end(), "--texto");
    const bool janela = opcaoTexto == argumentos.end();
    if (!janela) argumentos.erase(opcaoTexto);
    if (janela && !TemTela()) {
        std::fprintf(stderr, "VbListagens: no display (DISPLAY or WAYLAND_DISPLAY)\n");
        return 5;
    }
    std::string erro;
    const std::string nome = listagens::NomeArquivo(argumentos, &erro);
    if (nome.empty()) return Erro(2, erro, janela, argv);
    const std::string caminho = listagens::LocalizaArquivo(GetDiretorioTemporario(), nome);
    std::string conteudo;
    if (caminho.empty() || !sistemaarquivos::LeArquivoInteiro(caminho, &conteudo))
        return Erro(3, "arquivo do relatório não encontrado: " + nome, janela, argv);
    listagens::Listagem listagem;
    if (!listagens::Interpreta(conteudo, &listagem, &erro))
        return Erro(4, caminho + ": " + erro, janela, argv);
    listagens::RegistraExecucao(Registro::Pasta(), argumentos, caminho, listagem.quantidadeLinhas);
    if (!janela) {
        std::fputs(listagens::ParaUtf8(listagens::Formata(listagem)).c_str(), stdout);
        return 0;
    }
    int argcWx = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argcWx, argv)) return 5;
    wxTheApp->CallOnInit();
    (new CJanelaListagem(listagem, caminho))->Show();
    const int r = wxTheApp->OnRun();
    wxEntryCleanup();
    return r;
}
