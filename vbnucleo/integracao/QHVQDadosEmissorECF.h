#pragma once
// A fiscal printer registered in the ERP, with its tax rates. QuantAliquotas has
// accessors of its own: setting it changes the record copy only.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosEmissorECFAliquota.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosEmissorECF : public CQHVQDadosReg<REG_VQQH_EMISSOR_ECF_V03, true> {
public:
    ~CQHVQDadosEmissorECF() override;

    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, QuantAliquotas);
    VB_CAMPO(uint32_t, PonteiroCFOPComercialForaEstado);
    VB_CAMPO(uint32_t, PonteiroCFOPComercialNoEstado);
    VB_CAMPO(uint32_t, CNIEE);
    VB_CAMPO(unsigned short, NroCaixa);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Marca);
    VB_CAMPO_TEXTO(Modelo);
    VB_CAMPO_TEXTO(NumeroSerial);
    VB_CAMPO(unsigned char, ImpressoraTermica);
    VB_CAMPO(unsigned char, BuscaInfTrocaOperador);
    VB_CAMPO(unsigned char, AbreGaveta);
    VB_CAMPO(unsigned char, AtuMovReplicado);
    VB_CAMPO(unsigned char, FlagsTEF);

    VB_LISTA(CQHVQDadosEmissorECFAliquota, Aliquota)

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
    T_Lista<CQHVQDadosEmissorECFAliquota> m_listaAliquota;
};
