#pragma once
// Disk records of fiscal printers, equipment, brands and models, categories
// and the configuration header as the ERP update run writes them
// ("QHECFCAB.DAT" and its tax rates, "QHEQPCAB.DAT", "QHMARMOD.DAT",
// "QHCATEGO.DAT", the configuration file). Byte-exact.
// "PonteiroVelmo*" fields hold ERP record numbers; the other "Ponteiro*"
// fields hold positions in the local files, filled after the run.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct REG_QH_EMISSOR_ECF {
    uint32_t PonteiroVelmoECF;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroFilial;
    uint32_t PrimeiraAliquota;
    uint32_t QuantidadeAliquotas;
    uint32_t PonteiroVelmoCFOPComercialForaEstado;
    uint32_t PonteiroVelmoCFOPComercialNoEstado;
    uint8_t Reservado28[8];
    uint32_t CNIEE;
    uint16_t NroCaixa;
    uint8_t Reservado42[1];
    char Codigo[10];
    char Marca[30];
    char Modelo[22];
    char NumeroSerial[30];
    uint8_t Reservado135[60];  // kept from the stored record by the writer
    uint8_t ImpressoraTermica;
    uint8_t Reservado196[1];
    uint8_t BuscaInfTrocaOperador;
    uint8_t AbreGaveta;
    uint8_t AtuMovReplicado;
    uint8_t FlagsTEF;
    uint8_t Reservado201[47];
};

struct REG_QH_EMISSOR_ECF_ALIQUOTA {
    CY Aliquota;
    char CodigoAliquota[6];
    uint8_t TipoAliquota;
    uint8_t Reservado15[1];
};

struct REG_QH_EQUIPAMENTO {
    uint8_t Reservado0[8];
    uint32_t PonteiroVelmoEquipamento;
    uint32_t PonteiroVelmoMarca;
    uint32_t PonteiroVelmoModelo;
    uint8_t Reservado20[9];
    char Codigo[8];
    uint8_t Reservado37[11];
};

struct REG_QH_MARCA_MODELO {
    uint8_t Reservado0[16];
    uint32_t PonteiroVelmoMarcaModelo;
    uint8_t Tipo;
    uint8_t Reservado21[19];
};

struct REG_QH_CATEGORIA {
    uint32_t PonteiroVelmoCategoria;
    uint8_t Excluido;
    char Codigo[9];
    uint8_t Reservado14[1];
    char Descricao[65];
    uint8_t Reservado80[16];
};

// The 4,096-byte header of the configuration file.
struct REG_QH_CONFIGURACOES {
    char FonteVlrAproxTributos[52];  // at most 50 characters are taken
    uint8_t BloquearFaturamentoCreditoDisponivel;
    uint8_t BloquearFaturamentoValorEmAtraso;
    uint8_t BloquearFaturamentoDiasEmAtraso;
    uint8_t Reservado55[4041];
};
#pragma pack(pop)

VB_TAMANHO(REG_QH_EMISSOR_ECF, 248);
VB_OFFSET(REG_QH_EMISSOR_ECF, PonteiroFilial, 8);
VB_OFFSET(REG_QH_EMISSOR_ECF, PrimeiraAliquota, 12);
VB_OFFSET(REG_QH_EMISSOR_ECF, PonteiroVelmoCFOPComercialForaEstado, 20);
VB_OFFSET(REG_QH_EMISSOR_ECF, PonteiroVelmoCFOPComercialNoEstado, 24);
VB_OFFSET(REG_QH_EMISSOR_ECF, CNIEE, 36);
VB_OFFSET(REG_QH_EMISSOR_ECF, NroCaixa, 40);
VB_OFFSET(REG_QH_EMISSOR_ECF, Codigo, 43);
VB_OFFSET(REG_QH_EMISSOR_ECF, Marca, 53);
VB_OFFSET(REG_QH_EMISSOR_ECF, Modelo, 83);
VB_OFFSET(REG_QH_EMISSOR_ECF, NumeroSerial, 105);
VB_OFFSET(REG_QH_EMISSOR_ECF, ImpressoraTermica, 195);
VB_OFFSET(REG_QH_EMISSOR_ECF, BuscaInfTrocaOperador, 197);
VB_OFFSET(REG_QH_EMISSOR_ECF, FlagsTEF, 200);

VB_TAMANHO(REG_QH_EMISSOR_ECF_ALIQUOTA, 16);
VB_OFFSET(REG_QH_EMISSOR_ECF_ALIQUOTA, CodigoAliquota, 8);
VB_OFFSET(REG_QH_EMISSOR_ECF_ALIQUOTA, TipoAliquota, 14);

VB_TAMANHO(REG_QH_EQUIPAMENTO, 48);
VB_OFFSET(REG_QH_EQUIPAMENTO, PonteiroVelmoEquipamento, 8);
VB_OFFSET(REG_QH_EQUIPAMENTO, PonteiroVelmoModelo, 16);
VB_OFFSET(REG_QH_EQUIPAMENTO, Codigo, 29);

VB_TAMANHO(REG_QH_MARCA_MODELO, 40);
VB_OFFSET(REG_QH_MARCA_MODELO, PonteiroVelmoMarcaModelo, 16);
VB_OFFSET(REG_QH_MARCA_MODELO, Tipo, 20);

VB_TAMANHO(REG_QH_CATEGORIA, 96);
VB_OFFSET(REG_QH_CATEGORIA, Excluido, 4);
VB_OFFSET(REG_QH_CATEGORIA, Codigo, 5);
VB_OFFSET(REG_QH_CATEGORIA, Descricao, 15);

VB_TAMANHO(REG_QH_CONFIGURACOES, 4096);
VB_OFFSET(REG_QH_CONFIGURACOES, BloquearFaturamentoCreditoDisponivel, 52);
VB_OFFSET(REG_QH_CONFIGURACOES, BloquearFaturamentoDiasEmAtraso, 54);
