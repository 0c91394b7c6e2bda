/*
 * Drives the simulated fiscal printer through its public interface and checks the counters,
 * totals, error codes, tape and download files that result. A shared fixture points the settings
 * and the printer's folder at a temporary directory and swaps in a fake clock, so nothing touches
 * real settings and a whole fiscal day passes at once. Small builders turn cents, thousandths and
 * percentages into the scaled integers the structures carry. State accumulates inside a test: the
 * day is opened, then a coupon, then items are sold and paid, and later expectations are sums over
 * the earlier calls. Faults, paper, power and delays are set from outside through the control
 * object, which shares the printer's folder.
 */
#include "simuladores/ecf/QHConexaoImpressoraSimulada.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "simuladores/ecf/ErrosECF.h"
#include "simuladores/ecf/FormatoECF.h"
#include "simuladores/ecf/QHControlePathECF.h"
#include "simuladores/ecf/TotalizadoresECF.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"

namespace {

using Ecf = CQHConexaoImpressoraSimulada;

// CY counts ten-thousandths of the currency unit, so cents are multiplied by 100: Rs(1800) holds
// 180000, which is 18.00.
CY Rs(int64_t centavos) { return Cy(centavos * 100); }

// Takes quantity in thousandths, price in cents and the rate in hundredths of a percent, and
// scales each to four decimals. Item("ARROZ", 2000, 1000) gives quantity 20000 (2.0000), unit
// price 100000 (10.00) and rate 180000 (18 %).
REG_VBDRIVER_CUPOM_FISCAL_ITEM Item(const char* descricao, int64_t milesimos, int64_t centavos,
                                    char st = 'T', int64_t aliquotaCentesimos = 1800,
                                    const char* codigo = "") {
    REG_VBDRIVER_CUPOM_FISCAL_ITEM r{};
    r.Quantidade.int64 = milesimos * 10;
    r.VlrUnitario.int64 = centavos * 100;
    r.Aliquota.int64 = aliquotaCentesimos * 100;
    r.SituacaoTributaria = static_cast<uint8_t>(st);
    r.TipoItem = 'P';
    r.CasasQuantidade = 3;
    r.CasasUnitario = 2;
    FormatoECF::Copia(r.Descricao, 150, descricao);
    FormatoECF::Copia(r.CodigoProduto, 20, "7891000100103");
    FormatoECF::Copia(r.Unidade, 3, "UN");
    FormatoECF::Copia(r.CodigoAliquota, 3, codigo);
    return r;
}

// The form name goes into both Descricao and Totalizador, so a test names the payment form once.
REG_VBDRIVER_CUPOM_FORMA_PAGTO Pagto(const char* forma, int64_t centavos, uint32_t parcelas = 1) {
    REG_VBDRIVER_CUPOM_FORMA_PAGTO p{};
    p.Valor = Rs(centavos);
    p.Parcelas = parcelas;
    FormatoECF::Copia(p.Descricao, 80, forma);
    FormatoECF::Copia(p.Totalizador, sizeof p.Totalizador, forma);
    return p;
}

// The connection under test is built before SetUp runs, so it must find its settings when it is
// first called and not when it is constructed.
class ConexaoImpressora : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment variable has to be set before the first settings write below, or that
        // write would not land in the temporary folder.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador,
                                         "Pasta", pasta.Arquivo("ecf")));
        // The clock is handed over by address and stays owned by the fixture; advancing the member
        // later moves the time the printer sees.
        Relogio::Define(&relogio);
        // The maker is stored first because FabricanteNenhum in the next call means "use the kept
        // one"; with none kept, that call fails with NaoConfigurada.
        ASSERT_TRUE(ecf.SetRegistryFabricante(Ecf::FabricanteBematech));
        ASSERT_TRUE(ecf.InstanciarImpressora(Ecf::FabricanteNenhum)) << ecf.GetCodigoUltimoErro();
    }
    void TearDown() override {
        // The fake clock dies with the fixture, so the global pointer is cleared before the member
        // goes away.
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // Takes a pointer to the reading method, so one helper serves all the counter getters. A
    // failed read is recorded as a test failure without stopping the test.
    unsigned long Contador(bool (Ecf::*leitura)(unsigned long&)) {
        unsigned long n = 0;
        EXPECT_TRUE((ecf.*leitura)(n));
        return n;
    }
    CY Valor(bool (Ecf::*leitura)(CY&)) {
        CY v{};
        EXPECT_TRUE((ecf.*leitura)(v));
        return v;
    }
    // Closes the open coupon with the given payments. The vector is taken by value because the
    // list structure needs a mutable pointer; that pointer leads into the local copy and is valid
    // just for this call.
    bool Fecha(std::vector<REG_VBDRIVER_CUPOM_FORMA_PAGTO> pagamentos, int64_t desconto = 0,
               const std::string& texto = "") {
        REG_VBDRIVER_CUPOM_FISCAL c{};
        c.Desconto = Rs(desconto);
        c.Cifrao[0] = c.Cifrao[1] = '$';
        REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO l{static_cast<uint32_t>(pagamentos.size()),
                                               pagamentos.data()};
        return ecf.FecharCupom(c, l, texto);
    }
    // Reads the tape straight from its file, named after the default serial, so the checks see the
    // bytes written and not what the connection remembers.
    std::string Bobina() {
        std::string t;
        ArquivosSimulador::Le(
            pasta.Arquivo("ecf") + "/" + ConfiguracaoDriver::kSeriePadrao + "_bobina.txt", t);
        return t;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the clock and
    // the connection.
    PastaTemporaria pasta;
    RelogioFalso relogio{DataHora{2026, 3, 10, 8, 0, 0}};
    Ecf ecf;
};

// Follows one day from opening to Z reduction and into the next. The documents number themselves
// in order: opening X reading 1, supply 2, coupon 3, voucher 4, cancelled coupon 5, report 6,
// supply 7, withdrawal 8, X reading 9, Z reduction 10, next opening 11. Inserting or removing a
// document shifts the later counter expectations and the COO numbers used as arguments.
TEST_F(ConexaoImpressora, DiaFiscalCompleto) {
    ASSERT_TRUE(ecf.ProgramaFormaPagamento("Cartao", true));
    ASSERT_TRUE(ecf.AberturaDoDia(Rs(10000), "Dinheiro")) << ecf.GetCodigoUltimoErro();
    EXPECT_EQ(Contador(&Ecf::NumeroOrdemOperacao), 2u);  // X reading and supply

    // Coupon 1: two items, a discount, a cancelled item, two payment forms.
    relogio.Avanca(3600 * 1000);
    REG_VBDRIVER_CUPOM_FISCAL cliente{};
    FormatoECF::Copia(cliente.CpfCnpj, 30, "123.456.789-09");
    FormatoECF::Copia(cliente.Nome, 30, "MARIA DA SILVA");
    ASSERT_TRUE(ecf.AbrirCupom(cliente)) << ecf.GetCodigoUltimoErro();
    EXPECT_TRUE(ecf.ExisteCupomFiscalAberto());
    ASSERT_TRUE(ecf.VenderItem(Item("ARROZ TIPO 1 5KG", 2000, 1000, 'T', 1800, "T01")));
    ASSERT_TRUE(ecf.VenderItem(Item("REFRIGERANTE 2L", 1000, 500, 'F', 0)));
    REG_VBDRIVER_ACRESC_DESC_ITEM_CF desconto{};
    desconto.NumeroItem = 1;
    desconto.VlrDesconto = Rs(200);
    ASSERT_TRUE(ecf.AcrescimoDescontoItem(desconto));
    ASSERT_TRUE(ecf.CancelarItem(2));
    // Item 1 is 2 x 10.00 less 2.00, and item 2 (5.00) was cancelled, which leaves 18.00.
    EXPECT_EQ(Valor(&Ecf::SubTotal).int64, Rs(1800).int64);
    // 10.00 in cash and 8.00 by card cover the 18.00 exactly.
    ASSERT_TRUE(Fecha({Pagto("Dinheiro", 1000), Pagto("Cartao", 800)}, 0,
                      "MD-5:0123456789abcdef\r\nVendedor: JOAO\r\n"))
        << ecf.GetCodigoUltimoErro();
    EXPECT_FALSE(ecf.ExisteCupomFiscalAberto());

    // Its linked voucher for the card.
    REG_VBDRIVER_COMPROVANTE_NAO_FISCAL cdc{};
    cdc.Valor = Rs(800);
    // The voucher refers to its coupon by COO; the opening used 1 and 2, so the first coupon is 3.
    // Value and form match the card payment made there.
    cdc.COO = 3;
    FormatoECF::Copia(cdc.Totalizador, 21, "Cartao");
    ASSERT_TRUE(ecf.AbrirComprovanteNaoFiscalVinculado(cdc, "")) << ecf.GetCodigoUltimoErro();
    ASSERT_TRUE(ecf.UsaComprovanteNaoFiscalVinculadoTEF("REDE XYZ \nAUT 123456 \n"));
    ASSERT_TRUE(ecf.FecharComprovanteNaoFiscalVinculado(cdc, ""));

    // Coupon 2, cancelled while open.
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    ASSERT_TRUE(ecf.VenderItem(Item("CAFE 500G", 1000, 700, 'T', 700)));
    // A cancelled coupon keeps its numbers: it still counts in the COO and CCF, and its 7.00 moves
    // into the cancellations.
    ASSERT_TRUE(ecf.CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL{}));

    // A management report, supply, withdrawal, X reading.
    REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL relatorios{};
    ASSERT_TRUE(ecf.VerificaRelatoriosGerenciais(relatorios));
    ASSERT_GE(relatorios.Quantidade, 2u);
    EXPECT_STREQ(relatorios.Lista[1].Nome, "DAV");
    // The index is copied out before the list is released, since the caller owns the array and
    // frees it with delete[].
    unsigned short indiceDav = relatorios.Lista[1].Indice;
    delete[] relatorios.Lista;
    ASSERT_TRUE(ecf.AbrirRelatorioGerencial(indiceDav));
    ASSERT_TRUE(ecf.UsaRelatorioGerencial("DAV 0000000001234\nTOTAL 10,00\n", indiceDav, false));
    ASSERT_TRUE(ecf.FecharRelatorioGerencial());
    ASSERT_TRUE(ecf.EfetuaSuprimento(Rs(5000), "Dinheiro", "MD-5:abc"));
    ASSERT_TRUE(ecf.EfetuaSangria(Rs(3000), "MD-5:abc"));
    ASSERT_TRUE(ecf.LeituraX());

    EXPECT_EQ(Contador(&Ecf::NumeroOrdemOperacao), 9u);
    EXPECT_EQ(Contador(&Ecf::NumeroCupomFiscal), 2u);
    // Of the nine documents so far, the two coupons do not count here: two X readings, two
    // supplies, the voucher, the report and the withdrawal make 7.
    EXPECT_EQ(Contador(&Ecf::NumeroOperacoesNaoFiscais), 7u);
    EXPECT_EQ(Contador(&Ecf::NumeroComprovanteCredito), 1u);
    EXPECT_EQ(Contador(&Ecf::NumeroRelatoriosGerenciais), 1u);
    EXPECT_EQ(Contador(&Ecf::NumeroIntervencoesTecnicas), 1u);
    // The Grand Total is gross: 20.00 + 5.00 + 7.00 = 32.00. Discounts and cancellations are kept
    // in their own totals and do not lower it.
    EXPECT_EQ(Valor(&Ecf::GrandeTotal).int64, Rs(3200).int64);
    EXPECT_EQ(Valor(&Ecf::VendaBruta).int64, Rs(3200).int64);
    EXPECT_EQ(Valor(&Ecf::GetDescontos).int64, Rs(200).int64);
    // The cancelled item of 5.00 plus the cancelled coupon of 7.00.
    EXPECT_EQ(Valor(&Ecf::GetCancelamentos).int64, Rs(1200).int64);

    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO formas{};
    ASSERT_TRUE(ecf.VerificarFormasPagamentoMFD(formas));
    ASSERT_EQ(formas.Quantidade, 2u);
    EXPECT_STREQ(formas.Lista[0].Nome, "Dinheiro");
    // 100.00 at opening, 50.00 supplied later and 10.00 from the coupon. The 30.00 withdrawal is
    // not taken off.
    EXPECT_EQ(formas.Lista[0].ValorAcumulado.int64, Rs(16000).int64);  // supplies + coupon
    EXPECT_EQ(formas.Lista[1].ValorAcumulado.int64, Rs(800).int64);
    delete[] formas.Lista;

    // Z reduction at night.
    relogio.Avanca(12 * 3600 * 1000);
    ASSERT_TRUE(ecf.FechamentoDoDia()) << ecf.GetCodigoUltimoErro();
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_TRUE(ecf.DadosUltimaReducaoZ(z));
    EXPECT_EQ(z.COO, 10u);
    EXPECT_EQ(z.CRZ, 1u);
    EXPECT_EQ(z.CRO, 1u);
    EXPECT_EQ(z.CCF, 2u);
    EXPECT_EQ(z.GNF, 7u);
    EXPECT_EQ(z.CDC, 1u);
    EXPECT_EQ(z.GRG, 1u);
    EXPECT_EQ(z.CFC, 1u);
    EXPECT_EQ(z.DataMovimento, 20260310u);
    EXPECT_EQ(z.GrandeTotal.int64, Rs(3200).int64);
    EXPECT_EQ(z.DescontoICMS.int64, Rs(200).int64);
    EXPECT_EQ(z.CancelamentoICMS.int64, Rs(1200).int64);
    ASSERT_GE(z.QuantidadeAliquotas, 3u);
    EXPECT_EQ(z.Aliquotas[0].Aliquota.int64, 180000);
    // Net of the item discount: 20.00 - 2.00 = 18.00, unlike the gross Grand Total.
    EXPECT_EQ(z.Aliquotas[0].Valor.int64, Rs(1800).int64);
    EXPECT_EQ(z.Aliquotas[2].Valor.int64, 0);
    EXPECT_EQ(z.SubstituicaoICMS.int64, 0);
    EXPECT_STREQ(z.NaoFiscais[0].Descricao, "Suprimento");
    // Both supplies of the day, 100.00 + 50.00, which is why CON[0] is 2.
    EXPECT_EQ(z.NaoFiscais[0].Valor.int64, Rs(15000).int64);
    EXPECT_EQ(z.CON[0], 2u);
    EXPECT_EQ(z.NaoFiscais[1].Valor.int64, Rs(3000).int64);
    EXPECT_EQ(z.CER[1], 1u);
    // The Z reduction zeroes the day's gross sales, while the Grand Total carries on across days.
    EXPECT_EQ(Valor(&Ecf::VendaBruta).int64, 0);
    EXPECT_EQ(Valor(&Ecf::GrandeTotal).int64, Rs(3200).int64);

    // The day is blocked until the next date.
    EXPECT_FALSE(ecf.AberturaDoDia(Cy(0), ""));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::DiaReduzido);
    REG_VBDRIVER_DATA_HORA d{};
    ASSERT_TRUE(ecf.DataMovimentoUltimaRDZ(d));
    EXPECT_EQ(d.Data, 20260310u);

    // The next day.
    relogio.Avanca(10 * 3600 * 1000);
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), "")) << ecf.GetCodigoUltimoErro();
    ASSERT_TRUE(ecf.DataUltimoMovimento(d));
    EXPECT_EQ(d.Data, 20260311u);
    // An opening with a zero amount prints no supply, so the COO rises by one and not by two as on
    // the first day.
    EXPECT_EQ(Contador(&Ecf::NumeroOrdemOperacao), 11u);

    std::string bobina = Bobina();
    for (const char* trecho :
         {"CUPOM FISCAL", "ARROZ TIPO 1 5KG", "CCF:000001 COO:000003", "MARIA DA SILVA",
          "desconto item 001", "cancelamento item 002", "Vendedor: JOAO",
          "COMPROVANTE CRÉDITO OU DÉBITO", "AUT 123456", "CUPOM FISCAL CANCELADO",
          "RELATÓRIO GERENCIAL", "DAV 0000000001234", "COMPROVANTE NÃO-FISCAL", "LEITURA X",
          "REDUÇÃO Z", "FAB:ZV2026ECF00000000001"}) {
        EXPECT_NE(bobina.find(trecho), std::string::npos) << trecho;
    }
    // Walks the tape line by line: each must end in CR LF and hold at most 48 bytes. The
    // missing-ending check has to stop the test, because adding 2 to npos would wrap round to 1
    // and the loop would never finish.
    size_t i = 0;
    while (i < bobina.size()) {
        size_t f = bobina.find("\r\n", i);
        ASSERT_NE(f, std::string::npos);
        EXPECT_LE(f - i, 48u) << bobina.substr(i, f - i);
        i = f + 2;
    }

    // Printer-side files of the day.
    CQHControlePathECF caminho(pasta.Caminho());
    std::string arquivo, conteudo;
    ASSERT_TRUE(ecf.GerarArquivoMFDCotepe(caminho, arquivo, 20260310, 20260310, 0));
    ASSERT_TRUE(ArquivosSimulador::Le(arquivo, conteudo));
    for (const char* registro : {"E01", "E02", "E12", "E13", "E14", "E15", "E16", "E21"}) {
        // A line break is put in front of the content so that a record on the very first line is
        // found by the same line-start search.
        EXPECT_NE(("\r\n" + conteudo).find(std::string("\r\n") + registro), std::string::npos)
            << registro;
    }
    ASSERT_TRUE(ecf.GerarArquivoLMFCotepe(caminho, arquivo, 20260301, 20260331, 0, false));
    ASSERT_TRUE(ArquivosSimulador::Le(arquivo, conteudo));
    EXPECT_NE(conteudo.find("E12"), std::string::npos);
    // This file carries the reduction record E12 but not E14, which the detail file above must
    // contain.
    EXPECT_EQ(conteudo.find("E14"), std::string::npos);
    // With type 2 the limits are COO numbers, so 3 to 3 selects the first coupon and leaves out
    // the coffee sold under COO 5.
    ASSERT_TRUE(ecf.GerarArquivoMFDEspelho(caminho, arquivo, 3, 3, 2));
    ASSERT_TRUE(ArquivosSimulador::Le(arquivo, conteudo));
    EXPECT_NE(conteudo.find("ARROZ TIPO 1 5KG"), std::string::npos);
    EXPECT_EQ(conteudo.find("CAFE 500G"), std::string::npos);
}

