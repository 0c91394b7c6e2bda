/*
 * Gives each record class two overloads: Preenche writes the fields from an integer seed, and
 * ConfereCampos compares two records field by field. A field's value depends only on the seed, its
 * type's formula and a slot number that normally follows the order of the setters, so neighbouring
 * fields of one type differ. Calling code can use the same two names for any of these records,
 * because the argument type picks the overload. The helpers keep no state of their own. A new
 * field has to be added to both halves of its pair, or a difference in it passes unnoticed.
 */
#pragma once
// Test helpers for the ERP records of reports, fiscal-file data, service-order master data,
// configuration and finance: see PreenchimentoVelmo.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmoBase.h"
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"
#include "vbnucleo/integracao/QHVQDadosCategoria.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracoes.h"
#include "vbnucleo/integracao/QHVQDadosContabilista.h"
#include "vbnucleo/integracao/QHVQDadosContribuinteSubstituto.h"
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"
#include "vbnucleo/integracao/QHVQDadosLimiteCredito.h"
#include "vbnucleo/integracao/QHVQDadosMarcaModelo.h"
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"
#include "vbnucleo/integracao/QHVQDadosPosicaoFinanceira.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/integracao/QHVQDadosTituloPosicaoFinanceira.h"

namespace preenchimento_velmo {

// The slot number runs on across types: the two integers take 0 and 1, so the texts start at 2.
// Reusing a slot for two fields of the same type would give them equal values and hide a mix-up
// between them.
inline void Preenche(CQHVQDadosRelatorioInicializao& r, int s) {
    // Signed fields use a negated product, so a positive seed also exercises the sign: seed 1
    // gives -90001 here and -90002 on the next line. The magnitude is beyond 16 bits. The product
    // is computed as int before the cast, so with 32-bit int the seed must stay within about 23860
    // either way.
    r.SetTipoLinhaSubordinada(static_cast<int32_t>(-s * 90001 - 0));
    r.SetRetorno(static_cast<int32_t>(-s * 90001 - 1));
    r.SetEmpresa(Texto(s, 2));
    r.SetComponente(Texto(s, 3));
    r.SetTitulo(Texto(s, 4));
    r.SetRelatorio(Texto(s, 5));
}

// EXPECT_EQ does not stop at the first mismatch, so one call reports every differing field.
// Failures carry a line of this header rather than of the calling test; the streamed field name,
// or a SCOPED_TRACE in the caller, helps to place them.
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
    // Unsigned short fields step by 301 per seed, already more than one byte holds, so a value cut
    // to 8 bits would change: seed 1 gives 302, which would become 46. The cast wraps modulo
    // 65536, first at seed 218 for slot 0, where 65618 becomes 82.
    r.SetPonteiroUsuario(static_cast<unsigned short>(s * 301 + 1));
    r.SetEmpresa(Texto(s, 2));
    r.SetModulo(Texto(s, 3));
    r.SetComponente(Texto(s, 4));
    r.SetNomeEmpresa(Texto(s, 5));
    r.SetNomeArquivo(Texto(s, 6));
    r.SetRelatorioSelecionado(Texto(s, 7));
}

// Texts and numbers are compared alike, by exact equality; neither argument is treated as the
// expected one, so their order affects only how a failure is printed.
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
    // A bool can only follow the parity of seed plus slot: with slot 2 it is true for even seeds
    // and false for odd ones. Covering both states takes two seeds of different parity, such as 1
    // and 2.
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

// With seed 1 the three numbers are 301, 302 and 303, so exchanging any two of them shows up in
// the comparison.
inline void Preenche(CQHVQDadosAdicionaDetalheGerador& r, int s) {
    r.SetCodigoCampo(static_cast<unsigned short>(s * 301 + 0));
    r.SetTipoCampo(static_cast<unsigned short>(s * 301 + 1));
    r.SetTamanho(static_cast<unsigned short>(s * 301 + 2));
    // Slot 3 is odd, so the flag is true for odd seeds, the reverse of UtilizaLinhaSubordinada,
    // which uses slot 2.
    r.SetRepetirLinha((s + 3) % 2 == 0);
}

inline void ConfereCampos(const CQHVQDadosAdicionaDetalheGerador& a,
                          const CQHVQDadosAdicionaDetalheGerador& b) {
    EXPECT_EQ(a.GetCodigoCampo(), b.GetCodigoCampo()) << "CodigoCampo";
    EXPECT_EQ(a.GetTipoCampo(), b.GetTipoCampo()) << "TipoCampo";
    EXPECT_EQ(a.GetTamanho(), b.GetTamanho()) << "Tamanho";
    EXPECT_EQ(a.GetRepetirLinha(), b.GetRepetirLinha()) << "RepetirLinha";
}

