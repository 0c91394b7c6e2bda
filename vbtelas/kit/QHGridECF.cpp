/*
 * Supplies the fiscal printer grid's column table and cell texts, the lookup's case numbers being
 * positions in the table.
 */
#include "vbtelas/kit/QHGridECF.h"

const std::vector<ColunaRegistro>& CQHGridECF::Colunas() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the grids.
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 2, 60, 1, 0},
        {"Marca", 0, 80, 3, 0},
        {"Modelo", 0, 80, 3, 0},
        {"Número Serial", 0, 100, 3, 0},
    };
    return colunas;
}

bool CQHGridECF::TextoColuna(const CQHDadosEmissorECF& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigo();
            return true;
        case 1:
            texto = r.GetMarca();
            return true;
        case 2:
            texto = r.GetModelo();
            return true;
        case 3:
            texto = r.GetNumeroSerial();
            return true;
        default:
            return false;
    }
}
