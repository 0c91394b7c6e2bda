/*
 * Supplies the twelve columns of the stock location grid and turns one balance record into their
 * texts. Index 0 to 11 in TextoColuna is the position in the table, so both must change together.
 * Everything comes from the record itself, without reads through the connection.
 */
#include "vbtelas/cadastros/QHGridLocalES.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"

const std::vector<ColunaRegistro>& CQHGridLocalES::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Código", 0, 80, 3, 0},
        {"Local", 0, 220, 3, 0},
        {"Lote", 0, 120, 3, 0},
        {"Quantidade", 2, 160, 6, 0},
        {"Fornecedor", 0, 120, 3, 0},
        {"Validade", 1, 80, 4, 0},
        {"Fabricação", 1, 80, 4, 0},
        {"Volume", 0, 70, 3, 0},
        {"Tipo Produção", 1, 80, 3, 0},
        {"Número FCI", 0, 120, 3, 0},
        {"Conteúdo", 1, 90, 3, 0},
        {"Parcela Imp. Unit.", 2, 90, 6, 0},
    };
    return colunas;
}

// `casas` affects the quantity alone; the import share in column 11 goes through a formatter that
// isn't given it. An index outside the table leaves `texto` untouched.
bool CQHGridLocalES::TextoColuna(const CQHDadosSaldoLoteEstoque& r, int indice, uint8_t casas,
                                 std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetCodigoVelmoLocal();
            return true;
        case 1:
            texto = r.GetNomeLocal();
            return true;
        case 2:
            texto = r.GetNumeroLote();
            return true;
        case 3:
            texto = FormataValorCasas(casas, r.GetQuantidade());
            return true;
        case 4:
            texto = r.GetNomeForLote();
            return true;
        case 5:
            texto = CQHDataEx(r.GetLoteDataValidade()).FormataData("/");
            return true;
        case 6:
            texto = CQHDataEx(r.GetLoteDataFabricacao()).FormataData("/");
            return true;
        case 7:
            texto = r.GetNomeVolume();
            return true;
        case 8:
            // Only the value 1 is shown as "Interna"; any other value, 0 included, reads
            // "Externa".
            texto = r.GetTipoProducao() == 1 ? "Interna" : "Externa";
            return true;
        case 9:
            texto = r.GetNumeroFCI();
            return true;
        case 10:
            // Any nonzero value counts as imported; 0 leaves the cell blank but still returns
            // true.
            texto = r.GetConteudoImportado() != 0 ? "Importado" : "";
            return true;
        case 11:
            texto = FormataValorMilharDecimaisVariaveis(r.GetPIUnitario());
            return true;
        default:
            return false;
    }
}
