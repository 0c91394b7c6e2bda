// A fiscal day on the software printer through the access object: opening
// (with the previous month's fiscal memory reading), cash movements, X, a
// card sale with its TEF receipt, promissory notes, the parametrisation
// report and the Z with its summary map.

#include <algorithm>
#include <cstdio>

#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbtelas/impressora/AcessoECFTeste.h"
#include "vbtelas/kit/FormatacaoTelas.h"

namespace {

// Adds to the base fixture a printer that is ready but whose day is still unopened, and a way to
// feed the records a test has written back as stored data. Without that second step, later calls
// would not find in the log what earlier ones wrote there.
class CQHAcessoECFDiaTest : public AcessoECFTeste {
protected:
    // Everything of PreparaVenda except the day's opening.
    void Prepara(uint32_t data) {
        CQHDadosUnidadeMedida unidade;
        unidade.SetCodigo("UN");
        unidade.SetCasasDecimais(3);
        dados.DefineRegistro(4u, unidade);
        CQHDadosProdutoServico produto;
        produto.SetNomeProdutoServico("ARROZ TIPO 1");
        // Records refer to each other by number: product 1 uses unit 4, and payment forms 1 and 2
        // are cash and card. Item and the payments in the tests rely on these numbers.
        produto.SetPonteiroUnidadeMedida(4);
        produto.SetCasasDecimaisValorUnitario(2);
        dados.DefineRegistro(1u, produto);
        CQHDadosFormaPagto dinheiro;
        dinheiro.SetDescricao("Dinheiro");
        dados.DefineRegistro(1u, dinheiro);
        CQHDadosFormaPagto cartao;
        cartao.SetDescricao("Cartao de credito");
        // The same name is programmed into the printer further down; the two must match for the
        // card form to be found there.
        cartao.SetTotalizadorTEF("Cartao");
        cartao.SetEmitirCNFVinculado(1);
        dados.DefineRegistro(2u, cartao);
        dados.DefineRegistro(0u, CQHDadosConfiguracoes());
        // The clock takes yyyymmdd and hhmmss as plain numbers, so 80000 is 08:00:00.
        RelogioImpressora(data, 80000);
        DefineControle(0, 0);
        ASSERT_TRUE(acesso->InicializaAcesso(true, false));
        ASSERT_TRUE(Driver().ProgramaFormaPagamento("Cartao", true));
        ASSERT_EQ(acesso->ValidaNumeroSeriePAF(kSerie), 1);
        ASSERT_TRUE(acesso->InicializaAcesso(false, true)) << Aviso();
    }
    // The data layer's view: every record written is in the COO log, the
    // last one is the control record.
    void Espelha() {
        const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
        // Numbers from 100 on keep the log records away from the low numbers used above. Calling
        // this again puts each record under the number it already had, so the log gains no
        // duplicates.
        for (size_t i = 0; i < gravados.size(); ++i)
            dados.DefineRegistro(static_cast<uint32_t>(i + 100), gravados[i]);
        SegueControle();
    }
    // The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    static size_t Conta(const std::string& texto, const std::string& trecho) {
        size_t n = 0;
        for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1))
            ++n;
        return n;
    }
};

// Dates as yyyymmdd: the day of the opening, then the first and last day that the fiscal memory
// reading must cover.
struct CasoMes {
    uint32_t hoje, inicio, fim;
};

class CQHAcessoECFLMFAnteriorTest : public CQHAcessoECFDiaTest,
                                    public ::testing::WithParamInterface<CasoMes> {};

TEST_P(CQHAcessoECFLMFAnteriorTest, PrimeiraAberturaDoMesImprimeMesAnterior) {
    const CasoMes caso = GetParam();
    Prepara(caso.hoje);
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro")) << Aviso();
    const std::string bobina = Bobina();
    // Turns yyyymmdd into the tape's form: 20280229 gives 29, 02 and 2028, printed as 29/02/2028.
    auto data = [](uint32_t d) {
        char t[16];
        std::snprintf(t, sizeof t, "%02u/%02u/%04u", d % 100, d / 100 % 100, d / 10000);
        return std::string(t);
    };
    EXPECT_NE(bobina.find("Data inicial: " + data(caso.inicio)), std::string::npos) << bobina;
    EXPECT_NE(bobina.find("Data final: " + data(caso.fim)), std::string::npos);
    // The reading (8) is logged before the opening (1). ExecutaAberturaDoDia takes the COO after
    // that reading, so it does not count among the opening's documents, and with no supply there
    // is no separate X record (2).
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{8, 1}));
}

