#pragma once
// The field grid of the coupon export: sections "Cupom" (ids 0-30), "Item"
// (31-60) and "Pagamento" (61-67). Captions come from the catalogue set by SetTrataDados.

#include "vbtelas/menufiscal/QHGridCamposExportacaoBase.h"

class CQHGridCamposExportacaoCupom : public CQHGridCamposExportacaoBase {
public:
    CQHGridCamposExportacaoCupom(wxWindow* pai, wxWindowID id);
    ~CQHGridCamposExportacaoCupom() override;

    // Initial widths: "Campo" with the size column shown, hidden; "Tamanho".
    static constexpr int kLarguraCampo = 230;
    static constexpr int kLarguraCampoSemTamanho = 270;
    static constexpr int kLarguraTamanho = 60;

protected:
    std::string GetNomeCampo(uint32_t campo) const override;
    int GetTamanhoInicial(int coluna) const override;
};
