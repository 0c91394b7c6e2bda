/*
 * Fills invoice records with predictable values and compares two of them field by field, so a test
 * can tell whether a copy or conversion kept each field in its place. Every record type has a
 * Preenche overload, which writes through the setters, and a ConfereCampos overload, which reads
 * back through the getters. The two never call each other and keep no state of their own. A caller
 * fills first and compares afterwards: two records still holding the same defaults would match
 * even if a field had been dropped on the way.
 */
#pragma once
// Test helpers for the ERP records of invoices: see PreenchimentoVelmo.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmoBase.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscal.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalFatura.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalMensagemNFe.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalProduto.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalServico.h"

namespace preenchimento_velmo {

// Each value is built from the seed s plus the field's position in this list, 0 to 89, and the
// multiplier depends on the C type: 1000003 for Moeda, -90001 for int32_t, 301 for unsigned short
// and 7 for unsigned char. Adjacent fields of one numeric type therefore differ by one, and a pair
// of swapped fields shows up in ConfereCampos. A new field needs a position not yet used here, or
// it could share its value with another field and hide a swap between them.
inline void Preenche(CQHVQDadosNotaFiscal& r, int s) {
    // The LL suffix makes the product 64 bits wide before s takes part. In plain int arithmetic it
    // would overflow from s = 2148 on, since 2148 * 1000003 is above 2147483647. With s = 1 the
    // amounts in this record run from 1000003 here to 1000066 for ValorIOF, and with s = 2 they
    // start at 2000006, so the ranges of two seeds do not meet.
    r.SetValorGeralProdutos(Moeda(1000003LL * s + 0));
    r.SetValorGeralServicos(Moeda(1000003LL * s + 1));
    r.SetValorFrete(Moeda(1000003LL * s + 2));
    r.SetValorSeguro(Moeda(1000003LL * s + 3));
    r.SetValorDespesasAcessorias(Moeda(1000003LL * s + 4));
    r.SetValorDesconto(Moeda(1000003LL * s + 5));
    r.SetValorAcrescimo(Moeda(1000003LL * s + 6));
    r.SetValorTotalAPagar(Moeda(1000003LL * s + 7));
    r.SetValorGeralDescontoProdutos(Moeda(1000003LL * s + 8));
    // Names that differ by only a few letters are the easiest to cross in a copy. With s = 1 this
    // base gets 1000012, ValorGeralICMS gets 1000013 and the base for SubstituicaoTributaria gets
    // 1000014, so taking any one of them for another fails the comparison.
    r.SetValorBaseCalculoICMS(Moeda(1000003LL * s + 9));
    r.SetValorGeralICMS(Moeda(1000003LL * s + 10));
    r.SetValorBaseCalculoICMSSubstituicaoTributaria(Moeda(1000003LL * s + 11));
    r.SetValorICMSSubstituicaoTributaria(Moeda(1000003LL * s + 12));
    r.SetValorDeducaoICMSSUFRAMA(Moeda(1000003LL * s + 13));
    r.SetValorBaseCalculoIPI(Moeda(1000003LL * s + 14));
    r.SetValorGeralIPI(Moeda(1000003LL * s + 15));
    r.SetValorGeralDescontoServicos(Moeda(1000003LL * s + 16));
    r.SetValorINSS(Moeda(1000003LL * s + 17));
    r.SetValorBCINSS(Moeda(1000003LL * s + 18));
    r.SetValorIRRF(Moeda(1000003LL * s + 19));
    r.SetValorISS(Moeda(1000003LL * s + 20));
    r.SetValorBCISS(Moeda(1000003LL * s + 21));
    r.SetOutrasISS(Moeda(1000003LL * s + 22));
    r.SetValorISSRetido(Moeda(1000003LL * s + 23));
    r.SetValorLiquidoServicos(Moeda(1000003LL * s + 24));
    r.SetValorLiquidoNotaFiscal(Moeda(1000003LL * s + 25));
    // The totals are not sums of the parts. With s = 1 this total is 1000029, while the product
    // and service totals are 1000003 and 1000004. A record filled here suits tests that move data
    // from place to place, not code that recalculates or validates an invoice.
    r.SetValorTotalNotaFiscal(Moeda(1000003LL * s + 26));
    r.SetValorIsentasICMS(Moeda(1000003LL * s + 27));
    r.SetValorOutrasICMS(Moeda(1000003LL * s + 28));
    r.SetValorIsentasIPI(Moeda(1000003LL * s + 29));
    r.SetValorOutrasIPI(Moeda(1000003LL * s + 30));
    // A quantity, yet it goes through Moeda like the amounts and keeps to their numbering,
    // position 31, which gives 1000034 for s = 1.
    r.SetQuantidadeVolumes(Moeda(1000003LL * s + 31));
    r.SetValorPISRetido(Moeda(1000003LL * s + 32));
    r.SetValorCOFINSRetido(Moeda(1000003LL * s + 33));
    r.SetValorCSLLRetido(Moeda(1000003LL * s + 34));
    r.SetValorCaucaoServicos(Moeda(1000003LL * s + 35));
    r.SetValorPISRetidoProdutos(Moeda(1000003LL * s + 36));
    r.SetValorCOFINSRetidoProdutos(Moeda(1000003LL * s + 37));
    r.SetValorCSLLRetidoProdutos(Moeda(1000003LL * s + 38));
    r.SetValorIRRFProdutos(Moeda(1000003LL * s + 39));
    r.SetValorINSSRetidoProdutos(Moeda(1000003LL * s + 40));
    r.SetValorICMSRetidoProdutos(Moeda(1000003LL * s + 41));
    r.SetValorCaucaoProdutos(Moeda(1000003LL * s + 42));
    r.SetValorPIS_ST(Moeda(1000003LL * s + 43));
    r.SetValorCOFINS_ST(Moeda(1000003LL * s + 44));
    r.SetValorPISProdutos(Moeda(1000003LL * s + 45));
    r.SetValorCOFINSProdutos(Moeda(1000003LL * s + 46));
    r.SetValorGeralICMSDispensado(Moeda(1000003LL * s + 47));
    r.SetValorBC_IRRFServicos(Moeda(1000003LL * s + 48));
    r.SetValorFunrural(Moeda(1000003LL * s + 49));
    r.SetValorICMSSomarCndPagto(Moeda(1000003LL * s + 50));
    r.SetValorBCISSRetido(Moeda(1000003LL * s + 51));
    r.SetValorAcumuloIRRF(Moeda(1000003LL * s + 52));
    r.SetBCCreditoICMSSimples(Moeda(1000003LL * s + 53));
    r.SetValorCreditoICMSSimples(Moeda(1000003LL * s + 54));
    r.SetValorBaseCalculoPISProdutos(Moeda(1000003LL * s + 55));
    r.SetValorBaseCalculoPISServicos(Moeda(1000003LL * s + 56));
    r.SetValorBaseCalculoCOFINSProdutos(Moeda(1000003LL * s + 57));
    r.SetValorBaseCalculoCOFINSServicos(Moeda(1000003LL * s + 58));
    r.SetValorPISServicos(Moeda(1000003LL * s + 59));
    r.SetValorCOFINSServicos(Moeda(1000003LL * s + 60));
    r.SetValorDespesasAduaneiras(Moeda(1000003LL * s + 61));
    r.SetValorImpostoImportacao(Moeda(1000003LL * s + 62));
    r.SetValorIOF(Moeda(1000003LL * s + 63));
    // The leading minus makes the int32_t fields negative for a positive seed, so a path that
    // loses the sign is noticed. With s = 1 the number is -90065 and PonteiroCliente is -90066.
    // Both also lie outside the 16-bit range, so narrowing them to a short would change them. The
    // product is plain int arithmetic, which limits s to about 23860.
    r.SetNumeroNotaFiscal(static_cast<int32_t>(-s * 90001 - 64));
    r.SetPonteiroCliente(static_cast<int32_t>(-s * 90001 - 65));
    // With s = 1 the seven unsigned short fields hold 367 to 373, too large for one byte, so a cut
    // to 8 bits changes them. They stay below 65536 up to s = 217, where the largest is 65389.
    // From s = 218 the cast wraps: 65618 + 66 = 65684 becomes 148. The values still differ from
    // one another after wrapping, but they no longer grow with the seed.
    r.SetPonteiroFilial(static_cast<unsigned short>(s * 301 + 66));
    r.SetPonteiroVendedor(static_cast<unsigned short>(s * 301 + 67));
    // Dates and times are given plain numbers with no calendar meaning intended by the formula:
    // for s = 1, DataEmissao is 369 and HoraEmissao is 370. The cancellation date is filled too,
    // whatever NotaFiscalCancelada holds, so the fields do not describe one coherent invoice
    // state.
    r.SetDataEmissao(static_cast<unsigned short>(s * 301 + 68));
    r.SetHoraEmissao(static_cast<unsigned short>(s * 301 + 69));
    r.SetDataCancelamento(static_cast<unsigned short>(s * 301 + 70));
    r.SetDataEntradaSaida(static_cast<unsigned short>(s * 301 + 71));
    r.SetHoraEntradaSaida(static_cast<unsigned short>(s * 301 + 72));
    // Text fields pass the seed and the position to Texto instead of using a formula here. The
    // position continues the same count as the numeric fields, so 73 follows the 72 of
    // HoraEntradaSaida.
    r.SetClassificacaoCFOP(Texto(s, 73));
    r.SetSituacaoServico(Texto(s, 74));
    r.SetSerieNotaFiscal(Texto(s, 75));
    r.SetCodigoModelo(Texto(s, 76));
    r.SetMensagensInformadas(Texto(s, 77));
    r.SetChaveNfe(Texto(s, 78));
    r.SetProtocoloAutorizacao(Texto(s, 79));
    // The flag-like fields receive whole bytes, not 0 or 1: with s = 1 this one is 87 and
    // TipoEmissaoNFe is 96. Code that reduces such a field to a yes or no on the way would turn 87
    // into 1 and fail the comparison.
    r.SetNotaFiscalCancelada(static_cast<unsigned char>(s * 7 + 80));
    r.SetNotaFiscalImpressa(static_cast<unsigned char>(s * 7 + 81));
    r.SetNotaFiscalInutilizada(static_cast<unsigned char>(s * 7 + 82));
    r.SetNotaFiscalDenegada(static_cast<unsigned char>(s * 7 + 83));
    r.SetQuemTransporta(static_cast<unsigned char>(s * 7 + 84));
    r.SetIndicadorPagamento(static_cast<unsigned char>(s * 7 + 85));
    r.SetRegistradaEmECF(static_cast<unsigned char>(s * 7 + 86));
    // The step of 7 is smaller than the ten byte fields of this record, so different fields can
    // meet across seeds: EhNFe with s = 1 is 94, and so is NotaFiscalCancelada with s = 2. Within
    // one seed they stay distinct, and one field still changes between neighbouring seeds. From s
    // = 24 the sum can pass 255 and wrap, as with EhNFSe, where 168 + 88 = 256 is stored as 0.
    r.SetEhNFe(static_cast<unsigned char>(s * 7 + 87));
    r.SetEhNFSe(static_cast<unsigned char>(s * 7 + 88));
    r.SetTipoEmissaoNFe(static_cast<unsigned char>(s * 7 + 89));
}

// Checks the same 90 fields that Preenche sets, in the same order, which makes the two lists easy
// to hold against each other. A field added to one of them must be added to the other: if it is
// only filled, its loss goes unseen, and if it is only compared, it is tested with whatever the
// record held before. EXPECT_EQ does not stop at a mismatch, so one run reports all the differing
// fields.
inline void ConfereCampos(const CQHVQDadosNotaFiscal& a, const CQHVQDadosNotaFiscal& b) {
    // Amounts are compared through their int64 member, which is an exact match with no rounding
    // tolerance, and a failure prints two plain integers. The streamed name appears only when the
    // check fails. The reported file and line are those of this header, so a test that calls the
    // helper several times can wrap each call in SCOPED_TRACE to show which one failed.
    EXPECT_EQ(a.GetValorGeralProdutos().int64, b.GetValorGeralProdutos().int64)
        << "ValorGeralProdutos";
    EXPECT_EQ(a.GetValorGeralServicos().int64, b.GetValorGeralServicos().int64)
        << "ValorGeralServicos";
    EXPECT_EQ(a.GetValorFrete().int64, b.GetValorFrete().int64) << "ValorFrete";
    EXPECT_EQ(a.GetValorSeguro().int64, b.GetValorSeguro().int64) << "ValorSeguro";
    EXPECT_EQ(a.GetValorDespesasAcessorias().int64, b.GetValorDespesasAcessorias().int64)
        << "ValorDespesasAcessorias";
    EXPECT_EQ(a.GetValorDesconto().int64, b.GetValorDesconto().int64) << "ValorDesconto";
    EXPECT_EQ(a.GetValorAcrescimo().int64, b.GetValorAcrescimo().int64) << "ValorAcrescimo";
    EXPECT_EQ(a.GetValorTotalAPagar().int64, b.GetValorTotalAPagar().int64) << "ValorTotalAPagar";
    EXPECT_EQ(a.GetValorGeralDescontoProdutos().int64, b.GetValorGeralDescontoProdutos().int64)
        << "ValorGeralDescontoProdutos";
    EXPECT_EQ(a.GetValorBaseCalculoICMS().int64, b.GetValorBaseCalculoICMS().int64)
        << "ValorBaseCalculoICMS";
    EXPECT_EQ(a.GetValorGeralICMS().int64, b.GetValorGeralICMS().int64) << "ValorGeralICMS";
    // Long names need both sides checked with care when editing: the getter on a, the getter on b
    // and the label must all name the same field. If b used the ICMS base instead, two identical
    // records filled with s = 1 would fail with 1000014 against 1000012.
    EXPECT_EQ(a.GetValorBaseCalculoICMSSubstituicaoTributaria().int64,
              b.GetValorBaseCalculoICMSSubstituicaoTributaria().int64)
        << "ValorBaseCalculoICMSSubstituicaoTributaria";
    EXPECT_EQ(a.GetValorICMSSubstituicaoTributaria().int64,
              b.GetValorICMSSubstituicaoTributaria().int64)
        << "ValorICMSSubstituicaoTributaria";
    EXPECT_EQ(a.GetValorDeducaoICMSSUFRAMA().int64, b.GetValorDeducaoICMSSUFRAMA().int64)
        << "ValorDeducaoICMSSUFRAMA";
    EXPECT_EQ(a.GetValorBaseCalculoIPI().int64, b.GetValorBaseCalculoIPI().int64)
        << "ValorBaseCalculoIPI";
    EXPECT_EQ(a.GetValorGeralIPI().int64, b.GetValorGeralIPI().int64) << "ValorGeralIPI";
    EXPECT_EQ(a.GetValorGeralDescontoServicos().int64, b.GetValorGeralDescontoServicos().int64)
        << "ValorGeralDescontoServicos";
    EXPECT_EQ(a.GetValorINSS().int64, b.GetValorINSS().int64) << "ValorINSS";
    EXPECT_EQ(a.GetValorBCINSS().int64, b.GetValorBCINSS().int64) << "ValorBCINSS";
    EXPECT_EQ(a.GetValorIRRF().int64, b.GetValorIRRF().int64) << "ValorIRRF";
    EXPECT_EQ(a.GetValorISS().int64, b.GetValorISS().int64) << "ValorISS";
    EXPECT_EQ(a.GetValorBCISS().int64, b.GetValorBCISS().int64) << "ValorBCISS";
    EXPECT_EQ(a.GetOutrasISS().int64, b.GetOutrasISS().int64) << "OutrasISS";
    EXPECT_EQ(a.GetValorISSRetido().int64, b.GetValorISSRetido().int64) << "ValorISSRetido";
    EXPECT_EQ(a.GetValorLiquidoServicos().int64, b.GetValorLiquidoServicos().int64)
        << "ValorLiquidoServicos";
    EXPECT_EQ(a.GetValorLiquidoNotaFiscal().int64, b.GetValorLiquidoNotaFiscal().int64)
        << "ValorLiquidoNotaFiscal";
    EXPECT_EQ(a.GetValorTotalNotaFiscal().int64, b.GetValorTotalNotaFiscal().int64)
        << "ValorTotalNotaFiscal";
    EXPECT_EQ(a.GetValorIsentasICMS().int64, b.GetValorIsentasICMS().int64) << "ValorIsentasICMS";
    EXPECT_EQ(a.GetValorOutrasICMS().int64, b.GetValorOutrasICMS().int64) << "ValorOutrasICMS";
    EXPECT_EQ(a.GetValorIsentasIPI().int64, b.GetValorIsentasIPI().int64) << "ValorIsentasIPI";
    EXPECT_EQ(a.GetValorOutrasIPI().int64, b.GetValorOutrasIPI().int64) << "ValorOutrasIPI";
    EXPECT_EQ(a.GetQuantidadeVolumes().int64, b.GetQuantidadeVolumes().int64)
        << "QuantidadeVolumes";
    EXPECT_EQ(a.GetValorPISRetido().int64, b.GetValorPISRetido().int64) << "ValorPISRetido";
    EXPECT_EQ(a.GetValorCOFINSRetido().int64, b.GetValorCOFINSRetido().int64)
        << "ValorCOFINSRetido";
    EXPECT_EQ(a.GetValorCSLLRetido().int64, b.GetValorCSLLRetido().int64) << "ValorCSLLRetido";
    EXPECT_EQ(a.GetValorCaucaoServicos().int64, b.GetValorCaucaoServicos().int64)
        << "ValorCaucaoServicos";
    EXPECT_EQ(a.GetValorPISRetidoProdutos().int64, b.GetValorPISRetidoProdutos().int64)
        << "ValorPISRetidoProdutos";
    EXPECT_EQ(a.GetValorCOFINSRetidoProdutos().int64, b.GetValorCOFINSRetidoProdutos().int64)
        << "ValorCOFINSRetidoProdutos";
    EXPECT_EQ(a.GetValorCSLLRetidoProdutos().int64, b.GetValorCSLLRetidoProdutos().int64)
        << "ValorCSLLRetidoProdutos";
    EXPECT_EQ(a.GetValorIRRFProdutos().int64, b.GetValorIRRFProdutos().int64)
        << "ValorIRRFProdutos";
    EXPECT_EQ(a.GetValorINSSRetidoProdutos().int64, b.GetValorINSSRetidoProdutos().int64)
        << "ValorINSSRetidoProdutos";
    EXPECT_EQ(a.GetValorICMSRetidoProdutos().int64, b.GetValorICMSRetidoProdutos().int64)
        << "ValorICMSRetidoProdutos";
    EXPECT_EQ(a.GetValorCaucaoProdutos().int64, b.GetValorCaucaoProdutos().int64)
        << "ValorCaucaoProdutos";
    EXPECT_EQ(a.GetValorPIS_ST().int64, b.GetValorPIS_ST().int64) << "ValorPIS_ST";
    EXPECT_EQ(a.GetValorCOFINS_ST().int64, b.GetValorCOFINS_ST().int64) << "ValorCOFINS_ST";
    EXPECT_EQ(a.GetValorPISProdutos().int64, b.GetValorPISProdutos().int64) << "ValorPISProdutos";
    EXPECT_EQ(a.GetValorCOFINSProdutos().int64, b.GetValorCOFINSProdutos().int64)
        << "ValorCOFINSProdutos";
    EXPECT_EQ(a.GetValorGeralICMSDispensado().int64, b.GetValorGeralICMSDispensado().int64)
        << "ValorGeralICMSDispensado";
    EXPECT_EQ(a.GetValorBC_IRRFServicos().int64, b.GetValorBC_IRRFServicos().int64)
        << "ValorBC_IRRFServicos";
    EXPECT_EQ(a.GetValorFunrural().int64, b.GetValorFunrural().int64) << "ValorFunrural";
    EXPECT_EQ(a.GetValorICMSSomarCndPagto().int64, b.GetValorICMSSomarCndPagto().int64)
        << "ValorICMSSomarCndPagto";
    EXPECT_EQ(a.GetValorBCISSRetido().int64, b.GetValorBCISSRetido().int64) << "ValorBCISSRetido";
    EXPECT_EQ(a.GetValorAcumuloIRRF().int64, b.GetValorAcumuloIRRF().int64) << "ValorAcumuloIRRF";
    EXPECT_EQ(a.GetBCCreditoICMSSimples().int64, b.GetBCCreditoICMSSimples().int64)
        << "BCCreditoICMSSimples";
    EXPECT_EQ(a.GetValorCreditoICMSSimples().int64, b.GetValorCreditoICMSSimples().int64)
        << "ValorCreditoICMSSimples";
    EXPECT_EQ(a.GetValorBaseCalculoPISProdutos().int64, b.GetValorBaseCalculoPISProdutos().int64)
        << "ValorBaseCalculoPISProdutos";
    EXPECT_EQ(a.GetValorBaseCalculoPISServicos().int64, b.GetValorBaseCalculoPISServicos().int64)
        << "ValorBaseCalculoPISServicos";
    EXPECT_EQ(a.GetValorBaseCalculoCOFINSProdutos().int64,
              b.GetValorBaseCalculoCOFINSProdutos().int64)
        << "ValorBaseCalculoCOFINSProdutos";
    EXPECT_EQ(a.GetValorBaseCalculoCOFINSServicos().int64,
              b.GetValorBaseCalculoCOFINSServicos().int64)
        << "ValorBaseCalculoCOFINSServicos";
    EXPECT_EQ(a.GetValorPISServicos().int64, b.GetValorPISServicos().int64) << "ValorPISServicos";
    EXPECT_EQ(a.GetValorCOFINSServicos().int64, b.GetValorCOFINSServicos().int64)
        << "ValorCOFINSServicos";
    EXPECT_EQ(a.GetValorDespesasAduaneiras().int64, b.GetValorDespesasAduaneiras().int64)
        << "ValorDespesasAduaneiras";
    EXPECT_EQ(a.GetValorImpostoImportacao().int64, b.GetValorImpostoImportacao().int64)
        << "ValorImpostoImportacao";
    EXPECT_EQ(a.GetValorIOF().int64, b.GetValorIOF().int64) << "ValorIOF";
    // From here on the getters yield values that EXPECT_EQ can compare directly, so no int64
    // member is involved. A lost sign is caught here: for s = 1 both sides must be -90065.
    EXPECT_EQ(a.GetNumeroNotaFiscal(), b.GetNumeroNotaFiscal()) << "NumeroNotaFiscal";
    EXPECT_EQ(a.GetPonteiroCliente(), b.GetPonteiroCliente()) << "PonteiroCliente";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroVendedor(), b.GetPonteiroVendedor()) << "PonteiroVendedor";
    EXPECT_EQ(a.GetDataEmissao(), b.GetDataEmissao()) << "DataEmissao";
    EXPECT_EQ(a.GetHoraEmissao(), b.GetHoraEmissao()) << "HoraEmissao";
    EXPECT_EQ(a.GetDataCancelamento(), b.GetDataCancelamento()) << "DataCancelamento";
    EXPECT_EQ(a.GetDataEntradaSaida(), b.GetDataEntradaSaida()) << "DataEntradaSaida";
    EXPECT_EQ(a.GetHoraEntradaSaida(), b.GetHoraEntradaSaida()) << "HoraEntradaSaida";
    // EXPECT_EQ uses ==, so a text getter must return a type that compares by content. If one were
    // changed to return a raw char pointer, this line would compare addresses, and equal texts
    // held in two records would be reported as different.
    EXPECT_EQ(a.GetClassificacaoCFOP(), b.GetClassificacaoCFOP()) << "ClassificacaoCFOP";
    EXPECT_EQ(a.GetSituacaoServico(), b.GetSituacaoServico()) << "SituacaoServico";
    EXPECT_EQ(a.GetSerieNotaFiscal(), b.GetSerieNotaFiscal()) << "SerieNotaFiscal";
    EXPECT_EQ(a.GetCodigoModelo(), b.GetCodigoModelo()) << "CodigoModelo";
    EXPECT_EQ(a.GetMensagensInformadas(), b.GetMensagensInformadas()) << "MensagensInformadas";
    EXPECT_EQ(a.GetChaveNfe(), b.GetChaveNfe()) << "ChaveNfe";
    EXPECT_EQ(a.GetProtocoloAutorizacao(), b.GetProtocoloAutorizacao()) << "ProtocoloAutorizacao";
    // GoogleTest prints byte-sized values as a character followed by its code, so a mismatch on
    // this field after a fill with s = 1 shows 'W' along with the number 87. The number is the
    // part to trace back to s * 7 + 80.
    EXPECT_EQ(a.GetNotaFiscalCancelada(), b.GetNotaFiscalCancelada()) << "NotaFiscalCancelada";
    EXPECT_EQ(a.GetNotaFiscalImpressa(), b.GetNotaFiscalImpressa()) << "NotaFiscalImpressa";
    EXPECT_EQ(a.GetNotaFiscalInutilizada(), b.GetNotaFiscalInutilizada())
        << "NotaFiscalInutilizada";
    EXPECT_EQ(a.GetNotaFiscalDenegada(), b.GetNotaFiscalDenegada()) << "NotaFiscalDenegada";
    EXPECT_EQ(a.GetQuemTransporta(), b.GetQuemTransporta()) << "QuemTransporta";
    EXPECT_EQ(a.GetIndicadorPagamento(), b.GetIndicadorPagamento()) << "IndicadorPagamento";
    EXPECT_EQ(a.GetRegistradaEmECF(), b.GetRegistradaEmECF()) << "RegistradaEmECF";
    EXPECT_EQ(a.GetEhNFe(), b.GetEhNFe()) << "EhNFe";
    EXPECT_EQ(a.GetEhNFSe(), b.GetEhNFSe()) << "EhNFSe";
    EXPECT_EQ(a.GetTipoEmissaoNFe(), b.GetTipoEmissaoNFe()) << "TipoEmissaoNFe";
}

