/*
 * Answers back-end operations from memory through one variadic routine, Atende. The bodies
 * generated from the operation list pass it their arguments, each wrapped as input or output.
 * Wrapper and type choose at compile time what happens to an argument: inputs build the lookup key
 * and the log entry, outputs are emptied and then filled from the stores, written records are
 * kept. Non-template Serve overloads take over for argument types that need more. The batch read
 * is written by hand on top of the single reads. All state is one data object, shared by the back
 * ends made over it and guarded by its lock.
 */
#include "test/support/AcessoTeste.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vbnucleo/acesso/CessaoLote.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

namespace {

// Separates defined types from merely forward-declared ones, since is_base_of on an incomplete
// class is undefined behaviour.
template <class T>
concept Completo = requires {
    sizeof(T);
};

template <class T>
constexpr bool EhRegistro() {
    if constexpr (Completo<T>) {
        return std::is_base_of_v<CQHDadosRegBase, T>;
    } else {
        // A record class whose header is not included here lands in this branch, so it is neither
        // emptied, served nor kept. Include its header to have it handled.
        return false;
    }
}

// Only a plain T_Lista matches the specialisation; a const list must lose its const first, as the
// input form of Serve does.
template <class T>
struct EhLista : std::false_type {};
template <class T>
struct EhLista<T_Lista<T>> : std::true_type {
    using Elemento = T;
};

// One argument of a call with its direction; holds a reference to it.
template <class T>
struct Entrada {
    T& valor;
};
template <class T>
struct Saida {
    T& valor;
};
// T keeps the const of the operation's parameter, and the Serve overloads for filters match on it.
// The wrapper refers to that parameter, so it must not outlive the call.
template <class T>
Entrada<T> ArgE(T& valor) {
    return {valor};
}
template <class T>
Saida<T> ArgS(T& valor) {
    return {valor};
}
// In-and-out arguments are kept as writes and left as they came.
template <class T>
Entrada<T> ArgES(T& valor) {
    return {valor};
}

// What the inputs of one call say about the record wanted: the first number, the first text, and
// all the numbers in argument order for the call log.
struct Chave {
    bool temNumero = false;
    uint32_t numero = 0;
    bool temCodigo = false;
    std::string codigo;
    std::vector<uint64_t> numeros;
};

// Inputs 7, "AB" and 3 give numero 7, codigo "AB" and numeros {7, 3}. A bool or a pointer adds
// nothing, and a number wider than 32 bits is logged whole but cut for the lookup.
template <class T>
void AnotaChave(Chave& chave, const Entrada<T>& argumento) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        chave.numeros.push_back(static_cast<uint64_t>(argumento.valor));
        if (!chave.temNumero) {
            chave.temNumero = true;
            chave.numero = static_cast<uint32_t>(argumento.valor);
        }
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!chave.temCodigo) {
            chave.temCodigo = true;
            chave.codigo = argumento.valor;
        }
    }
}
template <class T>
void AnotaChave(Chave&, const Saida<T>&) {}

template <class T>
void EsvaziaSaida(const Entrada<T>&) {}
// Covers records, lists, strings and vectors of strings or bytes. An output of another kind, such
// as a pointer to a number or a plain structure, keeps what the caller put there.
template <class T>
void EsvaziaSaida(const Saida<T>& argumento) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V>) {
        using A = std::remove_pointer_t<V>;
        if (argumento.valor == nullptr) return;
        if constexpr (EhRegistro<A>()) {
            argumento.valor->Limpar();
        } else if constexpr (EhLista<A>::value) {
            argumento.valor->RemoveTodos();
        } else if constexpr (std::is_same_v<A, std::string> ||
                             std::is_same_v<A, std::vector<std::string>> ||
                             std::is_same_v<A, std::vector<uint8_t>>) {
            argumento.valor->clear();
        }
    }
}

