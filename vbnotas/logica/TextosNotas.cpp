/*
 * Produces the texts of the coupon list and the date ranges of its movement tree. Column texts
 * come from the coupon itself or, for the branch, salesperson and printer, from master records
 * read through the buffer. Ranges are inclusive pairs of yyyymmdd numbers, worked out from a
 * node's text or from the viewing months. Month ends go through one helper, so leap years are
 * handled in a single place.
 */
#include "vbnotas/logica/TextosNotas.h"

#include <cstdio>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

// The position of each caption is the index TextoColunaNotas switches on; reordering one without
// the other would put texts under the wrong captions.
const char* const kTitulosColunasNotas[kColunasNotas] = {
    "Chave", "Filial",     "Nome Fantasia", "Nome Vendedor", "ECF", "Movimento", "Emissão",
    "COO",   "Vlr. Total", "Situação",      "Origem",        "ES",  "FN"};

namespace {

// Date 0 means no date and gives an empty text.
std::string Data(uint32_t data) { return data ? CQHDataEx(data).FormataData("/") : std::string(); }

// Steps to the first day of the next month and back one day, so month lengths need no table:
// 20240201 goes to 20240301 and then to 20240229.
uint32_t UltimoDiaDoMes(uint32_t primeiro) {
    CQHDataEx data(primeiro);
    data.SetPrimeiroDiaProximoMes();
    data.SubtraiUmDia();
    return data.GetData();
}

}  // namespace

bool TextoColunaNotas(const CQHDadosCupom& cupom, int indice, CQHBufferDados* buffer,
                      std::string& texto) {
    // Cleared first, so a zero pointer, a failed read or an unknown index cannot leave the text of
    // the previous cell behind.
    texto.clear();
    switch (indice) {
        case 0:
            texto = CQHChaveComposta::ChaveCompostaToString(cupom.GetChaveCompostaCupomFiscal());
            return true;
        // Code and trade name come from the same branch record, so both columns share one lookup
        // and differ only in the field taken. A failed read still returns true, because the column
        // exists.
        case 1:
        case 2:
            if (buffer && cupom.GetPonteiroFilial() != 0) {
                CQHDadosFilial filial;
                if (buffer->LeBufferFilial(cupom.GetPonteiroFilial(), &filial) >= 0)
                    texto = indice == 1 ? filial.GetCodigo() : filial.GetNomeFantasia();
            }
            return true;
        case 3:
            if (buffer && cupom.GetPonteiroVendedor() != 0) {
                CQHDadosVendedor vendedor;
                if (buffer->LeBufferVendedor(cupom.GetPonteiroVendedor(), &vendedor) >= 0)
                    texto = vendedor.GetNome();
            }
            return true;
        case 4:
            if (buffer && cupom.GetPonteiroEmissorECF() != 0) {
                CQHDadosEmissorECF emissor;
                if (buffer->LeBufferEmissorECF(cupom.GetPonteiroEmissorECF(), &emissor, 255) >= 0)
                    texto = emissor.GetCodigo();
            }
            return true;
        case 5:
            texto = Data(cupom.GetDataMovimentacao());
            return true;
        case 6:
            texto = Data(cupom.GetDataEmissao());
            return true;
        case 7:
            texto = std::to_string(cupom.GetNumeroCOO());
            return true;
        case 8:
            texto = FormataValorCasas(2, cupom.GetVlrTotalAPagar());
            return true;
        case 9:
            texto = GetNomeSituacaoCupom(cupom.GetSituacao());
            return true;
        case 10:
            texto = GetNomeOrigemDocumento(cupom.GetTipoOrigem());
            return true;
        case 11:
            texto = cupom.GetIntegradoEstoque() ? "S" : "N";
            return true;
        case 12:
            texto = cupom.GetIntegradoFinanceiro() ? "S" : "N";
            return true;
        default:
            return false;
    }
}

// The length of the text picks the format: 4 a year, 5 a month, 8 a day. Any other length, or a
// date that does not validate, leaves the range at 0, 0.
FaixaMovimento FaixaDoNo(const std::string& texto) {
    FaixaMovimento faixa;
    if (texto.size() == 4) {
        const uint32_t ano = static_cast<uint32_t>(std::atoi(texto.c_str()));
        // atoi gives 0 for text that does not start with a number, so a four-letter word yields no
        // range.
        if (ano == 0) return faixa;
        // For 2026 this is 20260000 + 101 = 20260101, and the next line gives 20261231.
        faixa.inicial = ano * 10000 + 101;
        faixa.final = ano * 10000 + 1231;
    } else if (texto.size() == 5) {
        CQHDataEx data;
        data.SetMesAnoTexto(texto);
        if (data.GetData() == 0 || !data.VerificaDataValida()) return faixa;
        // The parsed month stands on its first day: "02/24" gives 20240201, and the range ends on
        // 20240229.
        faixa.inicial = data.GetData();
        faixa.final = UltimoDiaDoMes(faixa.inicial);
    } else if (texto.size() == 8) {
        CQHDataEx data;
        data.SetDataTexto(texto);
        if (data.GetData() == 0 || !data.VerificaDataValida()) return faixa;
        faixa.inicial = faixa.final = data.GetData();
    }
    return faixa;
}

FaixaMovimento PeriodoArvore(uint32_t mesInicial, uint32_t mesFinal, uint32_t hoje) {
    FaixaMovimento faixa;
    // A yyyymm month becomes its first day: 202401 * 100 + 1 = 20240101.
    faixa.inicial = mesInicial != 0 ? mesInicial * 100 + 1 : 20120101;
    uint32_t ultimo = mesFinal;
    if (ultimo == 0) {
        // Documents after 2026 must not vanish from the tree.
        ultimo = 202612;
        // Dividing by 100 drops the day: 20280310 becomes 202803, which is later than 202612 and
        // so moves the end to 20280331. An explicit final month never gets here.
        if (hoje / 100 > ultimo) ultimo = hoje / 100;
    }
    faixa.final = UltimoDiaDoMes(ultimo * 100 + 1);
    return faixa;
}
