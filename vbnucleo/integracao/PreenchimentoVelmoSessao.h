/*
 * Gives the records for company, session, user, branch, stock and fiscal printer the same
 * treatment: Preenche writes seed-based values and ConfereCampos compares two records through
 * their getters. These overloads join those of any other header that opens the same namespace, so
 * one call name serves all the record types and the argument type picks the function. Values
 * depend on the seed and on the field's position within its own record, so records of different
 * types filled with one seed are not linked to each other. The functions are inline because the
 * header holds their bodies and may be included by several source files of one test program.
 */
#pragma once
// Test helpers for the ERP records of company, session, users, branches, stock and fiscal printers:
// see PreenchimentoVelmo.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmoBase.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECFAliquota.h"
#include "vbnucleo/integracao/QHVQDadosEmpresa.h"
#include "vbnucleo/integracao/QHVQDadosFilial.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"
#include "vbnucleo/integracao/QHVQDadosKeyLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosSaldoEstoque.h"
#include "vbnucleo/integracao/QHVQDadosTiposRevevuvo.h"
#include "vbnucleo/integracao/QHVQDadosUsuario.h"
#include "vbnucleo/integracao/QHVQDadosUsuarioFilial.h"

namespace preenchimento_velmo {

// The record has one field set here, so the seed alone tells two filled companies apart. The
// position 0 is still passed so that the call has the same form as elsewhere.
inline void Preenche(CQHVQDadosEmpresa& r, int s) { r.SetEmpresa(Texto(s, 0)); }

// Relies on == for the text, so GetEmpresa has to return something that compares by content and
// not by address.
inline void ConfereCampos(const CQHVQDadosEmpresa& a, const CQHVQDadosEmpresa& b) {
    EXPECT_EQ(a.GetEmpresa(), b.GetEmpresa()) << "Empresa";
}

// The three uint32_t fields take positions 0 to 2 and the sixteen byte fields take 3 to 18. The
// values do not form a plausible set of options: every byte field is nonzero for s = 1, so no
// module appears as switched off.
inline void Preenche(CQHVQDadosTiposRevevuvo& r, int s) {
    r.SetCodigoCliente(static_cast<uint32_t>(s * 70001 + 0));
    r.SetMesLut(static_cast<uint32_t>(s * 70001 + 1));
    r.SetDataLimiteMPE(static_cast<uint32_t>(s * 70001 + 2));
    // With s = 1 the bytes run from 10 to 25, all different, so two module flags that change
    // places are noticed, which plain 0 and 1 values could not guarantee. Seeds overlap, though:
    // this field with s = 2 is 17, the same as PossuiVelmoProducao with s = 1. Only the comparison
    // of a field with itself is meaningful across seeds.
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
    // Not a yes or no field by its name, but filled with the same byte formula. It is the first in
    // this record to wrap: with s = 34 the sum is 238 + 18 = 256, stored as 0.
    r.SetTipoLut(static_cast<unsigned char>(s * 7 + 18));
}

// Holds one check for each of the 19 fields filled above. Since the getters share long prefixes,
// the streamed label has to be changed together with the getter, or a failure would name the wrong
// module.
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
    // This getter and the next differ by a suffix and by the case of one letter. Their fill
    // values, 20 and 21 for s = 1, are what keeps a mix-up between them from passing.
    EXPECT_EQ(a.GetPossuiNfEletronica(), b.GetPossuiNfEletronica()) << "PossuiNfEletronica";
    EXPECT_EQ(a.GetPossuiNFEletronica_Servico(), b.GetPossuiNFEletronica_Servico())
        << "PossuiNFEletronica_Servico";
    EXPECT_EQ(a.GetPossuiConectorNFe(), b.GetPossuiConectorNFe()) << "PossuiConectorNFe";
    EXPECT_EQ(a.GetPossuiNFeZV(), b.GetPossuiNFeZV()) << "PossuiNFeZV";
    EXPECT_EQ(a.GetPossuiVbPivo(), b.GetPossuiVbPivo()) << "PossuiVbPivo";
    EXPECT_EQ(a.GetTipoLut(), b.GetTipoLut()) << "TipoLut";
}