// Numbers the fields of an invoice product line from 0 to 42, starting again at 0 instead of
// following on from the invoice header. An equal number in two record types therefore means
// nothing: ValorICMS here and ValorGeralICMS in the header both sit at position 10 and both get
// 1000013 for s = 1.
inline void Preenche(CQHVQDadosNotaFiscalProduto& r, int s) {
    // For s = 1 this is 70001, just past the unsigned short limit of 65535, so a path that keeps
    // only 16 bits would yield 4465 and be caught. With s = 0 the value is 0, which a record that
    // was never filled may also hold, so a nonzero seed makes the better test.
    r.SetPonteiroProduto(static_cast<uint32_t>(s * 70001 + 0));
    // The three grade pointers are easy to mix up by index. They get 302, 303 and 304 for s = 1,
    // so copying item 2 into item 3 is detected.
    r.SetPonteiroItemGrade1(static_cast<unsigned short>(s * 301 + 1));
    r.SetPonteiroItemGrade2(static_cast<unsigned short>(s * 301 + 2));
    r.SetPonteiroItemGrade3(static_cast<unsigned short>(s * 301 + 3));
    r.SetCSTPIS(static_cast<unsigned short>(s * 301 + 4));
    r.SetCSTCOFINS(static_cast<unsigned short>(s * 301 + 5));
    r.SetQuantidadeProduto(Moeda(1000003LL * s + 6));
    r.SetValorDescontoUnitario(Moeda(1000003LL * s + 7));
    r.SetValorTotalLiquido(Moeda(1000003LL * s + 8));
    r.SetValorTotalProdutos(Moeda(1000003LL * s + 9));
    r.SetValorICMS(Moeda(1000003LL * s + 10));
    r.SetValorICMSSubstituicaoTributaria(Moeda(1000003LL * s + 11));
    r.SetValorIPI(Moeda(1000003LL * s + 12));
    r.SetValorPIS(Moeda(1000003LL * s + 13));
    r.SetValorCOFINS(Moeda(1000003LL * s + 14));
    r.SetValorIsentasICMS(Moeda(1000003LL * s + 15));
    r.SetValorIsentasIPI(Moeda(1000003LL * s + 16));
    r.SetValorOutrasICMS(Moeda(1000003LL * s + 17));
    r.SetValorOutrasIPI(Moeda(1000003LL * s + 18));
    // Rates are numbered on from the amounts, not set to realistic percentages: with s = 1,
    // AliquotaICMS is 1000022 and ValorICMS is 1000013. Multiplying a base by its rate will not
    // give the tax value in the same record.
    r.SetAliquotaICMS(Moeda(1000003LL * s + 19));
    r.SetAliquotaICMSSubstituicaoTributaria(Moeda(1000003LL * s + 20));
    r.SetAliquotaIPI(Moeda(1000003LL * s + 21));
    r.SetAliquotaPIS(Moeda(1000003LL * s + 22));
    r.SetAliquotaCOFINS(Moeda(1000003LL * s + 23));
    r.SetValorBaseCalculoICMS(Moeda(1000003LL * s + 24));
    r.SetValorBaseCalculoICMSSubstituicaoTributaria(Moeda(1000003LL * s + 25));
    r.SetValorBaseCalculoIPI(Moeda(1000003LL * s + 26));
    r.SetValorBaseCalculoPIS(Moeda(1000003LL * s + 27));
    r.SetValorBaseCalculoCOFINS(Moeda(1000003LL * s + 28));
    r.SetValorReducaoBaseCalculoICMS(Moeda(1000003LL * s + 29));
    r.SetClassificacaoCFOP(Texto(s, 30));
    r.SetClassificacaoFiscal(Texto(s, 31));
    r.SetCodigoUnidadeMedidaProduto(Texto(s, 32));
    r.SetCodigoTributacaoIPI(Texto(s, 33));
    r.SetComplemento(Texto(s, 34));
    r.SetSituacaoTributaria(Texto(s, 35));
    // These seven fields are cast to char, and subtracting the position makes them negative for
    // small seeds where char is signed: -31 down to -37 for s = 1. A path that widens them as
    // unsigned would then change them. Up to s = 32 the largest, 160 - 36 = 124, still fits a
    // signed char. With s = 33 it would be 129, and the stored value then depends on the
    // conversion.
    r.SetNaturezaTributadaICMS(static_cast<char>(s * 5 - 36));
    r.SetNaturezaTributadaIPI(static_cast<char>(s * 5 - 37));
    r.SetNaturezaPossuiSubstituicaoTributaria(static_cast<char>(s * 5 - 38));
    r.SetIsentasOutrasICMS(static_cast<char>(s * 5 - 39));
    r.SetIsentasOutrasIPI(static_cast<char>(s * 5 - 40));
    r.SetTipoItemProduto(static_cast<char>(s * 5 - 41));
    r.SetIndicadorMovimentacao(static_cast<char>(s * 5 - 42));
}

