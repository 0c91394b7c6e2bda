/*
 * Supplies the column table and cell texts of the user grid. Index 0 and 1 in TextoColuna are the
 * positions in that table, so both must keep the same order.
 */
#include "vbtelas/cadastros/QHGridUsuario.h"

const std::vector<ColunaRegistro>& CQHGridUsuario::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Apelido", 0, 150, 3, 0},
        {"Nome", 0, 300, 3, 0},
    };
    return colunas;
}

bool CQHGridUsuario::TextoColuna(const CQHDadosUsuario& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetApelido();
            return true;
        case 1:
            texto = r.GetNome();
            return true;
        default:
            return false;
    }
}
