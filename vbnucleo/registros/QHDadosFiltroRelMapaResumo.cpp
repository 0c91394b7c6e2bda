/*
 * Decides whether one summary map passes a filter. Seleciona tests the cheap key, branch and
 * printer conditions, then the day against the combined period, then the integration flags, and
 * leaves at the first condition that fails.
 */
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

#include <algorithm>

CQHDadosFiltroRelMapaResumo::~CQHDadosFiltroRelMapaResumo() = default;

// For 20240105 and 20240110 the result is 20240110. A 0 would lose to a real date in max anyway.
uint32_t CQHDadosFiltroRelMapaResumo::GetDataInicialPeriodo() const {
    const uint32_t digitada = GetDataInicial();
    const uint32_t arvore = GetDataTreeViewInicial();
    if (digitada == 0) return arvore;
    if (arvore == 0) return digitada;
    return std::max(digitada, arvore);
}

// Here the zero checks matter: min would pick the 0 and so drop the limit that the other date
// sets.
uint32_t CQHDadosFiltroRelMapaResumo::GetDataFinalPeriodo() const {
    const uint32_t digitada = GetDataFinal();
    const uint32_t arvore = GetDataTreeViewFinal();
    if (digitada == 0) return arvore;
    if (arvore == 0) return digitada;
    return std::min(digitada, arvore);
}

bool CQHDadosFiltroRelMapaResumo::Seleciona(const CQHDadosMapaResumo& mapa) const {
    const uint64_t chave = mapa.GetChaveCompostaMapaResumo();
    if (GetChaveInicial() != 0 && chave < GetChaveInicial()) return false;
    if (GetChaveFinal() != 0 && chave > GetChaveFinal()) return false;
    if (GetPonteiroFilial() != 0 && mapa.GetPonteiroFilial() != GetPonteiroFilial()) return false;
    if (GetPonteiroECF() != 0 && mapa.GetPonteiroECF() != GetPonteiroECF()) return false;

    const uint32_t dia = mapa.GetDataMovimentacao();
    const uint32_t inicio = GetDataInicialPeriodo();
    const uint32_t fim = GetDataFinalPeriodo();
    // Both ends are inclusive. If the two date pairs do not overlap, the start falls after the end
    // and no day passes.
    if (inicio != 0 && dia < inicio) return false;
    if (fim != 0 && dia > fim) return false;

    struct Passo {
        uint32_t bit;
        uint8_t integrado;
    };
    const Passo passos[] = {
        {kPendenteBaseCentral, mapa.GetIntegradoBaseCentral()},
        {kPendenteFiscal, mapa.GetIntegradoFiscal()},
        {kPendenteContabil, mapa.GetIntegradoContabil()},
        {kPendenteFinanceiro, mapa.GetIntegradoFinanceiro()},
        {kPendenteEstoque, mapa.GetIntegradoEstoque()},
    };
    const uint32_t pendentes = GetIntegracaoPendente();
    for (const Passo& passo : passos) {
        // Any nonzero flag counts as done. Bits without an entry in the table, such as 0x20, have
        // no effect.
        if ((pendentes & passo.bit) != 0 && passo.integrado != 0) return false;
    }
    return true;
}
