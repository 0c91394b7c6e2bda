/*
 * Checks the two session records by sending a filled object into a record with CopiarPara, looking
 * at the raw record by byte offset, and rebuilding a second object with CopiarDe. The offsets pin
 * the layout shared with the ERP library, so a moved field fails here even when both directions
 * agree with each other. Lists cross as a count and a separate block, while the embedded modules
 * cross inside the record itself.
 */
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"
#include "vbnucleo/integracao/VelmoTeste.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::Campo;
using velmo_teste::Registro;

TEST(CQHVQDadosInicializacaoOut, NewObjectGivesZeroModulesAndEmptyList) {
    const CQHVQDadosInicializacaoOut sessao;
    EXPECT_TRUE(registro_teste::TudoZero(sessao.GetTiposRevevuvo().GetDados()));
    EXPECT_EQ(sessao.GetQuantidadeControle(), 0);
}

// The modules take bytes 168 to 207, ahead of the list count at 214 and the list pointer at 220.
TEST(CQHVQDadosInicializacaoOut, ModulesAreTheFortyBytesAtOffset168) {
    CQHVQDadosTiposRevevuvo tipos;
    Preenche(tipos, 6);
    CQHVQDadosInicializacaoOut sessao;
    sessao.SetTiposRevevuvo(tipos);
    Registro<CQHVQDadosInicializacaoOut> enviado;
    sessao.CopiarPara(&enviado.r);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&enviado.r) + 168, &tipos.GetDados(), 40),
              0);
    ConfereCampos(sessao.GetTiposRevevuvo(), tipos);
}

TEST(CQHVQDadosInicializacaoOut, RoundTripKeepsFieldsModulesAndControlBytes) {
    CQHVQDadosInicializacaoOut original;
    Preenche(original, 2);
    CQHVQDadosTiposRevevuvo tipos;
    Preenche(tipos, 8);
    original.SetTiposRevevuvo(tipos);
    // The zero in the middle shows that the list is measured by its count and not ended by a zero
    // byte; 255 is the largest value of an element.
    for (unsigned char c : {7, 0, 255}) original.AdicionaControle(c);
    Registro<CQHVQDadosInicializacaoOut> enviado;
    original.CopiarPara(&enviado.r);
    EXPECT_EQ(Campo<uint16_t>(enviado.r, 214), 3u);
    const auto* controle = Campo<uint8_t*>(enviado.r, 220);
    // Stops the test here on null, because the next line reads through the pointer.
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle[2], 255u);

    CQHVQDadosInicializacaoOut recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    ConfereCampos(recebido.GetTiposRevevuvo(), tipos);
    EXPECT_EQ(recebido.GetListaControle().GetQuantidade(), 3);
    EXPECT_EQ(recebido.GetControle(0), 7u);
    EXPECT_EQ(recebido.GetControle(2), 255u);
    const auto listaOriginal = original.GetListaControle();
    const auto listaRecebida = recebido.GetListaControle();
    EXPECT_TRUE(T_Lista<unsigned char>::Igual(&listaOriginal, &listaRecebida));
    // The rebuilt object keeps the count 3 in its own record but no pointer: the bytes now live in
    // its list, and the sender's block is not shared.
    EXPECT_EQ(Campo<uint16_t>(recebido.GetDados(), 214), 3u);
    EXPECT_EQ(Campo<void*>(recebido.GetDados(), 220), nullptr);
}

TEST(CQHVQDadosInicializacaoIn, RoundTripKeepsFieldsAndControlCodes) {
    CQHVQDadosInicializacaoIn original;
    Preenche(original, 4);
    // 1000 does not fit in one byte and 65535 is the 16-bit maximum, so an element narrowed on the
    // way would change.
    for (unsigned short c : {1000, 2, 65535}) original.AdicionaControle(c);
    Registro<CQHVQDadosInicializacaoIn> enviado;
    original.CopiarPara(&enviado.r);
    EXPECT_EQ(Campo<uint16_t>(enviado.r, 38), 3u);
    const auto* controle = Campo<uint16_t*>(enviado.r, 40);
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle[0], 1000u);
    EXPECT_EQ(controle[2], 65535u);

    CQHVQDadosInicializacaoIn recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    const auto listaOriginal = original.GetListaControle();
    const auto listaRecebida = recebido.GetListaControle();
    EXPECT_TRUE(T_Lista<unsigned short>::Igual(&listaOriginal, &listaRecebida));
}

TEST(CQHVQDadosInicializacaoIn, EmptyListSendsZeroAndNullAndTooLongIsRefused) {
    CQHVQDadosInicializacaoIn pedido;
    pedido.SetEmpresa("EMP01");
    Registro<CQHVQDadosInicializacaoIn> enviado;
    pedido.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.QuantidadeControle), 0u);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.ListaControle), nullptr);
    // One more than the 16-bit count can hold: 65536 cut to 16 bits would be 0, and the record
    // would claim an empty list.
    pedido.GetPtrListaControle()->Dimensiona(65536);
    Registro<CQHVQDadosInicializacaoIn> longo;
    EXPECT_THROW(pedido.CopiarPara(&longo.r), std::length_error);
    EXPECT_EQ(velmo_teste::Valor(longo.r.ListaControle), nullptr);
}

}  // namespace
