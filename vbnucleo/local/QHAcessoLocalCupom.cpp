// CQHAcessoLocal: the operations answered by the fiscal-coupon and the
// daily-summary objects.

#include <algorithm>
#include <cstring>
#include <vector>

#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/local/QHAcessoLocalPadroes.h"

// Answers the facade's fiscal-coupon and daily-summary operations by calling the matching server
// object in this process. Nearly every operation hands a lambda to one of the class's patterns,
// which obtains the object, runs the lambda on it and turns the returned status into the answer,
// with the failure code of that operation for the error record. The lambdas capture by reference,
// since the call finishes before the operation returns. Searches come in two forms: one that
// yields positions or keys, to be read afterwards by the LePonteiros operations or
// LeLoteCupomFiscal, and one that yields the records at once. LeLoteCupomFiscal does the pattern's
// work by hand, because its buffer depends on a budget.
int CQHAcessoLocal::BuscaPonteirosCupomFiscal(const _REG_QH_FILTRO_CUPOMPS& filtro,
                                              _REG_QH_LISTA_POSICAO_CUPOMPS* posicoes,
                                              CQHDadosErro* erro) {
    // Cleared before the object is requested, so a caller that gets a failure for lack of an
    // object still sees count 0 and a null list. The old pointer is overwritten, not freed: pass
    // no list that still owns memory.
    posicoes->Quantidade = 0;
    posicoes->Lista = nullptr;
    return Chama<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(BuscaPonteirosCupomFiscal), erro,
        [&](CServidorCupomFiscal* s) { return s->BuscaPonteiros(filtro, posicoes); });
}

int CQHAcessoLocal::LePonteirosCupomFiscal(uint32_t quantidade,
                                           const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                           T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                           CQHDadosErro* erro) {
    // The two options make 0x06: a count of 0 answers without fetching the object, and the list is
    // filled even when the object reports a failure, so a failed answer may still carry coupons.
    return LePonteiros<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(LePonteirosCupomFiscal), quantidade, lista, erro,
        [&](CServidorCupomFiscal* s, auto* cupons) {
            // The same quantidade goes to the pattern and to the object; the two must agree, as
            // cupons is the pattern's buffer and posicoes the caller's array.
            return s->LePonteiros(quantidade, posicoes, cupons, detalhe);
        },
        kZeroAntesDoObjeto | kConverteNaFalha);
}

int CQHAcessoLocal::LeLoteCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                      T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                      uint32_t orcamento, CQHDadosErro* erro) {
    // Emptied first, so each early return and a failed read leave the caller with an empty list,
    // never with coupons of an earlier batch.
    lista->RemoveTodos();
    acessolocal::LimpaErro(erro);
    // Nothing requested counts as success (1) with a clean error record; a missing object below
    // answers 0 with erro filled by Servidor.
    if (quantidade == 0) return 1;
    CServidorCupomFiscal* servidor = Servidor<CServidorCupomFiscal>(erro);
    if (servidor == nullptr) return 0;
    // Room for what the budget can bring, not for every position sent.
    const uint32_t n = std::min(quantidade, CServidorCupomFiscal::MaximoLote(orcamento));
    // With 500 positions and a MaximoLote of 40, n is 40: forty records are allocated and only the
    // first forty positions are offered to the object. The caller learns how many came from the
    // size of the list and must ask again for the rest.
    std::vector<_REG_QH_CUPOMPS> cupons(n);
    std::memset(static_cast<void*>(cupons.data()), 0, sizeof(_REG_QH_CUPOMPS) * n);
    // Starts at 0 so that a call failing before it sets the count leaves nothing to convert or
    // free. It must not exceed n, since the loop below indexes cupons with it.
    uint32_t lidos = 0;
    const long status = servidor->LeLote(n, posicoes, cupons.data(), detalhe, orcamento, &lidos);
    // A failure hands nothing on; what it read is freed all the same. Each
    // coupon's copy goes as soon as its record is made: the batch's lists are
    // not held twice.
    if (status >= 0) lista->Dimensiona(static_cast<int>(lidos));
    for (uint32_t i = 0; i < lidos; ++i) {
        // Conversion has to precede the release, because it reads the copy that LiberaCopia frees.
        if (status >= 0) lista->GetRef(static_cast<int>(i)).CopiarDe(&cupons[i]);
        CQHDadosCupom::LiberaCopia(cupons[i]);
    }
    return acessolocal::Resposta(status, erro, QH_CODIGO_FALHA(LeLoteCupomFiscal));
}