// The end is the first of the month less one day: 20280301 gives 20280229 in a leap year. January
// steps back a year as well, so 20270115 starts at 20261201. An opening in mid-month, such as
// 20261214, still covers the whole of the month before.
INSTANTIATE_TEST_SUITE_P(Meses, CQHAcessoECFLMFAnteriorTest,
                         ::testing::Values(CasoMes{20280301, 20280201, 20280229},
                                           CasoMes{20270115, 20261201, 20261231},
                                           CasoMes{20261214, 20261101, 20261130}));

TEST_F(CQHAcessoECFDiaTest, SegundaAberturaDoMesNaoImprimeLMF) {
    Prepara(20261214);
    // An opening logged on 20261203 falls within the search from 20261201 to 20261214, so
    // EmiteLMFPeriodoAnterior returns before printing anything.
    DefineLog(1, 1, 20261203);
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro")) << Aviso();
    EXPECT_EQ(Bobina().find("Data inicial"), std::string::npos);
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{1}));
    // The initial stock update went to the server base.
    const auto& estoque = dados.Gravados<CQHDadosAtualizacaoInicialEstoque>();
    ASSERT_EQ(estoque.size(), 1u);
    EXPECT_EQ(estoque[0].GetPonteiroECF(), kPonteiroECF);
    EXPECT_EQ(estoque[0].GetPonteiroFilial(), kFilial);
}

// The fiscal files carry the printer's type and firmware from its record:
// the opening of the day stores them, in the local base and the server's.
TEST_F(CQHAcessoECFDiaTest, AberturaGuardaIdentidadeDaImpressoraNoRegistro) {
    Prepara(20261214);
    dados.DefineRegistro(0u, *acesso->GetDadosEmissorECF());
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro")) << Aviso();
    EXPECT_EQ(dados.Chamadas("AtualizaEmissorECF"), 2);
}

TEST_F(CQHAcessoECFDiaTest, IdentidadeRecusadaNaoDesfazAberturaNemORegistro) {
    Prepara(20261214);
    dados.DefineFalha("AtualizaEmissorECF", -1);
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro")) << Aviso();
    // The failed update leaves an error behind, and ConcluiAberturaDoDia clears it; otherwise a
    // successful opening would still show a notice.
    EXPECT_EQ(Aviso(), 0u);
    EXPECT_EQ(acesso->GetDadosEmissorECF()->GetNumeroSerial(), kSerie);
    // Both records are written before the identity is updated, so its failure cannot undo them.
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{8, 1}));
}

// The COO log had no line for the X reading the day's opening prints before
// its supply (COO 3 of the tape): each has its line, the reading first.
TEST_F(CQHAcessoECFDiaTest, AberturaComSuprimentoRegistraALeituraXEASuaLinha) {
    Prepara(20261214);
    // An opening earlier in the month keeps the fiscal memory reading, and its own record, out of
    // this test.
    DefineLog(1, 1, 20261203);
    unsigned long antes = 0;
    ASSERT_TRUE(Driver().NumeroOrdemOperacao(antes));
    // A supply of 100.00 makes the opening print two documents. With the COO at n beforehand, the
    // opening's record has n + 2, and ConcluiAberturaDoDia gives the reading n + 1 and one
    // non-fiscal number less.
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CyDe(1000000), "Dinheiro")) << Aviso();
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{2, 1}));
    const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_EQ(gravados.size(), 2u);
    EXPECT_EQ(gravados[0].GetNumeroCOO(), antes + 1);
    EXPECT_EQ(gravados[1].GetNumeroCOO(), antes + 2);
    EXPECT_EQ(gravados[0].GetNumeroGNF() + 1, gravados[1].GetNumeroGNF());
    // The reading's record starts as a copy of the opening's, so whatever is not corrected
    // afterwards is equal in both.
    EXPECT_EQ(gravados[0].GetDataMovimentacao(), gravados[1].GetDataMovimentacao());
    const std::string bobina = Bobina();
    EXPECT_NE(bobina.find("LEITURA X"), std::string::npos);
}

