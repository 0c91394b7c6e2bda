#pragma once
// The arguments of a data call decoded from its bytes, as the server's back
// end would receive them, handed to a function instead: for the checks that
// read a call before it runs. ArgumentosDe<Op>::Le(dados, f) is true when the
// bytes decode and f, called with the operation's arguments less the error
// record, answers true.

#include <string>
#include <utility>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/canal/ParametrosCanal.h"

namespace canal {

template <class... Ps, class F>
bool LeArgumentosCom(const std::string& dados, F&& f) {
    if constexpr (!OperacaoTransmissivel<Ps...>()) {
        return false;
    } else {
        CLeitorCanal leitor(dados.data(), dados.size());
        CEscritorCanal descartado;
        int resposta = 0;
        bool aceito = false;
        const bool lido = Despacha<Ps...>(leitor, descartado, resposta, [&](auto&&... argumentos) {
            aceito = f(argumentos...);
            return 0;
        });
        return lido && aceito;
    }
}

template <EOperacaoAcesso Op>
struct ArgumentosDe;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                                      \
    template <>                                                                                  \
    struct ArgumentosDe<OperacaoAcesso_##Nome> {                                                 \
        template <class F>                                                                       \
        static bool Le(const std::string& dados, F&& f) {                                        \
            return LeArgumentosCom<QH_CANAL_PARAMETROS(__VA_ARGS__)>(dados, std::forward<F>(f)); \
        }                                                                                        \
    };
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

}  // namespace canal
