// A customer's financial position and the credit-limit check of a sale.

#include <memory>
#include <new>

#include "vbnucleo/integracao/ConversoesVelmo.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

using namespace conversao_velmo;

namespace {

// The connection calls report failure through a bool, and their code travels in erro. A negative
// code passes through unchanged; zero or a positive one becomes E_FAIL, so a caller that tests for
// a value below 0 can't take a failed call for a success.
int32_t Falha(const CQHDadosErro& erro) {
    const int32_t hr = erro.GetHr();
    return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
}

}  // namespace

// Both searches run before the amount, dates and document number are copied, and a negative result
// from either returns at once. After such a failure destino holds zeros, apart from the branch
// when only the payment form search failed. A search that succeeds with an empty list is not a
// failure: the title is still converted.
int32_t CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosTituloPosicaoFinanceira& origem,
                                          _REG_QH_TITULO_POSICAO_FINANCEIRAPS* destino) {
    Zera(destino);
    const REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05& o = origem.GetDados();
    // The local branch and payment form linked to the ERP's; none found
    // leaves 0.
    if (o.PonteiroFilial != 0) {
        // Only the ERP pointer is filled in; the other criteria stay zero. When several local
        // branches carry the same ERP pointer, the first in the list is taken.
        _REG_QH_FILTRO_FILIALPS filtro{};
        filtro.PonteiroVelmoFilial = o.PonteiroFilial;
        T_Lista<CQHDadosFilial> filiais;
        const long resultado = GetConexoes()->BuscaFiliais(filtro, &filiais);
        if (resultado < 0) return static_cast<int32_t>(resultado);
        if (filiais.GetQuantidade() > 0)
            destino->PonteiroFilial = filiais.GetRef(0).GetPonteiroFilial();
    }
    if (o.PonteiroFormaPagto != 0) {
        _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
        filtro.PonteiroVelmoFormaPagto = o.PonteiroFormaPagto;
        T_Lista<CQHDadosFormaPagto> formas;
        const long resultado = GetConexoes()->BuscaFormasPagto(filtro, &formas);
        if (resultado < 0) return static_cast<int32_t>(resultado);
        if (formas.GetQuantidade() > 0)
            destino->PonteiroFormaPagto = formas.GetRef(0).GetPonteiroFormaPagto();
    }
    destino->VlrTitulo = Moeda(o.VlrTitulo);
    // The 16-bit compact day becomes a number read as year, month, day: 10 February 2027 gives
    // 20270210. An absent date, 0, stays 0.
    destino->DataEmissao = DataLocal(static_cast<uint16_t>(o.DataEmissao));
    destino->DataVencimento = DataLocal(static_cast<uint16_t>(o.DataVencimento));
    CopiaTexto(destino->NumeroDocumento, o.NumeroDocumento);
    return 0;
}

// The caller owns ListaTitulo and must release it with delete[], also after a negative return,
// because a title that fails leaves the array attached to destino. With no titles the pointer
// stays null and the result is 0.
int32_t CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosPosicaoFinanceira& origem,
                                          _REG_QH_POSICAO_FINANCEIRAPS* destino) {
    Zera(destino);
    const REG_VQQH_POSICAO_FINANCEIRA_V05& o = origem.GetDados();
    destino->VlrLimiteCredito = Moeda(o.VlrLimiteCredito);
    destino->VlrDisponivel = Moeda(o.VlrDisponivel);
    destino->DataValidadeLimiteCredito =
        DataLocal(static_cast<uint16_t>(o.DataValidadeLimiteCredito));
    const int quantidade = origem.GetQuantidadeTitulo();
    destino->QuantidadeTitulo = static_cast<uint32_t>(quantidade);
    if (quantidade <= 0) return 0;
    // The trailing parentheses zero the elements. If the second of three titles fails, the third
    // therefore reads as zeros and not as leftover memory.
    auto* array = new (std::nothrow) _REG_QH_TITULO_POSICAO_FINANCEIRAPS[quantidade]();
    if (array == nullptr) return HR_SEM_MEMORIA;
    // Attached before the loop so that an early return can't lose the array.
    destino->ListaTitulo = array;
    for (int i = 0; i < quantidade; ++i) {
        const int32_t resultado = DadosToReg(origem.GetRefTitulo(i), &array[i]);
        if (resultado < 0) return resultado;
    }
    return 0;
}

// Plain flags, copied without a local look-up, so there is nothing to fail and nothing to return,
// unlike the two conversions above.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosLimiteCredito& origem,
                                       _REG_QH_LIMITE_CREDITOPS* destino) {
    Zera(destino);
    const REG_VQQH_LIMITE_CREDITO_V05& o = origem.GetDados();
    destino->FaturaUltrapassaCredito = o.FaturaUltrapassaCredito;
    destino->TitulosVencidosUltrapassamCredito = o.TitulosVencidosUltrapassamCredito;
    destino->VlrDocumentoInferiorAoVlrMinimo = o.VlrDocumentoInferiorAoVlrMinimo;
    destino->VendaBloqueada = o.VendaBloqueada;
    destino->MaiorAtrasoSuperiorAoLimiteDiasAtraso = o.MaiorAtrasoSuperiorAoLimiteDiasAtraso;
}