TEST_F(ConexaoImpressora, PagamentoEmPartesNaoReenviaOQueJaFoiPago) {
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    ASSERT_TRUE(ecf.VenderItem(Item("ITEM", 1000, 4000)));
    // 30.00 does not cover 40.00, so closing fails, yet the payment stays registered and the
    // coupon stays open.
    EXPECT_FALSE(Fecha({Pagto("Dinheiro", 3000)}));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::PagamentoInsuficiente);
    EXPECT_TRUE(ecf.ExisteCupomFiscalAberto());
    EXPECT_EQ(Valor(&Ecf::GetValorPagoCupomAberto).int64, Rs(3000).int64);
    // Items are refused once payments began.
    EXPECT_FALSE(ecf.VenderItem(Item("OUTRO", 1000, 100)));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::CupomEmPagamento);
    // 20.00 alone would not cover 40.00 either; success here shows that the earlier 30.00 was
    // still counted.
    ASSERT_TRUE(Fecha({Pagto("Dinheiro", 2000)}));
    EXPECT_EQ(Contador(&Ecf::NumeroCupomFiscal), 1u);
}

TEST_F(ConexaoImpressora, EstadoSobreviveAoReinicioNoMeioDoCupom) {
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    // A real second process is used so that nothing but the files can carry the open coupon over
    // to the parent.
    pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // Another process opens a coupon, sells, and dies without closing.
        Ecf outra;
        bool ok = outra.InstanciarImpressora(Ecf::FabricanteNenhum) &&
                  outra.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}) &&
                  outra.VenderItem(Item("LEITE 1L", 3000, 450));
        // _exit skips destructors and exit handlers, so the child neither closes its connection in
        // order nor tears down the fixture the parent is still using. The exit status is its one
        // way to report the result.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(filho, &status, 0), filho);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A fresh connection has no memory of the coupon, so what it reports must come from the stored
    // state.
    Ecf depois;
    ASSERT_TRUE(depois.InstanciarImpressora(Ecf::FabricanteNenhum));
    EXPECT_TRUE(depois.ExisteCupomFiscalAberto());
    CY subtotal{};
    ASSERT_TRUE(depois.SubTotal(subtotal));
    // 3 x 4.50 sold by the child is 13.50; the bread below adds 1.50, so the 15.00 payment is
    // exact.
    EXPECT_EQ(subtotal.int64, Rs(1350).int64);
    ASSERT_TRUE(depois.VenderItem(Item("PAO", 1000, 150)));
    REG_VBDRIVER_CUPOM_FORMA_PAGTO p = Pagto("Dinheiro", 1500);
    REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO l{1, &p};
    ASSERT_TRUE(depois.FecharCupom(REG_VBDRIVER_CUPOM_FISCAL{}, l, ""));
    CY gt{};
    ASSERT_TRUE(depois.GrandeTotal(gt));
    EXPECT_EQ(gt.int64, Rs(1500).int64);
    EXPECT_NE(Bobina().find("LEITE 1L"), std::string::npos);
}

