/*
 * Checks that CQHGravadorXMLCupomFiscal, which reuses earlier prints, gives the same file as a
 * writer starting from nothing. Small steps change a coupon the way a sale does, and sequences of
 * them are run against one kept writer. Both writers use the same path, so each result is read
 * into a string before the other one overwrites the file. Further tests cover a failed write, a
 * refused serial and a fixed expected file.
 */
#include "vbnucleo/tef/QHGravadorXMLCupomFiscal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "vbnucleo/tef/CupomRecuperacaoTeste.h"

using namespace cupomteste;

namespace {

using Passo = std::function<void(CQHDadosCupom&)>;

// Number, key and price all depend on n, so neighbouring items differ and a shifted list cannot
// look unchanged.
CQHDadosCupomItem ItemVendido(int n) {
    CQHDadosCupomItem item;
    item.SetNumeroItem(static_cast<uint32_t>(n));
    item.SetPonteiroProdutoServicoChave(static_cast<uint32_t>(1000 + n));
    item.SetQuantidade(CyDe(10000));
    item.SetVlrUnitario(CyDe(19900 + n));
    item.SetVlrTotalItem(CyDe(19900 + n));
    item.SetCodigoAliquota("T1800");
    item.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemVendido);
    return item;
}

CQHDadosCupomEspelho Espelho(int indice, uint8_t tipo) {
    CQHDadosCupomEspelho espelho;
    espelho.SetIndiceItem(static_cast<uint32_t>(indice));
    espelho.SetTipoMovimentacao(tipo);
    return espelho;
}

// The engine's steps as they change the coupon: a sale adds the item and
// its mirror entry.
const Passo kVende = [](CQHDadosCupom& c) {
    // The count is read before the item is added and gives a number starting at 1; below it is
    // read afterwards, less one, and gives an index starting at 0. For the first sale these are 1
    // and 0.
    c.AdicionaItem(ItemVendido(c.GetQuantidadeItem() + 1));
    c.AdicionaItemEspelho(
        Espelho(c.GetQuantidadeItem() - 1, CQHDadosCupomEspelho::kMovimentacaoVenda));
    c.SetVlrTotalItens(CyDe(c.GetVlrTotalItens().int64 + 19900));
    c.SetUltimaOperacaoRealizada(23);
};
// Mirror entries changed or gone in the middle of the list (every later
// index moves), without the items.
const Passo kEspelhoMudaNoMeio = [](CQHDadosCupom& c) {
    c.GetRefItemEspelho(c.GetQuantidadeItemEspelho() / 2)
        .SetTipoMovimentacao(CQHDadosCupomEspelho::kMovimentacaoDesconto);
};
// Every remaining entry moves down one place, so the joined text of the mirror is rebuilt from its
// start.
const Passo kTiraPrimeiroEspelho = [](CQHDadosCupom& c) { c.DeletarItemEspelho(0); };
// Changes the first item, which forces all the joined item text to be rebuilt, while the mirror
// only grows at its end. Needs at least one item.
const Passo kCancelaPrimeiro = [](CQHDadosCupom& c) {
    c.GetRefItem(0).SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemCancelado);
    CQHDadosCupomEspelho espelho;
    espelho.SetIndiceItem(0);
    espelho.SetTipoMovimentacao(CQHDadosCupomEspelho::kMovimentacaoCancelamento);
    c.AdicionaItemEspelho(espelho);
    c.SetUltimaOperacaoRealizada(25);
};
// With three items this picks index 1, whose total of 19902 becomes a final value of 19402.
const Passo kDescontoNoMeio = [](CQHDadosCupom& c) {
    CQHDadosCupomItem& item = c.GetRefItem(c.GetQuantidadeItem() / 2);
    item.SetVlrTotalDesconto(CyDe(500));
    item.SetVlrFinalItem(CyDe(item.GetVlrTotalItem().int64 - 500));
    c.SetUltimaOperacaoRealizada(24);
};
// The change sits in a list inside the item, so comparing records has to look into nested lists to
// notice it.
const Passo kLoteNoUltimo = [](CQHDadosCupom& c) {
    CQHDadosCupomItemLote lote;
    lote.SetPonteiroLoteES(77);
    c.GetRefItem(c.GetQuantidadeItem() - 1).AdicionaLote(lote);
};
// Needs two items. Edge blanks, markup characters and line breaks must come out the same from both
// writers and survive reading.
const Passo kTextoHostil = [](CQHDadosCupom& c) {
    c.GetRefItem(1).SetComplemento(" <a> & \"b\"\r\n\tc ");
};
// Touches only data outside the two kept lists, so the new values must arrive through the rebuilt
// tree while the old entry prints are reused.
const Passo kDescontoEspecial = [](CQHDadosCupom& c) {
    c.SetVlrDescontoEspecial(CyDe(1000));
    c.SetMensagem("  Obrigado\r\n");
};
const Passo kPagamento = [](CQHDadosCupom& c) {
    CQHDadosCupomPagamento pagamento;
    CQHDadosCupomFormaPagamento forma;
    forma.SetVlrPago(CyDe(50000));
    forma.AdicionaDadosTEF(Transacao(3));
    pagamento.AdicionaFormaPagamento(forma);
    c.AdicionaPagamento(pagamento);
    c.SetUltimaOperacaoRealizada(31);
};
// The first call adds a customer and a later one renames it, which is why a sequence may list this
// step twice.
const Passo kCliente = [](CQHDadosCupom& c) {
    CQHDadosCupomDadosCliente cliente;
    cliente.SetCpfCnpj("12345678909");
    cliente.SetNomeCliente("Ana  Souza ");
    if (c.GetQuantidadeCliente() == 0)
        c.AdicionaCliente(cliente);
    else
        c.GetRefCliente(0).SetNomeCliente("Outra");
};
// Lists rebuilt by the engine: the last item goes (an undone kit), an item
// in the middle goes (every later index moves), the coupon is cleared.
const Passo kTiraUltimo = [](CQHDadosCupom& c) { c.DeletarItem(c.GetQuantidadeItem() - 1); };
const Passo kTiraSegundo = [](CQHDadosCupom& c) { c.DeletarItem(1); };
// Takes both lists back to no entries. Run twice in a row, it also covers an empty list following
// an empty one.
const Passo kLimpa = [](CQHDadosCupom& c) { c.Limpar(); };

