/*
 * Checks the summary map record: its flattened copy with counts and arrays, rebuilding from that
 * copy, comparison, copying, index errors, list ownership and net sales, plus the totaliser codes.
 * The helpers build totalisers and counters, and MapaDoECF combines them into the sample map that
 * several tests share as a starting point. Flattened copies are read at literal byte offsets, so a
 * moved field fails here even if the code still compiles. A copy filled by CopiarPara owns its
 * arrays until LiberaCopia frees them.
 */
#include "vbnucleo/registros/QHDadosMapaResumo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

// Rate and amount are raw CY integers, in ten-thousandths: aliquota 180000 is 18 % and valor
// 800000000 is 80,000.00. The description is left empty except for non-fiscal totalisers.
CQHDadosMapaResumoTotalizador Totalizador(uint8_t tipo, uint8_t sequencia, int64_t aliquota,
                                          int64_t valor, const char* descricao = "") {
    CQHDadosMapaResumoTotalizador totalizador;
    totalizador.SetTipo(tipo);
    totalizador.SetSequencia(sequencia);
    totalizador.SetAliquota(Valor(aliquota));
    totalizador.SetValor(Valor(valor));
    totalizador.SetDescricao(descricao);
    return totalizador;
}

CQHDadosMapaResumoContador Contador(uint8_t tipo, uint32_t valor) {
    CQHDadosMapaResumoContador contador;
    contador.SetTipo(tipo);
    contador.SetValor(valor);
    return contador;
}

// A map read from a printer: two ICMS rates, no ISSQN rate, one non-fiscal
// totaliser and eleven counters.
CQHDadosMapaResumo MapaDoECF() {
    CQHDadosMapaResumo mapa;
    mapa.SetChaveCompostaMapaResumo(0x0201000000000007ull);
    mapa.SetPonteiroECF(3);
    mapa.SetPonteiroFilial(1);
    mapa.SetDataMovimentacao(20240305);
    mapa.SetCRZ(412);
    mapa.SetCOOReducaoZ(9981);
    mapa.SetVendaBruta(Valor(1523450000));
    mapa.SetOrigem(1);
    mapa.GetDados().Reservado215[3] = 0x7E;  // a peer's reserved byte travels too
    mapa.AdicionaTotalizadorICMS(Totalizador(6, 1, 180000, 800000000));
    mapa.AdicionaTotalizadorICMS(Totalizador(6, 2, 70000, 120000000));
    mapa.AdicionaTotalizadorNF(Totalizador(2, 1, 0, 5000000, "SANGRIA"));
    // Counter values are ten times their kind, so a mixed-up entry shows: the last, at index 10,
    // has kind 11 and value 110.
    for (uint8_t tipo = 1; tipo <= 11; ++tipo) mapa.AdicionaContador(Contador(tipo, tipo * 10u));
    return mapa;
}

// Reads the array pointer stored at a byte offset of the flattened struct. The offsets used are
// 272 for ICMS, 280 for ISSQN, 288 for non-fiscal totalisers and 296 for counters; the matching
// 16-bit counts are at 200, 202, 204 and 206.
template <class P>
P* Ponteiro(const _REG_QH_MAPA_RESUMOPS& copia, std::size_t offset) {
    return leiaute::Le<P*>(copia, offset);
}