// Returns false only when a single record is missing. A null output or one of a kind not handled
// here counts as served.
template <class T>
bool Serve(CDadosAcessoTeste& dados, const Chave& chave, const Saida<T>& argumento) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V>) {
        using A = std::remove_pointer_t<V>;
        if (argumento.valor == nullptr) return true;
        if constexpr (EhRegistro<A>()) {
            auto& armazem = dados.Armazem<A>();
            // A text key wins over a number. With neither among the inputs the lookup uses number
            // 0, so a test can store a record under 0 for an operation without keys.
            if (chave.temCodigo) {
                auto achado = armazem.porCodigo.find(chave.codigo);
                if (achado == armazem.porCodigo.end()) return false;
                *argumento.valor = achado->second;
            } else {
                auto achado = armazem.porNumero.find(chave.numero);
                if (achado == armazem.porNumero.end()) return false;
                *argumento.valor = achado->second;
            }
        } else if constexpr (EhLista<A>::value) {
            using E = typename EhLista<A>::Elemento;
            if constexpr (EhRegistro<E>()) {
                // The key is ignored: each stored record is added, and an empty store still means
                // success. Adiciona appends, so the list must have been emptied before.
                for (const auto& [numero, registro] : dados.Armazem<E>().porNumero)
                    argumento.valor->Adiciona(registro);
            }
        }
    }
    return true;
}
template <class T>
bool Serve(CDadosAcessoTeste& dados, const Chave&, const Entrada<T>& argumento) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V>) {
        using A = std::remove_cv_t<std::remove_pointer_t<V>>;
        if (argumento.valor == nullptr) return true;
        if constexpr (EhRegistro<A>()) {
            // A written record goes to gravados alone, so a later read by number or code does not
            // see it unless the test also stores it.
            dados.Armazem<A>().gravados.push_back(*argumento.valor);
        } else if constexpr (EhLista<A>::value) {
            using E = typename EhLista<A>::Elemento;
            if constexpr (EhRegistro<E>()) {
                for (int i = 0; i < argumento.valor->GetQuantidade(); ++i)
                    dados.Armazem<E>().gravados.push_back(argumento.valor->GetRef(i));
            }
        }
    }
    return true;
}

// Hand-overs of coupons: the keys are kept, the scripted errors answered.
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Entrada<_REG_QH_INTEGRACAO_CUPOM_FISCALPS*>& argumento) {
    // This overload is chosen over the template only for this exact argument type. A change of
    // constness in the operation's signature would silently send the argument to the generic
    // Serve.
    const _REG_QH_INTEGRACAO_CUPOM_FISCALPS* pedido = argumento.valor;
    if (pedido == nullptr) return true;
    CDadosAcessoTeste::IntegracaoCupomFiscal integracao;
    // The keys are copied out, so the log does not depend on the caller's array after the call.
    if (pedido->ChavesCompostas != nullptr) {
        integracao.chaves.assign(pedido->ChavesCompostas,
                                 pedido->ChavesCompostas + pedido->Quantidade);
    }
    integracao.integrarEstoque = pedido->IntegrarEstoque;
    integracao.integrarFinanceiro = pedido->IntegrarFinanceiro;
    dados.integracoesCupomFiscal.push_back(std::move(integracao));
    return true;
}
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Saida<_REG_QH_LISTA_INTEGRACAO_ERROPS*>& argumento) {
    _REG_QH_LISTA_INTEGRACAO_ERROPS* lista = argumento.valor;
    if (lista == nullptr) return true;
    const std::vector<std::string>& textos = dados.errosIntegracaoCupomFiscal;
    lista->Quantidade = static_cast<uint32_t>(textos.size());
    // The array and each message are allocated here and pass to the caller, who must free them. No
    // scripted errors gives a null list with quantity 0.
    lista->Lista = textos.empty() ? nullptr : new _REG_QH_INTEGRACAO_ERROPS[textos.size()]();
    for (size_t i = 0; i < textos.size(); ++i) {
        // The size counts the terminator: "abc" gives 4, and 4 bytes are copied.
        lista->Lista[i].TamanhoMensagem = static_cast<uint32_t>(textos[i].size() + 1);
        lista->Lista[i].Mensagem = new char[textos[i].size() + 1];
        std::memcpy(lista->Lista[i].Mensagem, textos[i].c_str(), textos[i].size() + 1);
    }
    return true;
}

// Received-cheque searches: the filter is kept and its withdrawal option
// applied (1 only withdrawn cheques, another non-zero value only the
// others); a written cheque replaces the one held for the same printer, COO
// and position, as the coupon server stamps it.
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Entrada<const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS>& argumento) {
    dados.filtrosCheque.push_back(argumento.valor);
    return true;
}
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Saida<T_Lista<CQHDadosChequeRecebido>*>& argumento) {
    if (argumento.valor == nullptr) return true;
    // Reads the last filter kept, so in a search the filter argument must come before the list for
    // its own filter to apply.
    const uint8_t retirado = dados.filtrosCheque.empty() ? 0 : dados.filtrosCheque.back().Retirado;
    for (const auto& [numero, cheque] : dados.Armazem<CQHDadosChequeRecebido>().porNumero) {
        // With option 2, a cheque whose GetRetirado is 1 gives true != false and is skipped, while
        // one with 0 gives false != false and is listed.
        if (retirado != 0 && (cheque.GetRetirado() == 1) != (retirado == 1)) continue;
        argumento.valor->Adiciona(cheque);
    }
    return true;
}
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Entrada<T_Lista<CQHDadosChequeRecebido>*>& argumento) {
    if (argumento.valor == nullptr) return true;
    auto& armazem = dados.Armazem<CQHDadosChequeRecebido>();
    for (int i = 0; i < argumento.valor->GetQuantidade(); ++i) {
        const CQHDadosChequeRecebido& escrito = argumento.valor->GetRef(i);
        armazem.gravados.push_back(escrito);
        // The replacement stays under its old number. A cheque that matches none is kept in
        // gravados but not added to the store.
        for (auto& [numero, cheque] : armazem.porNumero) {
            if (cheque.GetPonteiroEmissorECF() == escrito.GetPonteiroEmissorECF() &&
                cheque.GetNumeroCOO() == escrito.GetNumeroCOO() &&
                cheque.GetPosicaoCheque() == escrito.GetPosicaoCheque()) {
                cheque = escrito;
            }
        }
    }
    return true;
}

