#pragma once
// CVbOficinaTabGeral: the service-order form's general page: the header,
// totals and save buttons of the shared entry form, and the object of the
// order ("Objeto do Conserto"): "Tipo:" swaps the three object panels in
// the placeholder's rectangle.

#include <cstdint>

#include "framework/QHZVFCTabDialog.h"
#include "vboficina/logica/ObjetoOS.h"

class CQHComboBox;
class CQHZVFCPanelDialog;
class CVbOficinaPanelAutomovel;
class CVbOficinaPanelEquipamento;
class CVbOficinaPanelProduto;

inline constexpr int kIdTipoObjeto = 1046;

class CVbOficinaTabGeral : public CQHZVFCTabDialog {
public:
    explicit CVbOficinaTabGeral(CQHTabCtrl* tab);

    // The object's group, "Tipo:" and the panels, in the rectangle given in
    // dialog units (after the shared form's controls, so in the tab order
    // the panel follows "Tipo:").
    void CriaObjeto(const wxPoint& origem, const wxSize& tamanho);
    // "Tipo:" and the panels follow `antes` in the tab order.
    void OrdemTab(wxWindow* antes);
    // "Tipo:" changed (or set): the shown panel emptied and swapped.
    void TrocaPainel(uint8_t tipo);
    void MostraInfoOS(CQHDadosPVDAV* trabalho);
    void ColetaInfoOS(CQHDadosPVDAV* trabalho);
    // The focus on a refused field's control; false when the page has none.
    bool SetFocoCampo(uint16_t campo);

    LogicaObjetoOS& Objeto() { return m_objeto; }
    CQHComboBox* GetTipo() const { return m_tipo; }
    // The panel shown (null when none).
    CQHZVFCPanelDialog* PainelAtual() const;
    CVbOficinaPanelProduto* GetPainelProduto() const { return m_produto; }
    CVbOficinaPanelEquipamento* GetPainelEquipamento() const { return m_equipamento; }
    CVbOficinaPanelAutomovel* GetPainelAutomovel() const { return m_automovel; }

private:
    void MostraPainel();
    void OnSelChangeTipo();
    // The equipment edit left: its make and model fill the panel.
    void OnKillFocusEquipamento();

    LogicaObjetoOS m_objeto;
    CQHComboBox* m_tipo = nullptr;
    CVbOficinaPanelProduto* m_produto = nullptr;
    CVbOficinaPanelEquipamento* m_equipamento = nullptr;
    CVbOficinaPanelAutomovel* m_automovel = nullptr;
};
