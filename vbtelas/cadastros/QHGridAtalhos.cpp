/*
 * Supplies the column table and cell texts of the shortcut grid. The constructor hands the table
 * to the base grid, and each index in TextoColuna must match the position of its column there.
 */
#include "vbtelas/cadastros/QHGridAtalhos.h"

#include "vbnucleo/regras/QHRotinasAuxiliares.h"

const std::vector<ColunaRegistro>& CQHGridAtalhos::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Descrição", 0, 300, 3, 0},
        {"Atalho", 0, 120, 3, 0},
    };
    return colunas;
}

bool CQHGridAtalhos::TextoColuna(const CQHDadosAtalho& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = CQHRotinasAuxiliares::GetDescricaoComando(r.GetComando());
            return true;
        case 1: {
            // The record is const, so the key text is made from a copy and the call can't change
            // the list's record.
            CQHDadosAtalho copia = r;
            texto = CQHRotinasAuxiliares::AtalhoToString(&copia);
            return true;
        }
        default:
            return false;
    }
}
