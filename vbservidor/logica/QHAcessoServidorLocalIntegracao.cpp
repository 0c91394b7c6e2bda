// CQHAcessoServidorLocal: the hand-overs to the ERP and the tax-authority
// files, through the session's integration object (only this program hosts it).

#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"
#include "vbservidor/logica/ServidorIntegracao.h"

// Runs requests on the session's integration object and turns their status into an int answer.
// Integra is the common path: it clears the error, gets the object, runs the lambda and reports a
// negative status. Arquivo builds on it for the two generated files, adding the file name and the
// generator's own reason for a failure. Both are templates defined in this source file, so the
// methods that use them belong here too.
template <class F>
int CQHAcessoServidorLocal::Integra(CQHDadosErro* erro, F&& chamada) {
    // Cleared before anything can fail, so whatever erro holds afterwards comes from this call.
    acessolocal::LimpaErro(erro);
    CServidorIntegracao* integracao = GetServidorIntegracao(erro);
    // GetServidorIntegracao was given erro itself, so a missing object is answered with a plain 0
    // and Falha is not called over it.
    if (integracao == nullptr) return 0;
    const long status = chamada(integracao);
    // Only negative values are failures, as with an HRESULT: a status of 0 or 1 both answer 1,
    // while E_INVALIDARG goes to Falha.
    if (status < 0) return Falha(erro, status, EServidorAcesso::Integracao);
    return 1;
}

template <class P, class F>
int CQHAcessoServidorLocal::Arquivo(CQHDadosErro* erro, P* parametros, std::string* nomeArquivo,
                                    F&& gera) {
    if (nomeArquivo != nullptr) nomeArquivo->clear();
    if (parametros == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Integracao);
    // Kept apart from erro because Integra reports a failure there itself, after the generator has
    // run; sharing one object would mix the two.
    CQHDadosErro motivo;
    std::string nome;
    const int resposta =
        Integra(erro, [&](CServidorIntegracao* s) { return gera(s, *parametros, &nome, &motivo); });
    // Done after Integra, so the generator's detailed reason replaces the general one. If motivo
    // carries no code, for instance because the object was not obtained and gera never ran, the
    // error from Integra stands.
    if (resposta == 0 && erro != nullptr && motivo.GetHr() != 0) *erro = motivo;
    // Copied whatever the answer, so on failure the caller gets what the generator left in nome;
    // the answer, not the name, tells success.
    if (nomeArquivo != nullptr) *nomeArquivo = nome;
    return resposta;
}

int CQHAcessoServidorLocal::LeRegistroIntegracao(uint64_t chave,
                                                 CQHDadosIntegracaoVelmo* integracao,
                                                 CQHDadosErro* erro) {
    return Integra(erro, [&](CServidorIntegracao* s) {
        _REG_QH_INTEGRACAO_VELMOPS dados{};
        const long status = s->LeRegistroIntegracao(chave, &dados);
        // The caller's object changes only after a successful read. With a null integracao the
        // read still takes place, and the answer alone tells how it went.
        if (status >= 0 && integracao != nullptr) integracao->CopiarDe(&dados);
        return status;
    });
}

int CQHAcessoServidorLocal::GeraNotaFiscal(uint64_t chave, CQHDadosErro* erro) {
    return Integra(erro, [&](CServidorIntegracao* s) { return s->GeraNotaFiscal(chave); });
}

int CQHAcessoServidorLocal::GeraIntegracaoCupomFiscal(_REG_QH_INTEGRACAO_CUPOM_FISCALPS* integracao,
                                                      _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                                      CQHDadosErro* erro) {
    // The lambda passes the record by dereferencing it, so null must stop here; erros is forwarded
    // as received.
    if (integracao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Integracao);
    return Integra(erro, [&](CServidorIntegracao* s) {
        return s->GeraIntegracaoCupomFiscal(*integracao, erros);
    });
}

int CQHAcessoServidorLocal::GeraIntegracaoMapaResumo(_REG_QH_INTEGRACAO_MAPA_RESUMOPS* integracao,
                                                     _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                                     CQHDadosErro* erro) {
    if (integracao == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Integracao);
    return Integra(erro, [&](CServidorIntegracao* s) {
        return s->GeraIntegracaoMapaResumo(*integracao, erros);
    });
}

int CQHAcessoServidorLocal::GeraIntegracaoPVDAV(uint64_t chave,
                                                _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                                CQHDadosErro* erro) {
    // Emptied ahead of Integra, so the caller finds no old entries even when the integration
    // object cannot be had and the lambda never runs.
    if (erros != nullptr) *erros = {};
    return Integra(erro,
                   [&](CServidorIntegracao* s) { return s->GeraIntegracaoPVDAV(chave, erros); });
}

int CQHAcessoServidorLocal::GerarArquivoConvenio5795(_REG_QH_PARAMETROS_CONVENIO_5795PS* parametros,
                                                     std::string* nomeArquivo, bool,
                                                     CQHDadosErro* erro) {
    // Arquivo supplies the dereferenced parameters, a local name and a separate error, so the
    // lambda needs no null checks and captures nothing.
    return Arquivo(erro, parametros, nomeArquivo,
                   [](CServidorIntegracao* s, const auto& p, std::string* n, CQHDadosErro* e) {
                       return s->GerarArquivoConvenio5795(p, n, e);
                   });
}

int CQHAcessoServidorLocal::GerarArquivoCotepe0908(_REG_QH_PARAMETROS_COTEPE_0908PS* parametros,
                                                   std::string* nomeArquivo, bool,
                                                   CQHDadosErro* erro) {
    return Arquivo(erro, parametros, nomeArquivo,
                   [](CServidorIntegracao* s, const auto& p, std::string* n, CQHDadosErro* e) {
                       return s->GerarArquivoCotepe0908(p, n, e);
                   });
}
