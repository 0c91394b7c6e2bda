/*
 * Fixes the byte layout of four record types as plain structs without any reading or writing code.
 * A user record points to its branches through a start position and a count into the user-branch
 * records, and these in turn point to branch records. One-byte packing makes an offset the sum of
 * the widths before it, and the checks at the end state the expected sizes and offsets. Reserved
 * fields are named after their own offset, so new fields have to come out of them without moving
 * the rest.
 */
#pragma once
// Disk records of the company, its branches and users as the ERP update run
// writes them ("QHEMPRES.DAT", "QHFILIAL.DAT", "QHUSUARI.DAT", "QHUSUFIL.DAT").
// Byte-exact: the files of older installations are read as they stand.
// "PonteiroVelmo*" fields hold ERP record numbers; the other "Ponteiro*"
// fields hold positions in the local files, filled after the run.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
// Three four-byte numbers and one two-byte number put the name at 14; the sixteen one-byte fields
// then run from 164 to 179, and 180 + 332 = 512.
struct REG_QH_EMPRESA {
    uint32_t CodigoCliente;
    uint32_t MesLut;
    uint32_t DataLimiteMPE;  // as the ERP gives it
    uint16_t VersaoVelmo;
    char RazaoSocial[150];
    uint8_t PossuiVelmoContabil;
    uint8_t PossuiVelmoFiscal;
    uint8_t PossuiVelmoGerenciador;
    uint8_t PossuiVelmoFinanceiro;
    uint8_t PossuiVelmoEstoque;
    uint8_t PossuiVelmoComercial;
    uint8_t PossuiVelmoManuvel;
    uint8_t PossuiVelmoECF;
    uint8_t PossuiVelmoProducao;
    uint8_t VelmoMPE;
    uint8_t PossuiNfEletronica;
    uint8_t PossuiNFEletronica_Servico;
    uint8_t PossuiConectorNFe;
    uint8_t PossuiNFeZV;
    uint8_t PossuiVbPivo;
    uint8_t TipoLut;
    uint8_t Reservado180[332];
};

// Numbers fill bytes 0 to 31, text 32 to 667 and one-byte fields 668 to 674; the 77 reserved bytes
// end the record at 752.
struct REG_QH_FILIAL {
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoUF;
    uint32_t PonteiroVelmoMunicipio;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroVelmoClienteIntegracao;
    uint32_t PonteiroClienteIntegracao;
    // These four ERP pointers are two bytes wide, unlike the four-byte ones above, so they hold at
    // most 65,535. Their order, product, goods, tax substitution and service, is repeated by the
    // four code texts at 636 to 667.
    uint16_t PonteiroVelmoCFOPProduto;
    uint16_t PonteiroVelmoCFOPMercadoria;
    uint16_t PonteiroVelmoCFOPSubstTributaria;
    uint16_t PonteiroVelmoCFOPServico;
    char Codigo[6];
    char RazaoSocial[150];
    char NomeFantasia[40];
    char CnpjCpf[20];
    char InscricaoEstadual[20];
    char InscricaoMunicipal[20];
    char Endereco[60];
    // Kept as text, unlike the numeric Numero of REG_QH_CLIENTE, so the two cannot be copied
    // across without conversion.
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
    uint8_t Excluido;
    uint8_t IncProgConcessaoCreditosLei415908;
    uint8_t ExerceComercioAtacadistaVarejista;
    uint8_t Reservado675[77];
};

// Sixteen bytes of pointers and the two-byte count put the text at 18, and the three flags follow
// it at 94 to 96.
struct REG_QH_USUARIO {
    uint32_t PonteiroVelmoUsuario;
    uint32_t PonteiroVelmoVendedor;
    uint32_t PonteiroVendedor;
    uint32_t PrimeiraFilial;      // position of the first user-branch record
    // Read together with PrimeiraFilial: a start of 5 and a count of 3 mean user-branch records 5,
    // 6 and 7.
    uint16_t QuantidadeFiliais;
    char Apelido[18];
    char Nome[40];
    // The 18 bytes stay in place although unused for a password, because removing them would move
    // TestarEnter and the flags after it away from their offsets in existing files.
    char Senha[18];  // always zero: passwords live only as hashes
    uint8_t TestarEnter;
    uint8_t UsuarioSupervisor;
    uint8_t Excluido;
    uint8_t Reservado97[87];
};

// Links a user to one branch, by local position and by ERP number.
struct REG_QH_USUARIO_FILIAL {
    uint32_t PonteiroFilial;
    // Two bytes here but four in REG_QH_FILIAL, so comparing the two means widening this one.
    uint16_t PonteiroVelmoFilial;
    uint8_t Reservado6[2];
};
#pragma pack(pop)

