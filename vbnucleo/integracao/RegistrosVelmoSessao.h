/*
 * Fixes the byte layout of the ERP's session, master-data and stock records. The in and out
 * records of a session start form a pair, each with a counted array of controls, and the out
 * record embeds the block of product flags. Users and fiscal printers also end in a pointer to a
 * counted child array, while branch, lot and balance records are flat. Stock uses a filter to
 * select, a key to identify a lot and records to describe it. With one-byte packing, field order
 * and width are the contract.
 */
#pragma once
// ERP records of company, session, users, branches, stock and fiscal printers, laid out as
// RegistrosVelmoBase.h says. Standard library only, like every RegistrosVelmo header.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/RegistrosVelmoBase.h"

#pragma pack(push, 1)

struct REG_VQQH_EMPRESA_V01 {
    char Empresa[24];
    uint8_t Reservado24[8];
};

// Three 32-bit values fill bytes 0 to 11 and sixteen one-byte fields follow from 12 to 27. The
// record is embedded by value in REG_VQQH_INICIALIZACAO_OUT_V01, so a change to its 40 bytes would
// move the session fields behind it.
struct REG_VQQH_TIPOS_REVEVUVO_V01 {
    uint32_t CodigoCliente;
    uint32_t MesLut;
    uint32_t DataLimiteMPE;
    uint8_t PossuiVelmoContabil;
    uint8_t PossuiVelmoFiscal;
    uint8_t PossuiVelmoGerenciador;
    uint8_t PossuiVelmoFinanceiro;
    uint8_t PossuiVelmoEstoque;
    uint8_t PossuiVelmoComercial;
    uint8_t PossuiVelmoECF;
    uint8_t PossuiVelmoProducao;
    uint8_t PossuiVelmoManuvel;
    uint8_t VelmoMPE;
    uint8_t PossuiNfEletronica;
    uint8_t PossuiNFEletronica_Servico;
    uint8_t PossuiConectorNFe;
    uint8_t PossuiNFeZV;
    uint8_t PossuiVbPivo;
    uint8_t TipoLut;
    // The number in a reserved name is its offset. A new one-byte field would take byte 28 and
    // leave 11 bytes as Reservado29, with the total still 40.
    uint8_t Reservado28[12];
};

// Holds the address of the control list and not the list itself, so a copy of the record shares
// the array, which has to outlive each copy in use.
struct REG_VQQH_INICIALIZACAO_IN_V01 {
    char Empresa[24];
    char CodigoModulo[4];
    uint32_t PonteiroUsuario;
    int32_t NumeroSessao;
    uint16_t NumeroModulo;
    // Counts elements, not bytes: 10 controls are 20 bytes behind ListaControle.
    uint16_t QuantidadeControle;
    uint16_t* ListaControle;
};

// The control list here is made of bytes where the in record has 16-bit values, so 10 entries take
// 10 bytes here and 20 there; the two arrays cannot be read through one type.
struct REG_VQQH_INICIALIZACAO_OUT_V01 {
    char RazaoSocial[150];
    char NomeUsuario[18];
    REG_VQQH_TIPOS_REVEVUVO_V01 TiposRevevuvo;
    int32_t NumeroSessao;
    uint16_t VersaoAtual;
    uint16_t QuantidadeControle;
    uint8_t Supervisor;
    uint8_t TestarEnter;
    // Brings the fixed part to 220, a multiple of 4. That aligns a 32-bit pointer, while a 64-bit
    // one starts 4 bytes off its natural boundary.
    uint8_t Reservado218[2];
    uint8_t* ListaControle;
};

// Element of ListaFilialAtiva. The struct adds no bytes of its own, so the list is a plain run of
// 32-bit branch numbers, with the fourth at byte 12.
struct REG_VQQH_USUARIO_FILIAL_V04 {
    uint32_t PonteiroFilial;
};

// The first 100 bytes are complete in themselves; the active branches lie outside the record and
// need a copy of their own if the source is to be released.
struct REG_VQQH_USUARIO_V04 {
    uint32_t PonteiroUsuario;
    uint32_t PonteiroVendedor;
    // Bounds ListaFilialAtiva: with 0 there is no element to read, whatever the pointer holds.
    uint16_t QuantidadeFilialAtiva;
    char Nome[40];
    char Apelido[18];
    char Senha[18];
    uint8_t TestarEnter;
    uint8_t UsuarioSupervisor;
    uint8_t Excluido;  // the ERP's deleted mark of the user
    uint8_t Reservado89[11];
    REG_VQQH_USUARIO_FILIAL_V04* ListaFilialAtiva;
};

