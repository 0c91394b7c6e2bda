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
#include "vbnucleo/integracao/QHVQDadosTabelaPreco.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPrecoItem.h"
#include "vbnucleo/integracao/QHVQDadosUnidadeMedida.h"
#include "vbnucleo/integracao/QHVQDadosVendedor.h"

namespace preenchimento_velmo {

inline void Preenche(CQHVQDadosCliente& r, int s) {
    r.SetPonteiroCliente(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroTabPrecoProduto(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroTabPrecoServico(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroMunicipio(static_cast<uint32_t>(s * 70001 + 3));
    r.SetNumero(static_cast<uint32_t>(s * 70001 + 4));
    r.SetCodigoMunicipioIBGE(static_cast<uint32_t>(s * 70001 + 5));
    r.SetPonteiroFormaPagamento(static_cast<uint32_t>(s * 70001 + 6));
    r.SetPonteiroCondicaoPagamento(static_cast<uint32_t>(s * 70001 + 7));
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
    r.SetBrasil(static_cast<unsigned char>(s * 7 + 25));
    r.SetSemNumero(static_cast<unsigned char>(s * 7 + 26));
    r.SetVendaBloqueada(static_cast<unsigned char>(s * 7 + 27));
    r.SetTipoPessoa(static_cast<unsigned char>(s * 7 + 28));
}

inline void ConfereCampos(const CQHVQDadosCliente& a, const CQHVQDadosCliente& b) {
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

inline void Preenche(CQHVQDadosVendedor& r, int s) {
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroVendedor(static_cast<uint32_t>(s * 70001 + 1));
    r.SetCodigo(Texto(s, 2));
    r.SetNome(Texto(s, 3));
}

inline void ConfereCampos(const CQHVQDadosVendedor& a, const CQHVQDadosVendedor& b) {
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroVendedor(), b.GetPonteiroVendedor()) << "PonteiroVendedor";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
}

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

inline void Preenche(CQHVQDadosCondicaoPagto& r, int s) {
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

inline void Preenche(CQHVQDadosCondicaoPagtoParcela& r, int s) {
    r.SetPercentualParcela(Moeda(1000003LL * s + 0));
    r.SetQuantDias(static_cast<uint32_t>(s * 70001 + 1));
}

inline void ConfereCampos(const CQHVQDadosCondicaoPagtoParcela& a,
                          const CQHVQDadosCondicaoPagtoParcela& b) {
    EXPECT_EQ(a.GetPercentualParcela().int64, b.GetPercentualParcela().int64)
        << "PercentualParcela";
    EXPECT_EQ(a.GetQuantDias(), b.GetQuantDias()) << "QuantDias";
}

inline void Preenche(CQHVQDadosMensagem& r, int s) {
    r.SetPonteiroMensagem(static_cast<uint32_t>(s * 70001 + 0));
    r.SetCodigoMensagem(Texto(s, 1));
    r.SetTextoMensagem(Texto(s, 2));
}

inline void ConfereCampos(const CQHVQDadosMensagem& a, const CQHVQDadosMensagem& b) {
    EXPECT_EQ(a.GetPonteiroMensagem(), b.GetPonteiroMensagem()) << "PonteiroMensagem";
    EXPECT_EQ(a.GetCodigoMensagem(), b.GetCodigoMensagem()) << "CodigoMensagem";
    EXPECT_EQ(a.GetTextoMensagem(), b.GetTextoMensagem()) << "TextoMensagem";
}

inline void Preenche(CQHVQDadosFiltroTabelaPreco& r, int s) {
    r.SetPonteiroTabelaPreco(static_cast<uint32_t>(s * 70001 + 0));
    r.SetCodigoTabelaPreco(Texto(s, 1));
    r.SetTipoProdutoServico(static_cast<unsigned char>(s * 7 + 2));
    r.SetLerItensTabelaPreco(static_cast<unsigned char>(s * 7 + 3));
}

inline void ConfereCampos(const CQHVQDadosFiltroTabelaPreco& a,
                          const CQHVQDadosFiltroTabelaPreco& b) {
    EXPECT_EQ(a.GetPonteiroTabelaPreco(), b.GetPonteiroTabelaPreco()) << "PonteiroTabelaPreco";
    EXPECT_EQ(a.GetCodigoTabelaPreco(), b.GetCodigoTabelaPreco()) << "CodigoTabelaPreco";
    EXPECT_EQ(a.GetTipoProdutoServico(), b.GetTipoProdutoServico()) << "TipoProdutoServico";
    EXPECT_EQ(a.GetLerItensTabelaPreco(), b.GetLerItensTabelaPreco()) << "LerItensTabelaPreco";
}

inline void Preenche(CQHVQDadosTabelaPreco& r, int s) {
    r.SetPonteiroTabelaPreco(static_cast<uint32_t>(s * 70001 + 0));
    r.SetDataValidadeLimite(static_cast<uint32_t>(s * 70001 + 1));
    r.SetCodigoTabelaPreco(Texto(s, 3));
    r.SetNomeTabelaPreco(Texto(s, 4));
    r.SetTipoProdutoServico(static_cast<unsigned char>(s * 7 + 5));
    r.SetConsiderarIPI(static_cast<unsigned char>(s * 7 + 6));
    r.SetExcluido(static_cast<unsigned char>(s * 7 + 7));
}

inline void ConfereCampos(const CQHVQDadosTabelaPreco& a, const CQHVQDadosTabelaPreco& b) {
    EXPECT_EQ(a.GetPonteiroTabelaPreco(), b.GetPonteiroTabelaPreco()) << "PonteiroTabelaPreco";
    EXPECT_EQ(a.GetDataValidadeLimite(), b.GetDataValidadeLimite()) << "DataValidadeLimite";
    EXPECT_EQ(a.GetCodigoTabelaPreco(), b.GetCodigoTabelaPreco()) << "CodigoTabelaPreco";
    EXPECT_EQ(a.GetNomeTabelaPreco(), b.GetNomeTabelaPreco()) << "NomeTabelaPreco";
    EXPECT_EQ(a.GetTipoProdutoServico(), b.GetTipoProdutoServico()) << "TipoProdutoServico";
    EXPECT_EQ(a.GetConsiderarIPI(), b.GetConsiderarIPI()) << "ConsiderarIPI";
    EXPECT_EQ(a.GetExcluido(), b.GetExcluido()) << "Excluido";
}

inline void Preenche(CQHVQDadosTabelaPrecoItem& r, int s) {
    r.SetPrecoVenda(Moeda(1000003LL * s + 0));
    r.SetDescontoMaximo(Moeda(1000003LL * s + 1));
    r.SetPonteiroProdutoServico(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroItemGrade1(static_cast<unsigned short>(s * 301 + 3));
    r.SetPonteiroItemGrade2(static_cast<unsigned short>(s * 301 + 4));
    r.SetPonteiroItemGrade3(static_cast<unsigned short>(s * 301 + 5));
}

inline void ConfereCampos(const CQHVQDadosTabelaPrecoItem& a, const CQHVQDadosTabelaPrecoItem& b) {
    EXPECT_EQ(a.GetPrecoVenda().int64, b.GetPrecoVenda().int64) << "PrecoVenda";
    EXPECT_EQ(a.GetDescontoMaximo().int64, b.GetDescontoMaximo().int64) << "DescontoMaximo";
    EXPECT_EQ(a.GetPonteiroProdutoServico(), b.GetPonteiroProdutoServico())
        << "PonteiroProdutoServico";
    EXPECT_EQ(a.GetPonteiroItemGrade1(), b.GetPonteiroItemGrade1()) << "PonteiroItemGrade1";
    EXPECT_EQ(a.GetPonteiroItemGrade2(), b.GetPonteiroItemGrade2()) << "PonteiroItemGrade2";
    EXPECT_EQ(a.GetPonteiroItemGrade3(), b.GetPonteiroItemGrade3()) << "PonteiroItemGrade3";
}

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

}  // namespace preenchimento_velmo
