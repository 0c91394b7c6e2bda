/*
 * Shows the received cheques in a grid, lets the operator mark them and withdraws the marked ones.
 * The window holds no cheque data: it turns clicks and grid rows into calls on the logic object,
 * then copies the logic's texts back into the labels and button captions. That object is created
 * in OnInitDialog, so every handler checks for it before use. Confirming refreshes the grid and
 * leaves the dialog open; only cancelling ends the modal loop here.
 */
#include "vbtelas/venda/QHRetiradaChequesDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHGridRetiradaCheques.h"

namespace {
using A = CQHDlgAnchors;
// Tied to all four edges, a control grows and shrinks with the window.
constexpr uint32_t kTodas =
    A::ANCORA_TOPO | A::ANCORA_ESQUERDA | A::ANCORA_BASE | A::ANCORA_DIREITA;
}  // namespace

CQHRetiradaChequesDlg::CQHRetiradaChequesDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai)
    : CQHDialogEx(IDD, pai), m_motor(motor) {}

CQHRetiradaChequesDlg::~CQHRetiradaChequesDlg() {
    // Here, while OnFinaliza is still this class's.
    if (EstaInicializado()) Finaliza();
}

// Runs a handler's body and shows a std::exception as an error message instead of letting it
// escape into the event loop. A return inside the body leaves only that body, so code after the
// call still runs, as in OnInitDialog and OnCancel.
template <class F>
void CQHRetiradaChequesDlg::Protege(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}

// Positions are in dialog units with a margin of 7: the box starts at 7 and is 326 wide, which
// ends at 333 and leaves 7 of the 340. The right-hand buttons end at the same 333 (273 + 60).
void CQHRetiradaChequesDlg::CriaControles() {
    SetTitle("Retirada Cheques");
    SetClientSize(RetanguloDlg(this, 0, 0, 340, 200).GetSize());
    const wxRect caixa = RetanguloDlg(this, 7, 7, 326, 150);
    new wxStaticBox(this, 13480, "Cheques Recebidos", caixa.GetPosition(), caixa.GetSize());
    m_grade = new CQHGridRetiradaCheques(this, 13473);
    m_grade->SetSize(RetanguloDlg(this, 14, 19, 312, 132));
    auto texto = [this](int id, const char* t, int x, int y, int cx, long estilo = 0) {
        const wxRect r = RetanguloDlg(this, x, y, cx, 10);
        return new wxStaticText(this, id, TextoParaWx(t), r.GetPosition(), r.GetSize(), estilo);
    };
    texto(13476, "Valor Total dos Cheques:", 7, 164, 85);
    // Without auto-resize the label keeps its width when the amount changes, so the right-aligned
    // figures stay in their column.
    m_total = texto(13474, "0,00", 92, 164, 50, wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    texto(13479, "Valor Total Marcados:", 7, 180, 85);
    m_marcados = texto(13475, "0,00", 92, 180, 50, wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    // Wide enough for "Marcar Todos" in GTK's default font.
    auto botao = [this](int id, const char* t, int x, int y) {
        const wxRect r = RetanguloDlg(this, x, y, 60, 14);
        return new wxButton(this, id, TextoParaWx(t), r.GetPosition(), r.GetSize());
    };
    m_marcar = botao(13478, "Marcar", 210, 162);
    m_marcarTodos = botao(13477, "Marcar Todos", 273, 162);
    botao(IDOK, "&Retirar", 210, 180)->SetDefault();
    botao(IDCANCEL, "&Cancelar", 273, 180);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnMarcar(); }, 13478);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnMarcarTodos(); }, 13477);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Skip lets the default size handling run too. The anchors have no parent until
        // OnInitDialog sets it, so size events that arrive earlier, while the window is being
        // built, do not move the controls.
        e.Skip();
        if (m_ancoras.GetParent()) m_ancoras.Refresh();
    });
}

