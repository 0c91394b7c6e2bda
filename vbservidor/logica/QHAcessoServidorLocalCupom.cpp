// CQHAcessoServidorLocal: the central base's coupon and summary-map services
// that the local base does not offer: the ERP's answers written back, the
// invoice data of a coupon, a coupon's removal and the summary-map print.

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"

using Cupom = CServidorCupomFiscal;
using Mapa = CServidorMapaResumo;

// Forwards coupon and summary-map requests to the coupon object or the map object. A method hands
// Chama or Grava an operation code, the caller's erro and a lambda; the lambda works on the server
// object and returns its status, which the template turns into the int answer. The print method
// below reads a non-zero answer as done. The lambdas capture by reference, so they depend on being
// run before the method returns. The removal is the one with a rule of its own: it reads the
// coupon before it decides whether to delete it.
int CQHAcessoServidorLocal::AtualizaStatusIntegracaoCupomFiscal(
    uint32_t quantidade, _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS* status, CQHDadosErro* erro) {
    return Chama<Cupom>(Codigo(OperacaoAcesso_AtualizaStatusIntegracaoCupomFiscal), erro,
                        [&](Cupom* s) { return s->AtualizaStatusIntegracao(quantidade, status); });
}

int CQHAcessoServidorLocal::AtualizaStatusIntegracaoMapaResumo(
    uint32_t quantidade, _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS* status, CQHDadosErro* erro) {
    return Chama<Mapa>(Codigo(OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo), erro,
                       [&](Mapa* s) { return s->AtualizaStatusIntegracao(quantidade, status); });
}

int CQHAcessoServidorLocal::GravaIntegracaoNotaFiscal(uint64_t chave, CQHDadosCupomNotaFiscal* nota,
                                                      CQHDadosErro* erro) {
    // The lambda dereferences nota, so null is turned away before Chama is entered.
    if (nota == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Cupom);
    return Chama<Cupom>(Codigo(OperacaoAcesso_GravaIntegracaoNotaFiscal), erro, [&](Cupom* s) {
        _REG_QH_POSICAO_CUPOMPS posicao{};
        // The 64-bit key carries both the period and the position; each part is taken out and cast
        // to 32 bits for the position record.
        posicao.DataPosicao = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        posicao.Posicao = static_cast<uint32_t>(CQHChaveComposta::GetPosicao(chave));
        _REG_QH_CUPOM_NOTA_FISCALPS dados{};
        nota->CopiarPara(&dados);
        return s->GravaIntegracaoNotaFiscal(posicao, dados);
    });
}

int CQHAcessoServidorLocal::GravarDadosNotaFiscal(const _REG_QH_POSICAO_CUPOMPS& posicao,
                                                  CQHDadosCupom* cupom, CQHDadosErro* erro) {
    if (cupom == nullptr) return Falha(erro, E_INVALIDARG, EServidorAcesso::Cupom);
    return Grava<Cupom>(
        Codigo(OperacaoAcesso_GravarDadosNotaFiscal), cupom, erro,
        [&](Cupom* s, const auto& d) { return s->GravarDadosNotaFiscal(posicao, d); });
}

int CQHAcessoServidorLocal::RemoveCupomFiscal(const _REG_QH_POSICAO_CUPOMPS& posicao,
                                              CQHDadosErro* erro) {
    return Chama<Cupom>(Codigo(OperacaoAcesso_RemoveCupomFiscal), erro, [&](Cupom* s) {
        // Only a standalone invoice whose nota fiscal was not generated may
        // go: a till's coupon is a fiscal record. A position that holds
        // nothing is left to Remove's own answer.
        _REG_QH_CUPOMPS cupom{};
        const long lido = s->LePonteiros(1, &posicao, &cupom, 0);
        // The record starts zeroed, so a Posicao still at 0 means the read filled in nothing. For
        // a request at position 7 the coupon counts as found only if the record comes back with 7.
        const bool achado = lido >= 0 && cupom.Posicao != 0 && cupom.Posicao == posicao.Posicao;
        // Both conditions must hold: a standalone invoice in any other situation is refused just
        // like a till's coupon.
        const bool avulsa = cupom.TipoOrigem == CQHDadosCupom::kOrigemNFAvulsa &&
                            cupom.Situacao == CQHDadosCupom::kSituacaoEmitido;
        // Released only after both flags are worked out from the record, and before either return,
        // so refusal and removal alike pass through it.
        CQHDadosCupom::LiberaCopia(cupom);
        if (achado && !avulsa) return QH_E_REGISTRO_INVALIDO;
        return s->Remove(posicao);
    });
}

int CQHAcessoServidorLocal::ImprimeMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                              std::string* nomeArquivo, CQHDadosErro* erro) {
    // Emptied first, so that a failed print cannot leave the name of an earlier report with the
    // caller.
    if (nomeArquivo != nullptr) nomeArquivo->clear();
    // The object writes to a local, so it gets a valid pointer even when the caller wants no name,
    // and a name left by a failed print stays here.
    std::string resposta;
    const int feito = Chama<Mapa>(Codigo(OperacaoAcesso_ImprimeMapaResumo), erro, [&](Mapa* s) {
        return s->ImprimeMapaResumo(controle, &resposta);
    });
    if (feito != 0 && nomeArquivo != nullptr) *nomeArquivo = resposta;
    return feito;
}

// controle is not const here, unlike in ImprimeMapaResumo: the object gets the caller's own record
// and can write to it.
int CQHAcessoServidorLocal::BuscaNumeroRelatorioMap(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle,
                                                    CQHDadosErro* erro) {
    return Chama<Mapa>(Codigo(OperacaoAcesso_BuscaNumeroRelatorioMap), erro,
                       [&](Mapa* s) { return s->BuscaNumeroRelatorioMap(controle); });
}

int CQHAcessoServidorLocal::GravaImpressaoMapaResumo(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle,
                                                     CQHDadosErro* erro) {
    return Chama<Mapa>(Codigo(OperacaoAcesso_GravaImpressaoMapaResumo), erro,
                       [&](Mapa* s) { return s->GravaImpressaoMapaResumo(controle); });
}
