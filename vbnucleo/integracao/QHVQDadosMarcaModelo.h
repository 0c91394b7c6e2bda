#pragma once
// One brand or model of the ERP; code and description are texts of any length kept
// beside the record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosMarcaModelo : public CQHVQDadosReg<REG_VQQH_MARCA_MODELO_V02, false> {
public:
    ~CQHVQDadosMarcaModelo() override;

    VB_CAMPO(uint32_t, PonteiroMarcaModelo);
    VB_CAMPO(unsigned char, Tipo);
    std::string GetCodigo() const { return m_textoCodigo; }
    void SetCodigo(const std::string& texto) { m_textoCodigo = texto; }
    std::string GetDescricao() const { return m_textoDescricao; }
    void SetDescricao(const std::string& texto) { m_textoDescricao = texto; }

    // Rebuilds the object from a received record; its blocks are only read.
    void CopiarDe(const Dados* origem);
    // Frees the blocks a received record carries (the library's)
    // and zeroes their counts and pointers.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;
    bool OnIgual(const CQHVQDadosReg* outro) const override;

private:
    std::string m_textoCodigo;
    std::string m_textoDescricao;
};
