#pragma once
// The lookup edit of payment conditions: a condition past its validity date
// counts as not found. ModeloEditCondicaoPagto is its logic.

#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditCondicaoPagto : public ModeloEditConsultaRegistro<CQHDadosCondicaoPagto> {
public:
    // The find of GetPosicao uses the given read option (the edit's is 1).
    uint32_t GetPosicao(CQHDadosCondicaoPagto* registro, uint8_t detalhe = 1);

protected:
    int LimiteTexto() const override { return 10; }
    long Le(uint32_t ponteiro, CQHDadosCondicaoPagto* r) override;
    long Procura(const std::string& texto, CQHDadosCondicaoPagto* r, bool paraPosicao) override;
    bool Aceita(const CQHDadosCondicaoPagto& r) override;
    uint32_t Ponteiro(const CQHDadosCondicaoPagto& r) const override {
        return r.GetPonteiroCondicaoPagto();
    }
    std::string Codigo(const CQHDadosCondicaoPagto& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosCondicaoPagto& r) const override { return r.GetNome(); }
    int32_t MensagemNaoEncontrado() const override { return 108; }
    NumerosFataisConsulta NumerosFatais() const override { return {368920, 368938, 368946}; }
    const char* Fonte() const override { return "QHEditCondicaoPagto"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_CONDICAO_PAGTO; }
    long Busca(T_Lista<CQHDadosCondicaoPagto>* lista) override;

private:
    uint8_t m_detalhePosicao = 1;
};

class CQHEditCondicaoPagto : public CQHEditConsultaDe<ModeloEditCondicaoPagto> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
};
