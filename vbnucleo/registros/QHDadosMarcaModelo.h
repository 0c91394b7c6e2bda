#pragma once
// One brand or model of equipment (by kind), with free-length code and
// description texts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_MARCA_MODELOPS {
    uint32_t PonteiroMarcaModelo;
    uint32_t PonteiroVelmoMarcaModelo;
    uint16_t TamanhoCodigo;     // flattened copy only
    uint16_t TamanhoDescricao;  // flattened copy only
    uint8_t Tipo;
    uint8_t Reservado13[27];
    char* Codigo;     // flattened copy only
    char* Descricao;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MARCA_MODELOPS, 56);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, PonteiroMarcaModelo, 0);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, PonteiroVelmoMarcaModelo, 4);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, TamanhoCodigo, 8);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, TamanhoDescricao, 10);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, Tipo, 12);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, Codigo, 40);
VB_OFFSET(_REG_QH_MARCA_MODELOPS, Descricao, 48);

class CQHDadosMarcaModelo : public CQHDadosReg<_REG_QH_MARCA_MODELOPS> {
public:
    ~CQHDadosMarcaModelo() override;

    VB_CAMPO(uint32_t, PonteiroMarcaModelo);
    VB_CAMPO(uint32_t, PonteiroVelmoMarcaModelo);
    VB_CAMPO(uint8_t, Tipo);

    std::string GetDescricao() const { return m_textoDescricao; }
    void SetDescricao(const std::string& texto) { m_textoDescricao = texto; }

    std::string GetCodigo() const { return m_textoCodigo; }
    void SetCodigo(const std::string& texto) { m_textoCodigo = texto; }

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
    std::string m_textoCodigo;
};