TEST_F(ConexaoImpressora, SaidaInterrompidaAntesDoEstadoEDesfeita) {
    ASSERT_TRUE(ecf.LeituraX());
    std::string antes = Bobina();
    // Tape written but the state never committed (a crash in between).
    int64_t tamanho = 0;
    ASSERT_TRUE(ArquivosSimulador::Acrescenta(
        pasta.Arquivo("ecf") + "/" + ConfiguracaoDriver::kSeriePadrao + "_bobina.txt", "LIXO\r\n",
        &tamanho));
    // The command must come before the tape is read again: running it is what cuts the tape back
    // to the last committed state. The COO stays at 1 because a reading issues no document.
    EXPECT_EQ(Contador(&Ecf::NumeroOrdemOperacao), 1u);
    EXPECT_EQ(Bobina(), antes);
}

TEST_F(ConexaoImpressora, InjecaoDeFalhasEControles) {
    ControleSimulador controle(pasta.Arquivo("ecf"), ConfiguracaoDriver::kSeriePadrao);
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));

    // The fault hits the second VenderItem counted from here and is then spent: A passes, B fails
    // with the injected code and C passes.
    ASSERT_TRUE(controle.FalhaNaChamada("VenderItem", 2, 9050));
    EXPECT_TRUE(ecf.VenderItem(Item("A", 1000, 100)));
    EXPECT_FALSE(ecf.VenderItem(Item("B", 1000, 100)));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), 9050u);
    EXPECT_TRUE(ecf.VenderItem(Item("C", 1000, 100)));
    CY subtotal{};
    ASSERT_TRUE(ecf.SubTotal(subtotal));
    // A and C at 1.00 each; the refused B left no trace in the coupon.
    EXPECT_EQ(subtotal.int64, Rs(200).int64);

    ASSERT_TRUE(controle.Desliga());
    EXPECT_FALSE(ecf.VerificarImpressoraLigada());
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::ImpressoraDesligada);
    // While switched off, ordinary commands are refused too, and not just the power check.
    EXPECT_FALSE(ecf.SubTotal(subtotal));
    ASSERT_TRUE(controle.Liga());
    EXPECT_TRUE(ecf.VerificarImpressoraLigada());

    REG_VBDRIVER_STATUS_IMPRESSORA s{};
    ASSERT_TRUE(controle.DefinePapel(ControleSimulador::Papel::PoucoPapel));
    ASSERT_TRUE(ecf.VerificaEstadoImpressora(s));
    EXPECT_EQ(s.PoucoPapel, 1);
    EXPECT_EQ(s.SemPapel, 0);
    // Low paper still counts as paper present, so this stays true until the paper is out.
    EXPECT_TRUE(ecf.VerificaFimPapel());
    ASSERT_TRUE(controle.DefinePapel(ControleSimulador::Papel::SemPapel));
    // The state can still be read without paper; a sale, which has to print, is refused below.
    ASSERT_TRUE(ecf.VerificaEstadoImpressora(s));
    EXPECT_EQ(s.SemPapel, 1);
    EXPECT_FALSE(ecf.VerificaFimPapel());
    EXPECT_FALSE(ecf.VenderItem(Item("D", 1000, 100)));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::SemPapel);
    ASSERT_TRUE(controle.DefinePapel(ControleSimulador::Papel::Normal));

    // The printer's own clock is set as yyyymmdd and hhmmss numbers, here 12:34:56, and it takes
    // precedence over the fixture's clock in 2026.
    ASSERT_TRUE(controle.DefineRelogio(20270102, 123456));
    REG_VBDRIVER_DATA_HORA d{};
    ASSERT_TRUE(ecf.DataHoraAtualImpressora(d));
    EXPECT_EQ(d.Data, 20270102u);
    EXPECT_EQ(d.Hora, 123456u);
}

