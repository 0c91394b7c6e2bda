/*
 * Keeps the main window in step with the company session and routes its commands. The constructor
 * makes the status bar and menus and binds the close, exit and help events; ActivateFrame then
 * fills title and user panel from the running program. Later changes arrive through OnEmpresa,
 * RestauraTitulo and SetUsuarioBase. The exit command raises the same close event as the window's
 * own button, so OnFecha asks the document in both cases. Without a running program the title has
 * an empty company name and help uses the project's initials.
 */
#include "framework/QHZVVelmoMainFrame.h"

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <cstdio>

#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCException.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/RotinasFramework.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHAboutBoxDlg.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

CQHZVVelmoAppInfo* Info() {
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    return programa ? programa->GetAppInfo() : nullptr;
}

}  // namespace

CQHZVVelmoMainFrame::CQHZVVelmoMainFrame(wxDocManager* gerenciador, const std::string& titulo,
                                         uint32_t paineis)
    : CQHZVFCMainFrame(gerenciador, titulo) {
    m_barra = new CQHZVStatusBar();
    m_barra->SetMostrarFlags(paineis);
    // A status bar that could not be made leaves m_barra null, which SetUsuarioBase checks before
    // use; the frame itself still comes up.
    if (!m_barra->Cria(this)) {
        delete m_barra;
        m_barra = nullptr;
    }
    // A virtual call inside a constructor runs this class's version, not an override further down.
    // A derived frame has to install its own menu afterwards, and TrocaBarraMenus can replace the
    // one made here.
    CriaMenu();
    Bind(wxEVT_CLOSE_WINDOW, &CQHZVVelmoMainFrame::OnFecha, this);
    // Through the close, so the document is asked first.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ID_SAIR);
    Bind(wxEVT_MENU, &CQHZVVelmoMainFrame::OnComandoAjuda, this, ID_AJUDA_PRODUTO);
    Bind(wxEVT_MENU, &CQHZVVelmoMainFrame::OnComandoAjuda, this, ID_AJUDA_INDICE);
    Bind(wxEVT_MENU, &CQHZVVelmoMainFrame::OnComandoAjuda, this, ID_SOBRE);
    Bind(wxEVT_HELP, &CQHZVVelmoMainFrame::OnAjuda, this);
}

void CQHZVVelmoMainFrame::CriaMenu() {
    auto* empresa = new wxMenu;
    empresa->Append(ID_ABRIR_EMPRESA, TextoParaWx("&Abrir Empresa..."));
    empresa->Append(ID_FECHAR_EMPRESA, TextoParaWx("&Fechar Empresa"));
    empresa->AppendSeparator();
    empresa->Append(ID_SAIR, TextoParaWx("Sai&r"));
    auto* barra = new wxMenuBar;
    barra->Append(empresa, TextoParaWx("&Empresa"));
    barra->Append(CriaMenuAjuda(), TextoParaWx("Aj&uda"));
    SetMenuBar(barra);
}

wxMenu* CQHZVVelmoMainFrame::CriaMenuAjuda() const {
    auto* ajuda = new wxMenu;
    ajuda->Append(ID_AJUDA_PRODUTO, TextoParaWx("&Ajuda do " + GetNomeAplicacao()));
    ajuda->Append(ID_AJUDA_INDICE, TextoParaWx("&Conteúdo e Índice"));
    ajuda->AppendSeparator();
    ajuda->Append(ID_SOBRE, TextoParaWx("&Sobre "));
    return ajuda;
}

void CQHZVVelmoMainFrame::TrocaBarraMenus(wxMenuBar* barra) {
    // SetMenuBar detaches the old bar without deleting it, so it is fetched first and deleted once
    // the new one is in place.
    wxMenuBar* anterior = GetMenuBar();
    SetMenuBar(barra);
    delete anterior;
}

void CQHZVVelmoMainFrame::LigaComandosJanela() {
    LigaExibicao(IdMenuWx(59393), [this]() -> wxWindow* { return GetStatusBar(); });
}

void CQHZVVelmoMainFrame::LigaExibicao(int comando, std::function<wxWindow*()> barra) {
    // The bar is looked up through the callback at each event, so one made later, replaced or
    // absent is handled: with none, the command does nothing and its check is off. SendSizeEvent
    // makes the frame lay out its client area again after the change.
    Bind(
        wxEVT_MENU,
        [this, barra](wxCommandEvent&) {
            if (wxWindow* b = barra()) {
                b->Show(!b->IsShown());
                SendSizeEvent();
            }
        },
        comando);
    Bind(
        wxEVT_UPDATE_UI,
        [barra](wxUpdateUIEvent& e) {
            const wxWindow* b = barra();
            e.Check(b && b->IsShown());
        },
        comando);
}

