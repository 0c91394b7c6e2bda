/*
 * Interprets the master settings record for its callers: it stamps import dates, turns the
 * configured months into a range of days, orders the product searches and tests for
 * daylight-saving time. Dates are plain integers in yyyymmdd form, so comparing the numbers
 * compares the days, and months are split off with division and remainder by 100. Apart from the
 * stamping, which writes to the record it is given, the functions only read it.
 */
#include "vbnucleo/registros/QHRegrasMestre.h"

#include <algorithm>

namespace {

constexpr uint32_t kInicioPadrao = 20120101;
constexpr uint32_t kFimPadrao = 20261231;

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool Bissexto(uint32_t ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

// The month must be 1 to 12, because it indexes the table as mes - 1. PeriodoVisualizacao meets
// this by calling MesValido first.
uint32_t UltimoDia(uint32_t ano, uint32_t mes) {
    static constexpr uint32_t kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && Bissexto(ano) ? 29 : kDias[mes - 1];
}

// A yyyymm with a month outside 1..12 is treated as no month at all.
bool MesValido(uint32_t anoMes) {
    const uint32_t mes = anoMes % 100;
    return anoMes != 0 && mes >= 1 && mes <= 12;
}

}  // namespace

void CQHRegrasMestre::CarimbaAtualizacoes(CQHDadosMestre& mestre, uint32_t tabelas, uint32_t data,
                                          uint32_t hora) {
    // Ties a table bit to the two setters of its date and time, so one loop can serve all the
    // pairs.
    struct Par {
        uint32_t bit;
        void (CQHDadosMestre::*setData)(uint32_t);
        void (CQHDadosMestre::*setHora)(uint32_t);
    };
    // A new stamped table needs a row here; a bit without a row is ignored by the loop, as happens
    // with company and configuration.
    static constexpr Par kPares[] = {
        {kTabelaFiliais, &CQHDadosMestre::SetDataAtualizacaoFiliais,
         &CQHDadosMestre::SetHoraAtualizacaoFiliais},
        {kTabelaUsuarios, &CQHDadosMestre::SetDataAtualizacaoUsuario,
         &CQHDadosMestre::SetHoraAtualizacaoUsuario},
        {kTabelaClientes, &CQHDadosMestre::SetDataAtualizacaoClientes,
         &CQHDadosMestre::SetHoraAtualizacaoClientes},
        {kTabelaVendedores, &CQHDadosMestre::SetDataAtualizacaoVendedores,
         &CQHDadosMestre::SetHoraAtualizacaoVendedores},
        {kTabelaFormasPagamento, &CQHDadosMestre::SetDataAtualizacaoFormasPagamento,
         &CQHDadosMestre::SetHoraAtualizacaoFormasPagamento},
        {kTabelaCondicoesPagamento, &CQHDadosMestre::SetDataAtualizacaoCondicoesPagamento,
         &CQHDadosMestre::SetHoraAtualizacaoCondicoesPagamento},
        {kTabelaMensagens, &CQHDadosMestre::SetDataAtualizacaoMensagens,
         &CQHDadosMestre::SetHoraAtualizacaoMensagens},
        {kTabelaTabPrecos, &CQHDadosMestre::SetDataAtualizacaoTabPrecos,
         &CQHDadosMestre::SetHoraAtualizacaoTabPrecos},
        {kTabelaUnidadesMedida, &CQHDadosMestre::SetDataAtualizacaoUnidadesMedida,
         &CQHDadosMestre::SetHoraAtualizacaoUnidadesMedida},
        {kTabelaProdutosServicos, &CQHDadosMestre::SetDataAtualizacaoProdutosServicos,
         &CQHDadosMestre::SetHoraAtualizacaoProdutosServicos},
        {kTabelaEstoqueProdutos, &CQHDadosMestre::SetDataAtualizacaoEstoqueProdutos,
         &CQHDadosMestre::SetHoraAtualizacaoEstoqueProdutos},
        {kTabelaEmissoresECF, &CQHDadosMestre::SetDataAtualizacaoEmissoresECF,
         &CQHDadosMestre::SetHoraAtualizacaoEmissoresECF},
        {kTabelaEquipamentos, &CQHDadosMestre::SetDataAtualizacaoEquipamentos,
         &CQHDadosMestre::SetHoraAtualizacaoEquipamentos},
        {kUltimaAtualizacaoAutomatica, &CQHDadosMestre::SetDataUltimaAtualizacaoAutomaticaVelmo,
         &CQHDadosMestre::SetHoraUltimaAtualizacaoAutomaticaVelmo},
    };
    for (const Par& par : kPares) {
        if ((tabelas & par.bit) == 0) continue;
        (mestre.*par.setData)(data);
        (mestre.*par.setHora)(hora);
    }
}

void CQHRegrasMestre::PeriodoVisualizacao(const CQHDadosMestre& mestre, uint32_t hoje,
                                          uint32_t& inicio, uint32_t& fim) {
    const uint32_t inicial = mestre.GetDataVisualizacaoInicial();
    const uint32_t final = mestre.GetDataVisualizacaoFinal();
    // Appends day 01 to the month: 202403 * 100 + 1 = 20240301. The two ends fall back separately,
    // so an invalid start does not discard a valid end.
    inicio = MesValido(inicial) ? inicial * 100 + 1 : kInicioPadrao;
    // For 202402 this is 20240200 + 29 = 20240229. With no valid end month, the later of the fixed
    // date and hoje is used, so an open period never ends before today.
    fim = MesValido(final) ? final * 100 + UltimoDia(final / 100, final % 100)
                           : std::max(kFimPadrao, hoje);
}

std::array<CQHRegrasMestre::PesquisaProduto, 4> CQHRegrasMestre::OrdemPesquisaProduto(
    const CQHDadosMestre& mestre) {
    std::array<PesquisaProduto, 4> ordem = {kPesquisaCodigo, kPesquisaReferencia,
                                            kPesquisaCodigoBarras, kPesquisaCodigoGTIN};
    // The comparison below uses the search kind as an index, so these ranks must stay in the order
    // of the enum values 0 to 3.
    const uint8_t posicoes[4] = {
        mestre.GetValorPesquisaProdutoCodigo(), mestre.GetValorPesquisaProdutoReferencia(),
        mestre.GetValorPesquisaProdutoCodigoBarras(), mestre.GetValorPesquisaProdutoCodigoGTIN()};
    // The sort has to be stable so that equal ranks keep the list order set above. Ranks 2, 3, 0,
    // 1 give bar code, GTIN, code, reference.
    std::stable_sort(ordem.begin(), ordem.end(), [&posicoes](PesquisaProduto a, PesquisaProduto b) {
        return posicoes[a] < posicoes[b];
    });
    return ordem;
}

std::string CQHRegrasMestre::NomePesquisaProduto(PesquisaProduto tipo) {
    switch (tipo) {
        case kPesquisaCodigo:
            return "Código";
        case kPesquisaReferencia:
            return "Referência";
        case kPesquisaCodigoBarras:
            return "Código de Barras";
        case kPesquisaCodigoGTIN:
            return "Código GTIN";
    }
    // Reached only by a value outside the enum, such as one cast from a stored number; the name is
    // then empty.
    return std::string();
}

bool CQHRegrasMestre::EmHorarioVerao(const CQHDadosMestre& mestre, uint32_t data) {
    // Both ends count as inside. If the start is later than the end, no date satisfies the two
    // comparisons and the result is false.
    return mestre.GetAdereHorarioVerao() != 0 && data >= mestre.GetDataInicioHorarioVerao() &&
           data <= mestre.GetDataTerminoHorarioVerao();
}
