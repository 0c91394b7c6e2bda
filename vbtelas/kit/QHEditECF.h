#pragma once
// The lookup edit of fiscal printers; the lookup lists the printers of the
// branch set (all when none). ModeloEditECF is its logic.

#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditECF : public ModeloEditConsultaRegistro<CQHDadosEmissorECF> {
public:
    void SetPonteiroFilial(uint32_t ponteiro) { m_filial = ponteiro; }
    uint32_t GetPonteiroFilial() const { return m_filial; }

protected:
    int LimiteTexto() const override { return 8; }
    long Le(uint32_t ponteiro, CQHDadosEmissorECF* r) override;
    // The first printer listed with the code (the first 10 characters of the
    // text); a failed list counts as not found.
    long Procura(const std::string& texto, CQHDadosEmissorECF* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosEmissorECF& r) const override { return r.GetPonteiroECF(); }
    std::string Codigo(const CQHDadosEmissorECF& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosEmissorECF& r) const override {
        return r.GetMarca() + " - " + r.GetModelo();
    }
    int32_t MensagemNaoEncontrado() const override { return 173; }
    NumerosFataisConsulta NumerosFatais() const override { return {0, 382299, 0}; }
    const char* Fonte() const override { return "QHEditECF"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_ECF; }
    long Busca(T_Lista<CQHDadosEmissorECF>* lista) override;

private:
    uint32_t m_filial = 0;
};

class CQHEditECF : public CQHEditConsultaDe<ModeloEditECF> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    void SetPonteiroFilial(uint32_t ponteiro) { Logica().SetPonteiroFilial(ponteiro); }
};
