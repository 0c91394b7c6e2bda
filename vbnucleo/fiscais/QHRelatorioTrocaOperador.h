#pragma once
// CQHRelatorioTrocaOperador ("TRO"): one line per operator change of the
// period, or per payment total of each change when payment fields are
// chosen (the first on the change's line, the others subordinate lines).

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHDadosTrocaOperadorPagto.h"

class CQHRelatorioTrocaOperador : public CQHRelatorioBase {
public:
    std::string GetCodigoRelatorio() override { return "TRO"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    // A field whose record cannot be read (109, 110, 201) goes out as the
    // empty text of its own width, so later columns keep their place; the
    // read's status is returned.
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    void VerificaCamposEscolhidos();
    long NomeUsuario(uint16_t codigo, uint32_t usuario);

    CQHDadosFilial m_filial;
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosTrocaOperador m_trocaOperador;
    CQHDadosTrocaOperadorPagto m_pagamento;
    bool m_lerFilial = false;
    bool m_lerEmissorECF = false;
};
