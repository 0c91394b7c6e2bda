#include "vbtelas/kit/ConferenciaLayout.h"

#include <algorithm>
#include <sstream>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/arrstr.h>

#include "vbtelas/kit/AjusteRotulos.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/LarguraColunas.h"
#include "vbtelas/kit/QHBotaoConsulta.h"

namespace {

// Rows of a grid whose cells are measured: a screen shows no more at once.
constexpr int kLinhasGrade = 60;
constexpr int kMargemCelula = kMargemCelulaGrade;
constexpr int kMargemCabecalho = 4;

std::string Descreve(wxWindow* janela) {
    std::ostringstream s;
    s << TextoDeWx(janela->GetClassInfo() ? wxString(janela->GetClassInfo()->GetClassName())
                                          : wxString("?"));
    s << " " << janela->GetId();
    const wxString texto = wxControl::RemoveMnemonics(janela->GetLabel());
    if (!texto.empty()) s << " '" << TextoDeWx(texto) << "'";
    const wxRect r = janela->GetRect();
    s << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return s.str();
}

// Windows whose children are their own parts, measured (or not) as a whole.
bool EhComposto(wxWindow* janela) {
    return dynamic_cast<wxGrid*>(janela) || dynamic_cast<wxListCtrl*>(janela) ||
           dynamic_cast<wxComboCtrl*>(janela) || dynamic_cast<wxSpinCtrl*>(janela) ||
           dynamic_cast<wxStatusBar*>(janela) || dynamic_cast<wxToolBar*>(janela);
}

// The frame's own bars lie outside its client area by design.
bool EhBarraMoldura(wxWindow* janela) {
    wxFrame* moldura = dynamic_cast<wxFrame*>(janela->GetParent());
    return moldura &&
           (janela == moldura->GetStatusBar() || janela == moldura->GetToolBar());
}

// The widest line and the height of all lines of texto.
wxSize Extensao(wxWindow* janela, const wxString& texto, const wxFont& fonte) {
    wxSize total;
    for (const wxString& linha : wxSplit(texto, '\n', '\0')) {
        int x = 0, y = 0;
        janela->GetTextExtent(linha.empty() ? wxString(" ") : linha, &x, &y, nullptr, nullptr,
                              &fonte);
        total.x = std::max(total.x, x);
        total.y += y;
    }
    return total;
}

class Conferencia {
public:
    explicit Conferencia(std::vector<std::string>& saida) : m_saida(saida) {}

    void Janela(wxWindow* janela) {
        for (wxWindow* filho : janela->GetChildren()) {
            if (filho->IsTopLevel() || !filho->IsShown()) continue;
            Texto(filho);
            Selecao(filho);
            if (auto* grade = dynamic_cast<wxGrid*>(filho)) Grade(grade);
            if (!EhComposto(filho)) Janela(filho);
        }
        Sobreposicoes(janela);
        Fora(janela);
    }

private:
    void Falta(const std::string& linha) { m_saida.push_back(linha); }

    // A label, button, check box or radio button narrower or shorter than
    // its text; buttons and boxes also need their own frame or mark, which
    // their best size holds.
    void Texto(wxWindow* controle) {
        const bool rotulo = dynamic_cast<wxStaticText*>(controle) != nullptr;
        const bool botao = dynamic_cast<wxButton*>(controle) || dynamic_cast<wxCheckBox*>(controle) ||
                           dynamic_cast<wxRadioButton*>(controle);
        if (!rotulo && !botao) return;
        if (rotulo && controle->HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE |
                                        wxST_ELLIPSIZE_END))
            return;
        const wxString texto = wxControl::RemoveMnemonics(controle->GetLabel());
        if (texto.empty()) return;
        wxSize precisa = Extensao(controle, texto, controle->GetFont());
        const wxSize tem = rotulo ? controle->GetClientSize() : controle->GetSize();
        if (botao) {
            controle->InvalidateBestSize();
            precisa.x = std::max(precisa.x, controle->GetBestSize().x);
        }
        if (precisa.x <= tem.x && precisa.y <= tem.y) return;
        std::ostringstream s;
        s << "text cut: " << Descreve(controle) << " needs " << precisa.x << "x" << precisa.y;
        Falta(s.str());
    }