// Has no pointers, so its 720 bytes are the same in 32-bit and 64-bit builds and a plain byte copy
// is complete.
struct REG_VQQH_FILIAL_V01 {
    // CURRENCY is an integer scaled by 10000: a rate of 12.5 is stored as 125000, and an integer
    // division by 10000 would cut it to 12.
    int64_t AliquotaICMS;  // CURRENCY
    int64_t AliquotaISS;   // CURRENCY
    // This is 32 bits wide, but the stock filter and balance records keep the branch in 16, so a
    // number above 65535 does not survive the move: 65537 would become 1.
    uint32_t PonteiroFilial;
    uint32_t PonteiroUF;
    uint32_t PonteiroMunicipio;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroClienteIntegracao;
    // The four CFOPs stand in the record twice, as 16-bit numbers here and as 8-byte texts in the
    // CodigoCFOP fields. Nothing in the layout ties the two, so a change to one calls for the
    // other.
    uint16_t PonteiroCFOPProduto;
    uint16_t PonteiroCFOPMercadoria;
    uint16_t PonteiroCFOPSubstTributaria;
    uint16_t PonteiroCFOPServico;
    char Codigo[6];
    char RazaoSocial[150];
    char NomeFantasia[40];
    char CnpjCpf[20];
    char InscricaoEstadual[20];
    char InscricaoMunicipal[20];
    char Endereco[60];
    char Numero[6];
    char Bairro[40];
    char ComplementoEndereco[40];
    char Cidade[42];
    char Estado[4];
    char CEP[10];
    char DDD[6];
    char Telefone[10];
    char Fax[10];
    char Titular[60];
    char Email[60];
    char CodigoCFOPProduto[8];
    char CodigoCFOPMercadoria[8];
    char CodigoCFOPSubstTributaria[8];
    char CodigoCFOPServico[8];
    uint8_t TipoPessoa;
    uint8_t ContribuinteIPI;
    uint8_t OptanteSimples;
    uint8_t UtilizaNFeZV;
    uint8_t IncProgConcessaoCreditosLei415908;
    uint8_t ExerceComercioAtacadistaVarejista;
    uint8_t Reservado686[34];
};

// The lot-balance question of one product (and its grade items) in one
// branch; passed by value, no record class.
struct REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 {
    uint32_t PonteiroProduto;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint16_t PonteiroFilial;
    // Because the filter is an argument by value, these bytes are part of the call too: another
    // total would leave caller and callee with different ideas of the argument.
    uint8_t Reservado12[20];
};

// The five numbers form the key together. A memcmp of whole records would also compare the 16
// reserved bytes and so need them equal on both sides; comparing the five fields does not.
struct REG_VQQH_KEY_LOTE_ES_V03 {
    uint32_t PonteiroLocal;
    uint32_t PonteiroForLote;
    uint32_t PonteiroLote;
    uint32_t PonteiroVolume;
    uint32_t PonteiroControleFCI;
    uint8_t Reservado20[16];
};

// Carries codes, names and dates but none of the Ponteiro numbers, so it has to be kept beside the
// REG_VQQH_KEY_LOTE_ES_V03 it belongs to.
struct REG_VQQH_LOTE_ES_V03 {
    // Lot dates take 32 bits here and 16 in REG_VQQH_SALDO_ESTOQUE_V03. Moving from there to here
    // only widens; the other way loses what lies above 65535.
    uint32_t LoteDataFabricacao;
    uint32_t LoteDataValidade;
    uint32_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    char CodigoLocal[12];
    char NomeLocal[52];
    char CodigoForLote[32];
    char NomeForLote[52];
    char NumeroLote[36];
    char NumeroVolume[12];
    // A 36-character value leaves no byte for a terminating zero, so a reader has to stop at the
    // field size or it would run on into the reserved bytes.
    char NumeroFCI[36];
    uint8_t Reservado246[38];
};

// Combines a quantity with the description of its lot in one flat record. The texts are as wide as
// in REG_VQQH_LOTE_ES_V03 but ordered differently, NomeLocal before CodigoLocal for one, so they
// have to be copied field by field and not as a block.
struct REG_VQQH_SALDO_ESTOQUE_V03 {
    int64_t PIUnitario;  // CURRENCY
    // Scaled by 10000 like the price, so their product is scaled twice and needs one division: 2.5
    // units at 3.00 are 25000 * 30000 / 10000 = 75000, which is 7.50.
    int64_t Quantidade;  // CURRENCY
    uint32_t PonteiroVelmoControleFCI;
    uint32_t PonteiroProduto;
    uint32_t PonteiroFornecedor;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    // The grade items end at 34; these two bytes bring PonteiroLocal to 36, a multiple of 4, which
    // one-byte packing would not do by itself.
    uint8_t Reservado34[2];
    uint32_t PonteiroLocal;
    uint32_t PonteiroLote;
    uint32_t PonteiroVolume;
    uint16_t PonteiroFilial;
    uint16_t LoteDataFabricacao;
    uint16_t LoteDataValidade;
    uint16_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    char NomeLocal[52];
    char CodigoLocal[12];
    char NumeroLote[36];
    char NomeVolume[12];
    char NomeForLote[52];
    char CodigoForLote[32];
    char NumeroFCI[36];
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    uint8_t IndicadorPropriedade;
    uint8_t Reservado293[27];
};

