/*
 * Describes the two columns of the price table grid and turns a record into the text of either
 * one; the switch indices follow the order of the column table.
 */
#include "vbtelas/kit/QHGridTabelaPreco.h"

const std::vector<ColunaRegistro>& CQHGridTabelaPreco::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 100, 3, 0},
        {"Nome", 0, 300, 3, 0},
    };
    return colunas;
}

bool CQHGridTabelaPreco::TextoColuna(const CQHDadosTabelaPreco& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigoTabelaPreco();
            return true;
        case 1:
            texto = r.GetNomeTabelaPreco();
            return true;
        default:
            return false;
    }
}
