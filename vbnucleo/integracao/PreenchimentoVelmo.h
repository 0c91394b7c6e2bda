#pragma once
// Test helpers: every named field of an ERP-side record object set to a value
// derived from a seed, and every named field of two objects compared.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECFAliquota.h"
#include "vbnucleo/integracao/QHVQDadosEmpresa.h"
#include "vbnucleo/integracao/QHVQDadosFilial.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"
#include "vbnucleo/integracao/QHVQDadosKeyLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscal.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalFatura.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalMensagemNFe.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalProduto.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalServico.h"
#include "vbnucleo/integracao/QHVQDadosSaldoEstoque.h"
#include "vbnucleo/integracao/QHVQDadosTiposRevevuvo.h"
#include "vbnucleo/integracao/QHVQDadosUsuario.h"
#include "vbnucleo/integracao/QHVQDadosUsuarioFilial.h"

namespace preenchimento_velmo {

inline CURRENCY Moeda(int64_t dezMilesimos) {
    CURRENCY valor{};
    valor.int64 = dezMilesimos;
    return valor;
}

// Distinct per seed and field; longer than most fields so the cut shows too.
inline std::string Texto(int semente, int campo) {
    std::string texto = "S" + std::to_string(semente) + "F" + std::to_string(campo) + "-";
    while (texto.size() < 40)
        texto += static_cast<char>('a' + (semente + campo + texto.size()) % 26);
    return texto;
}

inline void Preenche(CQHVQDadosEmpresa& r, int s) { r.SetEmpresa(Texto(s, 0)); }

inline void ConfereCampos(const CQHVQDadosEmpresa& a, const CQHVQDadosEmpresa& b) {
    EXPECT_EQ(a.GetEmpresa(), b.GetEmpresa()) << "Empresa";
}

inline void Preenche(CQHVQDadosTiposRevevuvo& r, int s) {
    r.SetCodigoCliente(static_cast<uint32_t>(s * 70001 + 0));
    r.SetMesLut(static_cast<uint32_t>(s * 70001 + 1));
    r.SetDataLimiteMPE(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPossuiVelmoContabil(static_cast<unsigned char>(s * 7 + 3));
    r.SetPossuiVelmoFiscal(static_cast<unsigned char>(s * 7 + 4));
    r.SetPossuiVelmoGerenciador(static_cast<unsigned char>(s * 7 + 5));
    r.SetPossuiVelmoFinanceiro(static_cast<unsigned char>(s * 7 + 6));
    r.SetPossuiVelmoEstoque(static_cast<unsigned char>(s * 7 + 7));
    r.SetPossuiVelmoComercial(static_cast<unsigned char>(s * 7 + 8));
    r.SetPossuiVelmoECF(static_cast<unsigned char>(s * 7 + 9));
    r.SetPossuiVelmoProducao(static_cast<unsigned char>(s * 7 + 10));
    r.SetPossuiVelmoManuvel(static_cast<unsigned char>(s * 7 + 11));
    r.SetVelmoMPE(static_cast<unsigned char>(s * 7 + 12));
    r.SetPossuiNfEletronica(static_cast<unsigned char>(s * 7 + 13));
    r.SetPossuiNFEletronica_Servico(static_cast<unsigned char>(s * 7 + 14));
    r.SetPossuiConectorNFe(static_cast<unsigned char>(s * 7 + 15));
    r.SetPossuiNFeZV(static_cast<unsigned char>(s * 7 + 16));
    r.SetPossuiVbPivo(static_cast<unsigned char>(s * 7 + 17));
    r.SetTipoLut(static_cast<unsigned char>(s * 7 + 18));
}

inline void ConfereCampos(const CQHVQDadosTiposRevevuvo& a, const CQHVQDadosTiposRevevuvo& b) {
    EXPECT_EQ(a.GetCodigoCliente(), b.GetCodigoCliente()) << "CodigoCliente";
    EXPECT_EQ(a.GetMesLut(), b.GetMesLut()) << "MesLut";
    EXPECT_EQ(a.GetDataLimiteMPE(), b.GetDataLimiteMPE()) << "DataLimiteMPE";
    EXPECT_EQ(a.GetPossuiVelmoContabil(), b.GetPossuiVelmoContabil()) << "PossuiVelmoContabil";
    EXPECT_EQ(a.GetPossuiVelmoFiscal(), b.GetPossuiVelmoFiscal()) << "PossuiVelmoFiscal";
    EXPECT_EQ(a.GetPossuiVelmoGerenciador(), b.GetPossuiVelmoGerenciador())
        << "PossuiVelmoGerenciador";
    EXPECT_EQ(a.GetPossuiVelmoFinanceiro(), b.GetPossuiVelmoFinanceiro())
        << "PossuiVelmoFinanceiro";
    EXPECT_EQ(a.GetPossuiVelmoEstoque(), b.GetPossuiVelmoEstoque()) << "PossuiVelmoEstoque";
    EXPECT_EQ(a.GetPossuiVelmoComercial(), b.GetPossuiVelmoComercial()) << "PossuiVelmoComercial";
    EXPECT_EQ(a.GetPossuiVelmoECF(), b.GetPossuiVelmoECF()) << "PossuiVelmoECF";
    EXPECT_EQ(a.GetPossuiVelmoProducao(), b.GetPossuiVelmoProducao()) << "PossuiVelmoProducao";
    EXPECT_EQ(a.GetPossuiVelmoManuvel(), b.GetPossuiVelmoManuvel()) << "PossuiVelmoManuvel";
    EXPECT_EQ(a.GetVelmoMPE(), b.GetVelmoMPE()) << "VelmoMPE";
    EXPECT_EQ(a.GetPossuiNfEletronica(), b.GetPossuiNfEletronica()) << "PossuiNfEletronica";
    EXPECT_EQ(a.GetPossuiNFEletronica_Servico(), b.GetPossuiNFEletronica_Servico())
        << "PossuiNFEletronica_Servico";
    EXPECT_EQ(a.GetPossuiConectorNFe(), b.GetPossuiConectorNFe()) << "PossuiConectorNFe";
    EXPECT_EQ(a.GetPossuiNFeZV(), b.GetPossuiNFeZV()) << "PossuiNFeZV";
    EXPECT_EQ(a.GetPossuiVbPivo(), b.GetPossuiVbPivo()) << "PossuiVbPivo";
    EXPECT_EQ(a.GetTipoLut(), b.GetTipoLut()) << "TipoLut";
}

inline void Preenche(CQHVQDadosInicializacaoIn& r, int s) {
    r.SetEmpresa(Texto(s, 0));
    r.SetCodigoModulo(Texto(s, 1));
    r.SetPonteiroUsuario(static_cast<uint32_t>(s * 70001 + 2));
    r.SetNumeroSessao(static_cast<int32_t>(-s * 90001 - 3));
    r.SetNumeroModulo(static_cast<unsigned short>(s * 301 + 4));
}

inline void ConfereCampos(const CQHVQDadosInicializacaoIn& a, const CQHVQDadosInicializacaoIn& b) {
    EXPECT_EQ(a.GetEmpresa(), b.GetEmpresa()) << "Empresa";
    EXPECT_EQ(a.GetCodigoModulo(), b.GetCodigoModulo()) << "CodigoModulo";
    EXPECT_EQ(a.GetPonteiroUsuario(), b.GetPonteiroUsuario()) << "PonteiroUsuario";
    EXPECT_EQ(a.GetNumeroSessao(), b.GetNumeroSessao()) << "NumeroSessao";
    EXPECT_EQ(a.GetNumeroModulo(), b.GetNumeroModulo()) << "NumeroModulo";
}

inline void Preenche(CQHVQDadosInicializacaoOut& r, int s) {
    r.SetRazaoSocial(Texto(s, 0));
    r.SetNomeUsuario(Texto(s, 1));
    r.SetNumeroSessao(static_cast<int32_t>(-s * 90001 - 2));
    r.SetVersaoAtual(static_cast<unsigned short>(s * 301 + 3));
    r.SetSupervisor(static_cast<unsigned char>(s * 7 + 4));
    r.SetTestarEnter(static_cast<unsigned char>(s * 7 + 5));
}

inline void ConfereCampos(const CQHVQDadosInicializacaoOut& a,
                          const CQHVQDadosInicializacaoOut& b) {
    EXPECT_EQ(a.GetRazaoSocial(), b.GetRazaoSocial()) << "RazaoSocial";
    EXPECT_EQ(a.GetNomeUsuario(), b.GetNomeUsuario()) << "NomeUsuario";
    EXPECT_EQ(a.GetNumeroSessao(), b.GetNumeroSessao()) << "NumeroSessao";
    EXPECT_EQ(a.GetVersaoAtual(), b.GetVersaoAtual()) << "VersaoAtual";
    EXPECT_EQ(a.GetSupervisor(), b.GetSupervisor()) << "Supervisor";
    EXPECT_EQ(a.GetTestarEnter(), b.GetTestarEnter()) << "TestarEnter";
}

inline void Preenche(CQHVQDadosUsuario& r, int s) {
    r.SetPonteiroUsuario(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroVendedor(static_cast<uint32_t>(s * 70001 + 1));
    r.SetNome(Texto(s, 2));
    r.SetApelido(Texto(s, 3));
    r.SetSenha(Texto(s, 4));
    r.SetTestarEnter(static_cast<unsigned char>(s * 7 + 5));
    r.SetUsuarioSupervisor(static_cast<unsigned char>(s * 7 + 6));
    r.SetExcluido(static_cast<unsigned char>(s * 7 + 7));
}

inline void ConfereCampos(const CQHVQDadosUsuario& a, const CQHVQDadosUsuario& b) {
    EXPECT_EQ(a.GetPonteiroUsuario(), b.GetPonteiroUsuario()) << "PonteiroUsuario";
    EXPECT_EQ(a.GetPonteiroVendedor(), b.GetPonteiroVendedor()) << "PonteiroVendedor";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
    EXPECT_EQ(a.GetApelido(), b.GetApelido()) << "Apelido";
    EXPECT_EQ(a.GetSenha(), b.GetSenha()) << "Senha";
    EXPECT_EQ(a.GetTestarEnter(), b.GetTestarEnter()) << "TestarEnter";
    EXPECT_EQ(a.GetUsuarioSupervisor(), b.GetUsuarioSupervisor()) << "UsuarioSupervisor";
    EXPECT_EQ(a.GetExcluido(), b.GetExcluido()) << "Excluido";
}

inline void Preenche(CQHVQDadosUsuarioFilial& r, int s) {
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 0));
}

inline void ConfereCampos(const CQHVQDadosUsuarioFilial& a, const CQHVQDadosUsuarioFilial& b) {
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
}

inline void Preenche(CQHVQDadosFilial& r, int s) {
    r.SetAliquotaICMS(Moeda(1000003LL * s + 0));
    r.SetAliquotaISS(Moeda(1000003LL * s + 1));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroUF(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroMunicipio(static_cast<uint32_t>(s * 70001 + 4));
    r.SetCodigoMunicipioIBGE(static_cast<uint32_t>(s * 70001 + 5));
    r.SetPonteiroClienteIntegracao(static_cast<uint32_t>(s * 70001 + 6));
    r.SetPonteiroCFOPProduto(static_cast<unsigned short>(s * 301 + 7));
    r.SetPonteiroCFOPMercadoria(static_cast<unsigned short>(s * 301 + 8));
    r.SetPonteiroCFOPSubstTributaria(static_cast<unsigned short>(s * 301 + 9));
    r.SetPonteiroCFOPServico(static_cast<unsigned short>(s * 301 + 10));
    r.SetCodigo(Texto(s, 11));
    r.SetRazaoSocial(Texto(s, 12));
    r.SetNomeFantasia(Texto(s, 13));
    r.SetCnpjCpf(Texto(s, 14));
    r.SetInscricaoEstadual(Texto(s, 15));
    r.SetInscricaoMunicipal(Texto(s, 16));
    r.SetEndereco(Texto(s, 17));
    r.SetNumero(Texto(s, 18));
    r.SetBairro(Texto(s, 19));
    r.SetComplementoEndereco(Texto(s, 20));
    r.SetCidade(Texto(s, 21));
    r.SetEstado(Texto(s, 22));
    r.SetCEP(Texto(s, 23));
    r.SetDDD(Texto(s, 24));
    r.SetTelefone(Texto(s, 25));
    r.SetFax(Texto(s, 26));
    r.SetTitular(Texto(s, 27));
    r.SetEmail(Texto(s, 28));
    r.SetCodigoCFOPProduto(Texto(s, 29));
    r.SetCodigoCFOPMercadoria(Texto(s, 30));
    r.SetCodigoCFOPSubstTributaria(Texto(s, 31));
    r.SetCodigoCFOPServico(Texto(s, 32));
    r.SetTipoPessoa(static_cast<unsigned char>(s * 7 + 33));
    r.SetContribuinteIPI(static_cast<unsigned char>(s * 7 + 34));
    r.SetOptanteSimples(static_cast<unsigned char>(s * 7 + 35));
    r.SetUtilizaNFeZV(static_cast<unsigned char>(s * 7 + 36));
    r.SetIncProgConcessaoCreditosLei415908(static_cast<unsigned char>(s * 7 + 37));
    r.SetExerceComercioAtacadistaVarejista(static_cast<unsigned char>(s * 7 + 38));
}

inline void ConfereCampos(const CQHVQDadosFilial& a, const CQHVQDadosFilial& b) {
    EXPECT_EQ(a.GetAliquotaICMS().int64, b.GetAliquotaICMS().int64) << "AliquotaICMS";
    EXPECT_EQ(a.GetAliquotaISS().int64, b.GetAliquotaISS().int64) << "AliquotaISS";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroUF(), b.GetPonteiroUF()) << "PonteiroUF";
    EXPECT_EQ(a.GetPonteiroMunicipio(), b.GetPonteiroMunicipio()) << "PonteiroMunicipio";
    EXPECT_EQ(a.GetCodigoMunicipioIBGE(), b.GetCodigoMunicipioIBGE()) << "CodigoMunicipioIBGE";
    EXPECT_EQ(a.GetPonteiroClienteIntegracao(), b.GetPonteiroClienteIntegracao())
        << "PonteiroClienteIntegracao";
    EXPECT_EQ(a.GetPonteiroCFOPProduto(), b.GetPonteiroCFOPProduto()) << "PonteiroCFOPProduto";
    EXPECT_EQ(a.GetPonteiroCFOPMercadoria(), b.GetPonteiroCFOPMercadoria())
        << "PonteiroCFOPMercadoria";
    EXPECT_EQ(a.GetPonteiroCFOPSubstTributaria(), b.GetPonteiroCFOPSubstTributaria())
        << "PonteiroCFOPSubstTributaria";
    EXPECT_EQ(a.GetPonteiroCFOPServico(), b.GetPonteiroCFOPServico()) << "PonteiroCFOPServico";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetRazaoSocial(), b.GetRazaoSocial()) << "RazaoSocial";
    EXPECT_EQ(a.GetNomeFantasia(), b.GetNomeFantasia()) << "NomeFantasia";
    EXPECT_EQ(a.GetCnpjCpf(), b.GetCnpjCpf()) << "CnpjCpf";
    EXPECT_EQ(a.GetInscricaoEstadual(), b.GetInscricaoEstadual()) << "InscricaoEstadual";
    EXPECT_EQ(a.GetInscricaoMunicipal(), b.GetInscricaoMunicipal()) << "InscricaoMunicipal";
    EXPECT_EQ(a.GetEndereco(), b.GetEndereco()) << "Endereco";
    EXPECT_EQ(a.GetNumero(), b.GetNumero()) << "Numero";
    EXPECT_EQ(a.GetBairro(), b.GetBairro()) << "Bairro";
    EXPECT_EQ(a.GetComplementoEndereco(), b.GetComplementoEndereco()) << "ComplementoEndereco";
    EXPECT_EQ(a.GetCidade(), b.GetCidade()) << "Cidade";
    EXPECT_EQ(a.GetEstado(), b.GetEstado()) << "Estado";
    EXPECT_EQ(a.GetCEP(), b.GetCEP()) << "CEP";
    EXPECT_EQ(a.GetDDD(), b.GetDDD()) << "DDD";
    EXPECT_EQ(a.GetTelefone(), b.GetTelefone()) << "Telefone";
    EXPECT_EQ(a.GetFax(), b.GetFax()) << "Fax";
    EXPECT_EQ(a.GetTitular(), b.GetTitular()) << "Titular";
    EXPECT_EQ(a.GetEmail(), b.GetEmail()) << "Email";
    EXPECT_EQ(a.GetCodigoCFOPProduto(), b.GetCodigoCFOPProduto()) << "CodigoCFOPProduto";
    EXPECT_EQ(a.GetCodigoCFOPMercadoria(), b.GetCodigoCFOPMercadoria()) << "CodigoCFOPMercadoria";
    EXPECT_EQ(a.GetCodigoCFOPSubstTributaria(), b.GetCodigoCFOPSubstTributaria())
        << "CodigoCFOPSubstTributaria";
    EXPECT_EQ(a.GetCodigoCFOPServico(), b.GetCodigoCFOPServico()) << "CodigoCFOPServico";
    EXPECT_EQ(a.GetTipoPessoa(), b.GetTipoPessoa()) << "TipoPessoa";
    EXPECT_EQ(a.GetContribuinteIPI(), b.GetContribuinteIPI()) << "ContribuinteIPI";
    EXPECT_EQ(a.GetOptanteSimples(), b.GetOptanteSimples()) << "OptanteSimples";
    EXPECT_EQ(a.GetUtilizaNFeZV(), b.GetUtilizaNFeZV()) << "UtilizaNFeZV";
    EXPECT_EQ(a.GetIncProgConcessaoCreditosLei415908(), b.GetIncProgConcessaoCreditosLei415908())
        << "IncProgConcessaoCreditosLei415908";
    EXPECT_EQ(a.GetExerceComercioAtacadistaVarejista(), b.GetExerceComercioAtacadistaVarejista())
        << "ExerceComercioAtacadistaVarejista";
}