    // A drop-down narrower than the text it shows closed (its selection):
    // the open list is as wide as its widest item, so only the selection
    // must fit the room the control leaves beside its arrow button.
    void Selecao(wxWindow* controle) {
        wxString texto;
        wxControl* lista = nullptr;
        if (auto* combo = dynamic_cast<wxComboBox*>(controle)) {
            texto = combo->GetValue();
            lista = combo;
        } else if (auto* escolha = dynamic_cast<wxChoice*>(controle)) {
            texto = escolha->GetStringSelection();
            lista = escolha;
        }
        if (!lista || texto.empty()) return;
        const int precisa = Extensao(controle, texto, controle->GetFont()).x;
        // What the control needs beside its text (frame, padding, arrow).
        const int moldura = lista->GetSizeFromTextSize(0).x;
        const int tem = controle->GetSize().x - moldura;
        if (precisa <= tem) return;
        std::ostringstream s;
        s << "selection cut: " << Descreve(controle) << " '" << TextoDeWx(texto) << "' needs "
          << precisa + moldura << ", has " << controle->GetSize().x;
        Falta(s.str());
    }

    void Grade(wxGrid* grade) {
        const int colunas = grade->GetNumberCols();
        const int linhas = std::min(grade->GetNumberRows(), kLinhasGrade);
        const wxFont fonteCabecalho = grade->GetLabelFont();
        for (int c = 0; c < colunas; ++c) {
            const int largura = grade->GetColSize(c);
            if (largura <= 0) continue;
            const wxString cabecalho = grade->GetColLabelValue(c);
            if (grade->GetColLabelSize() > 0 && !cabecalho.empty()) {
                const wxSize e = Extensao(grade, cabecalho, fonteCabecalho);
                if (e.x + kMargemCabecalho > largura || e.y > grade->GetColLabelSize()) {
                    std::ostringstream s;
                    s << "header cut: " << Descreve(grade) << " column " << c << " '"
                      << TextoDeWx(cabecalho) << "' needs " << e.x + kMargemCabecalho << "x"
                      << e.y << ", has " << largura << "x" << grade->GetColLabelSize();
                    Falta(s.str());
                }
            }
            for (int l = 0; l < linhas; ++l) {
                if (grade->GetRowSize(l) <= 0) continue;
                const wxString valor = grade->GetCellValue(l, c);
                if (valor.empty()) continue;
                // The cell's renderer knows what it needs (a value cell keeps
                // room for its decimals and draws "#" when short of it).
                const int precisa = LarguraCelula(*grade, l, c);
                if (precisa + 2 * kMargemCelula <= largura) continue;
                std::ostringstream s;
                s << "value cut: " << Descreve(grade) << " row " << l << " column " << c << " '"
                  << TextoDeWx(valor) << "' needs " << precisa + 2 * kMargemCelula << ", has "
                  << largura;
                Falta(s.str());
                break;  // one cell a column says it
            }
        }
    }

    static bool Conta(wxWindow* filho) {
        return !filho->IsTopLevel() && filho->IsShown() && !EhBarraMoldura(filho) &&
               filho->GetSize().x > 0 && filho->GetSize().y > 0;
    }

    // A look-up button sits on its edit's right edge by design, where
    // CQHBotaoConsulta::Posicao places it.
    static bool Parceiros(wxWindow* a, wxWindow* b) {
        if (dynamic_cast<CQHBotaoConsulta*>(a)) std::swap(a, b);
        if (!dynamic_cast<CQHBotaoConsulta*>(b) || !dynamic_cast<wxTextCtrl*>(a)) return false;
        for (bool temas : {true, false})
            for (int indice = 0; indice < 3; ++indice)
                if (CQHBotaoConsulta::Posicao(a->GetRect(), indice, temas).GetPosition() ==
                    b->GetPosition())
                    return true;
        return false;
    }

