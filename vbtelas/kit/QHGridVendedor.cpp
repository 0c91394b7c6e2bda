/*
 * Gives the salesperson grid its column table and, by the same zero-based index, the code or name
 * of a record; an index outside the table leaves the text untouched.
 */
#include "vbtelas/kit/QHGridVendedor.h"

const std::vector<ColunaRegistro>& CQHGridVendedor::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 80, 3, 0},
        {"Nome", 0, 230, 3, 0},
    };
    return colunas;
}

bool CQHGridVendedor::TextoColuna(const CQHDadosVendedor& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigo();
            return true;
        case 1:
            texto = r.GetNome();
            return true;
        default:
            return false;
    }
}
