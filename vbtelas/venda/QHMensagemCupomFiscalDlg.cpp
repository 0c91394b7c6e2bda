#include "vbtelas/venda/QHMensagemCupomFiscalDlg.h"

#include <algorithm>

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/venda/BloqueioEntrada.h"
#include "vbtelas/venda/GeometriaDialogo.h"

namespace {
// The timed mode looks at the clock seam this often.
constexpr int kPassoTimerMs = 50;

// The design is wider than the till's 800x600 screen holds in GTK's dialog
// units: its widths and places across are scaled down.
wxRect Lugar(wxWindow* dlg, int x, int y, int cx, int cy) {
    return RetanguloDlg(dlg, x, y, cx, cy, {80, 100});
}
std::vector<wxDialog*> DialogosModais() {
    std::vector<wxDialog*> modais;
    for (wxWindow* janela : wxTopLevelWindows) {
        if (auto* dialogo = dynamic_cast<wxDialog*>(janela); dialogo && dialogo->IsModal())
            modais.push_back(dialogo);
    }
    return modais;
}

}  // namespace

CQHMensagemCupomFiscalDlg::CQHMensagemCupomFiscalDlg(wxWindow* dono)
    : CQHDialog(IDD, dono), m_timer(this, 1) {
    Bind(wxEVT_TIMER, &CQHMensagemCupomFiscalDlg::OnTimer, this, 1);
}

CQHMensagemCupomFiscalDlg::~CQHMensagemCupomFiscalDlg() { m_timer.Stop(); }

void CQHMensagemCupomFiscalDlg::CriaControles() {
    SetWindowStyleFlag(wxBORDER_SIMPLE);
    SetClientSize(Lugar(this, 0, 0, 472, 127).GetSize());
    const wxRect caixa = Lugar(this, 7, 5, 458, 115);
    new wxStaticBox(this, wxID_ANY, wxString(), caixa.GetPosition(), caixa.GetSize());
    const wxFont fonte = FonteArial(22);
    for (int i = 0; i < CQHLogicaMensagemCupomFiscal::kLinhas; ++i) {
        const wxRect r = Lugar(this, 14, 16 + 20 * i, 442, 18);
        auto* linha = new wxStaticText(this, 13424 + i, wxString(), r.GetPosition(), r.GetSize(),
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        linha->SetFont(fonte);
        m_linhas[static_cast<size_t>(i)] = linha;
    }
}

bool CQHMensagemCupomFiscalDlg::OnInitDialog() {
    const bool r = CQHDialog::OnInitDialog();
    CentreOnParent();
    for (wxStaticText* l : m_linhas) l->SetLabel(wxString());
    CQHBloqueioEntrada::Bloqueia(true);
    if (m_logica.MensagemTemporizada) {
        m_modaisAbaixo = DialogosModais();
        SetMensagem(CQHLogicaMensagemCupomFiscal::kTextoTemporizado);
        m_logica.IniciaTemporizacao();
        m_timer.Start(kPassoTimerMs);
    }
    return r;
}

void CQHMensagemCupomFiscalDlg::SetMensagem(const std::string& texto) {
    m_logica.SetMensagem(texto);
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i]) m_linhas[i]->SetLabel(TextoParaWx(m_logica.GetLinhas()[i]));
    }
}

void CQHMensagemCupomFiscalDlg::ApresentarMensagem(const std::string& texto, wxWindow* /*dono*/,
                                                   bool bloquear) {
    if (!Criado()) {
        Cria(false);
        InitDialog();
    }
    CQHBloqueioEntrada::Bloqueia(bloquear);
    Show();
    SetMensagem(texto);
    Update();
}

void CQHMensagemCupomFiscalDlg::OnTimer(wxTimerEvent&) {
    try {
        if (!m_logica.Venceu()) return;
        // A box opened over this one (the start's identification box, as a
        // rule) runs its loop inside this one's: ended now, this loop would
        // never be left, hidden, with the input blocked. It ends at the
        // first tick after that box is gone.
        for (wxDialog* modal : DialogosModais()) {
            if (modal != this && std::find(m_modaisAbaixo.begin(), m_modaisAbaixo.end(), modal) ==
                                     m_modaisAbaixo.end())
                return;
        }
        m_timer.Stop();
        if (!m_logica.ManterEntradaBloqueada) CQHBloqueioEntrada::Bloqueia(false);
        if (IsModal()) EndModal(IDOK);
    } catch (...) {
        m_timer.Stop();
        CQHBloqueioEntrada::Bloqueia(false);
        if (IsModal()) EndModal(IDCANCEL);
    }
}
