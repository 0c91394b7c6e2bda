/*
 * Builds records as the library would hand them over, with heap blocks for texts and lists, and
 * checks what CopiarDe keeps of them. The common rule is that the object takes the content and the
 * length or count but never the block's pointer. Lengths include the terminating zero, and a
 * length without a block counts as no text.
 */
#include "vbnucleo/integracao/QHVQDadosMarcaModelo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracoes.h"
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"
#include "vbnucleo/integracao/QHVQDadosPosicaoFinanceira.h"
#include "vbnucleo/integracao/VelmoTeste.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::ArrayDe;
using velmo_teste::Campo;
using velmo_teste::Registro;

// A text as the library hands it over: a zero-terminated block of its own.
char* TextoRecebido(const std::string& texto) {
    // One byte more than the text, for its terminating zero. The memcpy below does not write that
    // byte, so it has to be zero already in the block from VQQH_Aloca.
    char* bloco = static_cast<char*>(VQQH_Aloca(texto.size() + 1));
    std::memcpy(bloco, texto.data(), texto.size());
    return bloco;
}

TEST(CQHVQDadosEquipamento, DescriptionIsTheReceivedTextWithItsLength) {
    CQHVQDadosEquipamento dados;
    Preenche(dados, 3);
    const std::string descricao(700, 'd');
    dados.SetDescricao(descricao);
    Registro<CQHVQDadosEquipamento> recebido;
    recebido.r = dados.GetDados();
    // Set after the record assignment above, which would overwrite both the pointer and the
    // length.
    recebido.r.Descricao = TextoRecebido(descricao);
    // 700 characters plus the terminating zero.
    recebido.r.TamanhoDescricao = 701;
    CQHVQDadosEquipamento equipamento;
    equipamento.CopiarDe(&recebido.r);
    ConfereCampos(dados, equipamento);
    EXPECT_EQ(equipamento.GetDescricao(), descricao);
    EXPECT_EQ(Campo<uint16_t>(equipamento.GetDados(), 12), 701u);
    EXPECT_EQ(Campo<void*>(equipamento.GetDados(), 32), nullptr);
    CQHVQDadosEquipamento::LiberaCopia(recebido.r);
    EXPECT_EQ(velmo_teste::Valor(recebido.r.Descricao), nullptr);
    EXPECT_EQ(velmo_teste::Valor(recebido.r.TamanhoDescricao), 0u);
}

// The record claims 20 bytes but has a null pointer: the pointer decides, the stale 20 becomes 0,
// and the earlier text "antes" is dropped.
TEST(CQHVQDadosEquipamento, NullDescriptionGivesEmptyTextAndLengthZero) {
    REG_VQQH_EQUIPAMENTO_V01 r{};
    r.TamanhoDescricao = 20;
    CQHVQDadosEquipamento equipamento;
    equipamento.SetDescricao("antes");
    equipamento.CopiarDe(&r);
    EXPECT_EQ(equipamento.GetDescricao(), "");
    EXPECT_EQ(Campo<uint16_t>(equipamento.GetDados(), 12), 0u);
}

TEST(CQHVQDadosMarcaModelo, CodeWithoutDescriptionKeepsOnlyTheCodeLength) {
    Registro<CQHVQDadosMarcaModelo> recebido;
    recebido.r.PonteiroMarcaModelo = 77;
    recebido.r.Tipo = 1;
    recebido.r.Codigo = TextoRecebido("MRC-01");
    // Six characters of "MRC-01" plus the terminating zero. The description below gets a length of
    // 30 and no block, so one record covers both cases.
    recebido.r.TamanhoCodigo = 7;
    recebido.r.TamanhoDescricao = 30;
    CQHVQDadosMarcaModelo marca;
    marca.CopiarDe(&recebido.r);
    EXPECT_EQ(marca.GetCodigo(), "MRC-01");
    EXPECT_EQ(marca.GetDescricao(), "");
    EXPECT_EQ(velmo_teste::Valor(marca.GetDados().TamanhoCodigo), 7u);
    EXPECT_EQ(velmo_teste::Valor(marca.GetDados().TamanhoDescricao), 0u);
    EXPECT_EQ(marca.GetPonteiroMarcaModelo(), 77u);
    EXPECT_EQ(marca.GetTipo(), 1u);
}

TEST(CQHVQDadosMarcaModelo, CopiesCarryTheTextsAndClearingEmptiesThem) {
    CQHVQDadosMarcaModelo marca;
    Preenche(marca, 4);
    const CQHVQDadosMarcaModelo copia(marca);
    ConfereCampos(marca, copia);
    EXPECT_TRUE(copia == marca);
    marca.Limpar();
    EXPECT_EQ(marca.GetCodigo(), "");
    // Clearing has to reset the fixed fields as well as the strings, or the object would differ
    // from a new one. The copy made earlier keeps its values.
    EXPECT_TRUE(marca == CQHVQDadosMarcaModelo());
    EXPECT_FALSE(copia == marca);
}

TEST(CQHVQDadosPosicaoFinanceira, FiveTitlesGiveTheirCountAndNoPointer) {
    CQHVQDadosPosicaoFinanceira dados;
    Preenche(dados, 6);
    Registro<CQHVQDadosPosicaoFinanceira> recebido;
    recebido.r = dados.GetDados();
    // Count and pointer are set on top of the copied record, because dados itself holds no titles.
    recebido.r.QuantidadeTitulo = 5;
    CQHVQDadosTituloPosicaoFinanceira t[5];
    for (int i = 0; i < 5; ++i) Preenche(t[i], 10 + i);
    recebido.r.ListaTitulo =
        ArrayDe<REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05>({t[0], t[1], t[2], t[3], t[4]});
    CQHVQDadosPosicaoFinanceira posicao;
    posicao.CopiarDe(&recebido.r);
    ConfereCampos(dados, posicao);
    ASSERT_EQ(posicao.GetQuantidadeTitulo(), 5);
    for (int i = 0; i < 5; ++i) ConfereCampos(posicao.GetTitulo(i), t[i]);
    // The count is a 32-bit field here, at offset 20, and stays at 5 while the pointer at 24 is
    // null.
    EXPECT_EQ(Campo<uint32_t>(posicao.GetDados(), 20), 5u);
    EXPECT_EQ(Campo<void*>(posicao.GetDados(), 24), nullptr);
}

TEST(CQHVQDadosConfiguracoes, SourceTextAtOffsetThreeAndTheRestCarriedUnread) {
    REG_VQQH_CONFIGURACOES_V05 r{};
    // Five bytes: the four letters and their zero, at offsets 3 to 7.
    std::memcpy(reinterpret_cast<char*>(&r) + 3, "IBPT", 5);
    // Gives values from 1 to 251 and no zeros, for example 56 at offset 55, 251 at 250 and 1 at
    // 251. A byte that is lost or cleared therefore shows in the memcmp of the whole record.
    for (int i = 55; i < 4096; ++i) reinterpret_cast<unsigned char*>(&r)[i] = i % 251 + 1;
    CQHVQDadosConfiguracoes configuracoes;
    configuracoes.CopiarDe(&r);
    EXPECT_EQ(configuracoes.GetFonteVlrAproxTributos(), "IBPT");
    EXPECT_EQ(std::memcmp(&configuracoes.GetDados(), &r, sizeof r), 0);
}

}  // namespace
