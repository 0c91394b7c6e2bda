/*
 * Carries the list filter between the program's profile, the search record and the dialog's
 * fields. Le and Grava work on the same five keys, so what one run stores the next one restores.
 * The tree period goes into the search only: it is neither stored nor passed to the dialog.
 */
#include "vbresumo/logica/FiltroMapaResumo.h"

#include <cstring>

#include "framework/PosicaoJanela.h"

namespace {

constexpr const char* kSecao = "Filtro";

}  // namespace

// A filter with nothing but a tree period set counts as inactive.
bool FiltroMapaResumo::Ativo() const {
    return PonteiroFilial != 0 || PonteiroECF != 0 || DataInicial != 0 || DataFinal != 0 ||
           IntegracaoPendente != 0;
}

void FiltroMapaResumo::Le(const PerfilPrograma& perfil) {
    auto le = [&](const char* nome) {
        return static_cast<uint32_t>(perfil.LeInteiro(kSecao, nome));
    };
    PonteiroFilial = le("ulPonteiroFilial");
    PonteiroECF = le("ulPonteiroECF");
    DataInicial = le("ulDataInicial");
    DataFinal = le("ulDataFinal");
    IntegracaoPendente = le("ulIntegracaoPendente");
    // The flag has no key of its own: five zeros read back as a filter not kept, anything else as
    // a kept one.
    ManterFiltro = Ativo();
}

void FiltroMapaResumo::Grava(const PerfilPrograma& perfil) const {
    auto grava = [&](const char* nome, uint32_t valor) {
        // Zeros overwrite the old values, so a filter kept by an earlier run does not come back.
        perfil.GravaInteiro(kSecao, nome, ManterFiltro ? static_cast<int>(valor) : 0);
    };
    grava("ulPonteiroFilial", PonteiroFilial);
    grava("ulPonteiroECF", PonteiroECF);
    grava("ulDataInicial", DataInicial);
    grava("ulDataFinal", DataFinal);
    grava("ulIntegracaoPendente", IntegracaoPendente);
}

_REG_QH_FILTRO_MAPA_RESUMOPS FiltroMapaResumo::Busca() const {
    _REG_QH_FILTRO_MAPA_RESUMOPS f;
    std::memset(&f, 0, sizeof f);
    f.PonteiroFilial = PonteiroFilial;
    f.PonteiroECF = PonteiroECF;
    f.DataInicial = DataInicial;
    f.DataFinal = DataFinal;
    f.DataTreeViewInicial = DataTreeViewInicial;
    f.DataTreeViewFinal = DataTreeViewFinal;
    f.IntegracaoPendente = IntegracaoPendente;
    return f;
}

CamposFiltroMapaResumo CamposFiltroMapaResumo::De(const FiltroMapaResumo& filtro) {
    CamposFiltroMapaResumo c;
    c.dataInicial = filtro.DataInicial;
    c.dataFinal = filtro.DataFinal;
    c.filial = filtro.PonteiroFilial;
    c.ecf = filtro.PonteiroECF;
    // Each bit is tested alone: 6 ticks both boxes, 4 only contabil.
    c.fiscal = (filtro.IntegracaoPendente & FiltroMapaResumo::kFiscal) != 0;
    c.contabil = (filtro.IntegracaoPendente & FiltroMapaResumo::kContabil) != 0;
    c.manter = filtro.ManterFiltro;
    return c;
}

void CamposFiltroMapaResumo::Para(FiltroMapaResumo& filtro) const {
    filtro.DataFinal = dataFinal;
    filtro.DataInicial = dataInicial;
    filtro.PonteiroECF = ecf;
    filtro.PonteiroFilial = filial;
    // The bits are distinct, so adding them joins them: both boxes give 2 + 4 = 6.
    filtro.IntegracaoPendente =
        (fiscal ? FiltroMapaResumo::kFiscal : 0) + (contabil ? FiltroMapaResumo::kContabil : 0);
    filtro.ManterFiltro = manter;
}
