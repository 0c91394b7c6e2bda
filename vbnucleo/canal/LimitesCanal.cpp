/*
 * Checks the dates, months and composite keys in a call's arguments against the calendar and the
 * current JanelaDatas. ValoresAceitos is the entry: it first tries to decode the arguments, then
 * checks the dates inside each record by its type, and last the bare numbers that only the
 * operation tells apart. AceitoArgumento, AceitoValor and the Aceito overloads pick the check at
 * compile time; the values they find go to DataAceita or ChaveAceita, which let zero through.
 */
#include "vbnucleo/canal/LimitesCanal.h"

#include <initializer_list>
#include <type_traits>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/canal/ArgumentosCanal.h"
#include "vbnucleo/registros/QHCtrlImpressaoMapaResumo.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"
#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"

namespace canal {

namespace {

// One refused date refuses the set; zeros pass, so a record may leave dates unset.
bool Datas(std::initializer_list<uint32_t> datas) {
    for (const uint32_t d : datas)
        if (!DataAceita(d)) return false;
    return true;
}

// The dates each kind of record carries; a record without dates passes.
template <class S>
bool Aceito(const S&) {
    // The overloads below win over this template for their exact type. A record type that carries
    // dates needs one of its own, declared before AceitoValor, or it lands here and passes.
    return true;
}
bool Aceito(const _REG_QH_FILTRO_LOG_COOPS& f) { return Datas({f.DataInicial, f.DataFinal}); }
bool Aceito(const _REG_QH_FILTRO_TROCA_OPERADORPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
bool Aceito(const _REG_QH_FILTRO_CUPOMPS& f) {
    return Datas({f.DataPosicao, f.DataMovimentacaoInicial, f.DataMovimentacaoFinal,
                  f.DataEmissaoInicial, f.DataEmissaoFinal});
}
bool Aceito(const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
bool Aceito(const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& f) {
    return Datas({f.DataMovimentacaoInicial, f.DataMovimentacaoFinal});
}
bool Aceito(const _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
bool Aceito(const _REG_QH_FILTRO_PVDAVPS& f) {
    return Datas({f.DataInicialGravacao, f.DataFinalGravacao});
}
bool Aceito(const _REG_QH_FILTRO_MAPA_RESUMOPS& f) {
    return Datas({f.DataInicial, f.DataFinal, f.DataTreeViewInicial, f.DataTreeViewFinal});
}
bool Aceito(const _REG_QH_PARAMETROS_CONVENIO_5795PS& p) {
    return Datas({p.DataInicial, p.DataFinal});
}
bool Aceito(const _REG_QH_PARAMETROS_COTEPE_0908PS& p) {
    return Datas({p.DataInicial, p.DataFinal});
}
bool Aceito(const _REG_QH_INTEGRACAO_MAPA_RESUMOPS& p) {
    if (!Datas({p.DataInicial, p.DataFinal})) return false;
    // The null test comes before the first index, so a record without the array is judged by its
    // dates alone. One refused key refuses the record.
    for (uint32_t i = 0; p.ChavesCompostas != nullptr && i < p.Quantidade; ++i)
        if (!ChaveAceita(p.ChavesCompostas[i])) return false;
    return true;
}
bool Aceito(const _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS& s) {
    return ChaveAceita(s.ChaveCompostaMapaResumo);
}
bool Aceito(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& c) {
    return DataAceita(c.DataMovimentacao);
}
bool Aceito(const _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS& f) {
    return Datas({f.DataMovimentacaoInicial, f.DataMovimentacaoFinal});
}
bool Aceito(const _REG_QH_FILTRO_REL_LOG_COOPS& f) { return Datas({f.DataInicial, f.DataFinal}); }
bool Aceito(const _REG_QH_FILTRO_REL_TOTAL_VENDASPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
bool Aceito(const _REG_QH_FILTRO_REL_TOTALIZADORESPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
bool Aceito(const _REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
bool Aceito(const _REG_QH_FILTRO_REL_TRANSACOES_TEFPS& f) {
    return Datas({f.DataMovimentacaoInicial, f.DataMovimentacaoFinal});
}
bool Aceito(const _REG_QH_FILTRO_REL_TROCA_OPERADORPS& f) {
    return Datas({f.DataInicial, f.DataFinal});
}
// Records written: the day that names their period file.
bool Aceito(const _REG_QH_TROCA_OPERADORPS& r) { return Datas({r.DataTroca}); }
bool Aceito(const _REG_QH_CUPOMPS& r) {
    return Datas({r.DataPosicao, r.DataMovimentacao, r.DataEmissao, r.DataGravacao,
                  r.DataEmissaoNotaManual});
}
bool Aceito(const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS& r) { return Datas({r.Data}); }
bool Aceito(const _REG_QH_MAPA_RESUMOPS& r) { return Datas({r.DataMovimentacao, r.DataEmissao}); }
bool Aceito(const _REG_QH_CTRL_EMISSOR_ECFPS& r) {
    return Datas({r.DataMovimentacao, r.DataRegistro});
}
bool Aceito(const _REG_QH_CHEQUE_RECEBIDOPS& r) { return Datas({r.DataPosicao, r.DataRetirada}); }

template <class V>
bool AceitoValor(const V& valor) {
    // Lists are walked element by element, and a list inside a list recurses; an empty one passes.
    // A class with GetDados is judged by the raw record inside it, others as they are.
    if constexpr (EhListaT<V>::value) {
        for (int i = 0; i < valor.GetQuantidade(); ++i)
            if (!AceitoValor(valor.GetRef(i))) return false;
        return true;
    } else if constexpr (requires { valor.GetDados(); }) {
        return Aceito(valor.GetDados());
    } else {
        return Aceito(valor);
    }
}

template <class A>
bool AceitoArgumento(const A& argumento) {
    // Null means no record to check. Pointers to plain numbers pass here, as do numbers by value:
    // their type does not say whether they hold a date, so NumerosAceitos looks at those it knows
    // by operation.
    if constexpr (std::is_pointer_v<A>) {
        using V = std::remove_cv_t<std::remove_pointer_t<A>>;
        if constexpr (std::is_class_v<V>) {
            return argumento == nullptr || AceitoValor(*argumento);
        } else {
            return true;
        }
    } else if constexpr (std::is_class_v<A>) {
        return AceitoValor(argumento);
    } else {
        return true;
    }
}

template <EOperacaoAcesso Op>
bool AceitosDe(const std::string& dados) {
    // The fold stops at the first refused argument and is true when there are none. A false also
    // comes from arguments that do not decode, which is why ValoresAceitos asks LidosDe first.
    return ArgumentosDe<Op>::Le(
        dados, [](const auto&... argumentos) { return (AceitoArgumento(argumentos) && ...); });
}

// Whether the arguments decode at all: what does not is the dispatch's to
// refuse, as it always has.
template <EOperacaoAcesso Op>
bool LidosDe(const std::string& dados) {
    return ArgumentosDe<Op>::Le(dados, [](const auto&...) { return true; });
}

using Conferente = bool (*)(const std::string&);
constexpr Conferente kConferentes[] = {
#define QH_OP(Nome, ...) &AceitosDe<OperacaoAcesso_##Nome>,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
constexpr Conferente kLeitores[] = {
#define QH_OP(Nome, ...) &LidosDe<OperacaoAcesso_##Nome>,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

// The values of a row that no record's type tells: plain numbers.
bool NumerosAceitos(EOperacaoAcesso operacao, const std::string& dados) {
    // Each lambda takes the row's arguments in their order, so a change to a row's parameters must
    // be followed here.
    switch (operacao) {
        case OperacaoAcesso_LeUltimoCupomFiscal:
            return ArgumentosDe<OperacaoAcesso_LeUltimoCupomFiscal>::Le(
                dados, [](uint32_t, uint32_t data, auto*, uint32_t) { return DataAceita(data); });
        case OperacaoAcesso_GravaTrocaOperador:
            // The key is a bare number, so AceitosDe lets it by; the records beside it were
            // checked there.
            return ArgumentosDe<OperacaoAcesso_GravaTrocaOperador>::Le(
                dados, [](uint64_t chave, auto*, auto*) { return ChaveAceita(chave); });
        case OperacaoAcesso_GravaMapaResumo:
            return ArgumentosDe<OperacaoAcesso_GravaMapaResumo>::Le(
                dados, [](uint64_t chave, auto*, auto*) { return ChaveAceita(chave); });
        // One record at most comes with the count: the server reads no other.
        case OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo:
            return ArgumentosDe<OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo>::Le(
                dados, [](uint32_t quantidade, auto* status) {
                    // With a record, 0 or 1 passes and 2 is refused; with a null pointer only 0
                    // passes.
                    return quantidade <= (status != nullptr ? 1u : 0u);
                });
        case OperacaoAcesso_AtualizaStatusIntegracaoCupomFiscal:
            return ArgumentosDe<OperacaoAcesso_AtualizaStatusIntegracaoCupomFiscal>::Le(
                dados, [](uint32_t quantidade, auto* status) {
                    return quantidade <= (status != nullptr ? 1u : 0u);
                });
        default:
            return true;
    }
}

}  // namespace

bool DataAceita(uint32_t data) {
    if (data == 0) return true;
    // 20240315 splits into 2024, 3 and 15. Even the largest 32-bit value gives a year of 429496,
    // which fits an int.
    const int ano = static_cast<int>(data / 10000);
    const int mes = static_cast<int>(data / 100 % 100);
    const int dia = static_cast<int>(data % 100);
    // The month is tested before DiasNoMes is called, so that one gets only 1 to 12: 20241301
    // stops at month 13.
    if (mes < 1 || mes > 12 || dia < 1 || dia > JanelaDatas::DiasNoMes(ano, mes)) return false;
    return JanelaDatas::Atual().DiaCompacto(ano, mes, dia).has_value();
}

bool MesAceito(uint32_t mes) {
    if (mes == 0) return true;
    // The month form is year times 100 plus month: 202403 gives month 3 and year 2024.
    const int m = static_cast<int>(mes % 100);
    if (m < 1 || m > 12) return false;
    return JanelaDatas::Atual().MesCompacto(static_cast<int>(mes / 100), m).has_value();
}

bool ChaveAceita(uint64_t chave) {
    if (chave == 0) return true;
    if (!CQHChaveComposta::EhValida(chave)) return false;
    const uint64_t periodo = CQHChaveComposta::GetPeriodo(chave);
    // Checked before the casts below, which would cut a larger period to its low 32 bits and could
    // turn it into an acceptable date.
    if (periodo > UINT32_MAX) return false;
    // A daily key holds its period as year, month and day; any other type is read as year and
    // month.
    return CQHChaveComposta::GetTipo(chave) == TipoChaveDiaria
               ? DataAceita(static_cast<uint32_t>(periodo))
               : MesAceito(static_cast<uint32_t>(periodo));
}

bool ValoresAceitos(EOperacaoAcesso operacao, const std::string& argumentos) {
    // True here is not a grant: an operation out of range or arguments that do not decode are
    // simply not judged here. The range test must come first, since the operation indexes both
    // tables.
    if (operacao >= QuantidadeOperacoesAcesso || !kLeitores[operacao](argumentos)) return true;
    return kConferentes[operacao](argumentos) && NumerosAceitos(operacao, argumentos);
}

}  // namespace canal
