/*
 * Maps a client to a packed 552-byte struct and exposes it through typed accessors. The eight
 * 32-bit numbers fill bytes 0 to 31, the texts follow up to 443 and four one-byte fields end at
 * 447, with a reserve behind them. The record owns no lists, so the struct holds the whole client
 * and the class declares no copy functions of its own.
 */
#pragma once
// A client from the ERP: identity, address, registrations, default price tables
// and payment, and the blocked-sale flag. The programs only read it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CLIENTEPS {
    uint32_t PonteiroCliente;
    uint32_t PonteiroVelmoCliente;
    // The client, price table and payment references are 32-bit numbers despite the name Ponteiro;
    // they cannot be followed as addresses.
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t Numero;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroFormaPagamento;
    uint32_t PonteiroCondicaoPagamento;
    // One field for both documents: a punctuated CNPJ has 18 characters and a CPF 14, so either
    // fits in 20 bytes. TipoPessoa tells which one it is.
    char CnpjCpf[20];
    char Codigo[12];
    char Nome[52];
    char Endereco[42];
    char Bairro[22];
    char Complemento[22];
    char NomeCidade[42];
    // Two letters and a terminator use three bytes; the fourth keeps the next field on an even
    // offset, 248.
    char SiglaEstado[4];
    char InscricaoEstadual[22];
    char InscricaoSuframa[10];
    char CEP[18];
    char InscricaoMunicipal[22];
    char CEI[14];
    char InscricaoEstadualSub[20];
    char Fone1[12];
    char Fax[12];
    char Email[66];
    uint8_t Brasil;
    uint8_t SemNumero;
    // Only carries the flag: nothing in this record refuses a sale, that is left to the code that
    // reads it.
    uint8_t VendaBloqueada;
    // Holds the letter's character code, so compare it with 'F' or 'J'; a zeroed record has 0
    // here, which is neither.
    uint8_t TipoPessoa;  // 'F' natural person (CPF), 'J' legal entity (CNPJ)
    // 448 + 104 = 552: a field added here must shorten the reserve by its own size.
    uint8_t Reservado448[104];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CLIENTEPS, 552);
VB_OFFSET(_REG_QH_CLIENTEPS, PonteiroCliente, 0);
VB_OFFSET(_REG_QH_CLIENTEPS, PonteiroVelmoCliente, 4);
VB_OFFSET(_REG_QH_CLIENTEPS, PonteiroTabPrecoProduto, 8);
VB_OFFSET(_REG_QH_CLIENTEPS, PonteiroTabPrecoServico, 12);
VB_OFFSET(_REG_QH_CLIENTEPS, Numero, 16);
VB_OFFSET(_REG_QH_CLIENTEPS, CodigoMunicipioIBGE, 20);
VB_OFFSET(_REG_QH_CLIENTEPS, PonteiroFormaPagamento, 24);
VB_OFFSET(_REG_QH_CLIENTEPS, PonteiroCondicaoPagamento, 28);
VB_OFFSET(_REG_QH_CLIENTEPS, CnpjCpf, 32);
VB_OFFSET(_REG_QH_CLIENTEPS, Codigo, 52);
VB_OFFSET(_REG_QH_CLIENTEPS, Nome, 64);
VB_OFFSET(_REG_QH_CLIENTEPS, Endereco, 116);
VB_OFFSET(_REG_QH_CLIENTEPS, Bairro, 158);
VB_OFFSET(_REG_QH_CLIENTEPS, Complemento, 180);
VB_OFFSET(_REG_QH_CLIENTEPS, NomeCidade, 202);
VB_OFFSET(_REG_QH_CLIENTEPS, SiglaEstado, 244);
VB_OFFSET(_REG_QH_CLIENTEPS, InscricaoEstadual, 248);
VB_OFFSET(_REG_QH_CLIENTEPS, InscricaoSuframa, 270);
VB_OFFSET(_REG_QH_CLIENTEPS, CEP, 280);
VB_OFFSET(_REG_QH_CLIENTEPS, InscricaoMunicipal, 298);
VB_OFFSET(_REG_QH_CLIENTEPS, CEI, 320);
VB_OFFSET(_REG_QH_CLIENTEPS, InscricaoEstadualSub, 334);
VB_OFFSET(_REG_QH_CLIENTEPS, Fone1, 354);
VB_OFFSET(_REG_QH_CLIENTEPS, Fax, 366);
VB_OFFSET(_REG_QH_CLIENTEPS, Email, 378);
VB_OFFSET(_REG_QH_CLIENTEPS, Brasil, 444);
VB_OFFSET(_REG_QH_CLIENTEPS, SemNumero, 445);
VB_OFFSET(_REG_QH_CLIENTEPS, VendaBloqueada, 446);
VB_OFFSET(_REG_QH_CLIENTEPS, TipoPessoa, 447);

class CQHDadosCliente : public CQHDadosReg<_REG_QH_CLIENTEPS> {
public:
    ~CQHDadosCliente() override;

    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroVelmoCliente);
    VB_CAMPO(uint32_t, PonteiroTabPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabPrecoServico);
    VB_CAMPO(uint32_t, Numero);
    VB_CAMPO(uint32_t, CodigoMunicipioIBGE);
    VB_CAMPO(uint32_t, PonteiroFormaPagamento);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagamento);
    VB_CAMPO_TEXTO(CnpjCpf);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(Endereco);
    VB_CAMPO_TEXTO(Bairro);
    VB_CAMPO_TEXTO(Complemento);
    VB_CAMPO_TEXTO(NomeCidade);
    VB_CAMPO_TEXTO(SiglaEstado);
    VB_CAMPO_TEXTO(InscricaoEstadual);
    VB_CAMPO_TEXTO(InscricaoSuframa);
    VB_CAMPO_TEXTO(CEP);
    VB_CAMPO_TEXTO(InscricaoMunicipal);
    VB_CAMPO_TEXTO(CEI);
    VB_CAMPO_TEXTO(InscricaoEstadualSub);
    VB_CAMPO_TEXTO(Fone1);
    VB_CAMPO_TEXTO(Fax);
    VB_CAMPO_TEXTO(Email);
    VB_CAMPO(uint8_t, Brasil);
    VB_CAMPO(uint8_t, SemNumero);
    VB_CAMPO(uint8_t, VendaBloqueada);
    VB_CAMPO(uint8_t, TipoPessoa);
};