TEST_F(ConexaoImpressora, GavetaFechaSozinha) {
    // Starts as true so that the false expected below has to be written by the call.
    bool aberta = true;
    ASSERT_TRUE(ecf.VerificaEstadoGaveta(aberta));
    EXPECT_FALSE(aberta);
    ASSERT_TRUE(ecf.AcionaGaveta());
    ASSERT_TRUE(ecf.VerificaEstadoGaveta(aberta));
    EXPECT_TRUE(aberta);
    // Five seconds pass with no command that closes the drawer, and it then reads as closed.
    relogio.Avanca(5000);
    ASSERT_TRUE(ecf.VerificaEstadoGaveta(aberta));
    EXPECT_FALSE(aberta);
}

TEST_F(ConexaoImpressora, ConfiguracoesGuardadas) {
    std::string serie;
    ASSERT_TRUE(ecf.NumeroSerie(serie));
    for (const char* emulador :
         {"EMULADOR", "999999999", "EP081100000000000001", "BE10EMULADOR00000000"}) {
        EXPECT_FALSE(FormatoECF::IguaisSemCaixa(serie, emulador));
    }
    ASSERT_TRUE(ecf.SetRegistyNumeroSerie(serie));
    auto guardada = Registro::LeTexto(Colmeia::Maquina, ConfiguracaoDriver::kChave, "NumeroSerie");
    ASSERT_TRUE(guardada.has_value());
    EXPECT_NE(*guardada, serie);  // kept scrambled
    std::string lida;
    ASSERT_TRUE(ecf.GetRegistryNumeroSerie(lida));
    EXPECT_EQ(lida, serie);

    EXPECT_FALSE(ecf.ExisteRegistryPAF_NumeroSerie());
    ASSERT_TRUE(ecf.SetRegistyPAF_NumeroSerie(serie));
    EXPECT_TRUE(ecf.ComparaRegistryPAF_NumeroSerie(FormatoECF::Maiusculas(serie)));
    // With no Grand Total stored yet, the comparison is false and does not pass by default.
    EXPECT_FALSE(ecf.ComparaRegistryPAF_GT(Rs(100)));
    ASSERT_TRUE(ecf.SetRegistryPAF_GT(Rs(100)));
    EXPECT_TRUE(ecf.ComparaRegistryPAF_GT(Rs(100)));
    EXPECT_EQ(ecf.GetRegistryFabricante(), Ecf::FabricanteBematech);
}