// Coupon position searches: the filter is kept, the scripted positions answered.
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Entrada<const _REG_QH_FILTRO_CUPOMPS>& argumento) {
    dados.filtrosCupom.push_back(argumento.valor);
    return true;
}
bool Serve(CDadosAcessoTeste& dados, const Chave&,
           const Saida<_REG_QH_LISTA_POSICAO_CUPOMPS*>& argumento) {
    _REG_QH_LISTA_POSICAO_CUPOMPS* lista = argumento.valor;
    if (lista == nullptr) return true;
    const std::vector<_REG_QH_POSICAO_CUPOMPS>& posicoes = dados.posicoesCupom;
    lista->Quantidade = static_cast<uint32_t>(posicoes.size());
    lista->Lista = posicoes.empty() ? nullptr : new _REG_QH_POSICAO_CUPOMPS[posicoes.size()];
    for (size_t i = 0; i < posicoes.size(); ++i) lista->Lista[i] = posicoes[i];
    return true;
}

}  // namespace

CQHAcessoTeste::CQHAcessoTeste(std::shared_ptr<CDadosAcessoTeste> dados)
    : m_dados(std::move(dados)) {
    std::lock_guard<std::recursive_mutex> trava(m_dados->trava);
    ++m_dados->backEndsCriados;
}

CQHAcessoTeste::~CQHAcessoTeste() {
    // Runs before the lock is taken and the count raised, so a back end counted as destroyed has
    // already been finalised.
    Finaliza();
    std::lock_guard<std::recursive_mutex> trava(m_dados->trava);
    ++m_dados->backEndsDestruidos;
}

long CQHAcessoTeste::OnInicializa() {
    std::lock_guard<std::recursive_mutex> trava(m_dados->trava);
    ++m_dados->inicializacoes;
    m_dados->ultimaEmpresa = GetEmpresa();
    m_dados->ultimoUsuario = GetUsuario();
    m_dados->ultimaSessao = GetNumeroSessao();
    return m_dados->statusInicializacao;
}

template <class... A>
int CQHAcessoTeste::Atende(EOperacaoAcesso operacao, CQHDadosErro* erro, A... argumentos) {
    std::lock_guard<std::recursive_mutex> trava(m_dados->trava);
    Chave chave;
    (AnotaChave(chave, argumentos), ...);
    // Logged before the script is looked at, so calls answered with a warning or a failure are
    // recorded too.
    m_dados->RegistraChamada(operacao, chave.numeros);
    const CDadosAcessoTeste::Roteiro roteiro = m_dados->ProximoRoteiro(operacao);
    // As a back end that does not offer the operation: only the error record
    // changes, the caller's outputs keep what they held.
    if (roteiro.aviso != 0) return AvisoNaoOferecida(erro, roteiro.aviso);
    (EsvaziaSaida(argumentos), ...);
    if (erro != nullptr) erro->Limpar();

    const EServidorAcesso servidor = kOperacoesAcesso[operacao].servidor;
    if (roteiro.status != 0) {
        Falha(erro, roteiro.status, servidor);
        // Set after Falha so that the scripted values are the ones that remain. They count only
        // when the script also has a non-zero status.
        if (erro != nullptr && roteiro.servidor != 0) erro->SetCodigoServidor(roteiro.servidor);
        if (erro != nullptr && roteiro.mensagemRecusa != 0)
            erro->SetCodigoErro(roteiro.mensagemRecusa);
        return 0;
    }
    // Serve stands before && so that it runs for each argument even after a miss; the other way
    // round, later outputs would stay empty and later writes would be lost. The comma fold goes
    // left to right, which the cheque filter needs.
    bool achou = true;
    ((achou = Serve(*m_dados, chave, argumentos) && achou), ...);
    if (!achou) return Falha(erro, CDadosAcessoTeste::kNaoEncontrado, servidor);
    return 1;
}

