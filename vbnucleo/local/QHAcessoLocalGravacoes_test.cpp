// CQHAcessoLocal: what the facade in local mode writes is read back through
// the matching read, on the till's real base.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"

namespace {

// Round trips through the facade: a record goes in by a store or accumulate call, is found again
// by the matching search or read, and a few distinctive fields are compared. The written records
// carry fixture constants such as kDia and kECF, so that the filters and keys used afterwards
// select them. Where a search returns positions or keys, its array belongs to the test until
// LiberaLista gives it back. The facade answers 0 for success, unlike the patterns of
// CQHAcessoLocal, which answer 1.
class CQHAcessoLocalGravacoesTest : public AcessoLocalTeste {
protected:
    // A filter with every field at zero restricts nothing the tests rely on: they expect it to
    // find the coupon just stored.
    static _REG_QH_FILTRO_CUPOMPS FiltroCupons() {
        _REG_QH_FILTRO_CUPOMPS f;
        std::memset(&f, 0, sizeof f);
        return f;
    }
};

// Checks the stored coupon by three routes: positions followed by a read, the last coupon of a
// printer and day, and a direct search.
TEST_F(CQHAcessoLocalGravacoesTest, CouponStoredTwiceIsOneRecordReadBackByPosition) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosCupom cupom = Cupom(501);
    ASSERT_EQ(fachada.GravaCupomFiscal(&cupom), 0);
    // The position written is not handed back.
    EXPECT_EQ(cupom.GetPosicao(), 0u);
    // The same object goes in again with its position still 0, so the store has to recognise the
    // coupon by its other data. If it did not, the count below would be 2.
    ASSERT_EQ(fachada.GravaCupomFiscal(&cupom), 0);
    // Counts records in the day's file itself, so a duplicate shows whatever the searches would
    // return.
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, true)), 1u);

    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    ASSERT_EQ(fachada.BuscaPonteirosCupomFiscal(FiltroCupons(), &posicoes), 0);
    ASSERT_EQ(posicoes.Quantidade, 1u);
    EXPECT_EQ(posicoes.Lista[0].DataPosicao, kDia);
    T_Lista<CQHDadosCupom> lidos;
    ASSERT_EQ(
        fachada.LePonteirosCupomFiscal(1, posicoes.Lista, &lidos, CServidorCupomFiscal::kLeTudo),
        0);
    // The read above takes this array as its input, so the release has to come after it.
    LiberaLista(&posicoes);
    ASSERT_EQ(lidos.GetQuantidade(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetNumeroCOO(), 501u);
    EXPECT_EQ(lidos.GetRef(0).GetQuantidadeItem(), 2);
    // Items are indexed from 0: this is the second of the two, which shows that the text of a
    // later item survives the round trip too.
    EXPECT_EQ(lidos.GetRef(0).GetRefItem(1).GetComplemento(), "cor azul");

    // The printer comes first, the day second.
    CQHDadosCupom ultimo;
    ASSERT_EQ(fachada.LeUltimoCupomFiscal(kECF, kDia, &ultimo, CServidorCupomFiscal::kLeTudo), 0);
    EXPECT_EQ(ultimo.GetNumeroCOO(), 501u);

    // A coupon search appends behind what the list held.
    T_Lista<CQHDadosCupom> lista;
    // An empty coupon holds index 0 beforehand. Appending gives 2 entries with coupon 501 at index
    // 1; replacing would give 1.
    lista.Adiciona(CQHDadosCupom());
    ASSERT_EQ(fachada.BuscaCupomFiscal(FiltroCupons(), &lista, 0), 0);
    ASSERT_EQ(lista.GetQuantidade(), 2);
    EXPECT_EQ(lista.GetRef(1).GetNumeroCOO(), 501u);
}

