/*
 * Turns one title record into the cell texts of a six-column grid. The column table fixes the
 * order and TextoColuna switches on the same index, so the two must change together. Document
 * number, dates and value come straight from the record, while branch and payment form are read
 * through the connection by the pointers the record holds.
 */
#include "vbtelas/menufiscal/QHGridTituloPosicaoFinanceira.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

namespace {

// __LINE__ here is the same for every caller, so `numero` is what tells the failing read apart.
[[noreturn]] void Fatal(CQHBufferDados& conexoes, long status, int32_t numero) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(conexoes.GetUltimoErro()->GetCodigoServidor()),
                     "QHGridTituloPosicaoFinanceira", __LINE__, __DATE__);
}

std::string Data(uint32_t data) {
    return data == 0 ? std::string() : CQHDataEx(data).FormataData("/");
}

}  // namespace

const std::vector<ColunaRegistro>& CQHGridTituloPosicaoFinanceira::Colunas() {
    // Built on the first call and shared by reference afterwards, so the table outlives the grids
    // that use it.
    static const std::vector<ColunaRegistro> colunas = {
        {"Filial", 0, 50, 1, 0},       {"Número Documento", 0, 100, 1, 0},
        {"Data Emissão", 1, 80, 1, 0}, {"Data Vencimento", 1, 100, 1, 0},
        {"Valor", 2, 80, 6, 2},        {"Forma Pagto", 0, 100, 1, 0},
    };
    return colunas;
}

bool CQHGridTituloPosicaoFinanceira::TextoColuna(CQHBufferDados& conexoes,
                                                 const CQHDadosTituloPosicaoFinanceira& r,
                                                 int indice, std::string& texto) {
    switch (indice) {
        case 0: {
            texto.clear();
            // The text is already cleared, so a title without a branch does not keep what the
            // caller's string held; true still says the column exists.
            if (r.GetPonteiroFilial() == 0) return true;
            CQHDadosFilial filial;
            const long s = conexoes.LeBufferFilial(r.GetPonteiroFilial(), &filial);
            if (s < 0) Fatal(conexoes, s, 408859);
            texto = filial.GetCodigo();
            return true;
        }
        case 1:
            texto = r.GetNumeroDocumento();
            return true;
        case 2:
            texto = Data(r.GetDataEmissao());
            return true;
        case 3:
            texto = Data(r.GetDataVencimento());
            return true;
        case 4:
            texto = FormataValorCasas(2, r.GetVlrTitulo());
            return true;
        case 5: {
            texto.clear();
            if (r.GetPonteiroFormaPagto() == 0) return true;
            CQHDadosFormaPagto forma;
            const long s = conexoes.LeBufferFormaPagto(r.GetPonteiroFormaPagto(), &forma);
            // Only a negative status is fatal; Fatal does not return, so the description is read
            // only from a completed lookup.
            if (s < 0) Fatal(conexoes, s, 408867);
            texto = forma.GetDescricao();
            return true;
        }
        default:
            return false;
    }
}
