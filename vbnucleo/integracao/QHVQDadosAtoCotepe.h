#pragma once
// The company data of one branch for the Ato COTEPE files, with its accountants and
// the states where it is a substitute taxpayer.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosContabilista.h"
#include "vbnucleo/integracao/QHVQDadosContribuinteSubstituto.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosAtoCotepe : public CQHVQDadosReg<REG_VQQH_DADOS_ATO_COTEPE_V01, false> {
public:
    ~CQHVQDadosAtoCotepe() override;

    VB_CAMPO_TEXTO(NomeFantasia);
    VB_CAMPO_TEXTO(InscricaoSuframa);
    VB_CAMPO_TEXTO(CodigoICMS);
    VB_CAMPO_TEXTO(CodigoISSQN);

    VB_LISTA(CQHVQDadosContabilista, Contabilista)
    VB_LISTA(CQHVQDadosContribuinteSubstituto, Contribuinte)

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
    T_Lista<CQHVQDadosContabilista> m_listaContabilista;
    T_Lista<CQHVQDadosContribuinteSubstituto> m_listaContribuinte;
};