// Fills the input side of the session start. PonteiroUsuario is 70003 for s = 1, whereas the user
// record below gets 70001 for its own PonteiroUsuario, so a test that needs the session to point
// at that user must set the number itself.
inline void Preenche(CQHVQDadosInicializacaoIn& r, int s) {
    r.SetEmpresa(Texto(s, 0));
    r.SetCodigoModulo(Texto(s, 1));
    r.SetPonteiroUsuario(static_cast<uint32_t>(s * 70001 + 2));
    // Negative on purpose of the formula, -90004 for s = 1, so that the signed type matters. The
    // product is computed in int before the cast, which does not widen it.
    r.SetNumeroSessao(static_cast<int32_t>(-s * 90001 - 3));
    r.SetNumeroModulo(static_cast<unsigned short>(s * 301 + 4));
}

// Reads the five fields through const references, so the getters have to be const members and
// neither record is changed by the check.
inline void ConfereCampos(const CQHVQDadosInicializacaoIn& a, const CQHVQDadosInicializacaoIn& b) {
    EXPECT_EQ(a.GetEmpresa(), b.GetEmpresa()) << "Empresa";
    EXPECT_EQ(a.GetCodigoModulo(), b.GetCodigoModulo()) << "CodigoModulo";
    EXPECT_EQ(a.GetPonteiroUsuario(), b.GetPonteiroUsuario()) << "PonteiroUsuario";
    EXPECT_EQ(a.GetNumeroSessao(), b.GetNumeroSessao()) << "NumeroSessao";
    EXPECT_EQ(a.GetNumeroModulo(), b.GetNumeroModulo()) << "NumeroModulo";
}

// The output side also has a NumeroSessao, but at position 2 instead of 3. With s = 1 it is -90003
// here and -90004 in the input record, so the same seed does not produce a matching request and
// reply.
inline void Preenche(CQHVQDadosInicializacaoOut& r, int s) {
    r.SetRazaoSocial(Texto(s, 0));
    r.SetNomeUsuario(Texto(s, 1));
    r.SetNumeroSessao(static_cast<int32_t>(-s * 90001 - 2));
    r.SetVersaoAtual(static_cast<unsigned short>(s * 301 + 3));
    // With s = 1 this is 11 and TestarEnter is 12. Both count as true when tested as flags, so
    // telling them apart depends on keeping the full byte.
    r.SetSupervisor(static_cast<unsigned char>(s * 7 + 4));
    r.SetTestarEnter(static_cast<unsigned char>(s * 7 + 5));
}

// Compares two output records only. To relate an output to its input, for example by session
// number, a test has to make that check itself.
inline void ConfereCampos(const CQHVQDadosInicializacaoOut& a,
                          const CQHVQDadosInicializacaoOut& b) {
    EXPECT_EQ(a.GetRazaoSocial(), b.GetRazaoSocial()) << "RazaoSocial";
    EXPECT_EQ(a.GetNomeUsuario(), b.GetNomeUsuario()) << "NomeUsuario";
    EXPECT_EQ(a.GetNumeroSessao(), b.GetNumeroSessao()) << "NumeroSessao";
    EXPECT_EQ(a.GetVersaoAtual(), b.GetVersaoAtual()) << "VersaoAtual";
    EXPECT_EQ(a.GetSupervisor(), b.GetSupervisor()) << "Supervisor";
    EXPECT_EQ(a.GetTestarEnter(), b.GetTestarEnter()) << "TestarEnter";
}

