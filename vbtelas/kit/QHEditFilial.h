#pragma once
// The lookup edit of branches. Unless branch 0 (all branches, an empty field)
// is accepted, emptying it on a base with a single branch shows that branch
// and disables the edit. ModeloEditFilial is its logic.

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditFilial : public ModeloEditConsultaRegistro<CQHDadosFilial> {
public:
    void AceitarFilialZero(bool aceita) { m_aceitaZero = aceita; }
    bool GetAceitaFilialZero() const { return m_aceitaZero; }
    bool EhFilialUnica() const { return m_unica; }
    // Whether the edit is to be enabled (false on a single-branch base).
    bool Habilitado() const { return m_habilitado; }

    void SetPosicao(uint32_t ponteiro) override;
    // An empty text answers whether branch 0 is accepted.
    bool Existe(const std::string& texto) override;

protected:
    int LimiteTexto() const override { return 4; }
    long Le(uint32_t ponteiro, CQHDadosFilial* r) override;
    long Procura(const std::string& texto, CQHDadosFilial* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosFilial& r) const override { return r.GetPonteiroFilial(); }
    std::string Codigo(const CQHDadosFilial& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosFilial& r) const override { return r.GetNomeFantasia(); }
    int32_t MensagemNaoEncontrado() const override { return 100; }
    NumerosFataisConsulta NumerosFatais() const override { return {368954, 368962, 368971}; }
    const char* Fonte() const override { return "QHEditFilial"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_FILIAL; }
    long Busca(T_Lista<CQHDadosFilial>* lista) override;

private:
    bool m_aceitaZero = false;
    bool m_unica = false;
    bool m_habilitado = true;
};

class CQHEditFilial : public CQHEditConsultaDe<ModeloEditFilial> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    void AceitarFilialZero(bool aceita) { Logica().AceitarFilialZero(aceita); }
    bool GetAceitaFilialZero() { return Logica().GetAceitaFilialZero(); }
    bool EhFilialUnica() { return Logica().EhFilialUnica(); }
    void SetPosicao(uint32_t ponteiro) override {
        CQHEditConsultaDe::SetPosicao(ponteiro);
        if (ponteiro == 0 && !Logica().GetAceitaFilialZero()) Enable(Logica().Habilitado());
    }
};
