/*
 * Runs the repair object's box on the general page: a combo for the kind and three panels sharing
 * one rectangle, with at most the current kind's panel shown. m_objeto holds the kind and the
 * values; a loaded record or a new choice changes it first, and MostraPainel then brings the
 * screen into line. Collecting goes the other way, from panel to m_objeto to record. CriaObjeto
 * must run before the methods that use the combo and panels, because it creates them.
 */
#include "vboficina/telas/VbOficinaTabGeral.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/RotinasFormulario.h"
#include "vboficina/telas/VbOficinaPanelAutomovel.h"
#include "vboficina/telas/VbOficinaPanelEquipamento.h"
#include "vboficina/telas/VbOficinaPanelProduto.h"
#include "vbtelas/cadastros/QHEditEquipamento.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/SaidaEdit.h"

CVbOficinaTabGeral::CVbOficinaTabGeral(CQHTabCtrl* tab) : CQHZVFCTabDialog(tab, 103) {}

void CVbOficinaTabGeral::CriaObjeto(const wxPoint& origem, const wxSize& tamanho) {
    auto pos = [this, origem](int x, int y) {
        return ConvertDialogToPixels(wxPoint(origem.x + x, origem.y + y));
    };
    new wxStaticBox(this, 1065, "Objeto do Conserto", pos(0, 0), ConvertDialogToPixels(tamanho));
    new wxStaticText(this, 1066, "Tipo:", pos(5, 14), ConvertDialogToPixels(wxSize(30, 10)));
    m_tipo = new CQHComboBox(this, kIdTipoObjeto);
    m_tipo->SetPosition(pos(40, 12));
    m_tipo->SetSize(ConvertDialogToPixels(wxSize(100, 12)));
    const struct {
        const char* texto;
        uint8_t tipo;
    } tipos[] = {{"Produto", kObjetoProduto},
                 {"Equipamento", kObjetoEquipamento},
                 {"Automóvel", kObjetoAutomovel}};
    // Each entry carries its kind as client data, so a choice is read back as a kind and does not
    // depend on the entry's place in the list.
    for (const auto& t : tipos)
        m_tipo->Append(TextoParaWx(t.texto),
                       reinterpret_cast<void*>(static_cast<uintptr_t>(t.tipo)));
    m_tipo->SetSelection(wxNOT_FOUND);
    // The placeholder's rectangle, below "Tipo:".
    const wxPoint lugar = pos(5, 30);
    // Leaves 5 units free at the right and the bottom: a box 106 units tall gives 71, which from
    // 30 down ends at 101.
    const wxSize medida = ConvertDialogToPixels(wxSize(tamanho.x - 10, tamanho.y - 35));
    m_produto = new CVbOficinaPanelProduto(this);
    m_automovel = new CVbOficinaPanelAutomovel(this);
    m_equipamento = new CVbOficinaPanelEquipamento(this);
    for (wxWindow* p : {static_cast<wxWindow*>(m_produto), static_cast<wxWindow*>(m_automovel),
                        static_cast<wxWindow*>(m_equipamento)}) {
        // The three panels lie on top of each other, so they start hidden and MostraPainel reveals
        // one.
        p->SetSize(wxRect(lugar, medida));
        p->Hide();
    }
    m_tipo->Bind(wxEVT_COMBOBOX,
                 [this](wxCommandEvent&) { ProtegeHandler([this] { OnSelChangeTipo(); }); });
    // The edit checks what was typed in a call it queues when the focus
    // leaves; the fill reads it after that.
    m_equipamento->GetEquipamento()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Without Skip the edit's own handling of the lost focus would not run.
        e.Skip();
        AposSaidaDoEdit(this, [this] { ProtegeHandler([this] { OnKillFocusEquipamento(); }); });
    });
}

void CVbOficinaTabGeral::OnKillFocusEquipamento() {
    // This runs from a queued call, so the kind may have changed since the focus left.
    if (m_objeto.Tipo() != kObjetoEquipamento) return;
    CQHDadosEquipamento lido;
    const uint32_t equipamento = m_equipamento->GetEquipamento()->GetPosicao(&lido);
    // The typed serial stays: the panel is collected before the fill.
    m_equipamento->Coleta(&m_objeto.Painel());
    m_objeto.EscolheEquipamento(equipamento,
                                [&lido](uint32_t e, uint32_t* marca, uint32_t* modelo) {
                                    // The record read answers just for its own equipment; on a
                                    // mismatch make and model are left untouched and the look-up
                                    // reports failure.
                                    if (lido.GetPonteiroEquipamento() != e) return false;
                                    *marca = lido.GetPonteiroMarca();
                                    *modelo = lido.GetPonteiroModelo();
                                    return true;
                                });
    // The fill changed m_objeto, not the controls, so the panel is shown again.
    m_equipamento->Mostra(m_objeto.Painel());
}

