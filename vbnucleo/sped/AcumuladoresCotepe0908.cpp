/*
 * Builds the keys and accumulator records for analytic totals by rate, tax situation and CFOP,
 * works out ICMS, and keeps the running PIS and COFINS sums of a summary map.
 */
#include "vbnucleo/sped/AcumuladoresCotepe0908.h"

#include <cstring>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// Copies at most N - 1 characters over a zeroed field, so the text always ends in a zero.
template <std::size_t N>
void CopiaCortado(char (&campo)[N], const std::string& texto) {
    std::memset(campo, 0, N);
    std::memcpy(campo, texto.data(), texto.size() < N - 1 ? texto.size() : N - 1);
}

}  // namespace

void CriaChaveAnalitico(CURRENCY aliquota, uint32_t cst, const std::string& cfop,
                        _REG_QH_KEY_REGISTRO_ANALITICOPS* chave) {
    // Clears the whole key first, so equal keys are equal byte for byte.
    std::memset(chave, 0, sizeof *chave);
    chave->Aliquota = aliquota;
    chave->CodigoSituacaoTributaria = cst;
    std::string codigo;
    for (char c : cfop) {
        if (c != '.' && c != '/' && c != '-') codigo += c;
    }
    // "5.102" becomes "5102". Longer codes are cut at four characters, and shorter ones leave
    // zeros.
    std::memcpy(chave->Codigo, codigo.data(), codigo.size() < 4 ? codigo.size() : 4);
}

REG_VBNUCLEO_ACUMULADOR_ANALITICO NovoAnalitico(CURRENCY aliquota, const std::string& cst,
                                                const std::string& cfop) {
    REG_VBNUCLEO_ACUMULADOR_ANALITICO r{};
    r.Aliquota = aliquota;
    CopiaCortado(r.CodigoSituacaoTributaria, cst);
    CopiaCortado(r.CodigoCFOP, cfop);
    return r;
}

CURRENCY IcmsCalculado(CURRENCY valor, CURRENCY aliquota) {
    double taxa = 0.0;
    CURRENCY fator{};
    CURRENCY resultado{};
    // The factor keeps four decimals: 3.333% becomes 0.0333, so 1000.00 gives 33.30. A failed
    // conversion or overflow gives zero.
    if (VarR8FromCy(aliquota, &taxa) < 0 || VarCyFromR8(taxa / 100.0, &fator) < 0 ||
        VarCyMul(valor, fator, &resultado) < 0) {
        return CURRENCY{};
    }
    return resultado;
}

CVbNucleoAcumuladorMapaResumo::CVbNucleoAcumuladorMapaResumo(const CQHDadosMapaResumo* mapa) {
    Limpar();
    // Set after Limpar, which clears the pointer.
    m_mapa = mapa;
}

void CVbNucleoAcumuladorMapaResumo::Limpar() {
    m_mapa = nullptr;
    m_pis = CQHCurrencyEx(CURRENCY{}, 2, ARREDONDAMENTO_TRUNCA);
    m_cofins = CQHCurrencyEx(CURRENCY{}, 2, ARREDONDAMENTO_TRUNCA);
    m_cupons.RemoveTodos();
    m_analiticos.RemoveAll();
    m_totalizadores.RemoveAll();
}

void CVbNucleoAcumuladorMapaResumo::SomaPisCofins(CURRENCY pis, CURRENCY cofins) {
    m_pis.m_valor.int64 += pis.int64;
    // Runs after each addition, so fractions dropped here never reach the next sum.
    m_pis.Normaliza();
    m_cofins.m_valor.int64 += cofins.int64;
    m_cofins.Normaliza();
}
