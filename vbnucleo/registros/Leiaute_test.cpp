/*
 * Checks that the interface structs keep the exact sizes and field offsets they cross the data
 * interface with, and that text and numeric access to them stays within the fields. The layout
 * table and the text-field table each feed a parameterized suite, so a new field is covered by
 * adding a row. Between the two, small tests call the leiaute read and write helpers directly on
 * plain arrays and on a zeroed struct. The text-field rows go through the setters and getters of
 * the record classes instead. Tests share only constant tables and each builds its own buffers or
 * records, so they can run in any order.
 */
#include "vbnucleo/registros/Leiaute.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "vbnucleo/registros/LeiauteTeste.h"
#include "vbnucleo/registros/QHDadosBaseDados.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/registros/QHDadosInicializacaoIn.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbnucleo/registros/QHDadosTiposRevevuvo.h"

namespace {

// Sizes and offsets of the interface structs as they cross the data interface.
// Structs with pointers are 4 bytes larger per pointer than their 32-bit form.
const CasoLeiaute kCasos[] = {
    VB_CASO_TAMANHO(_REG_QH_RETORNO_ERROPS, 40),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, Hr, 0),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, CodigoErro, 4),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, CodigoServidor, 8),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, CampoErro, 12),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, TamanhoMensagem, 14),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, TipoErro, 16),
    VB_CASO_OFFSET(_REG_QH_RETORNO_ERROPS, Mensagem, 32),
    VB_CASO_TAMANHO(_REG_QH_INICIALIZAPS, 40),
    VB_CASO_OFFSET(_REG_QH_INICIALIZAPS, Empresa, 0),
    VB_CASO_OFFSET(_REG_QH_INICIALIZAPS, Usuario, 24),
    VB_CASO_OFFSET(_REG_QH_INICIALIZAPS, NumeroSessao, 28),
    VB_CASO_TAMANHO(_REG_QH_BASE_DADOSPS, 48),
    VB_CASO_OFFSET(_REG_QH_BASE_DADOSPS, Empresa, 0),
    VB_CASO_TAMANHO(_REG_QH_INICIALIZACAO_OUTPS, 280),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, TiposRevevuvo, 0),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, RazaoSocial, 56),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, NomeUsuario, 206),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, NumeroSessao, 224),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, VersaoAtual, 228),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, Supervisor, 230),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_OUTPS, TestarEnter, 231),
    VB_CASO_TAMANHO(_REG_QH_EMPRESAPS, 232),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, VersaoVelmo, 12),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, RazaoSocial, 14),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoContabil, 164),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoFiscal, 165),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoGerenciador, 166),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoFinanceiro, 167),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoEstoque, 168),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoComercial, 169),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoManuvel, 170),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoECF, 171),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiVelmoProducao, 172),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiNfEletronica, 174),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiNFEletronica_Servico, 175),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiConectorNFe, 176),
    VB_CASO_OFFSET(_REG_QH_EMPRESAPS, PossuiNFeZV, 177),
    VB_CASO_TAMANHO(_REG_QH_FILIALPS, 872),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoFilial, 4),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoMunicipio, 8),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CodigoMunicipioIBGE, 12),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoClienteIntegracao, 16),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroClienteIntegracao, 20),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPProduto, 24),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPMercadoria, 26),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPSubstTributaria, 28),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, PonteiroVelmoCFOPServico, 30),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Codigo, 32),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, RazaoSocial, 38),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, NomeFantasia, 188),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CnpjCpf, 228),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, InscricaoEstadual, 248),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, InscricaoMunicipal, 268),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Endereco, 288),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Numero, 348),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Bairro, 354),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, ComplementoEndereco, 394),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Cidade, 434),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Estado, 476),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CEP, 480),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, DDD, 490),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Telefone, 496),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Fax, 506),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Titular, 516),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, Email, 576),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CodigoCFOPProduto, 636),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CodigoCFOPMercadoria, 644),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CodigoCFOPSubstTributaria, 652),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, CodigoCFOPServico, 660),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, TipoPessoa, 668),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, ContribuinteIPI, 669),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, OptanteSimples, 670),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, UtilizaNFeZV, 671),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, IncProgConcessaoCreditosLei415908, 672),
    VB_CASO_OFFSET(_REG_QH_FILIALPS, ExerceComercioAtacadistaVarejista, 673),
    VB_CASO_TAMANHO(_REG_QH_TIPOS_REVEVUVOPS, 56),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoContabil, 12),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoFiscal, 13),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoGerenciador, 14),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoFinanceiro, 15),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoEstoque, 16),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoComercial, 17),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoECF, 18),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoProducao, 19),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiVelmoManuvel, 20),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiNfEletronica, 22),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiNFEletronica_Servico, 23),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiConectorNFe, 24),
    VB_CASO_OFFSET(_REG_QH_TIPOS_REVEVUVOPS, PossuiNFeZV, 25),
    VB_CASO_TAMANHO(_REG_QH_CONFIGURACOESPS, 4096),
    VB_CASO_OFFSET(_REG_QH_CONFIGURACOESPS, FonteVlrAproxTributos, 0),
    VB_CASO_OFFSET(_REG_QH_CONFIGURACOESPS, BloquearFaturamentoCreditoDisponivel, 52),
    VB_CASO_OFFSET(_REG_QH_CONFIGURACOESPS, BloquearFaturamentoValorEmAtraso, 53),
    VB_CASO_OFFSET(_REG_QH_CONFIGURACOESPS, BloquearFaturamentoDiasEmAtraso, 54),
    VB_CASO_TAMANHO(_REG_QH_INICIALIZACAO_INPS, 64),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_INPS, Empresa, 0),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_INPS, CodigoModulo, 24),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_INPS, PonteiroUsuario, 28),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_INPS, NumeroSessao, 32),
    VB_CASO_OFFSET(_REG_QH_INICIALIZACAO_INPS, NumeroModulo, 36),
    VB_CASO_TAMANHO(_REG_QH_CONDICAO_PAGAMENTOPS, 136),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PercentualDescAcresc, 0),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PonteiroCondicaoPagto, 8),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PonteiroVelmoCondicaoPagto, 12),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, DataValidade, 16),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, QuantidadeParcela, 20),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, Codigo, 24),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, Nome, 36),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoVistaPrazo, 88),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoDescAcresc, 89),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, AbaterEntrada, 90),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoAcrescimo, 91),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoJuros, 92),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, TipoAmortizacao, 93),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, PossuiEntrada, 94),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTOPS, ListaParcela, 128),
    VB_CASO_TAMANHO(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS, 32),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS, PercentualParcela, 0),
    VB_CASO_OFFSET(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS, QtdDias, 8),
};