// Stays outside the fixture, whose SetUp would store a maker and so hide the unconfigured case.
TEST(ConexaoImpressoraSemConfiguracao, SemFabricanteNaoInstancia) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Ecf ecf;
    EXPECT_EQ(ecf.GetRegistryFabricante(), Ecf::FabricanteNenhum);
    EXPECT_FALSE(ecf.InstanciarImpressora(Ecf::FabricanteNenhum));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::NaoConfigurada);
    // After a failed start, commands are refused with NaoInstanciada, a different code from the
    // NaoConfigurada of the start itself.
    EXPECT_FALSE(ecf.LeituraX());
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::NaoInstanciada);
    unsetenv("VB_REGISTRY");
}

// Amounts past the CURRENCY range are refused and leave nothing behind.
TEST_F(ConexaoImpressora, EstouroDeValorRecusadoSemMudarOGrandeTotal) {
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    const int64_t grande = 90000000000000000;  // 900 trillion in cents
    // As CY the price is 9.0e18, just under the 64-bit limit of about 9.22e18. Two units would
    // need 1.8e19, so the item's own total is refused.
    EXPECT_FALSE(ecf.VenderItem(Item("PRODUTO CARO", 2000, grande, 'F', 0)));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::ItemInvalido);
    ASSERT_TRUE(ecf.VenderItem(Item("PRODUTO CARO", 1000, grande, 'F', 0)));
    CY gt = Valor(&Ecf::GrandeTotal);
    // The running subtotal would leave the range.
    EXPECT_FALSE(ecf.VenderItem(Item("PRODUTO CARO", 1000, grande, 'F', 0)));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::ItemInvalido);
    EXPECT_EQ(Valor(&Ecf::GrandeTotal).int64, gt.int64);
    CY sub{};
    ASSERT_TRUE(ecf.SubTotal(sub));
    // The subtotal still holds the one accepted item, so the refusal did not add part of the
    // second.
    EXPECT_EQ(sub.int64, Rs(grande).int64);
    ASSERT_TRUE(Fecha({Pagto("Dinheiro", grande)}));
    // The next coupon would carry the Grand Total past the range.
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    // The new coupon starts from zero and the item itself fits, but the Grand Total already holds
    // 9.0e18 and cannot take as much again.
    EXPECT_FALSE(ecf.VenderItem(Item("PRODUTO CARO", 1000, grande, 'F', 0)));
    EXPECT_EQ(ecf.GetCodigoUltimoErro(), ErroECF::ItemInvalido);
    EXPECT_EQ(Valor(&Ecf::GrandeTotal).int64, gt.int64);
    // A wrapped sum would come out negative, which comparing with the earlier reading alone might
    // not reveal.
    EXPECT_GT(Valor(&Ecf::GrandeTotal).int64, 0);
}

