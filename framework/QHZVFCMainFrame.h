#pragma once
// CQHZVFCMainFrame: the main frame of every module program, a
// wxDocParentFrame. Keeps the placement ("Settings/Janela") and the splitter
// sizes between runs, starts the document's initialisation once the window
// is on screen (event 0x8000), and carries a worker's finished save notices
// to the active document (event 0x8001). It is the process's main frame
// (CQHZVFCMolduraBase) from its first activation on.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/event.h>

#include "framework/QHZVFCMolduraBase.h"

class wxSplitterWindow;

// The framework's private window messages.
wxDECLARE_EVENT(EVT_QH_INICIALIZA_DOCUMENTO, wxCommandEvent);  // 0x8000
wxDECLARE_EVENT(EVT_QH_NOTIFICACAO, wxThreadEvent);            // 0x8001
wxDECLARE_EVENT(EVT_QH_EMPRESA, wxCommandEvent);               // 0x8003

class CQHZVFCMainFrame : public wxDocParentFrame, public CQHZVFCMolduraBase {
public:
    // Makes the pane window of a view inside its splitter.
    using FabricaPainel = std::function<wxWindow*(wxWindow* pai)>;

    CQHZVFCMainFrame(wxDocManager* gerenciador, const std::string& titulo);
    ~CQHZVFCMainFrame() override;

    // Shows the frame: the stored placement when there is one (a show
    // command other than normal wins), then event 0x8000.
    virtual void ActivateFrame(uint32_t mostrar);
    bool Destroy() override;

    virtual void ReiniciaDocumento();
    virtual std::string GetNomeDivisor(int indice, char eixo) { return NomeDivisorPadrao(indice, eixo); }

    // Two nested splitters: one row of two columns, the right column split
    // into two rows; the three panes from the makers, with their sizes.
    bool CriaDivisores(const int tamanhos[3], const FabricaPainel paineis[3]);
    wxSplitterWindow* GetDivisor(int indice) const;

    void SetNomePosicao(const std::string& nome) { m_nomePosicao = nome; }
    void SetMemoriaDivisores(bool memoria) { m_memoriaDivisores = memoria; }
    const std::string& GetTituloAplicacao() const { return m_titulo; }

    // CQHZVFCMolduraBase.
    CQHZVFCDocument* DocumentoAtivo() override;
    bool TemVisaoAtiva() override;
    void EmpresaAlterada(const std::string& razaoSocial) override;
    void RestauraTitulo() override;
    void SetUsuarioBase(const std::string& usuario, const std::string& empresa) override;
    void PostaNotificacao(std::unique_ptr<AvisoFramework> aviso) override;

    // wx asks for the frame's default font and colours at every paint, and GTK
    // looks them up in the theme each time: kept until the theme changes.
    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    virtual void OnEmpresa(const std::string& razaoSocial);

private:
    static std::string NomeDivisorPadrao(int indice, char eixo);
    void GravaPosicao();
    void GravaDivisores();
    void RestauraDivisores();
    void OnInicializaDocumento(wxCommandEvent& evento);
    void OnNotificacao(wxThreadEvent& evento);
    void OnEmpresaEvento(wxCommandEvent& evento);
    void OnMudaTamanho(wxSizeEvent& evento);
    void OnMove(wxMoveEvent& evento);

    std::string m_titulo;
    std::string m_nomePosicao = "Janela";
    std::vector<wxSplitterWindow*> m_divisores;
    std::vector<int> m_tamanhos;
    bool m_memoriaDivisores = false;
    bool m_ativada = false;
    bool m_destruida = false;
    wxRect m_normal;
    mutable std::optional<wxVisualAttributes> m_atributos;
};
