/*
 * Writes whole lists through the server objects and marks, in the caller's own list, the elements
 * that were stored. Each method fetches its object, lets GravaMarcando flatten the list, call the
 * object and set the marks, and then turns the status into 1 or a failure. Marks are set even when
 * the status is negative, so after a failed call the list still shows which elements got through.
 * An empty list answers 1 without a write, but the coupon methods fetch their object before that
 * test and the others after it.
 */
#include "vbnucleo/local/QHAcessoLocalCentral.h"

#include <cstdint>
#include <vector>

#include "vbnucleo/local/QHAcessoLocalPadroes.h"

namespace {

// Posicao alone decides: a result with a date but position 0 counts as not stored. The overload is
// picked by the result type the caller gives to GravaMarcando.
bool Guardado(const _REG_QH_POSICAO_CUPOMPS& r) { return r.Posicao != 0; }
bool Guardado(uint8_t r) { return r != 0; }

// Writes the flattened list with one result per element; the records whose
// result says stored get their mark, whatever the status.
template <class R, class Resultado, class Chamada, class Marca>
long GravaMarcando(T_Lista<R>* lista, Chamada chamada, Marca marca) {
    uint32_t quantidade = 0;
    typename R::Dados* registros = nullptr;
    lista->CopiarPara(&quantidade, &registros);
    // Results start at zero, which Guardado reads as not stored, so an element the object never
    // reaches stays unmarked.
    std::vector<Resultado> resultados(quantidade, acessolocal::Zerado<Resultado>());
    const long status = chamada(quantidade, registros, resultados.data());
    // The flattened copies can go before the marks are set, because the marks are written to the
    // list's own elements and not to these records.
    T_Lista<R>::LiberaArray(registros, quantidade);
    // Result i belongs to list element i, so chamada must fill the results in the order of the
    // records. With three coupons answered at positions 12, 0 and 30, elements 0 and 2 are marked
    // and element 1 is not, whether the status is 0 or negative.
    for (uint32_t i = 0; i < quantidade; ++i) {
        if (Guardado(resultados[i])) marca(lista->GetRef(static_cast<int>(i)));
    }
    return status;
}

// Zero and positive statuses both become 1, so a status of 3 is plain success here. A negative one
// goes to Falha with the kind of server it came from, and what Falha returns is the answer.
int Resposta(long status, CQHDadosErro* erro, EServidorAcesso servidor) {
    if (status >= 0) return 1;
    return CQHAcessoBase::Falha(erro, status, servidor);
}

}  // namespace

// The set's object, or null with the set's last error in erro.
template <class S>
S* CQHAcessoLocalCentral::Objeto(S* objeto, CQHDadosErro* erro) {
    // The caller's fetch runs as the argument, before this body, so the last error read here is
    // the one left by that fetch. With a null erro the reason is dropped and the null object is
    // the only sign.
    if (objeto == nullptr && erro != nullptr) *erro = GetServidores().GetUltimoErro();
    return objeto;
}

CQHAcessoLocalCentral::~CQHAcessoLocalCentral() = default;

int CQHAcessoLocalCentral::GravaListaCupomFiscal(T_Lista<CQHDadosCupom>* lista,
                                                 CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorCupomFiscal* servidor = Objeto(GetServidores().GetServidorCupomFiscal(), erro);
    if (servidor == nullptr) return 0;
    // Comes after the fetch, so an empty list still fails when there is no coupon object.
    if (lista->GetQuantidade() == 0) return 1;
    const long status = GravaMarcando<CQHDadosCupom, _REG_QH_POSICAO_CUPOMPS>(
        lista,
        [servidor](uint32_t n, _REG_QH_CUPOMPS* r, _REG_QH_POSICAO_CUPOMPS* p) {
            return servidor->GravaLista(n, r, p);
        },
        [](CQHDadosCupom& c) { c.SetIntegradoBaseCentral(1); });
    return Resposta(status, erro, EServidorAcesso::Cupom);
}

