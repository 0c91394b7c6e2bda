#pragma once
// CVbOficinaPanelEquipamento: the general tab's object panel for the kind "Equipamento"
// (dialog 105), shown in the placeholder when "Tipo:" chooses it.

#include <cstdint>

#include "davcomum/telas/QHZVFCPanelDialog.h"
#include "vboficina/logica/ObjetoOS.h"
#include "vboficina/telas/PainelOficina.h"

class CVbOficinaPanelEquipamento : public CQHZVFCPanelDialog {
public:
    explicit CVbOficinaPanelEquipamento(wxWindow* pagina);

    static constexpr uint8_t kTipo = kObjetoEquipamento;

    void SetFocoCampo(uint16_t campo) override;
    void Mostra(const PainelOS& painel);
    void Coleta(PainelOS* painel) const;
    class CQHEditEquipamento* GetEquipamento() const {
        return m_equipamento;
    }

private:
    class CQHEditEquipamento* m_equipamento = nullptr;
    MarcaModeloPainel m_marcaModelo;
    class CQHEdit* m_serie = nullptr;
};
