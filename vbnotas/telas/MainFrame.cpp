#include "vbnotas/telas/MainFrame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "vbnotas/telas/VbNotasDoc.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

struct Ferramenta {
    int id;
    const char* arte;
    const char* dica;
    const char* prompt;
};

// Tool bar 128 (0: separator).
const Ferramenta kFerramentas[] = {
    {ID_ABRIR_EMPRESA, wxART_FILE_OPEN, "Abrir Empresa", "Abrir empresa"},
    {ID_FECHAR_EMPRESA, wxART_CLOSE, "Fechar Empresa", "Fechar empresa"},
    {0, nullptr, nullptr, nullptr},
    {ID_INCLUIR, wxART_NEW, "Incluir", "Incluir registro na base de dados"},
    {ID_ALTERAR_CONSULTAR, wxART_EDIT, "Alterar/Consultar",
     "Alterar/consultar registro na base de dados"},
    {ID_REMOVER_NF, wxART_DELETE, "Remover NF", "Remover nota fiscal não emitida"},
    {ID_LIMPAR, wxART_UNDO, "Limpar", "Limpar campos"},
    {0, nullptr, nullptr, nullptr},
    {ID_FILTRO_NOTAS, wxART_FIND, "Filtro", "Configurar filtro"},
};

}  // namespace

CMainFrame::CMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : CQHZVVelmoMainFrame(gerenciador, titulo) {
    CriaMenu();
    CriaBarraFerramentas();
    wxAcceleratorEntry f5(wxACCEL_NORMAL, WXK_F5, ID_ATUALIZAR);
    SetAcceleratorTable(wxAcceleratorTable(1, &f5));
    LigaComandosJanela();
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            if (!m_ferramentas) return;
            m_ferramentas->Show(!m_ferramentas->IsShown());
            SendSizeEvent();
        },
        ID_BARRA_FERRAMENTAS_NOTAS);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) { e.Check(m_ferramentas && m_ferramentas->IsShown()); },
        ID_BARRA_FERRAMENTAS_NOTAS);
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
    fiscal->Append(ID_MENU_FISCAL_NOTAS, TextoParaWx("&Menu Fiscal..."),
                   TextoParaWx("Exibir Menu Fiscal"));
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, TextoParaWx("&Arquivo"));
    barra->Append(editar, TextoParaWx("&Editar"));
    barra->Append(exibir, TextoParaWx("E&xibir"));
    barra->Append(fiscal, TextoParaWx("&Menu Fiscal..."));
    barra->Append(CriaMenuAjuda(), TextoParaWx("Aj&uda"));
    TrocaBarraMenus(barra);
}

void CMainFrame::CriaBarraFerramentas() {
    m_ferramentas = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY);
    if (!m_ferramentas) return;
    m_ferramentas->SetToolBitmapSize(wxSize(16, 15));
    for (const Ferramenta& f : kFerramentas) {
        if (f.id == 0) {
            m_ferramentas->AddSeparator();
            continue;
        }
        const bool marca = f.id == ID_INCLUIR || f.id == ID_ALTERAR_CONSULTAR;
        m_ferramentas->AddTool(f.id, TextoParaWx(f.dica),
                               wxArtProvider::GetBitmap(f.arte, wxART_TOOLBAR, wxSize(16, 15)),
                               TextoParaWx(f.dica), marca ? wxITEM_CHECK : wxITEM_NORMAL);
        m_ferramentas->SetToolLongHelp(f.id, TextoParaWx(f.prompt));
    }
    m_ferramentas->Realize();
}