TEST(CQHDadosMapaResumo, FlattensCountsAndArraysAndRebuildsAnEqualMap) {
    const CQHDadosMapaResumo mapa = MapaDoECF();
    _REG_QH_MAPA_RESUMOPS copia;
    // Filling with 0xEE first proves that CopiarPara itself writes the zeros expected below, such
    // as the ISSQN count and pointer.
    std::memset(&copia, 0xEE, sizeof copia);
    mapa.CopiarPara(&copia);

    const auto* bytes = reinterpret_cast<const unsigned char*>(&copia);
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 200), 2);
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 202), 0);
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 204), 1);
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 206), 11);
    EXPECT_EQ(bytes[215 + 3], 0x7E);
    auto* icms = Ponteiro<_REG_QH_MAPA_RESUMO_TOTALIZADORPS>(copia, 272);
    auto* nf = Ponteiro<_REG_QH_MAPA_RESUMO_TOTALIZADORPS>(copia, 288);
    auto* contadores = Ponteiro<_REG_QH_MAPA_RESUMO_CONTADORPS>(copia, 296);
    // ASSERT rather than EXPECT, because the array is indexed further down and a null pointer
    // would crash the test.
    ASSERT_NE(icms, nullptr);
    EXPECT_EQ(Ponteiro<_REG_QH_MAPA_RESUMO_TOTALIZADORPS>(copia, 280), nullptr);
    ASSERT_NE(nf, nullptr);
    ASSERT_NE(contadores, nullptr);
    // Index 1 is the second rate added, 7 %, so the array keeps the order of the list.
    EXPECT_EQ(icms[1].Aliquota.int64, 70000);
    EXPECT_EQ(icms[1].Sequencia, 2);
    EXPECT_STREQ(nf[0].Descricao, "SANGRIA");
    EXPECT_EQ(contadores[10].Tipo, 11);
    EXPECT_EQ(contadores[10].Valor, 110u);

    // Inside the record the counts and pointers stay zero.
    EXPECT_EQ(mapa.GetDados().QuantidadeTotalizadorICMS, 0);
    // The map has two ICMS rates, yet its own record shows none: the lists are kept apart, and
    // counts and pointers are filled in the copy alone.
    EXPECT_EQ(Ponteiro<_REG_QH_MAPA_RESUMO_TOTALIZADORPS>(mapa.GetDados(), 272), nullptr);

    CQHDadosMapaResumo reconstruido;
    reconstruido.AdicionaTotalizadorISSQN(Totalizador(13, 1, 50000, 1));  // replaced by CopiarDe
    reconstruido.CopiarDe(&copia);
    EXPECT_TRUE(reconstruido == mapa);
    EXPECT_EQ(reconstruido.GetQuantidadeTotalizadorISSQN(), 0);
    // CopiarDe has to clear the counts and pointers that came with the incoming struct; otherwise
    // the record would still point at arrays that LiberaCopia frees just below.
    EXPECT_EQ(reconstruido.GetDados().QuantidadeContador, 0);
    EXPECT_EQ(Ponteiro<_REG_QH_MAPA_RESUMO_CONTADORPS>(reconstruido.GetDados(), 296), nullptr);

    CQHDadosMapaResumo::LiberaCopia(copia);
    // Freeing also resets counts and pointers, so the struct no longer refers to the released
    // arrays.
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 206), 0);
    EXPECT_EQ(Ponteiro<_REG_QH_MAPA_RESUMO_CONTADORPS>(copia, 296), nullptr);
}

TEST(CQHDadosMapaResumo, EmptyMapFlattensToZeroCountsAndNullPointers) {
    CQHDadosMapaResumo mapa;
    _REG_QH_MAPA_RESUMOPS copia;
    std::memset(&copia, 0xEE, sizeof copia);
    mapa.CopiarPara(&copia);
    // The 0xEE filling would show through in a count or pointer that an empty list left unwritten.
    // Nothing was allocated, so there is no LiberaCopia here.
    for (std::size_t offset : {200u, 202u, 204u, 206u})
        EXPECT_EQ(leiaute::Le<uint16_t>(copia, offset), 0) << offset;
    for (std::size_t offset : {272u, 280u, 288u, 296u})
        EXPECT_EQ(leiaute::Le<void*>(copia, offset), nullptr) << offset;
}