    // Two shown siblings drawn on the same pixels. A static box encloses the
    // controls placed on it; the pages of a book share its place.
    void Sobreposicoes(wxWindow* pai) {
        if (dynamic_cast<wxBookCtrlBase*>(pai)) return;
        std::vector<wxWindow*> irmaos;
        for (wxWindow* filho : pai->GetChildren())
            if (Conta(filho) && !dynamic_cast<wxStaticBox*>(filho)) irmaos.push_back(filho);
        for (std::size_t i = 0; i < irmaos.size(); ++i)
            for (std::size_t j = i + 1; j < irmaos.size(); ++j) {
                if (Parceiros(irmaos[i], irmaos[j])) continue;
                const wxRect comum = irmaos[i]->GetRect().Intersect(irmaos[j]->GetRect());
                if (comum.width <= 0 || comum.height <= 0) continue;
                Falta("overlap: " + Descreve(irmaos[i]) + " and " + Descreve(irmaos[j]));
            }
    }

    // Controls the parent's client area does not hold. A scrolled form holds
    // its virtual area, but must show it whole: a user never sees what lies
    // below the fold.
    void Fora(wxWindow* pai) {
        // GTK places a book's pages in the coordinates of the book's parent.
        if (dynamic_cast<wxBookCtrlBase*>(pai)) return;
        wxSize area = pai->GetClientSize();
        if (dynamic_cast<wxScrollHelper*>(pai) && !EhComposto(pai)) {
            const wxSize virtual_ = pai->GetVirtualSize();
            if (virtual_.x > area.x || virtual_.y > area.y) {
                std::ostringstream s;
                s << "scrolls: " << Descreve(pai) << " shows " << area.x << "x" << area.y
                  << " of " << virtual_.x << "x" << virtual_.y;
                Falta(s.str());
            }
            area.IncTo(virtual_);
        }
        const wxRect cliente(wxPoint(0, 0), area);
        for (wxWindow* filho : pai->GetChildren()) {
            if (!Conta(filho)) continue;
            if (cliente.Contains(filho->GetRect())) continue;
            std::ostringstream s;
            s << "outside: " << Descreve(filho) << " in " << Descreve(pai) << " client "
              << area.x << "x" << area.y;
            Falta(s.str());
        }
    }

    std::vector<std::string>& m_saida;
};

}  // namespace

std::vector<std::string> ConfereLayout(wxWindow* janela, const wxSize& tela) {
    std::vector<std::string> saida;
    if (!janela) return saida;
    const wxSize tamanho = janela->GetSize();
    if (tamanho.x > tela.x || tamanho.y > tela.y) {
        std::ostringstream s;
        s << "too large: " << Descreve(janela) << " for a screen of " << tela.x << "x" << tela.y;
        saida.push_back(s.str());
    }
    if (dynamic_cast<wxDialog*>(janela) && LarguraTitulo(janela) > tamanho.x) {
        std::ostringstream s;
        s << "title cut: " << Descreve(janela) << " needs " << LarguraTitulo(janela);
        saida.push_back(s.str());
    }
    Conferencia(saida).Janela(janela);
    return saida;
}

bool SalvaCapturaTela(wxWindow* janela, const std::string& arquivo) {
    if (!janela) return false;
    const wxRect r = janela->GetScreenRect();
    if (r.width <= 0 || r.height <= 0) return false;
    wxBitmap imagem(r.width, r.height);
    {
        wxScreenDC tela;
        wxMemoryDC memoria(imagem);
        if (!memoria.Blit(0, 0, r.width, r.height, &tela, r.x, r.y)) return false;
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    return imagem.ConvertToImage().SaveFile(TextoParaWx(arquivo), wxBITMAP_TYPE_PNG);
}
