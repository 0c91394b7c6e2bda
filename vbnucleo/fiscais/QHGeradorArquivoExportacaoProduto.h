#pragma once
// CQHGeradorArquivoExportacaoProduto: the products of the configuration's
// categories for a branch, one line per product, with prices of a price table
// and the tax data the configured fields name (codes 0 to 35).

#include <cstdint>
#include <memory>

#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoBase.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHGeradorArquivoExportacaoProduto : public CQHGeradorArquivoExportacaoBase {
public:
    // A configured field code this export does not know (the code in the text).
    static constexpr uint32_t kMensagemCampoInvalido = 816;
    static constexpr uint32_t kUltimoCampo = 35;

    // Parameters: the branch and the price table.
    static constexpr int kParametroFilial = 0;
    static constexpr int kParametroTabelaPreco = 1;

    // What each field makes the generator read: the product search's reading
    // mask and the sale price of the price table.
    struct REG_LEITURA_PRODUTO : REG_LEITURA_BASE {
        uint16_t Mascara = 0;
        uint8_t Preco = 0;
    };
    // Adds the reads of one field code to the reading kind (above 35: none).
    static void MarcaLeitura(uint32_t codigo, REG_LEITURA_PRODUTO& leitura);

    CQHGeradorArquivoExportacaoProduto();
    ~CQHGeradorArquivoExportacaoProduto() override;

protected:
    bool CarregaDados(const REG_PARAMETROS_BASE& parametros) override;
    std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() override;
    bool GerarDados(Linhas& linhas) override;
    bool AdicionaLinha(const CQHDadosProdutoServico& produto, Linhas& linhas);

private:
    const REG_LEITURA_PRODUTO& Leitura() const;

    T_Lista<CQHDadosProdutoServico> m_produtos;
    uint32_t m_filial = 0;
    uint32_t m_tabelaPreco = 0;
};
