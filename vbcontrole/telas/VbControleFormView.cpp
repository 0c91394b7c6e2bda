/*
 * Builds the COO-log panel and sizes the frame around it, then links the document's printer access
 * to what the user sees. Initialisation decides whether the hidden frame appears or the program is
 * set to close. After that, each click on "Visualizar" sends the two dates to the document, which
 * fills the grid's own list, and the grid reloads from it.
 */
#include "vbcontrole/telas/VbControleFormView.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCMainFrame.h"
#include "plataforma/TiposWin.h"
#include "vbcontrole/telas/VbControleDoc.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHGridLogCOO.h"
#include "vbtelas/kit/RotinasTela.h"

void CVbControleFormView::CriaControles(wxWindow* f) {
    auto* grupo = new wxStaticBoxSizer(
        new wxStaticBox(f, kIdGrupo,
                        TextoParaWx("Registros de Log do COO - Uso Exclusivo do Fisco")),
        wxVERTICAL);
    // The edits, the button and the grid are children of the static box, not of the form, because
    // the box's sizer lays them out inside it.
    wxWindow* caixa = grupo->GetStaticBox();
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(caixa, wxID_ANY, TextoParaWx("Data Inicial:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_inicio = new CQHEditData(caixa, kIdDataInicial);
    linha->Add(m_inicio, 0, wxRIGHT, 10);
    linha->Add(new wxStaticText(caixa, wxID_ANY, TextoParaWx("Data Final:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_fim = new CQHEditData(caixa, kIdDataFinal);
    linha->Add(m_fim, 0, wxRIGHT, 10);
    auto* visualizar = new wxButton(caixa, kIdVisualizar, TextoParaWx("Visualizar"));
    visualizar->Bind(wxEVT_BUTTON,
                     [this](wxCommandEvent&) { Protege([this] { OnClickedBtnVisualizar(); }); });
    linha->Add(visualizar, 0);
    grupo->Add(linha, 0, wxALL, 6);
    m_grid = new CQHGridLogCOO(caixa, kIdGrid);
    m_grid->SetMinSize(wxSize(560, 220));
    grupo->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    coluna->Add(grupo, 1, wxEXPAND | wxALL, 7);
    coluna->Add(new wxButton(f, IDCANCEL, TextoParaWx("Fechar (ESC)")), 0,
                wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 7);
    f->SetSizer(coluna);
    // Comes before the widths are measured: the sum below reads the columns as the grid has set
    // them up.
    m_grid->OnInitialUpdate();
    // Every column shows without scrolling sideways (they grow to their
    // titles in the display's font).
    int largura = m_grid->GetRowLabelSize() +
                  wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid) + 4;
    for (int c = 0; c < m_grid->GetNumberCols(); ++c) largura += m_grid->GetColSize(c);
    // Replaces the provisional minimum above and never goes below it: a sum of 500 gives 560, a
    // sum of 700 gives 700.
    m_grid->SetMinSize(wxSize(std::max(560, largura), 220));
    // The first placement is the launcher's small one: the frame never
    // opens smaller than the whole panel, "Fechar (ESC)" and every column.
    if (wxWindow* moldura = wxGetTopLevelParent(f)) {
        // Read only after the grid has its final minimum, since the column's least size includes
        // it.
        moldura->SetMinClientSize(coluna->GetMinSize());
        // Asking for the current size again makes the new minimum count at once, so a smaller
        // frame grows.
        moldura->SetSize(moldura->GetSize());
    }
}

void CVbControleFormView::OnInicializa() {
    CQHZVVelmoFormView::OnInicializa();
    auto* documento = dynamic_cast<CVbControleDoc*>(GetDocument());
    if (documento == nullptr) return;
    CQHAcessoECF& ecf = documento->GetAcessoECF();
    if (!ecf.InicializaAcesso(false, true)) {
        // The number comes from the connection's last error, or is 0 when no connection exists.
        const uint32_t numero =
            ecf.GetConexoes() ? ecf.GetConexoes()->GetUltimoErro()->GetCodigoErro() : 0;
        MostraMensagem(GetFormulario(), static_cast<int32_t>(numero), MB_OK | MB_ICONWARNING);
        // The window was never shown: the program ends after the notice.
        SetFechaAoReinicializar(true);
        return;
    }
    if (wxWindow* moldura = wxTheApp->GetTopWindow()) moldura->Show(true);
}

void CVbControleFormView::OnClickedBtnVisualizar() {
    auto* documento = dynamic_cast<CVbControleDoc*>(GetDocument());
    // This method is public, so it can be called before the controls exist; the grid stands for
    // all three.
    if (documento == nullptr || m_grid == nullptr) return;
    CursorEspera espera;
    // The grid's own list goes to the search, so the records need no copying afterwards.
    T_Lista<CQHDadosControleEmissorECF>* lista = m_grid->GetListaDados();
    const long status =
        documento->BuscaLogCOO(static_cast<uint32_t>(m_inicio->GetDataComoNumero()),
                               static_cast<uint32_t>(m_fim->GetDataComoNumero()), lista);
    // Only a negative status is a failure; zero goes on to the reload. On failure the grid is not
    // reloaded.
    if (status < 0) {
        MostraMensagem(GetFormulario(), 179, MB_OK | MB_ICONWARNING);
        return;
    }
    m_grid->OnCarregarArray();
}
