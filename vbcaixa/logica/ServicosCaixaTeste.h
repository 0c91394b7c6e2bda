/*
 * Lets CServicosCaixa be built with no window: the document's actions do nothing, the parent
 * window is null and no engine screen is supplied, while the rest runs the base class's code.
 */
#pragma once
// The till's own services without its windows, for the tests.

#include <memory>

#include "vbcaixa/logica/ServicosCaixa.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class ServicosCaixaSemJanelas : public CServicosCaixa {
public:
    using CServicosCaixa::CServicosCaixa;
    void Recarrega() override {}
    void ReabreEmpresa() override {}
    void AbreEmpresa() override {}
    void Fechar() override {}
    wxWindow* JanelaPai() override { return nullptr; }
    std::unique_ptr<CQHTelaEmissaoCupom> CriaTela(CQHControleEmissaoCupomFiscal&) override {
        return nullptr;
    }
};