// Pastes the direction from the operation list onto QH_ARG_ to pick the wrapper; E and EO, S and
// SO, ES and ESO are treated alike.
#define QH_ARG_TESTE(direcao, tipo, nome) QH_ARG_##direcao(nome)
#define QH_ARG_E ArgE
#define QH_ARG_S ArgS
#define QH_ARG_ES ArgES
#define QH_ARG_EO ArgE
#define QH_ARG_SO ArgS
#define QH_ARG_ESO ArgES
// Marks an operation whose body is written by hand, so that QH_OP generates none and it is not
// defined twice. Another handwritten operation needs its own marker.
#define QH_TESTE_PROPRIA_LeLoteCupomFiscal ~, 1
#define QH_TESTE_SIMPLES(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                       \
    int CQHAcessoTeste::Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) {               \
        return Atende(OperacaoAcesso_##Nome, erro, QH_PP_MAPA_V(QH_ARG_TESTE, __VA_ARGS__)); \
    }
#define QH_OP(Nome, ...) \
    QH_PP_SE(QH_PP_NAO(QH_PP_MARCADO(QH_TESTE_PROPRIA_, Nome)))(QH_TESTE_SIMPLES(Nome, __VA_ARGS__))
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
#undef QH_TESTE_SIMPLES

// A batch is the single reads of its positions, one call each, until the
// bytes read reach the budget (or end it sooner, as the server's): the tests that script or count
// LePonteirosCupomFiscal see every coupon a batch reads. It ends before a
// position that yields no coupon, so that the list stays laid over the
// positions; an empty batch says the first yielded none.
int CQHAcessoTeste::LeLoteCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                      T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                      uint32_t orcamento, CQHDadosErro* erro) {
    // The batch's own call is logged and may be scripted; what it reads comes
    // from the single reads below.
    if (Atende(OperacaoAcesso_LeLoteCupomFiscal, erro, ArgE(quantidade), ArgE(posicoes),
               ArgS(lista), ArgE(detalhe), ArgE(orcamento)) == 0) {
        return 0;
    }
    // Atende has just filled the list with the whole coupon store, which is not the batch's
    // answer. The list must not be null here.
    lista->RemoveTodos();
    const uint64_t limite = std::min(orcamento, CServidorCupomFiscal::kOrcamentoMaximoLote);
    uint64_t bytes = 0;
    // The first position is read whatever the budget, so even a budget of 0 can yield one coupon.
    // With quantidade 0 the batch succeeds with an empty list.
    for (uint32_t i = 0; i < quantidade && (i == 0 || !cessao_lote::Encerra(bytes, limite));
         ++i) {
        T_Lista<CQHDadosCupom> um;
        // A virtual call, so a derived back end's own single read is used. If the third of five
        // positions fails, the two coupons already read are dropped and the error record is left
        // as that read set it.
        if (LePonteirosCupomFiscal(1, &posicoes[i], &um, detalhe, erro) == 0) {
            lista->RemoveTodos();
            return 0;
        }
        // Only the first coupon of a single read counts. The plain back end answers its whole
        // store for any position, so distinct coupons need a derived class that reads by position.
        if (um.GetQuantidade() == 0) break;
        // The copy exists only to be measured and must be released after that. The coupon joins
        // the list whatever its size; the budget is checked before the next one.
        _REG_QH_CUPOMPS copia{};
        um.GetRef(0).CopiarPara(&copia);
        bytes += CServidorCupomFiscal::TamanhoLido(copia);
        CQHDadosCupom::LiberaCopia(copia);
        lista->Adiciona(um.GetRef(0));
    }
    return 1;
}

// The maker captures the shared pointer and not this object, so back ends that outlive the
// installer still have their data.
CInstalaAcessoTeste::CInstalaAcessoTeste() : m_dados(std::make_shared<CDadosAcessoTeste>()) {
    std::shared_ptr<CDadosAcessoTeste> dados = m_dados;
    CQHAcesso::DefineFabricaBackEnd([dados](bool local) -> std::unique_ptr<CQHAcessoBase> {
        dados->ultimoLocal = local;
        return std::make_unique<CQHAcessoTeste>(dados);
    });
}

// Installers do not nest: the end of an inner one brings back the default maker, not that of the
// outer one.
CInstalaAcessoTeste::~CInstalaAcessoTeste() { CQHAcesso::DefineFabricaBackEnd(nullptr); }
