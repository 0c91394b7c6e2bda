/*
 * Fills in what the generic record lookup needs for one record type: how a record is read,
 * searched and listed, which fields serve as its pointer, code and label, and which message, fatal
 * numbers and dialog go with it. The window class only ties this model to the lookup window
 * template.
 */
#pragma once
// The lookup edit of coupon messages: ModeloEditMensagem is its logic, CQHEditMensagem
// the window.

#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditMensagem : public ModeloEditConsultaRegistro<CQHDadosMensagem> {
protected:
    int LimiteTexto() const override { return 10; }
    long Le(uint32_t ponteiro, CQHDadosMensagem* r) override;
    long Procura(const std::string& texto, CQHDadosMensagem* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosMensagem& r) const override { return r.GetPonteiroMensagem(); }
    std::string Codigo(const CQHDadosMensagem& r) const override { return r.GetCodigoMensagem(); }
    std::string Rotulo(const CQHDadosMensagem& r) const override { return r.GetTextoMensagem(); }
    int32_t MensagemNaoEncontrado() const override { return 200; }
    NumerosFataisConsulta NumerosFatais() const override { return {382302, 382311, 382329}; }
    const char* Fonte() const override { return "QHEditMensagem"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_MENSAGEM; }
    long Busca(T_Lista<CQHDadosMensagem>* lista) override;
};

// The inherited constructor creates the ModeloEditMensagem itself, which is what lets Logica()
// cast to it without a check.
class CQHEditMensagem : public CQHEditConsultaDe<ModeloEditMensagem> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
};
