/*
 * Lays out and runs the shared look-up dialog from a VarianteConsulta. CriaControles makes the
 * optional controls only when their id is not 0; OnInitDialog connects the grid, has the derived
 * class bind it through PreparaGrade and sets the anchors; a search, by button or F3, goes through
 * Filtra. OK, Enter on the grid and a double click all end in Escolhe. Exceptions from start-up,
 * search, choice and resizing are caught and shown as an error message.
 */
#include "vbtelas/cadastros/QHConsultaDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <exception>

#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHGridConsulta.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/kit/TeclasWx.h"
#include "vbtelas/venda/GeometriaDialogo.h"

namespace {

constexpr uint32_t kVkF3 = 0x72;
// The client area of the largest look-up, in pixels.
const wxSize kMaiorConsulta(780, 540);
// Bottom and right edges, whatever the name suggests: the buttons keep their size and move with
// that corner.
constexpr uint32_t kTopoBaixo = CQHDlgAnchors::ANCORA_BASE | CQHDlgAnchors::ANCORA_DIREITA;
constexpr uint32_t kTodas = 15;
constexpr uint32_t kLados = CQHDlgAnchors::ANCORA_ESQUERDA | CQHDlgAnchors::ANCORA_DIREITA;

void Reporta(const std::exception& e, wxWindow* dono) {
    MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), dono);
}

}  // namespace

CQHConsultaDlg::CQHConsultaDlg(const VarianteConsulta& variante, wxWindow* pai)
    : CQHDialogEx(variante.idDialogo, pai), m_variante(variante) {
    SetTitulo(variante.titulo);
}

CQHConsultaDlg::~CQHConsultaDlg() = default;

void CQHConsultaDlg::CriaControles() {
    const VarianteConsulta& v = m_variante;
    SetTitle(TextoParaWx(v.titulo));
    // GTK's dialog units are larger than the design's: a look-up opens no
    // larger than the till's screen holds with its title bar.
    const wxSize maximo = ConvertPixelsToDialog(kMaiorConsulta);
    const int largura = std::min(v.largura, maximo.x);
    const int altura = std::min(v.altura, maximo.y);
    SetClientSize(RetanguloDlg(this, 0, 0, largura, altura).GetSize());
    auto lugar = [this](int x, int y, int cx, int cy) { return RetanguloDlg(this, x, y, cx, cy); };
    int topoGrade = 7;
    if (v.idNome) {
        const wxRect r = lugar(7, 7, largura - 14 - 64, 12);
        m_nome = new CQHEdit(this, static_cast<wxWindowID>(v.idNome));
        m_nome->SetSize(r);
        if (v.limiteNome > 0) m_nome->Modelo().limite = v.limiteNome;
        topoGrade = 24;
    }
    if (v.idConsultar) {
        const wxRect r = lugar(largura - 7 - 60, 6, 60, 14);
        new wxButton(this, static_cast<wxWindowID>(v.idConsultar), "Consultar (F3)", r.GetPosition(),
                     r.GetSize());
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnConsultar(); },
             static_cast<int>(v.idConsultar));
    }
    // The grid takes what the name row and the button row leave: in a 500 by 300 variant with a
    // name field, not cut by the limit above, it starts at y 24 and measures 486 by 248.
    const wxRect g = lugar(7, topoGrade, largura - 14, altura - topoGrade - 28);
    m_grade = CriaGrade(this, static_cast<wxWindowID>(v.idGrade));
    m_grade->SetSize(g);
    m_grade->PermitirDblClk();
    if (v.idContagem) {
        const wxRect rr = lugar(7, altura - 18, 50, 10);
        new wxStaticText(this, static_cast<wxWindowID>(v.idRotuloContagem), "Nr. Registros:",
                         rr.GetPosition(), rr.GetSize());
        const wxRect rc = lugar(58, altura - 18, 60, 10);
        m_contagem = new wxStaticText(this, static_cast<wxWindowID>(v.idContagem), wxString(),
                                      rc.GetPosition(), rc.GetSize());
    }
    const wxRect ok = lugar(largura - 7 - 50 - 4 - 50, altura - 21, 50, 14);
    auto* botaoOk = new wxButton(this, IDOK, "OK", ok.GetPosition(), ok.GetSize());
    botaoOk->SetDefault();
    const wxRect cancela = lugar(largura - 7 - 50, altura - 21, 50, 14);
    new wxButton(this, IDCANCEL, "Cancelar", cancela.GetPosition(), cancela.GetSize());
    Bind(wxEVT_SIZE, &CQHConsultaDlg::OnTamanho, this);
}

