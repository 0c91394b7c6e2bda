/*
 * Decides whether a session may make a call, from one right per operation, built at compile time
 * out of the two .def tables. Permite walks the terms of the operation's right and passes at the
 * first that holds; Contexto supplies the session's facts and reads the user's permission record
 * once. A Caixa term goes further: DoCaixa decodes the arguments through kColetores, gathers the
 * printers their records name and compares them with the session's till. The static_asserts keep
 * the tables in step, since they are indexed by operation number.
 */
#include "vbnucleo/canal/DireitosCanal.h"

#include <strings.h>

#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vbnucleo/canal/ArgumentosCanal.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/canal/RegrasDireito.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"

namespace canal::direitos {

namespace {

// ---- the table: one right per row of OperacoesAcesso.def ----

// clang-format off
#define QH_BYTE_PERMISSAO(P) \
    static_cast<uint16_t>(offsetof(_REG_QH_USUARIO_PERMISSAOPS, Permissao_##P))
// Naming Publico again inside its own expansion is fine, as a macro is not expanded within itself.
// After the include these macros must go: left defined, Publico and Sessao would also rewrite
// Tipo::Publico and Tipo::Sessao in Permite.
#define Publico Termo{Tipo::Publico}
#define Sessao Termo{Tipo::Sessao}
#define Supervisor Termo{Tipo::Supervisor}
// The permission is kept as its byte offset in the record: one at offset 40 is stored as 40, and
// Contexto::Tem reads byte 40.
#define Caixa(P) Termo{Tipo::Caixa, QH_BYTE_PERMISSAO(P)}
#define CaixaCom(P) Termo{Tipo::CaixaCom, QH_BYTE_PERMISSAO(P)}
#define Permissao(P) Termo{Tipo::Permissao, QH_BYTE_PERMISSAO(P)}
#define SupervisorCom(P) Termo{Tipo::SupervisorCom, QH_BYTE_PERMISSAO(P)}
#define Regra(F) Termo{Tipo::Regra, 0, &F}
// clang-format on
#define QH_DIREITO(Nome, ...) constexpr Direito kDireito_##Nome{__VA_ARGS__};
#include "vbnucleo/acesso/DireitosOperacoes.def"
#undef QH_DIREITO
#undef Regra
#undef SupervisorCom
#undef Permissao
#undef CaixaCom
#undef Caixa
#undef Supervisor
#undef Sessao
#undef Publico
#undef QH_BYTE_PERMISSAO

// A row without its right names an undeclared kDireito_ here (a second
// right of one row is a redefinition above).
constexpr Direito kDireitos[] = {
#define QH_OP(Nome, ...) kDireito_##Nome,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
static_assert(std::size(kDireitos) == QuantidadeOperacoesAcesso);

// And the rights follow the rows one for one, in their order.
constexpr std::string_view kNomesDireitos[] = {
#define QH_DIREITO(Nome, ...) #Nome,
#include "vbnucleo/acesso/DireitosOperacoes.def"
#undef QH_DIREITO
};

// Counts are compared first, so the loop cannot index past kNomesDireitos. The count also catches
// a right that has no row, which kDireitos, built by row name, would simply not use.
constexpr bool NaOrdemDasLinhas() {
    if (std::size(kNomesDireitos) != QuantidadeOperacoesAcesso) return false;
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i)
        if (kNomesDireitos[i] != kOperacoesAcesso[i].nome) return false;
    return true;
}
static_assert(NaOrdemDasLinhas(), "DireitosOperacoes.def: one line per row, in the rows' order");

// A right with no terms would refuse its calls, since Permite would have nothing to try, and a
// Regra term without a function would be called through null.
constexpr bool RegrasNomeadas() {
    for (const Direito& d : kDireitos) {
        if (d.quantidade == 0) return false;
        for (int i = 0; i < d.quantidade; ++i)
            if (d.termos[i].tipo == Tipo::Regra && d.termos[i].regra == nullptr) return false;
    }
    return true;
}
// The sanitizer build lets a function's address be null (no null-pointer
// check is deleted), so there the comparison is no constant: the plain
// build checks it.
#ifndef VB_SANITIZE
static_assert(RegrasNomeadas(), "every right has a term, every rule its function");
#endif

// ---- the printers a call's records name ----

template <class V>
constexpr bool NomeiaImpressora() {
    if constexpr (EhListaT<V>::value) {
        return NomeiaImpressora<typename EhListaT<V>::Elemento>();
    } else {
        // Each type here has a branch in Coleta. One added here alone would compile but collect
        // nothing, leaving DoCaixa no printer to compare.
        return std::is_same_v<V, CQHDadosCupom> || std::is_same_v<V, CQHDadosCupomMovimentoCaixa> ||
               std::is_same_v<V, CQHDadosChequeRecebido> ||
               std::is_same_v<V, CQHDadosTrocaOperador> ||
               std::is_same_v<V, CQHDadosControleEmissorECF> ||
               std::is_same_v<V, CQHDadosMapaResumo> ||
               std::is_same_v<V, CQHDadosAtualizacaoInicialEstoque> ||
               std::is_same_v<V, CQHDadosMovimentacaoEstoque> ||
               std::is_same_v<V, _REG_QH_INFO_EMISSOR_ECFPS> ||
               std::is_same_v<V, CQHDadosInfoSincronizacao>;
    }
}

// The reference goes first, since remove_pointer leaves a reference as it is: const
// CQHDadosCupom*& becomes CQHDadosCupom.
template <class T>
using Valor = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;

template <class... T>
constexpr bool AlgumNomeiaImpressora() {
    return (NomeiaImpressora<Valor<T>>() || ...);
}

constexpr bool kLevaImpressora[] = {
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    AlgumNomeiaImpressora<QH_TIPOS(__VA_ARGS__)>(),
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

// DoCaixa on a call that names no printer would find nothing to refuse, so a Caixa term there
// would not bind the call to the till.
constexpr bool CaixaSoOndeHaImpressora() {
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i)
        if (kDireitos[i].Tem(Tipo::Caixa) && !kLevaImpressora[i]) return false;
    return true;
}
static_assert(CaixaSoOndeHaImpressora(), "a Caixa term on a call whose records name no printer");

// CaixaCom asks only for a live till and the permission, without looking at the records; where
// they name a printer, the right must use Caixa.
constexpr bool CaixaComSoOndeNaoHaImpressora() {
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i)
        if (kDireitos[i].Tem(Tipo::CaixaCom) && kLevaImpressora[i]) return false;
    return true;
}
static_assert(CaixaComSoOndeNaoHaImpressora(),
              "a CaixaCom term on a call whose records name a printer: Caixa binds it");

// Numbers still need a lookup in the back end to get their serial; serials are compared as they
// come.
struct Impressoras {
    std::vector<uint32_t> numeros;
    std::vector<std::string> series;
};

template <class V>
void Coleta(const V& valor, Impressoras& saida) {
    if constexpr (EhListaT<V>::value) {
        for (int i = 0; i < valor.GetQuantidade(); ++i) Coleta(valor.GetRef(i), saida);
    } else if constexpr (std::is_same_v<V, CQHDadosCupom> ||
                         std::is_same_v<V, CQHDadosChequeRecebido>) {
        saida.numeros.push_back(valor.GetPonteiroEmissorECF());
    } else if constexpr (std::is_same_v<V, CQHDadosCupomMovimentoCaixa> ||
                         std::is_same_v<V, CQHDadosTrocaOperador> ||
                         std::is_same_v<V, CQHDadosMapaResumo> ||
                         std::is_same_v<V, CQHDadosAtualizacaoInicialEstoque>) {
        saida.numeros.push_back(valor.GetPonteiroECF());
    } else if constexpr (std::is_same_v<V, CQHDadosMovimentacaoEstoque>) {
        saida.numeros.push_back(valor.GetPonteiroEmissorECFCupom());
    } else if constexpr (std::is_same_v<V, CQHDadosControleEmissorECF> ||
                         std::is_same_v<V, CQHDadosInfoSincronizacao>) {
        saida.series.push_back(valor.GetNumeroSerial());
    } else if constexpr (std::is_same_v<V, _REG_QH_INFO_EMISSOR_ECFPS>) {
        saida.series.push_back(leiaute::LeTexto(valor.NumeroSerial));
    }
}

template <class A>
void ColetaArgumento(const A& argumento, Impressoras& saida) {
    using V = Valor<A>;
    if constexpr (!NomeiaImpressora<V>()) {
        return;
    } else if constexpr (std::is_pointer_v<A>) {
        if (argumento != nullptr) Coleta(*argumento, saida);
    } else {
        Coleta(argumento, saida);
    }
}

template <EOperacaoAcesso Op>
bool ColetaDe(const std::string& dados, Impressoras* saida) {
    // The lambda's true passes through Le, so false from here means that the arguments did not
    // decode.
    return ArgumentosDe<Op>::Le(dados, [&](const auto&... argumentos) {
        (ColetaArgumento(argumentos, *saida), ...);
        return true;
    });
}

using Coletor = bool (*)(const std::string&, Impressoras*);
constexpr Coletor kColetores[] = {
#define QH_OP(Nome, ...) &ColetaDe<OperacaoAcesso_##Nome>,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

// Serials compare as the credential store keeps them: letters in any case.
bool MesmaSerie(const std::string& a, const std::string& b) {
    // Two empty serials do not match, so a record without a serial never passes as the till's.
    // Lengths must agree too: ab12 matches AB12 but not AB1.
    return !a.empty() && a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

// The operation indexes the table directly and must be below QuantidadeOperacoesAcesso.
const Direito& DireitoDe(EOperacaoAcesso operacao) { return kDireitos[operacao]; }

bool LevaImpressora(EOperacaoAcesso operacao) {
    return operacao < QuantidadeOperacoesAcesso && kLevaImpressora[operacao];
}

const CQHDadosUsuarioPermissao* Contexto::Permissoes() {
    if (!m_lida) {
        // Marked before the read, so a failed read is not tried again and later terms see no
        // permissions either.
        m_lida = true;
        CQHDadosUsuarioPermissao lida;
        CQHDadosErro erro;
        if (backEnd.LePermissaoUsuario(usuario, &lida, &erro) != 0 && erro.GetHr() >= 0)
            m_permissoes = lida;
    }
    return m_permissoes ? &*m_permissoes : nullptr;
}

bool Contexto::Tem(uint16_t permissao) {
    const CQHDadosUsuarioPermissao* p = Permissoes();
    // Offsets in the first four bytes are refused, which covers the default 0 of terms that carry
    // no permission; the upper bound keeps the read inside the record.
    if (p == nullptr || permissao < sizeof(uint32_t) ||
        permissao >= sizeof(_REG_QH_USUARIO_PERMISSAOPS))
        return false;
    return reinterpret_cast<const uint8_t*>(&p->GetDados())[permissao] != 0;
}

bool Contexto::Tem(uint8_t (CQHDadosUsuarioPermissao::*getter)() const) {
    const CQHDadosUsuarioPermissao* p = Permissoes();
    return p != nullptr && (p->*getter)() != 0;
}

bool DoCaixa(Contexto& contexto) {
    if (contexto.caixa.empty() || contexto.operacao >= QuantidadeOperacoesAcesso) return false;
    Impressoras impressoras;
    if (!kColetores[contexto.operacao](contexto.dados, &impressoras)) return false;
    // Serials go first because they need no back end read; each number costs one. A single
    // mismatch refuses the whole call.
    for (const std::string& serie : impressoras.series)
        if (!MesmaSerie(serie, contexto.caixa)) return false;
    for (const uint32_t numero : impressoras.numeros) {
        CQHDadosEmissorECF emissor;
        CQHDadosErro erro;
        // Zero is refused without a lookup; a printer that cannot be read counts as a mismatch.
        if (numero == 0 || contexto.backEnd.LeEmissorECF(numero, &emissor, 0, &erro) == 0 ||
            erro.GetHr() < 0 || !MesmaSerie(emissor.GetNumeroSerial(), contexto.caixa))
            return false;
    }
    return true;
}

bool Permite(Contexto& contexto) {
    if (contexto.operacao >= QuantidadeOperacoesAcesso) return false;
    const Direito& direito = kDireitos[contexto.operacao];
    // The reads below run as the call's own would.
    CQHAcessoEncaminhado::CChamadaAtual atual(&contexto.backEnd);
    for (int i = 0; i < direito.quantidade; ++i) {
        const Termo& termo = direito.termos[i];
        switch (termo.tipo) {
            // Both pass alike here; what tells them apart is Direito::Publico, for a call without
            // a session.
            case Tipo::Publico:
            case Tipo::Sessao:
                return true;
            case Tipo::Supervisor:
                if (contexto.supervisor) return true;
                break;
            case Tipo::Permissao:
                if (contexto.Tem(termo.permissao)) return true;
                break;
            case Tipo::SupervisorCom:
                if (contexto.supervisor && contexto.Tem(termo.permissao)) return true;
                break;
            case Tipo::Caixa:
                // The permission comes first: it is cached after one read, while DoCaixa decodes
                // the arguments and may look up several printers.
                if (contexto.Tem(termo.permissao) && DoCaixa(contexto)) return true;
                break;
            case Tipo::CaixaCom:
                if (!contexto.caixa.empty() && contexto.Tem(termo.permissao)) return true;
                break;
            case Tipo::Regra:
                if (termo.regra(contexto)) return true;
                break;
        }
    }
    return false;
}

}  // namespace canal::direitos
