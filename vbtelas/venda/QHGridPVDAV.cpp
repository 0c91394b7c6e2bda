/*
 * Supplies the column table and cell texts for a grid of pre-sales and DAVs. TextoColuna turns one
 * document and a column index into text; most columns come from the document itself, while the
 * customer and seller columns follow a pointer through the connections. A failed read goes to
 * Fatal, which adds the server's code to the report.
 */
#include "vbtelas/venda/QHGridPVDAV.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/kit/FormatacaoTelas.h"
#include "vbtelas/venda/ModeloGridPVDAVItem.h"

namespace {

constexpr const char* kFonte = "QHGridPVDAV";

// Reads the last error from the connections, so it must be called right after the failed read and
// with a non-null pointer; both callers have ruled out null by then. The line is a parameter
// because __LINE__ in here would name this helper and not the read that failed.
void Fatal(CQHBufferDados* conexoes, long status, int32_t numero, int linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()), kFonte,
                     linha, __DATE__);
}

}  // namespace

const std::vector<ColunaRegistro>& CQHGridPVDAV::Colunas() {
    // The order fixes the indices used in TextoColuna: 5 is the customer's name, 7 the CPF/CNPJ
    // and 8 the seller's name. A column put in the middle shifts the cases after it.
    static const std::vector<ColunaRegistro> colunas = {
        {"Tipo", 0, 50, 3, 0},           {"Chave", 0, 90, 1, 0},
        {"Data", 1, 80, 4, 0},           {"Total a Pagar", 2, 100, 2, 0},
        {"Número", 2, 80, 1, 0},         {"Nome Cliente", 0, 250, 3, 0},
        {"Mensagem", 0, 200, 3, 0},      {"CPF/CNPJ", 0, 120, 3, 0},
        {"Nome Vendedor", 0, 150, 3, 0},
    };
    return colunas;
}

bool CQHGridPVDAV::TextoColuna(const CQHDadosPVDAV& d, int indice, CQHBufferDados* conexoes,
                               std::string& texto) {
    switch (indice) {
        case 0:
            texto = GetNomeTipoPVDAV(d.GetTipoPVDAV());
            return true;
        case 1:
            texto = CQHChaveComposta::ChaveCompostaToString(d.GetChaveCompostaPVDAV());
            return true;
        case 2:
            texto = ModeloGridPVDAVItem::FormataData(d.GetDataGravacao());
            return true;
        case 3:
            texto = FormataValorCasas(2, d.GetVlrTotalAPagar());
            return true;
        case 4:
            texto = std::to_string(d.GetNumeroSequencial());
            return true;
        case 5:
        // Both customer columns share one read and differ only in the field taken. A document
        // without a customer, or a grid without connections, shows an empty cell and is no error.
        case 7: {
            texto.clear();
            if (d.GetPonteiroCliente() == 0 || !conexoes) return true;
            CQHDadosCliente cliente;
            const long s = conexoes->LeBufferCliente(d.GetPonteiroCliente(), &cliente);
            if (s < 0) Fatal(conexoes, s, 372021, __LINE__);
            texto = indice == 5 ? cliente.GetNome() : cliente.GetCnpjCpf();
            return true;
        }
        case 6:
            texto = d.GetMensagem();
            return true;
        case 8: {
            texto.clear();
            if (d.GetPonteiroVendedor() == 0 || !conexoes) return true;
            CQHDadosVendedor vendedor;
            const long s = conexoes->LeBufferVendedor(d.GetPonteiroVendedor(), &vendedor);
            // The number differs from the customer's 372021, so a report tells which of the two
            // reads failed.
            if (s < 0) Fatal(conexoes, s, 372030, __LINE__);
            texto = vendedor.GetNome();
            return true;
        }
        default:
            return false;
    }
}