// A slow printer's opening: the records of its X reading and its supply
// carry the time the tape printed on them, not the time after printing.
TEST_F(CQHAcessoECFDiaTest, AberturaLentaRegistraAHoraImpressaNaBobina) {
    Prepara(20261214);
    DefineLog(1, 1, 20261203);
    RelogioImpressora(20261214, 90000);
    // The delay falls within the opening command, after ExecutaAberturaDoDia has read the clock. A
    // time read once the command returned would be later than the one on the tape.
    ASSERT_TRUE(controle.DefineAtraso("AberturaDoDia", 1500));
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CyDe(1000000), "Dinheiro")) << Aviso();
    const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_EQ(gravados.size(), 2u);
    const std::string bobina = Bobina();
    for (const auto& g : gravados) {
        char coo[16];
        std::snprintf(coo, sizeof coo, "COO:%06u", g.GetNumeroCOO());
        const size_t p = bobina.find(coo);
        ASSERT_NE(p, std::string::npos) << coo;
        // Goes back from the COO to the start of its printed line; the time stands there from
        // column 11 on, eight characters long.
        const size_t linha = bobina.rfind("\r\n", p) + 2;
        char hora[16];
        const uint32_t h = g.GetHoraRegistro();
        // The record's time is a plain number: 90000 splits into 9, 0 and 0 and prints as
        // 09:00:00.
        std::snprintf(hora, sizeof hora, "%02u:%02u:%02u", h / 10000, h / 100 % 100, h % 100);
        EXPECT_EQ(bobina.substr(linha + 11, 8), hora) << bobina.substr(linha, p - linha);
        EXPECT_EQ(g.GetDataRegistro(), 20261214u);
    }
}

TEST_F(CQHAcessoECFDiaTest, ControleDoLogIlegivelRecusaAbertura) {
    Prepara(20261214);
    // The log is read before the opening command is sent. If it cannot be read, there is no
    // telling whether the month already had an opening, so the day stays closed.
    dados.DefineFalha("BuscaLogCOO", -1);
    EXPECT_FALSE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro"));
    EXPECT_EQ(Aviso(), 39u);
}