// Two movements with the same printer, day and type must end as one record: 500000 + 500000 =
// 1000000 in the raw CY value, which has four decimals, so 50.00 twice makes 100.00.
TEST_F(CQHAcessoLocalGravacoesTest, CashMovementIsAccumulatedAndListed) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosCupomMovimentoCaixa movimento;
    movimento.SetPonteiroECF(kECF);
    movimento.SetData(kDia);
    movimento.SetTipo(1);
    movimento.SetVlrAcumulado(Moeda(500000));
    ASSERT_EQ(fachada.AcumulaMovimentoCaixa(&movimento), 0);
    ASSERT_EQ(fachada.AcumulaMovimentoCaixa(&movimento), 0);
    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro{};
    filtro.DataInicial = kDia;
    filtro.DataFinal = kDia;
    T_Lista<CQHDadosCupomMovimentoCaixa> lista;
    ASSERT_EQ(fachada.BuscaListaMovimentoCaixa(filtro, &lista), 0);
    ASSERT_EQ(lista.GetQuantidade(), 1);
    EXPECT_EQ(lista.GetRef(0).GetVlrAcumulado().int64, 1000000);
}

// Follows a cheque from its coupon to its withdrawal, using the Retirado filter to tell both
// states apart.
TEST_F(CQHAcessoLocalGravacoesTest, ChequeWithdrawalShowsInTheChequeList) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosCupom cupom = Cupom(2);
    CQHDadosCupomFormaPagamento forma;
    forma.SetPonteiroFormaPagamento(2);
    forma.SetTipoPagamento(2);
    forma.SetVlrPago(Moeda(300000));
    CQHDadosCupomCheque cheque;
    cheque.SetVlrRecebido(Moeda(300000));
    cheque.SetNumeroCheque("000123");
    forma.AdicionaDadosCheque(cheque);
    // Built from the inside out: the cheque goes into the form and the form into payment 0, all
    // before the store, because the cheque reaches the base only as part of its coupon.
    cupom.GetRefPagamento(0).AdicionaFormaPagamento(forma);
    ASSERT_EQ(fachada.GravaCupomFiscal(&cupom), 0);

    _REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro{};
    filtro.Retirado = 2;  // not withdrawn
    T_Lista<CQHDadosChequeRecebido> cheques;
    ASSERT_EQ(fachada.BuscaListaChequeRecebido(filtro, &cheques), 0);
    ASSERT_EQ(cheques.GetQuantidade(), 1);
    EXPECT_EQ(cheques.GetRef(0).GetNumeroCheque(), "000123");

    // Changes the entry the search returned instead of building a new one, so the withdrawal
    // carries all that the search filled in about the cheque.
    cheques.GetRef(0).SetRetirado(1);
    cheques.GetRef(0).SetPonteiroUsuario(8);
    ASSERT_EQ(fachada.GravaListaRetiradaCheque(&cheques), 0);

    // Nothing left to withdraw; a search without results keeps the list.
    ASSERT_EQ(fachada.BuscaListaChequeRecebido(filtro, &cheques), 0);
    EXPECT_EQ(cheques.GetQuantidade(), 1);
    filtro.Retirado = 1;
    // A fresh list is needed: cheques still holds the entry edited above, so its count would be 1
    // with or without a hit.
    T_Lista<CQHDadosChequeRecebido> retirados;
    ASSERT_EQ(fachada.BuscaListaChequeRecebido(filtro, &retirados), 0);
    ASSERT_EQ(retirados.GetQuantidade(), 1);
    EXPECT_EQ(retirados.GetRef(0).GetPonteiroUsuario(), 8u);
}

TEST_F(CQHAcessoLocalGravacoesTest, OperatorChangeIsWrittenAndReadByItsKey) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosTrocaOperador troca;
    troca.SetPonteiroECF(kECF);
    troca.SetDataTroca(kDia);
    troca.SetHoraTroca(93000);
    troca.SetNumeroCOO(77);
    troca.SetPonteiroUsuarioAtual(kUsuario);
    // Takes the key the store may report. The test does not look at it and gets the key from the
    // search instead.
    uint64_t naoUsada = 0;
    ASSERT_EQ(fachada.GravaTrocaOperador(0, &troca, &naoUsada), 0);

    _REG_QH_FILTRO_TROCA_OPERADORPS filtro{};
    filtro.DataInicial = kDia;
    filtro.DataFinal = kDia;
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    ASSERT_EQ(fachada.BuscaPonteirosTrocaOperador(filtro, &chaves), 0);
    ASSERT_EQ(chaves.Quantidade, 1u);
    // Copied out before the release, because the read below needs the key after the array is gone.
    const uint64_t chave = chaves.Lista[0];
    LiberaLista(&chaves);

    T_Lista<CQHDadosTrocaOperador> lidas;
    // 0xFFFF sets all 16 bits of the detail argument.
    ASSERT_EQ(fachada.LePonteirosTrocaOperador(1, &chave, &lidas, 0xFFFF), 0);
    ASSERT_EQ(lidas.GetQuantidade(), 1);
    EXPECT_EQ(lidas.GetRef(0).GetNumeroCOO(), 77u);
    // The search appends behind what the list held.
    ASSERT_EQ(fachada.BuscaTrocaOperador(filtro, &lidas), 0);
    EXPECT_EQ(lidas.GetQuantidade(), 2);
}