// Covers the 43 fields in the order in which Preenche numbers them. Neither record is treated as
// the expected one, so the arguments may be swapped without changing the result; only the order of
// the two values in a failure message changes.
inline void ConfereCampos(const CQHVQDadosNotaFiscalProduto& a,
                          const CQHVQDadosNotaFiscalProduto& b) {
    EXPECT_EQ(a.GetPonteiroProduto(), b.GetPonteiroProduto()) << "PonteiroProduto";
    EXPECT_EQ(a.GetPonteiroItemGrade1(), b.GetPonteiroItemGrade1()) << "PonteiroItemGrade1";
    EXPECT_EQ(a.GetPonteiroItemGrade2(), b.GetPonteiroItemGrade2()) << "PonteiroItemGrade2";
    EXPECT_EQ(a.GetPonteiroItemGrade3(), b.GetPonteiroItemGrade3()) << "PonteiroItemGrade3";
    EXPECT_EQ(a.GetCSTPIS(), b.GetCSTPIS()) << "CSTPIS";
    EXPECT_EQ(a.GetCSTCOFINS(), b.GetCSTCOFINS()) << "CSTCOFINS";
    EXPECT_EQ(a.GetQuantidadeProduto().int64, b.GetQuantidadeProduto().int64)
        << "QuantidadeProduto";
    EXPECT_EQ(a.GetValorDescontoUnitario().int64, b.GetValorDescontoUnitario().int64)
        << "ValorDescontoUnitario";
    EXPECT_EQ(a.GetValorTotalLiquido().int64, b.GetValorTotalLiquido().int64)
        << "ValorTotalLiquido";
    EXPECT_EQ(a.GetValorTotalProdutos().int64, b.GetValorTotalProdutos().int64)
        << "ValorTotalProdutos";
    EXPECT_EQ(a.GetValorICMS().int64, b.GetValorICMS().int64) << "ValorICMS";
    // Tax fields come in pairs, with and without SubstituicaoTributaria, for the value, the rate
    // and the base. The fill keeps the members of each pair one apart, for example 1000013 and
    // 1000014 for the ICMS values with s = 1, so a getter returning its twin does not pass.
    EXPECT_EQ(a.GetValorICMSSubstituicaoTributaria().int64,
              b.GetValorICMSSubstituicaoTributaria().int64)
        << "ValorICMSSubstituicaoTributaria";
    EXPECT_EQ(a.GetValorIPI().int64, b.GetValorIPI().int64) << "ValorIPI";
    EXPECT_EQ(a.GetValorPIS().int64, b.GetValorPIS().int64) << "ValorPIS";
    EXPECT_EQ(a.GetValorCOFINS().int64, b.GetValorCOFINS().int64) << "ValorCOFINS";
    EXPECT_EQ(a.GetValorIsentasICMS().int64, b.GetValorIsentasICMS().int64) << "ValorIsentasICMS";
    EXPECT_EQ(a.GetValorIsentasIPI().int64, b.GetValorIsentasIPI().int64) << "ValorIsentasIPI";
    EXPECT_EQ(a.GetValorOutrasICMS().int64, b.GetValorOutrasICMS().int64) << "ValorOutrasICMS";
    EXPECT_EQ(a.GetValorOutrasIPI().int64, b.GetValorOutrasIPI().int64) << "ValorOutrasIPI";
    EXPECT_EQ(a.GetAliquotaICMS().int64, b.GetAliquotaICMS().int64) << "AliquotaICMS";
    EXPECT_EQ(a.GetAliquotaICMSSubstituicaoTributaria().int64,
              b.GetAliquotaICMSSubstituicaoTributaria().int64)
        << "AliquotaICMSSubstituicaoTributaria";
    EXPECT_EQ(a.GetAliquotaIPI().int64, b.GetAliquotaIPI().int64) << "AliquotaIPI";
    EXPECT_EQ(a.GetAliquotaPIS().int64, b.GetAliquotaPIS().int64) << "AliquotaPIS";
    EXPECT_EQ(a.GetAliquotaCOFINS().int64, b.GetAliquotaCOFINS().int64) << "AliquotaCOFINS";
    EXPECT_EQ(a.GetValorBaseCalculoICMS().int64, b.GetValorBaseCalculoICMS().int64)
        << "ValorBaseCalculoICMS";
    EXPECT_EQ(a.GetValorBaseCalculoICMSSubstituicaoTributaria().int64,
              b.GetValorBaseCalculoICMSSubstituicaoTributaria().int64)
        << "ValorBaseCalculoICMSSubstituicaoTributaria";
    EXPECT_EQ(a.GetValorBaseCalculoIPI().int64, b.GetValorBaseCalculoIPI().int64)
        << "ValorBaseCalculoIPI";
    EXPECT_EQ(a.GetValorBaseCalculoPIS().int64, b.GetValorBaseCalculoPIS().int64)
        << "ValorBaseCalculoPIS";
    EXPECT_EQ(a.GetValorBaseCalculoCOFINS().int64, b.GetValorBaseCalculoCOFINS().int64)
        << "ValorBaseCalculoCOFINS";
    EXPECT_EQ(a.GetValorReducaoBaseCalculoICMS().int64, b.GetValorReducaoBaseCalculoICMS().int64)
        << "ValorReducaoBaseCalculoICMS";
    EXPECT_EQ(a.GetClassificacaoCFOP(), b.GetClassificacaoCFOP()) << "ClassificacaoCFOP";
    EXPECT_EQ(a.GetClassificacaoFiscal(), b.GetClassificacaoFiscal()) << "ClassificacaoFiscal";
    EXPECT_EQ(a.GetCodigoUnidadeMedidaProduto(), b.GetCodigoUnidadeMedidaProduto())
        << "CodigoUnidadeMedidaProduto";
    EXPECT_EQ(a.GetCodigoTributacaoIPI(), b.GetCodigoTributacaoIPI()) << "CodigoTributacaoIPI";
    EXPECT_EQ(a.GetComplemento(), b.GetComplemento()) << "Complemento";
    EXPECT_EQ(a.GetSituacaoTributaria(), b.GetSituacaoTributaria()) << "SituacaoTributaria";
    // Both sides have the same type, so the comparison holds whether char is signed or unsigned on
    // the platform. Only the number shown in the failure message could differ.
    EXPECT_EQ(a.GetNaturezaTributadaICMS(), b.GetNaturezaTributadaICMS())
        << "NaturezaTributadaICMS";
    EXPECT_EQ(a.GetNaturezaTributadaIPI(), b.GetNaturezaTributadaIPI()) << "NaturezaTributadaIPI";
    EXPECT_EQ(a.GetNaturezaPossuiSubstituicaoTributaria(),
              b.GetNaturezaPossuiSubstituicaoTributaria())
        << "NaturezaPossuiSubstituicaoTributaria";
    EXPECT_EQ(a.GetIsentasOutrasICMS(), b.GetIsentasOutrasICMS()) << "IsentasOutrasICMS";
    EXPECT_EQ(a.GetIsentasOutrasIPI(), b.GetIsentasOutrasIPI()) << "IsentasOutrasIPI";
    EXPECT_EQ(a.GetTipoItemProduto(), b.GetTipoItemProduto()) << "TipoItemProduto";
    EXPECT_EQ(a.GetIndicadorMovimentacao(), b.GetIndicadorMovimentacao())
        << "IndicadorMovimentacao";
}

