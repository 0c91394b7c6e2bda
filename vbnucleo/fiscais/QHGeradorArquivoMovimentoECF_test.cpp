/*
 * Generates real signed movement files from records held in memory and reads them back. The
 * fixture registers one printer with its branch, unit, product and payment forms; each test adds
 * the coupons it needs, calls Gera and picks lines by record type. Fields are then compared by
 * fixed offset in the line, so a change of width in a layout shows up here. The later tests look
 * at what stays on disk after a failed or interrupted write.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoMovimentoECF.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/AcessoPAFTeste.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

using G = CQHGeradorArquivoMovimentoECF;

// The amounts are in ten-thousandths: V(10000) is 1.00 and appears as 100 in a field with two
// decimals.
CY V(int64_t decimilesimos) { return CyDe(decimilesimos); }

// Offsets of the fields the tests read (sum of the widths before them).
constexpr size_t kR04CCF = 46, kR04Subtotal = 66, kR04Acrescimo = 94, kR04Total = 108,
                 kR04Cancelado = 122;
// The common start takes 46 characters and three numbers of six reach 64; the description of 15
// then leads to 79 and the amount of 13 to 92.
constexpr size_t kR07COO = 46, kR07Meio = 64, kR07Valor = 79, kR07Estorno = 92;

class MovimentoECF : public PastaFiscalTeste {
protected:
    static constexpr uint32_t kDia = 20261214;

    void SetUp() override {
        PastaFiscalTeste::SetUp();
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        // Each connection gets its own back end over the same shared data, so records a test adds
        // later are seen by generators created afterwards. The lambda holds a shared pointer,
        // which keeps the data alive as long as the factory.
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            auto a = std::make_unique<AcessoPAFTeste>(d);
            a->dados = d;
            return a;
        });
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(1);
        // Written with punctuation so that the R01 test can see it removed.
        filial.SetCnpjCpf("12.345.678/0001-90");
        filial.SetInscricaoEstadual("111.222.333");
        dados_->DefineRegistro(1u, filial);
        CQHDadosEmissorECF ecf;
        ecf.SetPonteiroECF(1);
        ecf.SetPonteiroFilial(1);
        // Longer than the 14 characters a file name takes, so the cut is exercised.
        ecf.SetNumeroSerial("SERIE-LONGA-ECF-0000123");
        ecf.SetModelo("MODELO");
        ecf.SetCNIEE(1234);
        ecf.SetMFAdicional(' ');
        dados_->DefineRegistro(1u, ecf);
        CQHDadosUnidadeMedida un;
        un.SetCodigo("UN");
        un.SetCasasDecimais(3);
        dados_->DefineRegistro(1u, un);
        CQHDadosProdutoServico produto;
        produto.SetCodigoProdutoServicoVelmo("P001");
        produto.SetNomeProdutoServico("Arroz");
        produto.SetPonteiroUnidadeMedida(1);
        produto.SetCasasDecimaisValorUnitario(2);
        dados_->DefineRegistro(1u, produto);
        // Just forms 1 and 2 exist; the test of an unreadable form relies on 9 being absent.
        for (uint32_t n : {1u, 2u}) {
            CQHDadosFormaPagto forma;
            forma.SetPonteiroFormaPagto(n);
            forma.SetDescricao(n == 1 ? "Dinheiro" : "Cartao");
            dados_->DefineRegistro(n, forma);
        }
    }
    void TearDown() override {
        // The factory is removed first, so that no later test opens a connection on this fixture's
        // data.
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        PastaFiscalTeste::TearDown();
    }

    // A coupon of the printer paid by the payments given (each a list of
    // form and amount).
    CQHDadosCupom& Cupom(uint32_t posicao, uint32_t ccf, CY total,
                         std::vector<std::vector<std::pair<uint32_t, CY>>> pagamentos) {
        CQHDadosCupom c;
        c.SetPonteiroEmissorECF(1);
        // Derived from the position, so a line can be traced to its coupon: position 1 gives COO
        // 101.
        c.SetNumeroCOO(100 + posicao);
        c.SetNumeroCCF(ccf);
        c.SetDataEmissao(kDia);
        c.SetSituacao(1);
        c.SetVlrTotalItens(total);
        c.SetVlrTotalAPagar(total);
        c.SetVlrTotalRecebido(total);
        CQHDadosCupomItem item;
        item.SetNumeroItem(1);
        item.SetPonteiroProdutoServicoChave(1);
        // One unit, so the unit price and the item's final value both equal the coupon's total.
        item.SetQuantidade(V(10000));
        item.SetVlrUnitario(total);
        item.SetVlrFinalItem(total);
        item.SetSituacaoTributaria('F');
        c.AdicionaItem(item);
        for (const auto& formas : pagamentos) {
            CQHDadosCupomPagamento pagamento;
            for (const auto& [forma, valor] : formas) {
                CQHDadosCupomFormaPagamento f;
                f.SetPonteiroFormaPagamento(forma);
                f.SetVlrPago(valor);
                pagamento.AdicionaFormaPagamento(f);
            }
            c.AdicionaPagamento(pagamento);
        }
        dados_->DefineRegistro(posicao, c);
        _REG_QH_POSICAO_CUPOMPS p{};
        p.DataPosicao = kDia;
        p.Posicao = posicao;
        // The generator finds coupons through this list, then reads them by position; a coupon
        // missing from it would not reach the file.
        dados_->posicoesCupom.push_back(p);
        // Refers to the stored coupon and not to a copy, so a test can still change it before
        // calling Gera. The tests here do so before adding the next coupon.
        return dados_->Armazem<CQHDadosCupom>().porNumero[posicao];
    }

    bool Gera(bool nomePelaDataInicial = true) {
        // A new generator for each call, since one object serves one file. Inicializa must come
        // first because it loads the layouts.
        gerador_ = std::make_unique<G>();
        EXPECT_EQ(gerador_->Inicializa("DEMO", 1, 1), 0);
        return gerador_->GerarArquivo(1, CQHDataEx(kDia), CQHDataEx(kDia), nomePelaDataInicial);
    }
    std::vector<std::string> Tipo(const std::string& tipo) {
        std::vector<std::string> r;
        // Reads the finished file and keeps its order, so the tests can check the sorting too.
        for (const std::string& l : Linhas(LeTudo(gerador_->GetNomeArquivo())))
            if (l.rfind(tipo, 0) == 0) r.push_back(l);
        return r;
    }
    uint32_t Erro() { return gerador_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    // The clock's day differs from kDia, so the file name shows which of the two dates was used.
    RelogioFalso relogio_{{2027, 1, 5, 9, 0, 0}};
    // Must stay above dados_, which is initialised from it: members are built in order of
    // declaration.
    CInstalaAcessoTeste instala_;
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
    std::unique_ptr<G> gerador_;
};

TEST_F(MovimentoECF, APrinterWithoutMovementGivesItsR01AndTheEADLine) {
    Relogio::Define(&relogio_);
    ASSERT_TRUE(Gera()) << Erro();
    const std::string nome = gerador_->GetNomeArquivo();
    // The identification code unpadded, the serial's last 14 characters.
    EXPECT_EQ(nome, instalacao_ + "/Arquivos-Eletronicos/DEMO/1234GA-ECF-000012314122026.txt");
    EXPECT_TRUE(AssinaturaConfere(nome));
    const auto linhas = Linhas(LeTudo(nome));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].size(), 310u);
    // The user's CNPJ and state registration as digits, not zero-filled.
    EXPECT_EQ(linhas[0].substr(98, 14), "12345678000190");
    EXPECT_EQ(linhas[0].substr(112, 14), "111222333     ");
    EXPECT_EQ(linhas[0].substr(290, 16), "2026121420261214");
    EXPECT_EQ(linhas[1].substr(0, 3), "EAD");
}

TEST_F(MovimentoECF, WithoutTheStartDateTheNameCarriesTheDayItIsWritten) {
    Relogio::Define(&relogio_);
    ASSERT_TRUE(Gera(false)) << Erro();
    EXPECT_EQ(gerador_->GetNomeArquivo(),
              instalacao_ + "/Arquivos-Eletronicos/DEMO/1234GA-ECF-000012305012027.txt");
}

TEST_F(MovimentoECF, CouponCasesOfR04AndR07) {
    // CCF 0: no R04, its R05 and R07 still written.
    Cupom(1, 0, V(100000), {{{1, V(100000)}}});
    // Cancelled with nothing received: zero subtotal and total, "S".
    CQHDadosCupom& cancelado = Cupom(2, 7, V(200000), {{{1, V(200000)}}});
    cancelado.SetSituacao(2);
    cancelado.SetVlrTotalRecebido(V(0));
    // Situation 6 (invoice over a cancelled coupon): "N" here.
    CQHDadosCupom& nota = Cupom(3, 8, V(300000), {{{2, V(300000)}}});
    nota.SetSituacao(6);
    nota.SetVlrAcrescimosCondicaoPagto(V(10000));
    nota.SetVlrTotalAcrescimosItens(V(5000));
    ASSERT_TRUE(Gera()) << Erro();
    const auto r04 = Tipo("R04");
    // Three coupons but two R04 lines, as the one with CCF 0 has none. They come sorted by CCF, so
    // index 0 is the cancelled coupon.
    ASSERT_EQ(r04.size(), 2u);
    EXPECT_EQ(r04[0].substr(kR04CCF, 6), "000007");
    EXPECT_EQ(r04[0].substr(kR04Subtotal, 14), "00000000000000");
    EXPECT_EQ(r04[0].substr(kR04Total, 14), "00000000000000");
    EXPECT_EQ(r04[0].substr(kR04Cancelado, 1), "S");
    EXPECT_EQ(r04[1].substr(kR04CCF, 6), "000008");
    EXPECT_EQ(r04[1].substr(kR04Subtotal, 14), "00000000003000");
    EXPECT_EQ(r04[1].substr(kR04Acrescimo, 13), "0000000000150");
    EXPECT_EQ(r04[1].substr(kR04Cancelado, 1), "N");
    EXPECT_EQ(Tipo("R05").size(), 3u);
    const auto r07 = Tipo("R07");
    ASSERT_EQ(r07.size(), 3u);
    for (const std::string& l : r07) {
        EXPECT_EQ(l.size(), 106u);
        EXPECT_EQ(l.substr(kR07Estorno), "N0000000000000");
    }
    // COO is the first key that differs here, so the coupon with CCF 0 at position 1 leads the
    // payment lines.
    EXPECT_EQ(r07[0].substr(kR07COO, 6), "000101");
}

TEST_F(MovimentoECF, PaymentLineCarriesThePaymentsOwnAmountNotTheCouponTotal) {
    // 100.00 paid in two payments, the first split over two forms.
    Cupom(1, 5, V(1000000), {{{2, V(400000)}, {1, V(200000)}}, {{1, V(400000)}}});
    ASSERT_TRUE(Gera()) << Erro();
    const auto r07 = Tipo("R07");
    ASSERT_EQ(r07.size(), 2u);
    // Sorted by means of payment after the COO.
    EXPECT_EQ(r07[0].substr(kR07Meio, 15), "Cartao         ");
    // 40.00 + 20.00 of the first payment, under its first form; the second payment keeps its own
    // 40.00.
    EXPECT_EQ(r07[0].substr(kR07Valor, 13), "0000000006000");
    EXPECT_EQ(r07[1].substr(kR07Meio, 15), "Dinheiro       ");
    EXPECT_EQ(r07[1].substr(kR07Valor, 13), "0000000004000");
}

TEST_F(MovimentoECF, CouponsAreReadInSlicesInTheirOrder) {
    const uint32_t n = G::kCuponsPorLeitura + 10;
    // CCF numbers run against the positions: position 1 gets 266 and position 266 gets 1. The
    // ordered result below therefore proves that the sort spans both slices and not each one
    // alone.
    for (uint32_t i = 1; i <= n; ++i) Cupom(i, n + 1 - i, V(10000), {{{1, V(10000)}}});
    ASSERT_TRUE(Gera()) << Erro();
    // 266 coupons need two reads, of 256 and 10.
    EXPECT_EQ(dados_->Chamadas("LePonteirosCupomFiscal"), 2);
    const auto r04 = Tipo("R04");
    ASSERT_EQ(r04.size(), n);
    EXPECT_EQ(r04.front().substr(kR04CCF, 6), "000001");
    EXPECT_EQ(r04.back().substr(kR04CCF, 6), "000266");
    EXPECT_EQ(Tipo("R07").size(), n);
}

TEST_F(MovimentoECF, AFailedSignatureKeepsThePreviousFile) {
    Cupom(1, 5, V(10000), {{{1, V(10000)}}});
    ASSERT_TRUE(Gera()) << Erro();
    const std::string nome = gerador_->GetNomeArquivo();
    const std::string antes = LeTudo(nome);
    // The second coupon would change the contents, so equal text afterwards shows that the file
    // was not replaced.
    Cupom(2, 6, V(20000), {{{1, V(20000)}}});
    SemChave();
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), 384u);
    EXPECT_EQ(LeTudo(nome), antes);
    EXPECT_FALSE(std::filesystem::exists(nome + ".assinando"));
}

// Every signed file's write removes what an earlier write of it killed
// before its rename left; another file's leftovers are not its own.
TEST_F(MovimentoECF, TheNextWriteRemovesTheStagingFilesOfAKilledOne) {
    Cupom(1, 5, V(10000), {{{1, V(10000)}}});
    ASSERT_TRUE(Gera()) << Erro();
    const std::string nome = gerador_->GetNomeArquivo();
    // Dated an hour back, so the files look like remains of an earlier write and not of one in
    // progress.
    const auto antigo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto deixa = [&](const std::string& caminho) {
        std::ofstream(caminho) << "R01";
        std::filesystem::last_write_time(caminho, antigo);
    };
    // Differs from the real name by just an X before the extension, so a cleanup that matched
    // names too loosely would delete its leftover.
    const std::string outro = nome.substr(0, nome.size() - 4) + "X.txt";
    for (const std::string& c : {nome + ".assinando", nome + ".assinando.Ab12Cd",
                                 outro + ".assinando.Ab12Cd"}) {
        deixa(c);
    }
    ASSERT_TRUE(Gera()) << Erro();
    EXPECT_FALSE(std::filesystem::exists(nome + ".assinando"));
    EXPECT_FALSE(std::filesystem::exists(nome + ".assinando.Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(outro + ".assinando.Ab12Cd"));
}

TEST_F(MovimentoECF, AnUnreadablePaymentFormFailsTheFile) {
    Cupom(1, 5, V(10000), {{{9, V(10000)}}});
    EXPECT_FALSE(Gera());
    // The name is available even though generation failed, because the printer had been read by
    // then.
    EXPECT_FALSE(std::filesystem::exists(gerador_->GetNomeArquivo()));
}

TEST_F(MovimentoECF, ANumberWiderThanItsFieldStopsTheFileWithItsMessage) {
    // Seven digits for a field of six. The CCF is not cut to fit; the file is refused.
    Cupom(1, 1234567, V(10000), {{{1, V(10000)}}});
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), CLinhaRegistroPAF::kMensagemCampoLargo);
}

}  // namespace