wxToolBar* CQHZVVelmoMainFrame::CriaBarraFerramentas(std::span<const FerramentaBarra> botoes,
                                                     int comandoExibir) {
    wxToolBar* barra = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY);
    if (!barra) return nullptr;
    const wxSize tamanho(16, 15);
    barra->SetToolBitmapSize(tamanho);
    for (const FerramentaBarra& b : botoes) {
        if (b.id == 0) {
            barra->AddSeparator();
            continue;
        }
        barra->AddTool(b.id, TextoParaWx(b.dica),
                       wxArtProvider::GetBitmap(b.arte, wxART_TOOLBAR, tamanho),
                       TextoParaWx(b.dica), b.marca ? wxITEM_CHECK : wxITEM_NORMAL);
        barra->SetToolLongHelp(b.id, TextoParaWx(b.prompt));
    }
    // Tools added with AddTool take effect once Realize has run, so it follows the loop.
    barra->Realize();
    LigaExibicao(comandoExibir, [this]() -> wxWindow* { return GetToolBar(); });
    return barra;
}

void CQHZVVelmoMainFrame::ActivateFrame(uint32_t mostrar) {
    CQHZVFCMainFrame::ActivateFrame(mostrar);
    AtualizaTitulo();
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    if (programa)
        SetUsuarioBase(programa->GetUsuarioVelmo()->m_nome, programa->GetAppInfo()->m_empresa);
}

void CQHZVVelmoMainFrame::AtualizaTitulo() {
    const CQHZVVelmoAppInfo* info = Info();
    const std::string razao = info ? info->m_razaoSocial : std::string();
    char titulo[512];
    // Example: "Caixa" and "Empresa Teste Ltda" give "Caixa - Empresa Teste Ltda"; with no company
    // the text ends after the dash and space. Text beyond 511 bytes is cut, since snprintf keeps
    // one for the terminator.
    std::snprintf(titulo, sizeof titulo, "%s - %s", GetTituloAplicacao().c_str(), razao.c_str());
    SetTitle(TextoParaWx(titulo));
}

// The name passed in is ignored: the title is read from the application info, which must hold the
// new name before this runs.
void CQHZVVelmoMainFrame::OnEmpresa(const std::string& /*razaoSocial*/) { AtualizaTitulo(); }

void CQHZVVelmoMainFrame::RestauraTitulo() { CQHZVFCMainFrame::RestauraTitulo(); }

void CQHZVVelmoMainFrame::SetUsuarioBase(const std::string& usuario, const std::string& empresa) {
    if (m_barra) m_barra->SetUsuarioBase(usuario, empresa);
}

void CQHZVVelmoMainFrame::OnFecha(wxCloseEvent& evento) {
    CQHZVFCDocument* documento = DocumentoAtivo();
    bool fecha = true;
    try {
        // If ConfirmaAbandono throws a framework error, fecha keeps its true and the window
        // closes. A refusal counts only when the event can be vetoed; a forced close goes on to
        // Skip, which lets the default handler destroy the frame.
        fecha = !documento || documento->ConfirmaAbandono();
    } catch (const CQHZVFCException&) {
    }
    if (!fecha && evento.CanVeto()) {
        evento.Veto();
        return;
    }
    evento.Skip();
}

void CQHZVVelmoMainFrame::OnComandoAjuda(wxCommandEvent& evento) {
    const CQHZVVelmoAppInfo* info = Info();
    const std::string chave = info ? info->m_codigoModulo : GetSiglaProjeto();
    switch (evento.GetId()) {
        case ID_AJUDA_PRODUTO: AbreAjuda("ZV_ECF"); break;
        case ID_AJUDA_INDICE: AbreAjudaIndice(GetArquivoPrograma(), chave); break;
        case ID_SOBRE: ExibeSobre(); break;
        default: evento.Skip();
    }
}

void CQHZVVelmoMainFrame::OnAjuda(wxHelpEvent& /*evento*/) {
    const CQHZVVelmoAppInfo* info = Info();
    AbreAjudaContexto(wxWindow::FindFocus(), info ? info->m_codigoModulo : GetSiglaProjeto());
}

void CQHZVVelmoMainFrame::ExibeSobre() {
    // The system's own About box, in Portuguese (the toolkit's would speak
    // the desktop's language and offer credits and a licence).
    CQHAboutBoxDlg sobre(GetNomeAplicacao(), 0);
    const CQHZVVelmoAppInfo* info = Info();
    if (info && info->EmpresaAberta())
        sobre.InicializaDlg(info->m_empresa, info->m_usuario, info->m_sessao, false);
    else
        sobre.DoModal();  // no company: no data part to start
}