void CVbOficinaTabGeral::OrdemTab(wxWindow* antes) {
    if (antes) m_tipo->MoveAfterInTabOrder(antes);
    // Each panel goes directly after the combo and pushes the earlier ones back, so the list is in
    // reverse: Tab meets product, car, then equipment.
    for (wxWindow* p : {static_cast<wxWindow*>(m_equipamento), static_cast<wxWindow*>(m_automovel),
                        static_cast<wxWindow*>(m_produto)})
        p->MoveAfterInTabOrder(m_tipo);
}

CQHZVFCPanelDialog* CVbOficinaTabGeral::PainelAtual() const {
    switch (m_objeto.Tipo()) {
        case kObjetoProduto:
            return m_produto;
        case kObjetoEquipamento:
            return m_equipamento;
        case kObjetoAutomovel:
            return m_automovel;
        default:
            return nullptr;
    }
}

void CVbOficinaTabGeral::MostraPainel() {
    // With no kind chosen PainelAtual gives null, which matches no panel, and all three are
    // hidden.
    for (CQHZVFCPanelDialog* p : {static_cast<CQHZVFCPanelDialog*>(m_produto),
                                  static_cast<CQHZVFCPanelDialog*>(m_equipamento),
                                  static_cast<CQHZVFCPanelDialog*>(m_automovel)})
        p->Show(p == PainelAtual());
    const PainelOS& v = m_objeto.Painel();
    switch (m_objeto.Tipo()) {
        case kObjetoProduto:
            m_produto->Mostra(v);
            break;
        case kObjetoEquipamento:
            m_equipamento->Mostra(v);
            break;
        case kObjetoAutomovel:
            m_automovel->Mostra(v);
            break;
        default:
            break;
    }
    int indice = wxNOT_FOUND;
    // The combo follows m_objeto: a kind without an entry leaves wxNOT_FOUND, which clears the
    // choice.
    for (unsigned n = 0; n < m_tipo->GetCount(); ++n)
        if (reinterpret_cast<uintptr_t>(m_tipo->GetClientData(n)) == m_objeto.Tipo())
            indice = static_cast<int>(n);
    if (m_tipo->GetSelection() != indice) m_tipo->SetSelection(indice);
    // GTK's drop-down keeps showing the text of a choice taken away: the
    // form's emptying chose the first kind, and "Produto" stood over no
    // fields.
    if (indice == wxNOT_FOUND && !m_tipo->GetValue().empty()) m_tipo->ChangeValue(wxString());
}

void CVbOficinaTabGeral::TrocaPainel(uint8_t tipo) {
    m_objeto.TrocaPainel(tipo);
    MostraPainel();
}

void CVbOficinaTabGeral::OnSelChangeTipo() {
    const int n = m_tipo->GetSelection();
    const uint8_t tipo =
        n == wxNOT_FOUND
            ? 0
            : static_cast<uint8_t>(reinterpret_cast<uintptr_t>(m_tipo->GetClientData(n)));
    TrocaPainel(tipo);
    m_tipo->SetFocus();
}

void CVbOficinaTabGeral::MostraInfoOS(CQHDadosPVDAV* trabalho) {
    // m_objeto must take the record first, since MostraPainel reads kind and values from it.
    m_objeto.MostraInfoOS(trabalho);
    MostraPainel();
}

void CVbOficinaTabGeral::ColetaInfoOS(CQHDadosPVDAV* trabalho) {
    PainelOS& v = m_objeto.Painel();
    // Just the current kind's panel is read; the hidden ones may still hold values from earlier.
    switch (m_objeto.Tipo()) {
        case kObjetoProduto:
            m_produto->Coleta(&v);
            break;
        case kObjetoEquipamento:
            m_equipamento->Coleta(&v);
            break;
        case kObjetoAutomovel:
            m_automovel->Coleta(&v);
            break;
        default:
            break;
    }
    // Comes after the panel was collected, because the record is filled from m_objeto and not from
    // the controls.
    m_objeto.ColetaInfoOS(trabalho);
}

bool CVbOficinaTabGeral::SetFocoCampo(uint16_t campo) {
    const int id = m_objeto.ControleDoCampo(campo);
    // 0 means the field has no control here; false tells the caller that no control was found.
    if (id == 0) return false;
    // The visible panel is tried first and places the focus itself, by field number.
    if (CQHZVFCPanelDialog* p = PainelAtual(); p && p->FindWindow(id)) {
        p->SetFocoCampo(campo);
        return true;
    }
    // Otherwise the id is searched for on the whole page, which also holds the shared form's
    // controls.
    wxWindow* janela = FindWindow(id);
    if (!janela) return false;
    janela->SetFocus();
    return true;
}
