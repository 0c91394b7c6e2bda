#pragma once
// One operator change at a fiscal printer, with the leaving operator's totals
// and the amounts received per payment form.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/QHDadosTrocaOperadorPagto.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_TROCA_OPERADORPS {
    CY GrandeTotal;
    CY VendaBrutaAtual;
    CY VendaLiquidaAtual;
    CY Suprimento;
    CY Sangria;
    CY Troco;
    uint64_t ChaveComposta;
    uint32_t NumeroCOO;
    uint32_t PonteiroECF;
    uint32_t PonteiroUsuarioAnterior;
    uint32_t PonteiroUsuarioAtual;
    uint32_t DataTroca;
    uint32_t HoraTroca;
    uint16_t QtdFormasPagto;  // count of a flattened copy; 0 in a record object
    uint8_t IntegradoBaseCentral;
    uint8_t Reservado83[29];
    _REG_QH_TROCA_OPERADOR_PAGTOPS* ListaFormaPagto;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TROCA_OPERADORPS, 120);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, GrandeTotal, 0);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, VendaBrutaAtual, 8);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, VendaLiquidaAtual, 16);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, Suprimento, 24);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, Sangria, 32);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, Troco, 40);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, ChaveComposta, 48);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, NumeroCOO, 56);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, PonteiroECF, 60);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, PonteiroUsuarioAnterior, 64);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, PonteiroUsuarioAtual, 68);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, DataTroca, 72);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, HoraTroca, 76);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, QtdFormasPagto, 80);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, IntegradoBaseCentral, 82);
VB_OFFSET(_REG_QH_TROCA_OPERADORPS, ListaFormaPagto, 112);

class CQHDadosTrocaOperador : public CQHDadosReg<_REG_QH_TROCA_OPERADORPS> {
public:
    ~CQHDadosTrocaOperador() override;

    VB_CAMPO(CY, GrandeTotal);
    VB_CAMPO(CY, VendaBrutaAtual);
    VB_CAMPO(CY, VendaLiquidaAtual);
    VB_CAMPO(CY, Suprimento);
    VB_CAMPO(CY, Sangria);
    VB_CAMPO(CY, Troco);
    VB_CAMPO(uint64_t, ChaveComposta);
    VB_CAMPO(uint32_t, NumeroCOO);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, PonteiroUsuarioAnterior);
    VB_CAMPO(uint32_t, PonteiroUsuarioAtual);
    VB_CAMPO(uint32_t, DataTroca);
    VB_CAMPO(uint32_t, HoraTroca);
    VB_CAMPO(uint16_t, QtdFormasPagto);
    VB_CAMPO(uint8_t, IntegradoBaseCentral);

    VB_LISTA(CQHDadosTrocaOperadorPagto, FormaPagto)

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
    T_Lista<CQHDadosTrocaOperadorPagto> m_listaFormaPagto;
};
