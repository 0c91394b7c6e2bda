#pragma once
// The print requests the document servers hand to the ERP library. Standard
// library only: the library stand-in reads the same layouts.

#include <cstddef>
#include <cstdint>

// The DAV print request handed to the library: values, the texts of the
// branch, client and repaired object, the item lines and the numbers of the
// orders a service order replaced (both arrays array new, freed by the
// builder). Texts are zero-padded and cut at their copy length.
#pragma pack(push, 1)
struct REG_VQQH_IMPRESSAO_DAV_ITEM_V01 {
    int64_t Quantidade;
    int64_t VlrUnitario;
    int64_t VlrDescontoUnitario;
    int64_t VlrFinalItem;
    uint8_t CasasDecimais;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t Cancelado;
    uint8_t Reservado35[8];
    char NomeProduto[52];
    uint8_t Reservado95[9];
};

struct REG_VQQH_IMPRESSAO_DAV_V01 {
    int64_t VlrTotalAPagar;
    int64_t VlrDesconto;
    int64_t NumeroSequencial;
    uint32_t QuantidadeItens;
    uint32_t QuantidadeSubstituidos;
    uint16_t Ano;
    uint8_t TipoImpressao;  // 1 PV/DAV, 2 service order of equipment or product, 3 of an automobile
    char Titulo[30];
    char RazaoSocial[150];
    char CnpjCpfFilial[20];
    char NomeCliente[52];
    char CnpjCpfCliente[20];
    char Objeto[150];
    char Marca[150];
    char Modelo[150];
    char NumeroSerie[52];
    char Renavam[10];
    char Placa[8];
    uint8_t Reservado827[13];
    REG_VQQH_IMPRESSAO_DAV_ITEM_V01* Itens;
    int64_t* Substituidos;
};
#pragma pack(pop)
static_assert(sizeof(REG_VQQH_IMPRESSAO_DAV_ITEM_V01) == 104);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_ITEM_V01, NomeProduto) == 43);
static_assert(sizeof(REG_VQQH_IMPRESSAO_DAV_V01) == 856);  // 848 with 4-byte pointers
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Titulo) == 35);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Objeto) == 307);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, NumeroSerie) == 757);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Placa) == 819);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Itens) == 840);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Substituidos) == 848);

