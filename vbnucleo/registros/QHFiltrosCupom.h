#pragma once
// Filter structs of the searches over the coupon group: coupons, cash
// movement totals, received cheques and payment-form totals; and the branch
// and fiscal-printer filters that the document servers hand to the facade.
// The caller zero-fills one and sets what it restricts; 0 selects every
// record. Passed by value; no record class.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_CUPOMPS {
    uint64_t ChaveCompostaPVDAV;
    uint64_t ChaveQuemGerou;
    uint32_t Posicao;
    uint32_t DataPosicao;
    uint32_t NumeroCOOInicial;
    uint32_t NumeroCOOFinal;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t PonteiroEmissorECF;
    uint32_t DataMovimentacaoInicial;
    uint32_t DataMovimentacaoFinal;
    uint32_t DataEmissaoInicial;
    uint32_t DataEmissaoFinal;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroFilial;
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    uint32_t PonteiroProdutoServico1;  // with the next: a coupon with an item of either
    uint32_t PonteiroProdutoServico2;
    uint8_t Situacao;    // mask: the coupon's situation has no bit outside it
    uint8_t TipoOrigem;  // mask: the coupon's origin has a bit in it
    uint8_t SomenteNaoIntegradoBaseCentral;
    uint8_t IntegracaoPendente;  // 1 stock not handed over, 2 finance not handed over
    uint8_t Reservado92[28];
};

struct _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS {
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;  // only the printers of that branch
    uint8_t Tipo;             // mask: the total's kind has no bit outside it
    uint8_t SomenteNaoIntegradoBaseCentral;
    uint8_t Reservado18[22];
};

struct _REG_QH_FILTRO_CHEQUE_RECEBIDOPS {
    uint32_t PonteiroEmissorECF;
    uint32_t DataMovimentacaoInicial;
    uint32_t DataMovimentacaoFinal;
    uint32_t PonteiroUsuario;
    uint8_t Situacao;  // the coupon's situation equals it
    uint8_t PagamentoCancelado;
    uint8_t Retirado;  // 1 only withdrawn cheques, another non-zero value only the others
    uint8_t SomenteNaoIntegradoBaseCentral;
    uint8_t Reservado20[20];
};

struct _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS {
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t PonteiroFormaPgto;
    uint8_t TipoOrigem;  // mask of sale origins
    uint8_t TotalGeral;  // one total per payment form, without printer and day
    uint8_t PorParcela;  // totals from the instalments that each form paid
    uint8_t Reservado23[17];
};

struct _REG_QH_FILTRO_FILIALPS {
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoFilial;
    char Codigo[6];
    uint8_t Reservado14;
    uint8_t TodasFiliais;  // 1 every branch of the company, 0 only the user's
    uint8_t Reservado16[24];
};

struct _REG_QH_FILTRO_EMISSOR_ECFPS {
    uint32_t PonteiroFilial;
    uint32_t PonteiroECF;
    uint32_t PonteiroVelmoECF;
    uint8_t Reservado12[68];
};
#pragma pack(pop)

VB_TAMANHO(_REG_QH_FILTRO_CUPOMPS, 120);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, Posicao, 16);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, PonteiroEmissorECF, 40);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, DataMovimentacaoInicial, 44);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, PonteiroCliente, 60);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, PonteiroProdutoServico1, 80);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, Situacao, 88);
VB_OFFSET(_REG_QH_FILTRO_CUPOMPS, IntegracaoPendente, 91);
VB_TAMANHO(_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS, 40);
VB_OFFSET(_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS, Tipo, 16);
VB_TAMANHO(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS, 40);
VB_OFFSET(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS, Situacao, 16);
VB_OFFSET(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS, SomenteNaoIntegradoBaseCentral, 19);
VB_TAMANHO(_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS, 40);
VB_OFFSET(_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS, TipoOrigem, 20);
VB_OFFSET(_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS, PorParcela, 22);
VB_TAMANHO(_REG_QH_FILTRO_FILIALPS, 40);
VB_OFFSET(_REG_QH_FILTRO_FILIALPS, TodasFiliais, 15);
VB_TAMANHO(_REG_QH_FILTRO_EMISSOR_ECFPS, 80);
