/*
 * Sets up the main window's menus, shortcuts and tool bar, all in the constructor. A command has
 * the same id wherever it appears, so a single handler bound to that id, such as those of
 * CVbResumoDoc, serves the menu item, the button and the key alike. Enabling and ticking are left
 * to update events and are not decided here.
 */
#include "vbresumo/telas/MainFrame.h"

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "vbresumo/telas/VbResumoDoc.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// Tool bar 128: the commands whose prompts carry a tool tip.
const CQHZVVelmoMainFrame::FerramentaBarra kFerramentas[] = {
    {ID_ABRIR_EMPRESA, wxART_FILE_OPEN, "Abrir Empresa", "Abrir empresa", false},
    {ID_FECHAR_EMPRESA, wxART_CLOSE, "Fechar Empresa", "Fechar empresa", false},
    {0, nullptr, nullptr, nullptr, false},
    {ID_INCLUIR, wxART_NEW, "Incluir", "Incluir registro na base de dados", true},
    {ID_ALTERAR_CONSULTAR, wxART_EDIT, "Alterar/Consultar",
     "Alterar/consultar registro na base de dados", true},
    {ID_LIMPAR, wxART_UNDO, "Limpar", "Limpar campos", false},
    {0, nullptr, nullptr, nullptr, false},
    {ID_FILTRO, wxART_FIND, "Filtro", "Configurar filtro", false},
    {ID_ATUALIZAR, wxART_REFRESH, "Atualizar", "Atualizar dados", false},
    {ID_IMPRIMIR, wxART_PRINT, "Imprimir", "Imprime dados da lista", false},
};

}  // namespace

CMainFrame::CMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : CQHZVVelmoMainFrame(gerenciador, titulo) {
    auto texto = [](const char* t) { return TextoParaWx(t); };
    auto* arquivo = new wxMenu;
    arquivo->Append(ID_ABRIR_EMPRESA, texto("&Abrir Empresa..."), texto("Abrir empresa"));
    arquivo->Append(ID_FECHAR_EMPRESA, texto("&Fechar Empresa"), texto("Fechar empresa"));
    arquivo->AppendSeparator();
    arquivo->Append(IdMenuWx(57665), texto("&Sair"));
    auto* editar = new wxMenu;
    // This item and the next must be check items: CVbResumoDoc::OnAtualizaComando calls Check for
    // both ids, to show whether the form holds a new map or a stored one, and wxWidgets allows
    // that on checkable items only.
    editar->AppendCheckItem(ID_INCLUIR, texto("&Incluir"),
                            texto("Incluir registro na base de dados"));
    editar->AppendCheckItem(ID_ALTERAR_CONSULTAR, texto("&Alterar/Consultar"),
                            texto("Alterar/consultar registro na base de dados"));
    editar->Append(ID_LIMPAR, texto("&Limpar"), texto("Limpar campos"));
    editar->AppendSeparator();
    editar->Append(ID_INTEGRAR_CN, texto("Integrar &CN"), texto("Integrar com Velmo Contábil"));
    editar->Append(ID_INTEGRAR_EF, texto("Integrar &EF"), texto("Integrar com Escrita Fiscal"));
    auto* exibir = new wxMenu;
    exibir->AppendCheckItem(ID_BARRA_FERRAMENTAS_RESUMO, texto("Barra de &Ferramentas"),
                            texto("Exibir ou ocultar barra de ferramentas"));
    exibir->AppendCheckItem(IdMenuWx(59393), texto("Barra de &Status"));
    exibir->AppendSeparator();
    exibir->Append(ID_ATUALIZAR, texto("&Atualizar\tF5"), texto("Atualizar dados"));
    exibir->AppendSeparator();
    exibir->Append(ID_FILTRO, texto("&Filtro..."), texto("Configurar filtro"));
    auto* fiscal = new wxMenu;
    fiscal->Append(ID_MENU_FISCAL_RESUMO, texto("&Menu Fiscal..."), texto("Exibir Menu Fiscal"));
    // The bar takes ownership of the menus appended to it, so none of them is deleted here.
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, texto("&Arquivo"));
    barra->Append(editar, texto("&Editar"));
    barra->Append(exibir, texto("E&xibir"));
    barra->Append(fiscal, texto("&Menu Fiscal..."));
    barra->Append(CriaMenuAjuda(), texto("Aj&uda"));
    TrocaBarraMenus(barra);
    // Printing has a tool bar button but no item in these menus, so Ctrl+P exists through this
    // table alone. F5 is also named in the text of its menu item.
    wxAcceleratorEntry atalhos[] = {{wxACCEL_CTRL, 'P', ID_IMPRIMIR},
                                    {wxACCEL_NORMAL, WXK_F5, ID_ATUALIZAR}};
    // The count must match the array: with a third entry and the count left at 2, the new shortcut
    // would be silently ignored.
    SetAcceleratorTable(wxAcceleratorTable(2, atalhos));
    CriaBarraFerramentas(kFerramentas, ID_BARRA_FERRAMENTAS_RESUMO);
    LigaComandosJanela();
}
