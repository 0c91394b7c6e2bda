/*
 * Fixes the byte layout of one branch record and wraps it in a class of getters and setters. The
 * packed struct is the raw image, and the size and offset lines after it state where its fields
 * sit. The class adds no data members of its own: each VB_CAMPO or VB_CAMPO_TEXTO line names a
 * struct field, and the accessors work on the record that GetDados exposes. A change to a field
 * therefore touches three places, the struct, its offset line and its accessor line.
 */
#pragma once
// One branch of the company: identity, address, tax registrations and default
// CFOP codes. Filled by the ERP import; the programs only read it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// The fields use fixed-width integers and char arrays, so the image is the same in 32-bit and
// 64-bit builds. Packing to one byte rules out padding, so an offset is the sum of the sizes
// before it: six 4-byte numbers and four 2-byte numbers put Codigo at 24 + 8 = 32.
struct _REG_QH_FILIALPS {
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoMunicipio;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroVelmoClienteIntegracao;
    uint32_t PonteiroClienteIntegracao;
    // These four are 16 bits wide, unlike the 32-bit numbers above, so a value over 65535 does not
    // fit.
    uint16_t PonteiroVelmoCFOPProduto;
    uint16_t PonteiroVelmoCFOPMercadoria;
    uint16_t PonteiroVelmoCFOPSubstTributaria;
    uint16_t PonteiroVelmoCFOPServico;
    char Codigo[6];
    // Text fields give up one byte to the closing zero, so 150 bytes hold a name of at most 149
    // characters.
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
    // A postcode written as 00000-000 takes nine characters and fills this field exactly with its
    // zero.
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
    // Not limited to 0 and 1: the full byte is kept, and a value such as 2 reads back as 2.
    uint8_t OptanteSimples;
    uint8_t UtilizaNFeZV;
    uint8_t IncProgConcessaoCreditosLei415908;
    uint8_t ExerceComercioAtacadistaVarejista;
    // The number in the name is the offset where the reserve starts. A new field placed here must
    // shrink the reserve by its own size, so that the total stays 674 + 198 = 872.
    uint8_t Reservado674[198];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILIALPS, 872);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoFilial, 4);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoMunicipio, 8);
VB_OFFSET(_REG_QH_FILIALPS, CodigoMunicipioIBGE, 12);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoClienteIntegracao, 16);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroClienteIntegracao, 20);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPProduto, 24);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPMercadoria, 26);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPSubstTributaria, 28);
VB_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPServico, 30);
VB_OFFSET(_REG_QH_FILIALPS, Codigo, 32);
VB_OFFSET(_REG_QH_FILIALPS, RazaoSocial, 38);
VB_OFFSET(_REG_QH_FILIALPS, NomeFantasia, 188);
VB_OFFSET(_REG_QH_FILIALPS, CnpjCpf, 228);
VB_OFFSET(_REG_QH_FILIALPS, InscricaoEstadual, 248);
VB_OFFSET(_REG_QH_FILIALPS, InscricaoMunicipal, 268);
VB_OFFSET(_REG_QH_FILIALPS, Endereco, 288);
VB_OFFSET(_REG_QH_FILIALPS, Numero, 348);
VB_OFFSET(_REG_QH_FILIALPS, Bairro, 354);
VB_OFFSET(_REG_QH_FILIALPS, ComplementoEndereco, 394);
VB_OFFSET(_REG_QH_FILIALPS, Cidade, 434);
VB_OFFSET(_REG_QH_FILIALPS, Estado, 476);
VB_OFFSET(_REG_QH_FILIALPS, CEP, 480);
VB_OFFSET(_REG_QH_FILIALPS, DDD, 490);
VB_OFFSET(_REG_QH_FILIALPS, Telefone, 496);
VB_OFFSET(_REG_QH_FILIALPS, Fax, 506);
VB_OFFSET(_REG_QH_FILIALPS, Titular, 516);
VB_OFFSET(_REG_QH_FILIALPS, Email, 576);
VB_OFFSET(_REG_QH_FILIALPS, CodigoCFOPProduto, 636);
VB_OFFSET(_REG_QH_FILIALPS, CodigoCFOPMercadoria, 644);
VB_OFFSET(_REG_QH_FILIALPS, CodigoCFOPSubstTributaria, 652);
VB_OFFSET(_REG_QH_FILIALPS, CodigoCFOPServico, 660);
VB_OFFSET(_REG_QH_FILIALPS, TipoPessoa, 668);
VB_OFFSET(_REG_QH_FILIALPS, ContribuinteIPI, 669);
VB_OFFSET(_REG_QH_FILIALPS, OptanteSimples, 670);
VB_OFFSET(_REG_QH_FILIALPS, UtilizaNFeZV, 671);
VB_OFFSET(_REG_QH_FILIALPS, IncProgConcessaoCreditosLei415908, 672);
VB_OFFSET(_REG_QH_FILIALPS, ExerceComercioAtacadistaVarejista, 673);

// Accessor names come from the field names, as in SetRazaoSocial and GetRazaoSocial, so renaming a
// struct field also renames the calls that use it.
class CQHDadosFilial : public CQHDadosReg<_REG_QH_FILIALPS> {
public:
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoMunicipio);
    VB_CAMPO(uint32_t, CodigoMunicipioIBGE);
    VB_CAMPO(uint32_t, PonteiroVelmoClienteIntegracao);
    VB_CAMPO(uint32_t, PonteiroClienteIntegracao);
    VB_CAMPO(uint16_t, PonteiroVelmoCFOPProduto);
    VB_CAMPO(uint16_t, PonteiroVelmoCFOPMercadoria);
    VB_CAMPO(uint16_t, PonteiroVelmoCFOPSubstTributaria);
    VB_CAMPO(uint16_t, PonteiroVelmoCFOPServico);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(RazaoSocial);
    VB_CAMPO_TEXTO(NomeFantasia);
    VB_CAMPO_TEXTO(CnpjCpf);
    VB_CAMPO_TEXTO(InscricaoEstadual);
    VB_CAMPO_TEXTO(InscricaoMunicipal);
    VB_CAMPO_TEXTO(Endereco);
    VB_CAMPO_TEXTO(Numero);
    VB_CAMPO_TEXTO(Bairro);
    VB_CAMPO_TEXTO(ComplementoEndereco);
    VB_CAMPO_TEXTO(Cidade);
    VB_CAMPO_TEXTO(Estado);
    VB_CAMPO_TEXTO(CEP);
    VB_CAMPO_TEXTO(DDD);
    VB_CAMPO_TEXTO(Telefone);
    VB_CAMPO_TEXTO(Fax);
    VB_CAMPO_TEXTO(Titular);
    VB_CAMPO_TEXTO(Email);
    VB_CAMPO_TEXTO(CodigoCFOPProduto);
    VB_CAMPO_TEXTO(CodigoCFOPMercadoria);
    VB_CAMPO_TEXTO(CodigoCFOPSubstTributaria);
    VB_CAMPO_TEXTO(CodigoCFOPServico);
    VB_CAMPO(uint8_t, TipoPessoa);
    VB_CAMPO(uint8_t, ContribuinteIPI);
    VB_CAMPO(uint8_t, OptanteSimples);
    VB_CAMPO(uint8_t, UtilizaNFeZV);
    VB_CAMPO(uint8_t, IncProgConcessaoCreditosLei415908);
    VB_CAMPO(uint8_t, ExerceComercioAtacadistaVarejista);
};
