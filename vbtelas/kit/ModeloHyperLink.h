#pragma once
// The logic of a link static: its address, colours, hover and visited
// state, underline mode, and the opening of the address. Only "http",
// "https" and "mailto" addresses without blanks or control characters are
// opened, through a launch seam (the default browser or mail program; tests
// replace it); a refused address or a failed launch is reported.

#include <cstdint>
#include <functional>
#include <string>

class ModeloHyperLink {
public:
    // COLORREF values (0x00BBGGRR).
    static constexpr uint32_t kCorLink = 0x00EE0000;     // RGB(0, 0, 238)
    static constexpr uint32_t kCorVisitado = 0x00800080;  // RGB(128, 0, 128)
    static constexpr int kSublinhadoAoPassar = -1;
    static constexpr int kTimerHover = 100;  // id and period (ms) of the hover timer
    // GotoURL's results: above 32 is success.
    static constexpr int kAberto = 33;
    static constexpr int kEnderecoRecusado = 2;
    static constexpr int kSemPrograma = 31;

    virtual ~ModeloHyperLink() = default;

    void SetURL(const std::string& url) { m_url = url; }
    const std::string& GetURL() const { return m_url; }
    void SetColours(uint32_t link, uint32_t visitado) {
        m_corLink = link;
        m_corVisitado = visitado;
    }
    uint32_t GetLinkColour() const { return m_corLink; }
    uint32_t GetVisitedColour() const { return m_corVisitado; }
    uint32_t GetHoverColour() const { return m_visitado ? m_corVisitado : m_corLink; }
    void SetVisited(bool visitado) { m_visitado = visitado; }
    bool GetVisited() const { return m_visitado; }
    // -1 underlined while the mouse is over it, 1 always, 0 never.
    void SetUnderline(int modo) { m_sublinhado = modo; }
    int GetUnderline() const { return m_sublinhado; }
    bool Sublinhado() const { return m_sublinhado == 1 || (m_sublinhado == -1 && m_sobre); }
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }
    bool GetAutoSize() const { return m_autoSize; }
    void SetTratarClick(bool tratar) { m_tratarClick = tratar; }
    bool GetTratarClick() const { return m_tratarClick; }
    bool Sobre() const { return m_sobre; }

    // At subclassing: an empty address takes the text, an empty text the address.
    void CompletaTexto(std::string& texto);
    // The mouse moved over the control: true when it was not yet over it
    // (the look changes and the hover timer starts).
    bool MouseEntra();
    // The hover timer with the mouse outside: true when it was over it (the
    // look changes back and the timer stops).
    bool MouseSai();
    // A click: with handle click on, the link is opened. True when the click
    // is consumed (handle click on).
    bool Clique();
    // Opens the address; visited on success, else ReportError.
    virtual bool OnOpenLink();

    static bool EnderecoPermitido(const std::string& url);
    static int GotoURL(const std::string& url);
    // "Unable to open hyperlink:\n\n" and the text of the code.
    static std::string TextoErro(int codigo);
    // An error box captioned with the product's name.
    static void ReportError(int codigo);
    // The launcher of an accepted address: true when it started.
    static std::function<bool(const std::string&)>& Lancador();

private:
    std::string m_url;
    uint32_t m_corLink = kCorLink;
    uint32_t m_corVisitado = kCorVisitado;
    bool m_sobre = false;
    bool m_visitado = false;
    int m_sublinhado = kSublinhadoAoPassar;
    bool m_autoSize = true;
    bool m_tratarClick = true;
};