// Positions 0 to 7 cover two uint32_t pointers, three texts and three bytes. The pointers are
// 70001 and 70002 for s = 1, adjacent so that a swap of user and seller shows, and both too large
// for 16 bits.
inline void Preenche(CQHVQDadosUsuario& r, int s) {
    r.SetPonteiroUsuario(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroVendedor(static_cast<uint32_t>(s * 70001 + 1));
    r.SetNome(Texto(s, 2));
    r.SetApelido(Texto(s, 3));
    r.SetSenha(Texto(s, 4));
    r.SetTestarEnter(static_cast<unsigned char>(s * 7 + 5));
    r.SetUsuarioSupervisor(static_cast<unsigned char>(s * 7 + 6));
    // Set like the other bytes, so the user counts as excluded for ordinary seeds: 14 for s = 1.
    // Code that filters out excluded users needs this field set again after the fill.
    r.SetExcluido(static_cast<unsigned char>(s * 7 + 7));
}

// PonteiroVendedor is filled as a uint32_t here but as an unsigned short in the invoice header, so
// the two records have to be checked through their own overloads and their seeded values do not
// agree.
inline void ConfereCampos(const CQHVQDadosUsuario& a, const CQHVQDadosUsuario& b) {
    EXPECT_EQ(a.GetPonteiroUsuario(), b.GetPonteiroUsuario()) << "PonteiroUsuario";
    EXPECT_EQ(a.GetPonteiroVendedor(), b.GetPonteiroVendedor()) << "PonteiroVendedor";
    EXPECT_EQ(a.GetNome(), b.GetNome()) << "Nome";
    EXPECT_EQ(a.GetApelido(), b.GetApelido()) << "Apelido";
    // On a mismatch GoogleTest prints both values, so this field should hold only generated text,
    // as Preenche gives it, and not a real password.
    EXPECT_EQ(a.GetSenha(), b.GetSenha()) << "Senha";
    EXPECT_EQ(a.GetTestarEnter(), b.GetTestarEnter()) << "TestarEnter";
    EXPECT_EQ(a.GetUsuarioSupervisor(), b.GetUsuarioSupervisor()) << "UsuarioSupervisor";
    EXPECT_EQ(a.GetExcluido(), b.GetExcluido()) << "Excluido";
}

// With a single numeric field, the seed decides the whole record: 70001 for s = 1 and 140002 for s
// = 2. A list of links to branches can be filled with rising seeds and stays free of duplicates.
inline void Preenche(CQHVQDadosUsuarioFilial& r, int s) {
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 0));
}

// Checks one link. The order and number of links in a list are for the caller to verify.
inline void ConfereCampos(const CQHVQDadosUsuarioFilial& a, const CQHVQDadosUsuarioFilial& b) {
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
}

