#pragma once
// One grade of the ERP with its items (at most 65535).

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosProdutoGradeItem.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosProdutoGrade : public CQHVQDadosReg<REG_VQQH_PRODUTO_GRADE_V01, true> {
public:
    ~CQHVQDadosProdutoGrade() override;

    VB_CAMPO(unsigned short, PonteiroGrade);
    VB_CAMPO(unsigned char, Excluido);

    VB_LISTA(CQHVQDadosProdutoGradeItem, Item)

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
    T_Lista<CQHVQDadosProdutoGradeItem> m_listaItem;
};
