#pragma once
// One piece of equipment of the ERP; its description is a text of any length kept
// beside the record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosEquipamento : public CQHVQDadosReg<REG_VQQH_EQUIPAMENTO_V01, false> {
public:
    ~CQHVQDadosEquipamento() override;

    VB_CAMPO(uint32_t, PonteiroEquipamento);
    VB_CAMPO(uint32_t, PonteiroMarca);
    VB_CAMPO(uint32_t, PonteiroModelo);
    VB_CAMPO_TEXTO(Codigo);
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
    std::string m_textoDescricao;
};