// Uses positions 0 to 21 for an invoice service line. Several setters have the same names as in
// the header, such as SetValorINSS or SetValorBCISS, but other positions: ValorINSS is 17 there
// and 4 here, so the same seed gives 1000020 and 1000007. Header and line should each be compared
// with a record of their own type, not with each other.
inline void Preenche(CQHVQDadosNotaFiscalServico& r, int s) {
    r.SetQuantidadeServico(Moeda(1000003LL * s + 0));
    r.SetValorIRRF(Moeda(1000003LL * s + 1));
    r.SetValorBCINSS(Moeda(1000003LL * s + 2));
    r.SetValorReducaoBCINSS(Moeda(1000003LL * s + 3));
    r.SetValorINSS(Moeda(1000003LL * s + 4));
    r.SetValorBCISS(Moeda(1000003LL * s + 5));
    r.SetOutrasISS(Moeda(1000003LL * s + 6));
    r.SetValorISS(Moeda(1000003LL * s + 7));
    r.SetValorTotalLiquido(Moeda(1000003LL * s + 8));
    r.SetValorTotalServico(Moeda(1000003LL * s + 9));
    r.SetValorDescontoUnitario(Moeda(1000003LL * s + 10));
    r.SetValorISSRetido(Moeda(1000003LL * s + 11));
    r.SetValorPISRetido(Moeda(1000003LL * s + 12));
    r.SetValorCOFINSRetido(Moeda(1000003LL * s + 13));
    r.SetValorCSLLRetido(Moeda(1000003LL * s + 14));
    r.SetValorBC_IRRF(Moeda(1000003LL * s + 15));
    r.SetValorBCISSRetido(Moeda(1000003LL * s + 16));
    // The service pointer is filled as a signed, negative number, -90018 for s = 1, while
    // PonteiroProduto in the product line is cast to uint32_t and gets 70001. The cast matches the
    // sign used by the formula, so changing one calls for changing the other.
    r.SetPonteiroServico(static_cast<int32_t>(-s * 90001 - 17));
    r.SetSituacaoServico(Texto(s, 18));
    r.SetCodigoUnidadeMedidaServico(Texto(s, 19));
    r.SetCodigoTributacaoISS(Texto(s, 20));
    // The rate comes last, after the text fields, so its position is 21 and not 17. With s = 1 it
    // is 1000024, still clear of the other amounts, which end at 1000019.
    r.SetAliquotaISS(Moeda(1000003LL * s + 21));
}

