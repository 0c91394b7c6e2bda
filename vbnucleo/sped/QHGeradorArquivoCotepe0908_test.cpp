/*
 * Checks the EFD generator from two sides. The Cotepe0908 fixture tests set up data or failures in
 * dados_, run a whole generation with Gera() and then compare the lines, the error message or the
 * files left in the folder. The second suite calls the register names, totaliser codes and item
 * kinds directly, with records built in the test. Money, quantities and rates are given as
 * integers in ten-thousandths, so 180000 is a rate of 18 percent.
 */
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"

namespace {

// With no movement in the period, the fixed registers must still appear, in this order. The
// comparison covers the file up to 9001; the rest of block 9 is checked through its counts further
// down.
TEST_F(Cotepe0908, EmptyPeriodHasEveryFixedRegisterCountedAndSigned) {
    ASSERT_TRUE(Gera()) << Erro();
    const auto linhas = Arquivo();
    std::vector<std::string> codigos;
    // A line starts with a bar, so the four characters of the register code begin at position 1.
    for (const auto& l : linhas) codigos.push_back(l.substr(1, 4));
    const std::vector<std::string> esperado = {"0000", "0001", "0005", "0015", "0100", "0990",
                                               "C001", "C990", "D001", "D990", "E001", "E100",
                                               "E110", "E116", "E990", "G001", "G990", "H001",
                                               "H005", "H990", "1001", "1010", "1990", "9001"};
    // Must be an ASSERT: the comparison below takes begin() + esperado.size(), which would run
    // past the end of a shorter vector.
    ASSERT_GE(codigos.size(), esperado.size());
    EXPECT_EQ(std::vector<std::string>(codigos.begin(), codigos.begin() + esperado.size()),
              esperado);
    EXPECT_EQ(linhas.front(),
              "|0000|008|1|01122026|31122026|Comercio   Demonstracao Ltda|11222333000181||SP|"
              "110042490114|3550308|||A|0|");
    EXPECT_EQ(Registro("0001")[0], "|0001|0|");
    EXPECT_EQ(Registro("0005")[0], "|0005|Mercado Demo|01001000|||||1133334444|11||");
    EXPECT_EQ(Registro("0015")[0], "|0015|RJ|12345678|");
    // A closing line counts itself: 0000, 0001, 0005, 0015, 0100 and 0990 make 6.
    EXPECT_EQ(Registro("0990")[0], "|0990|6|");
    // The opening line carries 1 when the block has nothing but its opening and closing lines, as
    // in C and D here, and 0 when it has content, as in E and H.
    EXPECT_EQ(Registro("C001")[0], "|C001|1|");
    EXPECT_EQ(Registro("C990")[0], "|C990|2|");
    EXPECT_EQ(Registro("D001")[0], "|D001|1|");
    EXPECT_EQ(Registro("E001")[0], "|E001|0|");
    // E001, E100, E110, E116 and E990 make 5.
    EXPECT_EQ(Registro("E990")[0], "|E990|5|");
    EXPECT_EQ(Registro("E110")[0],
              "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    // Due on the 10th of the next month: January of the next year.
    EXPECT_EQ(Registro("E116")[0], "|E116|000|0,00|10012027|144910014|||||122026|");
    EXPECT_EQ(Registro("H005")[0], "|H005|31122026|0,00|01|");
    EXPECT_EQ(Registro("H001")[0], "|H001|0|");
    EXPECT_EQ(Registro("1010")[0], "|1010|N|N|N|N|N|N|N|N|N|");
    EXPECT_EQ(Registro("1990")[0], "|1990|3|");

    // Block 9: one 9900 per register present, ascending, with true counts.
    std::map<std::string, int> contagem;
    for (const auto& c : codigos) ++contagem[c];
    const auto r9900 = Registro("9900");
    // 9900, 9990 and 9999 are in the map too, so block 9 has to list its own registers as well.
    ASSERT_EQ(r9900.size(), contagem.size());
    std::string anterior;
    for (const auto& l : r9900) {
        // The prefix "|9900|" takes six characters, so the code being counted starts at position
        // 6.
        const std::string codigo = l.substr(6, 4);
        EXPECT_EQ(l, "|9900|" + codigo + "|" + std::to_string(contagem[codigo]) + "|");
    }
    EXPECT_EQ(r9900.front().substr(6, 4), "0000");
    EXPECT_EQ(r9900.back().substr(6, 4), "9999");
    // Counts 9001, the 9900 lines and 9990; the check below adds one for 9999, which block 9 also
    // includes. With the 24 codes above plus 9900, 9990 and 9999 there are 27 lines of 9900, so
    // 9990 states 1 + 27 + 1 + 1 = 30.
    const auto bloco9 = 1 + r9900.size() + 1;
    EXPECT_EQ(Registro("9990")[0], "|9990|" + std::to_string(bloco9 + 1) + "|");
    // 9999 closes the lines and counts itself in the total.
    EXPECT_EQ(linhas.back(), "|9999|" + std::to_string(linhas.size()) + "|");
    EXPECT_TRUE(AssinaturaConfere(gerador_->GetNomeArquivo()));
}

TEST_F(Cotepe0908, NameIsLaudoDateAndTimeInTheCompanyFolder) {
    ASSERT_TRUE(Gera());
    const auto gerados = Gerados();
    ASSERT_EQ(gerados.size(), 1u);
    EXPECT_EQ(std::filesystem::path(gerador_->GetNomeArquivo()).filename(), gerados[0]);
    // Ten characters of laudo, eight of date, six of time and four of extension: 28 in all.
    EXPECT_EQ(gerados[0].size(), 10u + 8 + 6 + 4);
    EXPECT_EQ(gerados[0].substr(gerados[0].size() - 4), ".txt");
}

// A generation killed before its rename left its staging file, and the
// staging file's temporary, beside the fiscal files for good.
TEST_F(Cotepe0908, NextGenerationRemovesStagingFilesOfStoppedOnes) {
    // The first run serves to learn the laudo prefix and the folder. Its file is then removed, so
    // that what remains at the end comes from the leftovers and the second run.
    ASSERT_TRUE(Gera()) << Erro();
    const std::string primeiro = Gerados().at(0);
    const std::string laudo = primeiro.substr(0, 10);
    const auto pasta = std::filesystem::path(gerador_->GetNomeArquivo()).parent_path();
    std::filesystem::remove(pasta / primeiro);
    // The leftovers are dated an hour back, like files of a run long over.
    const auto antigo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto deixa = [&](const std::string& nome) {
        std::ofstream(pasta / nome) << "|0000|";
        std::filesystem::last_write_time(pasta / nome, antigo);
    };
    deixa(laudo + "20261215101500.txt.assinando");
    deixa(laudo + "20261215101501.txt.assinando.Ab12Cd");
    // Not this kind's: a check report's temporary and another laudo's.
    deixa("VbPivo_CHECK_15122026101500.txt.Ab12Cd");
    deixa("OUTROLAUDO20261215101500.txt.assinando");

    ASSERT_TRUE(Gera()) << Erro();
    const auto gerados = Gerados();
    // Sets make the comparison independent of the order in which the folder is listed.
    const std::set<std::string> restantes(gerados.begin(), gerados.end());
    const std::set<std::string> esperados = {
        "OUTROLAUDO20261215101500.txt.assinando", "VbPivo_CHECK_15122026101500.txt.Ab12Cd",
        std::filesystem::path(gerador_->GetNomeArquivo()).filename().string()};
    EXPECT_EQ(restantes, esperados);
}

// H010 of 2,5 units at 3,3333: VL_ITEM 8,33 (8,33325 truncated); H005 sums it.
TEST_F(Cotepe0908, InventoryItemValueIsTruncatedAndSummed) {
    // 25000 is 2.5 units, printed in H010 as 2,500.
    Inventario(25000);
    ASSERT_TRUE(Gera()) << Erro();
    ASSERT_EQ(Registro("H010").size(), 1u);
    EXPECT_EQ(Registro("H010")[0], "|H010|P0007|UN|2,500|3,333300|8,33|0|||0|");
    EXPECT_EQ(Registro("H005")[0], "|H005|31122026|8,33|01|");
    // The item brings its unit and its product into block 0, one line each, although the test asks
    // for neither.
    EXPECT_EQ(Registro("0190")[0], "|0190|UN|Unidade|");
    EXPECT_EQ(Registro("0200").size(), 1u);
    EXPECT_EQ(Registro("0200")[0].substr(0, 17), "|0200|P0007||||UN");
}

// Follows a payment through its links: position 1 leads to the coupon, the coupon to payment form
// 3, and the form to administrator 9, whose code C1009 must come out in 1600. The paid 125000 is
// 12,50.
TEST_F(Cotepe0908, CardPaymentsAddUpPerAdministrator) {
    CQHDadosFormaPagto credito;
    credito.SetPonteiroFormaPagto(3);
    credito.SetPonteiroAdminSacado(9);
    credito.SetTipoContaAdminSacado(1);
    dados_->DefineRegistro(3u, credito);
    CQHDadosCliente administradora;
    administradora.SetCodigo("C1009");
    administradora.SetNome("Administradora Alfa");
    administradora.SetBrasil(1);
    administradora.SetTipoPessoa('J');
    dados_->DefineRegistro(9u, administradora);
    CQHDadosCupom cupom;
    cupom.SetSituacao(1);
    cupom.SetTipoOrigem(1);
    CQHDadosCupomFormaPagamento uso;
    uso.SetPonteiroFormaPagamento(3);
    uso.SetVlrPago(V(125000));
    CQHDadosCupomPagamento pagamento;
    pagamento.AdicionaFormaPagamento(uso);
    cupom.AdicionaPagamento(pagamento);
    dados_->DefineRegistro(1u, cupom);
    // The position found by the coupon search has to match key 1, under which the coupon was
    // stored above; without it the coupon would not be reached.
    _REG_QH_POSICAO_CUPOMPS p{};
    p.Posicao = 1;
    dados_->posicoesCupom.push_back(p);
    ASSERT_TRUE(Gera()) << Erro();
    // The seventh indicator turns to S because 1600 is present; in the empty period it is N.
    EXPECT_EQ(Registro("1010")[0], "|1010|N|N|N|N|N|N|S|N|N|");
    EXPECT_EQ(Registro("1600"), std::vector<std::string>{"|1600|C1009|12,50|0,00|"});
    // The administrator is a participant of block 0.
    EXPECT_EQ(Registro("0150").size(), 1u);
    // One more than in the empty period, for the 1600 line.
    EXPECT_EQ(Registro("1990")[0], "|1990|4|");
}

// Each block's read failing stops the generation before anything is written.
TEST_F(Cotepe0908, FailedReadInEachBlockGivesFalseAndNoFile) {
    for (const char* operacao :
         {"LeFilial", "BuscaListaNotaFiscal", "BuscaPonteirosCupomFiscal", "BuscaMapaResumo",
          "BuscaSaldoEstoquePeriodo", "GetDadosAtoCotepe"}) {
        SCOPED_TRACE(operacao);
        // Takes away the failure set in the previous pass, so that a single operation fails at a
        // time.
        dados_->LimpaRoteiro();
        dados_->DefineFalha(operacao, E_FAIL);
        EXPECT_FALSE(Gera());
        EXPECT_TRUE(Gerados().empty());
    }
    // Here the block reads succeed and a lookup fails instead: the stock item needs its unit of
    // measure, and no unit records are left. Without the item the unit would not be asked for.
    dados_->LimpaRoteiro();
    Inventario(10000);
    dados_->RemoveRegistros<CQHDadosUnidadeMedida>();
    EXPECT_FALSE(Gera());
    EXPECT_TRUE(Gerados().empty());
}

// A local base answers the invoice, Ato COTEPE and stock reads with a warning
// and no data; an EFD file built on that would be wrong.
TEST_F(Cotepe0908, NotOfferedWarningFailsTheGeneration) {
    // op indexes the operation table, which gives both the name to script and the warning that
    // operation answers with.
    for (auto op : {OperacaoAcesso_BuscaListaNotaFiscal, OperacaoAcesso_GetDadosAtoCotepe,
                    OperacaoAcesso_BuscaSaldoEstoquePeriodo}) {
        SCOPED_TRACE(kOperacoesAcesso[op].nome);
        dados_->LimpaRoteiro();
        dados_->DefineAviso(kOperacoesAcesso[op].nome, kOperacoesAcesso[op].avisoLocal);
        EXPECT_FALSE(Gera());
        // The message tells this case apart from a failed write, which the signature test below
        // expects as kMensagemArquivo.
        EXPECT_EQ(Erro(), G::kMensagemNaoOferecida);
        EXPECT_TRUE(Gerados().empty());
    }
}

TEST_F(Cotepe0908, BranchWithoutAccountantWritesNoFile) {
    // The read still finds a record, though an empty one, so the refusal depends on its contents
    // and not on a failed operation.
    dados_->DefineRegistro(1u, CQHDadosAtoCotepe());
    EXPECT_FALSE(Gera());
    EXPECT_TRUE(Gerados().empty());
}

// The file appears only signed: a failed signature leaves no file at all,
// neither under its name nor half-written beside it.
TEST_F(Cotepe0908, FailedSignatureLeavesNoFile) {
    SemChave();
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), G::kMensagemArquivo);
    EXPECT_TRUE(Gerados().empty());
}