inline void Preenche(CQHVQDadosKeyLoteEstoque& r, int s) {
    r.SetPonteiroLocal(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroForLote(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroLote(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroVolume(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroControleFCI(static_cast<uint32_t>(s * 70001 + 4));
}

inline void ConfereCampos(const CQHVQDadosKeyLoteEstoque& a, const CQHVQDadosKeyLoteEstoque& b) {
    EXPECT_EQ(a.GetPonteiroLocal(), b.GetPonteiroLocal()) << "PonteiroLocal";
    EXPECT_EQ(a.GetPonteiroForLote(), b.GetPonteiroForLote()) << "PonteiroForLote";
    EXPECT_EQ(a.GetPonteiroLote(), b.GetPonteiroLote()) << "PonteiroLote";
    EXPECT_EQ(a.GetPonteiroVolume(), b.GetPonteiroVolume()) << "PonteiroVolume";
    EXPECT_EQ(a.GetPonteiroControleFCI(), b.GetPonteiroControleFCI()) << "PonteiroControleFCI";
}

inline void Preenche(CQHVQDadosLoteEstoque& r, int s) {
    r.SetLoteDataFabricacao(static_cast<uint32_t>(s * 70001 + 0));
    r.SetLoteDataValidade(static_cast<uint32_t>(s * 70001 + 1));
    r.SetLoteDataEntrada(static_cast<uint32_t>(s * 70001 + 2));
    r.SetLoteNumeroDias(static_cast<unsigned short>(s * 301 + 3));
    r.SetCodigoLocal(Texto(s, 4));
    r.SetNomeLocal(Texto(s, 5));
    r.SetCodigoForLote(Texto(s, 6));
    r.SetNomeForLote(Texto(s, 7));
    r.SetNumeroLote(Texto(s, 8));
    r.SetNumeroVolume(Texto(s, 9));
    r.SetNumeroFCI(Texto(s, 10));
}

inline void ConfereCampos(const CQHVQDadosLoteEstoque& a, const CQHVQDadosLoteEstoque& b) {
    EXPECT_EQ(a.GetLoteDataFabricacao(), b.GetLoteDataFabricacao()) << "LoteDataFabricacao";
    EXPECT_EQ(a.GetLoteDataValidade(), b.GetLoteDataValidade()) << "LoteDataValidade";
    EXPECT_EQ(a.GetLoteDataEntrada(), b.GetLoteDataEntrada()) << "LoteDataEntrada";
    EXPECT_EQ(a.GetLoteNumeroDias(), b.GetLoteNumeroDias()) << "LoteNumeroDias";
    EXPECT_EQ(a.GetCodigoLocal(), b.GetCodigoLocal()) << "CodigoLocal";
    EXPECT_EQ(a.GetNomeLocal(), b.GetNomeLocal()) << "NomeLocal";
    EXPECT_EQ(a.GetCodigoForLote(), b.GetCodigoForLote()) << "CodigoForLote";
    EXPECT_EQ(a.GetNomeForLote(), b.GetNomeForLote()) << "NomeForLote";
    EXPECT_EQ(a.GetNumeroLote(), b.GetNumeroLote()) << "NumeroLote";
    EXPECT_EQ(a.GetNumeroVolume(), b.GetNumeroVolume()) << "NumeroVolume";
    EXPECT_EQ(a.GetNumeroFCI(), b.GetNumeroFCI()) << "NumeroFCI";
}

inline void Preenche(CQHVQDadosSaldoEstoque& r, int s) {
    r.SetPIUnitario(Moeda(1000003LL * s + 0));
    r.SetQuantidade(Moeda(1000003LL * s + 1));
    r.SetPonteiroVelmoControleFCI(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroProduto(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroFornecedor(static_cast<uint32_t>(s * 70001 + 4));
    r.SetPonteiroItemGrade1(static_cast<unsigned short>(s * 301 + 5));
    r.SetPonteiroItemGrade2(static_cast<unsigned short>(s * 301 + 6));
    r.SetPonteiroItemGrade3(static_cast<unsigned short>(s * 301 + 7));
    r.SetPonteiroLocal(static_cast<uint32_t>(s * 70001 + 8));
    r.SetPonteiroLote(static_cast<uint32_t>(s * 70001 + 9));
    r.SetPonteiroVolume(static_cast<uint32_t>(s * 70001 + 10));
    r.SetPonteiroFilial(static_cast<unsigned short>(s * 301 + 11));
    r.SetLoteDataFabricacao(static_cast<unsigned short>(s * 301 + 12));
    r.SetLoteDataValidade(static_cast<unsigned short>(s * 301 + 13));
    r.SetLoteDataEntrada(static_cast<unsigned short>(s * 301 + 14));
    r.SetLoteNumeroDias(static_cast<unsigned short>(s * 301 + 15));
    r.SetNomeLocal(Texto(s, 16));
    r.SetCodigoLocal(Texto(s, 17));
    r.SetNumeroLote(Texto(s, 18));
    r.SetNomeVolume(Texto(s, 19));
    r.SetNomeForLote(Texto(s, 20));
    r.SetCodigoForLote(Texto(s, 21));
    r.SetNumeroFCI(Texto(s, 22));
    r.SetTipoProducao(static_cast<unsigned char>(s * 7 + 23));
    r.SetConteudoImportado(static_cast<unsigned char>(s * 7 + 24));
    r.SetIndicadorPropriedade(static_cast<unsigned char>(s * 7 + 25));
}

inline void ConfereCampos(const CQHVQDadosSaldoEstoque& a, const CQHVQDadosSaldoEstoque& b) {
    EXPECT_EQ(a.GetPIUnitario().int64, b.GetPIUnitario().int64) << "PIUnitario";
    EXPECT_EQ(a.GetQuantidade().int64, b.GetQuantidade().int64) << "Quantidade";
    EXPECT_EQ(a.GetPonteiroVelmoControleFCI(), b.GetPonteiroVelmoControleFCI())
        << "PonteiroVelmoControleFCI";
    EXPECT_EQ(a.GetPonteiroProduto(), b.GetPonteiroProduto()) << "PonteiroProduto";
    EXPECT_EQ(a.GetPonteiroFornecedor(), b.GetPonteiroFornecedor()) << "PonteiroFornecedor";
    EXPECT_EQ(a.GetPonteiroItemGrade1(), b.GetPonteiroItemGrade1()) << "PonteiroItemGrade1";
    EXPECT_EQ(a.GetPonteiroItemGrade2(), b.GetPonteiroItemGrade2()) << "PonteiroItemGrade2";
    EXPECT_EQ(a.GetPonteiroItemGrade3(), b.GetPonteiroItemGrade3()) << "PonteiroItemGrade3";
    EXPECT_EQ(a.GetPonteiroLocal(), b.GetPonteiroLocal()) << "PonteiroLocal";
    EXPECT_EQ(a.GetPonteiroLote(), b.GetPonteiroLote()) << "PonteiroLote";
    EXPECT_EQ(a.GetPonteiroVolume(), b.GetPonteiroVolume()) << "PonteiroVolume";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetLoteDataFabricacao(), b.GetLoteDataFabricacao()) << "LoteDataFabricacao";
    EXPECT_EQ(a.GetLoteDataValidade(), b.GetLoteDataValidade()) << "LoteDataValidade";
    EXPECT_EQ(a.GetLoteDataEntrada(), b.GetLoteDataEntrada()) << "LoteDataEntrada";
    EXPECT_EQ(a.GetLoteNumeroDias(), b.GetLoteNumeroDias()) << "LoteNumeroDias";
    EXPECT_EQ(a.GetNomeLocal(), b.GetNomeLocal()) << "NomeLocal";
    EXPECT_EQ(a.GetCodigoLocal(), b.GetCodigoLocal()) << "CodigoLocal";
    EXPECT_EQ(a.GetNumeroLote(), b.GetNumeroLote()) << "NumeroLote";
    EXPECT_EQ(a.GetNomeVolume(), b.GetNomeVolume()) << "NomeVolume";
    EXPECT_EQ(a.GetNomeForLote(), b.GetNomeForLote()) << "NomeForLote";
    EXPECT_EQ(a.GetCodigoForLote(), b.GetCodigoForLote()) << "CodigoForLote";
    EXPECT_EQ(a.GetNumeroFCI(), b.GetNumeroFCI()) << "NumeroFCI";
    EXPECT_EQ(a.GetTipoProducao(), b.GetTipoProducao()) << "TipoProducao";
    EXPECT_EQ(a.GetConteudoImportado(), b.GetConteudoImportado()) << "ConteudoImportado";
    EXPECT_EQ(a.GetIndicadorPropriedade(), b.GetIndicadorPropriedade()) << "IndicadorPropriedade";
}

inline void Preenche(CQHVQDadosEmissorECF& r, int s) {
    r.SetPonteiroECF(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroCFOPComercialForaEstado(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroCFOPComercialNoEstado(static_cast<uint32_t>(s * 70001 + 4));
    r.SetCNIEE(static_cast<uint32_t>(s * 70001 + 5));
    r.SetNroCaixa(static_cast<unsigned short>(s * 301 + 6));
    r.SetCodigo(Texto(s, 7));
    r.SetMarca(Texto(s, 8));
    r.SetModelo(Texto(s, 9));
    r.SetNumeroSerial(Texto(s, 10));
    r.SetImpressoraTermica(static_cast<unsigned char>(s * 7 + 11));
    r.SetBuscaInfTrocaOperador(static_cast<unsigned char>(s * 7 + 12));
    r.SetAbreGaveta(static_cast<unsigned char>(s * 7 + 13));
    r.SetAtuMovReplicado(static_cast<unsigned char>(s * 7 + 14));
    r.SetFlagsTEF(static_cast<unsigned char>(s * 7 + 15));
}

inline void ConfereCampos(const CQHVQDadosEmissorECF& a, const CQHVQDadosEmissorECF& b) {
    EXPECT_EQ(a.GetPonteiroECF(), b.GetPonteiroECF()) << "PonteiroECF";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroCFOPComercialForaEstado(), b.GetPonteiroCFOPComercialForaEstado())
        << "PonteiroCFOPComercialForaEstado";
    EXPECT_EQ(a.GetPonteiroCFOPComercialNoEstado(), b.GetPonteiroCFOPComercialNoEstado())
        << "PonteiroCFOPComercialNoEstado";
    EXPECT_EQ(a.GetCNIEE(), b.GetCNIEE()) << "CNIEE";
    EXPECT_EQ(a.GetNroCaixa(), b.GetNroCaixa()) << "NroCaixa";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetMarca(), b.GetMarca()) << "Marca";
    EXPECT_EQ(a.GetModelo(), b.GetModelo()) << "Modelo";
    EXPECT_EQ(a.GetNumeroSerial(), b.GetNumeroSerial()) << "NumeroSerial";
    EXPECT_EQ(a.GetImpressoraTermica(), b.GetImpressoraTermica()) << "ImpressoraTermica";
    EXPECT_EQ(a.GetBuscaInfTrocaOperador(), b.GetBuscaInfTrocaOperador())
        << "BuscaInfTrocaOperador";
    EXPECT_EQ(a.GetAbreGaveta(), b.GetAbreGaveta()) << "AbreGaveta";
    EXPECT_EQ(a.GetAtuMovReplicado(), b.GetAtuMovReplicado()) << "AtuMovReplicado";
    EXPECT_EQ(a.GetFlagsTEF(), b.GetFlagsTEF()) << "FlagsTEF";
}

inline void Preenche(CQHVQDadosEmissorECFAliquota& r, int s) {
    r.SetAliquota(Moeda(1000003LL * s + 0));
    r.SetCodigoAliquota(Texto(s, 1));
    r.SetTipoAliquota(static_cast<unsigned char>(s * 7 + 2));
}

inline void ConfereCampos(const CQHVQDadosEmissorECFAliquota& a,
                          const CQHVQDadosEmissorECFAliquota& b) {
    EXPECT_EQ(a.GetAliquota().int64, b.GetAliquota().int64) << "Aliquota";
    EXPECT_EQ(a.GetCodigoAliquota(), b.GetCodigoAliquota()) << "CodigoAliquota";
    EXPECT_EQ(a.GetTipoAliquota(), b.GetTipoAliquota()) << "TipoAliquota";
}

inline void Preenche(CQHVQDadosNotaFiscal& r, int s) {
    r.SetValorGeralProdutos(Moeda(1000003LL * s + 0));
    r.SetValorGeralServicos(Moeda(1000003LL * s + 1));
    r.SetValorFrete(Moeda(1000003LL * s + 2));
    r.SetValorSeguro(Moeda(1000003LL * s + 3));
    r.SetValorDespesasAcessorias(Moeda(1000003LL * s + 4));
    r.SetValorDesconto(Moeda(1000003LL * s + 5));
    r.SetValorAcrescimo(Moeda(1000003LL * s + 6));
    r.SetValorTotalAPagar(Moeda(1000003LL * s + 7));
    r.SetValorGeralDescontoProdutos(Moeda(1000003LL * s + 8));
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
    r.SetValorTotalNotaFiscal(Moeda(1000003LL * s + 26));
    r.SetValorIsentasICMS(Moeda(1000003LL * s + 27));
    r.SetValorOutrasICMS(Moeda(1000003LL * s + 28));
    r.SetValorIsentasIPI(Moeda(1000003LL * s + 29));
    r.SetValorOutrasIPI(Moeda(1000003LL * s + 30));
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
    r.SetNumeroNotaFiscal(static_cast<int32_t>(-s * 90001 - 64));
    r.SetPonteiroCliente(static_cast<int32_t>(-s * 90001 - 65));
    r.SetPonteiroFilial(static_cast<unsigned short>(s * 301 + 66));
    r.SetPonteiroVendedor(static_cast<unsigned short>(s * 301 + 67));
    r.SetDataEmissao(static_cast<unsigned short>(s * 301 + 68));
    r.SetHoraEmissao(static_cast<unsigned short>(s * 301 + 69));
    r.SetDataCancelamento(static_cast<unsigned short>(s * 301 + 70));
    r.SetDataEntradaSaida(static_cast<unsigned short>(s * 301 + 71));
    r.SetHoraEntradaSaida(static_cast<unsigned short>(s * 301 + 72));
    r.SetClassificacaoCFOP(Texto(s, 73));
    r.SetSituacaoServico(Texto(s, 74));
    r.SetSerieNotaFiscal(Texto(s, 75));
    r.SetCodigoModelo(Texto(s, 76));
    r.SetMensagensInformadas(Texto(s, 77));
    r.SetChaveNfe(Texto(s, 78));
    r.SetProtocoloAutorizacao(Texto(s, 79));
    r.SetNotaFiscalCancelada(static_cast<unsigned char>(s * 7 + 80));
    r.SetNotaFiscalImpressa(static_cast<unsigned char>(s * 7 + 81));
    r.SetNotaFiscalInutilizada(static_cast<unsigned char>(s * 7 + 82));
    r.SetNotaFiscalDenegada(static_cast<unsigned char>(s * 7 + 83));
    r.SetQuemTransporta(static_cast<unsigned char>(s * 7 + 84));
    r.SetIndicadorPagamento(static_cast<unsigned char>(s * 7 + 85));
    r.SetRegistradaEmECF(static_cast<unsigned char>(s * 7 + 86));
    r.SetEhNFe(static_cast<unsigned char>(s * 7 + 87));
    r.SetEhNFSe(static_cast<unsigned char>(s * 7 + 88));
    r.SetTipoEmissaoNFe(static_cast<unsigned char>(s * 7 + 89));
}

inline void ConfereCampos(const CQHVQDadosNotaFiscal& a, const CQHVQDadosNotaFiscal& b) {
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
    EXPECT_EQ(a.GetNumeroNotaFiscal(), b.GetNumeroNotaFiscal()) << "NumeroNotaFiscal";
    EXPECT_EQ(a.GetPonteiroCliente(), b.GetPonteiroCliente()) << "PonteiroCliente";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroVendedor(), b.GetPonteiroVendedor()) << "PonteiroVendedor";
    EXPECT_EQ(a.GetDataEmissao(), b.GetDataEmissao()) << "DataEmissao";
    EXPECT_EQ(a.GetHoraEmissao(), b.GetHoraEmissao()) << "HoraEmissao";
    EXPECT_EQ(a.GetDataCancelamento(), b.GetDataCancelamento()) << "DataCancelamento";
    EXPECT_EQ(a.GetDataEntradaSaida(), b.GetDataEntradaSaida()) << "DataEntradaSaida";
    EXPECT_EQ(a.GetHoraEntradaSaida(), b.GetHoraEntradaSaida()) << "HoraEntradaSaida";
    EXPECT_EQ(a.GetClassificacaoCFOP(), b.GetClassificacaoCFOP()) << "ClassificacaoCFOP";
    EXPECT_EQ(a.GetSituacaoServico(), b.GetSituacaoServico()) << "SituacaoServico";
    EXPECT_EQ(a.GetSerieNotaFiscal(), b.GetSerieNotaFiscal()) << "SerieNotaFiscal";
    EXPECT_EQ(a.GetCodigoModelo(), b.GetCodigoModelo()) << "CodigoModelo";
    EXPECT_EQ(a.GetMensagensInformadas(), b.GetMensagensInformadas()) << "MensagensInformadas";
    EXPECT_EQ(a.GetChaveNfe(), b.GetChaveNfe()) << "ChaveNfe";
    EXPECT_EQ(a.GetProtocoloAutorizacao(), b.GetProtocoloAutorizacao()) << "ProtocoloAutorizacao";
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

inline void Preenche(CQHVQDadosNotaFiscalProduto& r, int s) {
    r.SetPonteiroProduto(static_cast<uint32_t>(s * 70001 + 0));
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
    r.SetNaturezaTributadaICMS(static_cast<char>(s * 5 - 36));
    r.SetNaturezaTributadaIPI(static_cast<char>(s * 5 - 37));
    r.SetNaturezaPossuiSubstituicaoTributaria(static_cast<char>(s * 5 - 38));
    r.SetIsentasOutrasICMS(static_cast<char>(s * 5 - 39));
    r.SetIsentasOutrasIPI(static_cast<char>(s * 5 - 40));
    r.SetTipoItemProduto(static_cast<char>(s * 5 - 41));
    r.SetIndicadorMovimentacao(static_cast<char>(s * 5 - 42));
}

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
    r.SetPonteiroServico(static_cast<int32_t>(-s * 90001 - 17));
    r.SetSituacaoServico(Texto(s, 18));
    r.SetCodigoUnidadeMedidaServico(Texto(s, 19));
    r.SetCodigoTributacaoISS(Texto(s, 20));
    r.SetAliquotaISS(Moeda(1000003LL * s + 21));
}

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

inline void Preenche(CQHVQDadosNotaFiscalFatura& r, int s) {
    r.SetValorParcela(Moeda(1000003LL * s + 0));
    r.SetDataVencimento(static_cast<unsigned short>(s * 301 + 1));
    r.SetPonteiroFormaPagamento(static_cast<unsigned short>(s * 301 + 2));
    r.SetNumeroParcela(static_cast<char>(s * 5 - 3));
}

inline void ConfereCampos(const CQHVQDadosNotaFiscalFatura& a,
                          const CQHVQDadosNotaFiscalFatura& b) {
    EXPECT_EQ(a.GetValorParcela().int64, b.GetValorParcela().int64) << "ValorParcela";
    EXPECT_EQ(a.GetDataVencimento(), b.GetDataVencimento()) << "DataVencimento";
    EXPECT_EQ(a.GetPonteiroFormaPagamento(), b.GetPonteiroFormaPagamento())
        << "PonteiroFormaPagamento";
    EXPECT_EQ(a.GetNumeroParcela(), b.GetNumeroParcela()) << "NumeroParcela";
}

inline void Preenche(CQHVQDadosNotaFiscalMensagemNFe& r, int s) {
    r.SetStatus(static_cast<unsigned short>(s * 301 + 0));
    r.SetDataMensagem(static_cast<unsigned short>(s * 301 + 1));
    r.SetHoraMinSegMensagem(static_cast<int32_t>(-s * 90001 - 2));
    r.SetDescricao(Texto(s, 3));
    r.SetComentario(Texto(s, 4));
}

inline void ConfereCampos(const CQHVQDadosNotaFiscalMensagemNFe& a,
                          const CQHVQDadosNotaFiscalMensagemNFe& b) {
    EXPECT_EQ(a.GetStatus(), b.GetStatus()) << "Status";
    EXPECT_EQ(a.GetDataMensagem(), b.GetDataMensagem()) << "DataMensagem";
    EXPECT_EQ(a.GetHoraMinSegMensagem(), b.GetHoraMinSegMensagem()) << "HoraMinSegMensagem";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
    EXPECT_EQ(a.GetComentario(), b.GetComentario()) << "Comentario";
}

}  // namespace preenchimento_velmo