TEST(CQHDadosMapaResumo, ListTooLongForItsCountRaisesAndLeavesNoArray) {
    CQHDadosMapaResumo mapa;
    mapa.AdicionaTotalizadorICMS(Totalizador(6, 1, 180000, 1));
    T_Lista<CQHDadosMapaResumoContador> contadores;
    // One more than the 65535 a uint16_t count can hold; a plain narrowing would turn 65536 into 0
    // and lose the list silently.
    contadores.Dimensiona(65536);
    mapa.SetListaContador(contadores);
    _REG_QH_MAPA_RESUMOPS copia{};
    EXPECT_THROW(mapa.CopiarPara(&copia), std::length_error);
    // The ICMS list would fit by itself, but a failure in one list must leave the others without
    // count or array too.
    EXPECT_EQ(copia.QuantidadeTotalizadorICMS, 0);
    EXPECT_EQ(Ponteiro<_REG_QH_MAPA_RESUMO_TOTALIZADORPS>(copia, 272), nullptr);
}

TEST(CQHDadosMapaResumo, SameCounterKindTwiceGivesTwoEntries) {
    CQHDadosMapaResumo mapa;
    mapa.AdicionaContador(Contador(10, 5));
    mapa.AdicionaContador(Contador(10, 7));
    // Adding a counter does not merge or replace by kind: both entries of kind 10 stay, in the
    // order added.
    ASSERT_EQ(mapa.GetQuantidadeContador(), 2);
    EXPECT_EQ(mapa.GetContador(0).GetTipo(), 10);
    EXPECT_EQ(mapa.GetContador(1).GetTipo(), 10);
    EXPECT_EQ(mapa.GetContador(1).GetValor(), 7u);
}

TEST(CQHDadosMapaResumo, MapsDifferingOnlyInAFlagOrAListAreNotEqual) {
    CQHDadosMapaResumo a = MapaDoECF();
    CQHDadosMapaResumo b = MapaDoECF();
    // Two maps built separately are equal, so the comparison goes by content and not by identity.
    EXPECT_TRUE(a == b);
    b.SetIntegradoFiscal(1);
    EXPECT_TRUE(a != b);
    b.SetIntegradoFiscal(0);
    // Changes the non-fiscal amount from 5000000 to 5000001, one ten-thousandth, through the
    // reference into the map's own list.
    b.GetRefTotalizadorNF(0).SetValor(Valor(5000001));
    EXPECT_TRUE(a != b);
    b = a;
    // Same entries in another order: equality of lists depends on position.
    b.TrocaTotalizadorICMS(0, 1);
    EXPECT_TRUE(a != b);
}

TEST(CQHDadosMapaResumo, CopyClearAndSelfCopy) {
    const CQHDadosMapaResumo original = MapaDoECF();
    CQHDadosMapaResumo copia(original);
    EXPECT_TRUE(copia == original);
    // Copying a map onto itself must not empty its lists before reading them.
    copia.Copiar(&copia);
    EXPECT_TRUE(copia == original);
    CQHDadosMapaResumo outro;
    outro.Copiar(&original);
    EXPECT_TRUE(outro == original);
    outro.Limpar();
    EXPECT_EQ(outro.GetQuantidadeTotalizadorICMS(), 0);
    EXPECT_EQ(outro.GetQuantidadeTotalizadorNF(), 0);
    EXPECT_EQ(outro.GetQuantidadeContador(), 0);
    EXPECT_TRUE(outro == CQHDadosMapaResumo());
}

TEST(CQHDadosMapaResumo, BadIndexRaisesAndLeavesTheListAsItWas) {
    CQHDadosMapaResumo mapa = MapaDoECF();
    // The two ICMS entries have indexes 0 and 1, so 2 is the first one past the end. The cases
    // below use a negative index, a swap whose second index is missing, and index 0 of an empty
    // list.
    EXPECT_THROW(mapa.GetTotalizadorICMS(2), CInvalidArgException);
    EXPECT_THROW(mapa.DeletarContador(-1), CInvalidArgException);
    EXPECT_THROW(mapa.TrocaTotalizadorNF(0, 1), CInvalidArgException);
    EXPECT_THROW(mapa.GetRefTotalizadorISSQN(0), CInvalidArgException);
    EXPECT_EQ(mapa.GetQuantidadeTotalizadorICMS(), 2);
    EXPECT_EQ(mapa.GetQuantidadeContador(), 11);
    EXPECT_EQ(mapa.GetTotalizadorNF(0).GetDescricao(), "SANGRIA");
}

