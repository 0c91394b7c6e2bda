// Hand-overs to the ERP stand-in: what it stored (read back with sqlite3)
// and what came back into the coupons and summary maps.
#include "vbservidor/logica/ServidorIntegracao.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

constexpr uint32_t kDia = 20261210;
// The cast through int32_t gives the same negative value that the service returns where long has
// 64 bits.
const long kRecusada = static_cast<int32_t>(0x80040813u);

class CServidorIntegracaoEnvio : public IntegracaoTeste {
protected:
    // Stores a coupon while the ERP refuses it, so it carries no key or flag.
    uint64_t CupomNaoIntegrado(uint32_t coo, uint8_t origem = CQHDadosCupom::kOrigemCaixa,
                               uint32_t dia = kDia) {
        // Storing a coupon already hands it over, so the refusal must be in place before
        // GravaCupom. The attempt still leaves an integration record behind, which is why later
        // tests count positions from there.
        Responde('C', 1, "NULL, NULL, NULL, NULL", "NULL");
        const uint64_t chave = GravaCupom(Cupom(coo, Emissor(), Filial(), dia, origem));
        // Takes the refusal away, so that the hand-over under test does not meet it.
        SqlExecuta("DELETE FROM respostas_integracao");
        return chave;
    }
};

// The order changes between the columns: the answer is financial then stock, the request stock
// then financial, and the result financial then stock again. In SoEstoque, "0, 1" therefore means
// that only the stock mark is set.
struct CasoResposta {
    const char* nome;
    const char* bytes;  // the ERP's answer: financial, stock
    uint8_t estoque, financeiro;  // the request
    uint8_t integradoFinanceiro, integradoEstoque;  // the coupon afterwards
};

class CServidorIntegracaoRespostas : public CServidorIntegracaoEnvio,
                                     public ::testing::WithParamInterface<CasoResposta> {};

// The coupon is handed over twice: refused while it is stored, then accepted through
// GeraIntegracaoCupomFiscal. Only the second may change the coupon.
TEST_P(CServidorIntegracaoRespostas, AnswerBytesComeBackIntoTheCoupon) {
    const CasoResposta& caso = GetParam();
    const uint64_t chave = CupomNaoIntegrado(101);
    ASSERT_NE(chave, 0u);
    EXPECT_EQ(LeCupom(chave).GetChaveCompostaIntegracao(), 0u)
        << "a refused hand-over writes no key back";
    Responde('C', 0, std::string(caso.bytes) + ", NULL, NULL", "NULL");

    auto s = Integracao();
    uint64_t chaves[1] = {chave};
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
    pedido.Quantidade = 1;
    pedido.IntegrarEstoque = caso.estoque;
    pedido.IntegrarFinanceiro = caso.financeiro;
    pedido.ChavesCompostas = chaves;
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    ASSERT_EQ(s->GeraIntegracaoCupomFiscal(pedido, &erros), 0);
    EXPECT_EQ(erros.Quantidade, 0u);

    const CQHDadosCupom lido = LeCupom(chave);
    // The record made at the refused hand-over is found again: same key.
    EXPECT_EQ(lido.GetChaveCompostaIntegracao(), CServidorIntegracao::ChaveIntegracao(202612, 1));
    EXPECT_EQ(lido.GetIntegradoFinanceiro(), caso.integradoFinanceiro);
    EXPECT_EQ(lido.GetIntegradoEstoque(), caso.integradoEstoque);
    // Position 1 belongs to the integration record and 55 is the character '7', the coupon
    // operation. The key is cast to a signed number because SQLite integers are signed 64-bit
    // values.
    EXPECT_EQ(Sql("SELECT posicao_velmo, operacao_velmo, mes_ano_velmo, chave, numero "
                  "FROM integracao_documentos WHERE tipo = 'C'"),
              "1|55|2148|" + std::to_string(static_cast<int64_t>(chave)) + "|101");
    // The size shows that the second hand-over used the existing record; an appended one would
    // make the file larger.
    EXPECT_EQ(std::filesystem::file_size(Dados("QHITG202612.DAT")), 64u) << "one record";
}

