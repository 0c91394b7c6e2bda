/*
 * Displays three read-only amounts and closes on confirmation or cancel. CriaControles lays out
 * the rows, then OnInitDialog formats them, runs the logic's Abre and shows the figures it
 * returns. OnOK and OnCancel each inform the logic object before ending the modal loop, so the
 * caller gets its result after that work is done.
 */
#include "vbtelas/venda/QHFinalizacaoCupomFiscalDlg.h"

#include <exception>

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"

CQHFinalizacaoCupomFiscalDlg::CQHFinalizacaoCupomFiscalDlg(CQHControleEmissaoCupomFiscal& motor,
                                                           wxWindow* pai)
    : CQHDialogEx(IDD, pai), m_logica(motor) {}

CQHFinalizacaoCupomFiscalDlg::~CQHFinalizacaoCupomFiscalDlg() = default;

// Gives access to a value edit by its control id; any other id yields null, as does a valid one
// before CriaControles has run.
CQHEditValor* CQHFinalizacaoCupomFiscalDlg::Edit(int id) const {
    switch (id) {
        case 13336: return m_total;
        case 13337: return m_recebido;
        case 13338: return m_troco;
        default: return nullptr;
    }
}

void CQHFinalizacaoCupomFiscalDlg::CriaControles() {
    SetTitle(TextoParaWx("Finalização"));
    SetClientSize(RetanguloDlg(this, 0, 0, 232, 96).GetSize());
    const wxFont fonte = FonteArial(22);
    // One entry per row, 22 units apart: 7, 29 and 51.
    const struct {
        int idRotulo;
        const char* rotulo;
        int idValor;
        int y;
        wxColour cor;
    } linhas[] = {
        {13339, "Total:", 13336, 7, wxColour(255, 0, 0)},
        {13340, "Recebido:", 13337, 29, wxColour(0, 150, 0)},
        {13341, "Troco:", 13338, 51, wxColour(0, 0, 255)},
    };
    // Paired with linhas by position: entry 0 receives the edit with id 13336, the total.
    // Reordering one list without the other would swap the amounts.
    CQHEditValor** edits[] = {&m_total, &m_recebido, &m_troco};
    for (int i = 0; i < 3; ++i) {
        auto* r = new wxStaticText(this, linhas[i].idRotulo, linhas[i].rotulo);
        // The font first: a label sized before it keeps the old font's width.
        r->SetFont(fonte);
        r->SetSize(RetanguloDlg(this, 7, linhas[i].y, 98, 19));
        auto* e = new CQHEditValor(this, linhas[i].idValor, wxTE_RIGHT);
        e->SetFont(fonte);
        e->SetSize(RetanguloDlg(this, 110, linhas[i].y, 115, 19));
        e->SetForegroundColour(linhas[i].cor);
        e->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        // Neither typing nor the Tab key reaches the amounts, which leaves OK as the keyboard's
        // target.
        e->SetEditable(false);
        e->DisableFocusFromKeyboard();
        *edits[i] = e;
    }
    auto* ok = new wxButton(this, IDOK, "OK");
    ok->SetSize(RetanguloDlg(this, 175, 75, 50, 14));
    ok->SetDefault();
}

bool CQHFinalizacaoCupomFiscalDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        // Replaces the plain title from CriaControles with one built from the current title and
        // the coupon's COO.
        SetTitulo(CQHLogicaFinalizacaoCupom::Titulo(GetTitulo(), m_logica.GetCOO()));
        AtualizarTitulo();
        // Format and zero come first, so the edits hold a defined amount if Abre throws.
        for (CQHEditValor* e : {m_total, m_recebido, m_troco}) {
            e->SetDecimais(2);
            e->SetInteiros(9);
            e->SetPodeNegativo(false);
            e->SetExcederDecimais(false);
            e->SetValor(CY{});
        }
        CQHLogicaFinalizacaoCupom::Figuras f;
        {
            // The busy cursor lasts only for Abre; the assignments to the edits follow with the
            // normal cursor.
            wxBusyCursor espera;
            f = m_logica.Abre(static_cast<wxWindow*>(this));
        }
        m_total->SetValor(f.total);
        m_recebido->SetValor(f.recebido);
        m_troco->SetValor(f.troco);
        FindWindow(IDOK)->SetFocus();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
    return r;
}

void CQHFinalizacaoCupomFiscalDlg::OnOK() {
    m_logica.Confirma();
    if (IsModal()) EndModal(IDOK);
}

void CQHFinalizacaoCupomFiscalDlg::OnCancel() {
    m_logica.Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}
