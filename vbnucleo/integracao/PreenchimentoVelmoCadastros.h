/*
 * Supplies two overloads for each ERP master-data record class included below: one writes
 * seed-derived values through the setters, the other compares two objects getter by getter.
 * Control runs from a test to Preenche with a seed, through the copy under test, and then to
 * ConfereCampos. A value depends only on the seed, the field's number within its record and its
 * type, so the same seed fills two objects alike. The functions share no state, and the record
 * type selects the overload. Both functions of a pair cover the same fields, so a new field needs
 * a line in each.
 */
#pragma once
// Test helpers for the ERP records of customers, payments, prices, units, products and grades: see
// PreenchimentoVelmo.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmoBase.h"
#include "vbnucleo/integracao/QHVQDadosCliente.h"
#include "vbnucleo/integracao/QHVQDadosCondicaoPagto.h"
#include "vbnucleo/integracao/QHVQDadosCondicaoPagtoParcela.h"
#include "vbnucleo/integracao/QHVQDadosFiltroTabelaPreco.h"
#include "vbnucleo/integracao/QHVQDadosFormaPagto.h"
#include "vbnucleo/integracao/QHVQDadosMensagem.h"
#include "vbnucleo/integracao/QHVQDadosProdutoGrade.h"
#include "vbnucleo/integracao/QHVQDadosProdutoGradeItem.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServico.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoComposicao.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoGrade.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoICMS.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoIPI.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoISS.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoExtra.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoFiscal.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoPisCofins.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPreco.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPrecoItem.h"
#include "vbnucleo/integracao/QHVQDadosUnidadeMedida.h"
#include "vbnucleo/integracao/QHVQDadosVendedor.h"

