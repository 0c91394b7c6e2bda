/*
 * Shows the fiscal printer's settings and passes them between the controls and the model. Opening
 * the dialog fills the lists, selects the maker the model offers and runs the maker-change
 * handler, which loads that maker's data and sets the other controls from the model's reply. The
 * same handler serves a change made by the user and the clear button. OK gathers the controls into
 * one record and closes the dialog only if the model stores it.
 */
#include "vbtelas/impressora/QHConfiguraImpressoraDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <exception>

#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/impressora/QHComboLigadoDesligado.h"
#include "vbtelas/impressora/QHComboPortaCOM.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

using M = ModeloConfiguraImpressora;

// The locker gives the clipboard up on return; if it can't be opened, nothing is copied. The
// clipboard takes ownership of the data object, so it must not be deleted here. Flush asks for the
// text to stay available after the program ends.
void CopiaParaAreaTransferencia(const std::string& texto) {
    wxClipboardLocker trava;
    if (!trava) return;
    wxTheClipboard->Clear();
    wxTheClipboard->SetData(new wxTextDataObject(TextoParaWx(texto)));
    wxTheClipboard->Flush();
}

}  // namespace

CQHConfiguraImpressoraDlg::CQHConfiguraImpressoraDlg(wxWindow* pai) : CQHDialogEx(M::IDD, pai) {
    M::Seams seams;
    seams.areaTransferencia = CopiaParaAreaTransferencia;
    seams.pasta = GetPastaInstalacao();
    // The model must exist before OnInitDialog, which asks it for the maker to select.
    m_modelo = std::make_unique<M>(std::move(seams));
}

CQHConfiguraImpressoraDlg::~CQHConfiguraImpressoraDlg() = default;

void CQHConfiguraImpressoraDlg::CriaControles() {
    SetTitle(TextoParaWx("Configuração de Impressora Fiscal"));
    auto pos = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int l, int a) { return ConvertDialogToPixels(wxSize(l, a)); };
    auto rotulo = [&](const char* t, int y) {
        new wxStaticText(this, wxID_ANY, TextoParaWx(t), pos(7, y + 2), tam(60, 10));
    };
    rotulo("Fabricante:", 7);
    m_fabricante = new CQHComboBox(this, M::IDC_FABRICANTE);
    m_fabricante->SetSize(wxRect(pos(70, 7), tam(110, 14)));
    m_mfb = new wxCheckBox(this, M::IDC_MFB, "MFB", pos(186, 9), tam(40, 10));
    m_mfb->Hide();
    m_usb = new wxCheckBox(this, M::IDC_USB, TextoParaWx("Utiliza porta USB?"), pos(70, 26),
                           tam(110, 10));
    rotulo("Porta COM:", 40);
    m_porta = new CQHComboPortaCOM(this, M::IDC_PORTA);
    m_porta->SetSize(wxRect(pos(70, 40), tam(110, 14)));
    rotulo("Modo Gaveta:", 58);
    m_gaveta = new CQHComboLigadoDesligado(this, M::IDC_GAVETA);
    m_gaveta->SetSize(wxRect(pos(70, 58), tam(110, 14)));
    rotulo("Log:", 76);
    m_log = new CQHComboLigadoDesligado(this, M::IDC_LOG);
    m_log->SetSize(wxRect(pos(70, 76), tam(110, 14)));
    rotulo("Log Diário:", 94);
    m_logDiario = new CQHComboLigadoDesligado(this, M::IDC_LOG_DIARIO);
    m_logDiario->SetSize(wxRect(pos(70, 94), tam(110, 14)));
    auto* limpar = new wxButton(this, M::IDC_LIMPAR, "Limpar", pos(7, 116), tam(56, 16));
    auto* ok = new wxButton(this, IDOK, "OK", pos(67, 116), tam(56, 16));
    new wxButton(this, IDCANCEL, "Cancelar", pos(127, 116), tam(56, 16));
    ok->SetDefault();
    m_fabricante->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeFabricanteECF(); });
    m_usb->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnClickedChkUtilizaUSB(); });
    limpar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnLimpar(); });
    SetClientSize(tam(190, 139));
}

// The item data, not the list position, is the maker's number; with nothing selected the index is
// negative and the result is kNenhum.
int CQHConfiguraImpressoraDlg::FabricanteSelecionado() const {
    const int i = m_fabricante->GetSelection();
    return i < 0 ? M::kNenhum : static_cast<int>(m_fabricante->GetDadoItem(i));
}

bool CQHConfiguraImpressoraDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        wxBusyCursor espera;
        for (const auto& [nome, numero] : M::Fabricantes())
            m_fabricante->AdicionaItem(nome, static_cast<unsigned long>(numero));
        m_porta->Inicializa();
        m_gaveta->Inicializa();
        m_log->Inicializa();
        m_logDiario->Inicializa();
        // The makers must be in the list before this search by number; a number that isn't found
        // leaves the list blank. SetSelection raises no event, so the handler is called by hand to
        // bring the other controls in line.
        const int i = m_fabricante->GetItemIndex(
            static_cast<unsigned long>(m_modelo->FabricanteSelecionavel()));
        m_fabricante->SetSelection(i >= 0 ? i : wxNOT_FOUND);
        OnSelchangeFabricanteECF();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    m_fabricante->SetFocus();
    return r;
}

void CQHConfiguraImpressoraDlg::OnSelchangeFabricanteECF() {
    const int fabricante = FabricanteSelecionado();
    // Loading comes before the port is read from GetDados below, so the port shown belongs to the
    // chosen maker. With kNenhum the load is skipped.
    if (fabricante != M::kNenhum) m_modelo->CarregarDados(fabricante);
    const M::Controles c = m_modelo->MudaFabricante(fabricante);
    m_mfb->Enable(c.mfbHabilitado);
    m_mfb->SetValue(c.mfbMarcado);
    m_usb->Enable(c.usbHabilitado);
    m_usb->SetValue(c.usbMarcado);
    m_porta->Enable(c.portaHabilitada);
    if (c.limpaPorta)
        m_porta->SetSelection(wxNOT_FOUND);
    else
        m_porta->SetPorta(m_modelo->GetDados().porta);
    const std::pair<CQHComboLigadoDesligado*, int> listas[] = {
        {m_gaveta, c.gaveta}, {m_log, c.log}, {m_logDiario, c.logDiario}};
    const bool habilitadas[] = {c.gavetaHabilitada, c.logHabilitado, c.logDiarioHabilitado};
    // Each list is cleared before its value is applied, so a negative value from the model leaves
    // it blank instead of showing the earlier maker's choice.
    for (size_t k = 0; k < 3; ++k) {
        listas[k].first->Enable(habilitadas[k]);
        listas[k].first->SetSelection(wxNOT_FOUND);
        if (listas[k].second >= 0) listas[k].first->SetLigado(listas[k].second);
    }
}

// Checking the box disables the port list and drops its selection; clearing it enables the list
// again but doesn't bring the earlier port back.
void CQHConfiguraImpressoraDlg::OnClickedChkUtilizaUSB() {
    m_porta->Enable(!m_usb->GetValue());
    if (m_usb->GetValue()) m_porta->SetSelection(wxNOT_FOUND);
}

// With the selection cleared, the handler runs with kNenhum and resets the controls to match. The
// dialog then closes with the Cancel button's code and without going through OnOK, so Grava is not
// called.
void CQHConfiguraImpressoraDlg::OnClickedBtnLimpar() {
    try {
        m_modelo->Limpar();
        m_fabricante->SetSelection(wxNOT_FOUND);
        OnSelchangeFabricanteECF();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    if (IsModal()) EndModal(IDCANCEL);
}

// Only a true result from Grava closes the dialog; a refusal or an exception reaches the last
// line, which puts the focus back on the maker for another try.
void CQHConfiguraImpressoraDlg::OnOK() {
    try {
        wxBusyCursor espera;
        M::Dados d;
        d.fabricante = FabricanteSelecionado();
        d.convenio = m_mfb->GetValue() ? 1 : 0;
        d.usb = m_usb->GetValue();
        d.porta = m_porta->GetPorta();
        // Anything not above zero counts as off: 1 gives 1, while 0 and a negative result both
        // give 0.
        d.gaveta = m_gaveta->GetLigado() > 0 ? 1 : 0;
        d.log = m_log->GetLigado() > 0 ? 1 : 0;
        d.logDiario = m_logDiario->GetLigado() > 0 ? 1 : 0;
        if (m_modelo->Grava(d, this)) {
            if (IsModal()) EndModal(IDOK);
            return;
        }
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    m_fabricante->SetFocus();
}
