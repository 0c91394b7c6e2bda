#pragma once
// CQHZVStatusBar: the status bar of every program's main frame: keyboard
// indicators, the user and company, a three-colour light that tells whether
// the program is busy with the data layer, a funnel for an active list
// filter and an application text with formatting marks. Anything in the
// process changes the light, the funnel and the text through the static
// functions. On the UI thread they act at once; from any other thread they
// queue the change and return, so a worker never waits on the UI thread
// (which may be joining it). The process holds one bar, the last created.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/statusbr.h>

class wxFrame;

// Pane flags of SetMostrarFlags.
inline constexpr uint32_t BARRA_CAPS = 1;
inline constexpr uint32_t BARRA_NUM = 2;
inline constexpr uint32_t BARRA_SCROLL = 4;
inline constexpr uint32_t BARRA_APLICACAO = 8;
inline constexpr uint32_t BARRA_SEMAFORO = 16;
inline constexpr uint32_t BARRA_PAINEL_550 = 32;
inline constexpr uint32_t BARRA_FILTRO = 64;
inline constexpr uint32_t BARRA_USUARIO = 128;

// Pane command ids.
inline constexpr int PAINEL_APLICACAO = 548;
inline constexpr int PAINEL_550 = 550;
inline constexpr int PAINEL_SEMAFORO = 551;
inline constexpr int PAINEL_FILTRO = 552;
inline constexpr int PAINEL_USUARIO = 553;
inline constexpr int PAINEL_CAPS = 59137;
inline constexpr int PAINEL_NUM = 59138;
inline constexpr int PAINEL_SCROLL = 59139;

class CQHZVStatusBar : public wxStatusBar {
public:
    CQHZVStatusBar();
    ~CQHZVStatusBar() override;

    void SetMostrarFlags(uint32_t flags) { m_flags = flags; }
    uint32_t GetMostrarFlags() const { return m_flags; }
    // The pane ids, left to right, that the flags give.
    static std::vector<int> PaineisDasFlags(uint32_t flags);
    // Creates the bar on the frame; false when wx refused.
    bool Cria(wxFrame* pai);

    static void SetCorSemaforo(uint16_t cor);
    uint16_t GetCorSemaforo() const { return m_cor; }
    static void AtivaFiltro(int estado);
    int FiltroAtivado() const { return m_filtro; }
    static void SetTextoAplicacao(const std::string& texto);
    std::string GetTextoAplicacao() const { return m_textoAplicacao; }
    void SetUsuarioBase(const std::string& usuario, const std::string& empresa);
    // "Usuário: <user>  Empresa: <company>" from the user-and-company text.
    static std::string TextoUsuario(const std::string& usuarioEmpresa);

    // The changes themselves, on the UI thread.
    void OnMudaCorSemaforo(uint16_t cor);
    void OnAtivaFiltro(int estado);
    void OnSetTextoAplicacao(const std::string& texto);

private:
    int IndicePainel(int id) const;
    void AjustaLarguras();
    // The lock keys' panes from the display server.
    void LeTravas();
    void OnPaint(wxPaintEvent& evento);
    void OnSize(wxSizeEvent& evento);

    uint32_t m_flags = 23;
    uint16_t m_cor = 0;
    int m_filtro = 0;
    std::string m_textoAplicacao;
    std::string m_usuarioEmpresa;
    std::vector<int> m_paineis;
    std::vector<int> m_larguras;
    wxBitmap m_semaforos[3];
    wxBitmap m_filtros[2];
    bool m_travasLidas = false;
    uint64_t m_mudancasTravas = 0;
};
