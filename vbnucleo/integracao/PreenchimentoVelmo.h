#pragma once
// Test helpers: every named field of an ERP-side record object set to a value
// derived from a seed, and every named field of two objects compared.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosEmpresa.h"
#include "vbnucleo/integracao/QHVQDadosFilial.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"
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

}  // namespace preenchimento_velmo