// Bytes that would invent tape lines never reach the tape.
TEST_F(ConexaoImpressora, TextosComControlesNaoInventamLinhas) {
    ASSERT_TRUE(ecf.ProgramaFormaPagamento("Vale\r\nTROCO", false));
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    // If the CR LF in this description reached the tape, it would print a separate line that looks
    // like a coupon total.
    ASSERT_TRUE(ecf.VenderItem(Item("ARROZ\r\nTOTAL R$ 0,00\x1b\x81", 1000, 500, 'F', 0)));
    // Mixes an escape sequence, a lone CR, a CR LF pair and a lone LF, so the footer text covers
    // each kind of line break.
    ASSERT_TRUE(Fecha({Pagto("Dinheiro", 500)}, 0, "OBRIGADO\x1b[2J\rVOLTE\r\nSEMPRE\n"));
    ASSERT_TRUE(ecf.AbrirRelatorioGerencial(1));
    ASSERT_TRUE(ecf.UsaRelatorioGerencial("LINHA\x0c COM\x7f CONTROLE", 1, false));
    ASSERT_TRUE(ecf.FecharRelatorioGerencial());
    std::string bobina = Bobina();
    // A CR must be followed by LF and an LF preceded by CR; other bytes may not be controls, DEL
    // or 0x81. Higher bytes are otherwise allowed, since the headings carry accents.
    for (size_t i = 0; i < bobina.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bobina[i]);
        if (c == '\r') {
            ASSERT_LT(i + 1, bobina.size());
            EXPECT_EQ(bobina[i + 1], '\n') << "lone CR at " << i;
        } else if (c == '\n') {
            EXPECT_EQ(bobina[i - 1], '\r') << "lone LF at " << i;
        } else {
            EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != 0x81) << "byte " << int(c) << " at " << i;
        }
    }
    EXPECT_EQ(bobina.find("\r\nTOTAL R$ 0,00"), std::string::npos);
    // Each control byte becomes one space, so CR LF turns into two and the text stays on the
    // item's line.
    EXPECT_NE(bobina.find("ARROZ  TOTAL R$ 0,00"), std::string::npos);
    EXPECT_NE(bobina.find("LINHA  COM  CONTROLE"), std::string::npos);
    EXPECT_NE(bobina.find("SEMPRE"), std::string::npos);
}