// With no numeric fields in this record, the texts start at slot 0.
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
    // Uint32 fields step by 70001 per seed, just past the 16-bit range, so losing the upper half
    // would show: seed 1 gives 70001, which would shrink to 4465. Seed 0 leaves only the slot
    // number, here 0, which could pass for a field never set.
    r.SetCodigoMunicipioIBGE(static_cast<uint32_t>(s * 70001 + 0));
    r.SetNome(Texto(s, 1));
    // Texto receives only the seed and the slot, so document numbers, postal code and e-mail get
    // no format of their own; code that validates them needs other data.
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
    // The date is filled as a plain number, 301 for seed 1, with no calendar meaning intended by
    // the formula.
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

// The three pointers come out consecutive, 70001, 70002 and 70003 for seed 1, so a brand stored as
// a model is detected.
inline void Preenche(CQHVQDadosEquipamento& r, int s) {
    r.SetPonteiroEquipamento(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroMarca(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroModelo(static_cast<uint32_t>(s * 70001 + 2));
    r.SetCodigo(Texto(s, 3));
    // Joins two generated texts, giving a value built differently from the single-call Codigo.
    // Slots 99 and 98 lie outside the running sequence, so they do not clash with the other
    // fields' slots.
    r.SetDescricao(Texto(s, 99) + Texto(s, 98));
}

inline void ConfereCampos(const CQHVQDadosEquipamento& a, const CQHVQDadosEquipamento& b) {
    EXPECT_EQ(a.GetPonteiroEquipamento(), b.GetPonteiroEquipamento()) << "PonteiroEquipamento";
    EXPECT_EQ(a.GetPonteiroMarca(), b.GetPonteiroMarca()) << "PonteiroMarca";
    EXPECT_EQ(a.GetPonteiroModelo(), b.GetPonteiroModelo()) << "PonteiroModelo";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
}

inline void Preenche(CQHVQDadosMarcaModelo& r, int s) {
    r.SetPonteiroMarcaModelo(static_cast<uint32_t>(s * 70001 + 0));
    // Unsigned char fields step by 7 per seed, so seed 1 gives 8 here. The cast wraps modulo 256:
    // seed 36 gives 253, seed 37 gives 260, stored as 4.
    r.SetTipo(static_cast<unsigned char>(s * 7 + 1));
    r.SetCodigo(Texto(s, 99) + Texto(s, 98));
    r.SetDescricao(Texto(s, 99) + Texto(s, 98));
}

inline void ConfereCampos(const CQHVQDadosMarcaModelo& a, const CQHVQDadosMarcaModelo& b) {
    EXPECT_EQ(a.GetPonteiroMarcaModelo(), b.GetPonteiroMarcaModelo()) << "PonteiroMarcaModelo";
    EXPECT_EQ(a.GetTipo(), b.GetTipo()) << "Tipo";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
}

inline void Preenche(CQHVQDadosCategoria& r, int s) {
    r.SetPonteiroVelmoCategoria(static_cast<uint32_t>(s * 70001 + 0));
    r.SetCodigo(Texto(s, 1));
    r.SetDescricao(Texto(s, 2));
}

inline void ConfereCampos(const CQHVQDadosCategoria& a, const CQHVQDadosCategoria& b) {
    EXPECT_EQ(a.GetPonteiroVelmoCategoria(), b.GetPonteiroVelmoCategoria())
        << "PonteiroVelmoCategoria";
    EXPECT_EQ(a.GetCodigo(), b.GetCodigo()) << "Codigo";
    EXPECT_EQ(a.GetDescricao(), b.GetDescricao()) << "Descricao";
}

// The three blocking settings get distinct byte values, 7, 8 and 9 for seed 1, rather than 0 or 1,
// so a conversion to bool on the way would be noticed.
inline void Preenche(CQHVQDadosConfiguracoes& r, int s) {
    r.SetBloquearFaturamentoCreditoDisponivel(static_cast<unsigned char>(s * 7 + 0));
    r.SetBloquearFaturamentoValorEmAtraso(static_cast<unsigned char>(s * 7 + 1));
    r.SetBloquearFaturamentoDiasEmAtraso(static_cast<unsigned char>(s * 7 + 2));
    r.SetFonteVlrAproxTributos(Texto(s, 3));
}

inline void ConfereCampos(const CQHVQDadosConfiguracoes& a, const CQHVQDadosConfiguracoes& b) {
    EXPECT_EQ(a.GetBloquearFaturamentoCreditoDisponivel(),
              b.GetBloquearFaturamentoCreditoDisponivel())
        << "BloquearFaturamentoCreditoDisponivel";
    EXPECT_EQ(a.GetBloquearFaturamentoValorEmAtraso(), b.GetBloquearFaturamentoValorEmAtraso())
        << "BloquearFaturamentoValorEmAtraso";
    EXPECT_EQ(a.GetBloquearFaturamentoDiasEmAtraso(), b.GetBloquearFaturamentoDiasEmAtraso())
        << "BloquearFaturamentoDiasEmAtraso";
    EXPECT_EQ(a.GetFonteVlrAproxTributos(), b.GetFonteVlrAproxTributos())
        << "FonteVlrAproxTributos";
}

inline void Preenche(CQHVQDadosPosicaoFinanceira& r, int s) {
    // The LL suffix makes the product 64-bit before Moeda is called; from seed 2148 on it no
    // longer fits a 32-bit int. Seed 1 gives 1000003 here and 1000004 for the next amount.
    r.SetVlrLimiteCredito(Moeda(1000003LL * s + 0));
    r.SetVlrDisponivel(Moeda(1000003LL * s + 1));
    r.SetDataValidadeLimiteCredito(static_cast<uint32_t>(s * 70001 + 2));
}

inline void ConfereCampos(const CQHVQDadosPosicaoFinanceira& a,
                          const CQHVQDadosPosicaoFinanceira& b) {
    // Amounts are compared through their 64-bit integer member, so equality is exact, with no
    // rounding tolerance.
    EXPECT_EQ(a.GetVlrLimiteCredito().int64, b.GetVlrLimiteCredito().int64) << "VlrLimiteCredito";
    EXPECT_EQ(a.GetVlrDisponivel().int64, b.GetVlrDisponivel().int64) << "VlrDisponivel";
    EXPECT_EQ(a.GetDataValidadeLimiteCredito(), b.GetDataValidadeLimiteCredito())
        << "DataValidadeLimiteCredito";
}

// The four uint32 fields take slots 1 to 4, so issue and due dates differ by one: 70004 and 70005
// for seed 1.
inline void Preenche(CQHVQDadosTituloPosicaoFinanceira& r, int s) {
    r.SetVlrTitulo(Moeda(1000003LL * s + 0));
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroFormaPagto(static_cast<uint32_t>(s * 70001 + 2));
    r.SetDataEmissao(static_cast<uint32_t>(s * 70001 + 3));
    r.SetDataVencimento(static_cast<uint32_t>(s * 70001 + 4));
    r.SetNumeroDocumento(Texto(s, 5));
}

inline void ConfereCampos(const CQHVQDadosTituloPosicaoFinanceira& a,
                          const CQHVQDadosTituloPosicaoFinanceira& b) {
    EXPECT_EQ(a.GetVlrTitulo().int64, b.GetVlrTitulo().int64) << "VlrTitulo";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    EXPECT_EQ(a.GetPonteiroFormaPagto(), b.GetPonteiroFormaPagto()) << "PonteiroFormaPagto";
    EXPECT_EQ(a.GetDataEmissao(), b.GetDataEmissao()) << "DataEmissao";
    EXPECT_EQ(a.GetDataVencimento(), b.GetDataVencimento()) << "DataVencimento";
    EXPECT_EQ(a.GetNumeroDocumento(), b.GetNumeroDocumento()) << "NumeroDocumento";
}

// Five bytes with a step of 7 per seed: seed 1 covers 7 to 11 and seed 2 covers 14 to 18, without
// overlap. They stay distinct within a record even when wrapping, as with seed 36, which gives 252
// to 255 and then 0.
inline void Preenche(CQHVQDadosLimiteCredito& r, int s) {
    r.SetFaturaUltrapassaCredito(static_cast<unsigned char>(s * 7 + 0));
    r.SetTitulosVencidosUltrapassamCredito(static_cast<unsigned char>(s * 7 + 1));
    r.SetVlrDocumentoInferiorAoVlrMinimo(static_cast<unsigned char>(s * 7 + 2));
    r.SetVendaBloqueada(static_cast<unsigned char>(s * 7 + 3));
    r.SetMaiorAtrasoSuperiorAoLimiteDiasAtraso(static_cast<unsigned char>(s * 7 + 4));
}

// These fields are compared by their numeric value, not by being zero or nonzero, so 7 against 8
// counts as a mismatch.
inline void ConfereCampos(const CQHVQDadosLimiteCredito& a, const CQHVQDadosLimiteCredito& b) {
    EXPECT_EQ(a.GetFaturaUltrapassaCredito(), b.GetFaturaUltrapassaCredito())
        << "FaturaUltrapassaCredito";
    EXPECT_EQ(a.GetTitulosVencidosUltrapassamCredito(), b.GetTitulosVencidosUltrapassamCredito())
        << "TitulosVencidosUltrapassamCredito";
    EXPECT_EQ(a.GetVlrDocumentoInferiorAoVlrMinimo(), b.GetVlrDocumentoInferiorAoVlrMinimo())
        << "VlrDocumentoInferiorAoVlrMinimo";
    EXPECT_EQ(a.GetVendaBloqueada(), b.GetVendaBloqueada()) << "VendaBloqueada";
    EXPECT_EQ(a.GetMaiorAtrasoSuperiorAoLimiteDiasAtraso(),
              b.GetMaiorAtrasoSuperiorAoLimiteDiasAtraso())
        << "MaiorAtrasoSuperiorAoLimiteDiasAtraso";
}

}  // namespace preenchimento_velmo