// Mirrors the 22 fields of the service fill. Because the checks do not abort, the calling test
// goes on after a mismatch; a caller that needs to stop there can ask testing::Test::HasFailure()
// after the call.
inline void ConfereCampos(const CQHVQDadosNotaFiscalServico& a,
                          const CQHVQDadosNotaFiscalServico& b) {
    EXPECT_EQ(a.GetQuantidadeServico().int64, b.GetQuantidadeServico().int64)
        << "QuantidadeServico";
    EXPECT_EQ(a.GetValorIRRF().int64, b.GetValorIRRF().int64) << "ValorIRRF";
    EXPECT_EQ(a.GetValorBCINSS().int64, b.GetValorBCINSS().int64) << "ValorBCINSS";
    EXPECT_EQ(a.GetValorReducaoBCINSS().int64, b.GetValorReducaoBCINSS().int64)
        << "ValorReducaoBCINSS";
    EXPECT_EQ(a.GetValorINSS().int64, b.GetValorINSS().int64) << "ValorINSS";
    EXPECT_EQ(a.GetValorBCISS().int64, b.GetValorBCISS().int64) << "ValorBCISS";
    EXPECT_EQ(a.GetOutrasISS().int64, b.GetOutrasISS().int64) << "OutrasISS";
    EXPECT_EQ(a.GetValorISS().int64, b.GetValorISS().int64) << "ValorISS";
    EXPECT_EQ(a.GetValorTotalLiquido().int64, b.GetValorTotalLiquido().int64)
        << "ValorTotalLiquido";
    EXPECT_EQ(a.GetValorTotalServico().int64, b.GetValorTotalServico().int64)
        << "ValorTotalServico";
    EXPECT_EQ(a.GetValorDescontoUnitario().int64, b.GetValorDescontoUnitario().int64)
        << "ValorDescontoUnitario";
    // The withheld amounts sit next to one another in the fill, from 1000014 for ISS to 1000017
    // for CSLL with s = 1. A shift by one field therefore fails on several of these lines at once,
    // which points to a misaligned copy and not to a single wrong field.
    EXPECT_EQ(a.GetValorISSRetido().int64, b.GetValorISSRetido().int64) << "ValorISSRetido";
    EXPECT_EQ(a.GetValorPISRetido().int64, b.GetValorPISRetido().int64) << "ValorPISRetido";
    EXPECT_EQ(a.GetValorCOFINSRetido().int64, b.GetValorCOFINSRetido().int64)
        << "ValorCOFINSRetido";
    EXPECT_EQ(a.GetValorCSLLRetido().int64, b.GetValorCSLLRetido().int64) << "ValorCSLLRetido";
    EXPECT_EQ(a.GetValorBC_IRRF().int64, b.GetValorBC_IRRF().int64) << "ValorBC_IRRF";
    EXPECT_EQ(a.GetValorBCISSRetido().int64, b.GetValorBCISSRetido().int64) << "ValorBCISSRetido";
    EXPECT_EQ(a.GetPonteiroServico(), b.GetPonteiroServico()) << "PonteiroServico";
    EXPECT_EQ(a.GetSituacaoServico(), b.GetSituacaoServico()) << "SituacaoServico";
    EXPECT_EQ(a.GetCodigoUnidadeMedidaServico(), b.GetCodigoUnidadeMedidaServico())
        << "CodigoUnidadeMedidaServico";
    EXPECT_EQ(a.GetCodigoTributacaoISS(), b.GetCodigoTributacaoISS()) << "CodigoTributacaoISS";
    EXPECT_EQ(a.GetAliquotaISS().int64, b.GetAliquotaISS().int64) << "AliquotaISS";
}

