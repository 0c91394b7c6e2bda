/*
 * Exports the products of the configured categories as text, one line per product with the
 * configured fields in their order. The field codes are first turned into a reading kind, which
 * limits what the product search loads and which taxes, codes and prices are worked out for each
 * line. The search therefore needs the reading kind to be in place, and the lines need the
 * products and the branch that the search step leaves in the members. A failed read or an unknown
 * field code ends the run with false.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoProduto.h"

#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoIPI.h"
#include "vbnucleo/registros/QHDadosProdutoServicoPisCofins.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

namespace {

// Bits of the reading mask. The same value selects the parts loaded by the product search and
// decides in AdicionaLinha which records are worked out, so both sides must agree on each bit.
constexpr uint16_t kProduto = 0x0001;
constexpr uint16_t kICMS = 0x0002;
constexpr uint16_t kIPI = 0x0004;
constexpr uint16_t kPIS = 0x0010;
constexpr uint16_t kCOFINS = 0x0020;
constexpr uint16_t kCodigos = 0x0200;

}  // namespace

CQHGeradorArquivoExportacaoProduto::CQHGeradorArquivoExportacaoProduto() = default;

CQHGeradorArquivoExportacaoProduto::~CQHGeradorArquivoExportacaoProduto() = default;

void CQHGeradorArquivoExportacaoProduto::MarcaLeitura(uint32_t codigo,
                                                      REG_LEITURA_PRODUTO& leitura) {
    // The order of the tests matters, since each one only gives an upper limit and relies on the
    // ranges before it. Code 9 is taken by the product test, so the limit of 17 means 11 to 17:
    // code 12 marks PIS and code 20 marks COFINS. The price has no bit because it is read apart,
    // per product.
    if (codigo == 0) {
        leitura.Preco = 1;
    } else if (codigo <= 2 || (codigo >= 7 && codigo <= 10)) {
        leitura.Mascara |= kProduto;
    } else if (codigo <= 6) {
        leitura.Mascara |= kCodigos;
    } else if (codigo <= 17) {
        leitura.Mascara |= kPIS;
    } else if (codigo <= 24) {
        leitura.Mascara |= kCOFINS;
    } else if (codigo <= 29) {
        leitura.Mascara |= kIPI;
    } else if (codigo <= kUltimoCampo) {
        leitura.Mascara |= kICMS;
    }
}

std::unique_ptr<CQHGeradorArquivoExportacaoBase::REG_LEITURA_BASE>
CQHGeradorArquivoExportacaoProduto::CriaTipoLeitura() {
    // Several codes may mark the same bit, so repeated fields or fields of one group cost no
    // further read.
    auto leitura = std::make_unique<REG_LEITURA_PRODUTO>();
    for (int i = 0; i < m_exportacao->GetQuantidadeCampo(); ++i)
        MarcaLeitura(m_exportacao->GetRefCampo(i).GetCampo(), *leitura);
    return leitura;
}

const CQHGeradorArquivoExportacaoProduto::REG_LEITURA_PRODUTO&
CQHGeradorArquivoExportacaoProduto::Leitura() const {
    // The cast relies on m_leitura being the object made by CriaTipoLeitura; any other reading
    // kind there would make it undefined.
    return static_cast<const REG_LEITURA_PRODUTO&>(*m_leitura);
}

bool CQHGeradorArquivoExportacaoProduto::CarregaDados(const REG_PARAMETROS_BASE& parametros) {
    // Branch and price table are kept in members because the tax and price lookups of each line
    // need them after the parameters are gone.
    m_filial = parametros.Parametro[kParametroFilial];
    m_tabelaPreco = parametros.Parametro[kParametroTabelaPreco];
    T_Lista<uint32_t> categorias;
    for (int i = 0; i < m_exportacao->GetQuantidadeCategoria(); ++i)
        categorias.Adiciona(m_exportacao->GetRefCategoria(i).GetPonteiroCategoria());
    // The list is a member, so products of an earlier run are dropped before the search.
    m_produtos.RemoveTodos();
    return Confere(GetConexoes()->BuscaProdutoServicoPorCategoria(m_filial, &categorias,
                                                                  &m_produtos, Leitura().Mascara),
                   OperacaoAcesso_BuscaProdutoServicoPorCategoria);
}

bool CQHGeradorArquivoExportacaoProduto::GerarDados(Linhas& linhas) {
    // Stops at the first product whose line cannot be made; lines already added stay in the list,
    // and the false result tells the caller not to use them.
    for (int i = 0; i < m_produtos.GetQuantidade(); ++i)
        if (!AdicionaLinha(m_produtos.GetRef(i), linhas)) return false;
    return true;
}

bool CQHGeradorArquivoExportacaoProduto::AdicionaLinha(const CQHDadosProdutoServico& produto,
                                                       Linhas& linhas) {
    const REG_LEITURA_PRODUTO& leitura = Leitura();
    CQHBufferDados* c = GetConexoes();
    // These records keep their default values when their bit is not marked, and also when the
    // product has no code. The line is still written, with the defaults in those fields.
    CQHDadosProdutoServicoPisCofins pis, cofins;
    CQHDadosProdutoServicoIPI ipi;
    CQHDadosProdutoServicoICMS icms;
    CQHDadosProdutoServicoCodigo codigo;
    CQHDadosTabelaPrecoValor preco;
    if (leitura.Mascara & (kPIS | kCOFINS)) {
        CQHDataEx hoje;
        // The rates in force are chosen by today's date, so the same configuration can give other
        // PIS and COFINS values on another day.
        hoje.SetDataAtual();
        if (leitura.Mascara & kPIS)
            CQHRotinasAuxiliares::GetPisCofinsVigente(m_filial, hoje.GetData(),
                                                      produto.GetListaPIS(), &pis);
        if (leitura.Mascara & kCOFINS)
            CQHRotinasAuxiliares::GetPisCofinsVigente(m_filial, hoje.GetData(),
                                                      produto.GetListaCOFINS(), &cofins);
    }
    if (leitura.Mascara & kIPI) CQHRotinasAuxiliares::GetAliquotaIPI(m_filial, &produto, &ipi);
    // The ICMS rate depends on the state of the branch, so the branch record is read first; a
    // negative result ends the line.
    if (leitura.Mascara & kICMS) {
        CQHDadosFilial filial;
        if (c->LeBufferFilial(m_filial, &filial) < 0) return false;
        CQHRotinasAuxiliares::GetAliquotaICMS(m_filial, filial.GetEstado(), &produto, &icms);
    }
    // Only the first code record of the product is exported, and fields 3 to 6 are all taken from
    // it.
    if ((leitura.Mascara & kCodigos) && produto.GetQuantidadeCodigo() > 0)
        codigo = produto.GetRefCodigo(0);
    // The price is looked up by branch, product and price table. A failure here ends the whole
    // export instead of writing a line with a price of zero.
    if (leitura.Preco &&
        c->GetPrecoUnitarioVenda(m_filial, produto.GetPonteiroProdutoServicoChave(), m_tabelaPreco,
                                 &preco) < 0) {
        return false;
    }

    std::string linha;
    for (int i = 0; i < m_exportacao->GetQuantidadeCampo(); ++i) {
        const CQHDadosExportacaoCampo& campo = m_exportacao->GetRefCampo(i);
        // The separator goes between fields only, so a line neither begins nor ends with one.
        if (i > 0) AppendSeparador(linha);
        const uint32_t n = campo.GetCampo();
        // Codes 11 to 17 and 18 to 24: the same fields of PIS and COFINS.
        const CQHDadosProdutoServicoPisCofins& pc = n >= 18 ? cofins : pis;
        // Codes 18 to 24 are folded onto 11 to 17 so that both taxes share the same cases. Code 20
        // gives 11 + 9 % 7 = 13, the rate, and pc already points to COFINS because 20 is not below
        // 18. Codes outside 11 to 24 pass through unchanged.
        switch (n >= 11 && n <= 24 ? 11 + (n - 11) % 7 : n) {
            case 0:
                AppendValor(linha, preco.GetVlrUnitarioAplicado(), campo);
                break;
            case 1:
                AppendValor(linha, produto.GetDescontoSugerido(), campo);
                break;
            case 2:
                AppendInteiro(linha, produto.GetCodigoTIPI(), campo);
                break;
            case 3:
                AppendTexto(linha, codigo.GetCodigoPadrao(), campo);
                break;
            case 4:
                AppendTexto(linha, codigo.GetCodigoReferencia(), campo);
                break;
            case 5:
                AppendTexto(linha, codigo.GetCodigoBarras(), campo);
                break;
            case 6:
                AppendTexto(linha, codigo.GetCodigoGTIN(), campo);
                break;
            case 7:
                AppendTexto(linha, produto.GetNomeProdutoServico(), campo);
                break;
            case 8:
                AppendTexto(linha, produto.GetCodigoNCM(), campo);
                break;
            case 9:
                // The indicator is kept as a character code, so the cast writes the letter itself
                // and not its number.
                AppendChar(linha, static_cast<char>(produto.GetIndicadorPPT()), campo);
                break;
            case 10:
                AppendChar(linha, static_cast<char>(produto.GetIndicadorIAT()), campo);
                break;
            case 11:
                AppendValor(linha, pc.GetFatorIncidencia(), campo);
                break;
            case 12:
                AppendValor(linha, pc.GetAliquotaDiferenciada(), campo);
                break;
            case 13:
                AppendValor(linha, pc.GetAliquota(), campo);
                break;
            case 14:
                AppendDataHora(linha, pc.GetDataInicioVigencia(), campo);
                break;
            case 15:
                AppendDataHora(linha, pc.GetDataFinalVigencia(), campo);
                break;
            case 16:
                AppendInteiro(linha, pc.GetCST(), campo);
                break;
            case 17:
                AppendInteiro(linha, pc.GetCSTDiferenciada(), campo);
                break;
            case 25:
                AppendValor(linha, ipi.GetAliquotaValorIPI(), campo);
                break;
            case 26:
                AppendValor(linha, ipi.GetPercentualReducaoBCIPI(), campo);
                break;
            case 27:
                AppendDataHora(linha, ipi.GetDataValidadeReducaoBCIPI(), campo);
                break;
            case 28:
                // The period is stored as a flag: zero is written as M, any other value as D.
                AppendChar(linha, ipi.GetCodigoPeriodoApuracaoIPI() ? 'D' : 'M', campo);
                break;
            case 29:
                AppendTexto(linha, ipi.GetCodigoTributacaoSaidaIPI(), campo);
                break;
            case 30:
                AppendValor(linha, icms.GetAliquotaICMS(), campo);
                break;
            case 31:
                AppendValor(linha, icms.GetAliquotaICMSST(), campo);
                break;
            case 32:
                AppendValor(linha, icms.GetPercentualReducaoBC(), campo);
                break;
            case 33:
                AppendTexto(linha, icms.GetCodigoSituacaoTributaria(), campo);
                break;
            case 34:
                AppendTexto(linha, icms.GetCodigoCSOSN(), campo);
                break;
            case 35:
                AppendChar(linha, static_cast<char>(icms.GetSituacaoTributaria()), campo);
                break;
            default:
                // MarcaLeitura passes over a code it does not know, so such a code is first
                // noticed here, while a product's line is being built. The message names the code.
                Falha(kMensagemCampoInvalido,
                      TextoMensagem(kMensagemCampoInvalido, std::to_string(n),
                                    "O campo %s da configuração de exportação não existe."));
                return false;
        }
    }
    // The line is added only once it is complete, so the early returns above never leave a partial
    // line in the list.
    linhas.push_back(std::move(linha));
    return true;
}