// Element of ListaAliquota. Its reserved byte rounds 15 up to 16, so the third entry starts at
// byte 32 and each Aliquota keeps the 8-byte alignment of the array's start.
struct REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01 {
    int64_t Aliquota;  // CURRENCY
    char CodigoAliquota[6];
    uint8_t TipoAliquota;
    uint8_t Reservado15[1];
};

struct REG_VQQH_EMISSOR_ECF_V03 {
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    // Number of entries behind ListaAliquota: 5 rates span 80 bytes. Count and pointer stand far
    // apart in the record and have to be changed together.
    uint32_t QuantAliquotas;
    uint32_t PonteiroCFOPComercialForaEstado;
    uint32_t PonteiroCFOPComercialNoEstado;
    uint32_t CNIEE;
    uint16_t NroCaixa;
    char Codigo[10];
    char Marca[30];
    char Modelo[22];
    char NumeroSerial[30];
    uint8_t ImpressoraTermica;
    // Holds byte 119; without it, the fields from BuscaInfTrocaOperador on would each start one
    // byte earlier.
    uint8_t Reservado119[1];
    uint8_t BuscaInfTrocaOperador;
    uint8_t AbreGaveta;
    uint8_t AtuMovReplicado;
    uint8_t FlagsTEF;
    uint8_t Reservado124[20];
    REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01* ListaAliquota;
};

#pragma pack(pop)

// These lines stand after pack(pop) without harm, since a struct keeps the packing in force where
// it was defined. The numbers are literals, independent of the structs, so a field that changes
// width no longer agrees with them.
VQQH_TAMANHO(REG_VQQH_EMPRESA_V01, 32);
VQQH_OFFSET(REG_VQQH_EMPRESA_V01, Empresa, 0);
VQQH_OFFSET(REG_VQQH_EMPRESA_V01, Reservado24, 24);

VQQH_TAMANHO(REG_VQQH_TIPOS_REVEVUVO_V01, 40);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, CodigoCliente, 0);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, MesLut, 4);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, DataLimiteMPE, 8);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoContabil, 12);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoFiscal, 13);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoGerenciador, 14);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoFinanceiro, 15);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoEstoque, 16);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoComercial, 17);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoECF, 18);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoProducao, 19);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoManuvel, 20);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, VelmoMPE, 21);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiNfEletronica, 22);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiNFEletronica_Servico, 23);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiConectorNFe, 24);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiNFeZV, 25);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVbPivo, 26);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, TipoLut, 27);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, Reservado28, 28);

// 40 fixed bytes plus an 8-byte pointer; with 4-byte pointers the record would take 44.
VQQH_TAMANHO(REG_VQQH_INICIALIZACAO_IN_V01, 48);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, Empresa, 0);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, CodigoModulo, 24);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, PonteiroUsuario, 28);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, NumeroSessao, 32);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, NumeroModulo, 36);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, QuantidadeControle, 38);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, ListaControle, 40);

VQQH_TAMANHO(REG_VQQH_INICIALIZACAO_OUT_V01, 228);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, RazaoSocial, 0);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, NomeUsuario, 150);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, TiposRevevuvo, 168);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, NumeroSessao, 208);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, VersaoAtual, 212);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, QuantidadeControle, 214);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, Supervisor, 216);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, TestarEnter, 217);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, Reservado218, 218);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, ListaControle, 220);

VQQH_TAMANHO(REG_VQQH_USUARIO_FILIAL_V04, 4);
VQQH_OFFSET(REG_VQQH_USUARIO_FILIAL_V04, PonteiroFilial, 0);

VQQH_TAMANHO(REG_VQQH_USUARIO_V04, 108);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, PonteiroUsuario, 0);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, PonteiroVendedor, 4);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, QuantidadeFilialAtiva, 8);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Nome, 10);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Apelido, 50);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Senha, 68);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, TestarEnter, 86);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, UsuarioSupervisor, 87);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Excluido, 88);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Reservado89, 89);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, ListaFilialAtiva, 100);

