/*
 * Supplies the branch grid's column table and cell texts. The order of the table decides which
 * case answers for a column, so the two must be changed together.
 */
#include "vbtelas/kit/QHGridFilial.h"

const std::vector<ColunaRegistro>& CQHGridFilial::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 60, 3, 0},
        {"Nome Fantasia", 0, 120, 3, 0},
        {"Razão Social", 0, 200, 3, 0},
        {"CPF/CNPJ", 0, 120, 3, 0},
        {"Município", 0, 160, 3, 0},
    };
    return colunas;
}

bool CQHGridFilial::TextoColuna(const CQHDadosFilial& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigo();
            return true;
        case 1:
            texto = r.GetNomeFantasia();
            return true;
        case 2:
            texto = r.GetRazaoSocial();
            return true;
        case 3:
            texto = r.GetCnpjCpf();
            return true;
        case 4:
            // "Município" is the fifth title, index 4, and is filled from the record's city.
            texto = r.GetCidade();
            return true;
        default:
            return false;
    }
}
