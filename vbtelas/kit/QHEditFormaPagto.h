/*
 * Adapts the generic record lookup to payment forms. The base template drives the work and calls
 * these overrides to fetch a record and to take its pointer, code and description, so the class
 * keeps no state of its own.
 */
#pragma once
// The lookup edit of payment forms: ModeloEditFormaPagto is its logic, CQHEditFormaPagto
// the window.

#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditFormaPagto : public ModeloEditConsultaRegistro<CQHDadosFormaPagto> {
protected:
    int LimiteTexto() const override { return 10; }
    long Le(uint32_t ponteiro, CQHDadosFormaPagto* r) override;
    // Fills r through the pointer and returns the connection's status; paraPosicao is not used for
    // payment forms.
    long Procura(const std::string& texto, CQHDadosFormaPagto* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosFormaPagto& r) const override { return r.GetPonteiroFormaPagto(); }
    std::string Codigo(const CQHDadosFormaPagto& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosFormaPagto& r) const override { return r.GetDescricao(); }
    int32_t MensagemNaoEncontrado() const override { return 107; }
    NumerosFataisConsulta NumerosFatais() const override { return {368989, 368997, 369004}; }
    const char* Fonte() const override { return "QHEditFormaPagto"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_FORMA_PAGTO; }
    long Busca(T_Lista<CQHDadosFormaPagto>* lista) override;
};

// The inherited constructor builds the model with make_unique and no arguments, so
// ModeloEditFormaPagto has to stay default constructible.
class CQHEditFormaPagto : public CQHEditConsultaDe<ModeloEditFormaPagto> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
};
