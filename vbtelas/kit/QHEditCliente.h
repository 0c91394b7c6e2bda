/*
 * Supplies the client answers that the generic record lookup asks for through virtual methods: how
 * to read, find and list, and which fields serve as pointer, code and label. The window class adds
 * nothing but the inherited constructors, since CQHEditConsultaDe creates the model itself.
 */
#pragma once
// The lookup edit of clients: ModeloEditCliente is its logic, CQHEditCliente
// the window.

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditCliente : public ModeloEditConsultaRegistro<CQHDadosCliente> {
protected:
    int LimiteTexto() const override { return 12; }
    long Le(uint32_t ponteiro, CQHDadosCliente* r) override;
    // paraPosicao makes no difference for clients: the definition leaves it unnamed and makes the
    // same call either way.
    long Procura(const std::string& texto, CQHDadosCliente* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosCliente& r) const override { return r.GetPonteiroCliente(); }
    std::string Codigo(const CQHDadosCliente& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosCliente& r) const override { return r.GetNome(); }
    int32_t MensagemNaoEncontrado() const override { return 103; }
    NumerosFataisConsulta NumerosFatais() const override { return {368890, 368903, 368911}; }
    const char* Fonte() const override { return "QHEditCliente"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_CLIENTE; }
    long Busca(T_Lista<CQHDadosCliente>* lista) override;
};

class CQHEditCliente : public CQHEditConsultaDe<ModeloEditCliente> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
};