namespace preenchimento_velmo {

// Numeric values are the seed times a factor for the type plus the field's running number, 0 to 28
// here. With seed 1, PonteiroCliente gets 70001 and PonteiroCondicaoPagamento 70008, so pointers
// exchanged by a copy no longer match. The product is computed as int, so a positive seed may be
// at most 30677: 30678 * 70001 exceeds 2147483647.
inline void Preenche(CQHVQDadosCliente& r, int s) {
    // 70001 is above 65535, so seed 1 already needs more than 16 bits: a copy that carried just
    // the low half would bring 4465 instead of 70001.
    r.SetPonteiroCliente(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroTabPrecoProduto(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroTabPrecoServico(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroMunicipio(static_cast<uint32_t>(s * 70001 + 3));
    r.SetNumero(static_cast<uint32_t>(s * 70001 + 4));
    r.SetCodigoMunicipioIBGE(static_cast<uint32_t>(s * 70001 + 5));
    r.SetPonteiroFormaPagamento(static_cast<uint32_t>(s * 70001 + 6));
    r.SetPonteiroCondicaoPagamento(static_cast<uint32_t>(s * 70001 + 7));
    // Texto(1, 8) is "S1F8-" followed by letters from 'o' on, 40 characters in all. Texts of seeds
    // 1 and 2 differ from the second character, but two fields of one seed differ only after
    // "S1F", so a field must keep at least four characters to reveal such an exchange.
    r.SetCnpjCpf(Texto(s, 8));
    r.SetCodigoProprio(Texto(s, 9));
    r.SetNome(Texto(s, 10));
    r.SetEndereco(Texto(s, 11));
    r.SetBairro(Texto(s, 12));
    r.SetComplemento(Texto(s, 13));
    r.SetNomeCidade(Texto(s, 14));
    r.SetSiglaEstado(Texto(s, 15));
    r.SetInscricaoEstadual(Texto(s, 16));
    r.SetInscricaoSuframa(Texto(s, 17));
    r.SetCEP(Texto(s, 18));
    r.SetInscricaoMunicipal(Texto(s, 19));
    r.SetCEI(Texto(s, 20));
    r.SetInscricaoEstadualSub(Texto(s, 21));
    r.SetFone1(Texto(s, 22));
    r.SetFax(Texto(s, 23));
    r.SetEmail(Texto(s, 24));
    // The cast keeps the low 8 bits: seed 1 gives 32 here, while seed 33 gives 231 + 25 = 256 and
    // therefore 0. The flags receive arbitrary bytes, not just 0 and 1. Since 7 is odd, two seeds
    // produce the same byte for a field only when they differ by a multiple of 256.
    r.SetBrasil(static_cast<unsigned char>(s * 7 + 25));
    r.SetSemNumero(static_cast<unsigned char>(s * 7 + 26));
    r.SetVendaBloqueada(static_cast<unsigned char>(s * 7 + 27));
    r.SetTipoPessoa(static_cast<unsigned char>(s * 7 + 28));
}

// The objects are compared with each other and not with the values of a seed, so one has to be
// filled and the other derived from it before the call. EXPECT_EQ does not stop the function: all
// differing fields are reported in one run, and a caller that must not go on has to ask googletest
// whether a failure was recorded.
inline void ConfereCampos(const CQHVQDadosCliente& a, const CQHVQDadosCliente& b) {
    // The streamed name is printed only on a mismatch. Keep it the same as the getter's name, or
    // the report points to the wrong field.
    EXPECT_EQ(a.GetPonteiroCliente(), b.GetPonteiroCliente()) << "PonteiroCliente";
    EXPECT_EQ(a.GetPonteiroTabPrecoProduto(), b.GetPonteiroTabPrecoProduto())
        << "PonteiroTabPrecoProduto";
    EXPECT_EQ(a.GetPonteiroTabPrecoServico(), b.GetPonteiroTabPrecoServico())
        << "PonteiroTabPrecoServico";
    EXPECT_EQ(a.GetPonteiroMunicipio(), b.GetPonteiroMunicipio()) << "PonteiroMunicipio";
    EXPECT_EQ(a.GetNumero(), b.GetNumero()) << "Numero";
    EXPECT_EQ(a.GetCodigoMunicipioIBGE(), b.GetCodigoMunicipioIBGE()) << "CodigoMunicipioIBGE";
    EXPECT_EQ(a.GetPonteiroFormaPagamento(), b.GetPonteiroFormaPagamento())
        << "PonteiroFormaPagamento";
    EXPECT_EQ(a.GetPonteiroCondicaoPagamento(), b.GetPonteiroCondicaoPagamento())
        << "PonteiroCondicaoPagamento";
    // The text checks rely on getters whose results == compares by content, as std::string does.
    // For two const char* values EXPECT_EQ compares addresses, and equal copies would fail.
    EXPECT_EQ(a.GetCnpjCpf(), b.GetCnpjCpf()) << "CnpjCpf";
    EXPECT_EQ(a.GetCodigoProprio(), b.GetCodigoProprio()) << "CodigoProprio";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
    EXPECT_EQ(a.GetEndereco(), b.GetEndereco()) << "Endereco";
    EXPECT_EQ(a.GetBairro(), b.GetBairro()) << "Bairro";
    EXPECT_EQ(a.GetComplemento(), b.GetComplemento()) << "Complemento";
    EXPECT_EQ(a.GetNomeCidade(), b.GetNomeCidade()) << "NomeCidade";
    EXPECT_EQ(a.GetSiglaEstado(), b.GetSiglaEstado()) << "SiglaEstado";
    EXPECT_EQ(a.GetInscricaoEstadual(), b.GetInscricaoEstadual()) << "InscricaoEstadual";
    EXPECT_EQ(a.GetInscricaoSuframa(), b.GetInscricaoSuframa()) << "InscricaoSuframa";
    EXPECT_EQ(a.GetCEP(), b.GetCEP()) << "CEP";
    EXPECT_EQ(a.GetInscricaoMunicipal(), b.GetInscricaoMunicipal()) << "InscricaoMunicipal";
    EXPECT_EQ(a.GetCEI(), b.GetCEI()) << "CEI";
    EXPECT_EQ(a.GetInscricaoEstadualSub(), b.GetInscricaoEstadualSub()) << "InscricaoEstadualSub";
    EXPECT_EQ(a.GetFone1(), b.GetFone1()) << "Fone1";
    EXPECT_EQ(a.GetFax(), b.GetFax()) << "Fax";
    EXPECT_EQ(a.GetEmail(), b.GetEmail()) << "Email";
    EXPECT_EQ(a.GetBrasil(), b.GetBrasil()) << "Brasil";
    EXPECT_EQ(a.GetSemNumero(), b.GetSemNumero()) << "SemNumero";
    EXPECT_EQ(a.GetVendaBloqueada(), b.GetVendaBloqueada()) << "VendaBloqueada";
    EXPECT_EQ(a.GetTipoPessoa(), b.GetTipoPessoa()) << "TipoPessoa";
}

// The running numbers start again at 0, so seed 1 gives PonteiroFilial the same 70001 that
// PonteiroCliente gets in the customer record. Values are distinct within a record, not across
// record types.
inline void Preenche(CQHVQDadosVendedor& r, int s) {
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroVendedor(static_cast<uint32_t>(s * 70001 + 1));
    r.SetCodigo(Texto(s, 2));
    r.SetNome(Texto(s, 3));
}

// The two pointers have the same type and neighbouring values, 70001 and 70002 with seed 1, so a
// copy that exchanges them fails both checks.
inline void ConfereCampos(const CQHVQDadosVendedor& a, const CQHVQDadosVendedor& b) {
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroVendedor(), b.GetPonteiroVendedor()) << "PonteiroVendedor";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
}

// The bytes numbered 5 to 10 become 12 to 17 with seed 1 and 19 to 24 with seed 2. These ranges do
// not overlap, so a byte left over from the neighbouring seed matches none of the six.
inline void Preenche(CQHVQDadosFormaPagto& r, int s) {
    r.SetPonteiroFormaPagto(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroAdminSacado(static_cast<uint32_t>(s * 70001 + 1));
    r.SetCodigo(Texto(s, 2));
    r.SetDescricao(Texto(s, 3));
    r.SetTotalizadorTEF(Texto(s, 4));
    r.SetEmitirCNFVinculado(static_cast<unsigned char>(s * 7 + 5));
    r.SetTipoPagamento(static_cast<unsigned char>(s * 7 + 6));
    r.SetTipoTEF(static_cast<unsigned char>(s * 7 + 7));
    r.SetTipoConsultaCheque(static_cast<unsigned char>(s * 7 + 8));
    r.SetUtilizarNoECF(static_cast<unsigned char>(s * 7 + 9));
    r.SetTipoContaAdminSacado(static_cast<unsigned char>(s * 7 + 10));
}

// If a copy exchanges two of the byte fields, exactly their two labels appear, since the bytes of
// one seed all differ from each other.
inline void ConfereCampos(const CQHVQDadosFormaPagto& a, const CQHVQDadosFormaPagto& b) {
    EXPECT_EQ(a.GetPonteiroFormaPagto(), b.GetPonteiroFormaPagto()) << "PonteiroFormaPagto";
    EXPECT_EQ(a.GetPonteiroAdminSacado(), b.GetPonteiroAdminSacado()) << "PonteiroAdminSacado";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
    EXPECT_EQ(a.GetTotalizadorTEF(), b.GetTotalizadorTEF()) << "TotalizadorTEF";
    EXPECT_EQ(a.GetEmitirCNFVinculado(), b.GetEmitirCNFVinculado()) << "EmitirCNFVinculado";
    EXPECT_EQ(a.GetTipoPagamento(), b.GetTipoPagamento()) << "TipoPagamento";
    EXPECT_EQ(a.GetTipoTEF(), b.GetTipoTEF()) << "TipoTEF";
    EXPECT_EQ(a.GetTipoConsultaCheque(), b.GetTipoConsultaCheque()) << "TipoConsultaCheque";
    EXPECT_EQ(a.GetUtilizarNoECF(), b.GetUtilizarNoECF()) << "UtilizarNoECF";
    EXPECT_EQ(a.GetTipoContaAdminSacado(), b.GetTipoContaAdminSacado()) << "TipoContaAdminSacado";
}

// Sets just the fields of the condition itself. Parcelas are not touched; a test that needs them
// fills them through the overload for CQHVQDadosCondicaoPagtoParcela.
inline void Preenche(CQHVQDadosCondicaoPagto& r, int s) {
    // Moeda stores the number unscaled as ten-thousandths: seed 1 gives 1000003, that is 100.0003.
    // The LL suffix makes the product 64 bits wide; as an int it would overflow from seed 2148 on.
    // The upper 32 bits stay 0 for seeds 0 to 4294, so a test of the high half needs a larger
    // seed.
    r.SetPercentualDescAcresc(Moeda(1000003LL * s + 0));
    r.SetPonteiroCondicaoPagto(static_cast<uint32_t>(s * 70001 + 1));
    r.SetDataValidade(static_cast<uint32_t>(s * 70001 + 2));
    r.SetCodigo(Texto(s, 3));
    r.SetNome(Texto(s, 4));
    r.SetTipoVistaPrazo(static_cast<unsigned char>(s * 7 + 5));
    r.SetTipoDescAcresc(static_cast<unsigned char>(s * 7 + 6));
    r.SetAbaterEntrada(static_cast<unsigned char>(s * 7 + 7));
    r.SetTipoAcrescimo(static_cast<unsigned char>(s * 7 + 8));
    r.SetTipoJuros(static_cast<unsigned char>(s * 7 + 9));
    r.SetTipoAmortizacao(static_cast<unsigned char>(s * 7 + 10));
    r.SetPossuiEntrada(static_cast<unsigned char>(s * 7 + 11));
}

inline void ConfereCampos(const CQHVQDadosCondicaoPagto& a, const CQHVQDadosCondicaoPagto& b) {
    // The amount is compared through its 64-bit integer, because EXPECT_EQ needs an operator==
    // that the plain Windows CURRENCY type does not have. This is exact to the last
    // ten-thousandth, with no rounding through a floating type.
    EXPECT_EQ(a.GetPercentualDescAcresc().int64, b.GetPercentualDescAcresc().int64)
        << "PercentualDescAcresc";
    EXPECT_EQ(a.GetPonteiroCondicaoPagto(), b.GetPonteiroCondicaoPagto())
        << "PonteiroCondicaoPagto";
    EXPECT_EQ(a.GetDataValidade(), b.GetDataValidade()) << "DataValidade";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
    EXPECT_EQ(a.GetTipoVistaPrazo(), b.GetTipoVistaPrazo()) << "TipoVistaPrazo";
    EXPECT_EQ(a.GetTipoDescAcresc(), b.GetTipoDescAcresc()) << "TipoDescAcresc";
    EXPECT_EQ(a.GetAbaterEntrada(), b.GetAbaterEntrada()) << "AbaterEntrada";
    EXPECT_EQ(a.GetTipoAcrescimo(), b.GetTipoAcrescimo()) << "TipoAcrescimo";
    EXPECT_EQ(a.GetTipoJuros(), b.GetTipoJuros()) << "TipoJuros";
    EXPECT_EQ(a.GetTipoAmortizacao(), b.GetTipoAmortizacao()) << "TipoAmortizacao";
    EXPECT_EQ(a.GetPossuiEntrada(), b.GetPossuiEntrada()) << "PossuiEntrada";
}

// When several parcelas are filled for one list, give each its own seed. With a shared seed they
// would all be equal, and a copy that changed their order would still pass.
inline void Preenche(CQHVQDadosCondicaoPagtoParcela& r, int s) {
    r.SetPercentualParcela(Moeda(1000003LL * s + 0));
    r.SetQuantDias(static_cast<uint32_t>(s * 70001 + 1));
}

// Checks one pair of parcelas and knows nothing of a list around them. A caller comparing lists
// has to compare the counts first, as a missing element never reaches this function.
inline void ConfereCampos(const CQHVQDadosCondicaoPagtoParcela& a,
                          const CQHVQDadosCondicaoPagtoParcela& b) {
    EXPECT_EQ(a.GetPercentualParcela().int64, b.GetPercentualParcela().int64)
        << "PercentualParcela";
    EXPECT_EQ(a.GetQuantDias(), b.GetQuantDias()) << "QuantDias";
}

// With seed 1 the texts are "S1F1-" with letters from 'h' on and "S1F2-" with letters from 'i' on.
// They differ at the fourth character and at each letter after the dash, so code and text cannot
// be exchanged unnoticed once four characters are kept.
inline void Preenche(CQHVQDadosMensagem& r, int s) {
    r.SetPonteiroMensagem(static_cast<uint32_t>(s * 70001 + 0));
    r.SetCodigoMensagem(Texto(s, 1));
    r.SetTextoMensagem(Texto(s, 2));
}

// Texts are compared over their whole length: if one object kept 40 characters and the other
// fewer, the check fails although the beginnings agree.
inline void ConfereCampos(const CQHVQDadosMensagem& a, const CQHVQDadosMensagem& b) {
    EXPECT_EQ(a.GetPonteiroMensagem(), b.GetPonteiroMensagem()) << "PonteiroMensagem";
    EXPECT_EQ(a.GetCodigoMensagem(), b.GetCodigoMensagem()) << "CodigoMensagem";
    EXPECT_EQ(a.GetTextoMensagem(), b.GetTextoMensagem()) << "TextoMensagem";
}

// The two bytes get 9 and 10 with seed 1. They are values to be carried, not valid choices, so a
// filter filled this way suits copy tests and not code that branches on these fields.
inline void Preenche(CQHVQDadosFiltroTabelaPreco& r, int s) {
    r.SetPonteiroTabelaPreco(static_cast<uint32_t>(s * 70001 + 0));
    r.SetCodigoTabelaPreco(Texto(s, 1));
    r.SetTipoProdutoServico(static_cast<unsigned char>(s * 7 + 2));
    r.SetLerItensTabelaPreco(static_cast<unsigned char>(s * 7 + 3));
}

// The labels PonteiroTabelaPreco, CodigoTabelaPreco and TipoProdutoServico also occur in the check
// of CQHVQDadosTabelaPreco. The label alone does not tell which record failed; the source position
// in the googletest report does.
inline void ConfereCampos(const CQHVQDadosFiltroTabelaPreco& a,
                          const CQHVQDadosFiltroTabelaPreco& b) {
    EXPECT_EQ(a.GetPonteiroTabelaPreco(), b.GetPonteiroTabelaPreco()) << "PonteiroTabelaPreco";
    EXPECT_EQ(a.GetCodigoTabelaPreco(), b.GetCodigoTabelaPreco()) << "CodigoTabelaPreco";
    EXPECT_EQ(a.GetTipoProdutoServico(), b.GetTipoProdutoServico()) << "TipoProdutoServico";
    EXPECT_EQ(a.GetLerItensTabelaPreco(), b.GetLerItensTabelaPreco()) << "LerItensTabelaPreco";
}

// The running numbers go from 1 to 3 without a 2. A gap does no harm, since the numbers only have
// to differ within the record; they are neither offsets nor indexes into it.
inline void Preenche(CQHVQDadosTabelaPreco& r, int s) {
    r.SetPonteiroTabelaPreco(static_cast<uint32_t>(s * 70001 + 0));
    r.SetDataValidadeLimite(static_cast<uint32_t>(s * 70001 + 1));
    r.SetCodigoTabelaPreco(Texto(s, 3));
    r.SetNomeTabelaPreco(Texto(s, 4));
    r.SetTipoProdutoServico(static_cast<unsigned char>(s * 7 + 5));
    r.SetConsiderarIPI(static_cast<unsigned char>(s * 7 + 6));
    // Seed 1 gives 14, so code that takes any nonzero byte as the mark sees a deleted table. A
    // test that needs a live one has to set this field again after filling.
    r.SetExcluido(static_cast<unsigned char>(s * 7 + 7));
}

inline void ConfereCampos(const CQHVQDadosTabelaPreco& a, const CQHVQDadosTabelaPreco& b) {
    EXPECT_EQ(a.GetPonteiroTabelaPreco(), b.GetPonteiroTabelaPreco()) << "PonteiroTabelaPreco";
    EXPECT_EQ(a.GetDataValidadeLimite(), b.GetDataValidadeLimite()) << "DataValidadeLimite";
    EXPECT_EQ(a.GetCodigoTabelaPreco(), b.GetCodigoTabelaPreco()) << "CodigoTabelaPreco";
    EXPECT_EQ(a.GetNomeTabelaPreco(), b.GetNomeTabelaPreco()) << "NomeTabelaPreco";
    EXPECT_EQ(a.GetTipoProdutoServico(), b.GetTipoProdutoServico()) << "TipoProdutoServico";
    EXPECT_EQ(a.GetConsiderarIPI(), b.GetConsiderarIPI()) << "ConsiderarIPI";
    // The mark is compared as a value and not as a truth value: 14 on one side and 1 on the other
    // count as different although both are nonzero.
    EXPECT_EQ(a.GetExcluido(), b.GetExcluido()) << "Excluido";
}

// Three widths meet in this record. Seed 1 gives the amounts 1000003 and 1000004, the product
// pointer 70003 and the grade items 304 to 306, so the size of a printed value already shows which
// kind of field it came from.
inline void Preenche(CQHVQDadosTabelaPrecoItem& r, int s) {
    r.SetPrecoVenda(Moeda(1000003LL * s + 0));
    r.SetDescontoMaximo(Moeda(1000003LL * s + 1));
    r.SetPonteiroProdutoServico(static_cast<uint32_t>(s * 70001 + 2));
    // 301 is above 255, so seed 1 already uses the high byte: 304 cut to 8 bits would be 48. The
    // sums fit in 16 bits up to seed 217, where they end at 65322; seed 218 gives 65621 here,
    // which the cast turns into 85.
    r.SetPonteiroItemGrade1(static_cast<unsigned short>(s * 301 + 3));
    r.SetPonteiroItemGrade2(static_cast<unsigned short>(s * 301 + 4));
    r.SetPonteiroItemGrade3(static_cast<unsigned short>(s * 301 + 5));
}

inline void ConfereCampos(const CQHVQDadosTabelaPrecoItem& a, const CQHVQDadosTabelaPrecoItem& b) {
    EXPECT_EQ(a.GetPrecoVenda().int64, b.GetPrecoVenda().int64) << "PrecoVenda";
    EXPECT_EQ(a.GetDescontoMaximo().int64, b.GetDescontoMaximo().int64) << "DescontoMaximo";
    EXPECT_EQ(a.GetPonteiroProdutoServico(), b.GetPonteiroProdutoServico())
        << "PonteiroProdutoServico";
    // The three grade items hold consecutive values, so a copy that puts item 1 in the place of
    // item 2 shows 304 where 305 is expected with seed 1.
    EXPECT_EQ(a.GetPonteiroItemGrade1(), b.GetPonteiroItemGrade1()) << "PonteiroItemGrade1";
    EXPECT_EQ(a.GetPonteiroItemGrade2(), b.GetPonteiroItemGrade2()) << "PonteiroItemGrade2";
    EXPECT_EQ(a.GetPonteiroItemGrade3(), b.GetPonteiroItemGrade3()) << "PonteiroItemGrade3";
}

// CasasDecimais gets 10 with seed 1 and grows by 7 per seed. It tests that the byte arrives, and
// is not meant as a number of decimals to format or round with.
inline void Preenche(CQHVQDadosUnidadeMedida& r, int s) {
    r.SetPonteiroUnidadeMedida(static_cast<uint32_t>(s * 70001 + 0));
    r.SetCodigo(Texto(s, 1));
    r.SetDescricao(Texto(s, 2));
    r.SetCasasDecimais(static_cast<unsigned char>(s * 7 + 3));
    r.SetTipoProdutoServico(static_cast<unsigned char>(s * 7 + 4));
}

inline void ConfereCampos(const CQHVQDadosUnidadeMedida& a, const CQHVQDadosUnidadeMedida& b) {
    EXPECT_EQ(a.GetPonteiroUnidadeMedida(), b.GetPonteiroUnidadeMedida())
        << "PonteiroUnidadeMedida";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
    EXPECT_EQ(a.GetCasasDecimais(), b.GetCasasDecimais()) << "CasasDecimais";
    EXPECT_EQ(a.GetTipoProdutoServico(), b.GetTipoProdutoServico()) << "TipoProdutoServico";
}

// Fills the product's own fields only. The grade, tax, composition and extra-information records
// have overloads of their own below, and a test that attaches them to a product has to fill them
// separately.
inline void Preenche(CQHVQDadosProdutoServico& r, int s) {
    r.SetValorUnitario(Moeda(1000003LL * s + 0));
    r.SetDescontoSugerido(Moeda(1000003LL * s + 1));
    r.SetPonteiroProdutoServico(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroUnidadeMedida(static_cast<uint32_t>(s * 70001 + 3));
    r.SetCodigoServicoLei116(static_cast<uint32_t>(s * 70001 + 4));
    r.SetCodigoTIPI(static_cast<unsigned short>(s * 301 + 5));
    r.SetPonteiroGrade1(static_cast<unsigned short>(s * 301 + 6));
    r.SetPonteiroGrade2(static_cast<unsigned short>(s * 301 + 7));
    r.SetPonteiroGrade3(static_cast<unsigned short>(s * 301 + 8));
    r.SetCodigoProdutoServico(Texto(s, 9));
    r.SetRefereciaProdutoServico(Texto(s, 10));
    r.SetCodigoBarrasProdutoServico(Texto(s, 11));
    r.SetCodigoGTIN(Texto(s, 12));
    r.SetCodigoNCM(Texto(s, 13));
    r.SetTipoProdutoServico(static_cast<unsigned char>(s * 7 + 14));
    r.SetCasasDecimaisValorUnitario(static_cast<unsigned char>(s * 7 + 15));
    r.SetIndicadorPPT(static_cast<unsigned char>(s * 7 + 16));
    r.SetIndicadorIAT(static_cast<unsigned char>(s * 7 + 17));
    r.SetEhKitProduto(static_cast<unsigned char>(s * 7 + 18));
    r.SetInativo(static_cast<unsigned char>(s * 7 + 19));
    r.SetCodigoExImpostoImportacao(Texto(s, 20));
    // Two joined texts give 80 characters, twice the length used for the other texts, so the name
    // is exercised beyond 40. The second half starts with "S1F98-" for seed 1, and a cut inside it
    // changes the value. 99 and 98 lie outside the running numbers 0 to 20, so neither half
    // repeats another field's text.
    r.SetNomeProdutoServico(Texto(s, 99) + Texto(s, 98));
}

// Compares the product's own fields and does not descend into grade, tax or composition records; a
// match here says nothing about them.
inline void ConfereCampos(const CQHVQDadosProdutoServico& a, const CQHVQDadosProdutoServico& b) {
    EXPECT_EQ(a.GetValorUnitario().int64, b.GetValorUnitario().int64) << "ValorUnitario";
    EXPECT_EQ(a.GetDescontoSugerido().int64, b.GetDescontoSugerido().int64) << "DescontoSugerido";
    EXPECT_EQ(a.GetPonteiroProdutoServico(), b.GetPonteiroProdutoServico())
        << "PonteiroProdutoServico";
    EXPECT_EQ(a.GetPonteiroUnidadeMedida(), b.GetPonteiroUnidadeMedida())
        << "PonteiroUnidadeMedida";
    EXPECT_EQ(a.GetCodigoServicoLei116(), b.GetCodigoServicoLei116()) << "CodigoServicoLei116";
    EXPECT_EQ(a.GetCodigoTIPI(), b.GetCodigoTIPI()) << "CodigoTIPI";
    EXPECT_EQ(a.GetPonteiroGrade1(), b.GetPonteiroGrade1()) << "PonteiroGrade1";
    EXPECT_EQ(a.GetPonteiroGrade2(), b.GetPonteiroGrade2()) << "PonteiroGrade2";
    EXPECT_EQ(a.GetPonteiroGrade3(), b.GetPonteiroGrade3()) << "PonteiroGrade3";
    // The number after the F in a printed text names its source: "S1F12-" found under
    // CodigoBarrasProdutoServico means that CodigoGTIN, number 12 in Preenche, was taken instead
    // of number 11.
    EXPECT_EQ(a.GetCodigoProdutoServico(), b.GetCodigoProdutoServico()) << "CodigoProdutoServico";
    EXPECT_EQ(a.GetRefereciaProdutoServico(), b.GetRefereciaProdutoServico())
        << "RefereciaProdutoServico";
    EXPECT_EQ(a.GetCodigoBarrasProdutoServico(), b.GetCodigoBarrasProdutoServico())
        << "CodigoBarrasProdutoServico";
    EXPECT_EQ(a.GetCodigoGTIN(), b.GetCodigoGTIN()) << "CodigoGTIN";
    EXPECT_EQ(a.GetCodigoNCM(), b.GetCodigoNCM()) << "CodigoNCM";
    EXPECT_EQ(a.GetTipoProdutoServico(), b.GetTipoProdutoServico()) << "TipoProdutoServico";
    EXPECT_EQ(a.GetCasasDecimaisValorUnitario(), b.GetCasasDecimaisValorUnitario())
        << "CasasDecimaisValorUnitario";
    EXPECT_EQ(a.GetIndicadorPPT(), b.GetIndicadorPPT()) << "IndicadorPPT";
    EXPECT_EQ(a.GetIndicadorIAT(), b.GetIndicadorIAT()) << "IndicadorIAT";
    EXPECT_EQ(a.GetEhKitProduto(), b.GetEhKitProduto()) << "EhKitProduto";
    EXPECT_EQ(a.GetInativo(), b.GetInativo()) << "Inativo";
    EXPECT_EQ(a.GetCodigoExImpostoImportacao(), b.GetCodigoExImpostoImportacao())
        << "CodigoExImpostoImportacao";
    EXPECT_EQ(a.GetNomeProdutoServico(), b.GetNomeProdutoServico()) << "NomeProdutoServico";
}

// CodigoGTIN is number 5 here and number 12 in the product, so one seed gives "S1F5-" and
// "S1F12-". A product's code that ends up in its grade record is therefore noticed even when both
// were filled with the same seed.
inline void Preenche(CQHVQDadosProdutoServicoGrade& r, int s) {
    r.SetPonteiroItemGrade1(static_cast<unsigned short>(s * 301 + 0));
    r.SetPonteiroItemGrade2(static_cast<unsigned short>(s * 301 + 1));
    r.SetPonteiroItemGrade3(static_cast<unsigned short>(s * 301 + 2));
    r.SetReferenciaGrade(Texto(s, 3));
    r.SetCodigoBarras(Texto(s, 4));
    r.SetCodigoGTIN(Texto(s, 5));
}

// The three grade items are checked one by one and not as a combined key, so the report shows
// which position is wrong.
inline void ConfereCampos(const CQHVQDadosProdutoServicoGrade& a,
                          const CQHVQDadosProdutoServicoGrade& b) {
    EXPECT_EQ(a.GetPonteiroItemGrade1(), b.GetPonteiroItemGrade1()) << "PonteiroItemGrade1";
    EXPECT_EQ(a.GetPonteiroItemGrade2(), b.GetPonteiroItemGrade2()) << "PonteiroItemGrade2";
    EXPECT_EQ(a.GetPonteiroItemGrade3(), b.GetPonteiroItemGrade3()) << "PonteiroItemGrade3";
    EXPECT_EQ(a.GetReferenciaGrade(), b.GetReferenciaGrade()) << "ReferenciaGrade";
    EXPECT_EQ(a.GetCodigoBarras(), b.GetCodigoBarras()) << "CodigoBarras";
    EXPECT_EQ(a.GetCodigoGTIN(), b.GetCodigoGTIN()) << "CodigoGTIN";
}

// The three amounts are 1000003, 1000004 and 1000005 with seed 1, that is 100.0003 to 100.0005.
// They are outside the range of real rates, so the object should not be fed to a tax calculation.
inline void Preenche(CQHVQDadosProdutoServicoICMS& r, int s) {
    r.SetAliquotaICMS(Moeda(1000003LL * s + 0));
    r.SetAliquotaICMSST(Moeda(1000003LL * s + 1));
    r.SetPercentualReducaoBC(Moeda(1000003LL * s + 2));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroEstado(static_cast<uint32_t>(s * 70001 + 4));
    // If a field keeps just two characters, "S1" is all that remains, and seeds 10 to 19 leave the
    // same two. To see that a short field was really overwritten, use seeds with different first
    // digits for source and target.
    r.SetSiglaUF(Texto(s, 5));
    r.SetCodigoSituacaoTributaria(Texto(s, 6));
    r.SetCodigoCSOSN(Texto(s, 7));
    // These two pointers are cast to a single byte, 15 and 16 with seed 1, while other Ponteiro
    // fields here take 32 or 16 bits. The name does not tell the width: a new line needs the cast
    // that fits its setter, as a narrower one drops high bits without an error.
    r.SetPonteiroSitTributaria(static_cast<unsigned char>(s * 7 + 8));
    r.SetPonteiroCSOSN(static_cast<unsigned char>(s * 7 + 9));
    r.SetSituacaoTributaria(static_cast<unsigned char>(s * 7 + 10));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoICMS& a,
                          const CQHVQDadosProdutoServicoICMS& b) {
    // The two rates differ by one ten-thousandth only, and the integer comparison still separates
    // them; comparing rounded values could let an exchange pass.
    EXPECT_EQ(a.GetAliquotaICMS().int64, b.GetAliquotaICMS().int64) << "AliquotaICMS";
    EXPECT_EQ(a.GetAliquotaICMSST().int64, b.GetAliquotaICMSST().int64) << "AliquotaICMSST";
    EXPECT_EQ(a.GetPercentualReducaoBC().int64, b.GetPercentualReducaoBC().int64)
        << "PercentualReducaoBC";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroEstado(), b.GetPonteiroEstado()) << "PonteiroEstado";
    EXPECT_EQ(a.GetSiglaUF(), b.GetSiglaUF()) << "SiglaUF";
    EXPECT_EQ(a.GetCodigoSituacaoTributaria(), b.GetCodigoSituacaoTributaria())
        << "CodigoSituacaoTributaria";
    EXPECT_EQ(a.GetCodigoCSOSN(), b.GetCodigoCSOSN()) << "CodigoCSOSN";
    EXPECT_EQ(a.GetPonteiroSitTributaria(), b.GetPonteiroSitTributaria())
        << "PonteiroSitTributaria";
    EXPECT_EQ(a.GetPonteiroCSOSN(), b.GetPonteiroCSOSN()) << "PonteiroCSOSN";
    EXPECT_EQ(a.GetSituacaoTributaria(), b.GetSituacaoTributaria()) << "SituacaoTributaria";
}

// The numbering runs across the types and not per type: the rate is number 0 and the pointer
// number 1, so PonteiroMunicipio gets 70002 with seed 1.
inline void Preenche(CQHVQDadosProdutoServicoISS& r, int s) {
    r.SetAliquotaISS(Moeda(1000003LL * s + 0));
    r.SetPonteiroMunicipio(static_cast<uint32_t>(s * 70001 + 1));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoISS& a,
                          const CQHVQDadosProdutoServicoISS& b) {
    EXPECT_EQ(a.GetAliquotaISS().int64, b.GetAliquotaISS().int64) << "AliquotaISS";
    EXPECT_EQ(a.GetPonteiroMunicipio(), b.GetPonteiroMunicipio()) << "PonteiroMunicipio";
}

// The byte fields become 11 to 14 with seed 1. The text has the last number, 8, but the order of
// the setter calls does not influence the values, since each number is written out in its line.
inline void Preenche(CQHVQDadosProdutoServicoIPI& r, int s) {
    r.SetAliquotaValorIPI(Moeda(1000003LL * s + 0));
    r.SetPercentualReducaoBCIPI(Moeda(1000003LL * s + 1));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 2));
    // The date is filled like any other number, 70004 with seed 1. Code that interprets it as a
    // calendar date should not run on a filled object.
    r.SetDataValidadeReducaoBCIPI(static_cast<uint32_t>(s * 70001 + 3));
    r.SetTipoIPI(static_cast<unsigned char>(s * 7 + 4));
    r.SetImunidadeIsencaoNaoTributadaIPI(static_cast<unsigned char>(s * 7 + 5));
    r.SetSuspensaoOuAliquotaZeroIPI(static_cast<unsigned char>(s * 7 + 6));
    r.SetCodigoPeriodoApuracaoIPI(static_cast<unsigned char>(s * 7 + 7));
    r.SetCodigoTributacaoSaidaIPI(Texto(s, 8));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoIPI& a,
                          const CQHVQDadosProdutoServicoIPI& b) {
    EXPECT_EQ(a.GetAliquotaValorIPI().int64, b.GetAliquotaValorIPI().int64) << "AliquotaValorIPI";
    EXPECT_EQ(a.GetPercentualReducaoBCIPI().int64, b.GetPercentualReducaoBCIPI().int64)
        << "PercentualReducaoBCIPI";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetDataValidadeReducaoBCIPI(), b.GetDataValidadeReducaoBCIPI())
        << "DataValidadeReducaoBCIPI";
    EXPECT_EQ(a.GetTipoIPI(), b.GetTipoIPI()) << "TipoIPI";
    EXPECT_EQ(a.GetImunidadeIsencaoNaoTributadaIPI(), b.GetImunidadeIsencaoNaoTributadaIPI())
        << "ImunidadeIsencaoNaoTributadaIPI";
    EXPECT_EQ(a.GetSuspensaoOuAliquotaZeroIPI(), b.GetSuspensaoOuAliquotaZeroIPI())
        << "SuspensaoOuAliquotaZeroIPI";
    EXPECT_EQ(a.GetCodigoPeriodoApuracaoIPI(), b.GetCodigoPeriodoApuracaoIPI())
        << "CodigoPeriodoApuracaoIPI";
    EXPECT_EQ(a.GetCodigoTributacaoSaidaIPI(), b.GetCodigoTributacaoSaidaIPI())
        << "CodigoTributacaoSaidaIPI";
}

// CST and CSTDiferenciada are numbers here, 305 and 306 with seed 1, unlike
// CodigoSituacaoTributaria of the ICMS record, which takes a text.
inline void Preenche(CQHVQDadosProdutoServicoPisCofins& r, int s) {
    r.SetFatorIncidencia(Moeda(1000003LL * s + 0));
    r.SetAliquotaDiferenciada(Moeda(1000003LL * s + 1));
    r.SetAliquota(Moeda(1000003LL * s + 2));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 3));
    r.SetCST(static_cast<unsigned short>(s * 301 + 4));
    r.SetCSTDiferenciada(static_cast<unsigned short>(s * 301 + 5));
    // Both dates are cast to 16 bits, whereas DataValidadeReducaoBCIPI in the IPI record takes 32.
    // Seed 1 gives 307 for the start and 308 for the end; moving the 70001 factor here would lose
    // the high part in the cast.
    r.SetDataInicioVigencia(static_cast<unsigned short>(s * 301 + 6));
    r.SetDataFinalVigencia(static_cast<unsigned short>(s * 301 + 7));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoPisCofins& a,
                          const CQHVQDadosProdutoServicoPisCofins& b) {
    // The last digit of a mismatching amount tells where it came from: with seed 1 FatorIncidencia
    // ends in 3, AliquotaDiferenciada in 4 and Aliquota in 5.
    EXPECT_EQ(a.GetFatorIncidencia().int64, b.GetFatorIncidencia().int64) << "FatorIncidencia";
    EXPECT_EQ(a.GetAliquotaDiferenciada().int64, b.GetAliquotaDiferenciada().int64)
        << "AliquotaDiferenciada";
    EXPECT_EQ(a.GetAliquota().int64, b.GetAliquota().int64) << "Aliquota";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetCST(), b.GetCST()) << "CST";
    EXPECT_EQ(a.GetCSTDiferenciada(), b.GetCSTDiferenciada()) << "CSTDiferenciada";
    EXPECT_EQ(a.GetDataInicioVigencia(), b.GetDataInicioVigencia()) << "DataInicioVigencia";
    EXPECT_EQ(a.GetDataFinalVigencia(), b.GetDataFinalVigencia()) << "DataFinalVigencia";
}

