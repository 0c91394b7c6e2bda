#pragma once
// One piece of equipment of the service orders, with its brand, model and a
// free-length description.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_EQUIPAMENTOPS {
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroVelmoEquipamento;
    uint32_t PonteiroVelmoMarca;
    uint32_t PonteiroVelmoModelo;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t TamanhoDescricao;  // flattened copy only
    char Codigo[10];
    uint8_t Reservado36[28];
    char* Descricao;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EQUIPAMENTOPS, 72);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroEquipamento, 0);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroVelmoEquipamento, 4);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroVelmoMarca, 8);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroVelmoModelo, 12);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroMarca, 16);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroModelo, 20);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, TamanhoDescricao, 24);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, Codigo, 26);
VB_OFFSET(_REG_QH_EQUIPAMENTOPS, Descricao, 64);

class CQHDadosEquipamento : public CQHDadosReg<_REG_QH_EQUIPAMENTOPS> {
public:
    ~CQHDadosEquipamento() override;

    VB_CAMPO(uint32_t, PonteiroEquipamento);
    VB_CAMPO(uint32_t, PonteiroVelmoEquipamento);
    VB_CAMPO(uint32_t, PonteiroVelmoMarca);
    VB_CAMPO(uint32_t, PonteiroVelmoModelo);
    VB_CAMPO(uint32_t, PonteiroMarca);
    VB_CAMPO(uint32_t, PonteiroModelo);
    VB_CAMPO_TEXTO(Codigo);

    std::string GetDescricao() const { return m_textoDescricao; }
    void SetDescricao(const std::string& texto) { m_textoDescricao = texto; }

    // Writes the struct with the counts and new[] arrays of the lists and texts;
    // the caller owns them (LiberaCopia). A list or text longer than its count
    // or length field raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and texts; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    std::string m_textoDescricao;
};