TEST_F(CQHAcessoECFDiaTest, DiaFiscalCompleto) {
    Prepara(20261214);
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro")) << Aviso();
    // The cash movements below are refused with notice 46 unless the day counts as open, and that
    // is judged from stored records: hence this call after each stage that writes some.
    Espelha();

    RelogioImpressora(20261214, 90000);
    ASSERT_TRUE(acesso->EfetuaSuprimento(CyDe(500000))) << Aviso();
    ASSERT_TRUE(acesso->EfetuaSangria(CyDe(100000))) << Aviso();
    ASSERT_TRUE(acesso->LeituraX()) << Aviso();
    Espelha();

    // A card sale; supply and withdrawal are refused while it is open.
    CQHDadosCupom cupom;
    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente("MARIA DA SILVA");
    cliente.SetCpfCnpj("123.456.789-09");
    cliente.SetEnderecoCliente("RUA A");
    cupom.AdicionaCliente(cliente);
    cupom.SetVlrTotalAPagar(CyDe(300000));
    cupom.SetDataEmissao(20261214);
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    Espelha();
    // The two refusals have different notices, 263 for the supply and 277 for the withdrawal. Both
    // come before the printer is asked for anything, and neither leaves a record in the day's list
    // checked below.
    EXPECT_FALSE(acesso->EfetuaSuprimento(CyDe(10000)));
    EXPECT_EQ(Aviso(), 263u);
    EXPECT_FALSE(acesso->EfetuaSangria(CyDe(10000)));
    EXPECT_EQ(Aviso(), 277u);
    CQHDadosCupomItem item = Item(1, 2000, 1500);
    ASSERT_TRUE(acesso->VenderItem(&item)) << Aviso();
    cupom.AdicionaItem(item);
    CQHDadosCupomPagamento pagamento;
    CQHDadosCupomFormaPagamento forma;
    forma.SetPonteiroFormaPagamento(2);
    forma.SetVlrPago(CyDe(300000));
    CQHDadosCupomTEF tef;
    // The quotes are there to be removed: the tape must show LINHA TEF 1 to 12 without them.
    for (int i = 1; i <= 12; ++i) tef.AdicionaViaCliente("LINHA \"TEF\" " + std::to_string(i));
    forma.AdicionaDadosTEF(tef);
    const uint32_t vencimentos[3] = {20270114, 20270213, 20270315};
    for (int i = 0; i < 3; ++i) {
        CQHDadosCupomParcela parcela;
        parcela.SetDataVencimento(vencimentos[i]);
        // Instalments of 10.00, 10.10 and 10.20: the differing values let the tape show that the
        // third note prints its own amount.
        parcela.SetVlrParcela(CyDe(100000 + i * 1000));
        pagamento.AdicionaParcela(parcela);
        CQHDadosCupomIndiceParcelaPagto indice;
        // The index counts from zero and ties this part of the card payment to the instalment
        // added just above.
        indice.SetIndiceParcela(static_cast<uint32_t>(i));
        indice.SetVlrRecebidoParcela(CyDe(100000 + i * 1000));
        forma.AdicionaIndiceParcela(indice);
    }
    pagamento.AdicionaFormaPagamento(forma);
    cupom.AdicionaPagamento(pagamento);
    ASSERT_TRUE(acesso->FinalizaVenda(&cupom)) << Aviso();
    Espelha();
    unsigned long coo = 0;
    ASSERT_TRUE(Driver().NumeroOrdemOperacao(coo));
    // The last document is the sale, so this is the coupon's own number. It is set before the
    // receipt and the notes are issued, and the summary map is compared with it later.
    cupom.SetNumeroCOO(static_cast<uint32_t>(coo));

    // The receipt has to be opened, filled and closed in this order, with the same coupon and
    // payment form at both ends.
    ASSERT_TRUE(acesso->AbrirComprovanteCredito(&cupom, &forma)) << Aviso();
    ASSERT_TRUE(acesso->EmitirComprovanteTEF(&tef, false, true, false)) << Aviso();
    ASSERT_TRUE(acesso->FecharComprovanteCredito(&cupom, &forma)) << Aviso();
    std::string bobina = Bobina();
    for (int i = 1; i <= 12; ++i)
        EXPECT_NE(bobina.find("LINHA TEF " + std::to_string(i)), std::string::npos) << i;
    EXPECT_EQ(bobina.find("\"TEF\""), std::string::npos);

    ASSERT_TRUE(acesso->EmitirGerencialPromissorias(&cupom)) << Aviso();
    bobina = Bobina();
    // One signature line for each instalment, so three notes.
    EXPECT_EQ(Conta(bobina, "Assinatura:"), 3u);
    EXPECT_NE(bobina.find("14/01/2027"), std::string::npos);
    EXPECT_NE(bobina.find("15/03/2027"), std::string::npos);
    EXPECT_NE(bobina.find("R$ 10,20"), std::string::npos);
    EXPECT_NE(bobina.find("MARIA DA SILVA"), std::string::npos);

    ASSERT_TRUE(acesso->ImprimeParametrizacao()) << Aviso();
    EXPECT_NE(Bobina().find("Perfis Atendidos"), std::string::npos);
    Espelha();

    // Marks where the day's records end and those of the Z begin.
    const size_t antesZ = OperacoesGravadas().size();
    RelogioImpressora(20261214, 220000);
    ASSERT_TRUE(acesso->ExecutaFechamentoDoDia(false)) << Aviso();
    const std::vector<uint16_t> ops = OperacoesGravadas();
    // ExecutaFechamentoDoDia writes 13 before the Z command and 15 at the very end; 18 and 17
    // between them come from GravarMapaResumo.
    EXPECT_EQ(std::vector<uint16_t>(ops.begin() + static_cast<long>(antesZ), ops.end()),
              (std::vector<uint16_t>{13, 18, 17, 15}));
    std::vector<uint16_t> dia(ops.begin(), ops.begin() + static_cast<long>(antesZ));
    EXPECT_EQ(dia, (std::vector<uint16_t>{8, 1, 3, 4, 2, 5, 11, 34, 33, 33, 33, 27}));
    // Every record carries the gross of the printer's last Z: none before the
    // first Z; the first one read from the printer after it (18, the records
    // after it copy it) the day's gross that the Z request read.
    const auto& registros = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_EQ(registros.size(), ops.size());
    EXPECT_EQ(registros[antesZ].GetVendaBrutaAtual().int64, CyDe(300000).int64);
    // The limit includes the request itself, which is written while the printer has not yet made a
    // Z.
    for (size_t i = 0; i <= antesZ; ++i)
        EXPECT_EQ(registros[i].GetVendaBrutaUltimaRedZ().int64, 0) << i;
    EXPECT_EQ(registros[antesZ + 1].GetVendaBrutaUltimaRedZ().int64, CyDe(300000).int64);

    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_TRUE(Driver().DadosUltimaReducaoZ(z));
    const auto& mapas = dados.Gravados<CQHDadosMapaResumo>();
    ASSERT_EQ(mapas.size(), 1u);
    const CQHDadosMapaResumo& m = mapas[0];
    EXPECT_EQ(m.GetCOOReducaoZ(), z.COO);
    EXPECT_EQ(m.GetCRZ(), z.CRZ);
    EXPECT_EQ(m.GetCRO(), z.CRO);
    EXPECT_EQ(m.GetDataMovimentacao(), z.DataMovimento);
    EXPECT_EQ(m.GetTotalizadorGeral().int64, z.GrandeTotal.int64);
    EXPECT_EQ(m.GetTotalizadorDescontoICMS().int64, z.DescontoICMS.int64);
    EXPECT_EQ(m.GetTotalizadorCancelamentoICMS().int64, z.CancelamentoICMS.int64);
    // The day had a single coupon, so it is both the first and the last.
    EXPECT_EQ(m.GetCOOCupomInicial(), coo);
    EXPECT_EQ(m.GetCOOCupomFinal(), coo);
    EXPECT_EQ(m.GetOrigem(), 1);
    // Nine fixed counters come first, then the CON and CER ones in that order; the CER check below
    // starts at 9 + QuantidadeCON for this reason.
    ASSERT_EQ(m.GetQuantidadeContador(), 9 + z.QuantidadeCON + z.QuantidadeCER);
    const uint32_t esperados[9] = {z.GNF, z.CCF, z.GRG, z.CDC, z.CFC, z.CFD, z.NCN, z.CCDC, z.CIC};
    // Paired with esperados by position, and not in rising order: the fifth counter has type 2 and
    // holds the CFC value. Reordering one array means reordering the other.
    const uint8_t tipos[9] = {1, 3, 5, 6, 2, 4, 7, 8, 9};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(m.GetRefContador(i).GetTipo(), tipos[i]);
        EXPECT_EQ(m.GetRefContador(i).GetValor(), esperados[i]) << i;
    }
    for (int i = 0; i < z.QuantidadeCER; ++i)
        EXPECT_EQ(m.GetRefContador(9 + z.QuantidadeCON + i).GetValor(), z.CER[i]);
    ASSERT_EQ(m.GetQuantidadeTotalizadorNF(), z.QuantidadeNaoFiscais);
    for (int i = 0; i < z.QuantidadeNaoFiscais; ++i) {
        EXPECT_EQ(m.GetRefTotalizadorNF(i).GetValor().int64, z.NaoFiscais[i].Valor.int64);
        EXPECT_EQ(m.GetRefTotalizadorNF(i).GetDescricao(), std::string(z.NaoFiscais[i].Descricao));
    }
    // The printer gives one list of rates, which the map splits into ICMS and ISSQN; together they
    // must account for every rate.
    EXPECT_EQ(m.GetQuantidadeTotalizadorICMS() + m.GetQuantidadeTotalizadorISSQN(),
              z.QuantidadeAliquotas);
    EXPECT_EQ(m.GetRefTotalizadorICMS(0).GetValor().int64, z.Aliquotas[0].Valor.int64);

    // Gross sales come from the Z request in the day's log.
    Espelha();
    CQHDadosMapaResumo lido;
    ASSERT_TRUE(acesso->CarregarDadosMapaResumo(&lido)) << Aviso();
    EXPECT_EQ(lido.GetVendaBruta().int64, CyDe(300000).int64);
    // Nothing was discounted or cancelled, so net and gross are both 30.00.
    EXPECT_EQ(lido.GetVendaLiquida().int64, CyDe(300000).int64);
}

