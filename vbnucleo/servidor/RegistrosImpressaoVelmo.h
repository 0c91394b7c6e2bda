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
    // Our own use of the zero area: the ERP's product (its record pointer),
    // whose code and unit the print shows.
    uint32_t PonteiroVelmoProdutoServico;
    uint8_t Reservado39[4];
    char NomeProduto[52];
    // Our own use of the zero area: the item's gross total (quantity times
    // unit value), which the print's items' total adds up as the screen does.
    int64_t VlrTotalItem;
    uint8_t Reservado103[1];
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
    // Our own use of the zero area: the document's key and its salesperson
    // (the ERP's record pointer), which the printed document shows.
    uint64_t ChaveCompostaPVDAV;
    uint32_t PonteiroVendedor;
    uint8_t Reservado839[1];
    REG_VQQH_IMPRESSAO_DAV_ITEM_V01* Itens;
    int64_t* Substituidos;
};
#pragma pack(pop)
static_assert(sizeof(REG_VQQH_IMPRESSAO_DAV_ITEM_V01) == 104);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_ITEM_V01, PonteiroVelmoProdutoServico) == 35);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_ITEM_V01, NomeProduto) == 43);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_ITEM_V01, VlrTotalItem) == 95);
static_assert(sizeof(REG_VQQH_IMPRESSAO_DAV_V01) == 856);  // 848 with 4-byte pointers
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Titulo) == 35);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Objeto) == 307);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, NumeroSerie) == 757);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Placa) == 819);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, ChaveCompostaPVDAV) == 827);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, PonteiroVendedor) == 835);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Itens) == 840);
static_assert(offsetof(REG_VQQH_IMPRESSAO_DAV_V01, Substituidos) == 848);


// The summary-map print request: the branch's header texts, one line per
// printer and a total line last, each with its tax-rate entries (arrays
// array new, freed by the builder). Texts are cut at the field's width and
// terminated only when shorter.
#pragma pack(push, 1)
struct REG_VQQH_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V01 {
    int64_t Aliquota;  // CY, percent; 0 for an empty column
    int64_t Valor;     // CY
    uint8_t Reservado16[8];
};

struct REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01 {
    int64_t TotalizadorCancelamentoICMS;
    int64_t TotalizadorDescontoICMS;
    int64_t TotalizadorAcrescimoICMS;
    int64_t VendaLiquida;
    int64_t TotalizadorIsencaoICMS;
    int64_t TotalizadorNaoIncidenciaICMS;
    int64_t TotalizadorSubstituicaoICMS;
    int64_t TotalizadorGeral;
    int64_t ValorICMS;
    uint32_t NroCaixa;
    uint32_t COOCupomInicial;
    uint32_t COOCupomFinal;
    uint32_t CRZ;
    uint32_t QuantidadeAliquotas;
    uint8_t Reservado92[4];
    REG_VQQH_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V01* Aliquotas;
    uint8_t Reservado100[4];
};

struct REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01 {
    uint32_t NumeroRelatorio;
    uint32_t QuantidadeLinhas;  // printers listed + the total line
    char Data[12];              // dd/mm/yyyy
    char RazaoSocial[51];
    uint8_t Reservado71;
    char InscricaoEstadual[12];
    char Endereco[104];
    char Cidade[20];
    char Estado[4];
    char CnpjCpf[20];
    char DataImpressao[30];
    char InscricaoEstadualComplemento[10];
    REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01* Linhas;
};
#pragma pack(pop)
static_assert(sizeof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V01) == 24);
static_assert(sizeof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01) == 108);  // 104 with 4-byte pointers
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01, ValorICMS) == 64);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01, QuantidadeAliquotas) == 88);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01, Aliquotas) == 96);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01, Reservado100) == 104);
static_assert(sizeof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01) == 280);  // 276 with 4-byte pointers
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, Data) == 8);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, InscricaoEstadual) == 72);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, Endereco) == 84);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, Cidade) == 188);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, Estado) == 208);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, CnpjCpf) == 212);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, DataImpressao) == 232);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, InscricaoEstadualComplemento) == 262);
static_assert(offsetof(REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01, Linhas) == 272);