// A second generation by the same object starts from empty lists and counts.
TEST_F(Cotepe0908, SecondGenerationStartsEmpty) {
    ASSERT_TRUE(Gera());
    G::REG_PARAMETROS p{};
    p.PonteiroFilial = 1;
    p.DataInicial = 20261201;
    p.DataFinal = 20261231;
    p.Perfil = 'A';
    p.Finalidade = 1;
    const auto primeiro = Arquivo();
    ASSERT_TRUE(gerador_->GerarArquivo(p));
    const auto segundo = Arquivo();
    // The same lines, the 9900 counts included.
    EXPECT_EQ(segundo, primeiro);
}

// Inicializa accepts the code and returns 0; the refusal comes from GerarArquivo. The code would
// lead out of its folder if it were used as a path.
TEST_F(Cotepe0908, RefusedCompanyCodeWritesNothing) {
    gerador_ = std::make_unique<G>();
    ASSERT_EQ(gerador_->Inicializa("../X", 1, 1), 0);
    G::REG_PARAMETROS p{};
    p.PonteiroFilial = 1;
    p.DataInicial = 20261201;
    p.DataFinal = 20261231;
    p.Perfil = 'A';
    EXPECT_FALSE(gerador_->GerarArquivo(p));
    EXPECT_TRUE(Gerados().empty());
}