// Connections and session go in before PreparaGrade, which may read through them; the list is
// bound before the rows are counted; the anchors are set while the controls still have their first
// positions. A failure is shown and the base's result is still returned.
bool CQHConsultaDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        PreparaGrade();
        m_grade->OnInitialUpdate();
        m_ancoras.SetParent(this);
        if (m_nome) m_ancoras.SetAnchor(m_variante.idNome, kLados);
        m_ancoras.SetAnchor(m_variante.idGrade, kTodas);
        for (uint32_t id : {uint32_t{IDOK}, uint32_t{IDCANCEL}, m_variante.idConsultar})
            if (id) m_ancoras.SetAnchor(id, kTopoBaixo);
        for (uint32_t id : {m_variante.idRotuloContagem, m_variante.idContagem})
            if (id) m_ancoras.SetAnchor(id, CQHDlgAnchors::ANCORA_BASE);
        AtualizaGrade();
        if (m_grade->GetNumeroLinhas() > 0) m_grade->SelecionaLinha(1, false);
    } catch (const std::exception& e) {
        Reporta(e, this);
    }
    return r;
}

void CQHConsultaDlg::AtualizaGrade() {
    m_grade->AtualizaLinhas();
    if (m_contagem) m_contagem->SetLabel(TextoParaWx(Contagem()));
}

// Freeze needs a Thaw on both paths, so a throwing Filtra thaws the grid before the error goes on
// to the outer catch. When rows were kept the focus goes to the first one, otherwise back to the
// name field for another try.
void CQHConsultaDlg::OnConsultar() {
    if (!m_nome) return;
    try {
        wxBusyCursor espera;
        m_grade->Freeze();
        bool algum = false;
        try {
            algum = Filtra(m_nome->GetText());
        } catch (...) {
            m_grade->Thaw();
            throw;
        }
        m_grade->Thaw();
        AtualizaGrade();
        if (!algum) {
            m_nome->SetFocus();
        } else {
            m_grade->SetFocus();
            m_grade->SelecionaLinha(1, false);
        }
    } catch (const std::exception& e) {
        Reporta(e, this);
    }
}

// F3 is taken only when there is a name field and neither Ctrl nor Alt is down; true tells the
// caller that the key was used up.
bool CQHConsultaDlg::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    if (m_nome && tecla.teclaPressionada && tecla.tecla == kVkF3 && !tecla.ctrl && !tecla.alt) {
        OnConsultar();
        return true;
    }
    // Enter on the list takes its highlighted row, as a double click does.
    if (EnterEm(tecla, foco, m_grade)) {
        OnOK();
        return true;
    }
    return CQHDialogEx::PreTranslateMessage(tecla, foco);
}

// The choice comes before the base OnOK, so an Escolhe that throws leaves the dialog open. Without
// a grid the index is -1, meaning no row.
void CQHConsultaDlg::OnOK() {
    try {
        Escolhe(m_grade ? m_grade->GetPosicaoRegistroSelecionado() : -1);
    } catch (const std::exception& e) {
        Reporta(e, this);
        return;
    }
    CQHDialogEx::OnOK();
}

void CQHConsultaDlg::OnCancel() {
    Cancela();
    CQHDialogEx::OnCancel();
}

// Skip lets wxWidgets go on with its own size handling. The anchors have no parent until
// OnInitDialog sets it, so size events that come earlier change nothing.
void CQHConsultaDlg::OnTamanho(wxSizeEvent& evento) {
    evento.Skip();
    try {
        if (m_ancoras.GetParent()) m_ancoras.Refresh();
    } catch (const std::exception& e) {
        Reporta(e, this);
    }
}
