#pragma once
// The taxpayer data of a branch that the tax-authority files need beyond the
// branch record, from the ERP: with the company's accountants (list Contabilista)
// and its substitute-taxpayer registrations in other states (list
// ContribuinteSubstituto).

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosContabilista.h"
#include "vbnucleo/registros/QHDadosContribuinteSubstituto.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_DADOS_ATO_COTEPEPS {
    uint32_t QuantidadeContribuinteSubstituto;  // flattened copy only
    uint8_t QuantidadeContabilista;             // flattened copy only
    char NomeFantasia[80];
    char InscricaoSuframa[10];
    char CodigoICMS[6];
    char CodigoISSQN[6];
    uint8_t Reservado107[29];
    _REG_QH_CONTABILISTAPS* ListaContabilista;                       // flattened copy only
    _REG_QH_CONTRIBUINTE_SUBSTITUTOPS* ListaContribuinteSubstituto;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_DADOS_ATO_COTEPEPS, 152);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, QuantidadeContribuinteSubstituto, 0);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, QuantidadeContabilista, 4);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, NomeFantasia, 5);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, InscricaoSuframa, 85);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, CodigoICMS, 95);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, CodigoISSQN, 101);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, ListaContabilista, 136);
VB_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, ListaContribuinteSubstituto, 144);

class CQHDadosAtoCotepe : public CQHDadosReg<_REG_QH_DADOS_ATO_COTEPEPS> {
public:
    ~CQHDadosAtoCotepe() override;

    VB_CAMPO_TEXTO(NomeFantasia);
    VB_CAMPO_TEXTO(InscricaoSuframa);
    VB_CAMPO_TEXTO(CodigoICMS);
    VB_CAMPO_TEXTO(CodigoISSQN);

    VB_LISTA(CQHDadosContabilista, Contabilista)
    VB_LISTA(CQHDadosContribuinteSubstituto, ContribuinteSubstituto)

    // Fills the counts and new[] arrays of accountants and substitute
    // taxpayers; free with LiberaCopia. The accountant count is 8-bit: more
    // than 255 accountants raise std::length_error and leave no array behind.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record and its lists; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosContabilista> m_listaContabilista;
    T_Lista<CQHDadosContribuinteSubstituto> m_listaContribuinteSubstituto;
};
