#pragma once
// CQHEnter: Enter-as-Tab for a dialog or tab page that owns one and asks it
// from its key filter. Enter moves to the next field (Shift+Enter back),
// presses push buttons, and off the last field of a page turns to the next
// page; Ctrl+PgDn / Ctrl+PgUp / Ctrl+Tab turn pages. After a page change the
// dialog is told by the callback or, without one, by the page-change event
// (id 1125), unless the focus is placed automatically.

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/event.h>

#include "vbtelas/kit/TeclaNavegacao.h"

class wxWindow;
class CQHTabCtrl;

// Sent to the dialog after a page change; GetInt() is 1 going backward.
wxDECLARE_EVENT(EVT_QH_MUDOU_PASTA, wxCommandEvent);
inline constexpr int kMensagemMudouPasta = 1125;

class CQHEnter {
public:
    using FuncaoMudouPasta = std::function<void(wxWindow* dialogo, bool anterior)>;

    void Inicializa(wxWindow* dialogo);
    void Habilita(bool habilita) { m_habilitado = habilita; }
    bool TaHabilitado() const { return m_habilitado; }
    void SetPodeMudarTabNoTab(bool pode) { m_mudarTabNoTab = pode; }
    void SetSetarFocoAutomatico(bool automatico) { m_focoAutomatico = automatico; }
    void SetPodeMudarTabFunc(FuncaoMudouPasta funcao) { m_funcao = std::move(funcao); }
    void SetPrimeiroControle(wxWindow* controle);
    wxWindow* GetPrimeiroControle() const { return m_primeiro; }
    void IgnoraItem(int idControle) { m_ignorados.push_back(idControle); }

    // True when the key was handled and must go no further.
    bool InterceptaMensagem(const TeclaNavegacao& tecla, wxWindow* foco);

protected:
    bool TrocaPasta(bool anterior, bool ciclo, bool saiDoPai);
    bool AlteraPasta(CQHTabCtrl* tab, int atual, bool anterior, bool ciclo);
    void SaiDoTab(CQHTabCtrl* tab, bool anterior);
    void SaiDoTabDoPai(CQHTabCtrl* tab, bool anterior);
    bool VerificaCiclo(bool anterior);
    void ColocaFoco(wxWindow* janela);
    bool ExisteID(int id) const;

private:
    CQHTabCtrl* Tab() const;
    wxWindow* PrimeiraParada() const;

    bool m_mudarTabNoTab = false;
    bool m_habilitado = false;
    bool m_dentroTab = false;
    bool m_focoAutomatico = false;
    wxWindow* m_dialogo = nullptr;
    wxWindow* m_primeiro = nullptr;
    bool m_primeiroFixo = false;
    FuncaoMudouPasta m_funcao;
    std::vector<int> m_ignorados;
};
