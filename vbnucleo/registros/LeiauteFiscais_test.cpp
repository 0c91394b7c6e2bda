/*
 * Checks the memory layout and basic behaviour of the fiscal record classes with GoogleTest. One
 * table pairs measured struct sizes and field offsets with fixed numbers. A second table drives
 * every listed text field through its setter, then compares both the getter's answer and the raw
 * bytes in the struct. A few hand-written cases pin the cut length of chosen fields, and a typed
 * suite fills each record class with a byte pattern and clears it. The tests share only constant
 * tables and build their records afresh, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTeste.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosContabilista.h"
#include "vbnucleo/registros/QHDadosContribuinteSubstituto.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosExportacaoCampo.h"
#include "vbnucleo/registros/QHDadosExportacaoCategoria.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumoContador.h"
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosNotaFiscalFatura.h"
#include "vbnucleo/registros/QHDadosNotaFiscalItem.h"
#include "vbnucleo/registros/QHDadosNotaFiscalMensagemNFe.h"
#include "vbnucleo/registros/QHDadosRelTotalizadoresAliquotas.h"

namespace {

// Sizes and offsets of the summary-map, invoice, export, report-filter and
// tax-file structs. Structs with pointers are 4 bytes larger per pointer, and
// fields after a pointer sit 4 bytes further per pointer, than in their 32-bit
// form.
const CasoLeiaute kCasos[] = {
    VB_CASO_TAMANHO(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, 56),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Valor, 0),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Aliquota, 8),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Sequencia, 16),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Tipo, 17),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_TOTALIZADORPS, Descricao, 18),
    VB_CASO_TAMANHO(_REG_QH_MAPA_RESUMO_CONTADORPS, 24),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_CONTADORPS, Valor, 0),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMO_CONTADORPS, Tipo, 4),
    VB_CASO_TAMANHO(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, 40),
    VB_CASO_OFFSET(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, Aliquota, 0),
    VB_CASO_OFFSET(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, VlrTotalVendido, 8),
    VB_CASO_OFFSET(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, SituacaoTributaria, 16),
    VB_CASO_TAMANHO(_REG_QH_MAPA_RESUMOPS, 304),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ChaveCompostaMapaResumo, 0),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ChaveCompostaIntegracao, 8),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, VendaBruta, 16),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, VendaLiquida, 24),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorGeral, 32),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorIsencaoICMS, 40),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorIsencaoISSQN, 48),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorNaoIncidenciaICMS, 56),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorNaoIncidenciaISSQN, 64),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorSubstituicaoICMS, 72),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorSubstituicaoISSQN, 80),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorDescontoICMS, 88),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorDescontoISSQN, 96),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorDescontoNF, 104),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorAcrescimoICMS, 112),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorAcrescimoISSQN, 120),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorAcrescimoNF, 128),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorCancelamentoICMS, 136),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorCancelamentoISSQN, 144),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, TotalizadorCancelamentoNF, 152),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, PonteiroECF, 160),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, PonteiroFilial, 164),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, DataMovimentacao, 168),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, DataEmissao, 172),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, HoraEmissao, 176),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, CRO, 180),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, CRZ, 184),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, COOReducaoZ, 188),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, COOCupomInicial, 192),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, COOCupomFinal, 196),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeTotalizadorICMS, 200),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeTotalizadorISSQN, 202),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeTotalizadorNF, 204),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, QuantidadeContador, 206),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ModoReducao, 208),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, Origem, 209),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoBaseCentral, 210),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoFiscal, 211),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoContabil, 212),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoFinanceiro, 213),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, IntegradoEstoque, 214),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaTotalizadorICMS, 272),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaTotalizadorISSQN, 280),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaTotalizadorNF, 288),
    VB_CASO_OFFSET(_REG_QH_MAPA_RESUMOPS, ListaContador, 296),
    VB_CASO_TAMANHO(_REG_QH_NOTA_FISCAL_ITEMPS, 648),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorTotalBruto, 0),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorTotalLiquido, 8),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorDescontoUnitario, 16),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorDescontoTotal, 24),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, Quantidade, 32),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaICMS, 40),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaICMSST, 48),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaISS, 56),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaIPI, 64),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaPIS, 72),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, AliquotaCOFINS, 80),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorICMS, 88),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorICMSST, 96),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorISS, 104),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorIPI, 112),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorPIS, 120),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorCOFINS, 128),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoICMS, 136),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoICMSST, 144),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoISS, 152),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoIPI, 160),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoPIS, 168),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorBaseCalculoCOFINS, 176),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorAliquotaPIS, 184),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorAliquotaCOFINS, 192),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ValorReducaoBaseCalculoICMS, 200),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, NumeroSequencia, 208),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroProdutoServico, 212),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoProdutoServico, 216),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoGrade1, 220),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoGrade2, 222),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, PonteiroVelmoGrade3, 224),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CSTPIS, 226),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CSTCOFINS, 228),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, ClassificacaoCFOP, 230),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CodigoTributacaoIPI, 252),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, CodigoTributacaoISS, 256),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, Complemento, 260),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, SituacaoTributaria, 514),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, TipoProdutoServico, 526),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_ITEMPS, IndicadorMovimentacao, 527),
    VB_CASO_TAMANHO(_REG_QH_NOTA_FISCAL_FATURAPS, 48),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, ValorParcela, 0),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, PonteiroFormaPagamento, 8),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, DataVencimento, 12),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, PonteiroVelmoFormaPagamento, 14),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, NumeroParcela, 16),
    VB_CASO_TAMANHO(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, 696),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, DataMensagem, 0),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, HoraMinSegMensagem, 4),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, Status, 8),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, Descricao, 10),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, Comentario, 62),
    VB_CASO_TAMANHO(_REG_QH_NOTA_FISCALPS, 1056),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorTotalBruto, 0),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorTotalLiquido, 8),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralProdutos, 16),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralServicos, 24),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorFrete, 32),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorSeguro, 40),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDespesasAcessorias, 48),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDesconto, 56),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorAcrescimo, 64),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorTotalAPagar, 72),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralDescontoProdutos, 80),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoICMS, 88),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMS, 96),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoICMSST, 104),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMSST, 112),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDeducaoICMSSUFRAMA, 120),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoIPI, 128),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIPI, 136),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralDescontoServicos, 144),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorINSS, 152),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBCINSS, 160),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIRRF, 168),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorISS, 176),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBCISS, 184),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, OutrasISS, 192),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorISSRetido, 200),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorLiquidoServicos, 208),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIsentasICMS, 216),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorOutrasICMS, 224),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIsentasIPI, 232),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorOutrasIPI, 240),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeVolumes, 248),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPIS, 256),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINS, 264),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCSLLRetido, 272),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCaucaoServicos, 280),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISRetidoProdutos, 288),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSRetidoProdutos, 296),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCSLLRetidoProdutos, 304),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIRRFProdutos, 312),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorINSSRetidoProdutos, 320),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMSRetidoProdutos, 328),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCaucaoProdutos, 336),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISST, 344),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSST, 352),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISProdutos, 360),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSProdutos, 368),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralICMSDispensado, 376),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBC_IRRFServicos, 384),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorFunrural, 392),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMSSomarCndPagto, 400),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBCISSRetido, 408),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorAcumuloIRRF, 416),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, BCCreditoICMSSimples, 424),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCreditoICMSSimples, 432),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoPISProdutos, 440),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoPISServicos, 448),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoCOFINSProdutos, 456),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoCOFINSServicos, 464),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISServicos, 472),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSServicos, 480),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDespesasAduaneiras, 488),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorImpostoImportacao, 496),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIOF, 504),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ValorAbatimentoNaoTributado, 512),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, PonteiroCliente, 520),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, PonteiroClienteVelmo, 524),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, DataEmissao, 528),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, DataSaida, 532),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, NumeroNotaFiscal, 536),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeItem, 540),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeFatura, 544),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeBytesDANFE, 548),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeMensagemNFe, 552),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, Situacao, 554),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, IndicadorFrete, 555),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, IndicadorPagamento, 556),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, RegistradaEmECF, 557),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, EhNFe, 558),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, EhNFSe, 559),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, TipoEmissaoNFe, 560),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ClassificacaoCFOP, 561),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, SituacaoServico, 583),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, SerieNotaFiscal, 605),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, CodigoModelo, 611),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, MensagensInformadas, 615),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ChaveNfe, 871),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ProtocoloAutorizacao, 917),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ListaItem, 1024),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ListaFatura, 1032),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ListaMensagemNFe, 1040),
    VB_CASO_OFFSET(_REG_QH_NOTA_FISCALPS, ListaBytesDANFE, 1048),
    VB_CASO_TAMANHO(_REG_QH_EXPORTACAO_CAMPOPS, 32),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Campo, 0),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Tamanho, 4),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Decimais, 6),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, Virgula, 8),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, FormatoDataHora, 9),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CAMPOPS, SeparadorDataHora, 10),
    VB_CASO_TAMANHO(_REG_QH_EXPORTACAO_CATEGORIAPS, 24),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAO_CATEGORIAPS, PonteiroCategoria, 0),
    VB_CASO_TAMANHO(_REG_QH_EXPORTACAOPS, 112),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, PonteiroExportacao, 0),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, QuantidadeCampo, 4),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, QuantidadeCategoria, 8),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, TipoExportacao, 12),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, Cancelados, 13),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, Separador, 14),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, Codigo, 15),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, Nome, 23),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, ListaCampo, 96),
    VB_CASO_OFFSET(_REG_QH_EXPORTACAOPS, ListaCategoria, 104),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, 80),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, DataMovimentacaoInicial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, DataMovimentacaoFinal, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, NumeroCOOInicial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, NumeroCOOFinal, 12),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroEmissorECF, 16),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroFilial, 20),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroVendedor, 24),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroCliente, 28),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroProduto, 32),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroServico, 36),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroTabPrecoProduto, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroTabPrecoServico, 44),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, ApresentarCuponsCancelados, 48),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, ApresentarItensCancelados, 49),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_MAPA_RESUMOPS, 64),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, ChaveInicial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, ChaveFinal, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, PonteiroFilial, 16),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, PonteiroECF, 20),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataInicial, 24),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataFinal, 28),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataTreeViewInicial, 32),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, DataTreeViewFinal, 36),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MAPA_RESUMOPS, IntegracaoPendente, 40),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, 56),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, DataMovimentacaoInicial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, DataMovimentacaoFinal, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroEmissorECF, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroFilial, 12),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroVendedor, 16),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroCliente, 20),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroFormaPagto, 24),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_LOG_COOPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_LOG_COOPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_LOG_COOPS, PonteiroEmissorECF, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_LOG_COOPS, DataInicial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_LOG_COOPS, DataFinal, 12),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_TOTALIZADORESPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORESPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORESPS, PonteiroEmissorECF, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORESPS, DataInicial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORESPS, DataFinal, 12),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS, PonteiroEmissorECF, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS, DataInicial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS, DataFinal, 12),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, PonteiroEmissorECF, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, DataInicial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, DataFinal, 12),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, PonteiroEmissorECF, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, DataInicial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, DataFinal, 12),
    VB_CASO_TAMANHO(_REG_QH_CONTABILISTAPS, 504),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, CodigoMunicipioIBGE, 0),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, Nome, 4),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, CPF, 64),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, CNPJ, 80),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, CRC, 100),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, CEP, 116),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, Endereco, 126),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, NumeroEndereco, 186),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, ComplementoEndereco, 192),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, Bairro, 232),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, NomeCidade, 272),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, UF, 314),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, Telefone, 318),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, Fax, 328),
    VB_CASO_OFFSET(_REG_QH_CONTABILISTAPS, Email, 338),
    VB_CASO_TAMANHO(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, 56),
    VB_CASO_OFFSET(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, DataInclusaoAlteracao, 0),
    VB_CASO_OFFSET(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, UF, 4),
    VB_CASO_OFFSET(_REG_QH_CONTRIBUINTE_SUBSTITUTOPS, InscricaoEstadual, 8),
    VB_CASO_TAMANHO(_REG_QH_NATUREZA_OPERACAOPS, 536),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, PonteiroVelmoFilial, 4),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, PonteiroVelmoNatureza, 6),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, Classificacao, 8),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, Nome, 30),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, CFOP, 112),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, CFPS, 134),
    VB_CASO_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, DescricaoLegal, 156),
    VB_CASO_TAMANHO(_REG_QH_DADOS_ATO_COTEPEPS, 152),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, QuantidadeContribuinteSubstituto, 0),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, QuantidadeContabilista, 4),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, NomeFantasia, 5),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, InscricaoSuframa, 85),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, CodigoICMS, 95),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, CodigoISSQN, 101),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, ListaContabilista, 136),
    VB_CASO_OFFSET(_REG_QH_DADOS_ATO_COTEPEPS, ListaContribuinteSubstituto, 144),
};

// Empty fixture that only binds the parameter type CasoLeiaute to a suite name. TEST_P and
// INSTANTIATE_TEST_SUITE_P below must use this same name to be joined.
class LeiauteFiscais : public testing::TestWithParam<CasoLeiaute> {};

// Runs once per row of kCasos and compares the value measured by the compiler with the number
// written in the row. A field inserted, removed, widened or realigned moves the offsets after it,
// so one change in a struct usually fails a run of rows; the first failing row of that struct is
// the place to look.
TEST_P(LeiauteFiscais, SizeOrOffsetMatchesTheInterface) {
    EXPECT_EQ(GetParam().real, GetParam().esperado);
}

// ValuesIn copies the table and makes one test per element, numbered by position. Index 0 is the
// size row of _REG_QH_MAPA_RESUMO_TOTALIZADORPS and index 1 is the offset row of its Valor, so a
// row inserted in the middle renumbers the tests after it. Filters that name a test by number then
// select another row.
INSTANTIATE_TEST_SUITE_P(Fiscais, LeiauteFiscais, testing::ValuesIn(kCasos));

// One text field of a record: sets two texts in turn into a new record and
// gives back what the getter reads and the field's bytes in the struct.
struct CasoTextoCampo {
    // Points at a string literal that VB_CASO_TEXTO builds from its arguments, such as
    // "CQHDadosContabilista::CPF". A literal lives for the whole program, so the bare pointer
    // needs no owner.
    const char* nome;
    // Full size of the character array in bytes, with the place of the closing zero counted. The
    // longest text that fits is therefore largura - 1: a field of 4 bytes holds 3 characters.
    std::size_t largura;
    // Takes the first and the second text to set, in that order. The pair it returns holds the
    // getter's result first and the raw field bytes second. std::function hides the record class,
    // which lets fields of different classes share one table.
    std::function<std::pair<std::string, std::string>(const std::string&, const std::string&)>
        grava;
};

// GoogleTest uses this operator to print the parameter of a failing test, so the message names the
// class and field instead of dumping the object's bytes. It has to stay in the same namespace as
// CasoTextoCampo, since it is found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const CasoTextoCampo& caso) { return os << caso.nome; }

// Builds the function stored in CasoTextoCampo::grava for one field. The caller names R
// explicitly, so the types of both member pointers are fixed before the arguments are looked at:
// an overloaded setter resolves to the one taking a const std::string&, and a member inherited
// from a base class still converts. The offset is counted from the start of the struct that
// GetDados gives, not from the start of the record object.
template <class R>
auto GravaTexto(void (R::*set)(const std::string&), std::string (R::*get)() const,
                std::size_t offset, std::size_t largura) {
    // Captures by value because the closure is kept in kTextos and called long after GravaTexto
    // has returned. Capturing by reference would leave it reading dead parameters.
    return [=](const std::string& primeiro, const std::string& segundo) {
        // A new record for each call keeps one test's text from reaching the next. Only the two
        // set calls below act on the same record, which is what lets a test observe what the
        // second text does to the first.
        R registro;
        (registro.*set)(primeiro);
        (registro.*set)(segundo);
        // Looking at an object through a char pointer is allowed by the language whatever its
        // type, so the field can be read as plain bytes at its offset without naming it.
        const auto* bytes = reinterpret_cast<const char*>(&registro.GetDados());
        // The explicit length makes the string take all largura bytes, zeros included; building it
        // from the pointer alone would stop at the first zero and hide what lies behind it. Both
        // strings are copies, so they outlive registro, which is destroyed on return.
        return std::make_pair((registro.*get)(), std::string(bytes + offset, largura));
    };
}

// clang-format off
#define VB_CASO_TEXTO(Classe, Campo)                                                     \
    CasoTextoCampo{#Classe "::" #Campo, sizeof(Classe::Dados::Campo),                    \
                   GravaTexto<Classe>(&Classe::Set##Campo, &Classe::Get##Campo,           \
                                      offsetof(Classe::Dados, Campo),                     \
                                      sizeof(Classe::Dados::Campo))}
// clang-format on

const CasoTextoCampo kTextos[] = {
    VB_CASO_TEXTO(CQHDadosMapaResumoTotalizador, Descricao),
    VB_CASO_TEXTO(CQHDadosNotaFiscalItem, ClassificacaoCFOP),
    VB_CASO_TEXTO(CQHDadosNotaFiscalItem, CodigoTributacaoIPI),
    VB_CASO_TEXTO(CQHDadosNotaFiscalItem, CodigoTributacaoISS),
    VB_CASO_TEXTO(CQHDadosNotaFiscalItem, Complemento),
    VB_CASO_TEXTO(CQHDadosNotaFiscalItem, SituacaoTributaria),
    VB_CASO_TEXTO(CQHDadosNotaFiscalMensagemNFe, Descricao),
    VB_CASO_TEXTO(CQHDadosNotaFiscalMensagemNFe, Comentario),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, ClassificacaoCFOP),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, SituacaoServico),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, SerieNotaFiscal),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, CodigoModelo),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, MensagensInformadas),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, ChaveNfe),
    VB_CASO_TEXTO(CQHDadosNotaFiscal, ProtocoloAutorizacao),
    VB_CASO_TEXTO(CQHDadosExportacao, Codigo),
    VB_CASO_TEXTO(CQHDadosExportacao, Nome),
    VB_CASO_TEXTO(CQHDadosContabilista, Nome),
    VB_CASO_TEXTO(CQHDadosContabilista, CPF),
    VB_CASO_TEXTO(CQHDadosContabilista, CNPJ),
    VB_CASO_TEXTO(CQHDadosContabilista, CRC),
    VB_CASO_TEXTO(CQHDadosContabilista, CEP),
    VB_CASO_TEXTO(CQHDadosContabilista, Endereco),
    VB_CASO_TEXTO(CQHDadosContabilista, NumeroEndereco),
    VB_CASO_TEXTO(CQHDadosContabilista, ComplementoEndereco),
    VB_CASO_TEXTO(CQHDadosContabilista, Bairro),
    VB_CASO_TEXTO(CQHDadosContabilista, NomeCidade),
    VB_CASO_TEXTO(CQHDadosContabilista, UF),
    VB_CASO_TEXTO(CQHDadosContabilista, Telefone),
    VB_CASO_TEXTO(CQHDadosContabilista, Fax),
    VB_CASO_TEXTO(CQHDadosContabilista, Email),
    VB_CASO_TEXTO(CQHDadosContribuinteSubstituto, UF),
    VB_CASO_TEXTO(CQHDadosContribuinteSubstituto, InscricaoEstadual),
    VB_CASO_TEXTO(CQHDadosNaturezaOperacao, Classificacao),
    VB_CASO_TEXTO(CQHDadosNaturezaOperacao, Nome),
    VB_CASO_TEXTO(CQHDadosNaturezaOperacao, CFOP),
    VB_CASO_TEXTO(CQHDadosNaturezaOperacao, CFPS),
    VB_CASO_TEXTO(CQHDadosNaturezaOperacao, DescricaoLegal),
    VB_CASO_TEXTO(CQHDadosAtoCotepe, NomeFantasia),
    VB_CASO_TEXTO(CQHDadosAtoCotepe, InscricaoSuframa),
    VB_CASO_TEXTO(CQHDadosAtoCotepe, CodigoICMS),
    VB_CASO_TEXTO(CQHDadosAtoCotepe, CodigoISSQN),
};

// Distinct characters, so a cut in the wrong place shows.
std::string Texto(std::size_t n) {
    // The result is a function of n alone, and a shorter text is always a prefix of a longer one.
    // The tests rely on this: the first n - 1 characters of Texto(n + 9) are exactly Texto(n - 1),
    // so the expected cut can be written without substr.
    std::string texto;
    // Goes through the capital letters and starts again after 26: Texto(5) is "ABCDE" and
    // Texto(28) ends in "ZAB". The sum is an int, hence the cast back to char. With n equal to 0
    // the loop does not run and the text is empty.
    for (std::size_t i = 0; i < n; ++i) texto += static_cast<char>('A' + i % 26);
    // Letters repeat in texts longer than 26, but a cut that is off by a whole alphabet is still
    // caught, because string comparison also compares lengths.
    return texto;
}

// Fixture for the rows of kTextos. It holds no state; the record under test lives inside the grava
// function of each row.
class TextoDeCampoFiscal : public testing::TestWithParam<CasoTextoCampo> {};

// Covers input that is too long. For a field of 4 bytes the setter receives the 13 letters
// "ABCDEFGHIJKLM", the getter must give "ABC", and the struct must hold those three letters
// followed by a zero byte.
TEST_P(TextoDeCampoFiscal, LongerTextIsCutToWidthMinusOneWithZeroLastByte) {
    // The width comes from the row, so the same test body serves a field of 4 bytes and one of
    // more than 200.
    const std::size_t n = GetParam().largura;
    // The empty first text leaves the second one as the only content that matters. The names
    // unpack the pair in its order: lido is what the getter returned, bytes is the field as
    // stored.
    const auto [lido, bytes] = GetParam().grava("", Texto(n + 9));
    // Checks what callers see. A setter that filled the last byte with a letter could make the
    // getter read on into the next field, which would show here as a longer text.
    EXPECT_EQ(lido, Texto(n - 1));
    // The zero is added through std::string(1, '\0') because appending the literal "\0" would add
    // nothing: a C string ends at its first zero.
    EXPECT_EQ(bytes, Texto(n - 1) + std::string(1, '\0'));
}

// Covers the boundary from the other side: the longest text that still leaves room for the closing
// zero. With 4 bytes, "ABC" must come back complete, so a setter that cuts one character too early
// passes the test above only if that one is wrong as well.
TEST_P(TextoDeCampoFiscal, TextOfWidthMinusOneIsKeptWhole) {
    const std::size_t n = GetParam().largura;
    // Reads only the getter's half of the pair. For this length the stored bytes would be the same
    // as in the test for longer text, which already compares them.
    EXPECT_EQ(GetParam().grava("", Texto(n - 1)).first, Texto(n - 1));
}

// Covers a field that is written twice. With 4 bytes, "ABCDE" is stored first as "ABC" and a zero,
// then "a" must leave one letter and three zeros. Records are compared and laid out as fixed
// structs, so old characters behind the new text would count as content.
TEST_P(TextoDeCampoFiscal, ShorterTextZeroFillsWhatALongerOneLeft) {
    const std::size_t n = GetParam().largura;
    // The order of the arguments is the point of the test: the long text has to go first to fill
    // every usable byte. Swapped, the second text would overwrite the whole field and nothing of
    // the first could remain to be found.
    const auto [lido, bytes] = GetParam().grava(Texto(n + 1), "a");
    // This alone would not be enough, since a getter that stops at the first zero gives "a"
    // whatever follows it.
    EXPECT_EQ(lido, "a");
    // Compares the whole width. A setter that copied only the letter and its closing zero would
    // leave 'a', 0, 'C', 0 in a 4-byte field and fail here.
    EXPECT_EQ(bytes, "a" + std::string(n - 1, '\0'));
}

// Pairs every row of kTextos with each of the three tests above, so one new VB_CASO_TEXTO row
// brings three more tests. The prefix Fiscais may be used again because the full test name also
// contains the suite name.
INSTANTIATE_TEST_SUITE_P(Fiscais, TextoDeCampoFiscal, testing::ValuesIn(kTextos));

// Cuts of particular fields, by example.
struct CasoCorte {
    // Label for failure messages, made of the field and the input length. The test does not read
    // the number in it, so it has to be kept in step with tamanhoEntrada by hand.
    const char* nome;
    // Sets the text on a new record and returns what the getter then reads. Unlike grava above, it
    // does not show the stored bytes.
    std::function<std::string(const std::string&)> gravaELe;
    // Number of characters of Texto to feed to the setter.
    std::size_t tamanhoEntrada;
    // Number of leading characters expected back: the smaller of the input length and the field
    // width minus one.
    std::size_t mantidos;
};

// Prints the label when a case fails, in the same way as the operator for CasoTextoCampo.
std::ostream& operator<<(std::ostream& os, const CasoCorte& caso) { return os << caso.nome; }

// The lengths here are plain numbers, while the rows of kTextos take theirs from sizeof. If the
// width of a field changed, the kTextos tests would follow the new width and still pass, but these
// rows would fail. That makes them the check on the capacity itself for the chosen fields.
const CasoCorte kCortes[] = {
    {"TotalizadorDescricao25",
     [](const std::string& t) {
         // The record is local to the call, so the getter's text is returned by value before the
         // record goes away.
         CQHDadosMapaResumoTotalizador r;
         // Nineteen characters are kept, which means a field of 20 bytes. The input runs from 'A'
         // to 'Y' and the result ends at 'S'.
         r.SetDescricao(t);
         return r.GetDescricao();
     },
     25, 19},
    {"ChaveNfe44",
     [](const std::string& t) {
         // The field lies between offsets 871 and 917 of the layout table, so 44 characters and
         // the closing zero fit and nothing is cut.
         CQHDadosNotaFiscal r;
         r.SetChaveNfe(t);
         return r.GetChaveNfe();
     },
     44, 44},
    {"SerieNotaFiscal8",
     [](const std::string& t) {
         // Offsets 605 to 611 give 6 bytes, so "ABCDEFGH" comes back as "ABCDE".
         CQHDadosNotaFiscal r;
         r.SetSerieNotaFiscal(t);
         return r.GetSerieNotaFiscal();
     },
     8, 5},
    {"ExportacaoCodigo10",
     [](const std::string& t) {
         // Offsets 15 to 23 give 8 bytes, so the ten letters "ABCDEFGHIJ" come back as "ABCDEFG".
         CQHDadosExportacao r;
         r.SetCodigo(t);
         return r.GetCodigo();
     },
     10, 7},
    {"ExportacaoNome60",
     [](const std::string& t) {
         // The input is longer than one alphabet here. The 51 characters kept are one full round
         // of 26 letters and 25 of the next, ending at the second 'Y'.
         CQHDadosExportacao r;
         r.SetNome(t);
         return r.GetNome();
     },
     60, 51},
    {"SubstitutoUF2",
     [](const std::string& t) {
         // Two letters in a field of 4 bytes are below the limit of 3 and come back unchanged.
         CQHDadosContribuinteSubstituto r;
         r.SetUF(t);
         return r.GetUF();
     },
     2, 2},
    {"SubstitutoUF5",
     [](const std::string& t) {
         // Same field as in the row before, now beyond its limit: "ABCDE" comes back as "ABC".
         // Together the two rows show the field on both sides of the cut.
         CQHDadosContribuinteSubstituto r;
         r.SetUF(t);
         return r.GetUF();
     },
     5, 3},
    {"ContabilistaCNPJ18",
     [](const std::string& t) {
         // Offsets 80 to 100 leave 20 bytes, so 18 characters fit with one place to spare before
         // the closing zero.
         CQHDadosContabilista r;
         r.SetCNPJ(t);
         return r.GetCNPJ();
     },
     18, 18},
};

// Fixture for the rows of kCortes, again without state.
class CorteTextoFiscal : public testing::TestWithParam<CasoCorte> {};

// Feeds each setter a text of the row's length and expects its leading part back. Rows where both
// numbers are equal check that nothing is lost; the others check where the cut falls.
TEST_P(CorteTextoFiscal, KeepsTheNamedNumberOfCharacters) {
    const std::string entrada = Texto(GetParam().tamanhoEntrada);
    // substr stops at the end of the text, so a mantidos larger than tamanhoEntrada would behave
    // as if the two were equal. Keep mantidos at or below the input length, or the row states a
    // number that is not checked.
    EXPECT_EQ(GetParam().gravaELe(entrada), entrada.substr(0, GetParam().mantidos));
}

// Makes one test per row, numbered in table order like the other suites.
INSTANTIATE_TEST_SUITE_P(Fiscais, CorteTextoFiscal, testing::ValuesIn(kCortes));

// Fixes the stored form of a short value with a literal example, independent of Texto and of the
// offsets passed around by GravaTexto. The suite name may equal the class name because GoogleTest
// derives its own class name from suite and test together.
TEST(CQHDadosContribuinteSubstituto, TwoLetterStateLeavesTwoZeroBytes) {
    CQHDadosContribuinteSubstituto substituto;
    substituto.SetUF("SP");
    // memcmp compares all 4 bytes, where a string comparison would stop after "SP". The literal is
    // 5 bytes long with its own closing zero, so reading 4 stays inside it.
    EXPECT_EQ(std::memcmp(substituto.GetDados().UF, "SP\0\0", 4), 0);
}

// Every record of these families starts all zero and comes back to all zero
// when cleared, reserved bytes included.
template <class R>
class RegistroFiscal : public testing::Test {};

using Registros =
    testing::Types<CQHDadosMapaResumo, CQHDadosMapaResumoTotalizador, CQHDadosMapaResumoContador,
                   CQHDadosRelTotalizadoresAliquotas, CQHDadosNotaFiscal, CQHDadosNotaFiscalItem,
                   CQHDadosNotaFiscalFatura, CQHDadosNotaFiscalMensagemNFe, CQHDadosExportacao,
                   CQHDadosExportacaoCampo, CQHDadosExportacaoCategoria,
                   CQHDadosFiltroRelCuponsEmitidos, CQHDadosFiltroRelMapaResumo,
                   CQHDadosFiltroRelTransacoesTEF, CQHDadosFiltroRelLogCOO,
                   CQHDadosFiltroRelTotalizadores, CQHDadosFiltroRelTotalizadoresAliquotas,
                   CQHDadosFiltroRelTotalVendas, CQHDadosFiltroRelTrocaOperador, CQHDadosAtoCotepe,
                   CQHDadosContabilista, CQHDadosContribuinteSubstituto, CQHDadosNaturezaOperacao>;
// Has to stand after the fixture template and before the first TYPED_TEST that uses it. The list
// goes through the alias Registros because the commas of a type list written in place would be
// taken as separate macro arguments. A record class added to the list gets the test below without
// further code.
TYPED_TEST_SUITE(RegistroFiscal, Registros);

// Tells whether every byte of a struct is zero. T must be deduced as the struct itself: given a
// pointer, sizeof(T) would cover only the pointer. Padding, reserved areas and list pointers are
// counted too, which a comparison field by field would pass over.
template <class T>
bool TudoZero(const T& estrutura) {
    // An unsigned char pointer may read the bytes of any object, and it avoids the sign question
    // that plain char has for values above 127.
    const auto* b = reinterpret_cast<const unsigned char*>(&estrutura);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // One byte that is not zero decides the answer, so the rest need not be read.
        if (b[i] != 0) return false;
    }
    return true;
}

// Instantiated once for each class in Registros. It first checks a new record, then dirties a
// second one and clears it, so that the zeros seen at the end can only come from Limpar and not
// from the constructor.
TYPED_TEST(RegistroFiscal, NewAndClearedRecordsAreAllZeroAndEqual) {
    // Being const, this record can be read only through const members, and it stays the untouched
    // reference for both comparisons below.
    const TypeParam novo;
    EXPECT_TRUE(TudoZero(novo.GetDados()));
    TypeParam usado;
    // Writes a non-zero value into every byte of the struct, including those no setter reaches.
    // The size is that of Dados, not of the record object, so other members of the class are left
    // alone. Pointers inside the struct are overwritten as well and must not be followed until
    // Limpar has run. The cast to void* tells the compiler that the raw write over a class type is
    // intended.
    std::memset(static_cast<void*>(&usado.GetDados()), 0x5A, sizeof(typename TypeParam::Dados));
    // Shows that the comparison can see a difference. Without this step, an operator that called
    // any two records equal would also pass the last check.
    EXPECT_TRUE(usado != novo);
    // Must come after the inequality check and before the two checks below, which describe the
    // cleared state.
    usado.Limpar();
    // Looks at the bytes themselves, so a Limpar that reset the named fields but skipped the
    // reserved ones would fail here even if the records compared equal.
    EXPECT_TRUE(TudoZero(usado.GetDados()));
    // A cleared record must be indistinguishable from a new one through the class's own operator
    // as well.
    EXPECT_TRUE(usado == novo);
}

}  // namespace