TEST_F(CQHAcessoECFDiaTest, HoraDaReducaoZNoMapaEADaImpressora) {
    Prepara(20261214);
    ASSERT_TRUE(acesso->ExecutaAberturaDoDia(CY{}, "Dinheiro")) << Aviso();
    Espelha();
    // The printer's clock moves on between the Z request's record and the Z.
    ASSERT_TRUE(controle.DefineAtraso("NumeroRelatoriosGerenciais", 2000));
    ASSERT_TRUE(acesso->ExecutaFechamentoDoDia(false)) << Aviso();
    REG_VBDRIVER_DATA_HORA z{};
    ASSERT_TRUE(Driver().DataHoraUltimaReducaoZ(z));
    const auto& log = dados.Gravados<CQHDadosControleEmissorECF>();
    // Finds the record of the Z request, whose time must differ from the one the map carries.
    const auto pedido = std::find_if(log.begin(), log.end(), [](const auto& r) {
        return r.GetTipoOperacao() == 13;
    });
    ASSERT_NE(pedido, log.end());
    ASSERT_NE(pedido->GetHoraRegistro(), z.Hora) << "the test needs the two times apart";
    const auto& mapas = dados.Gravados<CQHDadosMapaResumo>();
    ASSERT_EQ(mapas.size(), 1u);
    // Date and time come from what the printer keeps about its last Z, not from the request's
    // record, which is earlier.
    EXPECT_EQ(mapas[0].GetDataEmissao(), z.Data);
    EXPECT_EQ(mapas[0].GetHoraEmissao(), z.Hora);
}

