#pragma once
// CQHRelatorioLogCOO ("COO"): one main line per ECF of the filter; with log
// fields chosen, the ECF's COO log entries of the period (the first on the
// ECF's line, the others subordinate lines), and no line for an ECF without
// entries.

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"

class CQHRelatorioLogCOO : public CQHRelatorioBase {
public:
    std::string GetCodigoRelatorio() override { return "COO"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosControleEmissorECF m_registro;
};