TEST_F(ConexaoImpressora, TemporariosAbandonadosDaSerieSaoRemovidos) {
    const std::string pastaEcf = pasta.Arquivo("ecf");
    const std::string serie = ConfiguracaoDriver::kSeriePadrao;
    // The name has the form of an abandoned temporary state file: this serial, then ".estado.",
    // then six characters.
    const std::string abandonado = pastaEcf + "/" + serie + ".estado.Ab3xYz";
    const std::string outraSerie = pastaEcf + "/OUTRA.estado.Ab3xYz";
    // Same serial and prefix, but with a nine-character ending, so the cleanup must not take it
    // for a temporary file.
    const std::string semelhante = pastaEcf + "/" + serie + ".estado.copia1234";
    for (const auto& f : {abandonado, outraSerie, semelhante})
        ASSERT_TRUE(ArquivosSimulador::GravaAtomico(f, "x"));
    unsigned long coo = 0;
    // A plain reading is enough to set off the cleanup; the two files kept show how narrowly the
    // names are matched.
    ASSERT_TRUE(ecf.NumeroOrdemOperacao(coo));
    EXPECT_FALSE(ArquivosSimulador::Existe(abandonado));
    EXPECT_TRUE(ArquivosSimulador::Existe(outraSerie));
    EXPECT_TRUE(ArquivosSimulador::Existe(semelhante));
}

