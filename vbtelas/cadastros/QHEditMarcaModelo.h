#pragma once
// The look-up edit of makes (kind 1, the default) or models (kind 2); the
// label shows the description. ModeloEditMarcaModelo is its logic.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditMarcaModelo : public ModeloEditConsultaRegistro<CQHDadosMarcaModelo> {
public:
    // Another kind empties the edit; the same kind changes nothing.
    void SetTipoMarcaModelo(uint8_t tipo);
    uint8_t GetTipoMarcaModelo() const { return m_tipo; }

protected:
    // No limit of its own (the Windows default).
    int LimiteTexto() const override { return 30000; }
    long Le(uint32_t ponteiro, CQHDadosMarcaModelo* r) override;
    long Procura(const std::string& texto, CQHDadosMarcaModelo* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosMarcaModelo& r) const override { return r.GetPonteiroMarcaModelo(); }
    std::string Codigo(const CQHDadosMarcaModelo& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosMarcaModelo& r) const override { return r.GetDescricao(); }
    int32_t MensagemNaoEncontrado() const override { return m_tipo == 1 ? 420 : 421; }
    NumerosFataisConsulta NumerosFatais() const override { return {384917, 384925, 384933}; }
    const char* Fonte() const override { return "QHEditMarcaModelo"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_MARCA_MODELO; }
    long Busca(T_Lista<CQHDadosMarcaModelo>* lista) override;

private:
    uint8_t m_tipo = 1;
};

class CQHEditMarcaModelo : public CQHEditConsultaDe<ModeloEditMarcaModelo> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    void SetTipoMarcaModelo(uint8_t tipo) {
        Altera([&] { Logica().SetTipoMarcaModelo(tipo); });
    }
};
