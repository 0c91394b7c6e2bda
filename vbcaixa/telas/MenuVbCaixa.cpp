/*
 * Builds the whole menu bar of the till in one pass, without handling any command: the items carry
 * only ids, and whoever binds those ids gives them their effect. Menus are filled first, then
 * submenus are hung on their parent and the menus on the bar.
 */
#include "vbcaixa/telas/MenuVbCaixa.h"

#include <wx/menu.h>

#include "framework/QHZVVelmoMainFrame.h"
#include "framework/RotinasFramework.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// Converts both texts for wx in one place, so the callers pass plain literals; check items must
// say so through the last argument.
void Item(wxMenu* menu, int id, const char* texto, const char* ajuda = "",
          wxItemKind tipo = wxITEM_NORMAL) {
    menu->Append(id, TextoParaWx(texto), TextoParaWx(ajuda), tipo);
}

}  // namespace

wxMenuBar* CriaMenuVbCaixa() {
    auto* arquivo = new wxMenu;
    Item(arquivo, ID_SAIR, "&Sair");

    auto* editar = new wxMenu;
    Item(editar, ID_CAIXA_ATUALIZA_BASE, "Atualização da &Base de Dados Local...",
         "Atualizar a base de dados local");
    Item(editar, ID_CAIXA_ENCERRAR_ECF, "&Encerrar ECF...", "Encerrar ECF");
    Item(editar, ID_CAIXA_NOTA_MANUAL, "&Modo Registro Nota Manual",
         "Editar modo Registro Nota Manual", wxITEM_CHECK);

    auto* exibir = new wxMenu;
    // Same command number as the frame's ID_VIEW_TOOLBAR_CAIXA, so the toggle and check mark bound
    // by CMainFrame work on this item.
    Item(exibir, ID_CAIXA_BARRA_FERRAMENTAS, "Barra de &Ferramentas", "", wxITEM_CHECK);
    Item(exibir, ID_CAIXA_BARRA_STATUS, "Barra de &Status", "", wxITEM_CHECK);
    Item(exibir, ID_CAIXA_SINCRONIZACOES, "&Sincronizações Pendentes...");
    Item(exibir, ID_CAIXA_POSICAO_FINANCEIRA, "&Posição Financeira...",
         "Exibir posição financeira");

    auto* gerenciais = new wxMenu;
    Item(gerenciais, ID_CAIXA_DAV_EMITIDOS, "DAV Emitidos...",
         "Relatório gerencial de DAVs emitidos");
    Item(gerenciais, ID_CAIXA_MEIOS_PAGAMENTO, "Meios de Pagamento...",
         "Relatório gerencial de meios de pagamento");
    auto* eletronicos = new wxMenu;
    Item(eletronicos, ID_CAIXA_ESPELHO_MFD, "&Espelho MFD...", "Arquivo eletrônico de espelho MFD");
    Item(eletronicos, ID_CAIXA_COTEPE, "&Ato COTEPE/ICMS 17/2004...",
         "Arquivo eletrônico Ato Cotepe/ICMS 17/2004");
    auto* relatorios = new wxMenu;
    relatorios->AppendSubMenu(gerenciais, TextoParaWx("Relatórios Gerenciais"));
    relatorios->AppendSubMenu(eletronicos, TextoParaWx("Arquivos Eletrônicos"));

    auto* ajuda = new wxMenu;
    // The joined string is a temporary that lives until the call ends, long enough for Item to
    // convert it.
    Item(ajuda, ID_AJUDA_PRODUTO, ("&Ajuda do " + GetNomeAplicacao()).c_str());
    Item(ajuda, ID_AJUDA_INDICE, "&Conteúdo e Índice");
    ajuda->AppendSeparator();
    Item(ajuda, ID_SOBRE, "&Sobre ");

    // Each Append hands its menu over to the bar, so deleting the bar deletes them too.
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, TextoParaWx("&Arquivo"));
    barra->Append(editar, TextoParaWx("&Editar"));
    barra->Append(exibir, TextoParaWx("E&xibir"));
    barra->Append(relatorios, TextoParaWx("&Relatórios"));
    barra->Append(ajuda, TextoParaWx("Aj&uda"));
    return barra;
}