// Internal ids and register names are separate numberings: id 4171 is register 1600, while 1600 is
// not an id and gives an empty name. AdicionaLinha follows the same rule, refusing 1234 and
// accepting 1301.
TEST(CQHGeradorArquivoCotepe0908Codigos, RegisterNamesAndUnknownIds) {
    EXPECT_EQ(G::GetNomeRegistro(101), "0000");
    EXPECT_EQ(G::GetNomeRegistro(1551), "C195");
    EXPECT_EQ(G::GetNomeRegistro(4171), "1600");
    EXPECT_EQ(G::GetNomeRegistro(4601), "9999");
    EXPECT_EQ(G::GetNomeRegistro(1600), "");
    EXPECT_EQ(G::GetNomeRegistro(4701), "");
    G gerador;
    EXPECT_FALSE(AcessoCotepe0908::AdicionaLinha(gerador, "|X|", 1234));
    EXPECT_TRUE(AcessoCotepe0908::AdicionaLinha(gerador, "|C100|", 1301));
}

// The rate 123450 is 12.3450 percent and must give 1234, which shows the last two digits being
// cut. Kind 1 has no code and gives an empty string.
TEST(CQHGeradorArquivoCotepe0908Codigos, TotaliserCodesByKind) {
    const struct {
        uint8_t tipo, sequencia;
        int64_t aliquota;
        const char* codigo;
    } casos[] = {{2, 1, 0, "OPNF"},
                 {3, 1, 0, "DO"},
                 {4, 1, 0, "AO"},
                 {5, 1, 0, "Can-O"},
                 {1, 1, 0, ""},
                 {6, 1, 180000, "01T1800"},
                 {6, 3, 75000, "03T0750"},
                 {6, 1, 123450, "01T1234"},
                 {7, 1, 0, "I1"},
                 {8, 1, 0, "N1"},
                 {9, 1, 0, "F1"},
                 {10, 1, 0, "DT"},
                 {11, 1, 0, "AT"},
                 {12, 1, 0, "Can-T"},
                 {13, 2, 50000, "02S0500"},
                 {14, 1, 0, "IS1"},
                 {15, 1, 0, "NS1"},
                 {16, 1, 0, "FS1"},
                 {17, 1, 0, "DS"},
                 {18, 1, 0, "AS"},
                 {19, 1, 0, "Can-S"}};
    for (const auto& c : casos) {
        CQHDadosMapaResumoTotalizador t;
        t.SetTipo(c.tipo);
        t.SetSequencia(c.sequencia);
        t.SetAliquota(V(c.aliquota));
        // The cast prints the kind as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(G::GetCodigoTotalizador(t), c.codigo) << int(c.tipo);
    }
}