TEST_F(ConexaoImpressora, ArquivoDeControleRecusaFalhaNaChamadaZero) {
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    // Built without arguments, it takes folder and serial from the settings, so it must be created
    // after SetUp has stored the folder.
    ControleSimulador controle;
    const std::string arquivo = controle.Pasta() + "/" + controle.Serie() + ".controle";
    // Written directly to the file to get past the check in FalhaNaChamada. Call number zero, a
    // negative number and an empty operation name must all be ignored, so both sales go through.
    ASSERT_TRUE(ArquivosSimulador::GravaAtomico(
        arquivo, "falha=VenderItem;0;9050\nfalha=VenderItem;-1;9050\nfalha=;1;9050\n"));
    EXPECT_TRUE(ecf.VenderItem(Item("ARROZ", 1000, 500, 'F', 0))) << ecf.GetCodigoUltimoErro();
    EXPECT_TRUE(ecf.VenderItem(Item("FEIJAO", 1000, 500, 'F', 0))) << ecf.GetCodigoUltimoErro();
    EXPECT_FALSE(controle.FalhaNaChamada("VenderItem", 0, 9050));
}

TEST_F(ConexaoImpressora, AtrasoPorOperacaoEsperaPeloRelogio) {
    ControleSimulador controle;
    // The delay belongs to the one named operation, so opening the day and the coupon does not
    // wait.
    ASSERT_TRUE(controle.DefineAtraso("SubTotal", 700));
    ASSERT_TRUE(ecf.AberturaDoDia(Cy(0), ""));
    ASSERT_TRUE(ecf.AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    uint32_t antes = relogio.Ticks();
    int dormidas = relogio.chamadasDorme;
    CY sub{};
    ASSERT_TRUE(ecf.SubTotal(sub));
    // The wait goes through the fake clock, which moves forward by 700 ms without real waiting;
    // the count below shows it was a single sleep.
    EXPECT_EQ(relogio.Ticks() - antes, 700u);
    EXPECT_EQ(relogio.chamadasDorme, dormidas + 1);
    // A delay of zero removes the earlier one, and the starting tick is read again because the
    // clock has moved since.
    ASSERT_TRUE(controle.DefineAtraso("SubTotal", 0));
    antes = relogio.Ticks();
    ASSERT_TRUE(ecf.SubTotal(sub));
    EXPECT_EQ(relogio.Ticks(), antes);
}

}  // namespace
