/*
 * Carries each data access operation to the server and brings its results back. The operation list
 * is expanded twice: once into Remoto_ methods, which call the Executa template, and once into
 * plain public methods that forward to them. Executa clears the outputs, finds the server object,
 * encodes and sends the request, then decodes the error and the results, returning 1 for done and
 * 0 for failure. The batches read ahead in m_lote are shared state: operations other than the
 * coupon batch read drop them first.
 */
#include "vbnucleo/remoto/QHAcessoServidor.h"

#include <malloc.h>

#include <cstddef>
#include <utility>

#include "vbnucleo/canal/ParametrosCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/remoto/MarcasRemoto.h"

namespace {

// 1 << 20 is 1048576 bytes, or 1 MiB; answers of this size or more make Executa trim the heap.
constexpr std::size_t kRespostaGrande = 1u << 20;

// Lists that keep the caller's elements: replaced only when the server
// found something, or appended to.
constexpr canal::ModoLista ModoDe(EOperacaoAcesso operacao) {
    // Executa uses the same mode to clear the outputs before the call and to decode the answer, so
    // both steps agree on whether the caller's elements stay.
    switch (operacao) {
        case OperacaoAcesso_GetListaEmpresas:
        case OperacaoAcesso_BuscaLogCOO:
        case OperacaoAcesso_BuscaMapaResumo:
        case OperacaoAcesso_BuscaListaMovimentoCaixa:
        case OperacaoAcesso_BuscaListaValorFormaPagamento:
        case OperacaoAcesso_BuscaListaChequeRecebido:
            return canal::ModoLista::SubstituiSeAchou;
        case OperacaoAcesso_BuscaTrocaOperador:
        case OperacaoAcesso_BuscaPVDAV:
        case OperacaoAcesso_LePonteirosExportacao:
        case OperacaoAcesso_BuscaListaDAVsSubstituidos:
        case OperacaoAcesso_BuscaQuantidadesPreBaixadas:
            return canal::ModoLista::Acrescenta;
        default:
            return canal::ModoLista::Substitui;
    }
}

// Operations whose results reach the caller whatever the status.
constexpr bool ConverteAntesDoStatus(EOperacaoAcesso operacao) {
    // For these, Executa decodes the results even when the server answers not done, provided the
    // answer has data.
    switch (operacao) {
        case OperacaoAcesso_BuscaTrocaOperador:
        case OperacaoAcesso_BuscaPVDAV:
        case OperacaoAcesso_BuscaCupomFiscal:
        case OperacaoAcesso_LePonteirosCupomFiscal:
        case OperacaoAcesso_GravaListaTrocaOperador:
        case OperacaoAcesso_GravaListaControleECF:
        case OperacaoAcesso_GravaListaMapaResumo:
        case OperacaoAcesso_GravaListaCupomFiscal:
        case OperacaoAcesso_GravaListaMovimentoCaixa:
        case OperacaoAcesso_GravaListaRetiradaCheque:
        case OperacaoAcesso_AtualizaEmissorECF:
        case OperacaoAcesso_GeraIntegracaoPVDAV:
        case OperacaoAcesso_GeraIntegracaoMapaResumo:
        case OperacaoAcesso_GeraIntegracaoCupomFiscal:
            return true;
        default:
            return false;
    }
}

// A done answer that still counts as a failure: the reports' status 99, and
// any status but 0 for the reports of coupons and totals and for GravaPVDAV.
bool FalhaPositiva(EOperacaoAcesso operacao, int32_t hr) {
    switch (operacao) {
        case OperacaoAcesso_EmiteRelatorioCuponsEmitidos:
        case OperacaoAcesso_EmiteRelatorioTotalizadores:
        case OperacaoAcesso_EmiteRelatorioPagamentosPorCupom:
        case OperacaoAcesso_GravaPVDAV:
            return hr != 0;
        case OperacaoAcesso_EmiteRelatorioMapaResumo:
        case OperacaoAcesso_EmiteRelatorioLogCOO:
        case OperacaoAcesso_EmiteRelatorioTrocaOperador:
        case OperacaoAcesso_EmiteRelatorioTotalizadoresAliquotas:
        case OperacaoAcesso_EmiteRelatorioTotalVendas:
        case OperacaoAcesso_EmiteRelatorioTransacoesTEF:
            // With status 99 EmiteRelatorioMapaResumo fails, while 1 passes; for GravaPVDAV above,
            // 1 already fails.
            return hr < 0 || hr == 99;
        default:
            return false;
    }
}

}  // namespace

CQHAcessoServidor::CQHAcessoServidor() = default;

CQHAcessoServidor::~CQHAcessoServidor() {
    // Done here because, once this destructor has finished, the base class can no longer reach
    // this class's overrides.
    if (EstaInicializado()) Finaliza();
}

long CQHAcessoServidor::OnInicializa() {
    // Batches sent under an earlier initialisation are dropped before the company, user and
    // session are set again.
    m_lote.Descarta();
    const long status = m_servidores.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // Positive statuses count as success and are returned as 0.
    return status < 0 ? status : 0;
}

long CQHAcessoServidor::OnFinaliza() {
    m_lote.Descarta();
    return 0;
}