// Four fields take three formulas here. With s = 1 the instalment holds 1000003, 302, 303 and 2,
// and with s = 2 it holds 2000006, 603, 604 and 7. Filling the target with another seed before a
// copy makes sure that each numeric field really has to be overwritten.
inline void Preenche(CQHVQDadosNotaFiscalFatura& r, int s) {
    r.SetValorParcela(Moeda(1000003LL * s + 0));
    r.SetDataVencimento(static_cast<unsigned short>(s * 301 + 1));
    r.SetPonteiroFormaPagamento(static_cast<unsigned short>(s * 301 + 2));
    // The multiplier 5 keeps the instalment number within a signed char up to s = 26, where 130 -
    // 3 = 127. It is positive from s = 1 on, unlike the char fields of the product line, whose
    // larger positions make them negative for small seeds.
    r.SetNumeroParcela(static_cast<char>(s * 5 - 3));
}

// Compares one instalment only. A list of them has to be walked by the caller, who also has to
// check that both lists have the same length, since a missing element never reaches this function.
inline void ConfereCampos(const CQHVQDadosNotaFiscalFatura& a,
                          const CQHVQDadosNotaFiscalFatura& b) {
    EXPECT_EQ(a.GetValorParcela().int64, b.GetValorParcela().int64) << "ValorParcela";
    EXPECT_EQ(a.GetDataVencimento(), b.GetDataVencimento()) << "DataVencimento";
    EXPECT_EQ(a.GetPonteiroFormaPagamento(), b.GetPonteiroFormaPagamento())
        << "PonteiroFormaPagamento";
    EXPECT_EQ(a.GetNumeroParcela(), b.GetNumeroParcela()) << "NumeroParcela";
}