// The quantity is a CURRENCY as well and so has four decimals: seed 1 gives 100.0003. A copy that
// went through a whole number would lose the fraction and fail the check.
inline void Preenche(CQHVQDadosProdutoServicoComposicao& r, int s) {
    r.SetQuantidade(Moeda(1000003LL * s + 0));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroProdutoComposicao(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroComposicaoItemGrade1(static_cast<unsigned short>(s * 301 + 3));
    r.SetPonteiroComposicaoItemGrade2(static_cast<unsigned short>(s * 301 + 4));
    r.SetPonteiroComposicaoItemGrade3(static_cast<unsigned short>(s * 301 + 5));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoComposicao& a,
                          const CQHVQDadosProdutoServicoComposicao& b) {
    EXPECT_EQ(a.GetQuantidade().int64, b.GetQuantidade().int64) << "Quantidade";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroProdutoComposicao(), b.GetPonteiroProdutoComposicao())
        << "PonteiroProdutoComposicao";
    EXPECT_EQ(a.GetPonteiroComposicaoItemGrade1(), b.GetPonteiroComposicaoItemGrade1())
        << "PonteiroComposicaoItemGrade1";
    EXPECT_EQ(a.GetPonteiroComposicaoItemGrade2(), b.GetPonteiroComposicaoItemGrade2())
        << "PonteiroComposicaoItemGrade2";
    EXPECT_EQ(a.GetPonteiroComposicaoItemGrade3(), b.GetPonteiroComposicaoItemGrade3())
        << "PonteiroComposicaoItemGrade3";
}

