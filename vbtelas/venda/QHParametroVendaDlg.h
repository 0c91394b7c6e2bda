#pragma once
// Sale parameters (dialog 12124): seller, customer and the two price tables
// of the coupon, over ModeloParametroVenda. The look-ups are the kit's
// look-up edits (codes as the user knows them, F4 and the button), each with
// its description beside it.

#include <array>
#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloParametroVenda.h"

class CQHEditConsulta;
class wxStaticText;

class CQHParametroVendaDlg : public CQHDialogEx {
public:
    explicit CQHParametroVendaDlg(wxWindow* pai = nullptr);
    ~CQHParametroVendaDlg() override;

    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);
    // The look-up focused first: 0 seller (activities 3 and 5), 1 customer (4).
    void SetPrimeiroCampo(int campo) { m_primeiroCampo = campo; }
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto,
                       int primeiroCampo);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    using Campo = ModeloParametroVenda::Campo;
    void OnUpdate(Campo campo, wxUpdateUIEvent& evento);
    void OnKillfocusCliente();
    // A look-up's text into the model and its description beside it.
    void LeConsulta(Campo campo);
    void MostraConsulta(Campo campo);

    std::unique_ptr<ModeloParametroVenda> m_modelo;
    // The record position a look-up holds (0: none).
    uint32_t Posicao(Campo campo);

    std::array<CQHEditConsulta*, ModeloParametroVenda::kCampos> m_consultas{};
    std::array<wxStaticText*, ModeloParametroVenda::kCampos> m_descricoes{};
    int m_primeiroCampo = 0;
    wxFont m_fonte;
};
