#pragma once
// Test helpers for the ERP records of reports, fiscal-file data, service-order master data,
// configuration and finance: see PreenchimentoVelmo.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmoBase.h"
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosContabilista.h"
#include "vbnucleo/integracao/QHVQDadosContribuinteSubstituto.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"

namespace preenchimento_velmo {

inline void Preenche(CQHVQDadosRelatorioInicializao& r, int s) {
    r.SetTipoLinhaSubordinada(static_cast<int32_t>(-s * 90001 - 0));
    r.SetRetorno(static_cast<int32_t>(-s * 90001 - 1));
    r.SetEmpresa(Texto(s, 2));
    r.SetComponente(Texto(s, 3));
    r.SetTitulo(Texto(s, 4));
    r.SetRelatorio(Texto(s, 5));
}

inline void ConfereCampos(const CQHVQDadosRelatorioInicializao& a,
                          const CQHVQDadosRelatorioInicializao& b) {
    EXPECT_EQ(a.GetTipoLinhaSubordinada(), b.GetTipoLinhaSubordinada()) << "TipoLinhaSubordinada";
    EXPECT_EQ(a.GetRetorno(), b.GetRetorno()) << "Retorno";
    EXPECT_EQ(a.GetEmpresa(), b.GetEmpresa()) << "Empresa";
    EXPECT_EQ(a.GetComponente(), b.GetComponente()) << "Componente";
    EXPECT_EQ(a.GetTitulo(), b.GetTitulo()) << "Titulo";
    EXPECT_EQ(a.GetRelatorio(), b.GetRelatorio()) << "Relatorio";
}

inline void Preenche(CQHVQDadosInicializaGerador& r, int s) {
    r.SetNumeroSessao(static_cast<int32_t>(-s * 90001 - 0));
    r.SetPonteiroUsuario(static_cast<unsigned short>(s * 301 + 1));
    r.SetEmpresa(Texto(s, 2));
    r.SetModulo(Texto(s, 3));
    r.SetComponente(Texto(s, 4));
    r.SetNomeEmpresa(Texto(s, 5));
    r.SetNomeArquivo(Texto(s, 6));
    r.SetRelatorioSelecionado(Texto(s, 7));
}

inline void ConfereCampos(const CQHVQDadosInicializaGerador& a,
                          const CQHVQDadosInicializaGerador& b) {
    EXPECT_EQ(a.GetNumeroSessao(), b.GetNumeroSessao()) << "NumeroSessao";
    EXPECT_EQ(a.GetPonteiroUsuario(), b.GetPonteiroUsuario()) << "PonteiroUsuario";
    EXPECT_EQ(a.GetEmpresa(), b.GetEmpresa()) << "Empresa";
    EXPECT_EQ(a.GetModulo(), b.GetModulo()) << "Modulo";
    EXPECT_EQ(a.GetComponente(), b.GetComponente()) << "Componente";
    EXPECT_EQ(a.GetNomeEmpresa(), b.GetNomeEmpresa()) << "NomeEmpresa";
    EXPECT_EQ(a.GetNomeArquivo(), b.GetNomeArquivo()) << "NomeArquivo";
    EXPECT_EQ(a.GetRelatorioSelecionado(), b.GetRelatorioSelecionado()) << "RelatorioSelecionado";
}

inline void Preenche(CQHVQDadosConfiguracaoGerador& r, int s) {
    r.SetQuantCampos(static_cast<int32_t>(-s * 90001 - 0));
    r.SetTipoDemonstrarFiltros(static_cast<int32_t>(-s * 90001 - 1));
    r.SetUtilizaLinhaSubordinada((s + 2) % 2 == 0);
}

inline void ConfereCampos(const CQHVQDadosConfiguracaoGerador& a,
                          const CQHVQDadosConfiguracaoGerador& b) {
    EXPECT_EQ(a.GetQuantCampos(), b.GetQuantCampos()) << "QuantCampos";
    EXPECT_EQ(a.GetTipoDemonstrarFiltros(), b.GetTipoDemonstrarFiltros())
        << "TipoDemonstrarFiltros";
    EXPECT_EQ(a.GetUtilizaLinhaSubordinada(), b.GetUtilizaLinhaSubordinada())
        << "UtilizaLinhaSubordinada";
}

inline void Preenche(CQHVQDadosAdicionaDetalheGerador& r, int s) {
    r.SetCodigoCampo(static_cast<unsigned short>(s * 301 + 0));
    r.SetTipoCampo(static_cast<unsigned short>(s * 301 + 1));
    r.SetTamanho(static_cast<unsigned short>(s * 301 + 2));
    r.SetRepetirLinha((s + 3) % 2 == 0);
}

inline void ConfereCampos(const CQHVQDadosAdicionaDetalheGerador& a,
                          const CQHVQDadosAdicionaDetalheGerador& b) {
    EXPECT_EQ(a.GetCodigoCampo(), b.GetCodigoCampo()) << "CodigoCampo";
    EXPECT_EQ(a.GetTipoCampo(), b.GetTipoCampo()) << "TipoCampo";
    EXPECT_EQ(a.GetTamanho(), b.GetTamanho()) << "Tamanho";
    EXPECT_EQ(a.GetRepetirLinha(), b.GetRepetirLinha()) << "RepetirLinha";
}

inline void Preenche(CQHVQDadosAtoCotepe& r, int s) {
    r.SetNomeFantasia(Texto(s, 0));
    r.SetInscricaoSuframa(Texto(s, 1));
    r.SetCodigoICMS(Texto(s, 2));
    r.SetCodigoISSQN(Texto(s, 3));
}

inline void ConfereCampos(const CQHVQDadosAtoCotepe& a, const CQHVQDadosAtoCotepe& b) {
    EXPECT_EQ(a.GetNomeFantasia(), b.GetNomeFantasia()) << "NomeFantasia";
    EXPECT_EQ(a.GetInscricaoSuframa(), b.GetInscricaoSuframa()) << "InscricaoSuframa";
    EXPECT_EQ(a.GetCodigoICMS(), b.GetCodigoICMS()) << "CodigoICMS";
    EXPECT_EQ(a.GetCodigoISSQN(), b.GetCodigoISSQN()) << "CodigoISSQN";
}

inline void Preenche(CQHVQDadosContabilista& r, int s) {
    r.SetCodigoMunicipioIBGE(static_cast<uint32_t>(s * 70001 + 0));
    r.SetNome(Texto(s, 1));
    r.SetCPF(Texto(s, 2));
    r.SetCNPJ(Texto(s, 3));
    r.SetCRC(Texto(s, 4));
    r.SetCEP(Texto(s, 5));
    r.SetEndereco(Texto(s, 6));
    r.SetNumeroEndereco(Texto(s, 7));
    r.SetComplementoEndereco(Texto(s, 8));
    r.SetBairro(Texto(s, 9));
    r.SetNomeCidade(Texto(s, 10));
    r.SetUF(Texto(s, 11));
    r.SetTelefone(Texto(s, 12));
    r.SetFax(Texto(s, 13));
    r.SetEmail(Texto(s, 14));
}

inline void ConfereCampos(const CQHVQDadosContabilista& a, const CQHVQDadosContabilista& b) {
    EXPECT_EQ(a.GetCodigoMunicipioIBGE(), b.GetCodigoMunicipioIBGE()) << "CodigoMunicipioIBGE";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
    EXPECT_EQ(a.GetCPF(), b.GetCPF()) << "CPF";
    EXPECT_EQ(a.GetCNPJ(), b.GetCNPJ()) << "CNPJ";
    EXPECT_EQ(a.GetCRC(), b.GetCRC()) << "CRC";
    EXPECT_EQ(a.GetCEP(), b.GetCEP()) << "CEP";
    EXPECT_EQ(a.GetEndereco(), b.GetEndereco()) << "Endereco";
    EXPECT_EQ(a.GetNumeroEndereco(), b.GetNumeroEndereco()) << "NumeroEndereco";
    EXPECT_EQ(a.GetComplementoEndereco(), b.GetComplementoEndereco()) << "ComplementoEndereco";
    EXPECT_EQ(a.GetBairro(), b.GetBairro()) << "Bairro";
    EXPECT_EQ(a.GetNomeCidade(), b.GetNomeCidade()) << "NomeCidade";
    EXPECT_EQ(a.GetUF(), b.GetUF()) << "UF";
    EXPECT_EQ(a.GetTelefone(), b.GetTelefone()) << "Telefone";
    EXPECT_EQ(a.GetFax(), b.GetFax()) << "Fax";
    EXPECT_EQ(a.GetEmail(), b.GetEmail()) << "Email";
}

inline void Preenche(CQHVQDadosContribuinteSubstituto& r, int s) {
    r.SetDataInclusaoAlteracao(static_cast<unsigned short>(s * 301 + 0));
    r.SetUF(Texto(s, 1));
    r.SetInscricaoEstadual(Texto(s, 2));
}

inline void ConfereCampos(const CQHVQDadosContribuinteSubstituto& a,
                          const CQHVQDadosContribuinteSubstituto& b) {
    EXPECT_EQ(a.GetDataInclusaoAlteracao(), b.GetDataInclusaoAlteracao())
        << "DataInclusaoAlteracao";
    EXPECT_EQ(a.GetUF(), b.GetUF()) << "UF";
    EXPECT_EQ(a.GetInscricaoEstadual(), b.GetInscricaoEstadual()) << "InscricaoEstadual";
}

inline void Preenche(CQHVQDadosNaturezaOperacao& r, int s) {
    r.SetFilial(static_cast<unsigned short>(s * 301 + 0));
    r.SetPonteiroNatureza(static_cast<unsigned short>(s * 301 + 1));
    r.SetClassificacao(Texto(s, 2));
    r.SetNome(Texto(s, 3));
    r.SetCFOP(Texto(s, 4));
    r.SetDescricaoLegal(Texto(s, 5));
    r.SetCFPS(Texto(s, 6));
}

inline void ConfereCampos(const CQHVQDadosNaturezaOperacao& a,
                          const CQHVQDadosNaturezaOperacao& b) {
    EXPECT_EQ(a.GetFilial(), b.GetFilial()) << "Filial";
    EXPECT_EQ(a.GetPonteiroNatureza(), b.GetPonteiroNatureza()) << "PonteiroNatureza";
    EXPECT_EQ(a.GetClassificacao(), b.GetClassificacao()) << "Classificacao";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
    EXPECT_EQ(a.GetCFOP(), b.GetCFOP()) << "CFOP";
    EXPECT_EQ(a.GetDescricaoLegal(), b.GetDescricaoLegal()) << "DescricaoLegal";
    EXPECT_EQ(a.GetCFPS(), b.GetCFPS()) << "CFPS";
}

}  // namespace preenchimento_velmo
