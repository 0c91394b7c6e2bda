/*
 * Shows the grid's own list of totaliser rows as description and value, and colours the rows whose
 * Subtrai flag is set. Column order in the table must match the switch in TextoColuna.
 */
#include "vbtelas/menufiscal/QHGridTotalizadores.h"

#include "vbnucleo/base/FuncoesValor.h"

const std::vector<ColunaRegistro>& CQHGridTotalizadores::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Forma Pagamento / MovimentoCaixa", 0, 200, 1, 0},
        {"Valor Acumulado", 2, 100, 6, 2},
    };
    return colunas;
}

bool CQHGridTotalizadores::TextoColuna(const REG_VBTELAS_TOTALIZADOR& r, int indice,
                                       std::string& texto) {
    switch (indice) {
        case 0:
            texto = LogicaTotalizadores::Descricao(r);
            return true;
        case 1:
            texto = FormataValorCasas(2, r.Valor);
            return true;
        default:
            return false;
    }
}

bool CQHGridTotalizadores::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    // The base fills the style first, so the colour set below is not overwritten by it.
    const bool r = CQHGridLista::OnLoadCellStyle(linha, coluna, estilo);
    if (linha > 0 && coluna > 0) {
        const REG_VBTELAS_TOTALIZADOR* registro =
            Registro(GetIDLinha(static_cast<unsigned long>(linha)));
        // A grid row without a record keeps the base style.
        if (registro && registro->Subtrai != 0) estilo.SetCorTexto(kCorSubtrai);
    }
    return r;
}
