// The reference of the start-up driver (bench/inicio_programas.py): a wx
// program that shows one empty frame and nothing else, started the same way
// as the till and the launcher.
#include <wx/app.h>
#include <wx/frame.h>

namespace {

class MolduraVazia : public wxApp {
public:
    bool OnInit() override {
        auto* moldura = new wxFrame(nullptr, wxID_ANY, "Moldura vazia");
        moldura->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(MolduraVazia);
