#pragma once
// CQHMensagemCupomFiscalDlg (12147): the waiting message shown while the
// printer or the card manager works, a captionless window of five centred
// lines. Modeless (ApresentarMensagem) or, in the timed mode, modal for one
// second of the clock seam with "Processando...". Input of the rest of the
// application is blocked through CQHBloqueioEntrada.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/venda/QHLogicaMensagemCupomFiscal.h"

class wxDialog;
class wxStaticText;

class CQHMensagemCupomFiscalDlg : public CQHDialog {
public:
    static constexpr uint32_t IDD = 12147;

    explicit CQHMensagemCupomFiscalDlg(wxWindow* dono = nullptr);
    ~CQHMensagemCupomFiscalDlg() override;

    void SetMensagem(const std::string& texto);
    // Creates the modeless window when needed (over the owner the dialog
    // was built with), blocks or releases input and shows the text.
    void ApresentarMensagem(const std::string& texto, wxWindow* dono, bool bloquear);

    CQHLogicaMensagemCupomFiscal& Logica() { return m_logica; }
    // Set before DoModal for the timed mode.
    void SetMensagemTemporizada(bool temporizada) { m_logica.MensagemTemporizada = temporizada; }
    void SetManterEntradaBloqueada(bool manter) { m_logica.ManterEntradaBloqueada = manter; }
    wxStaticText* Linha(int i) const { return m_linhas[static_cast<size_t>(i)]; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    // The message is not the cashier's to dismiss: Esc and closing do nothing.
    void OnCancel() override {}

private:
    void OnTimer(wxTimerEvent& evento);

    CQHLogicaMensagemCupomFiscal m_logica;
    std::array<wxStaticText*, CQHLogicaMensagemCupomFiscal::kLinhas> m_linhas{};
    wxTimer m_timer;
    // The modal dialogs under this one when its timed mode began.
    std::vector<wxDialog*> m_modaisAbaixo;
};
