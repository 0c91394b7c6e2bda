/*
 * Turns one day's cash movements and payment totals into sorted grid rows and a grand total.
 * Carrega runs both searches with the same day, till and branch and passes the lists to Monta,
 * which asks back through a callback for the description of each payment form. Monta adds each
 * amount to the total with the sign that its row's Subtrai flag announces, so the two must change
 * together. Amounts stay in the integer units of CY, which keeps the sums exact. No state is kept
 * between calls, and a failed search leaves through Fatal.
 */
#include "vbtelas/menufiscal/LogicaTotalizadores.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

// Cash-movement kinds that take money out of the till.
constexpr uint8_t kSangria = 1;
constexpr uint8_t kSangriaCheque = 8;
// Option bytes of the payment-totals search: 87, then one total per form.
constexpr uint8_t kTipoOrigem = 87;
constexpr uint8_t kTotalGeral = 1;

// Callers go on without a return after this call, so ReportaErroFatal must not come back. numero
// tells which search failed, and linha is a fixed number given by the caller, not the current
// source line.
[[noreturn]] void Fatal(CQHBufferDados& conexoes, long status, int32_t numero, int32_t linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(conexoes.GetUltimoErro()->GetCodigoServidor()),
                     "QHTotalizadoresDlg", linha, __DATE__);
}

// The row starts zeroed, so a description under 52 bytes ends in a zero, while a longer one fills
// the field with no terminator. valor is stored as it comes: a subtracting row is marked by the
// flag, not by a negative amount.
REG_VBTELAS_TOTALIZADOR Linha(CY valor, const std::string& descricao, bool subtrai) {
    REG_VBTELAS_TOTALIZADOR r{};
    r.Valor = valor;
    std::memcpy(r.Descricao, descricao.data(), std::min(descricao.size(), sizeof r.Descricao));
    r.Subtrai = subtrai ? 1 : 0;
    return r;
}

}  // namespace

LogicaTotalizadores::Selecao LogicaTotalizadores::SelecaoArvore(bool selecionado, bool temFilhos,
                                                                uint32_t dado,
                                                                uint32_t filialSelecionada) {
    Selecao s;
    // Having children decides, not dado: branch 3 with tills below it gives till 0 and branch 3,
    // while till 7 under it gives till 7 and branch 3.
    s.caixa = selecionado && !temFilhos ? dado : 0;
    s.filial = selecionado ? filialSelecionada : 0;
    return s;
}

void LogicaTotalizadores::Monta(const T_Lista<CQHDadosCupomMovimentoCaixa>& movimentos,
                                const T_Lista<CQHDadosValorFormaPagamento>& totais,
                                const std::function<std::string(uint32_t)>& descricaoForma,
                                T_Lista<REG_VBTELAS_TOTALIZADOR>& linhas, CY& total) {
    // Movements summed by kind, in the order each kind first appears.
    std::vector<std::pair<uint8_t, int64_t>> porTipo;
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        const CQHDadosCupomMovimentoCaixa& m = movimentos.GetRef(i);
        // Kinds 2, 4, 1, 8 and 2 again leave four entries, the second amount of kind 2 being added
        // to the first entry.
        auto it = std::find_if(porTipo.begin(), porTipo.end(),
                               [&](const auto& t) { return t.first == m.GetTipo(); });
        if (it == porTipo.end())
            porTipo.emplace_back(m.GetTipo(), m.GetVlrAcumulado().int64);
        else
            it->second += m.GetVlrAcumulado().int64;
    }
    // The caller's list and total are output only; whatever an earlier call left in them is
    // dropped before the first row.
    linhas.RemoveTodos();
    total = CY{};
    for (int i = 0; i < totais.GetQuantidade(); ++i) {
        const CQHDadosValorFormaPagamento& t = totais.GetRef(i);
        const CY valor = t.GetValorAcumulado();
        if (t.GetPonteiroFormaPgto() != 0) {
            linhas.Adiciona(Linha(valor, descricaoForma(t.GetPonteiroFormaPgto()), false));
            total.int64 += valor.int64;
        } else {
            // No form: the change given back.
            linhas.Adiciona(Linha(valor, "Troco", true));
            total.int64 -= valor.int64;
        }
    }
    // The row shows the plain sum and only the total takes the sign: withdrawals of 50.00 and
    // 30.00 make one row of 80.00 and move the total by -80.00.
    for (const auto& [tipo, soma] : porTipo) {
        const bool subtrai = tipo == kSangria || tipo == kSangriaCheque;
        CY valor{};
        valor.int64 = soma;
        linhas.Adiciona(Linha(valor, GetNomeMovimentoCaixa(tipo), subtrai));
        total.int64 += subtrai ? -soma : soma;
    }
    std::vector<REG_VBTELAS_TOTALIZADOR> ordenadas;
    for (int i = 0; i < linhas.GetQuantidade(); ++i) ordenadas.push_back(linhas.GetRef(i));
    // Stable, so rows with equal descriptions keep the order they were added in: payment totals
    // first, then movement kinds by first appearance.
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const auto& a, const auto& b) { return ComparaTotalizadores(a, b) < 0; });
    linhas.RemoveTodos();
    for (const auto& r : ordenadas) linhas.Adiciona(r);
}

