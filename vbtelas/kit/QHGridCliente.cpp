/*
 * Supplies the client grid's column table and cell texts; the case numbers are positions in that
 * table, so a column added or moved in one must change in the other.
 */
#include "vbtelas/kit/QHGridCliente.h"

const std::vector<ColunaRegistro>& CQHGridCliente::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 100, 3, 0},
        {"Nome", 0, 250, 3, 0},
        {"CPF/CNPJ", 0, 120, 3, 0},
        {"Município", 0, 160, 3, 0},
        {"UF", 1, 40, 3, 0},
    };
    return colunas;
}

bool CQHGridCliente::TextoColuna(const CQHDadosCliente& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigo();
            return true;
        case 1:
            texto = r.GetNome();
            return true;
        case 2:
            texto = r.GetCnpjCpf();
            return true;
        case 3:
            texto = r.GetNomeCidade();
            return true;
        case 4:
            texto = r.GetSiglaEstado();
            return true;
        default:
            // An unknown index leaves texto as the caller passed it.
            return false;
    }
}