// The options in como change the path: vazio ends early, soPedido stops after encoding, and pronta
// skips sending and starts from an answer already received.
template <EOperacaoAcesso Op, class... Ps, class... A>
int CQHAcessoServidor::Executa(CQHDadosErro* erroChamador, ComoChamar como, A&&... argumentos) {
    CQHDadosErro erroLocal;
    // With a null erroChamador the error goes to a local object, so the code below can write to
    // erro without checks.
    CQHDadosErro* erro = erroChamador != nullptr ? erroChamador : &erroLocal;
    // Any other call waits for a batch read ahead and drops it: a write must
    // not be overtaken by a read, nor a read answered from before a write.
    if constexpr (Op != OperacaoAcesso_LeLoteCupomFiscal) m_lote.Descarta();
    constexpr OperacaoAcesso kInfo = kOperacoesAcesso[Op];
    // Decided at compile time: for an operation with a remote notice, the rest of the body is not
    // built and no server object is asked for.
    if constexpr (kInfo.avisoRemoto != 0) {
        return AvisoNaoOferecida(erro, kInfo.avisoRemoto);
    } else {
        constexpr canal::ModoLista kModo = ModoDe(Op);
        erro->Limpar();
        // Comes before the early returns, so that they too leave the outputs prepared according to
        // the mode.
        canal::EsvaziaSaidas<Ps...>(kModo, argumentos...);
        // An empty input counts as done without any server object. Under DepoisDaInterface the
        // object must be obtained first, so the same empty input gives 0 when that fails.
        if (como.vazio && como.politica == Vazio::AntesDaInterface) return 1;
        // Without initialisation there are only two choices: the Velmo object for its own
        // operations and the Mestre one for the others.
        CInterfaceRemota* interface = como.semInicializa
                                          ? (kInfo.servidor == EServidorAcesso::Velmo
                                                 ? m_servidores.GetIConexaoVelmoSemInicializa()
                                                 : m_servidores.GetIQHMestreSemInicializa())
                                          : m_servidores.Get(kInfo.servidor);
        if (interface == nullptr) {
            *erro = m_servidores.GetUltimoErro();
            return 0;
        }
        if (como.vazio && como.politica == Vazio::DepoisDaInterface) return 1;
        // Operations whose parameter types cannot be sent still compile, but fail with
        // kNaoImplementado.
        if constexpr (!canal::OperacaoTransmissivel<Ps...>()) {
            return Falha(erro, canal::kNaoImplementado, kInfo.servidor);
        } else {
            vbcanal::Quadro chamada;
            // An answer taken from a batch sent ahead is decoded in place, by the same code as a
            // fresh one.
            vbcanal::Quadro& resposta = como.pronta != nullptr ? *como.pronta : chamada;
            if (como.pronta == nullptr) {
                CEscritorCanal pedido;
                canal::CodificaPedido<Ps...>(pedido, argumentos...);
                // The caller wants just the encoded request, to send it ahead itself; nothing goes
                // to the server here.
                if (como.soPedido != nullptr) {
                    *como.soPedido = std::move(pedido.Saida());
                    return 1;
                }
                const long status =
                    interface->Chama(static_cast<int32_t>(Op), pedido.Saida(), &resposta);
                // Only transport failures end here; a refusal by the server arrives as an answer
                // and is handled below.
                if (status < 0) return Falha(erro, status, kInfo.servidor);
            }
            // Runs before decoding, so that further calls can be sent while this answer is
            // decoded. The callback therefore cannot assume that the answer is valid or done.
            if (como.aoResponder != nullptr) (*como.aoResponder)(resposta);
            CQHDadosErro erroServidor;
            if (!canal::DecodificaErro(resposta.erro(), erroServidor))
                return Falha(erro, canal::kArgumentoInvalido, kInfo.servidor);
            const bool feito = resposta.numero() != 0;
            // The transport's receive buffers of a large answer are free by
            // now, in its threads' arenas; glibc would keep their many small
            // blocks while the decoded list grows beside the answer.
            if (resposta.dados().size() >= kRespostaGrande) malloc_trim(0);
            // A refusal (no right, no such server object) carries no results.
            if (feito || (ConverteAntesDoStatus(Op) && !resposta.dados().empty())) {
                CLeitorCanal leitor(resposta.dados().data(), resposta.dados().size());
                // Bytes left over are an error just like missing ones, since either means the two
                // sides disagree on the layout. Outputs may already be partly filled when this
                // fails.
                if (!canal::DecodificaResposta<Ps...>(leitor, kModo, argumentos...) ||
                    leitor.GetRestante() != 0) {
                    return Falha(erro, canal::kArgumentoInvalido, kInfo.servidor);
                }
            }
            *erro = erroServidor;
            // The server's error was copied first, so the caller sees the original status, now
            // with the server's code added.
            if (feito && FalhaPositiva(Op, erro->GetHr())) {
                erro->SetCodigoServidor(static_cast<uint32_t>(kInfo.servidor));
                return 0;
            }
            return feito ? 1 : 0;
        }
    }
}

// Defines one Remoto_ method for each listed operation. The hand-written methods can use these to
// pass their own como without needing the template's body, which exists only in this file.
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                                     \
    int CQHAcessoServidor::Remoto_##Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro,        \
                                         ComoChamar como) {                                     \
        return Executa<OperacaoAcesso_##Nome, QH_CANAL_PARAMETROS(__VA_ARGS__)>(                \
            erro, como, QH_ARGUMENTOS(__VA_ARGS__));                                            \
    }
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

// The plain form leaves como at its default, so the request is encoded, sent and decoded in one
// go.
#define QH_REMOTO_SIMPLES(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)              \
    int CQHAcessoServidor::Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) {    \
        return Remoto_##Nome(QH_ARGUMENTOS(__VA_ARGS__), erro);                      \
    }
// Marked operations expand to nothing here, which leaves their names free for the hand-written
// definitions.
#define QH_OP(Nome, ...) \
    QH_PP_SE(QH_PP_NAO(QH_PP_MARCADO(QH_PROPRIA_, Nome)))(QH_REMOTO_SIMPLES(Nome, __VA_ARGS__))
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
