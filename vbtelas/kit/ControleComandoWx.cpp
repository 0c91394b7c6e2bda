/*
 * Adapts a window found by its id to the ControleDeComando interface, converting its label to and
 * from UTF-8. The adapter only borrows the window and must not outlive it.
 */
#include "vbtelas/kit/ControleComandoWx.h"

#include <wx/window.h>

#include "vbtelas/kit/TeclasWx.h"

namespace {

class ControleWx : public ControleDeComando {
public:
    explicit ControleWx(wxWindow* janela) : m_janela(janela) {}
    bool EhBotaoComando() const override { return ::EhBotaoComando(m_janela); }
    std::string GetTexto() const override { return std::string(m_janela->GetLabel().ToUTF8().data()); }
    void SetTexto(const std::string& texto) override {
        m_janela->SetLabel(wxString::FromUTF8(texto));
    }
    bool AtivoEVisivel() const override { return m_janela->IsEnabled() && m_janela->IsShown(); }

private:
    wxWindow* m_janela;
};

}  // namespace

std::unique_ptr<ControleDeComando> ControleComandoWx(wxWindow& dono, int id) {
    wxWindow* janela = dono.FindWindow(id);
    // FindWindow also considers the window it is called on, so dono's own id would return dono
    // itself; that counts as not found.
    if (!janela || janela == &dono) return nullptr;
    return std::make_unique<ControleWx>(janela);
}
