/*
 * Gives one invoice line a fixed packed record of 648 bytes and a class with accessors over it.
 * The record holds no pointers, so a plain copy of its bytes is complete and an invoice can lay
 * its items end to end in one array. Products and services share the layout, with
 * TipoProdutoServico telling them apart.
 */
#pragma once
// One item of an invoice from the ERP, a product or a service, with its taxes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Amounts, quantities and rates are all CY, which counts ten-thousandths: a quantity of 2.5 is
// stored as 25000 and a rate of 7.6 as 76000. The tax groups for goods and for services are both
// present in each item, whichever kind it is.
struct _REG_QH_NOTA_FISCAL_ITEMPS {
    CY ValorTotalBruto;
    CY ValorTotalLiquido;
    CY ValorDescontoUnitario;
    CY ValorDescontoTotal;
    CY Quantidade;
    CY AliquotaICMS;
    CY AliquotaICMSST;
    CY AliquotaISS;
    CY AliquotaIPI;
    CY AliquotaPIS;
    CY AliquotaCOFINS;
    CY ValorICMS;
    CY ValorICMSST;
    CY ValorISS;
    CY ValorIPI;
    CY ValorPIS;
    CY ValorCOFINS;
    CY ValorBaseCalculoICMS;
    CY ValorBaseCalculoICMSST;
    CY ValorBaseCalculoISS;
    CY ValorBaseCalculoIPI;
    CY ValorBaseCalculoPIS;
    CY ValorBaseCalculoCOFINS;
    CY ValorAliquotaPIS;
    CY ValorAliquotaCOFINS;
    CY ValorReducaoBaseCalculoICMS;
    uint32_t NumeroSequencia;
    // These Ponteiro fields are 4-byte and 2-byte numbers, too narrow for an address in a 64-bit
    // build, so they must not be dereferenced.
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroVelmoProdutoServico;
    uint16_t PonteiroVelmoGrade1;
    uint16_t PonteiroVelmoGrade2;
    uint16_t PonteiroVelmoGrade3;
    // Held as a number, so a code written "01" is stored as 1 and its leading zero has to be put
    // back when two digits are wanted. SituacaoTributaria, by contrast, is text and keeps a value
    // such as "060" intact.
    uint16_t CSTPIS;
    uint16_t CSTCOFINS;
    // Text rather than a number, since the code may be written with its dot, as in "5.102".
    char ClassificacaoCFOP[22];
    char CodigoTributacaoIPI[4];
    char CodigoTributacaoISS[4];
    char Complemento[254];
    char SituacaoTributaria[12];    // ICMS CST
    uint8_t TipoProdutoServico;     // 'P' product, 'S' service
    uint8_t IndicadorMovimentacao;  // EFD C170 IND_MOV
    // Filler from offset 528 up to 648. A new field should take its bytes from here, so that the
    // record size and the offsets before it stay the same.
    uint8_t Reservado528[120];
};
#pragma pack(pop)
// The size is also the stride of the flattened item array: item 2 starts at 2 * 648 = 1296.
// Changing it would misplace each item after the first for code built with the old size.
VB_TAMANHO(_REG_QH_NOTA_FISCAL_ITEMPS, 648);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorTotalBruto, 0);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorTotalLiquido, 8);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorDescontoUnitario, 16);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorDescontoTotal, 24);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, Quantidade, 32);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaICMS, 40);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaICMSST, 48);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaISS, 56);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaIPI, 64);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaPIS, 72);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaCOFINS, 80);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorICMS, 88);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorICMSST, 96);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorISS, 104);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorIPI, 112);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorPIS, 120);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorCOFINS, 128);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoICMS, 136);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoICMSST, 144);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoISS, 152);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoIPI, 160);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoPIS, 168);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoCOFINS, 176);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorAliquotaPIS, 184);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorAliquotaCOFINS, 192);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorReducaoBaseCalculoICMS, 200);
// The 26 CY values before this field take 26 * 8 = 208 bytes.
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, NumeroSequencia, 208);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroProdutoServico, 212);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoProdutoServico, 216);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoGrade1, 220);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoGrade2, 222);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoGrade3, 224);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CSTPIS, 226);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CSTCOFINS, 228);
// Five 2-byte fields from 220 end at 230, where the texts begin.
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ClassificacaoCFOP, 230);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CodigoTributacaoIPI, 252);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CodigoTributacaoISS, 256);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, Complemento, 260);
// 260 + 254 = 514; the 12 bytes here then lead to the two one-byte codes at 526 and 527.
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, SituacaoTributaria, 514);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, TipoProdutoServico, 526);
VB_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, IndicadorMovimentacao, 527);

// Adds no data to the record kept by the base and overrides nothing but the destructor, so
// clearing, copying and comparing are left to the base class. A member declared outside the record
// would need overrides of its own.
class CQHDadosNotaFiscalItem : public CQHDadosReg<_REG_QH_NOTA_FISCAL_ITEMPS> {
public:
    ~CQHDadosNotaFiscalItem() override;

    VB_CAMPO(CY, ValorTotalBruto);
    VB_CAMPO(CY, ValorTotalLiquido);
    VB_CAMPO(CY, ValorDescontoUnitario);
    VB_CAMPO(CY, ValorDescontoTotal);
    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(CY, AliquotaICMS);
    VB_CAMPO(CY, AliquotaICMSST);
    VB_CAMPO(CY, AliquotaISS);
    VB_CAMPO(CY, AliquotaIPI);
    VB_CAMPO(CY, AliquotaPIS);
    VB_CAMPO(CY, AliquotaCOFINS);
    VB_CAMPO(CY, ValorICMS);
    VB_CAMPO(CY, ValorICMSST);
    VB_CAMPO(CY, ValorISS);
    VB_CAMPO(CY, ValorIPI);
    VB_CAMPO(CY, ValorPIS);
    VB_CAMPO(CY, ValorCOFINS);
    VB_CAMPO(CY, ValorBaseCalculoICMS);
    VB_CAMPO(CY, ValorBaseCalculoICMSST);
    VB_CAMPO(CY, ValorBaseCalculoISS);
    VB_CAMPO(CY, ValorBaseCalculoIPI);
    VB_CAMPO(CY, ValorBaseCalculoPIS);
    VB_CAMPO(CY, ValorBaseCalculoCOFINS);
    VB_CAMPO(CY, ValorAliquotaPIS);
    VB_CAMPO(CY, ValorAliquotaCOFINS);
    VB_CAMPO(CY, ValorReducaoBaseCalculoICMS);
    VB_CAMPO(uint32_t, NumeroSequencia);
    VB_CAMPO(uint32_t, PonteiroProdutoServico);
    VB_CAMPO(uint32_t, PonteiroVelmoProdutoServico);
    VB_CAMPO(uint16_t, PonteiroVelmoGrade1);
    VB_CAMPO(uint16_t, PonteiroVelmoGrade2);
    VB_CAMPO(uint16_t, PonteiroVelmoGrade3);
    VB_CAMPO(uint16_t, CSTPIS);
    VB_CAMPO(uint16_t, CSTCOFINS);
    // Text setters write into the fixed arrays of the record; with the terminator counted,
    // Complemento has room for 253 characters and the two tax codes for 3 each.
    VB_CAMPO_TEXTO(ClassificacaoCFOP);
    VB_CAMPO_TEXTO(CodigoTributacaoIPI);
    VB_CAMPO_TEXTO(CodigoTributacaoISS);
    VB_CAMPO_TEXTO(Complemento);
    VB_CAMPO_TEXTO(SituacaoTributaria);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, IndicadorMovimentacao);
};
