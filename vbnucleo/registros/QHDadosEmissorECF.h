#pragma once
// One fiscal printer (ECF) of a branch, with the tax rates programmed in it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_EMISSOR_ECFPS {
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoECF;
    uint32_t PonteiroVelmoFilial;
    uint32_t QuantidadeAliquota;  // flattened copy only
    uint32_t PonteiroVelmoCFOPComercialForaEstado;
    uint32_t PonteiroVelmoCFOPComercialNoEstado;
    uint32_t DataSB;
    uint32_t HoraSB;
    uint32_t CNIEE;
    uint16_t NroCaixa;
    uint8_t MFAdicional;
    char Codigo[10];
    char Marca[30];
    char Modelo[22];
    char NumeroSerial[30];
    uint8_t Reservado135[40];
    char VersaoSB[12];
    char Tipo[8];
    uint8_t ImpressoraTermica;
    uint8_t Reservado196[1];
    uint8_t BuscaInfTrocaOperador;
    uint8_t AbreGaveta;
    uint8_t AtuMovReplicado;
    uint8_t FlagsTEF;
    uint8_t Reservado201[63];
    _REG_QH_EMISSOR_ECF_ALIQUOTAPS* ListaAliquota;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EMISSOR_ECFPS, 272);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroECF, 0);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroFilial, 4);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoECF, 8);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoFilial, 12);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, QuantidadeAliquota, 16);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoCFOPComercialForaEstado, 20);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoCFOPComercialNoEstado, 24);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, DataSB, 28);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, HoraSB, 32);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, CNIEE, 36);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, NroCaixa, 40);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, MFAdicional, 42);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, Codigo, 43);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, Marca, 53);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, Modelo, 83);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, NumeroSerial, 105);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, VersaoSB, 175);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, Tipo, 187);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, ImpressoraTermica, 195);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, BuscaInfTrocaOperador, 197);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, AbreGaveta, 198);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, AtuMovReplicado, 199);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, FlagsTEF, 200);
VB_OFFSET(_REG_QH_EMISSOR_ECFPS, ListaAliquota, 264);

class CQHDadosEmissorECF : public CQHDadosReg<_REG_QH_EMISSOR_ECFPS> {
public:
    ~CQHDadosEmissorECF() override;

    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoECF);
    VB_CAMPO(uint32_t, PonteiroVelmoFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoCFOPComercialForaEstado);
    VB_CAMPO(uint32_t, PonteiroVelmoCFOPComercialNoEstado);
    VB_CAMPO(uint32_t, DataSB);
    VB_CAMPO(uint32_t, HoraSB);
    VB_CAMPO(uint32_t, CNIEE);
    VB_CAMPO(uint16_t, NroCaixa);
    VB_CAMPO(uint8_t, MFAdicional);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Marca);
    VB_CAMPO_TEXTO(Modelo);
    VB_CAMPO_TEXTO(NumeroSerial);
    VB_CAMPO_TEXTO(VersaoSB);
    VB_CAMPO_TEXTO(Tipo);
    VB_CAMPO(uint8_t, ImpressoraTermica);
    VB_CAMPO(uint8_t, BuscaInfTrocaOperador);
    VB_CAMPO(uint8_t, AbreGaveta);
    VB_CAMPO(uint8_t, AtuMovReplicado);
    VB_CAMPO(uint8_t, FlagsTEF);

    VB_LISTA(CQHDadosEmissorECFAliquota, Aliquota)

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
    T_Lista<CQHDadosEmissorECFAliquota> m_listaAliquota;
};