// Expands to the fixture class, its one test and its instantiation, so each row of kCasos reports
// as its own case under Nucleo/Leiaute. The prefix keeps these apart from the plain Leiaute tests
// further down. The real value comes from sizeof or offsetof in this build, so inserting a field
// ahead of others makes every shifted row fail, not just the first.
VB_TESTE_LEIAUTE(Nucleo, Leiaute, kCasos);

// A text setter keeps at most N - 1 bytes and zero-fills the rest of the field.
struct CasoTexto {
    // Text handed to GravaTexto, possibly longer than the field under test.
    std::string entrada;
    // What LeTexto must give back. Its length is also the index of the first byte that must be
    // zero, so it has to stay at 5 or less for the six-byte field; at 6 the zero check would look
    // at nothing.
    std::string esperado;
};

// Holds no state of its own; the row arrives through GetParam and the field is a local of the
// test.
class TextoDeCampo : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDeCampo, SetterCutsToWidthMinusOneAndZeroFills) {
    // Six bytes leave room for five characters and the zero, which is the limit the rows are built
    // around.
    char campo[6];
    // Fills the field with a non-zero byte first, so any zero found later was written by the
    // setter. Without this, leftover stack bytes could happen to be zero and hide a setter that
    // does not clear the tail.
    std::memset(campo, 'x', sizeof campo);
    // Only the array is passed, with no width, so the field must stay a real array here; a char
    // pointer would lose its size.
    leiaute::GravaTexto(campo, GetParam().entrada);
    EXPECT_EQ(leiaute::LeTexto(campo), GetParam().esperado);
    // Starts right after the kept text: "ab" checks bytes 2 to 5, the empty text checks all six,
    // and "abcde" or anything longer checks byte 5 alone.
    for (std::size_t i = GetParam().esperado.size(); i < sizeof campo; ++i) {
        // The index is added to the message because a failed EXPECT does not stop the loop, and
        // several bytes may be reported for one row.
        EXPECT_EQ(campo[i], 0) << "byte " << i;
    }
}

// The rows walk across the limit: empty, short, exactly five characters, six, and well past the
// end. "abcdef" is the telling one, since it would fill the field exactly and leave no room for
// the zero, so its last letter must go.
INSTANTIATE_TEST_SUITE_P(Nucleo, TextoDeCampo,
                         testing::Values(CasoTexto{"", ""}, CasoTexto{"ab", "ab"},
                                         CasoTexto{"abcde", "abcde"}, CasoTexto{"abcdef", "abcde"},
                                         CasoTexto{"abcdefghij", "abcde"}));

TEST(Leiaute, TextReadStopsAtFieldEndWithoutZeroByte) {
    // A field filled by a peer may lack its zero byte; reading must not run on.
    struct {
        // Filled to the last byte, so the width is the only thing that can stop the read.
        char campo[4];
        // Sits directly after campo, as char arrays need no alignment padding, and so catches a
        // read that runs on.
        char vizinho[4];
    } dados;
    std::memcpy(dados.campo, "ABCD", 4);
    // Copies "EFG" with its zero. A read that ignored the width would stop here, still inside the
    // struct, and return "ABCDEFG", which fails the comparison plainly.
    std::memcpy(dados.vizinho, "EFG", 4);
    EXPECT_EQ(leiaute::LeTexto(dados.campo), "ABCD");
}

