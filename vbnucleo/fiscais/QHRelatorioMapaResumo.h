#pragma once
// CQHRelatorioMapaResumo ("MAP"): one main line per summary map of the
// filter; with totaliser fields chosen, its ICMS then ISSQN totalisers (the
// first on the map's line, the others subordinate lines).

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"

class CQHRelatorioMapaResumo : public CQHRelatorioBase {
public:
    std::string GetCodigoRelatorio() override { return "MAP"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 300; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    CQHDadosFilial m_filial;
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosMapaResumo m_mapa;
    CQHDadosMapaResumoTotalizador m_totalizador;
    bool m_lerFilial = false;
    bool m_lerEmissorECF = false;
};
