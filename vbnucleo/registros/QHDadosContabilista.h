/*
 * Describes an accountant as a packed 504-byte struct, one number followed by fixed-width texts,
 * reached through the class's accessors. The widths belong to this record alone: CEP has 10 bytes
 * here and 18 in the client record, so a text taken from one may not fit the other.
 */
#pragma once
// An accountant of the company, from the ERP, for the tax-authority files.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CONTABILISTAPS {
    uint32_t CodigoMunicipioIBGE;
    char Nome[60];
    // CPF and CNPJ have a field each, with room for the punctuated forms of 14 and 18 characters.
    char CPF[16];
    char CNPJ[20];
    char CRC[16];
    // The form 00000-000 has 9 characters, so with its terminator it fills the field exactly.
    char CEP[10];
    char Endereco[60];
    // Text, so a number with a letter fits, up to 5 characters and the terminator.
    char NumeroEndereco[6];
    char ComplementoEndereco[40];
    char Bairro[40];
    char NomeCidade[42];
    char UF[4];
    char Telefone[10];
    char Fax[10];
    char Email[60];
    uint8_t Reservado398[106];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CONTABILISTAPS, 504);
VB_OFFSET(_REG_QH_CONTABILISTAPS, CodigoMunicipioIBGE, 0);
VB_OFFSET(_REG_QH_CONTABILISTAPS, Nome, 4);
VB_OFFSET(_REG_QH_CONTABILISTAPS, CPF, 64);
VB_OFFSET(_REG_QH_CONTABILISTAPS, CNPJ, 80);
VB_OFFSET(_REG_QH_CONTABILISTAPS, CRC, 100);
VB_OFFSET(_REG_QH_CONTABILISTAPS, CEP, 116);
VB_OFFSET(_REG_QH_CONTABILISTAPS, Endereco, 126);
VB_OFFSET(_REG_QH_CONTABILISTAPS, NumeroEndereco, 186);
VB_OFFSET(_REG_QH_CONTABILISTAPS, ComplementoEndereco, 192);
VB_OFFSET(_REG_QH_CONTABILISTAPS, Bairro, 232);
VB_OFFSET(_REG_QH_CONTABILISTAPS, NomeCidade, 272);
VB_OFFSET(_REG_QH_CONTABILISTAPS, UF, 314);
VB_OFFSET(_REG_QH_CONTABILISTAPS, Telefone, 318);
VB_OFFSET(_REG_QH_CONTABILISTAPS, Fax, 328);
VB_OFFSET(_REG_QH_CONTABILISTAPS, Email, 338);

class CQHDadosContabilista : public CQHDadosReg<_REG_QH_CONTABILISTAPS> {
public:
    ~CQHDadosContabilista() override;

    VB_CAMPO(uint32_t, CodigoMunicipioIBGE);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(CPF);
    VB_CAMPO_TEXTO(CNPJ);
    VB_CAMPO_TEXTO(CRC);
    VB_CAMPO_TEXTO(CEP);
    VB_CAMPO_TEXTO(Endereco);
    VB_CAMPO_TEXTO(NumeroEndereco);
    VB_CAMPO_TEXTO(ComplementoEndereco);
    VB_CAMPO_TEXTO(Bairro);
    VB_CAMPO_TEXTO(NomeCidade);
    VB_CAMPO_TEXTO(UF);
    VB_CAMPO_TEXTO(Telefone);
    VB_CAMPO_TEXTO(Fax);
    VB_CAMPO_TEXTO(Email);
};