bool CQHRetiradaChequesDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protege([this] {
        // The logic has to exist and be opened before the grid is set up, because the grid's list
        // and marks are both obtained from it below.
        m_logica = std::make_unique<CQHLogicaRetiradaCheques>(m_motor, GetConexoes());
        m_logica->Abre(static_cast<wxWindow*>(this));
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->SetTipoSelecaoGrid(CQHGrid::SelecaoMultipla);
        m_grade->SetLista(m_logica->GetPtrCheques());
        m_grade->SetMarcas(m_logica->GetPtrMarcas());
        m_grade->OnInitialUpdate();
        m_ancoras.SetParent(this);
        for (int id : {13473, 13480}) m_ancoras.SetAnchor(id, kTodas);
        for (int id : {13474, 13476, 13475, 13479}) m_ancoras.SetAnchor(id, A::ANCORA_BASE);
        for (int id : {13477, 13478, IDOK, IDCANCEL})
            m_ancoras.SetAnchor(id, A::ANCORA_BASE | A::ANCORA_DIREITA);
        m_grade->AtualizaLinhas();
        Mostra();
    });
    return r;
}

// Uses the logic without a check, so call it only once the logic exists. The button captions are
// included because the logic chooses their wording as well.
void CQHRetiradaChequesDlg::Mostra() {
    m_total->SetLabel(TextoParaWx(m_logica->GetTextoTotal()));
    m_marcados->SetLabel(TextoParaWx(m_logica->GetTextoMarcados()));
    m_marcar->SetLabel(TextoParaWx(m_logica->GetLegendaMarcar()));
    m_marcarTodos->SetLabel(TextoParaWx(m_logica->GetLegendaMarcarTodos()));
}

void CQHRetiradaChequesDlg::OnClickedBtnMarcar() {
    Protege([this] {
        if (!m_logica) return;
        // The logic knows records, not grid positions, so each selected row number is translated
        // to its row ID first.
        std::vector<uint32_t> linhas;
        m_grade->GetLinhasSelecionadas(linhas);
        std::vector<long> registros;
        for (uint32_t l : linhas) registros.push_back(m_grade->GetIDLinha(l));
        m_logica->Marcar(registros);
        // The rows are still the same ones, so a repaint is enough here; OnOK, after a withdrawal,
        // has to update the rows themselves.
        m_grade->ForceRefresh();
        Mostra();
    });
}

void CQHRetiradaChequesDlg::OnClickedBtnMarcarTodos() {
    Protege([this] {
        if (!m_logica) return;
        m_logica->MarcarTodos();
        m_grade->ForceRefresh();
        Mostra();
    });
}

// Selection notices from another grid, without a list, or sent before the logic exists are
// ignored. Otherwise the selection goes to the logic as record IDs, and only the caption of the
// mark button is refreshed.
void CQHRetiradaChequesDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, bool,
                                                   const std::vector<uint32_t>* linhas) {
    if (idGrid != 13473 || !linhas || !m_logica) return;
    Protege([&] {
        std::vector<long> registros;
        for (uint32_t l : *linhas) registros.push_back(m_grade->GetIDLinha(l));
        m_logica->LinhasSelecionadas(registros);
        m_marcar->SetLabel(TextoParaWx(m_logica->GetLegendaMarcar()));
    });
}

void CQHRetiradaChequesDlg::OnOK() {
    Protege([this] {
        if (!m_logica) return;
        bool retirou = false;
        {
            wxBusyCursor espera;
            retirou = m_logica->Retirar();
        }
        // When nothing was withdrawn, the grid, the marks and the totals on screen are left as
        // they are.
        if (!retirou) return;
        m_grade->AtualizaLinhas();
        Mostra();
    });
}

void CQHRetiradaChequesDlg::OnCancel() {
    Protege([this] {
        if (m_logica) m_logica->Cancela();
    });
    // Outside Protege, so the dialog closes even when Cancela throws. EndModal is valid only while
    // a modal loop is running, hence the test.
    if (IsModal()) EndModal(IDCANCEL);
}

long CQHRetiradaChequesDlg::OnFinaliza() {
    // The logic is null when the dialog is finalised without OnInitDialog having created it. It
    // ends before the base class does its own part.
    if (m_logica) m_logica->Finaliza();
    return CQHDialogEx::OnFinaliza();
}