// SemPedidoSoAChave has the ERP answer 1 for both while nothing was requested: the marks stay 0
// but the key is written. In RespostaIntocada the ERP changes neither byte, so both marks stay 0
// although they were requested.
INSTANTIATE_TEST_SUITE_P(
    Casos, CServidorIntegracaoRespostas,
    ::testing::Values(CasoResposta{"Ambos", "1, 1", 1, 1, 1, 1},
                      CasoResposta{"SoEstoque", "0, 1", 1, 1, 0, 1},
                      CasoResposta{"SemPedidoSoAChave", "1, 1", 0, 0, 0, 0},
                      CasoResposta{"RespostaIntocada", "NULL, NULL", 1, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CServidorIntegracaoEnvio, RefusedListKeepsTheCouponAndReturnsTheErrors) {
    const uint64_t chave = CupomNaoIntegrado(102);
    // The refusal comes together with answer bytes of 1, to show that they are ignored when the
    // list is not accepted.
    Responde('C', 1, "1, 1, NULL, NULL", "'Estoque bloqueado'");
    auto s = Integracao();
    uint64_t chaves[1] = {chave};
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
    pedido.Quantidade = 1;
    pedido.IntegrarEstoque = 1;
    pedido.ChavesCompostas = chaves;
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    EXPECT_EQ(s->GeraIntegracaoCupomFiscal(pedido, &erros), kRecusada);
    ASSERT_EQ(erros.Quantidade, 1u);
    // "Estoque bloqueado" has 17 characters, and the terminator makes 18.
    EXPECT_EQ(erros.Lista[0].TamanhoMensagem, 18u);
    EXPECT_STREQ(erros.Lista[0].Mensagem, "Estoque bloqueado");
    EXPECT_EQ(erros.Lista[0].Byte12, 2);
    // The copied errors belong to the caller, also when the call itself returned a failure.
    LiberaListaIntegracaoErro(&erros);
    EXPECT_EQ(LeCupom(chave).GetChaveCompostaIntegracao(), 0u);
    EXPECT_EQ(LeCupom(chave).GetIntegradoEstoque(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM integracao_documentos"), "0");
}

// No integration method is called here: GravaCupom alone brings about the hand-over, and key and
// marks are in the coupon when it is read back.
TEST_F(CServidorIntegracaoEnvio, StoringOnTheCompanyBaseHandsTheCouponOver) {
    Responde('C', 0, "1, 1, NULL, NULL", "NULL");
    const uint64_t chave = GravaCupom(Cupom(103, Emissor(), Filial(), kDia));
    const CQHDadosCupom lido = LeCupom(chave);
    EXPECT_EQ(lido.GetChaveCompostaIntegracao(), CServidorIntegracao::ChaveIntegracao(202612, 1));
    EXPECT_EQ(lido.GetIntegradoEstoque(), 1);
    EXPECT_EQ(lido.GetIntegradoFinanceiro(), 1);
    EXPECT_EQ(Sql("SELECT tipo, quantidade FROM integracoes"), "C|1");
}

// The positions tell the story: the refused coupon hand-over took 1, the refused invoice takes 2
// and is voided, and the repeated invoice gets 3 and does not reuse 2.
TEST_F(CServidorIntegracaoEnvio, InvoiceRequestRefusedVoidsItsRecordAndTheNextAppends) {
    const uint64_t chave = CupomNaoIntegrado(104);
    auto s = Integracao();
    EXPECT_EQ(s->GeraNotaFiscal(0), 0) << "no key, nobody contacted";
    // This key has a date but position 0, the other half of the check that ends the request early.
    EXPECT_EQ(s->GeraNotaFiscal(CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 514, kDia, 0)),
              0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM integracoes WHERE tipo = 'N'"), "0");

    Responde('N', 1, "NULL, NULL, NULL, NULL", "NULL");
    EXPECT_EQ(s->GeraNotaFiscal(chave), static_cast<long>(static_cast<int32_t>(0x80041006u)));
    REG_QH_INTEGRACAO_VELMO reg{};
    const uint64_t primeira = CServidorIntegracao::ChaveIntegracao(202612, 2);
    // Reads the record directly by its key: a voided record stays in its place and is only marked
    // as deleted.
    ASSERT_EQ(CServidorIntegracaoTeste::Le(*s, primeira, &reg), 0);
    EXPECT_EQ(reg.Excluido, 1);
    EXPECT_EQ(reg.OperacaoIntegracaoECF, 1);
    EXPECT_EQ(LeCupom(chave).GetSituacao(), CQHDadosCupom::kSituacaoEmitido);

    SqlExecuta("DELETE FROM respostas_integracao");
    ASSERT_EQ(s->GeraNotaFiscal(chave), 0);
    // The reference is made of position, operation and month: record 3, '7' as 55, December 2026.
    EXPECT_EQ(Sql("SELECT referencia FROM integracoes WHERE tipo = 'N'"), "3/55/2026-12");
    EXPECT_EQ(LeCupom(chave).GetSituacao(), CQHDadosCupom::kSituacaoNotaFiscal);
}

TEST_F(CServidorIntegracaoEnvio, StandAloneInvoiceCouponIsOperationNine) {
    // Such a coupon is stored with today's date.
    const uint64_t chave = CupomNaoIntegrado(105, CQHDadosCupom::kOrigemNFAvulsa, 20261214);
    ASSERT_NE(chave, 0u);
    auto s = Integracao();
    ASSERT_EQ(s->GeraNotaFiscal(chave), 0);
    // Position 1 shows that storing this coupon made no integration record, unlike the one in the
    // previous test; 57 is the character '9'.
    EXPECT_EQ(Sql("SELECT referencia FROM integracoes WHERE tipo = 'N'"), "1/57/2026-12") << "not handed over at its store";
}

TEST_F(CServidorIntegracaoEnvio, MapSelectedByFilterCarriesOnlyItsMapCoupons) {
    const uint32_t ecf = Emissor();
    const uint32_t filial = Filial();
    // Both refusals are needed, for the coupons and for the map, so that storing them leaves no
    // key or mark that could hide the effect of the later request.
    Responde('C', 1, "NULL, NULL, NULL, NULL", "NULL");
    Responde('M', 1, "NULL, NULL, NULL, NULL", "NULL");
    // The four coupons share printer, branch and day and differ only in number and origin, so
    // origin alone decides which ones the map carries.
    GravaCupom(Cupom(201, ecf, filial, kDia, CQHDadosCupom::kOrigemCaixa));
    GravaCupom(Cupom(202, ecf, filial, kDia, CQHDadosCupom::kOrigemTelaRVM));
    GravaCupom(Cupom(203, ecf, filial, kDia, CQHDadosCupom::kOrigemNFAvulsa));
    GravaCupom(Cupom(204, ecf, filial, kDia, CQHDadosCupom::kOrigemDAV));
    CQHDadosMapaResumo mapa;
    mapa.SetPonteiroECF(ecf);
    mapa.SetPonteiroFilial(filial);
    mapa.SetDataMovimentacao(kDia);
    mapa.SetDataEmissao(kDia);
    mapa.SetCRZ(77);
    uint64_t chaveMapa = 0;
    ASSERT_GE(fachada_.GravaMapaResumo(0, &mapa, &chaveMapa), 0);
    SqlExecuta("DELETE FROM respostas_integracao");
    Responde('M', 0, "1, 0, 1, NULL", "NULL");
    T_Lista<CQHDadosMapaResumo> antes;
    ASSERT_GE(fachada_.LePonteirosMapaResumo(1, &chaveMapa, &antes, 0xFFFF), 0);
    ASSERT_EQ(antes.GetQuantidade(), 1);
    EXPECT_EQ(antes.GetRef(0).GetChaveCompostaIntegracao(), 0u) << "refused: nothing written";

    auto s = Integracao();
    // Quantidade and the key array stay empty, which makes GeraIntegracaoMapaResumo select by
    // branch, printer and dates.
    _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido{};
    pedido.DataInicial = kDia;
    pedido.DataFinal = kDia;
    pedido.PonteiroFilial = filial;
    pedido.PonteiroECF = ecf;
    pedido.IntegrarContabil = 1;
    pedido.IntegrarFiscal = 1;
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    ASSERT_EQ(s->GeraIntegracaoMapaResumo(pedido, &erros), 0);
    EXPECT_NE(Sql("SELECT detalhe FROM integracao_documentos WHERE tipo = 'M'").find(";origens=1,4"),
              std::string::npos);

    T_Lista<CQHDadosMapaResumo> mapas;
    ASSERT_GE(fachada_.LePonteirosMapaResumo(1, &chaveMapa, &mapas, 0xFFFF), 0);
    ASSERT_EQ(mapas.GetQuantidade(), 1);
    const CQHDadosMapaResumo& lido = mapas.GetRef(0);
    EXPECT_EQ(lido.GetIntegradoFiscal(), 1);
    EXPECT_EQ(lido.GetIntegradoContabil(), 0);
    EXPECT_EQ(lido.GetIntegradoFinanceiro(), 0) << "changed only when asked";
    // The record made at the refused hand-over is the one the ERP got.
    const uint64_t integracao = lido.GetChaveCompostaIntegracao();
    ASSERT_NE(integracao, 0u);
    // The expected position is taken from the map's own key, because the refused coupons made
    // integration records before it. 56 is the character '8', 77 the number given with SetCRZ, and
    // 2 the coupons carried out of the four stored.
    EXPECT_EQ(Sql("SELECT posicao_velmo, operacao_velmo, mes_ano_velmo, numero, filhos, "
                  "chave_integracao FROM integracao_documentos WHERE tipo = 'M'"),
              std::to_string(CQHChaveComposta::GetPosicao(integracao)) + "|56|2148|77|2|" +
                  std::to_string(static_cast<int64_t>(integracao)));
}

}  // namespace
