#pragma once
// An export definition: the text file written for peripherals and outside
// programs, with the fields of each line in order (list Campo) and the product
// categories a products export takes (list Categoria).

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosExportacaoCampo.h"
#include "vbnucleo/registros/QHDadosExportacaoCategoria.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_EXPORTACAOPS {
    uint32_t PonteiroExportacao;   // 0 for a definition not yet stored
    uint32_t QuantidadeCampo;      // flattened copy only
    uint32_t QuantidadeCategoria;  // flattened copy only
    uint8_t TipoExportacao;
    uint8_t Cancelados;  // non-zero: cancelled coupons are exported too
    char Separador;      // 0: fixed-width fields
    char Codigo[8];      // first part of the file name
    char Nome[52];
    uint8_t Reservado75[21];
    _REG_QH_EXPORTACAO_CAMPOPS* ListaCampo;          // flattened copy only
    _REG_QH_EXPORTACAO_CATEGORIAPS* ListaCategoria;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EXPORTACAOPS, 112);
VB_OFFSET(_REG_QH_EXPORTACAOPS, PonteiroExportacao, 0);
VB_OFFSET(_REG_QH_EXPORTACAOPS, QuantidadeCampo, 4);
VB_OFFSET(_REG_QH_EXPORTACAOPS, QuantidadeCategoria, 8);
VB_OFFSET(_REG_QH_EXPORTACAOPS, TipoExportacao, 12);
VB_OFFSET(_REG_QH_EXPORTACAOPS, Cancelados, 13);
VB_OFFSET(_REG_QH_EXPORTACAOPS, Separador, 14);
VB_OFFSET(_REG_QH_EXPORTACAOPS, Codigo, 15);
VB_OFFSET(_REG_QH_EXPORTACAOPS, Nome, 23);
VB_OFFSET(_REG_QH_EXPORTACAOPS, ListaCampo, 96);
VB_OFFSET(_REG_QH_EXPORTACAOPS, ListaCategoria, 104);

class CQHDadosExportacao : public CQHDadosReg<_REG_QH_EXPORTACAOPS> {
public:
    ~CQHDadosExportacao() override;

    VB_CAMPO(uint32_t, PonteiroExportacao);
    VB_CAMPO(uint8_t, TipoExportacao);
    VB_CAMPO(uint8_t, Cancelados);
    VB_CAMPO(char, Separador);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Nome);

    VB_LISTA(CQHDadosExportacaoCampo, Campo)
    VB_LISTA(CQHDadosExportacaoCategoria, Categoria)

    // Fills the counts and new[] arrays of fields and categories; free with
    // LiberaCopia.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the definition and its lists; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosExportacaoCategoria> m_listaCategoria;
    T_Lista<CQHDadosExportacaoCampo> m_listaCampo;
};