TEST(CQHDadosMapaResumo, PtrListaGivesTheOwnedList) {
    CQHDadosMapaResumo mapa;
    mapa.GetPtrListaTotalizadorISSQN()->Adiciona(Totalizador(13, 1, 50000, 300));
    EXPECT_EQ(mapa.GetQuantidadeTotalizadorISSQN(), 1);
    // GetLista returns a separate list, so emptying it leaves the map alone, while the pointer
    // used above changes the map itself.
    T_Lista<CQHDadosMapaResumoTotalizador> copia = mapa.GetListaTotalizadorISSQN();
    copia.RemoveTodos();
    EXPECT_EQ(mapa.GetQuantidadeTotalizadorISSQN(), 1);
}

TEST(CQHDadosMapaResumo, NetSalesAreGrossLessDiscountsAndCancellations) {
    CQHDadosMapaResumo mapa;
    mapa.SetVendaBruta(Valor(1000000));
    mapa.SetTotalizadorDescontoICMS(Valor(10000));
    mapa.SetTotalizadorDescontoISSQN(Valor(20000));
    mapa.SetTotalizadorCancelamentoICMS(Valor(30000));
    mapa.SetTotalizadorCancelamentoISSQN(Valor(40000));
    mapa.SetTotalizadorDescontoNF(Valor(99990000));     // non-fiscal totals do not count
    mapa.SetTotalizadorAcrescimoICMS(Valor(99990000));  // nor do surcharges
    // In units of money: 100 less 1, 2, 3 and 4 is 90, held as 900000. The four deductions differ,
    // so leaving out one of them changes the result.
    EXPECT_EQ(mapa.CalculaVendaLiquida().int64, 900000);
}

// Totaliser codes of the tax-authority files, by kind.
struct CasoCodigo {
    uint8_t tipo;
    uint8_t sequencia;
    // Ten-thousandths of a percent, 0 for the kinds whose code has no rate.
    int64_t aliquota;
    const char* codigo;
};

class CodigoTotalizador : public testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoTotalizador, FollowsTheKindsFormat) {
    const CasoCodigo& caso = GetParam();
    EXPECT_EQ(Totalizador(caso.tipo, caso.sequencia, caso.aliquota, 0).GetCodigoTotalizador(),
              caso.codigo);
}

// Covers the named kinds 2 to 19, then 0, 1 and 20 for the empty code. Rate 70000 gives 700 after
// the division and is padded to 0700.
INSTANTIATE_TEST_SUITE_P(
    Tipos, CodigoTotalizador,
    testing::Values(CasoCodigo{2, 1, 0, "OPNF"}, CasoCodigo{3, 1, 0, "DO"},
                    CasoCodigo{4, 1, 0, "AO"}, CasoCodigo{5, 1, 0, "Can-O"},
                    CasoCodigo{6, 1, 180000, "01T1800"}, CasoCodigo{6, 12, 70000, "12T0700"},
                    CasoCodigo{6, 3, 123456, "03T1234"},  // hundredths of a percent, cut
                    CasoCodigo{7, 1, 0, "I1"}, CasoCodigo{8, 2, 0, "N2"}, CasoCodigo{9, 1, 0, "F1"},
                    CasoCodigo{10, 1, 0, "DT"}, CasoCodigo{11, 1, 0, "AT"},
                    CasoCodigo{12, 1, 0, "Can-T"}, CasoCodigo{13, 2, 50000, "02S0500"},
                    CasoCodigo{14, 1, 0, "IS1"}, CasoCodigo{15, 1, 0, "NS1"},
                    CasoCodigo{16, 3, 0, "FS3"}, CasoCodigo{17, 1, 0, "DS"},
                    CasoCodigo{18, 1, 0, "AS"}, CasoCodigo{19, 1, 0, "Can-S"},
                    CasoCodigo{0, 1, 0, ""}, CasoCodigo{1, 1, 0, ""}, CasoCodigo{20, 1, 0, ""}));

}  // namespace
