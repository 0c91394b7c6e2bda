/*
 * Checks the invoice error message against exact texts, the separate wording for a lost server,
 * the encoding of the literals, and the release of an integration error list.
 */
#include "vbnucleo/integracao/QHInterpretaErroIntegracao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Common start of the expected messages; each case's text continues right after "HR: ".
const std::string kInicio = "Não foi possível gerar a nota fiscal.\n\nHR: ";

struct Caso {
    long hr;
    const char* esperado;
};

// Covers statuses with and without upper bits, texts with odd punctuation, and codes without an
// entry, such as 0 and 10049, the first after the 100xx run.
const Caso kCasos[] = {
    // 0x80040000 | 10001: negative decimal, the low 16 bits as the code.
    {static_cast<int32_t>(0x80040000u | 10001),
     "-2147211503\nCódigo de Erro: 10001\nDescrição: Valor Total dos Serviços inválido."},
    {static_cast<int32_t>(0x80040000u | 10030),
     "-2147211474\nCódigo de Erro: 10030\nDescrição: Transportadora inválida."},
    {10031,
     "10031\nCódigo de Erro: 10031\nDescrição: Identificação \"Transporte a Cargo de\" inválida.."},
    {10033, "10033\nCódigo de Erro: 10033\nDescrição: Identificação  \"Tipo de NF\" inválida."},
    {10020,
     "10020\nCódigo de Erro: 10020\nDescrição: Representante não possui característica de "
     "\"Representante\"."},
    {13002,
     "13002\nCódigo de Erro: 13002\nDescrição: Data de vencimento da parcela inferior à data de "
     "emissão da NF."},
    {0, "0\nCódigo de Erro: 0\nDescrição: Erro desconhecido."},
    {static_cast<int32_t>(0x80040000u | 10049),
     "-2147211455\nCódigo de Erro: 10049\nDescrição: Erro desconhecido."},
};

TEST(CQHInterpretaErroIntegracao, TextOfEachCase) {
    for (const Caso& caso : kCasos) {
        EXPECT_EQ(CQHInterpretaErroIntegracao::GetDescricaoErroFT(caso.hr),
                  kInicio + caso.esperado);
    }
}

// VbNotas's "Gerar Nota Fiscal" said only "HR: ... Erro desconhecido." when
// its server had gone: a lost server is said in words.
TEST(CQHInterpretaErroIntegracao, LostServerIsSaidInWords) {
    const std::string texto =
        CQHInterpretaErroIntegracao::GetDescricaoErroFT(static_cast<int32_t>(0x800706BAu));
    // rfind with position 0 matches only at the very start of the text.
    EXPECT_EQ(texto.rfind("A conexão com o servidor foi perdida.", 0), 0u) << texto;
    EXPECT_EQ(texto.find("HR:"), std::string::npos) << texto;
}

TEST(CQHInterpretaErroIntegracao, TextsAreWindows1252) {
    // In Windows-1252 the "ã" is the single byte E3; a source saved as UTF-8 would give C3 A3 and
    // fail here.
    const std::string texto = CQHInterpretaErroIntegracao::GetDescricaoErroFT(10001);
    EXPECT_NE(texto.find("N\xE3o"), std::string::npos);
}

TEST(LiberaListaIntegracaoErro, FreesTextsAndArrayAndIsSafeTwice) {
    _REG_QH_LISTA_INTEGRACAO_ERROPS lista{};
    lista.Quantidade = 2;
    // The parentheses zero the elements, so the second one has a null Mensagem and the release
    // meets both kinds.
    lista.Lista = new _REG_QH_INTEGRACAO_ERROPS[2]();
    lista.Lista[0].Mensagem = new char[4];
    std::strcpy(lista.Lista[0].Mensagem, "abc");
    // The length counts the terminator: three letters and the zero.
    lista.Lista[0].TamanhoMensagem = 4;
    LiberaListaIntegracaoErro(&lista);
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_TRUE(lista.Lista == nullptr);
    LiberaListaIntegracaoErro(&lista);
    EXPECT_TRUE(lista.Lista == nullptr);
    LiberaListaIntegracaoErro(nullptr);
}

}  // namespace