// Offset 1 is not a multiple of four, so the value straddles two fields: by the table above, bytes
// 1 to 3 belong to PonteiroFilial and byte 4 to PonteiroVelmoFilial. The struct serves only as a
// run of bytes here.
TEST(Leiaute, UnalignedFieldsReadAndWriteThroughOffsets) {
    _REG_QH_FILIALPS filial{};
    // The explicit uint32_t fixes the write at four bytes, covering offsets 1 to 4.
    leiaute::Grava(filial, 1, uint32_t{0x11223344});
    // A round trip alone would also pass if both helpers swapped the bytes the same way, which is
    // why the raw bytes are looked at next.
    EXPECT_EQ(leiaute::Le<uint32_t>(filial, 1), 0x11223344u);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&filial);
    // 0x11223344 must lie in memory as 44 33 22 11, lowest byte first.
    EXPECT_EQ(bytes[1], 0x44);  // little-endian on the wire
    EXPECT_EQ(bytes[4], 0x11);
}

// Every text field of these records keeps width - 1 bytes through its setter.
const CasoTextoCampo kCamposTexto[] = {
    VB_CASO_TEXTO(CQHDadosInicializa, Empresa),
    VB_CASO_TEXTO(CQHDadosBaseDados, Empresa),
    VB_CASO_TEXTO(CQHDadosEmpresa, RazaoSocial),
    VB_CASO_TEXTO(CQHDadosFilial, Codigo),
    VB_CASO_TEXTO(CQHDadosFilial, RazaoSocial),
    VB_CASO_TEXTO(CQHDadosFilial, NomeFantasia),
    VB_CASO_TEXTO(CQHDadosFilial, CnpjCpf),
    VB_CASO_TEXTO(CQHDadosFilial, InscricaoEstadual),
    VB_CASO_TEXTO(CQHDadosFilial, InscricaoMunicipal),
    VB_CASO_TEXTO(CQHDadosFilial, Endereco),
    VB_CASO_TEXTO(CQHDadosFilial, Numero),
    VB_CASO_TEXTO(CQHDadosFilial, Bairro),
    VB_CASO_TEXTO(CQHDadosFilial, ComplementoEndereco),
    VB_CASO_TEXTO(CQHDadosFilial, Cidade),
    VB_CASO_TEXTO(CQHDadosFilial, Estado),
    VB_CASO_TEXTO(CQHDadosFilial, CEP),
    VB_CASO_TEXTO(CQHDadosFilial, DDD),
    VB_CASO_TEXTO(CQHDadosFilial, Telefone),
    VB_CASO_TEXTO(CQHDadosFilial, Fax),
    VB_CASO_TEXTO(CQHDadosFilial, Titular),
    VB_CASO_TEXTO(CQHDadosFilial, Email),
    VB_CASO_TEXTO(CQHDadosFilial, CodigoCFOPProduto),
    VB_CASO_TEXTO(CQHDadosFilial, CodigoCFOPMercadoria),
    VB_CASO_TEXTO(CQHDadosFilial, CodigoCFOPSubstTributaria),
    VB_CASO_TEXTO(CQHDadosFilial, CodigoCFOPServico),
    VB_CASO_TEXTO(CQHDadosConfiguracoes, FonteVlrAproxTributos),
    VB_CASO_TEXTO(CQHDadosInicializacaoIn, Empresa),
    VB_CASO_TEXTO(CQHDadosInicializacaoIn, CodigoModulo),
    VB_CASO_TEXTO(CQHDadosInicializacaoOut, RazaoSocial),
    VB_CASO_TEXTO(CQHDadosInicializacaoOut, NomeUsuario),
    VB_CASO_TEXTO(CQHDadosCondicaoPagto, Codigo),
    VB_CASO_TEXTO(CQHDadosCondicaoPagto, Nome),
};

// Each row's function creates a new record on every call, so nothing carries over between rows or
// checks.
class CampoTexto : public testing::TestWithParam<CasoTextoCampo> {};

// Runs the three shared checks as one test per field. They use EXPECT, so a failure in one still
// lets the others run, and the row prints as Class::Field.
TEST_P(CampoTexto, KeepsWidthMinusOneCharacters) {
    ConfereTextoInteiro(GetParam());
    // For a field of width 6, fifteen characters go in, "ABCDE" must come back, and the sixth byte
    // must be zero.
    ConfereCorteLongo(GetParam());
    // "SP" must fit every row, so each field needs a width of at least 3. With width 6, "ABCDEFG"
    // is set first and then "SP", which must leave S, P and four zero bytes with nothing of the
    // longer text behind.
    ConfereCurtoAposLongo(GetParam(), "SP");
}

// Cases are numbered by their position in kCamposTexto, so a row inserted in the middle renumbers
// those after it; any test filter that names an index must follow.
INSTANTIATE_TEST_SUITE_P(Nucleo, CampoTexto, testing::ValuesIn(kCamposTexto));

}  // namespace
