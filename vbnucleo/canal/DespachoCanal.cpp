/*
 * Turns an operation number and the bytes of a call into a call on the back end, through tables
 * expanded from one list of operations. Despacha picks the handler, which decodes the arguments,
 * runs the operation and encodes the results; BemFormada decodes through a parallel table without
 * a back end. The remaining functions read single facts out of a call's bytes or results, such as
 * a file name, using the same parameter codecs so that they agree with the real decoding.
 */
#include "vbnucleo/canal/DespachoCanal.h"

#include <functional>
#include <tuple>
#include <utility>

#include "vbnucleo/canal/ArgumentosCanal.h"
#include "vbnucleo/canal/ParametrosCanal.h"

namespace canal {

namespace {

using Atendente = ResultadoDespacho (*)(CQHAcessoBase&, CLeitorCanal&, CEscritorCanal&, int*,
                                        CQHDadosErro*, const std::function<void()>&);

// Expands to one handler for each row of the list. The parameter types decide at compile time
// whether the handler answers NaoTransmitida; otherwise the decoded arguments go to the back end
// method of the same name, with erro added as the last one. Calling an empty std::function throws,
// so depois is tested first.
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                                     \
    ResultadoDespacho Atende_##Nome(CQHAcessoBase& backEnd, CLeitorCanal& r, CEscritorCanal& w, \
                                    int* resposta, CQHDadosErro* erro,                          \
                                    const std::function<void()>& depois) {                      \
        if constexpr (!OperacaoTransmissivel<QH_CANAL_PARAMETROS(__VA_ARGS__)>()) {             \
            return ResultadoDespacho::NaoTransmitida;                                           \
        } else {                                                                                \
            const bool lido = Despacha<QH_CANAL_PARAMETROS(__VA_ARGS__)>(                       \
                r, w, *resposta,                                                                \
                [&](auto&&... argumentos) { return backEnd.Nome(argumentos..., erro); },        \
                [&] {                                                                           \
                    if (depois) depois();                                                       \
                });                                                                             \
            return lido ? ResultadoDespacho::Feito : ResultadoDespacho::DadosInvalidos;         \
        }                                                                                       \
    }
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

// Handlers stand in the order of the rows and are picked by operation number, so the numbering of
// the operations must follow that same order.
constexpr Atendente kAtendentes[] = {
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) &Atende_##Nome,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
// Compares only the lengths: a missing or extra row stops the build, while a different order would
// pass.
static_assert(std::size(kAtendentes) == QuantidadeOperacoesAcesso);

constexpr bool kTransmitidas[] = {
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    OperacaoTransmissivel<QH_CANAL_PARAMETROS(__VA_ARGS__)>(),
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

// The callback ignores the arguments it is given and returns true, so the answer depends on the
// decoding alone.
template <EOperacaoAcesso Op>
bool BemFormadaDe(const std::string& dados) {
    return ArgumentosDe<Op>::Le(dados, [](const auto&...) { return true; });
}

using Conferente = bool (*)(const std::string&);
constexpr Conferente kConferentes[] = {
#define QH_OP(Nome, ...) &BemFormadaDe<OperacaoAcesso_##Nome>,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

}  // namespace

bool BemFormada(EOperacaoAcesso operacao, const std::string& dados) {
    // The range test has to stay on the left: it keeps a number past the table from being used as
    // an index.
    return operacao < QuantidadeOperacoesAcesso && kConferentes[operacao](dados);
}

bool EhTransmitida(EOperacaoAcesso operacao) {
    return operacao < QuantidadeOperacoesAcesso && kTransmitidas[operacao];
}

ResultadoDespacho Despacha(EOperacaoAcesso operacao, CQHAcessoBase& backEnd,
                           const std::string& dados, std::string* resultados, int* resposta,
                           CQHDadosErro* erro, const std::function<void()>& depois) {
    // An unknown number returns here with *resultados and *resposta untouched. Past this point
    // both are overwritten whatever the outcome, so callers must look at the returned value before
    // using them.
    if (operacao >= QuantidadeOperacoesAcesso) return ResultadoDespacho::DadosInvalidos;
    CLeitorCanal leitor(dados.data(), dados.size());
    CEscritorCanal escritor;
    *resposta = 0;
    const ResultadoDespacho resultado =
        kAtendentes[operacao](backEnd, leitor, escritor, resposta, erro, depois);
    *resultados = std::move(escritor.Saida());
    return resultado;
}

// Only the first argument is decoded and whatever follows it is not looked at. That argument is a
// pointer, so it may decode well and still be absent, which also gives false. Any nonzero field
// counts as a module asked for.
bool ModulosIntegracaoCupom(const std::string& dados, bool* estoque, bool* financeiro) {
    using P = Parametro<DirE, _REG_QH_INTEGRACAO_CUPOM_FISCALPS*>;
    CLeitorCanal leitor(dados.data(), dados.size());
    P::Suporte pedido;
    if (!P::DecodificaPedido(leitor, pedido) || !pedido.presente) return false;
    *estoque = pedido.valor.IntegrarEstoque != 0;
    *financeiro = pedido.valor.IntegrarFinanceiro != 0;
    return true;
}

bool ArquivoDaTransferencia(const std::string& dados, TipoArquivoServidor* tipo,
                            std::string* nome) {
    using PTipo = Parametro<DirE, TipoArquivoServidor>;
    using PNome = Parametro<DirE, const std::string&>;
    CLeitorCanal leitor(dados.data(), dados.size());
    PTipo::Suporte lidoTipo;
    PNome::Suporte lidoNome;
    // The reader moves forward, so the type must be decoded before the name. Both go to local
    // holders first, and the outputs stay unchanged when either fails.
    if (!PTipo::DecodificaPedido(leitor, lidoTipo) || !PNome::DecodificaPedido(leitor, lidoNome))
        return false;
    *tipo = lidoTipo.valor;
    *nome = std::move(lidoNome.valor);
    return true;
}

// The name comes from one of two places, by operation: the request for the reports, the results
// for the files the server names in its answer. *nome holds a usable name only when the function
// returns true.
bool TemporarioFeito(EOperacaoAcesso operacao, const std::string& dados,
                     const std::string& resultados, std::string* nome) {
    switch (operacao) {
        case OperacaoAcesso_EmiteRelatorioCuponsEmitidos:
        case OperacaoAcesso_EmiteRelatorioMapaResumo:
        case OperacaoAcesso_EmiteRelatorioLogCOO:
        case OperacaoAcesso_EmiteRelatorioTotalizadores:
        case OperacaoAcesso_EmiteRelatorioTrocaOperador:
        case OperacaoAcesso_EmiteRelatorioTotalizadoresAliquotas:
        case OperacaoAcesso_EmiteRelatorioTotalVendas:
        case OperacaoAcesso_EmiteRelatorioTransacoesTEF:
        case OperacaoAcesso_EmiteRelatorioPagamentosPorCupom: {
            using P = Parametro<DirE, const std::string&>;
            CLeitorCanal leitor(dados.data(), dados.size());
            P::Suporte texto;
            // Needs the text to be the first argument of each operation listed above; one with
            // another parameter in front would be read wrongly here.
            if (!P::DecodificaPedido(leitor, texto)) return false;
            *nome = std::move(texto.valor);
            break;
        }
        case OperacaoAcesso_ImprimeDAV:
        case OperacaoAcesso_ImprimeMapaResumo:
        case OperacaoAcesso_GerarArquivoConvenio5795:
        case OperacaoAcesso_GerarArquivoCotepe0908: {
            // The name is their only result.
            CLeitorCanal leitor(resultados.data(), resultados.size());
            // Bytes left after the name mean the results are not the single text expected, so they
            // are refused.
            if (!Decodifica(leitor, *nome) || leitor.GetRestante() != 0) return false;
            break;
        }
        default:
            return false;
    }
    // An empty name decodes well but names no file, so it counts as none.
    return !nome->empty();
}

}  // namespace canal