TEST_F(CQHAcessoECFDiaTest, ZRecusadaGravaTrezeEQuatorze) {
    // A fatal assertion inside a called function ends only that function; this macro ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Espelha();
    // With an emulator's serial number a refused Z is treated as made, and the closing would go on
    // to the summary map.
    ASSERT_FALSE(EhNumeroSerieEmulador(kSerie));
    ASSERT_TRUE(controle.FalhaNaChamada("FechamentoDoDia", 1, 9050));
    EXPECT_FALSE(acesso->ExecutaFechamentoDoDia(false));
    // The printer's error survives the writing of record 14, because its code is saved beforehand.
    EXPECT_EQ(Aviso(), 9050u);
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{13, 14}));
    EXPECT_TRUE(dados.Gravados<CQHDadosMapaResumo>().empty());
}

TEST_F(CQHAcessoECFDiaTest, SoVerificarNaoGravaLog) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Espelha();
    // Checking only returns after the consistency and paper checks, before the log is searched and
    // before request 13 is written.
    EXPECT_TRUE(acesso->ExecutaFechamentoDoDia(true)) << Aviso();
    EXPECT_TRUE(OperacoesGravadas().empty());
}

TEST_F(CQHAcessoECFDiaTest, MapaNaoMontadoGravaDezenove) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Espelha();
    // GravarMapaResumo is called on its own here, and the reading of the Z data fails. Record 18
    // is already written by then, and 19 marks that the map could not be put together.
    ASSERT_TRUE(controle.FalhaNaChamada("DadosUltimaReducaoZ", 1, 9050));
    EXPECT_FALSE(acesso->GravarMapaResumo());
    EXPECT_EQ(Aviso(), 295u);
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{18, 19}));
}

TEST_F(CQHAcessoECFDiaTest, MapaNaoGravadoGravaDezesseis) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Espelha();
    // The Z is made straight on the driver, so there is no 13 in the log and only the records of
    // GravarMapaResumo remain: 18, then 16 where a stored map has 17.
    ASSERT_TRUE(Driver().FechamentoDoDia());
    dados.DefineFalha("GravaMapaResumo", -1);
    EXPECT_FALSE(acesso->GravarMapaResumo());
    EXPECT_EQ(Aviso(), 181u);
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{18, 16}));
}

TEST_F(CQHAcessoECFDiaTest, LeituraXComCupomAberto) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Espelha();
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    EXPECT_FALSE(acesso->LeituraX());
    EXPECT_EQ(Aviso(), 180u);
    // Reading by CRZ goes through the same check as the X: the open coupon stops it before the
    // printer is asked to print.
    EXPECT_FALSE(acesso->ImprimirLMF(1, 2, 1, true));
    EXPECT_EQ(Aviso(), 180u);
}

TEST_F(CQHAcessoECFDiaTest, SemGavetaNaoFalaComImpressora) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    // With the printer switched off any command would fail. An emitter without a drawer returns
    // before that: opening counts as done, and the drawer is reported as not open.
    ASSERT_TRUE(controle.Desliga());
    EXPECT_TRUE(acesso->AbrirGaveta());
    EXPECT_FALSE(acesso->VerificaGavetaAberta());
}

}  // namespace