struct Sequencia {
    const char* nome;
    bool completo;  // start from the coupon with every list populated
    std::vector<Passo> passos;
};

class CQHGravadorXMLCupomFiscalTeste : public CQHGeradorXMLCupomFiscalTeste {
protected:
    // The file as a fresh object writes it from scratch.
    std::string Referencia(const CQHDadosCupom& cupom) {
        EXPECT_TRUE(Grava(cupom));
        return LeTudo(Caminho());
    }
    std::string Incremental(const CQHDadosCupom& cupom) {
        EXPECT_TRUE(gravador_.GravarCupomFiscal(kSerial, &cupom));
        return LeTudo(Caminho());
    }
    CQHGravadorXMLCupomFiscal gravador_;
};

}  // namespace

// After every step of every sequence the kept writer's file equals, byte for
// byte, the file written from scratch, and reads back as the coupon.
TEST_F(CQHGravadorXMLCupomFiscalTeste, EveryStepWritesTheSameBytesAsAFullRewrite) {
    const Sequencia sequencias[] = {
        {"sale", false, {kVende, kVende, kVende, kVende, kVende}},
        {"cancel and discount",
         false,
         {kVende, kVende, kVende, kCancelaPrimeiro, kDescontoNoMeio, kVende, kDescontoEspecial}},
        {"batches and texts", true, {kVende, kLoteNoUltimo, kTextoHostil, kVende, kLoteNoUltimo}},
        {"payment and customer",
         false,
         {kVende, kVende, kCliente, kPagamento, kCliente, kPagamento, kVende}},
        {"items removed",
         true,
         {kVende, kVende, kVende, kTiraUltimo, kTiraSegundo, kVende, kTiraSegundo}},
        {"next coupon", false, {kVende, kVende, kVende, kLimpa, kVende, kLimpa, kLimpa, kVende}},
        {"mirror changed",
         true,
         {kVende, kVende, kEspelhoMudaNoMeio, kVende, kTiraPrimeiroEspelho, kTiraUltimo, kVende,
          kTiraPrimeiroEspelho, kTiraPrimeiroEspelho, kTiraPrimeiroEspelho, kTiraPrimeiroEspelho,
          kTiraPrimeiroEspelho, kVende}},
    };
    for (const Sequencia& s : sequencias) {
        SCOPED_TRACE(s.nome);
        // One writer per sequence, kept through all its steps; a new one for each step would have
        // no earlier prints to reuse.
        CQHGravadorXMLCupomFiscal gravador;
        CQHDadosCupom cupom = s.completo ? CupomCompleto() : CQHDadosCupom();
        // Step 0 writes the starting coupon before any change, so a sequence of five steps is
        // checked six times.
        for (size_t i = 0; i <= s.passos.size(); ++i) {
            SCOPED_TRACE("after step " + std::to_string(i));
            if (i > 0) s.passos[i - 1](cupom);
            ASSERT_TRUE(gravador.GravarCupomFiscal(kSerial, &cupom));
            const std::string incremental = LeTudo(Caminho());
            ASSERT_EQ(incremental, Referencia(cupom));
            CQHDadosCupom lido;
            // By now the file on disk is the one from the full rewrite, but its bytes were just
            // found equal, so reading it back speaks for both writers.
            ASSERT_TRUE(Le(lido));
            EXPECT_TRUE(lido == cupom);
        }
    }
}

