// CQHAcessoLocal: the operations answered by the master object.

#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/local/QHAcessoLocalPadroes.h"

// Forwards reads, stores and searches to the CServidorMestre object. The pattern template chosen
// for each call decides how the output is cleared, what is converted and how a failure is
// reported; the lambda only names the server method and adds the arguments the pattern does not
// know. Lambdas may capture parameters by reference because the pattern runs them before it
// returns. The failure code is derived from the operation name given to QH_CODIGO_FALHA, so that
// name has to match the method it stands in.
int CQHAcessoLocal::LeMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) {
    return Le<CServidorMestre>(QH_CODIGO_FALHA(LeMestre), mestre, erro,
                               [](CServidorMestre* s, auto* d) { return s->LeMestre(d); });
}

// The branch and the detail go to the object unchanged. A failed read leaves mestreFilial cleared,
// not with its earlier content.
int CQHAcessoLocal::LeMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                                   uint16_t detalhe, CQHDadosErro* erro) {
    return Le<CServidorMestre>(
        QH_CODIGO_FALHA(LeMestreFilial), mestreFilial, erro,
        [&](CServidorMestre* s, auto* d) { return s->LeMestreFilial(filial, d, detalhe); });
}

// chaveGravada goes straight to the object and the pattern never touches it, so it keeps the
// caller's value when no object can be fetched. Nothing is copied back into troca.
int CQHAcessoLocal::GravaTrocaOperador(uint64_t chave, CQHDadosTrocaOperador* troca,
                                       uint64_t* chaveGravada, CQHDadosErro* erro) {
    return Grava<CServidorMestre>(QH_CODIGO_FALHA(GravaTrocaOperador), troca, erro,
                                  [&](CServidorMestre* s, const auto& d) {
                                      return s->GravaTrocaOperador(chave, d, chaveGravada);
                                  });
}

int CQHAcessoLocal::LePonteirosTrocaOperador(uint32_t quantidade, const uint64_t* chaves,
                                             T_Lista<CQHDadosTrocaOperador>* lista,
                                             uint16_t detalhe, CQHDadosErro* erro) {
    // With kZeroAntesDoObjeto a count of 0 answers 1 with an emptied list, without fetching the
    // object or reading chaves.
    return LePonteiros<CServidorMestre>(
        QH_CODIGO_FALHA(LePonteirosTrocaOperador), quantidade, lista, erro,
        [&](CServidorMestre* s, auto* registros) {
            // This count must be the one given to the pattern, which sizes the array that the
            // object fills here.
            return s->LePonteirosTrocaOperador(quantidade, chaves, registros, detalhe);
        },
        kZeroAntesDoObjeto);
}

int CQHAcessoLocal::BuscaPonteirosTrocaOperador(const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro,
                                                _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves,
                                                CQHDadosErro* erro) {
    // Chama clears only the error record, so the output is zeroed here; otherwise a failed fetch
    // would leave old pointers in it. An array from an earlier search must be released by the
    // caller first, since its pointer is overwritten.
    std::memset(static_cast<void*>(chaves), 0, sizeof *chaves);
    return Chama<CServidorMestre>(
        QH_CODIGO_FALHA(BuscaPonteirosTrocaOperador), erro,
        [&](CServidorMestre* s) { return s->BuscaPonteirosTrocaOperador(filtro, chaves); });
}

int CQHAcessoLocal::BuscaTrocaOperador(const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro,
                                       T_Lista<CQHDadosTrocaOperador>* lista, CQHDadosErro* erro) {
    // The list is never emptied, so a caller who wants only the new results empties it first.
    // Entries returned by a failing search are appended as well.
    return Lista<CServidorMestre>(
        QH_CODIGO_FALHA(BuscaTrocaOperador), EPadraoLocal::ListaAcrescenta, lista, erro,
        [&](CServidorMestre* s, auto* l) { return s->BuscaTrocaOperador(filtro, l); });
}

int CQHAcessoLocal::SetIntegracaoBaseServidorTrocaOperador(T_Lista<CQHDadosTrocaOperador>* lista,
                                                           CQHDadosErro* erro) {
    // The list goes to the object as it is, with no conversion or clearing, so Chama is enough.
    return Chama<CServidorMestre>(
        QH_CODIGO_FALHA(SetIntegracaoBaseServidorTrocaOperador), erro,
        [&](CServidorMestre* s) { return s->SetIntegracaoBaseServidorTrocaOperador(lista); });
}

int CQHAcessoLocal::LeControleECF(const std::string& numeroSerie,
                                  CQHDadosControleEmissorECF* controle, CQHDadosErro* erro) {
    // The serial number travels only in the lambda; controle is pure output and is cleared before
    // the object is asked.
    return Le<CServidorMestre>(
        QH_CODIGO_FALHA(LeControleECF), controle, erro,
        [&](CServidorMestre* s, auto* d) { return s->LeControleECF(numeroSerie, d); });
}

int CQHAcessoLocal::GravaControleECF(const std::string& numeroSerie,
                                     CQHDadosControleEmissorECF* controle, CQHDadosErro* erro) {
    // The object opens its own files: no buffers handed in.
    return Grava<CServidorMestre>(QH_CODIGO_FALHA(GravaControleECF), controle, erro,
                                  [&](CServidorMestre* s, const auto& d) {
                                      // The serial number is passed beside the record, and nothing
                                      // here compares it with the one the record holds.
                                      return s->GravaControleECF(numeroSerie, d, nullptr, nullptr);
                                  });
}

int CQHAcessoLocal::SetIntegracaoBaseServidorControleECF(T_Lista<CQHDadosControleEmissorECF>* lista,
                                                         CQHDadosErro* erro) {
    // The server method has a shorter name than the operation; a failure still reports the
    // operation's own code.
    return Chama<CServidorMestre>(
        QH_CODIGO_FALHA(SetIntegracaoBaseServidorControleECF), erro,
        [&](CServidorMestre* s) { return s->SetIntegracaoBaseServidor(lista); });
}

int CQHAcessoLocal::BuscaLogCOO(const _REG_QH_FILTRO_LOG_COOPS& filtro,
                                T_Lista<CQHDadosControleEmissorECF>* lista, CQHDadosErro* erro) {
    // ListaSubstitui does not empty the list up front: after a failed or empty search the old
    // entries are still there, so a count above 0 is no proof of a hit.
    return Lista<CServidorMestre>(
        QH_CODIGO_FALHA(BuscaLogCOO), EPadraoLocal::ListaSubstitui, lista, erro,
        [&](CServidorMestre* s, auto* l) { return s->BuscaLogCOO(filtro, l); });
}

int CQHAcessoLocal::BuscaAtalhos(uint32_t tela, T_Lista<CQHDadosAtalho>* lista,
                                 CQHDadosErro* erro) {
    // Unlike BuscaLogCOO, this mode empties the list before anything else, so a failure or an
    // empty result leaves no old shortcuts.
    return Lista<CServidorMestre>(
        QH_CODIGO_FALHA(BuscaAtalhos), EPadraoLocal::Lista, lista, erro,
        [&](CServidorMestre* s, auto* l) { return s->BuscaAtalhos(tela, l); });
}

// The same pattern as LeMestre: versao is filled on success and stays cleared on failure.
int CQHAcessoLocal::LeVersaoSistema(CQHDadosVersao* versao, CQHDadosErro* erro) {
    return Le<CServidorMestre>(QH_CODIGO_FALHA(LeVersaoSistema), versao, erro,
                               [](CServidorMestre* s, auto* d) { return s->LeVersaoSistema(d); });
}
