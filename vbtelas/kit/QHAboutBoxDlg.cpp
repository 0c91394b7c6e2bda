#include "vbtelas/kit/QHAboutBoxDlg.h"

#include <cstdio>

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "plataforma/HoraLocal.h"
#include "plataforma/IdentidadeArquivo.h"
#include "plataforma/Processo.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ImagensKit.h"
#include "vbtelas/kit/QHImageLoader.h"
#include "vbtelas/kit/QHSuporteDlg.h"

CQHAboutBoxDlg::CQHAboutBoxDlg(const std::string& aplicativo, int icone)
    : CQHDialogEx(IDD_SOBRE), m_aplicativo(aplicativo), m_icone(icone) {
    m_redimensionavel = false;
}

CQHAboutBoxDlg::~CQHAboutBoxDlg() = default;

std::string CQHAboutBoxDlg::DataArquivo(const std::string& caminho) {
    const IdentidadeArquivo id = LeIdentidadeArquivo(caminho);
    DataHora d;
    // A negative size means the file could not be read, and its time is then not looked at. The
    // time is in nanoseconds and whole seconds are wanted, so 2500000000 becomes 2.
    if (id.tamanho < 0 || !horalocal::DataHoraLocal(id.modificacaoNs / 1000000000, &d)) return {};
    // dd/mm/yyyy takes 10 characters and the terminator; snprintf cuts anything beyond the buffer.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", d.dia, d.mes, d.ano);
    return texto;
}

std::string CQHAboutBoxDlg::GetDataExecutavel() {
    const std::string exe = processo::CaminhoExecutavel();
    return exe.empty() ? std::string() : DataArquivo(exe);
}

std::string CQHAboutBoxDlg::TextoVersao(const std::string& aplicativo, const std::string& data) {
    // With no date the parentheses stay, empty.
    return aplicativo + " - Versão " + GetVersaoPAF() + " (" + data + ")";
}

std::string CQHAboutBoxDlg::TituloSobre(const std::string& aplicativo) {
    return "Sobre " + GetNomePAF() + " V" + GetVersaoPAF() + " - " + aplicativo;
}

std::string CQHAboutBoxDlg::TextoDireitos() {
    return "Copyright © 2026 " + GetRazaoSocialDesenvolvedor();
}

void CQHAboutBoxDlg::CriaControles() {
    SetTitle(TextoParaWx("Sobre [Nome Aplicação]"));
    SetClientSize(ConvertDialogToPixels(wxSize(272, 79)));
    // Positions and sizes are in dialog units, turned into pixels by the dialog's font, so the
    // layout grows with the text.
    auto dlu = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    wxImage icone = ImagemKit(m_icone);
    // An icon number without a usable image falls back to the logo, as scaling an invalid image
    // would fail.
    if (!icone.IsOk()) icone = CQHImageLoader::GetImage(CQHImageLoader::Logo);
    const wxSize lado = tam(20, 20);
    // The image is scaled to the box on both sides, so one that is not square gets stretched. The
    // dialog, as parent, destroys this and the other controls.
    m_controleIcone = new wxStaticBitmap(this, IDC_SOBRE_ICONE,
                                         wxBitmap(icone.Scale(lado.x, lado.y)), dlu(4, 15), lado);
    // The text is provisional; OnInitDialog finds the control by its id, so the two must keep the
    // same id.
    new wxStaticText(this, IDC_SOBRE_VERSAO, TextoParaWx("Versão"), dlu(38, 12), tam(227, 8));
    new wxStaticText(this, IDC_SOBRE_DIREITOS, TextoParaWx(TextoDireitos()), dlu(38, 25),
                     tam(227, 8));
    auto* ok = new wxButton(this, IDOK, "OK", dlu(158, 58), tam(50, 14));
    // Makes Enter press OK.
    ok->SetDefault();
    new wxButton(this, IDC_SOBRE_SUPORTE, "Suporte...", dlu(214, 58), tam(50, 14));
    // The button's event climbs to the dialog, where it is picked out by id.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedSuporte(); }, IDC_SOBRE_SUPORTE);
}

bool CQHAboutBoxDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (auto* versao = FindWindow(IDC_SOBRE_VERSAO))
        versao->SetLabel(TextoParaWx(TextoVersao(m_aplicativo, GetDataExecutavel())));
    SetTitulo(TituloSobre(m_aplicativo));
    AtualizarTitulo();
    // Focus is set after the texts are in place, and the base class's result is returned
    // unchanged.
    if (auto* ok = FindWindow(IDOK)) ok->SetFocus();
    return r;
}

void CQHAboutBoxDlg::OnBnClickedSuporte() {
    ++m_suportes;
    CQHSuporteDlg suporte;
    // The support dialog receives this dialog's company, user and session number before it is
    // used.
    suporte.InicializaDlg(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false);
}