// The serial number is both a field of the record and the argument of the two calls; the read has
// nothing else to find the record by.
TEST_F(CQHAcessoLocalGravacoesTest, PrinterControlRecordIsWrittenAndRead) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosControleEmissorECF controle;
    controle.SetNumeroSerial(kSerie);
    controle.SetDataMovimentacao(kDia);
    controle.SetNumeroCOO(321);
    controle.SetTipoOperacao(2);
    ASSERT_EQ(fachada.GravaControleECF(kSerie, &controle), 0);
    CQHDadosControleEmissorECF lido;
    ASSERT_EQ(fachada.LeControleECF(kSerie, &lido), 0);
    EXPECT_EQ(lido.GetNumeroCOO(), 321u);
    EXPECT_EQ(lido.GetDataMovimentacao(), kDia);
}

TEST_F(CQHAcessoLocalGravacoesTest, SummaryMapIsWrittenAndReadByItsKey) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosMapaResumo mapa;
    mapa.SetPonteiroECF(kECF);
    mapa.SetPonteiroFilial(kFilial);
    mapa.SetDataMovimentacao(kDia);
    mapa.SetCRZ(40);
    mapa.SetCOOReducaoZ(1234);
    CQHDadosMapaResumoTotalizador totalizador;
    totalizador.SetValor(Moeda(500000));
    totalizador.SetDescricao("TRIBUTADO");
    mapa.AdicionaTotalizadorICMS(totalizador);
    // Starts at 0 so that the check after the store proves a key was handed back. That key is used
    // directly for the read and must later equal the one the search finds.
    uint64_t chave = 0;
    ASSERT_EQ(fachada.GravaMapaResumo(0, &mapa, &chave), 0);
    ASSERT_NE(chave, 0u);

    T_Lista<CQHDadosMapaResumo> lidos;
    ASSERT_EQ(fachada.LePonteirosMapaResumo(1, &chave, &lidos, CServidorMapaResumo::kLeTudo), 0);
    ASSERT_EQ(lidos.GetQuantidade(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetCRZ(), 40u);
    EXPECT_EQ(lidos.GetRef(0).GetQuantidadeTotalizadorICMS(), 1);

    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.DataInicial = kDia;
    filtro.DataFinal = kDia;
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    ASSERT_EQ(fachada.BuscaPonteirosMapaResumo(filtro, &chaves), 0);
    ASSERT_EQ(chaves.Quantidade, 1u);
    EXPECT_EQ(chaves.Lista[0], chave);
    LiberaLista(&chaves);
    // The summary search appends.
    ASSERT_EQ(fachada.BuscaMapaResumo(filtro, &lidos), 0);
    ASSERT_EQ(lidos.GetQuantidade(), 2);
    // Index 0 is still the entry from the read by key; index 1 is the one the search added.
    EXPECT_EQ(lidos.GetRef(1).GetCOOReducaoZ(), 1234u);
    // No count-0 shortcut here: the object is asked, and answers nothing.
    EXPECT_EQ(fachada.LePonteirosMapaResumo(0, nullptr, &lidos, 0), 0);
    // The list held 2 entries before this call, so 0 shows that a read by keys empties it even
    // when no keys are given.
    EXPECT_EQ(lidos.GetQuantidade(), 0);
}

}  // namespace