void LogicaTotalizadores::Carrega(CQHBufferDados& conexoes, uint32_t dia, Selecao selecao,
                                  T_Lista<REG_VBTELAS_TOTALIZADOR>& linhas, CY& total) {
    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtroMovimento{};
    filtroMovimento.DataInicial = dia;
    // Both ends of the range are the same day, which limits the search to it. A till or branch of
    // 0 does not restrict the search.
    filtroMovimento.DataFinal = dia;
    filtroMovimento.PonteiroECF = selecao.caixa;
    filtroMovimento.PonteiroFilial = selecao.filial;
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    long s = conexoes.BuscaListaMovimentoCaixa(filtroMovimento, &movimentos);
    if (s < 0) Fatal(conexoes, s, 382485, 129);

    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtroTotais{};
    filtroTotais.DataInicial = dia;
    filtroTotais.DataFinal = dia;
    // Must match the till and branch of the movement filter, because both results go into one
    // grand total.
    filtroTotais.PonteiroECF = selecao.caixa;
    filtroTotais.PonteiroFilial = selecao.filial;
    filtroTotais.TipoOrigem = kTipoOrigem;
    filtroTotais.TotalGeral = kTotalGeral;
    T_Lista<CQHDadosValorFormaPagamento> totais;
    s = conexoes.BuscaListaValorFormaPagamento(filtroTotais, &totais);
    if (s < 0) Fatal(conexoes, s, 382493, 171);

    Monta(
        movimentos, totais,
        [&](uint32_t forma) {
            // Runs once for each payment total that has a form, so the change row causes no
            // search. A form that is not found gives an empty description; its row sorts to the
            // top and its amount still counts.
            _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
            filtro.PonteiroFormaPagto = forma;
            T_Lista<CQHDadosFormaPagto> formas;
            const long r = conexoes.BuscaFormasPagto(filtro, &formas);
            if (r < 0) Fatal(conexoes, r, 382507, 199);
            return formas.GetQuantidade() > 0 ? formas.GetRef(0).GetDescricao() : std::string();
        },
        linhas, total);
}

int LogicaTotalizadores::ComparaTotalizadores(const REG_VBTELAS_TOTALIZADOR& a,
                                              const REG_VBTELAS_TOTALIZADOR& b) {
    // The bound is needed because a full field has no terminator. strncmp compares bytes as
    // unsigned, so 0xC1 comes after 'z' (0x7A), and "cheque" comes after "Troco".
    return std::strncmp(a.Descricao, b.Descricao, sizeof a.Descricao);
}

std::string LogicaTotalizadores::Descricao(const REG_VBTELAS_TOTALIZADOR& linha) {
    // strnlen stops at the field's end when all 52 bytes are in use.
    return std::string(linha.Descricao, strnlen(linha.Descricao, sizeof linha.Descricao));
}

std::string LogicaTotalizadores::TextoTotal(CY total) {
    return FormataValorMilharDecimaisVariaveis(total);
}
