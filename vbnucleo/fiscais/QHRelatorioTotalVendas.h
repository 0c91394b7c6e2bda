#pragma once
// CQHRelatorioTotalVendas ("TVE"): the items of the period's issued coupons
// summed per combination of the chosen dimensions (date, branch, ECF,
// seller, client, product), one line each with six totals, in the order of
// a map sized from the number of coupons.

#include <cstdint>
#include <string>

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

class CQHRelatorioTotalVendas : public CQHRelatorioBase {
public:
    struct REG_KEY {
        uint32_t DataMovimentacao = 0;
        uint32_t PonteiroFilial = 0;
        uint32_t PonteiroEmissorECF = 0;
        uint32_t PonteiroVendedor = 0;
        uint32_t PonteiroCliente = 0;
        uint32_t PonteiroProdutoServico = 0;
        std::string CpfCnpj;      // at most 22 characters
        std::string NomeCliente;  // at most 52 characters
        bool operator==(const REG_KEY& o) const = default;
    };
    struct REG_VALORES {
        CURRENCY Quantidade{};
        CURRENCY VlrUnitarioMedio{};
        CURRENCY VlrTotalDesconto{};
        CURRENCY VlrTotalAcrescimo{};
        CURRENCY VlrFinalItem{};
        CURRENCY VlrTotalItem{};
    };
    static uint32_t Hash(const REG_KEY& chave);
    // The map's buckets for n coupon positions: n x 1.21 cut toward zero,
    // 17 when there are none.
    static uint32_t Baldes(size_t posicoes);
    // The values with one more item of that gross total and unit price: the
    // average unit price weighted by gross totals; 0 when the summed gross
    // total is 0.
    static void Acumula(REG_VALORES* valores, CURRENCY quantidade, CURRENCY unitario,
                        CURRENCY desconto, CURRENCY acrescimo, CURRENCY final, CURRENCY total);

    std::string GetCodigoRelatorio() override { return "TVE"; }

protected:
    long BuscaDados() override;
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t, int32_t) override { return 0; }
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    void LimpaLinha();
    long CarregaLinha(const REG_KEY& chave, const REG_VALORES& valores);

    uint32_t m_data = 0;
    CQHDadosFilial m_filial;
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosVendedor m_vendedor;
    CQHDadosCliente m_cliente;
    CQHDadosProdutoServico m_produtoServico;
    CQHDadosUnidadeMedida m_unidadeMedida;
    REG_VALORES m_valores;
    bool m_lerFilial = false;
    bool m_lerData = false;
    bool m_lerEmissorECF = false;
    bool m_lerVendedor = false;
    bool m_lerCliente = false;
    bool m_lerProduto = false;
};
