/*
 * Lays the support dialog's controls out in dialog units, then fills them from the developer's
 * data getters. The static text and URL functions touch no window, so they work without a dialog.
 * OnInitDialog uses both link pointers unchecked, so CriaControles must have run before it gets
 * there.
 */
#include "vbtelas/kit/QHSuporteDlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHHyperLink.h"
#include "vbtelas/kit/QHImageLoader.h"
#include "vbtelas/kit/QHInformacoesSistema.h"

namespace {

// The separator goes in only once there is text, so an empty first part leaves nothing behind:
// {"", "B"} gives "B". An empty later part still brings its separator.
std::string Junta(std::initializer_list<std::string> partes) {
    std::string t;
    for (const std::string& p : partes) {
        if (!t.empty()) t += " - ";
        t += p;
    }
    return t;
}

}  // namespace

CQHSuporteDlg::CQHSuporteDlg() : CQHDialogEx(IDD_SUPORTE) { m_redimensionavel = false; }

CQHSuporteDlg::~CQHSuporteDlg() = default;

std::string CQHSuporteDlg::TextoDesenvolvedor() {
    return GetRazaoSocialDesenvolvedor() + "\n" +
           Junta({GetEnderecoDesenvolvedor(), GetCEPDesenvolvedor(), GetCidadeDesenvolvedor(),
                  GetUFDesenvolvedor()}) +
           "\n" + Junta({GetTelefoneDesenvolvedor(), GetFaxDesenvolvedor()});
}

std::string CQHSuporteDlg::URLSite() {
    const std::string site = GetSiteDesenvolvedor();
    // Any scheme counts, not just http, and such an address is returned untouched.
    if (site.find("://") != std::string::npos) return site;
    return "http://" + site;
}

std::string CQHSuporteDlg::URLEmail() { return "mailto:" + GetEmailDesenvolvedor(); }

void CQHSuporteDlg::CriaControles() {
    SetTitle(TextoParaWx("Suporte"));
    SetClientSize(ConvertDialogToPixels(wxSize(308, 68)));
    auto dlu = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    wxImage logo = CQHImageLoader::GetImage(CQHImageLoader::Logo);
    const wxSize lado = tam(20, 20);
    // Controls made with new belong to the dialog, which deletes them with itself; m_site and
    // m_email only point at them and must not be deleted.
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(logo.Scale(lado.x, lado.y)), dlu(11, 7), lado);
    new wxStaticText(this, IDC_SUPORTE_TEXTO, "...", dlu(51, 7), tam(250, 24));
    new wxStaticText(this, IDC_SUPORTE_ROTULO_URL, "URL:", dlu(51, 31), tam(16, 8));
    // The links are as wide as GTK's default font draws their addresses.
    m_site =
        new CQHHyperLink(this, IDC_SUPORTE_URL, GetSiteDesenvolvedor(), dlu(71, 31), tam(65, 8));
    new wxStaticText(this, IDC_SUPORTE_ROTULO_EMAIL, "- Email:", dlu(138, 31), tam(26, 8));
    m_email = new CQHHyperLink(this, IDC_SUPORTE_EMAIL, GetEmailDesenvolvedor(), dlu(166, 31),
                               tam(80, 8));
    auto* ok = new wxButton(this, IDOK, "OK", dlu(128, 47), tam(50, 14));
    ok->SetDefault();
}

bool CQHSuporteDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (auto* texto = FindWindow(IDC_SUPORTE_TEXTO))
        texto->SetLabel(TextoParaWx(TextoDesenvolvedor()));
    // The links were created with the bare addresses; the forms with a scheme are set here.
    m_email->SetURL(URLEmail());
    m_site->SetURL(URLSite());
    if (auto* ok = FindWindow(IDOK)) ok->SetFocus();
    return r;
}
