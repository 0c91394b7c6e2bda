#pragma once
// The sale parameters dialog without a window: the coupon's seller, customer
// and price tables of products and services in four look-ups, which of them
// may still be changed, the customer's price tables suggested when the
// customer changes, and the blocked-customer and credit checks on OK.

#include <array>
#include <cstdint>
#include <string>

#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class ModeloParametroVenda {
public:
    // Control ids of dialog 12124.
    static constexpr int IDD = 12124;
    static constexpr int IDC_CLIENTE = 13172;
    static constexpr int IDC_TABELA_PRODUTO = 13173;
    static constexpr int IDC_TABELA_SERVICO = 13174;
    static constexpr int IDC_VENDEDOR = 13184;
    static constexpr int IDC_DESCRICAO_VENDEDOR = 13180;
    static constexpr int IDC_DESCRICAO_CLIENTE = 13181;
    static constexpr int IDC_DESCRICAO_PRODUTO = 13182;
    static constexpr int IDC_DESCRICAO_SERVICO = 13183;

    // The four look-ups; also the values of the first field.
    enum Campo : int {
        CampoVendedor = 0,
        CampoCliente = 1,
        CampoTabelaProduto = 2,
        CampoTabelaServico = 3,
    };
    static constexpr int kCampos = 4;
    // The control of a look-up.
    static int Controle(Campo campo);

    explicit ModeloParametroVenda(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // The look-up that has the focus first: 0 for activities 3 and 5, 1 for 4.
    void SetPrimeiroCampo(int campo) { m_primeiroCampo = campo; }
    int GetPrimeiroCampo() const { return m_primeiroCampo; }

    // Operation 3, the window pushed, the look-ups showing the coupon's keys.
    void Abre(JanelaTela janela);
    uint32_t GetFilial() const { return m_filial; }

    // The key a look-up holds (0: none); typed or chosen.
    uint32_t GetChave(Campo campo) const { return m_chaves[campo]; }
    void SetChave(Campo campo, uint32_t chave) { m_chaves[campo] = chave; }
    // Whether a key may stand in a look-up: a seller of the till's branch, a
    // customer, a price table of the look-up's kind. 0 always may.
    bool ChaveValida(Campo campo, uint32_t chave);
    // The description beside a look-up (empty for none or an unknown key).
    std::string Descricao(Campo campo);

    // Whether a look-up may be edited now (recomputed at every update pass).
    bool Habilitado(Campo campo);

    // The customer look-up lost the focus: a customer other than the
    // coupon's brings its suggested price tables.
    void SaiCliente();

    // OK: true when the dialog is to close with the four keys stored in the
    // coupon. A refusal leaves GetFocoRecusa naming the look-up to focus.
    bool Confirma();
    Campo GetFocoRecusa() const { return m_focoRecusa; }
    // Cancel: the coupon unchanged, back to the control panel.
    void Cancela();

private:
    bool HabilitadoTabela(Campo campo, uint8_t tipo);
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    std::array<uint32_t, kCampos> m_chaves{};
    uint32_t m_filial = 0;
    int m_primeiroCampo = CampoVendedor;
    Campo m_focoRecusa = CampoVendedor;
    JanelaTela m_janela = nullptr;
    bool m_aberto = false;
};
