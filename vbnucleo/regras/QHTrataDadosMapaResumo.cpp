/*
 * Refuses a daily summary map that is incomplete or would be a second one for the same printer and
 * movement date. The checks on the record itself come first, so the stored maps are searched once
 * those have passed.
 */
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"

#include <cstring>

#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

CQHTrataDadosMapaResumo::~CQHTrataDadosMapaResumo() = default;

bool CQHTrataDadosMapaResumo::ValidarGravacao(CQHDadosMapaResumo* mapa) {
    if (mapa->GetPonteiroFilial() == 0) return Aviso(102, 1);
    if (mapa->GetPonteiroECF() == 0) return Aviso(208, 2);
    if (mapa->GetDataMovimentacao() == 0) return Aviso(294, 6);
    if (mapa->GetCOOReducaoZ() == 0) return Aviso(291, 3);
    if (mapa->GetCOOCupomInicial() == 0) return Aviso(292, 4);
    if (mapa->GetCOOCupomFinal() == 0) return Aviso(293, 5);
    // Equal numbers pass, so a day with a single coupon is accepted.
    if (mapa->GetCOOCupomFinal() < mapa->GetCOOCupomInicial()) return Aviso(290, 0);
    if (mapa->GetDataEmissao() == 0) return Aviso(192, 7);
    return VerificaExistenciaMapa(mapa);
}

bool CQHTrataDadosMapaResumo::VerificaExistenciaMapa(CQHDadosMapaResumo* mapa) {
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro;
    std::memset(&filtro, 0, sizeof(filtro));
    filtro.PonteiroECF = mapa->GetPonteiroECF();
    // Both ends of the range get the same date, which narrows the search to one day.
    filtro.DataInicial = mapa->GetDataMovimentacao();
    filtro.DataFinal = mapa->GetDataMovimentacao();
    T_Lista<CQHDadosMapaResumo> mapas;
    // No Aviso here: the failed search's own error stays in the last-error record for the caller.
    if (GetConexoes()->BuscaMapaResumo(filtro, &mapas) != 0) return false;
    // A match with the record's own key is the same map being saved again, not a duplicate.
    if (mapas.GetQuantidade() > 0 &&
        mapas.GetRef(0).GetChaveCompostaMapaResumo() != mapa->GetChaveCompostaMapaResumo()) {
        return Aviso(362, 6);
    }
    return true;
}
