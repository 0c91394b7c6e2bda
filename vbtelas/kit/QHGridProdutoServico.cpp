/*
 * Turns record positions into the texts of the product lookup. For each cell TextoRegistro reads
 * the product anew and, as the column needs, its unit, price or tax, so nothing is kept from one
 * cell to the next. Reads passed to Confere end in the fatal-error report when their result is
 * negative. ColunaVisivelProduto and TextoImposto work on their arguments alone, without a
 * connection or a window.
 */
#include "vbtelas/kit/QHGridProdutoServico.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

constexpr uint16_t kDetalheProduto = 267;
constexpr char kProduto = 'P';

// A failed read ends the program through the fatal-error report.
void Confere(long resultado, CQHBufferDados* conexoes, int32_t numero, int32_t linha) {
    // Zero and positive results count as success. `numero` and `linha` are constants chosen by
    // each call, so the report can tell which read failed.
    if (resultado >= 0) return;
    ReportaErroFatal(static_cast<uint32_t>(resultado), numero,
                     static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                     "QHGridProdutoServico", linha, __DATE__);
}

}  // namespace

const std::vector<ColunaRegistro>& CQHGridProdutoServico::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Nome", 0, 350, 3, 0},       {"Vlr.Unitário", 2, 100, 6, 2},
        {"Código", 0, 150, 3, 0},     {"UM", 1, 60, 3, 0},
        {"Referência", 0, 100, 3, 0}, {"IPPT", 1, 60, 3, 0},
        {"IAT", 1, 60, 3, 0},         {"ST", 1, 60, 3, 0},
        {"Alíquota", 1, 70, 3, 0},    {"Cód.Velmo", 0, 150, 3, 0},
    };
    return colunas;
}

bool CQHGridProdutoServico::ColunaVisivelProduto(int indice, uint32_t filial, uint32_t tabela) {
    // Zero stands for "none chosen": with branch 1 and table 0 the price is hidden while both tax
    // columns show.
    if (indice == 1) return filial != 0 && tabela != 0;
    if (indice == 7 || indice == 8) return filial != 0;
    return true;
}

bool CQHGridProdutoServico::TextoImposto(int indice, const CQHDadosProdutoServico& produto,
                                         const std::string& estadoFilial,
                                         const CQHDadosProdutoServicoICMS& icms,
                                         const CQHDadosProdutoServicoISS& iss,
                                         std::string& texto) {
    if (produto.GetTipoProdutoServico() == kProduto) {
        // False differs from an empty text: the caller then does not touch the cell, where an
        // empty text would clear it.
        if (estadoFilial.empty()) return false;
        const std::string st = GetTextoCaractere(static_cast<char>(icms.GetSituacaoTributaria()));
        // Only situation "T" shows a rate, such as "18,00"; any other one gives an empty rate
        // cell.
        texto = indice == 7 ? st : (st == "T" ? FormataValorCasas(2, icms.GetAliquotaICMS()) : "");
        return true;
    }
    if (indice == 7) {
        texto = GetTextoCaractere(static_cast<char>(CQHRotinasAuxiliares::GetSituacaoTributariaISSQN()));
        return true;
    }
    texto = FormataValorCasas(2, iss.GetAliquotaISS());
    // The test is on the formatted text, so a rate too small for two decimals is blanked just like
    // zero.
    if (texto == "0,00") texto.clear();
    return true;
}

// `registro` must lie inside m_lista, which OnLoadCellStyle checks beforehand; the list yields the
// position that the product is read from.
bool CQHGridProdutoServico::TextoRegistro(long registro, int indice, std::string& texto) {
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosProdutoServico produto;
    Confere(conexoes->LeBufferProdutoServico(m_lista->Get(static_cast<int>(registro)), &produto,
                                             kDetalheProduto),
            conexoes, 408212, 78);
    CQHDadosUnidadeMedida unidade;
    // The unit is read for its own column only, sparing the other cells a read.
    if (indice == 3)
        Confere(conexoes->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade),
                conexoes, 369535, 85);
    CQHDadosFilial filial;
    if (m_filial) Confere(conexoes->LeBufferFilial(m_filial, &filial), conexoes, 378089, 93);
    switch (indice) {
        case 0:
            texto = produto.GetNomeProdutoServico();
            return true;
        case 1: {
            CQHDadosTabelaPrecoValor preco;
            // The price's result is not looked at: an unread price shows the
            // empty record's value.
            conexoes->GetPrecoUnitarioVenda(m_filial, produto.GetPonteiroProdutoServicoChave(),
                                            m_tabela, &preco);
            texto = FormataValorMilharDecimaisVariaveis(preco.GetVlrUnitarioAplicado());
            return true;
        }
        case 2:
            texto = produto.GetCodigoProdutoServico();
            return true;
        case 3:
            texto = unidade.GetCodigo();
            return true;
        case 4:
            texto = produto.GetReferenciaPrincipal();
            return true;
        case 5:
            texto = GetIndicadorProducao(static_cast<char>(produto.GetIndicadorPPT()));
            return true;
        case 6:
            texto = GetIndicadorArredondamento(static_cast<char>(produto.GetIndicadorIAT()));
            return true;
        case 7:
        case 8: {
            CQHDadosProdutoServicoICMS icms;
            CQHDadosProdutoServicoISS iss;
            const bool ehProduto = produto.GetTipoProdutoServico() == kProduto;
            // ICMS goes by the branch's state and ISS by its municipality. ISS is fetched for the
            // rate column alone, since TextoImposto takes a service's situation from
            // GetSituacaoTributariaISSQN and not from the record.
            if (ehProduto && !filial.GetEstado().empty())
                CQHRotinasAuxiliares::GetAliquotaICMS(m_filial, filial.GetEstado(), &produto, &icms);
            if (!ehProduto && indice == 8)
                CQHRotinasAuxiliares::GetAliquotaISS(filial.GetPonteiroVelmoMunicipio(), &produto,
                                                     &iss);
            return TextoImposto(indice, produto, filial.GetEstado(), icms, iss, texto);
        }
        case 9:
            texto = produto.GetCodigoProdutoServicoVelmo();
            return true;
        default:
            return false;
    }
}