// 14 + 150 + 16 + 332 = 512.
VB_TAMANHO(REG_QH_EMPRESA, 512);
VB_OFFSET(REG_QH_EMPRESA, MesLut, 4);
VB_OFFSET(REG_QH_EMPRESA, DataLimiteMPE, 8);
VB_OFFSET(REG_QH_EMPRESA, VersaoVelmo, 12);
VB_OFFSET(REG_QH_EMPRESA, RazaoSocial, 14);
VB_OFFSET(REG_QH_EMPRESA, PossuiVelmoContabil, 164);
VB_OFFSET(REG_QH_EMPRESA, PossuiVelmoManuvel, 170);
VB_OFFSET(REG_QH_EMPRESA, PossuiVelmoECF, 171);
VB_OFFSET(REG_QH_EMPRESA, PossuiVelmoProducao, 172);
VB_OFFSET(REG_QH_EMPRESA, VelmoMPE, 173);
VB_OFFSET(REG_QH_EMPRESA, TipoLut, 179);

VB_TAMANHO(REG_QH_FILIAL, 752);
VB_OFFSET(REG_QH_FILIAL, PonteiroVelmoUF, 4);
VB_OFFSET(REG_QH_FILIAL, CodigoMunicipioIBGE, 12);
VB_OFFSET(REG_QH_FILIAL, PonteiroVelmoClienteIntegracao, 16);
VB_OFFSET(REG_QH_FILIAL, PonteiroClienteIntegracao, 20);
VB_OFFSET(REG_QH_FILIAL, PonteiroVelmoCFOPProduto, 24);
VB_OFFSET(REG_QH_FILIAL, PonteiroVelmoCFOPServico, 30);
VB_OFFSET(REG_QH_FILIAL, Codigo, 32);
VB_OFFSET(REG_QH_FILIAL, RazaoSocial, 38);
VB_OFFSET(REG_QH_FILIAL, NomeFantasia, 188);
VB_OFFSET(REG_QH_FILIAL, CnpjCpf, 228);
VB_OFFSET(REG_QH_FILIAL, InscricaoEstadual, 248);
VB_OFFSET(REG_QH_FILIAL, InscricaoMunicipal, 268);
VB_OFFSET(REG_QH_FILIAL, Endereco, 288);
VB_OFFSET(REG_QH_FILIAL, Numero, 348);
VB_OFFSET(REG_QH_FILIAL, Bairro, 354);
VB_OFFSET(REG_QH_FILIAL, ComplementoEndereco, 394);
VB_OFFSET(REG_QH_FILIAL, Cidade, 434);
VB_OFFSET(REG_QH_FILIAL, Estado, 476);
VB_OFFSET(REG_QH_FILIAL, CEP, 480);
VB_OFFSET(REG_QH_FILIAL, DDD, 490);
VB_OFFSET(REG_QH_FILIAL, Telefone, 496);
VB_OFFSET(REG_QH_FILIAL, Fax, 506);
VB_OFFSET(REG_QH_FILIAL, Titular, 516);
VB_OFFSET(REG_QH_FILIAL, Email, 576);
// 576 + 60 = 636; from here the four code texts follow at steps of eight, up to 668.
VB_OFFSET(REG_QH_FILIAL, CodigoCFOPProduto, 636);
VB_OFFSET(REG_QH_FILIAL, CodigoCFOPMercadoria, 644);
VB_OFFSET(REG_QH_FILIAL, CodigoCFOPSubstTributaria, 652);
VB_OFFSET(REG_QH_FILIAL, CodigoCFOPServico, 660);
VB_OFFSET(REG_QH_FILIAL, TipoPessoa, 668);
VB_OFFSET(REG_QH_FILIAL, Excluido, 672);
VB_OFFSET(REG_QH_FILIAL, ExerceComercioAtacadistaVarejista, 674);

VB_TAMANHO(REG_QH_USUARIO, 184);
VB_OFFSET(REG_QH_USUARIO, PonteiroVendedor, 8);
VB_OFFSET(REG_QH_USUARIO, PrimeiraFilial, 12);
VB_OFFSET(REG_QH_USUARIO, QuantidadeFiliais, 16);
VB_OFFSET(REG_QH_USUARIO, Apelido, 18);
VB_OFFSET(REG_QH_USUARIO, Nome, 36);
// 36 + 40 = 76, and the 18 bytes of the field lead to 94, the next offset stated.
VB_OFFSET(REG_QH_USUARIO, Senha, 76);
VB_OFFSET(REG_QH_USUARIO, TestarEnter, 94);
VB_OFFSET(REG_QH_USUARIO, UsuarioSupervisor, 95);
VB_OFFSET(REG_QH_USUARIO, Excluido, 96);

// 4 + 2 + 2 reserved bytes give 8, so the position of the next record stays a multiple of four.
VB_TAMANHO(REG_QH_USUARIO_FILIAL, 8);
VB_OFFSET(REG_QH_USUARIO_FILIAL, PonteiroVelmoFilial, 4);