// TotalAproximadoTributos is an amount and TotalAproximadoTributosEmValor a byte, 1000003 and 12
// with seed 1. The names differ only in their ending, so take care which setter gets Moeda and
// which the cast.
inline void Preenche(CQHVQDadosProdutoServicoInfoFiscal& r, int s) {
    r.SetTotalAproximadoTributos(Moeda(1000003LL * s + 0));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroContaContabilSPED(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroNaturezaReceita(static_cast<uint32_t>(s * 70001 + 3));
    r.SetCodigoTipoItem(static_cast<unsigned short>(s * 301 + 4));
    r.SetTotalAproximadoTributosEmValor(static_cast<unsigned char>(s * 7 + 5));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoInfoFiscal& a,
                          const CQHVQDadosProdutoServicoInfoFiscal& b) {
    EXPECT_EQ(a.GetTotalAproximadoTributos().int64, b.GetTotalAproximadoTributos().int64)
        << "TotalAproximadoTributos";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroContaContabilSPED(), b.GetPonteiroContaContabilSPED())
        << "PonteiroContaContabilSPED";
    EXPECT_EQ(a.GetPonteiroNaturezaReceita(), b.GetPonteiroNaturezaReceita())
        << "PonteiroNaturezaReceita";
    EXPECT_EQ(a.GetCodigoTipoItem(), b.GetCodigoTipoItem()) << "CodigoTipoItem";
    EXPECT_EQ(a.GetTotalAproximadoTributosEmValor(), b.GetTotalAproximadoTributosEmValor())
        << "TotalAproximadoTributosEmValor";
}