int CQHAcessoLocalCentral::GravaListaMovimentoCaixa(T_Lista<CQHDadosCupomMovimentoCaixa>* lista,
                                                    CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorCupomFiscal* servidor = Objeto(GetServidores().GetServidorCupomFiscal(), erro);
    if (servidor == nullptr) return 0;
    if (lista->GetQuantidade() == 0) return 1;
    // Same path as the coupon list, with the cash movement record in place of the coupon and one
    // returned position per movement.
    const long status = GravaMarcando<CQHDadosCupomMovimentoCaixa, _REG_QH_POSICAO_CUPOMPS>(
        lista,
        [servidor](uint32_t n, _REG_QH_CUPOM_MOVIMENTO_CAIXAPS* r, _REG_QH_POSICAO_CUPOMPS* p) {
            return servidor->GravaListaMovimentoCaixa(n, r, p);
        },
        [](CQHDadosCupomMovimentoCaixa& m) { m.SetIntegradoBaseCentral(1); });
    return Resposta(status, erro, EServidorAcesso::Cupom);
}

int CQHAcessoLocalCentral::GravaListaRetiradaCheque(T_Lista<CQHDadosChequeRecebido>* lista,
                                                    CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorCupomFiscal* servidor = Objeto(GetServidores().GetServidorCupomFiscal(), erro);
    if (servidor == nullptr) return 0;
    if (lista->GetQuantidade() == 0) return 1;
    const long status = GravaMarcando<CQHDadosChequeRecebido, _REG_QH_POSICAO_CUPOMPS>(
        lista,
        [servidor](uint32_t n, _REG_QH_CHEQUE_RECEBIDOPS* r, _REG_QH_POSICAO_CUPOMPS* p) {
            return servidor->GravaListaRetiradaCheque(n, r, p);
        },
        [](CQHDadosChequeRecebido& c) { c.SetRetiradoBaseCentral(1); });
    return Resposta(status, erro, EServidorAcesso::Cupom);
}

int CQHAcessoLocalCentral::GravaListaControleECF(T_Lista<CQHDadosControleEmissorECF>* lista,
                                                 CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    // Tested before the fetch, so an empty list answers 1 even when the master object could not be
    // had.
    if (lista->GetQuantidade() == 0) return 1;
    CServidorMestre* servidor = Objeto(GetServidores().GetServidorMestre(), erro);
    if (servidor == nullptr) return 0;
    // The master object reports one byte per record instead of a position; a value other than 0
    // marks the element.
    const long status = GravaMarcando<CQHDadosControleEmissorECF, uint8_t>(
        lista,
        [servidor](uint32_t n, _REG_QH_CTRL_EMISSOR_ECFPS* r, uint8_t* g) {
            return servidor->GravaListaControleECF(n, r, g);
        },
        [](CQHDadosControleEmissorECF& c) { c.SetIntegradoBaseCentral(1); });
    return Resposta(status, erro, EServidorAcesso::Mestre);
}

int CQHAcessoLocalCentral::GravaListaTrocaOperador(T_Lista<CQHDadosTrocaOperador>* lista,
                                                   CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    if (lista->GetQuantidade() == 0) return 1;
    CServidorMestre* servidor = Objeto(GetServidores().GetServidorMestre(), erro);
    if (servidor == nullptr) return 0;
    // Both template arguments are spelled out because the result type cannot be deduced from the
    // lambdas; it has to match the pointer type that the first lambda takes.
    const long status = GravaMarcando<CQHDadosTrocaOperador, uint8_t>(
        lista,
        [servidor](uint32_t n, _REG_QH_TROCA_OPERADORPS* r, uint8_t* g) {
            return servidor->GravaListaTrocaOperador(n, r, g);
        },
        [](CQHDadosTrocaOperador& t) { t.SetIntegradoBaseCentral(1); });
    return Resposta(status, erro, EServidorAcesso::Mestre);
}

int CQHAcessoLocalCentral::GravaListaMapaResumo(T_Lista<CQHDadosMapaResumo>* lista,
                                                CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    if (lista->GetQuantidade() == 0) return 1;
    CServidorMapaResumo* servidor = Objeto(GetServidores().GetServidorMapaResumo(), erro);
    if (servidor == nullptr) return 0;
    // The summary maps also come back with one byte each, and those with a zero byte keep the mark
    // they came with.
    const long status = GravaMarcando<CQHDadosMapaResumo, uint8_t>(
        lista,
        [servidor](uint32_t n, _REG_QH_MAPA_RESUMOPS* r, uint8_t* g) {
            return servidor->GravaLista(n, r, g);
        },
        [](CQHDadosMapaResumo& m) { m.SetIntegradoBaseCentral(1); });
    return Resposta(status, erro, EServidorAcesso::MapaResumo);
}
