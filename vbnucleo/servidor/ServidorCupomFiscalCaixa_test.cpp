/*
 * Exercises the cash side of the coupon server: cash movements, received cheques with their
 * withdrawal, and totals per payment form. A test takes a server from the fixture, on the central
 * base or, with true, on a till's local base, stores coupons or movements through it, then checks
 * search results or reads records straight from the day's file. Money is an integer with four
 * decimals, so 500000 is 50.00. A list filled by a search must be given back with LiberaLista
 * after its rows are copied or checked. Steps within a test build on one another, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Fake clock that lets a test act at the moment the server sleeps. The hook runs before the base
// class's Dorme, so whatever it does is in place when the server resumes.
class RelogioComPausa : public RelogioFalso {
public:
    void Dorme(uint32_t ms) override {
        // Calling an empty std::function throws, so a clock without a hook simply sleeps as the
        // base does.
        if (aoDormir) aoDormir(ms);
        RelogioFalso::Dorme(ms);
    }
    std::function<void(uint32_t)> aoDormir;
};

class CServidorCupomFiscalCaixa : public CupomTeste {
protected:
    // Builds a request to add a value to one type of movement. Printer and day have defaults
    // because most cases need only one till and one day.
    static _REG_QH_CUPOM_MOVIMENTO_CAIXAPS Movimento(uint8_t tipo, int64_t valor,
                                                     uint32_t ecf = kECF, uint32_t dia = kDia) {
        _REG_QH_CUPOM_MOVIMENTO_CAIXAPS m;
        // Also leaves IntegradoBaseCentral at 0, so a stored 1 can only have been set by the
        // server.
        std::memset(&m, 0, sizeof m);
        m.VlrAcumulado = Moeda(valor);
        m.PonteiroECF = ecf;
        m.Data = dia;
        m.Tipo = tipo;
        return m;
    }

    // Runs a search and returns its rows as a vector, so that tests need not free anything. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    std::vector<_REG_QH_CUPOM_MOVIMENTO_CAIXAPS> BuscaMovimentos(
        CServidorCupomFiscal& servidor, const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro) {
        // Starts with a null pointer and a count of 0, which makes an untouched list turn into an
        // empty vector.
        _REG_QH_LISTA_CUPOM_MOVIMENTO_CAIXAPS lista{};
        EXPECT_EQ(servidor.BuscaListaMovimentoCaixa(filtro, &lista), 0);
        // The rows must be copied before LiberaLista, which gives up the memory they are read
        // from.
        std::vector<_REG_QH_CUPOM_MOVIMENTO_CAIXAPS> r(lista.Lista, lista.Lista + lista.Quantidade);
        LiberaLista(&lista);
        return r;
    }

    // A coupon paid by cheque (second form of its only payment), after cash.
    static CQHDadosCupom CupomComCheque(uint32_t coo) {
        // The coupon keeps its cash line as form index 0, so the cheque line of 30.00 becomes
        // index 1. The coupon's totals are not adjusted for the added line.
        CQHDadosCupom cupom = Cupom(coo);
        CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(0);
        CQHDadosCupomFormaPagamento forma;
        forma.SetPonteiroFormaPagamento(2);
        forma.SetTipoPagamento(2);
        forma.SetVlrPago(Moeda(300000));
        CQHDadosCupomCheque cheque;
        cheque.SetVlrRecebido(Moeda(300000));
        cheque.SetNumeroCheque("000123");
        cheque.SetCodigoBanco("001");
        cheque.SetNomeTitular("Jose");
        forma.AdicionaDadosCheque(cheque);
        pagamento.AdicionaFormaPagamento(forma);
        return cupom;
    }

    // Same pattern as BuscaMovimentos, for cheques: copy the rows, then release the list.
    std::vector<_REG_QH_CHEQUE_RECEBIDOPS> BuscaCheques(CServidorCupomFiscal& servidor,
                                                        const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& f) {
        _REG_QH_LISTA_CHEQUE_RECEBIDOPS lista{};
        EXPECT_EQ(servidor.BuscaListaChequeRecebido(f, &lista), 0);
        std::vector<_REG_QH_CHEQUE_RECEBIDOPS> r(lista.Lista, lista.Lista + lista.Quantidade);
        LiberaLista(&lista);
        return r;
    }
};

}  // namespace

// Movements are totalled per type within the day's file. Accumulating adds to the total, while
// GravaListaMovimentoCaixa overwrites it with the value received.
TEST_F(CServidorCupomFiscalCaixa, WithdrawalsAddUpAndAnUploadReplacesTheTotal) {
    auto servidor = Servidor();
    EXPECT_EQ(servidor->AcumulaMovimentoCaixa(Movimento(1, 500000)), 0);
    EXPECT_EQ(servidor->AcumulaMovimentoCaixa(Movimento(1, 300000)), 0);
    EXPECT_EQ(servidor->AcumulaMovimentoCaixa(Movimento(2, 100000)), 0);
    const std::string arquivo = ArquivoDia("QHCXMC", kDia);
    // Three calls leave two records: the two of type 1 share one (500000 + 300000 = 800000) and
    // type 2 has its own. ASSERT, because the read that follows needs record 1 to exist.
    ASSERT_EQ(Quantidade<REG_QH_CUPOM_MOVIMENTO_CAIXA>(arquivo), 2u);
    REG_QH_CUPOM_MOVIMENTO_CAIXA total = Le<REG_QH_CUPOM_MOVIMENTO_CAIXA>(arquivo, 1);
    EXPECT_EQ(total.VlrAcumulado.int64, 800000);
    EXPECT_EQ(total.IntegradoBaseCentral, 1);

    const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS novos[] = {Movimento(1, 100000), Movimento(8, 70000)};
    // Type 1 already sits in record 1 and is rewritten there. Type 8 is new, so it is appended
    // after the two existing records, at position 3. Positions count from 1.
    _REG_QH_POSICAO_CUPOMPS resultados[2];
    EXPECT_EQ(servidor->GravaListaMovimentoCaixa(2, novos, resultados), 0);
    EXPECT_EQ(resultados[0].Posicao, 1u);
    EXPECT_EQ(resultados[1].Posicao, 3u);
    EXPECT_EQ(resultados[1].DataPosicao, kDia);
    // 100000 and not 900000 shows that the upload replaced the total instead of adding to it.
    total = Le<REG_QH_CUPOM_MOVIMENTO_CAIXA>(arquivo, 1);
    EXPECT_EQ(total.VlrAcumulado.int64, 100000);

    // A till keeps its own totals, not yet in the central base; it cannot
    // receive an upload.
    auto local = Servidor(true);
    // The till writes to a different file, chosen by the third argument of ArquivoDia, so the
    // central total above plays no part here.
    EXPECT_EQ(local->AcumulaMovimentoCaixa(Movimento(1, 500000)), 0);
    EXPECT_EQ(
        Le<REG_QH_CUPOM_MOVIMENTO_CAIXA>(ArquivoDia("QHCXMC", kDia, true), 1).IntegradoBaseCentral,
        0);
    EXPECT_EQ(local->GravaListaMovimentoCaixa(2, novos, resultados), QH_E_TIPO_BASE);
}

// Checks each search condition alone. The filter is reset with {} between groups, because
// conditions left over from one would narrow the next.
TEST_F(CServidorCupomFiscalCaixa, MovementSearchFilters) {
    auto servidor = Servidor();
    servidor->AcumulaMovimentoCaixa(Movimento(1, 10000));
    servidor->AcumulaMovimentoCaixa(Movimento(2, 20000));
    servidor->AcumulaMovimentoCaixa(Movimento(4, 30000));
    // Differs from the others in printer and in day, so both the branch filter and the date filter
    // can single it out.
    servidor->AcumulaMovimentoCaixa(Movimento(1, 40000, kECF + 1, 20261211));

    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS f{};
    EXPECT_EQ(BuscaMovimentos(*servidor, f).size(), 4u);
    // The filter's Tipo is not compared for equality: no stored movement has type 3, yet the two
    // of type 1 and the one of type 2 match, and type 4 is left out.
    f.Tipo = 3;
    const auto semAbertura = BuscaMovimentos(*servidor, f);
    ASSERT_EQ(semAbertura.size(), 3u);
    EXPECT_TRUE(std::none_of(semAbertura.begin(), semAbertura.end(),
                             [](const auto& m) { return m.Tipo == 4; }));

    // A branch without printers has no movements.
    f = {};
    // A movement names a printer but no branch, so this condition has to be resolved through the
    // registered printers.
    f.PonteiroFilial = 2;
    EXPECT_TRUE(BuscaMovimentos(*servidor, f).empty());
    EXPECT_EQ(Acesso().UltimosNumeros("BuscaEmissorECF"), std::vector<uint64_t>{1});
    CQHDadosEmissorECF impressora;
    impressora.SetPonteiroECF(kECF + 1);
    impressora.SetPonteiroFilial(2);
    Acesso().DefineRegistro(kECF + 1, impressora);
    // The same filter on the same server now finds the movement, so the earlier empty answer must
    // not be remembered.
    const auto daFilial = BuscaMovimentos(*servidor, f);
    ASSERT_EQ(daFilial.size(), 1u);
    EXPECT_EQ(daFilial[0].VlrAcumulado.int64, 40000);
    EXPECT_EQ(daFilial[0].Data, 20261211u);

    f = {};
    // Both ends of the range are included, so equal dates select a single day.
    f.DataInicial = f.DataFinal = 20261211;
    EXPECT_EQ(BuscaMovimentos(*servidor, f).size(), 1u);
    f = {};
    // A central server marks its movements as integrated when it stores them, which leaves nothing
    // for this condition to match.
    f.SomenteNaoIntegradoBaseCentral = 1;
    EXPECT_TRUE(BuscaMovimentos(*servidor, f).empty());

    // A day after today (the printer's clock ahead of the machine's) is found
    // by a search without an end date, and a range past any calendar answers.
    servidor->AcumulaMovimentoCaixa(Movimento(1, 50000, kECF, 20270105));
    f = {};
    // The four movements from the start plus the one dated 20270105.
    EXPECT_EQ(BuscaMovimentos(*servidor, f).size(), 5u);
    f.DataInicial = 20270101;
    // The largest 32-bit value is not a date in year, month, day form. The search must still end
    // and return the one movement on or after 20270101.
    f.DataFinal = 0xFFFFFFFFu;
    EXPECT_EQ(BuscaMovimentos(*servidor, f).size(), 1u);
}

// Follows a cheque from search to withdrawal, on both kinds of base. The row found is sent back
// with the withdrawal filled in, so its positions and indexes must lead the server to the same
// cheque.
TEST_F(CServidorCupomFiscalCaixa, ReceivedChequesCarryTheIndexesThatTheWithdrawalUses) {
    for (bool local : {false, true}) {
        SCOPED_TRACE(local);
        auto servidor = Servidor(local);
        Grava(*servidor, Cupom(1));
        Grava(*servidor, CupomComCheque(2));
        _REG_QH_FILTRO_CHEQUE_RECEBIDOPS f{};
        // In this filter 1 asks for withdrawn cheques and 2 for those still held. A 0, as in the
        // next test, sets no condition.
        f.Retirado = 2;  // not withdrawn
        auto cheques = BuscaCheques(*servidor, f);
        ASSERT_EQ(cheques.size(), 1u);
        _REG_QH_CHEQUE_RECEBIDOPS cheque = cheques[0];
        EXPECT_EQ(cheque.NumeroCOO, 2u);
        // The cash coupon stored first takes position 1. Positions count from 1, but the payment
        // and form indexes below count from 0, so the cheque line after the cash line is 1.
        EXPECT_EQ(cheque.PosicaoCupom, 2u);
        EXPECT_EQ(cheque.IdxPagamento, 0u);
        EXPECT_EQ(cheque.IdxFormaPagamento, 1u);
        EXPECT_EQ(cheque.VlrRecebido.int64, 300000);
        EXPECT_EQ(std::string(cheque.NumeroCheque), "000123");

        cheque.Retirado = 1;
        cheque.PonteiroUsuario = 8;
        cheque.DataRetirada = 20261214;
        cheque.HoraRetirada = 170000;
        _REG_QH_POSICAO_CUPOMPS r{};
        EXPECT_EQ(servidor->GravaListaRetiradaCheque(1, &cheque, &r), 0);
        EXPECT_EQ(r.DataPosicao, kDia);
        // The result gives the day and the record of the cheque, the same pair used below to read
        // it from disk.
        EXPECT_EQ(r.Posicao, cheque.PosicaoCheque);
        const REG_QH_CUPOM_CHEQUE disco =
            Le<REG_QH_CUPOM_CHEQUE>(ArquivoDia("QHCXCH", kDia, local), cheque.PosicaoCheque);
        EXPECT_EQ(disco.Retirado, 1);
        EXPECT_EQ(disco.PonteiroUsuario, 8u);
        // A withdrawal made on a till is still unknown to the central base, so the mark stays 0
        // there.
        EXPECT_EQ(disco.RetiradoBaseCentral, local ? 0 : 1);

        // The filter still asks for cheques not withdrawn, so the cheque must have left this list
        // and moved to the other.
        EXPECT_TRUE(BuscaCheques(*servidor, f).empty());
        f.Retirado = 1;
        EXPECT_EQ(BuscaCheques(*servidor, f).size(), 1u);
        // Conditions combine: the cheque is withdrawn, but by user 8.
        f.PonteiroUsuario = 9;
        EXPECT_TRUE(BuscaCheques(*servidor, f).empty());

        // The coupon of a withdrawal not found: success, nothing changed.
        cheque.NumeroCOO = 99;
        EXPECT_EQ(servidor->GravaListaRetiradaCheque(1, &cheque, &r), 0);
        // r still held the position from the previous call, so the 0 proves that the server writes
        // a result for an item it skips.
        EXPECT_EQ(r.Posicao, 0u);
    }
}

// The upload pauses after 50 items to renew its lock. Sixty items therefore cross that point once,
// with ten left to show whether the work went on.
TEST_F(CServidorCupomFiscalCaixa, LocalChequeUploadRenewsItsLockInTheReplicatedFolder) {
    auto servidor = Servidor(true);
    Grava(*servidor, CupomComCheque(2));
    _REG_QH_FILTRO_CHEQUE_RECEBIDOPS f{};
    auto cheques = BuscaCheques(*servidor, f);
    ASSERT_EQ(cheques.size(), 1u);
    // Repeating one cheque is enough, since only the number of items matters, and every result
    // must then carry the same position.
    std::vector<_REG_QH_CHEQUE_RECEBIDOPS> lista(60, cheques[0]);
    std::vector<_REG_QH_POSICAO_CUPOMPS> resultados(60);

    // The company's lock held by another writer does not stop a till.
    CQHArqMarca empresa;
    // Must be held for real, otherwise the upload below would prove nothing about ignoring it.
    ASSERT_EQ(empresa.CriaMarca(dados_, CServidor::MARCA_CUPOM), 0);
    RelogioComPausa relogio;
    // The clock is global and now points to a local object. Until it is restored at the end, use
    // EXPECT only: an ASSERT would return early and leave the pointer dangling.
    Relogio::Define(&relogio);
    int pausas = 0;
    relogio.aoDormir = [&](uint32_t ms) {
        // Other sleeps may pass through the same clock, so only those with the renewal's length
        // are counted.
        if (ms == CServidor::kPausaRenovacaoMs) ++pausas;
    };
    EXPECT_EQ(servidor->GravaListaRetiradaCheque(60, lista.data(), resultados.data()), 0);
    EXPECT_EQ(pausas, 1);
    EXPECT_EQ(resultados[59].Posicao, cheques[0].PosicaoCheque);

    // A writer that takes the till's lock in the pause stops the upload there.
    CQHArqMarca replicado;
    relogio.aoDormir = [&](uint32_t ms) {
        if (ms == CServidor::kPausaRenovacaoMs) {
            replicado.CriaMarca(instalacao_ + "/Replicado", CServidor::MARCA_CUPOM);
        }
    };
    EXPECT_EQ(servidor->GravaListaRetiradaCheque(60, lista.data(), resultados.data()),
              static_cast<int32_t>(0x800407BDu));
    EXPECT_TRUE(replicado.Possui());
    EXPECT_EQ(resultados[49].Posicao, cheques[0].PosicaoCheque);
    // Items 0 to 49 were done before the pause and item 50 was not. The array still held the first
    // upload's positions, so this 0 was written by the second call.
    EXPECT_EQ(resultados[50].Posicao, 0u);
    Relogio::Define(&relogio_);
}

// The change given is reported as a row of its own under form 0, while the form's settled value
// excludes it.
TEST_F(CServidorCupomFiscalCaixa, PaymentTotalsPerFormWithChangeAndWithoutCancelledCoupons) {
    auto servidor = Servidor();
    Grava(*servidor, Cupom(1));  // form 1: due 150.00, paid 200.00, change 50.00
    CQHDadosCupom cancelado = Cupom(2);
    cancelado.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    Grava(*servidor, cancelado);
    CQHDadosCupom outro = Cupom(3, 20261211);
    outro.RemoveTodosPagamento();
    outro.AdicionaPagamento(Pagamento(1, 1000000, 1000000));
    outro.AdicionaPagamento(Pagamento(5, 500000, 500000));
    // 100.00 in form 1 plus 50.00 in form 5, with no change.
    outro.SetVlrTotalRecebido(Moeda(1500000));
    Grava(*servidor, outro);

    auto totais = [&](_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS f) {
        _REG_QH_LISTA_VALOR_FORMA_PAGAMENTOPS lista{};
        EXPECT_EQ(servidor->BuscaListaValorFormaPagamento(f, &lista), 0);
        // Keyed by form and day, so the checks do not depend on the order of the rows.
        std::map<std::tuple<uint32_t, uint32_t>, std::pair<int64_t, int64_t>> r;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            const auto& t = lista.Lista[i];
            r[{t.PonteiroFormaPgto, t.DataMovimento}] = {t.ValorAcumulado.int64,
                                                         t.ValorBaixado.int64};
        }
        LiberaLista(&lista);
        return r;
    };
    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS f{};
    f.TotalGeral = 1;
    auto geral = totais(f);
    ASSERT_EQ(geral.size(), 3u);
    using Par = std::pair<int64_t, int64_t>;
    // Received 200.00 + 100.00 and settled 150.00 + 100.00. With TotalGeral the days are merged
    // and the row's date is 0. The cancelled coupon would have raised both values.
    EXPECT_EQ(geral[std::make_tuple(1u, 0u)], Par(3000000, 2500000));
    EXPECT_EQ(geral[std::make_tuple(5u, 0u)], Par(500000, 500000));
    EXPECT_EQ(geral[std::make_tuple(0u, 0u)].first, 500000);

    f.TotalGeral = 0;
    auto porDia = totais(f);
    // Form 1 and the change on the first day, forms 1 and 5 on the second.
    EXPECT_EQ(porDia.size(), 4u);
    EXPECT_EQ(porDia[std::make_tuple(1u, kDia)].first, 2000000);
    EXPECT_EQ(porDia[std::make_tuple(1u, 20261211u)].first, 1000000);

    f.PonteiroFormaPgto = 5;
    auto soCinco = totais(f);
    EXPECT_EQ(soCinco.size(), 2u);  // form 5 and the change of the first coupon
}

// A payment in two instalments of 75.00, of which only the first is received. The form line points
// to it, and the totals count that instalment instead of the 200.00 handed over.
TEST_F(CServidorCupomFiscalCaixa, PaymentTotalsByInstalment) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(1);
    CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(0);
    for (int i = 0; i < 2; ++i) {
        CQHDadosCupomParcela parcela;
        parcela.SetVlrParcela(Moeda(750000));
        parcela.SetVlrRecebido(Moeda(i == 0 ? 750000 : 0));
        parcela.SetNroParcela(i + 1);
        pagamento.AdicionaParcela(parcela);
    }
    CQHDadosCupomIndiceParcelaPagto indice;
    // Indexes count from 0, while NroParcela counts from 1.
    indice.SetIndiceParcela(0);
    indice.SetVlrRecebidoParcela(Moeda(750000));
    pagamento.GetRefFormaPagamento(0).AdicionaIndiceParcela(indice);
    Grava(*servidor, cupom);

    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS f{};
    f.PorParcela = 1;
    f.TotalGeral = 1;
    _REG_QH_LISTA_VALOR_FORMA_PAGAMENTOPS lista{};
    ASSERT_EQ(servidor->BuscaListaValorFormaPagamento(f, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 1u);  // no change total by instalment
    EXPECT_EQ(lista.Lista[0].PonteiroFormaPgto, 1u);
    EXPECT_EQ(lista.Lista[0].ValorAcumulado.int64, 750000);
    EXPECT_EQ(lista.Lista[0].ValorBaixado.int64, 750000);
    LiberaLista(&lista);
}

// Cash and card on one cash-sale instalment both point at that instalment:
// each form counts what it gave, not the whole instalment; change is not
// settled value.
TEST_F(CServidorCupomFiscalCaixa, InstalmentTotalsOfTwoFormsSharingOneInstalment) {
    // One payment line: the form and the amount handed over, which may include change.
    struct Entrega {
        uint32_t forma;
        int64_t valor;
    };
    struct Caso {
        const char* nome;
        std::vector<Entrega> entregas;  // in the order the lines were paid
        std::map<uint32_t, std::pair<int64_t, int64_t>> esperado;  // form: received, settled
    };
    // In the second case 100.00 in cash follows 35.00 by card on a debt of 85.00: cash receives
    // 100.00 but settles 85.00 - 35.00 = 50.00.
    const Caso casos[] = {
        {"cash then card", {{1, 50000}, {3, 35000}}, {{1, {50000, 50000}}, {3, {35000, 35000}}}},
        {"card then cash with change",
         {{3, 35000}, {1, 100000}},
         {{1, {100000, 50000}}, {3, {35000, 35000}}}},
        {"one form twice", {{1, 50000}, {1, 35000}}, {{1, {85000, 85000}}}},
    };
    auto servidor = Servidor();
    uint32_t coo = 1;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Must be read before coo is incremented on the next line. The separate days keep earlier
        // cases out of each search, and allow for up to 31 cases in this month.
        const uint32_t dia = 20261200 + coo;  // one day per case
        CQHDadosCupom cupom = Cupom(coo++, dia);
        cupom.RemoveTodosPagamento();
        CQHDadosCupomPagamento pagamento;
        pagamento.SetVlrAPagar(Moeda(85000));
        pagamento.SetVlrTotalAPagar(Moeda(85000));
        CQHDadosCupomParcela parcela;
        parcela.SetVlrParcela(Moeda(85000));
        parcela.SetNroParcela(1);
        int64_t recebido = 0;
        for (const Entrega& e : caso.entregas) {
            CQHDadosCupomFormaPagamento forma;
            forma.SetPonteiroFormaPagamento(e.forma);
            forma.SetVlrPago(Moeda(e.valor));
            forma.SetTipoPagamento(1);
            CQHDadosCupomIndiceParcelaPagto indice;
            indice.SetIndiceParcela(0);
            // The full amount handed over, even above what is still owed, so the server has to
            // work out the settled part.
            indice.SetVlrRecebidoParcela(Moeda(e.valor));
            forma.AdicionaIndiceParcela(indice);
            pagamento.AdicionaFormaPagamento(forma);
            recebido += e.valor;
        }
        // Set after the loop because it is the sum of the lines: 135000 in the second case,
        // against an instalment of 85000.
        parcela.SetVlrRecebido(Moeda(recebido));
        pagamento.AdicionaParcela(parcela);
        cupom.AdicionaPagamento(pagamento);
        cupom.SetVlrTotalAPagar(Moeda(85000));
        cupom.SetVlrTotalRecebido(Moeda(recebido));
        Grava(*servidor, cupom);

        _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS f{};
        f.PorParcela = 1;
        f.DataInicial = dia;
        f.DataFinal = dia;
        _REG_QH_LISTA_VALOR_FORMA_PAGAMENTOPS lista{};
        ASSERT_EQ(servidor->BuscaListaValorFormaPagamento(f, &lista), 0);
        std::map<uint32_t, std::pair<int64_t, int64_t>> obtido;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            const auto& t = lista.Lista[i];
            obtido[t.PonteiroFormaPgto] = {t.ValorAcumulado.int64, t.ValorBaixado.int64};
        }
        LiberaLista(&lista);
        // Comparing whole maps also catches an extra row, such as one for change under form 0.
        EXPECT_EQ(obtido, caso.esperado);
    }
}
