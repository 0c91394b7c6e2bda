/*
 * Checks how integration results travel between a till and the central base, and between the
 * central base and the ERP. CupomTeste supplies the servers, and Servidor(true) gives the till
 * while Servidor() gives the central one. The tests call the server, then read the day files back
 * through Cabecalho or Le, so they verify what was stored as well as what was returned. Headers
 * are also checked against their MD5 stamp after an update. Calls that belong to the other kind of
 * base are expected to return QH_E_TIPO_BASE, or for function 1 on a till to succeed without an
 * answer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

using CServidorCupomFiscalIntegracao = CupomTeste;

// The request block of function 1: count, kind, then the positions.
std::vector<uint8_t> Bloco(uint8_t tipo, const std::vector<_REG_QH_POSICAO_CUPOMPS>& posicoes) {
    // Eight header bytes come first, so a block with two positions is 8 + 2 * sizeof(position)
    // long. The vector starts zeroed, which leaves bytes 5 to 7 after the kind at zero.
    std::vector<uint8_t> bloco(8 + posicoes.size() * sizeof(_REG_QH_POSICAO_CUPOMPS));
    const uint32_t n = static_cast<uint32_t>(posicoes.size());
    std::memcpy(bloco.data(), &n, 4);
    bloco[4] = tipo;
    // An empty vector may return a null data(), which memcpy must not be given even for zero
    // bytes.
    if (n > 0) std::memcpy(bloco.data() + 8, posicoes.data(), n * sizeof(_REG_QH_POSICAO_CUPOMPS));
    return bloco;
}

// The stamp covers the whole record, so an update that changes a flag without stamping again makes
// this return false.
bool CarimboConfere(const REG_QH_CUPOM& reg) {
    CQHGeradorMD5 md5;
    return md5.VerificaMD5Registro(&reg, sizeof reg);
}

}  // namespace

// One upload takes three outcomes: coupon 1 agrees and is marked, coupon 2 was cancelled on the
// till meanwhile, and coupon 3 comes back without the central mark.
TEST_F(CServidorCupomFiscalIntegracao, TillMarksOnlyWhatStillAgreesWithTheUpload) {
    auto local = Servidor(true);
    Grava(*local, Cupom(1));
    Grava(*local, Cupom(2));
    Grava(*local, Cupom(3));
    CQHDadosCupom cancelado = Cupom(2);
    cancelado.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    Grava(*local, cancelado);  // after the upload below was built

    T_Lista<CQHDadosCupom> enviados;
    for (uint32_t posicao : {1u, 2u, 3u}) {
        CQHDadosCupom c;
        c.SetDataPosicao(kDia);
        c.SetPosicao(posicao);
        // Coupon 2 is still listed as issued here while the till already holds it as cancelled;
        // that difference must keep its mark at 0.
        c.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        c.SetIntegradoBaseCentral(posicao != 3 ? 1 : 0);  // 3 was refused centrally
        enviados.Adiciona(c);
    }
    // Entries that are passed over are no error: the call returns 0 although one of three coupons
    // is marked.
    EXPECT_EQ(local->SetIntegracaoBaseServidor(&enviados), 0);
    EXPECT_EQ(Cabecalho(1, kDia, true).IntegradoBaseCentral, 1);
    EXPECT_EQ(Cabecalho(2, kDia, true).IntegradoBaseCentral, 0);
    EXPECT_EQ(Cabecalho(3, kDia, true).IntegradoBaseCentral, 0);
    EXPECT_TRUE(CarimboConfere(Cabecalho(1, kDia, true)));

    auto central = Servidor();
    EXPECT_EQ(central->SetIntegracaoBaseServidor(&enviados), QH_E_TIPO_BASE);
}

TEST_F(CServidorCupomFiscalIntegracao, TillMarksTotalsOfTheSameValueAndWithdrawnCheques) {
    auto local = Servidor(true);
    _REG_QH_CUPOM_MOVIMENTO_CAIXAPS m{};
    m.PonteiroECF = kECF;
    m.Data = kDia;
    m.Tipo = 1;
    m.VlrAcumulado = Moeda(100);
    // Two types accumulated in this order become records 1 and 2 of the day's file, and the reads
    // below rely on those numbers.
    local->AcumulaMovimentoCaixa(m);
    m.Tipo = 2;
    local->AcumulaMovimentoCaixa(m);

    T_Lista<CQHDadosCupomMovimentoCaixa> enviados;
    CQHDadosCupomMovimentoCaixa saida;
    saida.SetData(kDia);
    saida.SetPonteiroECF(kECF);
    saida.SetTipo(1);
    saida.SetVlrAcumulado(Moeda(100));
    saida.SetIntegradoBaseCentral(1);
    // The list must already hold the first entry before it is copied and altered, so both entries
    // share day, ECF and the integrated mark and differ in type and value.
    enviados.Adiciona(saida);
    CQHDadosCupomMovimentoCaixa suprimento = saida;
    suprimento.SetTipo(2);
    suprimento.SetVlrAcumulado(Moeda(90));  // the till's total grew after the upload
    enviados.Adiciona(suprimento);
    EXPECT_EQ(local->SetIntegracaoBaseServidorMovimentoCaixa(&enviados), 0);
    const std::string arquivo = ArquivoDia("QHCXMC", kDia, true);
    EXPECT_EQ(Le<REG_QH_CUPOM_MOVIMENTO_CAIXA>(arquivo, 1).IntegradoBaseCentral, 1);
    EXPECT_EQ(Le<REG_QH_CUPOM_MOVIMENTO_CAIXA>(arquivo, 2).IntegradoBaseCentral, 0);

    T_Lista<CQHDadosChequeRecebido> cheques;
    CQHDadosCupom cupom = Cupom(5);
    CQHDadosCupomFormaPagamento forma;
    forma.SetTipoPagamento(2);
    forma.AdicionaDadosCheque(CQHDadosCupomCheque());
    cupom.GetRefPagamento(0).AdicionaFormaPagamento(forma);
    Grava(*local, cupom);
    CQHDadosChequeRecebido cheque;
    cheque.SetDataPosicao(kDia);
    // The coupon saved above brings the first cheque of the day, so it stands at record 1 of the
    // cheque file.
    cheque.SetPosicaoCheque(1);
    cheque.SetRetiradoBaseCentral(1);
    cheques.Adiciona(cheque);
    EXPECT_EQ(local->SetIntegracaoBaseServidorCheque(&cheques), 0);
    EXPECT_EQ(Le<REG_QH_CUPOM_CHEQUE>(ArquivoDia("QHCXCH", kDia, true), 1).RetiradoBaseCentral, 1);
}

TEST_F(CServidorCupomFiscalIntegracao, GenericFunctionHandsCouponsOverAndReturnsTheErrorTexts) {
    auto central = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*central, Cupom(1));
    // Cleared so that the size check below counts just what the following calls hand over.
    Acesso().integracoesCupomFiscal.clear();
    _REG_QH_FUNCAO_GENERICAPS* saida = nullptr;

    std::vector<uint8_t> bloco = Bloco(1, {p});
    _REG_QH_FUNCAO_GENERICAPS entrada{};
    entrada.Tamanho = static_cast<uint32_t>(bloco.size());
    entrada.Dados = bloco.data();
    // Function 2 is expected to give 0x80004001, the standard E_NOTIMPL, and the same entry then
    // succeeds as function 1.
    EXPECT_EQ(central->FuncaoGenerica(2, entrada, &saida), static_cast<int32_t>(0x80004001u));
    EXPECT_EQ(central->FuncaoGenerica(1, entrada, &saida), 0);
    ASSERT_NE(saida, nullptr);
    // Without error texts there is still an answer structure, but it is empty: size 0 and null
    // data. It has to be released all the same.
    EXPECT_EQ(saida->Tamanho, 0u);
    EXPECT_EQ(saida->Dados, nullptr);
    LiberaFuncaoGenerica(saida);
    ASSERT_EQ(Acesso().integracoesCupomFiscal.size(), 1u);
    EXPECT_EQ(Acesso().integracoesCupomFiscal[0].integrarEstoque, 1);
    EXPECT_EQ(Acesso().integracoesCupomFiscal[0].integrarFinanceiro, 0);
    EXPECT_EQ(Acesso().integracoesCupomFiscal[0].chaves,
              std::vector<uint64_t>{CServidorCupomFiscal::ChaveCupom(kDia, p.Posicao)});

    // Errors: count, a zero word, then each text with its own length.
    Acesso().errosIntegracaoCupomFiscal = {"sem estoque", "cliente bloqueado"};
    // Kind 7 selects the financial side where kind 1 selected stock. The zero position in front
    // must not stop the call.
    bloco = Bloco(7, {Posicao(0, 0), p});
    entrada.Tamanho = static_cast<uint32_t>(bloco.size());
    entrada.Dados = bloco.data();
    saida = nullptr;
    EXPECT_EQ(central->FuncaoGenerica(1, entrada, &saida), 0);
    ASSERT_NE(saida, nullptr);
    // The length is given explicitly because the literal contains zero bytes. It is 8 for the
    // header, 11 + 1 for the first text and 17 + 1 for the second, 38 in all.
    std::string esperado("\x02\0\0\0\0\0\0\0sem estoque\0cliente bloqueado\0", 8 + 12 + 18);
    ASSERT_EQ(saida->Tamanho, esperado.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saida->Dados), saida->Tamanho), esperado);
    LiberaFuncaoGenerica(saida);
    EXPECT_EQ(Acesso().integracoesCupomFiscal.back().integrarFinanceiro, 1);
    EXPECT_EQ(Acesso().integracoesCupomFiscal.back().integrarEstoque, 0);

    // Positions that address nothing, or a till: nothing handed over, no answer.
    const size_t chamadas = Acesso().integracoesCupomFiscal.size();
    bloco = Bloco(1, {Posicao(0, 0), Posicao(kDia, 0)});
    entrada.Tamanho = static_cast<uint32_t>(bloco.size());
    entrada.Dados = bloco.data();
    saida = nullptr;
    EXPECT_EQ(central->FuncaoGenerica(1, entrada, &saida), 0);
    EXPECT_EQ(saida, nullptr);
    auto local = Servidor(true);
    bloco = Bloco(1, {p});
    entrada.Dados = bloco.data();
    EXPECT_EQ(local->FuncaoGenerica(1, entrada, &saida), 0);
    EXPECT_EQ(saida, nullptr);
    EXPECT_EQ(Acesso().integracoesCupomFiscal.size(), chamadas);

    // A count the block cannot hold is refused before anything is read past it.
    bloco = Bloco(1, {p});
    // The block carries one position but now claims 1000, so the count has to be checked against
    // the size.
    const uint32_t demais = 1000;
    std::memcpy(bloco.data(), &demais, 4);
    entrada.Tamanho = static_cast<uint32_t>(bloco.size());
    entrada.Dados = bloco.data();
    EXPECT_EQ(central->FuncaoGenerica(1, entrada, &saida), E_INVALIDARG);
}

TEST_F(CServidorCupomFiscalIntegracao, ErpAnswersAreWrittenBack) {
    auto central = Servidor();
    Grava(*central, Cupom(1));
    // The second coupon lies on another day, so one call has to update two groups of day files.
    // Both are record 1 of their day.
    Grava(*central, Cupom(2, 20261211));

    _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS status[2] = {};
    status[0].ChaveCompostaCupomFiscal = CServidorCupomFiscal::ChaveCupom(kDia, 1);
    status[0].ChaveCompostaIntegracao = 0xABC;
    status[1].ChaveCompostaCupomFiscal = CServidorCupomFiscal::ChaveCupom(20261211, 1);
    status[1].ChaveCompostaIntegracao = 0xDEF;
    // A value counts only when its Altera field is set: the financial mark of the second coupon
    // changes, its stock mark does not.
    status[1].AlteraIntegradoFinanceiro = 1;
    status[1].IntegradoFinanceiro = 1;
    status[1].IntegradoEstoque = 1;  // not asked to change
    EXPECT_EQ(central->AtualizaStatusIntegracao(2, status), 0);
    REG_QH_CUPOM a = Cabecalho(1);
    REG_QH_CUPOM b = Cabecalho(1, 20261211);
    EXPECT_EQ(a.ChaveCompostaIntegracao, 0xABCu);
    EXPECT_EQ(a.IntegradoFinanceiro, 0);
    EXPECT_EQ(a.IntegradoEstoque, 0);
    EXPECT_EQ(b.ChaveCompostaIntegracao, 0xDEFu);
    EXPECT_EQ(b.IntegradoFinanceiro, 1);
    EXPECT_EQ(b.IntegradoEstoque, 0);
    EXPECT_TRUE(CarimboConfere(b));

    auto local = Servidor(true);
    EXPECT_EQ(local->AtualizaStatusIntegracao(2, status), QH_E_TIPO_BASE);
}

// Each link adds a record and moves the header's pointer, so the first nota stays in the file but
// is no longer the one addressed.
TEST_F(CServidorCupomFiscalIntegracao, NotaFiscalLinkTwiceAppendsTwoAndPointsToTheSecond) {
    auto central = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*central, Cupom(1));
    _REG_QH_CUPOM_NOTA_FISCALPS nota{};
    nota.ChaveCompostaIntegracao = 11;
    EXPECT_EQ(central->GravaIntegracaoNotaFiscal(p, nota), 0);
    nota.ChaveCompostaIntegracao = 22;
    EXPECT_EQ(central->GravaIntegracaoNotaFiscal(p, nota), 0);
    const REG_QH_CUPOM cab = Cabecalho(1);
    EXPECT_EQ(cab.Situacao, CQHDadosCupom::kSituacaoNotaFiscal);
    EXPECT_EQ(cab.NotaFiscalGerada, 1);
    EXPECT_EQ(cab.PonteiroNotaFiscal, 2u);
    // Record 2 must carry the key of the second call, 22, matching the pointer checked above.
    EXPECT_EQ(Le<REG_QH_CUPOM_NOTA_FISCAL>(ArquivoDia("QHCXNF", kDia), 2).ChaveCompostaIntegracao,
              22u);
    EXPECT_TRUE(CarimboConfere(cab));

    // A coupon with a nota can still be cancelled.
    CQHDadosCupom cancelado = Cupom(1);
    cancelado.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    Grava(*central, cancelado);
    EXPECT_EQ(Cabecalho(1).Situacao, CQHDadosCupom::kSituacaoCancelado);

    auto local = Servidor(true);
    EXPECT_EQ(local->GravaIntegracaoNotaFiscal(p, nota), QH_E_TIPO_BASE);
}