int CQHAcessoLocal::LeUltimoCupomFiscal(uint32_t emissor, uint32_t data, CQHDadosCupom* cupom,
                                        uint32_t detalhe, CQHDadosErro* erro) {
    // The object takes the day first and the printer second.
    return Le<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(LeUltimoCupomFiscal), cupom, erro, [&](CServidorCupomFiscal* s, auto* d) {
            // Both arguments are uint32_t, so swapping them would compile silently and search the
            // wrong day and printer.
            return s->LeUltimoCupomFiscalEmitido(data, emissor, d, detalhe);
        });
}

int CQHAcessoLocal::BuscaCupomFiscal(const _REG_QH_FILTRO_CUPOMPS& filtro,
                                     T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                     CQHDadosErro* erro) {
    // Unlike the cash-movement, cheque and payment searches, which use ListaSubstitui, this one
    // runs in ListaAcrescenta mode; BuscaMapaResumo does the same.
    return Lista<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(BuscaCupomFiscal), EPadraoLocal::ListaAcrescenta, lista, erro,
        [&](CServidorCupomFiscal* s, auto* l) { return s->BuscaCupomFiscal(filtro, l, detalhe); });
}

int CQHAcessoLocal::SetIntegracaoBaseServidorCupomFiscal(T_Lista<CQHDadosCupom>* lista,
                                                         CQHDadosErro* erro) {
    // The object works directly on the caller's list, with no interface copies in between, so the
    // plain Chama pattern is enough.
    return Chama<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(SetIntegracaoBaseServidorCupomFiscal), erro,
        [&](CServidorCupomFiscal* s) { return s->SetIntegracaoBaseServidor(lista); });
}

int CQHAcessoLocal::AcumulaMovimentoCaixa(CQHDadosCupomMovimentoCaixa* movimento,
                                          CQHDadosErro* erro) {
    // No capture is needed: the lambda's only input is d, the form of the movement that the
    // pattern supplies.
    return Grava<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(AcumulaMovimentoCaixa), movimento, erro,
        [](CServidorCupomFiscal* s, const auto& d) { return s->AcumulaMovimentoCaixa(d); });
}

int CQHAcessoLocal::BuscaListaMovimentoCaixa(const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                             T_Lista<CQHDadosCupomMovimentoCaixa>* lista,
                                             CQHDadosErro* erro) {
    return Lista<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(BuscaListaMovimentoCaixa), EPadraoLocal::ListaSubstitui, lista, erro,
        [&](CServidorCupomFiscal* s, auto* l) { return s->BuscaListaMovimentoCaixa(filtro, l); });
}

int CQHAcessoLocal::SetIntegracaoBaseServidorMovimentoCaixa(
    T_Lista<CQHDadosCupomMovimentoCaixa>* lista, CQHDadosErro* erro) {
    return Chama<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(SetIntegracaoBaseServidorMovimentoCaixa), erro,
        [&](CServidorCupomFiscal* s) { return s->SetIntegracaoBaseServidorMovimentoCaixa(lista); });
}

int CQHAcessoLocal::SetIntegracaoBaseServidorCheque(T_Lista<CQHDadosChequeRecebido>* lista,
                                                    CQHDadosErro* erro) {
    return Chama<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(SetIntegracaoBaseServidorCheque), erro,
        [&](CServidorCupomFiscal* s) { return s->SetIntegracaoBaseServidorCheque(lista); });
}