// Twelve fixed totalisers and one rate make 13. Those the map was given no value for are in the
// list as well, so positions 11 and 12 are the last fixed one and the first rate.
TEST(CQHGeradorArquivoCotepe0908Codigos, FixedTotalisersComeFirstWithSequenceOne) {
    CQHDadosMapaResumo mapa;
    mapa.SetTotalizadorSubstituicaoICMS(V(0));
    mapa.SetTotalizadorIsencaoICMS(V(5000));
    CQHDadosMapaResumoTotalizador t01;
    t01.SetTipo(6);
    t01.SetSequencia(1);
    t01.SetAliquota(V(180000));
    mapa.AdicionaTotalizadorICMS(t01);
    T_Lista<CQHDadosMapaResumoTotalizador> lista;
    G::GetTotalizadoresPernitentes(lista, mapa);
    ASSERT_EQ(lista.GetQuantidade(), 13);
    EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(0)), "F1");  // a zero value is still there
    EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(1)), "I1");
    EXPECT_EQ(lista.GetRef(1).GetValor().int64, 5000);
    EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(11)), "Can-S");
    EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(12)), "01T1800");
}

// The cancelled rows keep situation 'T' or 'S' and still give 12 and 19, so cancellation wins. A
// plain 'S' situation on a service falls to the rate kind 13.
TEST(CQHGeradorArquivoCotepe0908Codigos, ItemKindByProductAndTaxSituation) {
    const struct {
        char produto, situacao;
        uint8_t situacaoItem, tipo;
    } casos[] = {{'P', 'T', 1, 6},  {'P', 'F', 1, 9},  {'P', 'I', 1, 7},  {'P', 'N', 1, 8},
                 {'P', 'T', 2, 12}, {'S', 'S', 1, 13}, {'S', 'F', 1, 16}, {'S', 'I', 1, 14},
                 {'S', 'N', 1, 15}, {'S', 'S', 2, 19}};
    for (const auto& c : casos) {
        CQHDadosProdutoServico produto;
        produto.SetTipoProdutoServico(static_cast<uint8_t>(c.produto));
        CQHDadosCupomItem item;
        item.SetSituacaoTributaria(static_cast<uint8_t>(c.situacao));
        item.SetSituacaoItem(c.situacaoItem);
        EXPECT_EQ(G::GetTipoTotalizador(item, produto), c.tipo) << c.produto << c.situacao;
    }
}

}  // namespace