// The committed fixture, from a writer that printed other coupons before.
TEST_F(CQHGravadorXMLCupomFiscalTeste, KeptWriterStillWritesTheFixture) {
    // Fills the kept lists with another coupon first, so that leftovers from it would show in the
    // comparison with the fixture.
    ASSERT_FALSE(Incremental(CupomCompleto()).empty());
    const std::string fixture =
        LeTudo(std::string(VB_SOURCE_DIR) + "/vbnucleo/tef/dados_teste/QHcupom_pequeno.xml");
    EXPECT_EQ(Incremental(CupomPequeno()), fixture);
    struct stat st {};
    ASSERT_EQ(::stat(Caminho().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

namespace {
// The observer is a plain function pointer and cannot capture anything, so the switch has to be a
// global.
bool g_falhaGravacao = false;
bool FalhaGravacao(pontosfalha::Ponto ponto, const char*) {
    // Only the rename is made to fail, and only while the switch is on: by then the entries have
    // been printed and the new content prepared.
    return !(g_falhaGravacao && ponto == pontosfalha::Ponto::RenomeiaArquivo);
}
}  // namespace

// A write that fails after the items were printed leaves the old file, and
// the next write still gives the whole coupon.
TEST_F(CQHGravadorXMLCupomFiscalTeste, FailedWriteKeepsTheOldFileAndTheNextWriteIsWhole) {
    CQHDadosCupom cupom;
    kVende(cupom);
    const std::string antes = Incremental(cupom);
    kVende(cupom);
    kDescontoNoMeio(cupom);
    pontosfalha::DefineObservador(&FalhaGravacao);
    g_falhaGravacao = true;
    // A non-fatal check, so the lines that turn the failure off and remove the observer run even
    // if it does not hold; otherwise later tests would inherit both.
    EXPECT_FALSE(gravador_.GravarCupomFiscal(kSerial, &cupom));
    g_falhaGravacao = false;
    pontosfalha::DefineObservador(nullptr);
    EXPECT_EQ(LeTudo(Caminho()), antes);
    // One more sale on top of the two changes that never reached the disk: the next file must
    // contain all three.
    kVende(cupom);
    // Each helper returns its own copy of the file's text, so it does not matter which of the two
    // arguments is evaluated first.
    EXPECT_EQ(Incremental(cupom), Referencia(cupom));
}

TEST_F(CQHGravadorXMLCupomFiscalTeste, RefusedSerialTouchesNoFile) {
    CQHDadosCupom cupom;
    kVende(cupom);
    // The coupon is valid here, so the serial alone causes the refusal; in the next call it is the
    // null coupon.
    EXPECT_FALSE(gravador_.GravarCupomFiscal("../fora", &cupom));
    EXPECT_FALSE(gravador_.GravarCupomFiscal(kSerial, nullptr));
    struct stat st {};
    EXPECT_NE(::stat(Caminho().c_str(), &st), 0);
}
