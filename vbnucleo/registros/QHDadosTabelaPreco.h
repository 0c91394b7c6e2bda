#pragma once
// A price table from the ERP, of products or of services, with its items (list
// Item).

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoItem.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_TABELA_PRECOPS {
    uint32_t PonteiroTabelaPreco;
    uint32_t PonteiroVelmoTabelaPreco;
    uint32_t DataValidadeLimite;  // yyyymmdd, 0 none
    uint32_t QuantidadeItem;      // flattened copy only
    char CodigoTabelaPreco[12];
    char NomeTabelaPreco[52];
    uint8_t TipoProdutoServico;  // 'P' products, 'S' services
    uint8_t ConsiderarIPI;
    uint8_t Reservado82[30];
    _REG_QH_TABELA_PRECO_ITEMPS* ListaItem;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TABELA_PRECOPS, 120);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, PonteiroTabelaPreco, 0);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, PonteiroVelmoTabelaPreco, 4);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, DataValidadeLimite, 8);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, QuantidadeItem, 12);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, CodigoTabelaPreco, 16);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, NomeTabelaPreco, 28);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, TipoProdutoServico, 80);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, ConsiderarIPI, 81);
VB_OFFSET(_REG_QH_TABELA_PRECOPS, ListaItem, 112);

class CQHDadosTabelaPreco : public CQHDadosReg<_REG_QH_TABELA_PRECOPS> {
public:
    ~CQHDadosTabelaPreco() override;

    VB_CAMPO(uint32_t, PonteiroTabelaPreco);
    VB_CAMPO(uint32_t, PonteiroVelmoTabelaPreco);
    VB_CAMPO(uint32_t, DataValidadeLimite);
    VB_CAMPO_TEXTO(CodigoTabelaPreco);
    VB_CAMPO_TEXTO(NomeTabelaPreco);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, ConsiderarIPI);

    VB_LISTA(CQHDadosTabelaPrecoItem, Item)

    // Fills the count and a new[] array of items; free with LiberaCopia.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record and its items; the incoming array is only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosTabelaPrecoItem> m_listaItem;
};
