#pragma once
// CVbOficinaPanelProduto: the general tab's object panel for the kind "Produto"
// (dialog 106), shown in the placeholder when "Tipo:" chooses it.

#include <cstdint>

#include "davcomum/telas/QHZVFCPanelDialog.h"
#include "vboficina/logica/ObjetoOS.h"
#include "vboficina/telas/PainelOficina.h"

class CVbOficinaPanelProduto : public CQHZVFCPanelDialog {
public:
    explicit CVbOficinaPanelProduto(wxWindow* pagina);

    static constexpr uint8_t kTipo = kObjetoProduto;

    void SetFocoCampo(uint16_t campo) override;
    void Mostra(const PainelOS& painel);
    void Coleta(PainelOS* painel) const;

private:
    class CQHEditProdutoServico* m_produto = nullptr;
    MarcaModeloPainel m_marcaModelo;
    class CQHEdit* m_serie = nullptr;
};
