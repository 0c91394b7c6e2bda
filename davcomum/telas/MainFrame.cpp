/*
 * Builds the main window from the program's command table, then splits its client area on request.
 * The constructor makes the menu, the tool bar and the F5 key from the same command numbers, so
 * one handler can serve all three. OnCreateClient comes later, once the caller has the makers of
 * the two panes, and may be called again to replace them.
 */
#include "davcomum/telas/MainFrame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/splitter.h>

#include <vector>

#include "framework/QHZVFCDocument.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// Menu entries, buttons and the F5 key must all pass through here: a raw number in one of them
// would give the same command two different window IDs.
int Id(int comando) { return IdMenuWx(comando); }

// Tool bar 128, without status-bar prompts; a command the program lacks
// (0) has no button.
std::vector<CQHZVVelmoMainFrame::FerramentaBarra> Ferramentas(const ProgramaPVDAV& programa) {
    const auto& c = programa.comandos;
    const CQHZVVelmoMainFrame::FerramentaBarra tabela[] = {
        {kComandoAbrirEmpresa, wxART_FILE_OPEN, "Abrir Empresa", "", false},
        {kComandoFecharEmpresa, wxART_CLOSE, "Fechar Empresa", "", false},
        {0, nullptr, nullptr, nullptr, false},
        {kComandoIncluir, wxART_NEW, "Incluir", "", true},
        {kComandoAlterarConsultar, wxART_EDIT, "Alterar/Consultar", "", true},
        {c.recusar, wxART_DELETE, "Recusar", "", false},
        {c.limpar, wxART_UNDO, "Limpar", "", false},
        {0, nullptr, nullptr, nullptr, false},
        {c.filtro, wxART_FIND, "Filtro", "", false},
        {c.copiar, wxART_COPY, "Copiar", "", false},
    };
    std::vector<CQHZVVelmoMainFrame::FerramentaBarra> botoes;
    // Each entry is taken by value because its id is rewritten while the table itself stays
    // constant.
    for (CQHZVVelmoMainFrame::FerramentaBarra b : tabela) {
        // Separators also have id 0, so the art tells them apart. With c.recusar at 0 its entry
        // still has wxART_DELETE and is dropped, while an entry with null art stays.
        if (b.arte && b.id == 0) continue;
        b.id = Id(b.id);
        botoes.push_back(b);
    }
    return botoes;
}

}  // namespace

CMainFrame::CMainFrame(wxDocManager* gerenciador, const ProgramaPVDAV& programa)
    : CQHZVVelmoMainFrame(gerenciador, programa.titulo), m_programa(programa) {
    // Room for the whole entry form; a stored placement wins at activation.
    SetSize(FromDIP(wxSize(1000, 740)));
    // Needs m_programa, which is set only after the base constructor has returned, so the menu is
    // built here and not from the base.
    CriaMenu();
    m_ferramentas =
        CriaBarraFerramentas(Ferramentas(programa), Id(programa.comandos.barraFerramentas));
    // Carries the same ID as the Atualizar menu entry, so the key and the menu raise the same
    // command.
    wxAcceleratorEntry f5(wxACCEL_NORMAL, WXK_F5, Id(programa.comandos.atualizar));
    SetAcceleratorTable(wxAcceleratorTable(1, &f5));
    LigaComandosJanela();
    // The size as its client: a window manager's frame extents, known after
    // the first show, grow the frame around it. Kept as the frame's size,
    // the title bar took the form's room and GTK, allocating the shrunk
    // frame, complained.
    SetClientSize(GetClientSize());
}

void CMainFrame::CriaMenu() {
    auto t = [](const char* texto) { return TextoParaWx(texto); };
    const auto& c = m_programa.comandos;
    auto* arquivo = new wxMenu;
    arquivo->Append(Id(kComandoAbrirEmpresa), t("&Abrir Empresa..."), t("Abrir empresa"));
    arquivo->Append(Id(kComandoFecharEmpresa), t("&Fechar Empresa"), t("Fechar empresa"));
    arquivo->AppendSeparator();
    // One command number decides both entries: without a ticket command, the printer setup is left
    // out too.
    if (c.imprimirTicket) {
        arquivo->Append(Id(c.imprimirTicket), t("&Imprimir Ticket..."), t("Imprimir ticket"));
        arquivo->Append(Id(c.configurarImpNF), t("&Configurar Mini Impressora Não Fiscal..."),
                        t("Configurar mini impressora não fiscal"));
    }
    if (c.imprimirPDF)
        arquivo->Append(Id(c.imprimirPDF), t("&Imprimir PDF...\tCtrl+P"), t("Imprimir PDF"));
    arquivo->AppendSeparator();
    arquivo->Append(IdMenuWx(57665), t("&Sair"));
    auto* editar = new wxMenu;
    // The two check items are the same two commands whose tool bar entries end in true.
    editar->AppendCheckItem(Id(kComandoIncluir), t("&Incluir"),
                            t("Incluir registro na base de dados"));
    editar->AppendCheckItem(Id(kComandoAlterarConsultar), t("&Alterar/Consultar"),
                            t("Alterar/consultar registro na base de dados"));
    if (c.recusar) editar->Append(Id(c.recusar), t("&Recusar"), t("Recusar documento"));
    editar->Append(Id(c.limpar), t("&Limpar"), t("Limpar campos"));
    editar->Append(Id(c.copiar), t("&Copiar"), t("Copiar documento"));
    auto* exibir = new wxMenu;
    exibir->AppendCheckItem(Id(c.barraFerramentas), t("Barra de &Ferramentas"),
                            t("Exibir ou ocultar barra de ferramentas"));
    exibir->AppendCheckItem(IdMenuWx(59393), t("Barra de &Status"));
    exibir->AppendSeparator();
    exibir->Append(Id(c.atualizar), t("&Atualizar\tF5"), t("Atualizar dados"));
    exibir->AppendSeparator();
    exibir->Append(Id(c.filtro), t("&Filtro..."), t("Configurar filtro"));
    auto* fiscal = new wxMenu;
    fiscal->Append(Id(c.menuFiscal), t("&Menu Fiscal..."), t("Exibir Menu Fiscal"));
    // The bar takes ownership of each menu appended to it, so none of them is deleted here.
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, t("&Arquivo"));
    barra->Append(editar, t("&Editar"));
    barra->Append(exibir, t("E&xibir"));
    barra->Append(fiscal, t("&Menu Fiscal..."));
    barra->Append(CriaMenuAjuda(), t("Aj&uda"));
    TrocaBarraMenus(barra);
}

bool CMainFrame::OnCreateClient(const FabricaPainel& lista, const FabricaPainel& formulario,
                                int altura) {
    // A second call starts afresh. The old splitter takes its panes with it, so pointers to the
    // former list and form must not be used afterwards.
    if (m_divisor) m_divisor->Destroy();
    m_divisor = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxSP_3D | wxSP_LIVE_UPDATE);
    // Both makers receive the splitter as parent because it can only split windows that are its
    // own children.
    wxWindow* cima = lista ? lista(m_divisor) : nullptr;
    wxWindow* baixo = formulario ? formulario(m_divisor) : nullptr;
    // On failure the unsplit splitter stays in m_divisor, and the next call destroys it.
    if (!cima || !baixo) return false;
    // A minimum above zero also keeps the user from dragging the sash to the edge and closing a
    // pane.
    m_divisor->SetMinimumPaneSize(40);
    m_divisor->SplitHorizontally(cima, baixo, altura);
    // The splitter was added to a frame that may already have its size, so a size event is sent to
    // lay it out now.
    SendSizeEvent();
    return true;
}
