/*
 * Supplies the columns of the branch balance grid and builds each cell from a balance record plus
 * reads through the connection. The path runs from product to unit of measure for the decimals,
 * and to the branch for its code.
 */
#include "vbtelas/cadastros/QHGridSaldoEstoque.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"

namespace {

// Adds the server code of the connection's last error to the report. It never returns, so callers
// go on without handling the failed status.
[[noreturn]] void Fatal(CQHBufferDados& conexoes, long status, int32_t numero, int32_t linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(conexoes.GetUltimoErro()->GetCodigoServidor()),
                     "QHGridSaldoEstoque", linha, __DATE__);
}

// CURRENCY holds an integer scaled by 10,000, so the subtraction is exact: 12.5 less 2.5 is 125000
// - 25000 = 100000, which is 10.
CURRENCY Diferenca(CURRENCY a, CURRENCY b) {
    CURRENCY c{};
    c.int64 = a.int64 - b.int64;
    return c;
}

}  // namespace

const std::vector<ColunaRegistro>& CQHGridSaldoEstoque::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Filial", 2, 60, 1, 0},
        {"Saldo inicial", 2, 120, 6, 0},
        {"Saldo Atual", 2, 120, 6, 0},
        {"Reserva", 2, 120, 6, 0},
    };
    return colunas;
}

bool CQHGridSaldoEstoque::TextoColuna(CQHBufferDados& conexoes, const CQHDadosSaldoEstoque& r,
                                      int indice, std::string& texto) {
    // Checked before any read, so a bad index costs no access; it also leaves 3 as the only index
    // for the default case below.
    if (indice < 0 || indice > 3) return false;
    // Stays 0 when the record has no product or the product has no unit.
    int casas = 0;
    if (r.GetPonteiroProdutoServicoChave() != 0) {
        CQHDadosProdutoServico produto;
        const long s = conexoes.LeBufferProdutoServico(r.GetPonteiroProdutoServicoChave(), &produto, 1);
        if (s < 0) Fatal(conexoes, s, 373656, 68);
        if (produto.GetPonteiroUnidadeMedida() != 0) {
            CQHDadosUnidadeMedida unidade;
            const long u = conexoes.LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
            if (u < 0) Fatal(conexoes, u, 373664, 76);
            casas = unidade.GetCasasDecimais();
        }
    }
    switch (indice) {
        case 0:
            // A record without a branch gives an empty cell, not a failure.
            texto.clear();
            if (r.GetPonteiroFilial() != 0) {
                CQHDadosFilial filial;
                const long s = conexoes.LeBufferFilial(r.GetPonteiroFilial(), &filial);
                if (s < 0) Fatal(conexoes, s, 373648, 84);
                texto = filial.GetCodigo();
            }
            return true;
        case 1:
            texto = FormataValorCasas(casas, r.GetQuantidadeInicial());
            return true;
        case 2:
            texto = FormataValorCasas(casas, Diferenca(r.GetQuantidadeAtual(), r.GetQuantidadeBaixada()));
            return true;
        default:
            texto = FormataValorCasas(casas, r.GetQuantidadePreBaixada());
            return true;
    }
}