int CQHAcessoLocal::BuscaListaChequeRecebido(const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                             T_Lista<CQHDadosChequeRecebido>* lista,
                                             CQHDadosErro* erro) {
    return Lista<CServidorCupomFiscal>(
        QH_CODIGO_FALHA(BuscaListaChequeRecebido), EPadraoLocal::ListaSubstitui, lista, erro,
        [&](CServidorCupomFiscal* s, auto* l) { return s->BuscaListaChequeRecebido(filtro, l); });
}

int CQHAcessoLocal::BuscaListaValorFormaPagamento(
    const _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
    T_Lista<CQHDadosValorFormaPagamento>* lista, CQHDadosErro* erro) {
    return Lista<CServidorCupomFiscal>(QH_CODIGO_FALHA(BuscaListaValorFormaPagamento),
                                       EPadraoLocal::ListaSubstitui, lista, erro,
                                       [&](CServidorCupomFiscal* s, auto* l) {
                                           return s->BuscaListaValorFormaPagamento(filtro, l);
                                       });
}

int CQHAcessoLocal::BuscaPonteirosMapaResumo(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                                             _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves,
                                             CQHDadosErro* erro) {
    // Chama never sees chaves, so without an object it stays as the caller left it; initialise it
    // before the call.
    return Chama<CServidorMapaResumo>(
        QH_CODIGO_FALHA(BuscaPonteirosMapaResumo), erro,
        [&](CServidorMapaResumo* s) { return s->BuscaPonteiros(filtro, chaves); });
}

int CQHAcessoLocal::GravaMapaResumo(uint64_t chave, CQHDadosMapaResumo* mapa,
                                    uint64_t* chaveGravada, CQHDadosErro* erro) {
    // Only mapa passes through the pattern. The key goes straight to the object, as does
    // chaveGravada, which is untouched when no object is obtained.
    return Grava<CServidorMapaResumo>(
        QH_CODIGO_FALHA(GravaMapaResumo), mapa, erro,
        [&](CServidorMapaResumo* s, const auto& d) { return s->Grava(chave, d, chaveGravada); });
}

int CQHAcessoLocal::SetIntegracaoBaseServidorMapaResumo(T_Lista<CQHDadosMapaResumo>* lista,
                                                        CQHDadosErro* erro) {
    return Chama<CServidorMapaResumo>(
        QH_CODIGO_FALHA(SetIntegracaoBaseServidorMapaResumo), erro,
        [&](CServidorMapaResumo* s) { return s->SetIntegracaoBaseServidor(lista); });
}

int CQHAcessoLocal::BuscaMapaResumo(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                                    T_Lista<CQHDadosMapaResumo>* lista, CQHDadosErro* erro) {
    return Lista<CServidorMapaResumo>(
        QH_CODIGO_FALHA(BuscaMapaResumo), EPadraoLocal::ListaAcrescenta, lista, erro,
        [&](CServidorMapaResumo* s, auto* l) { return s->BuscaMapaResumo(filtro, l); });
}

int CQHAcessoLocal::LePonteirosMapaResumo(uint32_t quantidade, const uint64_t* chaves,
                                          T_Lista<CQHDadosMapaResumo>* lista, uint16_t detalhe,
                                          CQHDadosErro* erro) {
    // Here a count of 0 is still passed to the object, whose status decides the answer, whereas
    // LePonteirosCupomFiscal answers it without one.
    return LePonteiros<CServidorMapaResumo>(
        QH_CODIGO_FALHA(LePonteirosMapaResumo), quantidade, lista, erro,
        [&](CServidorMapaResumo* s, auto* mapas) {
            return s->LePonteiros(quantidade, chaves, mapas, detalhe);
        },
        kSemAtalhoZero);
}
