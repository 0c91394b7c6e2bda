#pragma once
// Filter and key structs of the ERP master-data searches that no record class
// carries: the user, equipment, brand and model and invoice searches, and a
// product as the ERP names it. Kept here so the data channel can lay them out.

#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
// A product as the ERP names it: product pointer and the items of its grades.
struct _REG_QH_KEY_PRODUTO_SERVICOSPS {
    uint32_t PonteiroVelmoProdutoServico;
    uint16_t PonteiroVelmoItemGrade1;
    uint16_t PonteiroVelmoItemGrade2;
    uint16_t PonteiroVelmoItemGrade3;
    uint8_t TipoProdutoServico;
    uint8_t Reservado11;
};
// The user search's filter: position, ERP key, branch (0 = any), login name
// and the password to check when VerificaSenha is set.
struct _REG_QH_FILTRO_USUARIOPS {
    uint32_t PonteiroUsuario;
    uint32_t PonteiroVelmoUsuario;
    uint32_t PonteiroFilial;
    char Apelido[18];
    char Senha[18];
    uint8_t VerificaSenha;
    uint8_t Reservado49[15];
};
// The equipment search's filter: ERP pointer and code text (0 / empty = any).
struct _REG_QH_FILTRO_EQUIPAMENTOPS {
    uint32_t PonteiroVelmoEquipamento;
    char Codigo[36];
};
// The brand and model search's filter: ERP pointer, the kind mask (a record
// passes when its kind shares a bit with it) and the code text.
struct _REG_QH_FILTRO_MARCA_MODELOPS {
    uint32_t PonteiroVelmo;
    uint16_t TamanhoCodigo;
    uint8_t Tipos;
    uint8_t Reservado7[25];
    char* Codigo;
};
// The invoice list's filter: a movement's composite key whose integration
// record limits the search, a branch position, the first and last dates
// (yyyymmdd) and six option bytes handed to the ERP (0 = none).
struct _REG_QH_FILTRO_NOTA_FISCALPS {
    uint64_t ChaveMovimento;
    uint32_t PonteiroFilial;
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint8_t Opcoes[6];
    uint8_t Reservado26[6];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_NOTA_FISCALPS, 32);
VB_OFFSET(_REG_QH_FILTRO_NOTA_FISCALPS, Opcoes, 20);
VB_TAMANHO(_REG_QH_FILTRO_EQUIPAMENTOPS, 40);
VB_OFFSET(_REG_QH_FILTRO_MARCA_MODELOPS, Codigo, 32);
VB_TAMANHO(_REG_QH_KEY_PRODUTO_SERVICOSPS, 12);
VB_TAMANHO(_REG_QH_FILTRO_USUARIOPS, 64);
VB_OFFSET(_REG_QH_FILTRO_USUARIOPS, Senha, 30);
VB_OFFSET(_REG_QH_FILTRO_USUARIOPS, VerificaSenha, 48);
