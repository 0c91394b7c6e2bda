/*
 * Edits the non-fiscal printer's settings, with the use checkbox in control of the rest. Checking
 * it fills and enables the lists and enables print-on-store; clearing it empties and disables
 * them. Opening starts from the cleared state and rebuilds from the stored data, and OK turns the
 * selections back into texts for the model. The positions in the model list have to match
 * M::Modelos(), since both loading and storing go by index.
 */
#include "vbtelas/impressora/QHConfigurarImpNaoFiscalDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <exception>
#include <string>
#include <vector>

#include "vbtelas/impressora/ItensComboDispositivo.h"
#include "vbtelas/impressora/ModeloConfigurarImpNaoFiscal.h"
#include "vbtelas/impressora/QHComboPortaCOM.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using M = ModeloConfigurarImpNaoFiscal;
}  // namespace

CQHConfigurarImpNaoFiscalDlg::CQHConfigurarImpNaoFiscalDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai) {}

void CQHConfigurarImpNaoFiscalDlg::CriaControles() {
    SetTitle(TextoParaWx("Configurar Impressora Não Fiscal"));
    auto pos = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int l, int a) { return ConvertDialogToPixels(wxSize(l, a)); };
    m_utiliza = new wxCheckBox(this, M::IDC_UTILIZA, TextoParaWx("Utiliza impressora não fiscal"),
                               pos(7, 7), tam(160, 10));
    new wxStaticText(this, wxID_ANY, "Modelo impressora:", pos(7, 25), tam(70, 10));
    m_modelo = new CQHComboBox(this, M::IDC_MODELO);
    m_modelo->SetSize(wxRect(pos(80, 23), tam(110, 14)));
    new wxStaticText(this, wxID_ANY, "Porta:", pos(7, 43), tam(70, 10));
    m_porta = new CQHComboPortaCOM(this, M::IDC_PORTA);
    m_porta->SetSize(wxRect(pos(80, 41), tam(110, 14)));
    m_imprime = new wxCheckBox(this, M::IDC_IMPRIME_AO_GRAVAR, "Imprimir ao gravar", pos(7, 61),
                               tam(160, 10));
    auto* ok = new wxButton(this, IDOK, "OK", pos(80, 78), tam(52, 16));
    new wxButton(this, IDCANCEL, "Cancelar", pos(138, 78), tam(52, 16));
    ok->SetDefault();
    m_utiliza->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnBnClickedUtiliza(); });
    SetClientSize(tam(197, 101));
}

void CQHConfigurarImpNaoFiscalDlg::EsvaziaListas() {
    // The two lists are of different classes, so the casts to their common base let one loop
    // handle both.
    for (wxComboBox* c : {static_cast<wxComboBox*>(m_modelo), static_cast<wxComboBox*>(m_porta)}) {
        c->SetSelection(wxNOT_FOUND);
        c->Clear();
        c->Disable();
    }
}

void CQHConfigurarImpNaoFiscalDlg::OnInicializaCombos() {
    m_modelo->Enable();
    m_porta->Enable();
    m_porta->Inicializa();
    m_porta->AdicionaPorta("USB");
    // Clearing first means that a repeated call can't list the models twice.
    m_modelo->Clear();
    for (const auto& [nome, numero] : M::Modelos())
        m_modelo->AdicionaItem(nome, static_cast<unsigned long>(numero));
}

bool CQHConfigurarImpNaoFiscalDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        // Starts from the unused state, so that a failed read of the stored data leaves the lists
        // empty and disabled and the box unchecked.
        m_imprime->SetValue(false);
        m_imprime->Disable();
        m_utiliza->SetValue(false);
        EsvaziaListas();
        const M::Dados d = M::GetDados();
        m_utiliza->SetValue(d.utiliza);
        if (d.utiliza) {
            OnInicializaCombos();
            std::vector<std::string> modelos;
            for (const auto& m : M::Modelos()) modelos.push_back(m.first);
            // The model is stored by name, and its index in Modelos() is also its position in the
            // list. An empty or unknown name leaves the list blank.
            const int i = ItensComboDispositivo::IndiceDoTexto(modelos, d.modelo);
            m_modelo->SetSelection(d.modelo.empty() || i < 0 ? wxNOT_FOUND : i);
            m_porta->SetPorta(d.porta);
            m_imprime->SetValue(d.imprimeAoGravar);
            m_imprime->Enable();
        }
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    m_utiliza->SetFocus();
    return r;
}

// Checking the box again brings the lists back with nothing selected; the stored choices are only
// applied on opening.
void CQHConfigurarImpNaoFiscalDlg::OnBnClickedUtiliza() {
    if (m_utiliza->GetValue()) {
        OnInicializaCombos();
        m_imprime->Enable();
    } else {
        m_imprime->SetValue(false);
        m_imprime->Disable();
        EsvaziaListas();
    }
}

void CQHConfigurarImpNaoFiscalDlg::OnOK() {
    try {
        M::Dados d;
        d.utiliza = m_utiliza->GetValue();
        const int i = m_modelo->GetSelection();
        // The list position is used as the index into Modelos(), which holds because the list was
        // filled in that order. With nothing selected, as when the box is unchecked, model and
        // port are passed as empty texts.
        d.modelo = i >= 0 ? M::Modelos()[static_cast<size_t>(i)].first : std::string();
        d.porta = m_porta->GetSelection() >= 0 ? m_porta->GetPorta() : std::string();
        d.imprimeAoGravar = m_imprime->GetValue();
        M::SetDados(d, this);
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, e.what(), this);
    }
    // This stands outside the try block, so the dialog also closes after an exception has been
    // shown.
    if (IsModal()) EndModal(IDOK);
}
