/*
 * Supplies the column table and cell texts of the equipment grid. The cases of TextoColuna follow
 * the order of the table, so a column added or moved there needs the same change in the switch.
 */
#include "vbtelas/cadastros/QHGridEquipamento.h"

const std::vector<ColunaRegistro>& CQHGridEquipamento::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 80, 3, 0},
        {"Descrição", 0, 230, 3, 0},
    };
    return colunas;
}

bool CQHGridEquipamento::TextoColuna(const CQHDadosEquipamento& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigo();
            return true;
        case 1:
            texto = r.GetDescricao();
            return true;
        default:
            return false;
    }
}