// The branch and the three categories receive 70001 to 70004 with seed 1, so categories shifted by
// one place in a copy fail their checks.
inline void Preenche(CQHVQDadosProdutoServicoInfoExtra& r, int s) {
    r.SetPonteiroVelmoFilial(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroVelmoCategoria1(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroVelmoCategoria2(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroVelmoCategoria3(static_cast<uint32_t>(s * 70001 + 3));
    r.SetUtilizaBalancaVenda(static_cast<unsigned char>(s * 7 + 4));
}

inline void ConfereCampos(const CQHVQDadosProdutoServicoInfoExtra& a,
                          const CQHVQDadosProdutoServicoInfoExtra& b) {
    EXPECT_EQ(a.GetPonteiroVelmoFilial(), b.GetPonteiroVelmoFilial()) << "PonteiroVelmoFilial";
    EXPECT_EQ(a.GetPonteiroVelmoCategoria1(), b.GetPonteiroVelmoCategoria1())
        << "PonteiroVelmoCategoria1";
    EXPECT_EQ(a.GetPonteiroVelmoCategoria2(), b.GetPonteiroVelmoCategoria2())
        << "PonteiroVelmoCategoria2";
    EXPECT_EQ(a.GetPonteiroVelmoCategoria3(), b.GetPonteiroVelmoCategoria3())
        << "PonteiroVelmoCategoria3";
    EXPECT_EQ(a.GetUtilizaBalancaVenda(), b.GetUtilizaBalancaVenda()) << "UtilizaBalancaVenda";
}

// Use a nonzero seed: with seed 0 the field numbered 0, here PonteiroGrade, becomes 0 and cannot
// be told from one that was merely zeroed. Seed 1 gives 301, and 8 for Excluido, which code
// testing for nonzero reads as deleted.
inline void Preenche(CQHVQDadosProdutoGrade& r, int s) {
    r.SetPonteiroGrade(static_cast<unsigned short>(s * 301 + 0));
    r.SetExcluido(static_cast<unsigned char>(s * 7 + 1));
}

// Covers the grade alone; its items are compared through the overload for
// CQHVQDadosProdutoGradeItem.
inline void ConfereCampos(const CQHVQDadosProdutoGrade& a, const CQHVQDadosProdutoGrade& b) {
    EXPECT_EQ(a.GetPonteiroGrade(), b.GetPonteiroGrade()) << "PonteiroGrade";
    EXPECT_EQ(a.GetExcluido(), b.GetExcluido()) << "Excluido";
}

// Excluido is number 3 here and number 1 in the grade, so one seed gives 10 and 8. Items of one
// grade need different seeds, or a wrong order among them stays invisible.
inline void Preenche(CQHVQDadosProdutoGradeItem& r, int s) {
    r.SetPonteiroItemGrade(static_cast<unsigned short>(s * 301 + 0));
    r.SetCodigoItemGrade(Texto(s, 1));
    r.SetDescricaoItemGrade(Texto(s, 2));
    r.SetExcluido(static_cast<unsigned char>(s * 7 + 3));
}

// A failure names the field but not the item. When items are compared in a loop, a SCOPED_TRACE
// with the index around the call adds that to the report.
inline void ConfereCampos(const CQHVQDadosProdutoGradeItem& a,
                          const CQHVQDadosProdutoGradeItem& b) {
    EXPECT_EQ(a.GetPonteiroItemGrade(), b.GetPonteiroItemGrade()) << "PonteiroItemGrade";
    EXPECT_EQ(a.GetCodigoItemGrade(), b.GetCodigoItemGrade()) << "CodigoItemGrade";
    EXPECT_EQ(a.GetDescricaoItemGrade(), b.GetDescricaoItemGrade()) << "DescricaoItemGrade";
    EXPECT_EQ(a.GetExcluido(), b.GetExcluido()) << "Excluido";
}

}  // namespace preenchimento_velmo
