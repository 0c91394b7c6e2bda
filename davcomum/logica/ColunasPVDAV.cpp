/*
 * Describes the list columns and builds the text of each for one document. The column number ties
 * the three public functions together: it is the position in the array, the case that tells the
 * caller which record to read and the case that formats the text, so a column moved in one has to
 * move in all.
 */
#include "davcomum/logica/ColunasPVDAV.h"

#include <cstdio>

#include "davcomum/logica/RotinasDAV.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"

namespace {

// Zero stands for no date and shows blank; 20261203 shows as 03/12/2026.
std::string Data(uint32_t data) {
    return data == 0 ? std::string() : CQHDataEx(data).FormataData("/");
}

}  // namespace

std::array<ColunaPVDAV, kColunasPVDAV> ColunasPVDAV(const ProgramaPVDAV& programa) {
    // The key ("202612-000001") shows whole in the display's font.
    return {{{"Chave", 120, 0, 3},
             {"Data", 80, 1, 4},
             {"Número", 80, 2, 3},
             {"Nome Cliente", 250, 0, 3},
             {"CPF/CNPJ", 120, 0, 3},
             {"Nome Vendedor", 150, 0, 3},
             {"Total a Pagar", 100, 2, 3},
             {"Filial", 80, 2, 3},
             {"Situação", 100, 1, 3},
             {"Cupom Vinculado", 100, 2, 1},
             {"Data de Emissão", 100, programa.tipo == 1 ? 2 : 1, 4}}};
}

// Columns 3 and 4, name and CPF/CNPJ, both come from the client.
LeituraColunaPVDAV LeituraDaColuna(int coluna) {
    switch (coluna) {
        case 3:
        case 4:
            return LeituraColunaPVDAV::Cliente;
        case 5:
            return LeituraColunaPVDAV::Vendedor;
        case 7:
            return LeituraColunaPVDAV::Filial;
        default:
            return LeituraColunaPVDAV::Nenhuma;
    }
}

// A name shows only when the document's own pointer is set, so whatever nomes holds for an unset
// one is ignored.
std::string TextoColunaPVDAV(const CQHDadosPVDAV& d, int coluna, const NomesPVDAV& nomes) {
    switch (coluna) {
        case 0:
            return CQHChaveComposta::ChaveCompostaToString(d.GetChaveCompostaPVDAV());
        case 1:
            return Data(d.GetDataGravacao());
        // The format prints whole numbers of up to 13 digits plainly, 1234567 as "1234567"; a
        // longer one would turn to exponent form.
        case 2: {
            char texto[32];
            std::snprintf(texto, sizeof texto, "%.13g",
                          static_cast<double>(d.GetNumeroSequencial()));
            return texto;
        }
        case 3:
            return d.GetPonteiroCliente() != 0 ? nomes.cliente : std::string();
        case 4:
            return d.GetPonteiroCliente() != 0 ? nomes.cnpjCpf : std::string();
        case 5:
            return d.GetPonteiroVendedor() != 0 ? nomes.vendedor : std::string();
        case 6:
            return FormataValorCasas(2, d.GetVlrTotalAPagar());
        case 7:
            return d.GetPonteiroFilial() != 0 ? nomes.filial : std::string();
        case 8:
            return FormataSituacaoPVDAV(d.GetSituacao(), d.GetTipoPVDAV());
        case 9:
            // The coupon number counts only with an emission date; without one the cell is blank
            // even if a number is stored.
            return d.GetDataEmissaoCF() != 0 ? FormataLong(static_cast<int32_t>(d.GetNumeroCOOCF()))
                                             : std::string();
        case 10:
            return Data(d.GetDataEmissaoCF());
        default:
            return std::string();
    }
}
