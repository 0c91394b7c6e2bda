/*
 * Builds the main window's menu bar, tool bar and F5 key for the invoice program. The menu entries
 * and tool buttons carry the same command ids, so one handler serves both; nothing here carries a
 * command out, and enabling and ticking are left to handlers such as those of CVbNotasDoc. The
 * constructor does all the work, in the order menu, tool bar, accelerator, window commands.
 */
#include "vbnotas/telas/MainFrame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "vbnotas/telas/VbNotasDoc.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// Tool bar 128 (0: separator).
const CQHZVVelmoMainFrame::FerramentaBarra kFerramentas[] = {
    {ID_ABRIR_EMPRESA, wxART_FILE_OPEN, "Abrir Empresa", "Abrir empresa", false},
    {ID_FECHAR_EMPRESA, wxART_CLOSE, "Fechar Empresa", "Fechar empresa", false},
    {0, nullptr, nullptr, nullptr, false},
    {ID_INCLUIR, wxART_NEW, "Incluir", "Incluir registro na base de dados", true},
    {ID_ALTERAR_CONSULTAR, wxART_EDIT, "Alterar/Consultar",
     "Alterar/consultar registro na base de dados", true},
    {ID_REMOVER_NF, wxART_DELETE, "Remover NF", "Remover nota fiscal não emitida", false},
    {ID_LIMPAR, wxART_UNDO, "Limpar", "Limpar campos", false},
    {0, nullptr, nullptr, nullptr, false},
    {ID_FILTRO_NOTAS, wxART_FIND, "Filtro", "Configurar filtro", false},
};

}  // namespace

CMainFrame::CMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : CQHZVVelmoMainFrame(gerenciador, titulo) {
    // A virtual call made while the base class is being constructed would not reach this override,
    // so the menu is built from here.
    CriaMenu();
    // The id passed with the table is also that of the check item in the Exibir menu that shows or
    // hides this bar.
    CriaBarraFerramentas(kFerramentas, ID_BARRA_FERRAMENTAS_NOTAS);
    wxAcceleratorEntry f5(wxACCEL_NORMAL, WXK_F5, ID_ATUALIZAR);
    SetAcceleratorTable(wxAcceleratorTable(1, &f5));
    LigaComandosJanela();
}

void CMainFrame::CriaMenu() {
    auto* arquivo = new wxMenu;
    arquivo->Append(ID_ABRIR_EMPRESA, TextoParaWx("&Abrir Empresa..."),
                    TextoParaWx("Abrir empresa"));
    arquivo->Append(ID_FECHAR_EMPRESA, TextoParaWx("&Fechar Empresa"),
                    TextoParaWx("Fechar empresa"));
    arquivo->AppendSeparator();
    arquivo->Append(IdMenuWx(57665), TextoParaWx("&Sair"));
    auto* editar = new wxMenu;
    // This one must be a check item: CVbNotasDoc::OnAtualizaComando calls Check for it, which wx
    // allows on checkable items only.
    editar->AppendCheckItem(ID_ALTERAR_CONSULTAR, TextoParaWx("&Alterar/Consultar"),
                            TextoParaWx("Alterar/consultar registro na base de dados"));
    editar->Append(ID_LIMPAR, TextoParaWx("&Limpar"), TextoParaWx("Limpar campos"));
    editar->AppendSeparator();
    editar->Append(ID_GERAR_NOTA_FISCAL, TextoParaWx("Gerar &Nota Fiscal"),
                   TextoParaWx("Gerar Nota Fiscal"));
    editar->Append(ID_INTEGRAR_ESTOQUE, TextoParaWx("Integrar &Estoque"),
                   TextoParaWx("Integrar com Velmo Estoque"));
    editar->Append(ID_INTEGRAR_FINANCEIRO, TextoParaWx("Integrar &Financeiro"),
                   TextoParaWx("Integrar com Velmo Financeiro"));
    auto* exibir = new wxMenu;
    exibir->AppendCheckItem(ID_BARRA_FERRAMENTAS_NOTAS, TextoParaWx("Barra de &Ferramentas"),
                            TextoParaWx("Exibir ou ocultar barra de ferramentas"));
    exibir->AppendCheckItem(IdMenuWx(59393), TextoParaWx("Barra de &Status"));
    exibir->AppendSeparator();
    exibir->Append(ID_ATUALIZAR, TextoParaWx("&Atualizar\tF5"), TextoParaWx("Atualizar dados"));
    exibir->AppendSeparator();
    exibir->Append(ID_FILTRO_NOTAS, TextoParaWx("&Filtro..."), TextoParaWx("Configurar filtro"));
    auto* fiscal = new wxMenu;
    // A title on a wx menu bar opens a menu and sends no command itself, so the command sits in a
    // menu of one entry.
    fiscal->Append(ID_MENU_FISCAL_NOTAS, TextoParaWx("&Menu Fiscal..."),
                   TextoParaWx("Exibir Menu Fiscal"));
    // The bar takes ownership of each menu appended to it, so none is deleted here.
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, TextoParaWx("&Arquivo"));
    barra->Append(editar, TextoParaWx("&Editar"));
    barra->Append(exibir, TextoParaWx("E&xibir"));
    barra->Append(fiscal, TextoParaWx("&Menu Fiscal..."));
    barra->Append(CriaMenuAjuda(), TextoParaWx("Aj&uda"));
    TrocaBarraMenus(barra);
}