// Swaps the local pointers of customer, payment condition and payment forms for the ERP's. The
// caller takes over erp->ListaLinhas whatever the result: it is null until allocated, since erp is
// cleared first, and it stays attached when a later payment form can't be read.
int32_t CQHAtualizaDadosVelmo::RegQHToRegVelmo(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                                               FiltroLimiteCreditoVelmo* erp) {
    Zera(erp);
    CQHBufferDados* dados = GetConexoes();
    CQHDadosCliente cliente;
    long resultado = dados->LeBufferCliente(filtro.PonteiroCliente, &cliente);
    if (resultado < 0) return static_cast<int32_t>(resultado);
    CQHDadosCondicaoPagto condicao;
    resultado = dados->LeBufferCondicaoPagto(filtro.PonteiroCondicaoPagto, &condicao, 1);
    if (resultado < 0) return static_cast<int32_t>(resultado);
    erp->PonteiroCliente = cliente.GetPonteiroVelmoCliente();
    erp->PonteiroCondicaoPagto = condicao.GetPonteiroVelmoCondicaoPagto();
    erp->QuantidadeLinhas = filtro.QuantidadeLinhas;
    if (filtro.QuantidadeLinhas > 0) {
        // A line count without an array is refused here, before the loop would read through the
        // null pointer.
        if (filtro.ListaLinhas == nullptr) return static_cast<int32_t>(E_INVALIDARG);
        erp->ListaLinhas = new (std::nothrow) LinhaLimiteCreditoVelmo[filtro.QuantidadeLinhas]();
        if (erp->ListaLinhas == nullptr) return HR_SEM_MEMORIA;
        for (uint32_t i = 0; i < filtro.QuantidadeLinhas; ++i) {
            CQHDadosFormaPagto forma;
            resultado = dados->LeBufferFormaPagto(filtro.ListaLinhas[i].PonteiroFormaPagto, &forma);
            if (resultado < 0) return static_cast<int32_t>(resultado);
            erp->ListaLinhas[i].Valor = filtro.ListaLinhas[i].Valor;
            erp->ListaLinhas[i].PonteiroFormaPagto = forma.GetPonteiroVelmoFormaPagto();
        }
    }
    erp->VlrTotalItens = filtro.VlrTotalItens;
    erp->VlrTotalAPagar = filtro.VlrTotalAPagar;
    erp->SomenteCliente = filtro.SomenteCliente;
    // On success this is the code of the last look-up: the last line's payment form, or the
    // payment condition when there are no lines.
    return static_cast<int32_t>(resultado);
}

// Connects, reads the local customer for its ERP pointer, queries the ERP and converts the answer.
// The titles that the conversion attaches to posicao belong to the caller.
int32_t CQHAtualizaDadosVelmo::GetPosicaoFinanceira(
    const _REG_QH_FILTRO_POSICAO_FINANCEIRAPS& filtro, _REG_QH_POSICAO_FINANCEIRAPS* posicao) {
    Zera(posicao);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    CQHDadosCliente cliente;
    const long lido = GetConexoes()->LeBufferCliente(filtro.PonteiroCliente, &cliente);
    if (lido < 0) return static_cast<int32_t>(lido);
    // The query takes its filter as raw bytes: the customer's ERP pointer in the first four, zeros
    // in the rest. The copy goes through memcpy because a byte array promises no alignment for a
    // 32-bit write.
    uint8_t filtroVelmo[40] = {};
    const uint32_t clienteVelmo = cliente.GetPonteiroVelmoCliente();
    std::memcpy(filtroVelmo, &clienteVelmo, sizeof clienteVelmo);
    CQHVQDadosPosicaoFinanceira resposta;
    if (!conexao.GetPosicaoFinanceira(&erro, filtroVelmo, &resposta)) return Falha(erro);
    return DadosToReg(resposta, posicao);
}

int32_t CQHAtualizaDadosVelmo::GetLimiteCredito(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                                                _REG_QH_LIMITE_CREDITOPS* limite) {
    Zera(limite);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    FiltroLimiteCreditoVelmo erp;
    // The result is tested only after the line array has an owner. Returning first would leak the
    // array when a payment form fails after the allocation.
    const int32_t montado = RegQHToRegVelmo(filtro, &erp);
    // The line array goes on every exit.
    std::unique_ptr<LinhaLimiteCreditoVelmo[]> linhas(erp.ListaLinhas);
    if (montado < 0) return montado;
    CQHVQDadosLimiteCredito resposta;
    if (!conexao.GetLimiteCredito(&erro, &erp, &resposta)) return Falha(erro);
    DadosToReg(resposta, limite);
    // Passes on the non-negative code of the last local look-up instead of a fixed 0.
    return montado;
}
