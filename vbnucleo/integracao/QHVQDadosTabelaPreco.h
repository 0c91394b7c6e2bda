#pragma once
// One price table of the ERP with its items. QuantidadeItens has accessors of its
// own: setting it changes the record copy only.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPrecoItem.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosTabelaPreco : public CQHVQDadosReg<REG_VQQH_TABELA_PRECO_V03, true> {
public:
    ~CQHVQDadosTabelaPreco() override;

    VB_CAMPO(uint32_t, PonteiroTabelaPreco);
    VB_CAMPO(uint32_t, DataValidadeLimite);
    VB_CAMPO(uint32_t, QuantidadeItens);
    VB_CAMPO_TEXTO(CodigoTabelaPreco);
    VB_CAMPO_TEXTO(NomeTabelaPreco);
    VB_CAMPO(unsigned char, TipoProdutoServico);
    VB_CAMPO(unsigned char, ConsiderarIPI);
    VB_CAMPO(unsigned char, Excluido);

    VB_LISTA(CQHVQDadosTabelaPrecoItem, ItemTabelaPreco)

    // Fills a record to send: the record copy, then each list as its count and
    // a new array. A list longer than its count field raises std::length_error
    // and leaves nothing allocated. The caller frees the arrays with LiberaCopia.
    void CopiarPara(Dados* destino) const;
    // Rebuilds the object from a received record; its blocks are only read.
    void CopiarDe(const Dados* origem);
    // Frees the blocks a record carries (made by CopiarPara or by the library)
    // and zeroes their counts and pointers.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;
    bool OnIgual(const CQHVQDadosReg* outro) const override;

private:
    T_Lista<CQHVQDadosTabelaPrecoItem> m_listaItemTabelaPreco;
};
