/*
 * Exercises the Ato COTEPE object with records built as if received, and the round trip and flag
 * bytes of three report classes. Objects are filled from a numeric seed, and the expected values
 * are made again from the same seed instead of being kept.
 */
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/integracao/VelmoTeste.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::ArrayDe;
using velmo_teste::Campo;
using velmo_teste::Registro;

// The same seed gives the same field values, so a test can rebuild an element to compare with.
// Different seeds within a list let a wrong order show.
template <class E>
E Elemento(int semente) {
    E elemento;
    Preenche(elemento, semente);
    return elemento;
}

TEST(CQHVQDadosAtoCotepe, ThreeAccountantsAndNoSubstituteGiveTheirCounts) {
    CQHVQDadosAtoCotepe dados;
    Preenche(dados, 2);
    Registro<CQHVQDadosAtoCotepe> recebido;
    // The whole record is assigned first; done after the two lines below, it would overwrite the
    // count and the list.
    recebido.r = dados.GetDados();
    recebido.r.QuantidadeContabilista = 3;
    recebido.r.ListaContabilista = ArrayDe<REG_VQQH_CONTABILISTA_V01>(
        {Elemento<CQHVQDadosContabilista>(1), Elemento<CQHVQDadosContabilista>(2),
         Elemento<CQHVQDadosContabilista>(3)});
    CQHVQDadosAtoCotepe ato;
    ato.CopiarDe(&recebido.r);
    ConfereCampos(dados, ato);
    // ASSERT and not EXPECT: with a wrong count the loop below would ask for elements that are not
    // there.
    ASSERT_EQ(ato.GetQuantidadeContabilista(), 3);
    EXPECT_EQ(ato.GetQuantidadeContribuinte(), 0);
    for (int i = 0; i < 3; ++i) {
        // Seeds start at 1 and positions at 0, hence i + 1.
        ConfereCampos(ato.GetContabilista(i), Elemento<CQHVQDadosContabilista>(i + 1));
    }
    // The count at byte 4 says three although the list pointers at bytes 112 and 120 are null: the
    // object's own record does not keep the sender's blocks.
    EXPECT_EQ(Campo<uint8_t>(ato.GetDados(), 4), 3u);
    EXPECT_EQ(Campo<uint32_t>(ato.GetDados(), 0), 0u);
    EXPECT_EQ(Campo<void*>(ato.GetDados(), 112), nullptr);
    EXPECT_EQ(Campo<void*>(ato.GetDados(), 120), nullptr);
}

TEST(CQHVQDadosAtoCotepe, BothListsTakenOverAndReleasedWithTheRecord) {
    Registro<CQHVQDadosAtoCotepe> recebido;
    recebido.r.QuantidadeContabilista = 1;
    recebido.r.ListaContabilista =
        ArrayDe<REG_VQQH_CONTABILISTA_V01>({Elemento<CQHVQDadosContabilista>(4)});
    recebido.r.QuantidadeContribuinte = 2;
    recebido.r.ListaContribuinte = ArrayDe<REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01>(
        {Elemento<CQHVQDadosContribuinteSubstituto>(5),
         Elemento<CQHVQDadosContribuinteSubstituto>(6)});
    CQHVQDadosAtoCotepe ato;
    ato.CopiarDe(&recebido.r);
    ASSERT_EQ(ato.GetQuantidadeContribuinte(), 2);
    // Position 1 is the second state, made from seed 6.
    ConfereCampos(ato.GetContribuinte(1), Elemento<CQHVQDadosContribuinteSubstituto>(6));
    EXPECT_EQ(velmo_teste::Valor(ato.GetDados().QuantidadeContribuinte), 2u);
    // The object was read from the record before this point; releasing clears the record's
    // pointers and counts.
    CQHVQDadosAtoCotepe::LiberaCopia(recebido.r);
    EXPECT_EQ(velmo_teste::Valor(recebido.r.ListaContabilista), nullptr);
    EXPECT_EQ(velmo_teste::Valor(recebido.r.ListaContribuinte), nullptr);
    EXPECT_EQ(velmo_teste::Valor(recebido.r.QuantidadeContribuinte), 0u);
}

TEST(CQHVQDadosRelatorioInicializao, ReportStartGoesOutAndComesBackWhole) {
    CQHVQDadosRelatorioInicializao original;
    Preenche(original, 9);
    // Starts zeroed, so what recebido gets can only come from CopiarPara.
    CQHVQDadosRelatorioInicializao::Dados r{};
    original.CopiarPara(&r);
    CQHVQDadosRelatorioInicializao recebido;
    recebido.CopiarDe(&r);
    ConfereCampos(original, recebido);
    EXPECT_TRUE(recebido == original);
}

TEST(CQHVQDadosAdicionaDetalheGerador, BooleanFlagsStoreOneByte) {
    CQHVQDadosAdicionaDetalheGerador detalhe;
    detalhe.SetRepetirLinha(true);
    EXPECT_EQ(Campo<uint8_t>(detalhe.GetDados(), 6), 1u);
    // The neighbouring byte must stay zero: a flag written wider than one byte could spill into
    // it.
    EXPECT_EQ(Campo<uint8_t>(detalhe.GetDados(), 7), 0u);
    detalhe.SetRepetirLinha(false);
    EXPECT_EQ(Campo<uint8_t>(detalhe.GetDados(), 6), 0u);
    CQHVQDadosConfiguracaoGerador configuracao;
    configuracao.SetUtilizaLinhaSubordinada(true);
    // The same one-byte storage in another class, at byte 8 of its record.
    EXPECT_EQ(Campo<uint8_t>(configuracao.GetDados(), 8), 1u);
    EXPECT_TRUE(configuracao.GetUtilizaLinhaSubordinada());
}

}  // namespace
