/*
 * Gives typed access to a flat stock balance record that can travel both ways: setters fill the
 * record copy that CopiarPara sends, and CopiarDe replaces it whole. Equality compares the bytes
 * of the entire record.
 */
#pragma once
// The stock balance of one product, grade combination, location and lot in a branch;
// lot dates and the branch are 16-bit here.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosSaldoEstoque : public CQHVQDadosReg<REG_VQQH_SALDO_ESTOQUE_V03, true> {
public:
    ~CQHVQDadosSaldoEstoque() override;

    // CURRENCY is a 64-bit integer counting ten-thousandths, so a price of 2.5 is held as 25000.
    VB_CAMPO(CURRENCY, PIUnitario);
    VB_CAMPO(CURRENCY, Quantidade);
    // The Ponteiro fields are integers, not addresses: they own nothing and are copied as they
    // stand.
    VB_CAMPO(uint32_t, PonteiroVelmoControleFCI);
    VB_CAMPO(uint32_t, PonteiroProduto);
    VB_CAMPO(uint32_t, PonteiroFornecedor);
    VB_CAMPO(unsigned short, PonteiroItemGrade1);
    VB_CAMPO(unsigned short, PonteiroItemGrade2);
    VB_CAMPO(unsigned short, PonteiroItemGrade3);
    VB_CAMPO(uint32_t, PonteiroLocal);
    VB_CAMPO(uint32_t, PonteiroLote);
    VB_CAMPO(uint32_t, PonteiroVolume);
    // The seller and user branch records carry PonteiroFilial as uint32_t; 65537 converted to this
    // type becomes 1.
    VB_CAMPO(unsigned short, PonteiroFilial);
    VB_CAMPO(unsigned short, LoteDataFabricacao);
    VB_CAMPO(unsigned short, LoteDataValidade);
    VB_CAMPO(unsigned short, LoteDataEntrada);
    VB_CAMPO(unsigned short, LoteNumeroDias);
    VB_CAMPO_TEXTO(NomeLocal);
    VB_CAMPO_TEXTO(CodigoLocal);
    VB_CAMPO_TEXTO(NumeroLote);
    VB_CAMPO_TEXTO(NomeVolume);
    VB_CAMPO_TEXTO(NomeForLote);
    VB_CAMPO_TEXTO(CodigoForLote);
    VB_CAMPO_TEXTO(NumeroFCI);
    VB_CAMPO(unsigned char, TipoProducao);
    VB_CAMPO(unsigned char, ConteudoImportado);
    VB_CAMPO(unsigned char, IndicadorPropriedade);
};