// Fills a message record whose two unsigned short values, 301 and 302 for s = 1, are followed by a
// negative int32_t, -90003. Status is an arbitrary number here, so code that acts on particular
// status values needs its own data.
inline void Preenche(CQHVQDadosNotaFiscalMensagemNFe& r, int s) {
    r.SetStatus(static_cast<unsigned short>(s * 301 + 0));
    r.SetDataMensagem(static_cast<unsigned short>(s * 301 + 1));
    r.SetHoraMinSegMensagem(static_cast<int32_t>(-s * 90001 - 2));
    // The two texts differ only in the position given to Texto, 3 and 4. The argument must stay
    // different for each, because a shared position would pass Texto the same input for both and
    // hide a swap of description and comment.
    r.SetDescricao(Texto(s, 3));
    r.SetComentario(Texto(s, 4));
}

// Passing the same object as both arguments would succeed whatever it holds, so a useful call
// compares the source with a separately built result.
inline void ConfereCampos(const CQHVQDadosNotaFiscalMensagemNFe& a,
                          const CQHVQDadosNotaFiscalMensagemNFe& b) {
    EXPECT_EQ(a.GetStatus(), b.GetStatus()) << "Status";
    EXPECT_EQ(a.GetDataMensagem(), b.GetDataMensagem()) << "DataMensagem";
    EXPECT_EQ(a.GetHoraMinSegMensagem(), b.GetHoraMinSegMensagem()) << "HoraMinSegMensagem";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
    EXPECT_EQ(a.GetComentario(), b.GetComentario()) << "Comentario";
}

}  // namespace preenchimento_velmo
