/*
 * Supplies the payment form grid's two columns and their texts, matched by position in the table.
 */
#include "vbtelas/kit/QHGridFormaPagto.h"

const std::vector<ColunaRegistro>& CQHGridFormaPagto::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 100, 3, 0},
        {"Nome", 0, 350, 3, 0},
    };
    return colunas;
}

bool CQHGridFormaPagto::TextoColuna(const CQHDadosFormaPagto& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigo();
            return true;
        case 1:
            // The column titled "Nome" shows the record's description field.
            texto = r.GetDescricao();
            return true;
        default:
            return false;
    }
}