// The largest record in this header, with positions 0 to 38 running through five kinds of value.
// The position is written out by hand in each line, so inserting a field in the middle does not
// require renumbering: the next free number at the end keeps the values distinct just as well.
inline void Preenche(CQHVQDadosFilial& r, int s) {
    r.SetAliquotaICMS(Moeda(1000003LL * s + 0));
    r.SetAliquotaISS(Moeda(1000003LL * s + 1));
    // The branch number is 70003 for s = 1, while the user-to-branch record gets 70001 from the
    // same seed. Joining the two in a test means setting one of them explicitly.
    r.SetPonteiroFilial(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroUF(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroMunicipio(static_cast<uint32_t>(s * 70001 + 4));
    r.SetCodigoMunicipioIBGE(static_cast<uint32_t>(s * 70001 + 5));
    r.SetPonteiroClienteIntegracao(static_cast<uint32_t>(s * 70001 + 6));
    // The four CFOP pointers are 308 to 311 for s = 1. Their code texts are filled separately at
    // positions 29 to 32, in the same order, so pointer and code of one CFOP have no relation
    // other than the seed.
    r.SetPonteiroCFOPProduto(static_cast<unsigned short>(s * 301 + 7));
    r.SetPonteiroCFOPMercadoria(static_cast<unsigned short>(s * 301 + 8));
    r.SetPonteiroCFOPSubstTributaria(static_cast<unsigned short>(s * 301 + 9));
    r.SetPonteiroCFOPServico(static_cast<unsigned short>(s * 301 + 10));
    r.SetCodigo(Texto(s, 11));
    r.SetRazaoSocial(Texto(s, 12));
    r.SetNomeFantasia(Texto(s, 13));
    // Document numbers, postal code, phone and e-mail also come from Texto and carry no valid
    // format or check digit by design of this fill. They are meant to be carried unchanged, not
    // parsed.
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
    // The six bytes go from 40 to 45 for s = 1. They stay within a byte up to s = 31, where the
    // last is 217 + 38 = 255, and wrap from s = 32 on.
    r.SetTipoPessoa(static_cast<unsigned char>(s * 7 + 33));
    r.SetContribuinteIPI(static_cast<unsigned char>(s * 7 + 34));
    r.SetOptanteSimples(static_cast<unsigned char>(s * 7 + 35));
    r.SetUtilizaNFeZV(static_cast<unsigned char>(s * 7 + 36));
    r.SetIncProgConcessaoCreditosLei415908(static_cast<unsigned char>(s * 7 + 37));
    r.SetExerceComercioAtacadistaVarejista(static_cast<unsigned char>(s * 7 + 38));
}

// Matches the 39 fields of the fill one for one. With so many text fields of the same type, a
// wrong assignment compiles without complaint, so these checks are what reveals, say, a city
// copied into the state.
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
    // The three CFOP checks that span two lines name the getter twice and the label once. After
    // copying such a block for a new field, all three places need the new name.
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

// The five pointers share one type and would fit in each other's place, so only their consecutive
// values, 70001 to 70005 for s = 1, tell a correct key from one with its parts in the wrong order.
inline void Preenche(CQHVQDadosKeyLoteEstoque& r, int s) {
    r.SetPonteiroLocal(static_cast<uint32_t>(s * 70001 + 0));
    r.SetPonteiroForLote(static_cast<uint32_t>(s * 70001 + 1));
    r.SetPonteiroLote(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroVolume(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroControleFCI(static_cast<uint32_t>(s * 70001 + 4));
}

// All five parts are checked separately and not as one combined key, so a failure tells which part
// differs.
inline void ConfereCampos(const CQHVQDadosKeyLoteEstoque& a, const CQHVQDadosKeyLoteEstoque& b) {
    EXPECT_EQ(a.GetPonteiroLocal(), b.GetPonteiroLocal()) << "PonteiroLocal";
    EXPECT_EQ(a.GetPonteiroForLote(), b.GetPonteiroForLote()) << "PonteiroForLote";
    EXPECT_EQ(a.GetPonteiroLote(), b.GetPonteiroLote()) << "PonteiroLote";
    EXPECT_EQ(a.GetPonteiroVolume(), b.GetPonteiroVolume()) << "PonteiroVolume";
    EXPECT_EQ(a.GetPonteiroControleFCI(), b.GetPonteiroControleFCI()) << "PonteiroControleFCI";
}

// Pairs dates and day count with the texts of a stock lot. The dates are unrelated to the day
// count: for s = 1 they are 70001, 70002 and 70003, while LoteNumeroDias is 304.
inline void Preenche(CQHVQDadosLoteEstoque& r, int s) {
    r.SetLoteDataFabricacao(static_cast<uint32_t>(s * 70001 + 0));
    r.SetLoteDataValidade(static_cast<uint32_t>(s * 70001 + 1));
    r.SetLoteDataEntrada(static_cast<uint32_t>(s * 70001 + 2));
    // The only unsigned short among the numeric fields of this record. The value 304 for s = 1
    // still needs more than one byte.
    r.SetLoteNumeroDias(static_cast<unsigned short>(s * 301 + 3));
    r.SetCodigoLocal(Texto(s, 4));
    r.SetNomeLocal(Texto(s, 5));
    r.SetCodigoForLote(Texto(s, 6));
    r.SetNomeForLote(Texto(s, 7));
    r.SetNumeroLote(Texto(s, 8));
    r.SetNumeroVolume(Texto(s, 9));
    r.SetNumeroFCI(Texto(s, 10));
}

// The lot dates are cast to uint32_t in this record but to unsigned short in the stock balance
// below. A conversion between the two cannot be checked by seeding both, since LoteDataFabricacao
// would be 70001 in one and 313 in the other.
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

// Types alternate here, so positions of one formula are not contiguous: uint32_t takes 2 to 4 and
// 8 to 10, unsigned short takes 5 to 7 and 11 to 15. Uniqueness holds all the same, because no
// position from 0 to 25 is used twice.
inline void Preenche(CQHVQDadosSaldoEstoque& r, int s) {
    r.SetPIUnitario(Moeda(1000003LL * s + 0));
    r.SetQuantidade(Moeda(1000003LL * s + 1));
    r.SetPonteiroVelmoControleFCI(static_cast<uint32_t>(s * 70001 + 2));
    r.SetPonteiroProduto(static_cast<uint32_t>(s * 70001 + 3));
    r.SetPonteiroFornecedor(static_cast<uint32_t>(s * 70001 + 4));
    r.SetPonteiroItemGrade1(static_cast<unsigned short>(s * 301 + 5));
    r.SetPonteiroItemGrade2(static_cast<unsigned short>(s * 301 + 6));
    r.SetPonteiroItemGrade3(static_cast<unsigned short>(s * 301 + 7));
    // With s = 1 the place, lot and volume pointers are 70009 to 70011, while the lot key record
    // gives its own PonteiroLocal 70001. Looking up a balance by a key filled from the same seed
    // will not match.
    r.SetPonteiroLocal(static_cast<uint32_t>(s * 70001 + 8));
    r.SetPonteiroLote(static_cast<uint32_t>(s * 70001 + 9));
    r.SetPonteiroVolume(static_cast<uint32_t>(s * 70001 + 10));
    r.SetPonteiroFilial(static_cast<unsigned short>(s * 301 + 11));
    // The cast leaves 16 bits, so these dates are small, 313 to 315 for s = 1. The sums stay in
    // range up to s = 217, where LoteNumeroDias is 65317 + 15 = 65332.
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
    // The last three fields are bytes, 30 to 32 for s = 1, and are not chosen from any set of
    // valid codes.
    r.SetTipoProducao(static_cast<unsigned char>(s * 7 + 23));
    r.SetConteudoImportado(static_cast<unsigned char>(s * 7 + 24));
    r.SetIndicadorPropriedade(static_cast<unsigned char>(s * 7 + 25));
}

// Covers the 26 fields of the balance. The quantity and PIUnitario are compared by their exact
// int64 values, 1000004 and 1000003 for s = 1, so even a difference of one unit in the stored
// integer fails.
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

// Fills a fiscal printer record. Its PonteiroFilial comes to 70002 for s = 1, which differs from
// the branch record's own 70003, so the printer does not belong to a branch filled with the same
// seed.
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
    // With s = 1 the five bytes are 18 to 22. FlagsTEF gets the 22 as one number, so several of
    // its bits are set at once, and a path that keeps only the lowest bit would store 0 and be
    // noticed.
    r.SetImpressoraTermica(static_cast<unsigned char>(s * 7 + 11));
    r.SetBuscaInfTrocaOperador(static_cast<unsigned char>(s * 7 + 12));
    r.SetAbreGaveta(static_cast<unsigned char>(s * 7 + 13));
    r.SetAtuMovReplicado(static_cast<unsigned char>(s * 7 + 14));
    r.SetFlagsTEF(static_cast<unsigned char>(s * 7 + 15));
}

// Applies the same rule as the other pairs: each setter called in the fill has its getter checked
// here, so both lists need the same change when a printer field is added.
inline void ConfereCampos(const CQHVQDadosEmissorECF& a, const CQHVQDadosEmissorECF& b) {
    EXPECT_EQ(a.GetPonteiroECF(), b.GetPonteiroECF()) << "PonteiroECF";
    EXPECT_EQ(a.GetPonteiroFilial(), b.GetPonteiroFilial()) << "PonteiroFilial";
    // The two CFOP pointers for inside and outside the state are one apart in the fill, 70004 and
    // 70005 for s = 1, so taking one for the other fails on both of these checks.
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

// One rate of a fiscal printer. For s = 1 it holds 1000003, the text for position 1 and the type
// byte 9; for s = 2 the numbers become 2000006 and 16. Rising seeds therefore give a list of
// distinguishable rates.
inline void Preenche(CQHVQDadosEmissorECFAliquota& r, int s) {
    r.SetAliquota(Moeda(1000003LL * s + 0));
    r.SetCodigoAliquota(Texto(s, 1));
    r.SetTipoAliquota(static_cast<unsigned char>(s * 7 + 2));
}

// Looks at a single rate, so a test of a whole table has to compare the sizes first and then call
// this for each pair of entries in the same order.
inline void ConfereCampos(const CQHVQDadosEmissorECFAliquota& a,
                          const CQHVQDadosEmissorECFAliquota& b) {
    EXPECT_EQ(a.GetAliquota().int64, b.GetAliquota().int64) << "Aliquota";
    EXPECT_EQ(a.GetCodigoAliquota(), b.GetCodigoAliquota()) << "CodigoAliquota";
    EXPECT_EQ(a.GetTipoAliquota(), b.GetTipoAliquota()) << "TipoAliquota";
}

}  // namespace preenchimento_velmo
