/*
 * Supplies the tax rate grid with its column table and turns one rate record into the text of a
 * cell. The indices in TextoColuna follow the order of Colunas, so the two must change together.
 */
#include "vbtelas/impressora/QHGridAliquotaEmissorECF.h"

#include "vbnucleo/base/FuncoesValor.h"

const std::vector<ColunaRegistro>& CQHGridAliquotaEmissorECF::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Tipo", 1, 80, 3, 0},
        {"Alíquota", 2, 123, 6, 2},
        {"Codigo", 1, 80, 3, 0},
    };
    return colunas;
}

bool CQHGridAliquotaEmissorECF::TextoColuna(const CQHDadosEmissorECFAliquota& r, int indice,
                                            std::string& texto) {
    switch (indice) {
        case 0:
            // Types other than 0 and 1 give a blank cell, yet the column still counts as found.
            texto = r.GetTipoAliquota() == 0 ? "ICMS" : r.GetTipoAliquota() == 1 ? "ISS" : "";
            return true;
        case 1:
            texto = FormataValorCasas(2, r.GetAliquota());
            return true;
        case 2:
            texto = r.GetCodigoAliquota();
            return true;
        default:
            return false;
    }
}
