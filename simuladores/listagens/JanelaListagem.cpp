#include "simuladores/listagens/JanelaListagem.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/ProcessosSistema.h"

namespace {

// The window's width, whole on a 1024x768 screen, and the room around its
// view.
constexpr int kLargura = 900;
constexpr int kMargem = 8;

// Our literals and the report's texts are Windows-1252 bytes.
wxString Wx(const std::string& texto) { return wxString::FromUTF8(listagens::ParaUtf8(texto)); }

// A path comes as the system has it (UTF-8), never through the conversion.
void Aviso(wxWindow* pai, const std::string& texto, const std::string& caminho) {
    wxMessageBox(Wx(texto) + wxString::FromUTF8(caminho), "VbListagens", wxOK | wxICON_WARNING,
                 pai);
}

}  // namespace

CJanelaListagem::CJanelaListagem(const listagens::Listagem& listagem,
                                 const std::string& caminhoRelatorio)
    : wxFrame(nullptr, wxID_ANY, Wx("VbListagens - Relatório " + listagem.codigo)),
      m_listagem(listagem),
      m_caminhoRelatorio(caminhoRelatorio) {
    auto* painel = new wxPanel(this);
    m_texto = new wxTextCtrl(painel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
    m_texto->SetFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    // A row wider than the view goes on to further lines ("Total de Vendas"
    // had its amounts past the right edge): the characters of the teletype
    // font the view holds beside its margins and scroll bar.
    const int barra = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_texto), 16);
    const int letra = std::max(m_texto->GetTextExtent("0").x, 1);
    const int colunas = (kLargura - 2 * kMargem - barra - kMargem) / letra;
    m_texto->SetValue(Wx(listagens::Formata(m_listagem, static_cast<size_t>(colunas))));
    auto* imprimir = new wxButton(painel, wxID_ANY, "&Imprimir");
    auto* salvar = new wxButton(painel, wxID_ANY, "&Salvar");
    auto* fechar = new wxButton(painel, wxID_CLOSE, "&Fechar");
    imprimir->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImprimir(); });
    salvar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSalvar(); });
    fechar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CHAR_HOOK, &CJanelaListagem::OnTecla, this);

    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    botoes->Add(imprimir, 0, wxRIGHT, 8);
    botoes->Add(salvar, 0, wxRIGHT, 8);
    botoes->Add(fechar, 0);
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    coluna->Add(m_texto, 1, wxEXPAND | wxALL, kMargem);
    coluna->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kMargem);
    painel->SetSizer(coluna);
    CreateStatusBar();
    SetStatusText(Wx(m_listagem.razaoSocial));
    // Whole on a 1024x768 screen, with room for a panel or task bar.
    SetSize(wxSize(kLargura, 620));
    SetMinSize(wxSize(480, 320));
    Centre();
    m_texto->SetFocus();
}

std::string CJanelaListagem::TextoMostrado() const { return m_texto->GetValue().utf8_string(); }

std::string CJanelaListagem::Imprime(bool abreVisualizador) {
    const std::string caminho = listagens::CaminhoPDF(m_caminhoRelatorio);
    if (!gravacao::Grava(caminho, listagens::RelatorioPDF(m_listagem), 0600)) {
        Aviso(this, "Não foi possível gravar o PDF do relatório em ", caminho);
        return {};
    }
    SetStatusText(Wx("PDF gravado em ") + wxString::FromUTF8(caminho));
    if (abreVisualizador) {
        // The opener may fail long after this returns: the box comes on the
        // window's own thread.
        processossistema::AbreComVisualizador(caminho, [caminho](const std::string&) {
            if (wxTheApp == nullptr) return;
            wxTheApp->CallAfter([caminho] {
                wxMessageBox(Wx("Nenhum visualizador de PDF foi aberto.\nO relatório foi "
                                "gravado em:\n") + wxString::FromUTF8(caminho),
                             Wx("VbListagens - Impressão"), wxOK | wxICON_INFORMATION);
            });
        });
    }
    return caminho;
}

bool CJanelaListagem::Salva(const std::string& caminho) {
    if (!gravacao::Grava(caminho, listagens::TextoSalvo(m_listagem), 0600)) {
        Aviso(this, "Não foi possível salvar o relatório em ", caminho);
        return false;
    }
    SetStatusText(Wx("Relatório salvo em ") + wxString::FromUTF8(caminho));
    return true;
}

void CJanelaListagem::OnImprimir() { Imprime(); }

void CJanelaListagem::OnSalvar() {
    wxFileDialog dialogo(this, Wx("Salvar relatório"), wxGetHomeDir(),
                         Wx(m_listagem.codigo) + ".txt", "Texto (*.txt)|*.txt|Todos (*)|*",
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialogo.ShowModal() != wxID_OK) return;
    Salva(dialogo.GetPath().utf8_string());
}

void CJanelaListagem::OnTecla(wxKeyEvent& evento) {
    if (evento.GetKeyCode() == WXK_ESCAPE) {
        Close();
        return;
    }
    evento.Skip();
}
