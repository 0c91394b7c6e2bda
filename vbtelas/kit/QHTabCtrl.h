#pragma once
// CQHTabCtrl: the tab control of multi-page screens over wxNotebook. Pages
// are windows of the screen (usually CQHTabDialog), not owned: removing a
// tab leaves its page alive. The rules (30 pages, enabled flags, never
// selecting a disabled page) live in CQHPastas; a click on a disabled tab
// is vetoed. GTK draws the tabs natively: there is no themed painting.

#include <string>

#include <wx/notebook.h>

#include "vbtelas/kit/QHPastas.h"

class CQHTabCtrl : public wxNotebook {
public:
    CQHTabCtrl(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
               const wxSize& tamanho = wxDefaultSize, long estilo = 0);
    ~CQHTabCtrl() override;

    // Adds a page at the position (the end by default); the page window's
    // name becomes "ZVTAB_<position>". False past 30 pages.
    bool IncluiPasta(wxWindow* pagina, const std::string& titulo, int posicao);
    bool IncluiPasta(wxWindow* pagina, const std::string& titulo);
    bool RemovePasta(int indice);
    void RemoveTodasPastas();
    void HabilitaPasta(int indice, bool habilita);
    void HabilitaPasta(int indice, bool habilita, int ordem);
    int TaHabilitado(int indice) const { return m_pastas.TaHabilitado(indice); }
    wxWindow* PegaWndPasta(int indice) const;
    int PegaPastaSelecionada() const { return m_pastas.PegaPastaSelecionada(); }
    // True unless refused (-1).
    int SelecionaPasta(int indice);
    int SelecionaPastaNome(const std::string& titulo);
    bool PegaIndexPastaNome(const std::string& titulo, int& indice) const;
    int SelecionaPastaWnd(wxWindow* pagina);
    int SelecionaPastaOrdem(int ordem) { return m_pastas.SelecionaPastaOrdem(ordem); }
    int SelecionaPastaSequencia(bool proxima) { return m_pastas.SelecionaPastaSequencia(proxima); }
    int SelecionaPrimeiraPastaHabilitada() { return m_pastas.SelecionaPastaOrdem(ORDEM_PRIMEIRA); }
    // The notebook lays out and sizes its pages itself; the offsets and the
    // sizing switch are kept for the screens that set them.
    void SetPosicaoPastas(int horizontal, int vertical);
    void AtivaRedimensionamento(bool ativa) { m_redimensiona = ativa; }

    CQHPastas& GetPastas() { return m_pastas; }

private:
    class Pastas : public CQHPastas {
    public:
        explicit Pastas(CQHTabCtrl* dono) : dono_(dono) {}

    protected:
        void OnSelecao(int anterior, int nova) override;

    private:
        CQHTabCtrl* dono_;
    };

    void OnMudando(wxBookCtrlEvent& evento);
    void OnMudou(wxBookCtrlEvent& evento);

    Pastas m_pastas{this};
    int m_horizontal = 4;
    int m_vertical = 26;
    bool m_redimensiona = false;
    bool m_sincronizando = false;
};
