// CQHAcessoServidorLocal: pre-sales and DAVs, through the pre-sale object on
// the company folder (its only writer, so two tills reserve against one base).

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"

using PVDAV = CServidorPVDAV;

// The answer goes straight into the caller's structure, with no conversion to a T_Lista. It is set
// to empty before the object is reached, so after a failed call the caller reads zero keys and not
// those of an earlier search. What the structure held before is overwritten.
int CQHAcessoServidorLocal::BuscaPonteirosPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                                                _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves,
                                                CQHDadosErro* erro) {
    if (chaves != nullptr) *chaves = {};
    if (chaves == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
    return Chama<PVDAV>(Codigo(OperacaoAcesso_BuscaPonteirosPVDAV), erro,
                        [&](PVDAV* s) { return s->BuscaPonteiros(filtro, chaves); });
}

int CQHAcessoServidorLocal::LePonteirosPVDAV(uint32_t quantidade, const uint64_t* chaves,
                                             T_Lista<CQHDadosPVDAV>* lista, uint16_t detalhe,
                                             CQHDadosErro* erro) {
    // A null chaves is accepted only with quantidade 0: 0 keys and null passes this test, 2 keys
    // and null is refused.
    if (lista == nullptr || (quantidade != 0 && chaves == nullptr)) {
        // A refused call still empties the list when there is one, so the documents of an earlier
        // read are not taken for this answer.
        if (lista != nullptr) lista->RemoveTodos();
        return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
    }
    return LePonteiros<PVDAV>(
        Codigo(OperacaoAcesso_LePonteirosPVDAV), quantidade, lista, erro,
        [&](PVDAV* s, auto* documentos) {
            return s->LePonteiros(quantidade, chaves, documentos, detalhe);
        },
        kZeroAntesDoObjeto);
}

// The documents found, converted whatever the status.
int CQHAcessoServidorLocal::BuscaPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                                       T_Lista<CQHDadosPVDAV>* lista, uint16_t detalhe,
                                       CQHDadosErro* erro) {
    return Lista<PVDAV>(Codigo(OperacaoAcesso_BuscaPVDAV), EPadraoLocal::ListaAcrescenta, lista,
                        erro, [&](PVDAV* s, auto* l) { return s->BuscaPVDAV(filtro, l, detalhe); });
}

// Written out step by step because two results leave it: the key and a status that may be
// positive. With status 0 the key is handed over and the result is 1; with status 1 the result is
// also 1, but erro carries that 1; with a negative status the key stays 0 and Falha gives the
// result.
int CQHAcessoServidorLocal::GravaPVDAV(uint64_t chave, CQHDadosPVDAV* documento,
                                       uint64_t* chaveGravada, CQHDadosErro* erro) {
    // Zeroed before the first exit, so a refused document, a missing object or a failed write all
    // leave 0 in the caller's key.
    if (chaveGravada != nullptr) *chaveGravada = 0;
    acessolocal::LimpaErro(erro);
    if (documento == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
    PVDAV* servidor = Servidor<PVDAV>(erro);
    // Leaving here needs no release: the document has not been converted yet. The reason is
    // whatever Servidor put in erro.
    if (servidor == nullptr) return 0;
    _REG_QH_PVDAVPS dados{};
    documento->CopiarPara(&dados);
    uint64_t gravada = 0;
    const long status = servidor->Grava(chave, dados, &gravada);
    // Released before the status is looked at, so the failure exit below frees the copy as well.
    // Nothing after this line may use dados.
    CQHDadosPVDAV::LiberaCopia(dados);
    if (status < 0) return Falha(erro, status, EServidorAcesso::PVDAV);
    // Handed over for a positive status too, so a caller that must know whether the document was
    // stored has to read erro and not just the key or the result.
    if (chaveGravada != nullptr) *chaveGravada = gravada;
    // A closed document is answered, not stored: the caller sees the status.
    if (status != 0 && erro != nullptr)
        erro->SetErro(static_cast<int32_t>(status), static_cast<uint32_t>(EServidorAcesso::PVDAV));
    return 1;
}

int CQHAcessoServidorLocal::RelacionaPVDAVCupom(CQHDadosPVDAVRelacaoCupom* relacao,
                                                CQHDadosErro* erro) {
    // Checked here so that a missing relation is reported as an invalid argument of the pre-sale
    // server, before that object is asked for.
    if (relacao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
    return Grava<PVDAV>(Codigo(OperacaoAcesso_RelacionaPVDAVCupom), relacao, erro,
                        [](PVDAV* s, const auto& d) { return s->RelacionaCupom(d); });
}

// Has no output besides the status. The tests show both ends: kSituacaoImpresso with opcao 1
// leaves that bit set in the stored Situacao, and a key that holds nothing comes back as a
// negative status.
int CQHAcessoServidorLocal::AlteraSituacaoPVDAV(uint64_t chave, uint8_t situacao, uint8_t opcao,
                                                CQHDadosErro* erro) {
    return Chama<PVDAV>(Codigo(OperacaoAcesso_AlteraSituacaoPVDAV), erro,
                        [&](PVDAV* s) { return s->AlteraSituacao(chave, situacao, opcao); });
}

// The DAV print through the ERP: the file name the library answered.
int CQHAcessoServidorLocal::ImprimeDAV(uint64_t chave, std::string* nomeArquivo,
                                       CQHDadosErro* erro) {
    // Cleared before the call, so a failed print does not leave the name of an earlier file.
    if (nomeArquivo != nullptr) nomeArquivo->clear();
    // The object writes into a local string: a caller that passes no nomeArquivo can still print,
    // and a name answered along with a failure is not passed on.
    std::string resposta;
    const int feito = Chama<PVDAV>(Codigo(OperacaoAcesso_ImprimeDAV), erro,
                                   [&](PVDAV* s) { return s->ImprimeDAV(chave, &resposta); });
    if (feito != 0 && nomeArquivo != nullptr) *nomeArquivo = resposta;
    return feito;
}

// The answer is a plain array of 64-bit numbers, so the element type is given as int64_t and
// ListaPonteiros copies and frees the array.
int CQHAcessoServidorLocal::BuscaListaDAVsSubstituidos(uint64_t chave, T_Lista<int64_t>* lista,
                                                       CQHDadosErro* erro) {
    return ListaPonteiros<PVDAV, int64_t>(
        Codigo(OperacaoAcesso_BuscaListaDAVsSubstituidos), lista, erro,
        [&](PVDAV* s, auto* l) { return s->BuscaListaDAVsSubstituidos(chave, l); });
}

// The raw record type has to be spelled out as the second template argument: it cannot be deduced
// from lista, which holds the converted class.
int CQHAcessoServidorLocal::BuscaQuantidadesPreBaixadas(
    const _REG_QH_FILTRO_PVDAVPS& filtro, T_Lista<CQHDadosPVDAV_QuantPreBaixada>* lista,
    CQHDadosErro* erro) {
    return ListaPonteiros<PVDAV, _REG_QH_QUANT_PREBAIXADA_PVPS>(
        Codigo(OperacaoAcesso_BuscaQuantidadesPreBaixadas), lista, erro,
        [&](PVDAV* s, auto* l) { return s->BuscaQuantidadesPreBaixadas(filtro, l); });
}
