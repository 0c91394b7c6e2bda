/*
 * Lets the operator pick one document from a list that the caller already holds. Executa takes the
 * list out of the lookup context, runs the dialog and writes the chosen key back on IDOK.
 * OnInitDialog builds the model from the list and the mode, so both setters must run before it;
 * the grid shows the same list, and OK turns its selected position into a key through the model.
 */
#include "vbtelas/venda/QHConsultaPVDAVDlg.h"

#include <wx/button.h>

#include <algorithm>
#include <any>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/TeclasWx.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/kit/LarguraColunas.h"
#include "vbtelas/venda/QHGridPVDAV.h"

using namespace dialogo_venda;

namespace {
using M = ModeloConsultaPVDAV;
// Design size in dialog units; CriaControles reduces it when the screen limit is smaller.
constexpr int kLargura = 500;
constexpr int kAltura = 250;
// The client area of the largest look-up, in pixels.
const wxSize kMaiorConsulta(780, 540);
constexpr uint32_t kTodas = 15;
constexpr uint32_t kDireitaBase = CQHDlgAnchors::ANCORA_BASE | CQHDlgAnchors::ANCORA_DIREITA;
}  // namespace

CQHConsultaPVDAVDlg::CQHConsultaPVDAVDlg(wxWindow* pai) : CQHDialogEx(M::IDD, pai) {}

CQHConsultaPVDAVDlg::~CQHConsultaPVDAVDlg() = default;

void CQHConsultaPVDAVDlg::CriaControles() {
    // No larger than the till's screen holds with its title bar, as the
    // record look-ups.
    const wxSize maximo = ConvertPixelsToDialog(kMaiorConsulta);
    const int largura = std::min(kLargura, maximo.x);
    const int altura = std::min(kAltura, maximo.y);
    SetClientSize(RetanguloDlg(this, 0, 0, largura, altura).GetSize());
    m_grade = new CQHGridPVDAV(this, M::IDC_GRID);
    // At the full 500 by 250 the grid is 486 by 215 and ends at 222, which leaves 7 units above
    // the buttons at 229.
    m_grade->SetSize(RetanguloDlg(this, 7, 7, largura - 14, altura - 35));
    m_grade->PermitirDblClk();
    // Counted back from the right edge: margin 7, Cancel 50, gap 4, OK 50. With a width of 500, OK
    // starts at 389 and Cancel at 443.
    const wxRect ok = RetanguloDlg(this, largura - 7 - 50 - 4 - 50, altura - 21, 50, 14);
    auto* botaoOk = new wxButton(this, IDOK, "OK", ok.GetPosition(), ok.GetSize());
    botaoOk->SetDefault();
    const wxRect cancela = RetanguloDlg(this, largura - 7 - 50, altura - 21, 50, 14);
    new wxButton(this, IDCANCEL, "Cancelar", cancela.GetPosition(), cancela.GetSize());
    Bind(wxEVT_SIZE, &CQHConsultaPVDAVDlg::OnTamanho, this);
}

bool CQHConsultaPVDAVDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        AtualizarTitulo();
        m_modelo = std::make_unique<M>(m_lista, m_somentePreVenda);
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->SetLista(m_lista);
        m_grade->OnInitialUpdate();
        // Until the parent is set here, OnTamanho leaves the layout alone; sizing events can
        // arrive before the controls have their anchors.
        m_ancoras.SetParent(this);
        m_ancoras.SetAnchor(M::IDC_GRID, kTodas);
        m_ancoras.SetAnchor(IDOK, kDireitaBase);
        m_ancoras.SetAnchor(IDCANCEL, kDireitaBase);
        if (m_modelo->OcultaTipo()) {
            const int tipo = m_grade->GetPosNaGrid("Tipo");
            // The column is found by a position counted from 0, while the call that hides it
            // expects one more: position 2 hides column 3. A negative position means there is no
            // such column.
            if (tipo >= 0) m_grade->GetGridCore()->OcultaColuna(tipo + 1, true);
        }
        m_grade->AtualizaLinhas();
        // The widths depend on the cell texts, so this follows the filling of the rows.
        AlargaColunasAoConteudo(*m_grade);
        const long linha = m_modelo->LinhaInicial();
        if (linha > 0) m_grade->SelecionaLinha(static_cast<unsigned long>(linha), false);
    });
    // The keyboard starts on the list: arrows pick, Enter takes OK.
    m_grade->SetFocus();
    return r;
}

void CQHConsultaPVDAVDlg::OnTamanho(wxSizeEvent& evento) {
    // Skip lets wxWidgets carry on with its own handling of the resize.
    evento.Skip();
    Protegido(this, [&] {
        if (m_ancoras.GetParent()) m_ancoras.Refresh();
    });
}

bool CQHConsultaPVDAVDlg::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // Enter on the grid is taken before the base class sees the key, and acts as OK.
    if (EnterEm(tecla, foco, m_grade)) {
        OnOK();
        return true;
    }
    return CQHDialogEx::PreTranslateMessage(tecla, foco);
}

void CQHConsultaPVDAVDlg::OnOK() {
    Protegido(this, [&] {
        // The model turns the grid position into a key. The dialog then ends with IDOK in either
        // case, and without a model the key reads as 0.
        if (m_modelo) m_modelo->Confirma(m_grade->GetPosicaoRegistroSelecionado());
    });
    if (IsModal()) EndModal(IDOK);
}

void CQHConsultaPVDAVDlg::OnCancel() {
    if (m_modelo) m_modelo->Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHConsultaPVDAVDlg::Executa(const ContextoTela& contexto) {
    // The pointer form of any_cast gives null for another content type instead of throwing. The
    // content is itself a pointer, so both levels are tested before use.
    auto* const* lista = contexto.consulta
                             ? std::any_cast<T_Lista<CQHDadosPVDAV>*>(&contexto.consulta->lista)
                             : nullptr;
    if (!lista || !*lista) return IDCANCEL;
    // The key field that opened it gets the keyboard back afterwards (the
    // key field hands no parent).
    wxWindow* foco = wxWindow::FindFocus();
    // Without a parent, the window that holds the focused control becomes the owner.
    wxWindow* dono = contexto.pai ? contexto.pai : (foco ? wxGetTopLevelParent(foco) : nullptr);
    CQHConsultaPVDAVDlg dlg(dono);
    dlg.SetListaPVDAV(*lista);
    dlg.SetSomentePreVenda(contexto.consulta->modoPreVenda);
    dlg.SetTitulo(contexto.consulta->titulo);
    dlg.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, true);
    if (contexto.conexoes) dlg.SetConexoes(contexto.conexoes);
    const int r = dlg.InicializaDlg();
    // The key is copied out while the dialog still exists; after a cancel the context's key is
    // left untouched.
    if (r == IDOK) contexto.consulta->chaveEscolhida = dlg.GetChaveSelecionada();
    if (dono) dono->Raise();
    if (foco) foco->SetFocus();
    return r;
}
