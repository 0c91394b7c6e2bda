/*
 * Checks the writing side of the coupon engine by storing, cancelling, rewriting and removing
 * coupons and then reading the day files record by record. Servidor() works on the central base
 * and Servidor(true) on a till's local one, each with its own files, and several rules differ
 * between the two. What the engine asks of the ERP, such as stock movements, pre-sale relations
 * and hand-overs, is recorded by the test double behind Acesso(), whose lists grow through a whole
 * test. Tests therefore often note a count before a step and compare after it.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

using CServidorCupomFiscalGravacao = CupomTeste;

bool CarimboConfere(const void* registro, uint32_t tamanho) {
    CQHGeradorMD5 md5;
    return md5.VerificaMD5Registro(registro, tamanho);
}

// The reference is to the double's own list and not to a copy, so a test takes its size before a
// store and looks only at the entries after that.
const std::vector<CQHDadosMovimentacaoEstoque>& Movimentos(CDadosAcessoTeste& acesso) {
    return acesso.Gravados<CQHDadosMovimentacaoEstoque>();
}

}  // namespace

TEST_F(CServidorCupomFiscalGravacao, StoresTheCouponAndItsChildrenInTheFilesOfItsDay) {
    auto servidor = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, Cupom(501));
    EXPECT_EQ(p.DataPosicao, kDia);
    EXPECT_EQ(p.Posicao, 1u);

    const REG_QH_CUPOM cab = Cabecalho(1);
    EXPECT_EQ(cab.NumeroCOO, 501u);
    EXPECT_EQ(cab.NumeroCCF, 601u);
    EXPECT_EQ(cab.DataMovimentacao, kDia);
    EXPECT_EQ(cab.DataGravacao, 20261214u);  // the storing machine's clock
    EXPECT_EQ(cab.HoraGravacao, 100000u);
    EXPECT_EQ(cab.IntegradoBaseCentral, 1);
    EXPECT_EQ(cab.QuantidadeItem, 2u);
    EXPECT_EQ(cab.QuantidadePagamento, 1u);
    // 0 in a pointer field means that there is no such child, which works because records are
    // numbered from 1.
    EXPECT_EQ(cab.PonteiroMensagem, 0u);
    EXPECT_TRUE(CarimboConfere(&cab, sizeof cab));

    const REG_QH_CUPOM_ITEM primeiro =
        Le<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia), cab.PonteiroItem);
    // The header points only at its first item; the others follow in the records right after it,
    // QuantidadeItem in all.
    const REG_QH_CUPOM_ITEM segundo =
        Le<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia), cab.PonteiroItem + 1);
    EXPECT_EQ(primeiro.NumeroItem, 1u);
    EXPECT_EQ(segundo.NumeroItem, 2u);
    EXPECT_EQ(primeiro.PonteiroLote, 0u);
    ASSERT_NE(segundo.PonteiroLote, 0u);
    EXPECT_EQ(
        Le<REG_QH_CUPOM_ITEM_LOTE>(ArquivoDia("QHCXIL", kDia), segundo.PonteiroLote).PonteiroLoteES,
        55u);
    EXPECT_TRUE(CarimboConfere(&segundo, sizeof segundo));

    // The stamp covers every byte before it.
    REG_QH_CUPOM alterado = cab;
    alterado.NumeroGNF ^= 1;
    EXPECT_FALSE(CarimboConfere(&alterado, sizeof alterado));

    // The same coupon stored on a till's base is not in the central base.
    auto local = Servidor(true);
    Grava(*local, Cupom(501));
    // The third argument reads the till's own files. COO 501 is no duplicate there, so it lands at
    // position 1 again.
    EXPECT_EQ(Cabecalho(1, kDia, true).IntegradoBaseCentral, 0);
}

TEST_F(CServidorCupomFiscalGravacao, SamePrinterAndCooTwiceAppendsNothing) {
    auto servidor = Servidor();
    Grava(*servidor, Cupom(501));
    Grava(*servidor, Cupom(502));
    // Items and stock calls are counted first, since a duplicate recognised too late could leave
    // orphan items or move the stock twice while the header count still looked right.
    const auto itens = Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia));
    const int chamadas = Acesso().Chamadas("MovimentaSaldoEstoque");

    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, Cupom(502));
    EXPECT_EQ(p.DataPosicao, kDia);
    // The caller is given the position the coupon already holds, so storing it twice gives the
    // same answer both times.
    EXPECT_EQ(p.Posicao, 2u);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 2u);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia)), itens);
    EXPECT_EQ(Acesso().Chamadas("MovimentaSaldoEstoque"), chamadas);

    // Another printer with the same COO is another coupon.
    CQHDadosCupom outro = Cupom(502);
    outro.SetPonteiroEmissorECF(kECF + 1);
    EXPECT_EQ(Grava(*servidor, outro).Posicao, 3u);
}

TEST_F(CServidorCupomFiscalGravacao, CancellationOnlyFromIssuedOrNotaFiscalMovesStockBack) {
    struct Caso {
        // The situation on file decides: 1 and 4 can be cancelled, while 2, 0 and 6 stay as they
        // are, though the call still gives back the coupon's position.
        uint8_t gravada;
        bool cancela;
    } casos[] = {{1, true}, {4, true}, {2, false}, {0, false}, {6, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.gravada));
        // Each case starts from an empty base so that the coupon lands at position 1 again. The
        // version file went with the directory and is written anew before the server is made.
        std::filesystem::remove_all(dados_);
        std::filesystem::create_directories(dados_);
        GravaVersao(Dados("QHVERSAO.DAT"));
        auto servidor = Servidor();
        CQHDadosCupom cupom = Cupom(700);
        cupom.SetSituacao(c.gravada);
        Grava(*servidor, cupom);
        const auto itens = Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia));
        const size_t movimentos = Movimentos(Acesso()).size();

        cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
        // Same printer and COO, so the engine finds the stored coupon without being given a
        // position and changes its header in place.
        const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
        EXPECT_EQ(p.Posicao, 1u);
        EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 1u);
        EXPECT_EQ(Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia)), itens);
        const REG_QH_CUPOM cab = Cabecalho(1);
        EXPECT_EQ(cab.Situacao, c.cancela ? 2 : c.gravada);
        EXPECT_TRUE(CarimboConfere(&cab, sizeof cab));
        const auto& todos = Movimentos(Acesso());
        // The coupon has two stock items, so a cancellation adds two movements, both of kind 2,
        // and a refused one adds none.
        ASSERT_EQ(todos.size(), movimentos + (c.cancela ? 2 : 0));
        for (size_t i = movimentos; i < todos.size(); ++i) {
            EXPECT_EQ(todos[i].GetTipoMovimento(), 2);
        }
    }
}

TEST_F(CServidorCupomFiscalGravacao, CancellationAtAPositionFromTheLocalBaseGoesUpAgain) {
    auto servidor = Servidor(true);
    CQHDadosCupom cupom = Cupom(800);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    CupomPS ps(cupom);
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), 0);
    EXPECT_EQ(r.Posicao, p.Posicao);
    const REG_QH_CUPOM cab = Cabecalho(1, kDia, true);
    EXPECT_EQ(cab.Situacao, 2);
    // The header stands as not yet in the central base, so the cancelled state is still due to go
    // up.
    EXPECT_EQ(cab.IntegradoBaseCentral, 0);

    // Given once more: already cancelled, nothing is written.
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), 0);
    // Status 0 with position 0 is how the caller learns that nothing was written.
    EXPECT_EQ(r.Posicao, 0u);
}

TEST_F(CServidorCupomFiscalGravacao, ManualSaleRegisterAtAPositionKeepsBranchIssueDateAndPrinter) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(900);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemTelaRVM);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    const REG_QH_CUPOM antes = Cabecalho(p.Posicao);

    // Of the four fields changed here only the new COO, 901, reaches the file; branch, issue date
    // and printer stay those of the first store.
    cupom.SetPonteiroFilial(2);
    cupom.SetDataEmissao(20261201);
    cupom.SetPonteiroEmissorECF(9);
    cupom.SetNumeroCOO(901);
    CupomPS ps(cupom);
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), 0);
    const REG_QH_CUPOM depois = Cabecalho(p.Posicao);
    EXPECT_EQ(depois.PonteiroFilial, kFilial);
    EXPECT_EQ(depois.DataEmissao, kDia);
    EXPECT_EQ(depois.PonteiroEmissorECF, kECF);
    EXPECT_EQ(depois.NumeroCOO, 901u);
    // The rewrite appends its two items behind the two old ones and points the header there; the
    // old records stay in the file with no header pointing at them.
    EXPECT_EQ(depois.PonteiroItem, antes.PonteiroItem + 2);  // new children
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 1u);

    // Over a removed coupon nothing is written.
    EXPECT_EQ(servidor->Remove(p), 0);
    // Counted to show that the refusal comes before any children are appended.
    const auto itens = Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia));
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), QH_E_REGISTRO_EXCLUIDO);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia)), itens);
}

TEST_F(CServidorCupomFiscalGravacao, StockMovementKindFollowsOriginSituationAndPreSale) {
    struct Caso {
        const char* nome;
        uint8_t origem;
        uint8_t situacao;
        uint64_t pvdav;
        // chamadas is the number of stock calls expected and tipo the movement kind, which is not
        // looked at when there is no call. Kind 9 needs both the PV origin and a pre-sale key:
        // without the key, or with a DAV, it stays 1. Situation 0 gives kind 0, or 8 for a
        // pre-sale with its key.
        int chamadas;
        uint8_t tipo;
    } casos[] = {
        {"issued sale", CQHDadosCupom::kOrigemCaixa, 1, 0, 1, 1},
        {"billed pre-sale", CQHDadosCupom::kOrigemPV, 1, 77, 1, 9},
        {"pre-sale without key", CQHDadosCupom::kOrigemPV, 1, 0, 1, 1},
        {"DAV with key", CQHDadosCupom::kOrigemDAV, 1, 77, 1, 1},
        {"not stored yet", CQHDadosCupom::kOrigemCaixa, 0, 0, 1, 0},
        {"pre-sale not stored yet", CQHDadosCupom::kOrigemPV, 0, 77, 1, 8},
        {"manual sale register", CQHDadosCupom::kOrigemTelaRVM, 1, 0, 0, 0},
        {"stand-alone nota", CQHDadosCupom::kOrigemNFAvulsa, 1, 0, 0, 0},
        {"coupon screen", CQHDadosCupom::kOrigemTelaCupom, 1, 0, 0, 0},
    };
    uint32_t coo = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto servidor = Servidor();
        const int antes = Acesso().Chamadas("MovimentaSaldoEstoque");
        const size_t movimentos = Movimentos(Acesso()).size();
        // A new COO each time, or the store would be taken as a duplicate and move nothing.
        CQHDadosCupom cupom = Cupom(++coo);
        cupom.SetTipoOrigem(c.origem);
        cupom.SetSituacao(c.situacao);
        cupom.SetChaveCompostaPVDAV(c.pvdav);
        Grava(*servidor, cupom);
        EXPECT_EQ(Acesso().Chamadas("MovimentaSaldoEstoque") - antes, c.chamadas);
        if (c.chamadas == 0) continue;
        EXPECT_EQ(Acesso().UltimosNumeros("MovimentaSaldoEstoque"), std::vector<uint64_t>{kFilial});
        const auto& todos = Movimentos(Acesso());
        ASSERT_EQ(todos.size(), movimentos + 2);
        EXPECT_EQ(todos[movimentos].GetTipoMovimento(), c.tipo);
        EXPECT_EQ(todos[movimentos].GetPonteiroProdutoServicoChave(), 11u);
        EXPECT_EQ(todos[movimentos].GetQuantidade().int64, 20000);
        EXPECT_EQ(todos[movimentos + 1].GetPonteiroProdutoServicoChave(), 12u);
    }
}

TEST_F(CServidorCupomFiscalGravacao, ServicesAndItemsMarkedToMoveNoStockGiveAnEmptyList) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(1100);
    cupom.RemoveTodosItem();
    cupom.AdicionaItem(Item(1, 21, 'S', 10000));
    CQHDadosCupomItem marcado = Item(2, 22, 'P', 10000);
    // The mark is in the item's situation, not in its type: this one is a product, 'P', and still
    // gives no movement.
    marcado.SetSituacaoItem(2 | 1);
    cupom.AdicionaItem(marcado);
    Grava(*servidor, cupom);
    // The call is made even with nothing to move, so a count of calls alone does not tell that
    // stock changed.
    EXPECT_EQ(Acesso().Chamadas("MovimentaSaldoEstoque"), 1);
    EXPECT_TRUE(Movimentos(Acesso()).empty());
}

TEST_F(CServidorCupomFiscalGravacao, StandAloneNotaIsOnlyStoredNew) {
    auto servidor = Servidor();
    // The old day and user 99 are there to be overruled: the new store further down takes the day
    // from the clock and the user from the server object.
    CQHDadosCupom cupom = Cupom(1200, 20250101);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemNFAvulsa);
    cupom.SetPonteiroUsuario(99);

    // Refused at a position: the positive code, nothing written, no position.
    CupomPS ps(cupom);
    // Starts as day 1, position 1, so the zeros checked below must have been written by Grava.
    _REG_QH_POSICAO_CUPOMPS r = Posicao(1, 1);
    // 2006 is positive, so a caller that tests only for a negative status would take this refusal
    // for success.
    EXPECT_EQ(servidor->Grava(Posicao(20250101, 1), ps.dados, &r), 2006);
    EXPECT_EQ(r.DataPosicao, 0u);
    EXPECT_EQ(r.Posicao, 0u);
    EXPECT_FALSE(Existe(ArquivoDia("QHCXCF", 20250101)));
    EXPECT_FALSE(Existe(ArquivoDia("QHCXCF", 20261214)));
    EXPECT_EQ(Acesso().integracoesCupomFiscal.size(), 0u);

    // New: today's files, the object's user, no hand-over to the ERP.
    EXPECT_EQ(servidor->Grava({}, ps.dados, &r), 0);
    EXPECT_EQ(r.DataPosicao, 20261214u);
    const REG_QH_CUPOM cab = Cabecalho(1, 20261214);
    EXPECT_EQ(cab.DataEmissao, 20261214u);
    EXPECT_EQ(cab.HoraEmissao, 100000u);
    EXPECT_EQ(cab.PonteiroUsuario, kUsuario);
    EXPECT_EQ(Acesso().integracoesCupomFiscal.size(), 0u);
}

TEST_F(CServidorCupomFiscalGravacao, ACouponWithoutADayIsRefused) {
    auto servidor = Servidor();
    // The second argument is the coupon's day, which names the files; with 0 there is no day file
    // to write to.
    CupomPS ps(Cupom(1300, 0));
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor->Grava({}, ps.dados, &r), E_INVALIDARG);
}

TEST_F(CServidorCupomFiscalGravacao, TextsAreTrimmedAndBlankOnesNotStored) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(1400);
    cupom.SetMensagem("   \t ");
    cupom.SetMD5_Emissor("  abc123  ");
    Grava(*servidor, cupom);
    const REG_QH_CUPOM cab = Cabecalho(1);
    EXPECT_EQ(cab.PonteiroMensagem, 0u);
    ASSERT_NE(cab.PonteiroMD5Emissor, 0u);
    const std::string textos = BaseTeste::Le(ArquivoDia("QHCXTX", kDia));
    uint16_t tamanho = 0;
    // A text is stored as a two-byte length followed by its bytes, and the pointer is a byte
    // offset rather than a record number. The length counts the closing zero, so "abc123" gives 7.
    // memcpy is used because the offset need not be aligned.
    std::memcpy(&tamanho, textos.data() + cab.PonteiroMD5Emissor, 2);
    EXPECT_EQ(std::string(textos.data() + cab.PonteiroMD5Emissor + 2, tamanho),
              std::string("abc123\0", 7));
}

TEST_F(CServidorCupomFiscalGravacao, CentralBaseRelatesTheBilledPreSaleAndHandsTheCouponOver) {
    auto central = Servidor();
    CQHDadosCupom cupom = Cupom(1500);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemPV);
    cupom.SetChaveCompostaPVDAV(0x1234);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*central, cupom);

    const auto& relacoes = Acesso().Gravados<CQHDadosPVDAVRelacaoCupom>();
    ASSERT_EQ(relacoes.size(), 1u);
    EXPECT_EQ(relacoes[0].GetChaveCompostaPVDAV(), 0x1234u);
    EXPECT_EQ(relacoes[0].GetPonteiroCupom(), p.Posicao);
    EXPECT_EQ(relacoes[0].GetDataEmissaoCupom(), kDia);
    EXPECT_EQ(relacoes[0].GetNumeroCOOCF(), 1500u);
    EXPECT_EQ(relacoes[0].GetFlagAlteracaoSituacao(), 8);
    EXPECT_EQ(relacoes[0].GetValorAlteracaoSituacao(), 1);
    EXPECT_EQ(relacoes[0].GetNumeroCOOCNF(), 0u);

    ASSERT_EQ(Acesso().integracoesCupomFiscal.size(), 1u);
    const auto& integracao = Acesso().integracoesCupomFiscal[0];
    EXPECT_EQ(integracao.chaves,
              std::vector<uint64_t>{CServidorCupomFiscal::ChaveCupom(kDia, p.Posicao)});
    EXPECT_EQ(integracao.integrarEstoque, 1);
    EXPECT_EQ(integracao.integrarFinanceiro, 1);

    // A failed hand-over does not fail the store.
    Acesso().DefineFalha("GeraIntegracaoCupomFiscal", static_cast<int32_t>(0x80040813u));
    Grava(*central, Cupom(1501));

    // A till relates nothing and hands nothing over.
    auto local = Servidor(true);
    Grava(*local, cupom);
    // relacoes is still the double's live list, so this shows that neither coupon 1501 nor the
    // till's store of 1500 added a relation.
    EXPECT_EQ(relacoes.size(), 1u);
    // Still the one from coupon 1500: the call made to fail for 1501 is not recorded.
    EXPECT_EQ(Acesso().integracoesCupomFiscal.size(), 1u);
}

TEST_F(CServidorCupomFiscalGravacao, ManualNotaGetsACompanionCouponOfItsNotaDay) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(1600);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemNotaManual);
    // Number and date of the nota become the COO and the day of the companion, which therefore
    // lies in the files of 20261205 while the coupon itself stays on kDia.
    cupom.SetNumeroNotaManual(4321);
    cupom.SetDataEmissaoNotaManual(20261205);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    EXPECT_EQ(p.DataPosicao, kDia);

    const REG_QH_CUPOM companheiro = Cabecalho(1, 20261205);
    EXPECT_EQ(companheiro.TipoOrigem, CQHDadosCupom::kOrigemTelaCupom);
    EXPECT_EQ(companheiro.NumeroCOO, 4321u);
    EXPECT_EQ(companheiro.DataMovimentacao, 20261205u);
    // The companion carries the composed key of the coupon that made it, which is its link back.
    EXPECT_EQ(uint64_t{companheiro.ChaveQuemGerou}, CServidorCupomFiscal::ChaveCupom(kDia, p.Posicao));
    EXPECT_EQ(CQHChaveComposta::GetModulo(companheiro.ChaveQuemGerou), 514);
    EXPECT_EQ(companheiro.QuantidadeItem, 2u);
    // Its origin moves no stock.
    EXPECT_EQ(Acesso().Chamadas("MovimentaSaldoEstoque"), 1);

    // The manual-nota coupon cancelled: its companion is cancelled with it.
    cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    CupomPS ps(cupom);
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), 0);
    EXPECT_EQ(Cabecalho(p.Posicao).Situacao, 2);
    // One call has changed two days' files: the coupon's header on kDia and the companion's on the
    // day of the nota.
    EXPECT_EQ(Cabecalho(1, 20261205).Situacao, 2);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", 20261205)), 1u);

    // A till makes no companion.
    auto local = Servidor(true);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    Grava(*local, cupom);
    EXPECT_FALSE(Existe(ArquivoDia("QHCXCF", 20261205, true)));
}

TEST_F(CServidorCupomFiscalGravacao, ManualNotaWhoseCompanionIsGoneIsRefused) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(1700);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemNotaManual);
    cupom.SetNumeroNotaManual(4322);
    cupom.SetDataEmissaoNotaManual(20261205);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    EXPECT_EQ(servidor->Remove(Posicao(20261205, 1)), 0);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    CupomPS ps(cupom);
    _REG_QH_POSICAO_CUPOMPS r{};
    // An error here does not mean that nothing changed: the coupon's own header is rewritten
    // before the missing companion stops the call, and it stays cancelled.
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), E_INVALIDARG);
    EXPECT_EQ(Cabecalho(p.Posicao).Situacao, 2);  // already rewritten
}

TEST_F(CServidorCupomFiscalGravacao, CompanionOfA2027NotaIsFoundUnderA2027Clock) {
    // Set before the server is made, so that store and cancellation run under the same 2027 date;
    // a search that ended with 2026 would miss the companion.
    relogio_.DefineAgora({2027, 3, 2, 9, 0, 0});
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(1800, 20270302);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemNotaManual);
    cupom.SetNumeroNotaManual(55);
    cupom.SetDataEmissaoNotaManual(20270301);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    CupomPS ps(cupom);
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), 0);
    EXPECT_EQ(Cabecalho(1, 20270301).Situacao, 2);
}

TEST_F(CServidorCupomFiscalGravacao, ListUploadRunsOnlyOnTheCentralBaseAndRenewsItsLock) {
    auto local = Servidor(true);
    std::vector<_REG_QH_POSICAO_CUPOMPS> resultados(1);
    CupomPS um(Cupom(1));
    EXPECT_EQ(local->GravaLista(1, &um.dados, resultados.data()), QH_E_TIPO_BASE);

    auto central = Servidor();
    // lista holds plain copies of the structs, whose list pointers still lead to what each CupomPS
    // set up, so cupons has to keep those objects alive until GravaLista returns.
    std::vector<std::unique_ptr<CupomPS>> cupons;
    std::vector<_REG_QH_CUPOMPS> lista;
    for (uint32_t i = 0; i < 120; ++i) {
        cupons.push_back(std::make_unique<CupomPS>(Cupom(2000 + i)));
        lista.push_back(cupons.back()->dados);
    }
    // Filled with 9 and 9, so that an entry left unwritten shows up.
    resultados.assign(120, Posicao(9, 9));
    // The counter may already have moved, so the difference is taken. 120 coupons in runs of 50
    // make two breaks.
    const int dormidas = relogio_.chamadasDorme;
    EXPECT_EQ(central->GravaLista(120, lista.data(), resultados.data()), 0);
    EXPECT_EQ(relogio_.chamadasDorme - dormidas, 2);  // before the 51st and the 101st
    for (uint32_t i = 0; i < 120; ++i) {
        EXPECT_EQ(resultados[i].DataPosicao, kDia);
        EXPECT_EQ(resultados[i].Posicao, i + 1);
    }
    // One hand-over with all 120 keys, not one per coupon.
    ASSERT_EQ(Acesso().integracoesCupomFiscal.size(), 1u);
    EXPECT_EQ(Acesso().integracoesCupomFiscal[0].chaves.size(), 120u);
}

TEST_F(CServidorCupomFiscalGravacao, RemoveMarksTheHeaderOnly) {
    auto servidor = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, Cupom(2500));
    const REG_QH_CUPOM antes = Cabecalho(1);
    EXPECT_EQ(servidor->Remove(Posicao(kDia, 0)), E_INVALIDARG);
    EXPECT_EQ(servidor->Remove(Posicao(0, 1)), E_INVALIDARG);
    EXPECT_EQ(servidor->Remove(p), 0);
    REG_QH_CUPOM depois = Cabecalho(1);
    EXPECT_EQ(depois.Excluido, 1);
    EXPECT_TRUE(CarimboConfere(&depois, sizeof depois));
    depois.Excluido = 0;
    // With the mark taken back, the bytes ahead of the stamp must equal the first read. The stamp
    // is left out because removing renews it.
    EXPECT_EQ(std::memcmp(&antes, &depois, offsetof(REG_QH_CUPOM, MD5Registro)), 0);
    // A removed coupon is no duplicate: the same COO is stored again.
    EXPECT_EQ(Grava(*servidor, Cupom(2500)).Posicao, 2u);
}

// The day's files stay open from one store to the next: meanwhile another
// writer may open them (here another server object removing the coupon just
// stored), and the next store sees what it wrote.
TEST_F(CServidorCupomFiscalGravacao, FilesKeptBetweenStoresLetOthersWriteMeanwhile) {
    auto caixa = Servidor(true);
    auto outro = Servidor(true);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*caixa, Cupom(2550));
    ASSERT_EQ(p.Posicao, 1u);
    // This succeeds only if caixa keeps its files open without shutting other writers out.
    EXPECT_EQ(outro->Remove(p), 0);
    EXPECT_EQ(Cabecalho(1, kDia, true).Excluido, 1);
    // COO 2550 gets a new record because the removal made by the other object is seen; going by
    // the earlier state it would count as a duplicate and come back as position 1.
    EXPECT_EQ(Grava(*caixa, Cupom(2550)).Posicao, 2u);
    EXPECT_EQ(Grava(*caixa, Cupom(2551)).Posicao, 3u);
}

// A day's files removed or replaced between two stores (a base taken down
// and made again) are written under their names, never into the old files
// the store still held open.
TEST_F(CServidorCupomFiscalGravacao, StoreAfterTheDayFilesWereReplacedWritesTheNewFiles) {
    auto caixa = Servidor(true);
    ASSERT_EQ(Grava(*caixa, Cupom(2560)).Posicao, 1u);
    ASSERT_EQ(Grava(*caixa, Cupom(2561)).Posicao, 2u);
    for (const char* prefixo : {"QHCXCF", "QHCXIT", "QHCXPG", "QHCXFP", "QHCXTX"}) {
        const std::string caminho = ArquivoDia(prefixo, kDia, true);
        // A rename keeps the old files alive, so a handle still open on them could go on writing
        // without an error; only the results below tell the difference.
        ASSERT_EQ(std::rename(caminho.c_str(), (caminho + ".old").c_str()), 0);
    }
    // Position 1 shows a new file; appended to the old one this coupon would be at 3.
    EXPECT_EQ(Grava(*caixa, Cupom(2562)).Posicao, 1u);
    EXPECT_EQ(Cabecalho(1, kDia, true).NumeroCOO, 2562u);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM_ITEM>(ArquivoDia("QHCXIT", kDia, true)), 2u);
}

TEST_F(CServidorCupomFiscalGravacao, RegisteredClientOnlyForAnIssuedCoupon) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(2600);
    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente("Maria");
    cupom.AdicionaCliente(cliente);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    EXPECT_NE(Cabecalho(1).PonteiroDadosCliente, 0u);

    CQHDadosCupom comCliente;
    comCliente.SetPonteiroCliente(42);
    CupomPS ps(comCliente);
    EXPECT_EQ(servidor->GravarDadosNotaFiscal(p, ps.dados), 0);
    EXPECT_EQ(Cabecalho(1).PonteiroCliente, 42u);
    // The registered client takes the place of the client data given with the coupon: the header
    // no longer points at the record for Maria.
    EXPECT_EQ(Cabecalho(1).PonteiroDadosCliente, 0u);

    cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    Grava(*servidor, cupom);
    EXPECT_EQ(servidor->GravarDadosNotaFiscal(p, ps.dados), QH_E_REGISTRO_INVALIDO);
}

TEST_F(CServidorCupomFiscalGravacao, NothingRunsBeforeTheStart) {
    CServidorCupomFiscal servidor;
    CupomPS ps(Cupom(1));
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor.Grava({}, ps.dados, &r), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(servidor.GravaLista(1, &ps.dados, &r), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(servidor.Remove(Posicao(kDia, 1)), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(servidor.GravarDadosNotaFiscal(Posicao(kDia, 1), ps.dados), QH_E_NAO_INICIALIZADO);
    ListaPosicoes posicoes;
    EXPECT_EQ(servidor.BuscaPonteiros({}, &posicoes.lista), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(servidor.AcumulaMovimentoCaixa({}), QH_E_NAO_INICIALIZADO);
    // Even a zero count with a null list gets the not-started status, not success or an argument
    // error.
    EXPECT_EQ(servidor.AtualizaStatusIntegracao(0, nullptr), QH_E_NAO_INICIALIZADO);
    EXPECT_FALSE(Existe(ArquivoDia("QHCXCF", kDia)));
    EXPECT_FALSE(Existe(Dados("XXMARCA5.DAT")));
}

TEST_F(CServidorCupomFiscalGravacao, CancelledCouponWithPreSaleKeyLeavesTheDocumentUnrelated) {
    // A till stopped between the printer's cancellation and the release of
    // the pre-sale stored the cancelled coupon with the key still set: the
    // document must stay free to bill, never billed by a cancelled COO.
    auto central = Servidor();
    for (const uint8_t origem : {CQHDadosCupom::kOrigemPV, CQHDadosCupom::kOrigemDAV}) {
        // The origin is added to give two different COOs; with the same one the second store would
        // be a duplicate and prove nothing.
        CQHDadosCupom cupom = Cupom(1600 + origem);
        cupom.SetTipoOrigem(origem);
        cupom.SetChaveCompostaPVDAV(0x1234);
        cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
        Grava(*central, cupom);
    }
    EXPECT_TRUE(Acesso().Gravados<CQHDadosPVDAVRelacaoCupom>().empty());
}

TEST_F(CServidorCupomFiscalGravacao, CouponsFromAnotherIssuerSkipDuplicatesStockAndHandOver) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(3000);
    // This mark makes the difference in the test: origin and key alone would bring a stock
    // movement and a hand-over, as in the tests above.
    cupom.SetOrigemCIC(1);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemPV);
    cupom.SetChaveCompostaPVDAV(0x99);
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);
    EXPECT_EQ(Grava(*servidor, cupom).Posicao, p.Posicao + 1);
    EXPECT_EQ(Acesso().Chamadas("MovimentaSaldoEstoque"), 0);
    EXPECT_TRUE(Acesso().integracoesCupomFiscal.empty());

    // Given at its position it is written over with new children and
    // related again to its pre-sale.
    CupomPS ps(cupom);
    _REG_QH_POSICAO_CUPOMPS r{};
    EXPECT_EQ(servidor->Grava(p, ps.dados, &r), 0);
    EXPECT_EQ(r.Posicao, p.Posicao);
    // The two stores took item records 1 to 4, so the children of the rewrite start at 5.
    EXPECT_EQ(Cabecalho(p.Posicao).PonteiroItem, 5u);
    // One relation for each of the two stores and one for the rewrite; unlike the stock and the
    // hand-over, this step is not skipped for such coupons.
    EXPECT_EQ(Acesso().Gravados<CQHDadosPVDAVRelacaoCupom>().size(), 3u);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia)), 2u);
}