VQQH_TAMANHO(REG_VQQH_FILIAL_V01, 720);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, AliquotaICMS, 0);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, AliquotaISS, 8);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroFilial, 16);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroUF, 20);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroMunicipio, 24);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoMunicipioIBGE, 28);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroClienteIntegracao, 32);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPProduto, 36);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPMercadoria, 38);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPSubstTributaria, 40);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPServico, 42);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Codigo, 44);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, RazaoSocial, 50);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, NomeFantasia, 200);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CnpjCpf, 240);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, InscricaoEstadual, 260);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, InscricaoMunicipal, 280);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Endereco, 300);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Numero, 360);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Bairro, 366);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, ComplementoEndereco, 406);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Cidade, 446);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Estado, 488);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CEP, 492);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, DDD, 502);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Telefone, 508);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Fax, 518);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Titular, 528);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Email, 588);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPProduto, 648);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPMercadoria, 656);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPSubstTributaria, 664);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPServico, 672);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, TipoPessoa, 680);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, ContribuinteIPI, 681);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, OptanteSimples, 682);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, UtilizaNFeZV, 683);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, IncProgConcessaoCreditosLei415908, 684);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, ExerceComercioAtacadistaVarejista, 685);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Reservado686, 686);

VQQH_TAMANHO(REG_VQQH_FILTRO_SALDO_ESTOQUE_V02, 32);
VQQH_OFFSET(REG_VQQH_FILTRO_SALDO_ESTOQUE_V02, PonteiroItemGrade1, 4);
VQQH_OFFSET(REG_VQQH_FILTRO_SALDO_ESTOQUE_V02, PonteiroItemGrade3, 8);
VQQH_OFFSET(REG_VQQH_FILTRO_SALDO_ESTOQUE_V02, PonteiroFilial, 10);

VQQH_TAMANHO(REG_VQQH_KEY_LOTE_ES_V03, 36);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroLocal, 0);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroForLote, 4);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroLote, 8);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroVolume, 12);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroControleFCI, 16);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, Reservado20, 20);

VQQH_TAMANHO(REG_VQQH_LOTE_ES_V03, 284);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteDataFabricacao, 0);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteDataValidade, 4);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteDataEntrada, 8);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteNumeroDias, 12);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, CodigoLocal, 14);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NomeLocal, 26);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, CodigoForLote, 78);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NomeForLote, 110);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NumeroLote, 162);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NumeroVolume, 198);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NumeroFCI, 210);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, Reservado246, 246);

// 293 + 27 = 320, a multiple of 8, so in an array the two 64-bit values of each record keep the
// alignment of the first.
VQQH_TAMANHO(REG_VQQH_SALDO_ESTOQUE_V03, 320);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PIUnitario, 0);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, Quantidade, 8);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroVelmoControleFCI, 16);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroProduto, 20);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroFornecedor, 24);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroItemGrade1, 28);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroItemGrade2, 30);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroItemGrade3, 32);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, Reservado34, 34);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroLocal, 36);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroLote, 40);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroVolume, 44);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroFilial, 48);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteDataFabricacao, 50);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteDataValidade, 52);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteDataEntrada, 54);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteNumeroDias, 56);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NomeLocal, 58);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, CodigoLocal, 110);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NumeroLote, 122);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NomeVolume, 158);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NomeForLote, 170);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, CodigoForLote, 222);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NumeroFCI, 254);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, TipoProducao, 290);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, ConteudoImportado, 291);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, IndicadorPropriedade, 292);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, Reservado293, 293);

VQQH_TAMANHO(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, 16);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, Aliquota, 0);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, CodigoAliquota, 8);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, TipoAliquota, 14);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, Reservado15, 15);

VQQH_TAMANHO(REG_VQQH_EMISSOR_ECF_V03, 152);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroECF, 0);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroFilial, 4);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, QuantAliquotas, 8);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroCFOPComercialForaEstado, 12);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroCFOPComercialNoEstado, 16);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, CNIEE, 20);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, NroCaixa, 24);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Codigo, 26);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Marca, 36);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Modelo, 66);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, NumeroSerial, 88);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, ImpressoraTermica, 118);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Reservado119, 119);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, BuscaInfTrocaOperador, 120);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, AbreGaveta, 121);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, AtuMovReplicado, 122);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, FlagsTEF, 123);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Reservado124, 124);
// The one offset here with a pointer behind it. 144 is a multiple of 8, so this pointer is aligned
// within the record, unlike those at 100 in the user record and 220 in the session answer.
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, ListaAliquota, 144);
