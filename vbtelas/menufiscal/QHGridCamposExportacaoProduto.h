#pragma once
// The field grid of the product export: one section "Produto" for every
// field id. Captions come from the catalogue set by SetTrataDados.

#include "vbtelas/menufiscal/QHGridCamposExportacaoBase.h"

class CQHGridCamposExportacaoProduto : public CQHGridCamposExportacaoBase {
public:
    CQHGridCamposExportacaoProduto(wxWindow* pai, wxWindowID id);
    ~CQHGridCamposExportacaoProduto() override;

    // Initial widths: "Campo" with the size column shown, hidden; "Tamanho".
    static constexpr int kLarguraCampo = 130;
    static constexpr int kLarguraCampoSemTamanho = 170;
    static constexpr int kLarguraTamanho = 60;

protected:
    std::string GetNomeCampo(uint32_t campo) const override;
    int GetTamanhoInicial(int coluna) const override;
};
