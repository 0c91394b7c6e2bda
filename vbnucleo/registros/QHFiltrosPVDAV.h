#pragma once
// Filter of the searches over pre-sales, DAVs and service orders. The caller
// zero-fills one and sets what it restricts; a 0 field (an empty text) does
// not restrict, except TiposPVDAV, where 0 accepts no document. Passed by
// value; no record class.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_PVDAVPS {
    uint64_t ChaveCompostaInicial;
    uint64_t ChaveCompostaFinal;
    uint32_t DataInicialGravacao;
    uint32_t DataFinalGravacao;
    uint32_t PonteiroQuemGerou;  // the three generator fields restrict together
    uint32_t MesAnoQuemGerou;
    uint32_t PonteiroFilial;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroCliente;
    uint32_t PonteiroProduto;  // service-order fields from here to TiposItemConserto
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t Ano;
    char NumeroSerie[52];  // texts compare ignoring case
    char Placa[10];
    char Renavam[12];
    uint8_t ModuloQuemGerou;
    uint8_t SituacaoIncluida;  // the situation has one of these bits
    uint8_t SituacaoExcluida;  // the situation has none of these bits
    uint8_t TiposPVDAV;
    uint8_t TiposItemConserto;
    uint8_t Reservado141[43];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_PVDAVPS, 184);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, PonteiroQuemGerou, 24);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, PonteiroModelo, 56);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, Ano, 60);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, NumeroSerie, 62);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, Placa, 114);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, Renavam, 124);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, ModuloQuemGerou, 136);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, TiposPVDAV, 139);
VB_OFFSET(_REG_QH_FILTRO_PVDAVPS, TiposItemConserto, 140);
