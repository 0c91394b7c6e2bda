/*
 * Pairs the two message columns with their texts: the position of an entry in Colunas is the index
 * TextoColuna switches on, so both must change together.
 */
#include "vbtelas/kit/QHGridMensagem.h"

const std::vector<ColunaRegistro>& CQHGridMensagem::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 100, 3, 0},
        {"Mensagem", 0, 500, 3, 0},
    };
    return colunas;
}

bool CQHGridMensagem::TextoColuna(const CQHDadosMensagem& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigoMensagem();
            return true;
        case 1:
            texto = r.GetTextoMensagem();
            return true;
        default:
            return false;
    }
}
