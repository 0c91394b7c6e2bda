#pragma once
// CVbOficinaPanelAutomovel: the general tab's object panel for the kind "Automóvel"
// (dialog 107), shown in the placeholder when "Tipo:" chooses it.

#include <cstdint>

#include "davcomum/telas/QHZVFCPanelDialog.h"
#include "vboficina/logica/ObjetoOS.h"
#include "vboficina/telas/PainelOficina.h"

class CVbOficinaPanelAutomovel : public CQHZVFCPanelDialog {
public:
    explicit CVbOficinaPanelAutomovel(wxWindow* pagina);

    static constexpr uint8_t kTipo = kObjetoAutomovel;

    void SetFocoCampo(uint16_t campo) override;
    void Mostra(const PainelOS& painel);
    void Coleta(PainelOS* painel) const;

private:
    class CQHEdit* m_placa = nullptr;
    class CQHEditValor* m_ano = nullptr;
    class CQHEdit* m_renavam = nullptr;
    MarcaModeloPainel m_marcaModelo;
};
