// Every screen the till registers in the screen factory, opened under Xvfb
// over the coupon engine: no label, button, check box or radio button may be
// smaller than its best size once the screen is up (a clipped text).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbcaixa/telas/RegistraTelasCaixa.h"
#include "vbtelas/kit/AjusteRotulos.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"

namespace {

// The labelled controls of a window, pages included, that show less than
// their text; one line each.
void Cortados(wxWindow* janela, std::vector<std::string>& saida) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel()) continue;
        if (!EhControleRotulado(filho)) {
            Cortados(filho, saida);
            continue;
        }
        filho->InvalidateBestSize();
        const wxSize melhor = filho->GetBestSize();
        const wxSize tamanho = filho->GetSize();
        if (melhor.x <= tamanho.x && melhor.y <= tamanho.y) continue;
        std::ostringstream s;
        s << "control " << filho->GetId() << " '" << TextoDeWx(filho->GetLabel()) << "' is "
          << tamanho.x << "x" << tamanho.y << ", needs " << melhor.x << "x" << melhor.y;
        saida.push_back(s.str());
    }
}

// Each kit dialog that shows is looked at once it is on the screen, then
// closed.
class Inspetor : public wxEventFilter {
public:
    Inspetor() { wxEvtHandler::AddFilter(this); }
    ~Inspetor() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& evento) override {
        if (evento.GetEventType() != wxEVT_SHOW) return Event_Skip;
        auto* d = dynamic_cast<CQHDialog*>(evento.GetEventObject());
        if (!d || !static_cast<wxShowEvent&>(evento).IsShown() || m_timers.count(d))
            return Event_Skip;
        auto timer = std::make_unique<wxTimer>();
        timer->Bind(wxEVT_TIMER, [this, d](wxTimerEvent&) {
            std::vector<std::string> cortados;
            Cortados(d, cortados);
            for (const auto& c : cortados)
                problemas.push_back("screen " + std::to_string(d->GetIdDialogo()) + ": " + c);
            abertos.insert(d->GetIdDialogo());
            if (d->IsModal()) d->EndModal(IDCANCEL);
        });
        // Time for the window to reach the display, where GTK sizes text.
        timer->StartOnce(150);
        m_timers[d] = std::move(timer);
        return Event_Skip;
    }

    std::set<uint32_t> abertos;
    std::vector<std::string> problemas;

private:
    std::map<CQHDialog*, std::unique_ptr<wxTimer>> m_timers;
};

class TelasRotulosXvfb : public DocumentoVendaTeste {
protected:
    void TearDown() override {
        for (uint32_t id : CFabricaTelas::Registrados()) CFabricaTelas::Registra(id, {});
        DocumentoVendaTeste::TearDown();
    }
};

TEST_F(TelasRotulosXvfb, EveryRegisteredScreenShowsItsLabelsWhole) {
    RegistraTelasCaixa();
    const std::vector<uint32_t> ids = CFabricaTelas::Registrados();
    ASSERT_FALSE(ids.empty());
    Inspetor inspetor;
    for (uint32_t id : ids) motor->AbreTelaMotor(id);
    for (const auto& p : inspetor.problemas) ADD_FAILURE() << p;
    // Screens that need more than the engine to open (a cheque being paid,
    // a running activity) are looked at where their activity runs.
    std::vector<uint32_t> fechados;
    for (uint32_t id : ids)
        if (!inspetor.abertos.count(id)) fechados.push_back(id);
    EXPECT_EQ(fechados, std::vector<uint32_t>{}) << "screens that did not open";
}

}  // namespace
