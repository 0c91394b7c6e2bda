/*
 * Checks the PAF records file generator in two ways: its static code tables and line formatter
 * directly, and whole generated files through a fixture. The fixture fills an in-memory store with
 * a branch, a printer, a product and a payment form. A test then adds the day's coupons, payment
 * values, logs or stock and calls Gera, which runs a new generator over that store and leaves it
 * in gerador_. Tipo and Erro read that generator's file and last error, so they need a Gera before
 * them. Lines are compared by fixed character positions, so a changed field width shifts the
 * offsets after it.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "test/support/AcessoTeste.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/AcessoPAFTeste.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

namespace {

using G = CQHGeradorArquivoRegistrosPAF;
using T = CQHDadosMapaResumoTotalizador;

// Amounts, quantities and rates share one scale of four decimals: V(20000) is 2.00 and, as a rate,
// V(120000) is 12.00 %.
CY V(int64_t decimilesimos) { return CyDe(decimilesimos); }

class RegistrosPAF : public PastaFiscalTeste {
protected:
    // Year, month, day as one number. The records print it in this order, while the file name
    // turns it round to day, month, year.
    static constexpr uint32_t kDia = 20261214;

    // Stores what a file needs besides movement: branch, printer 1, unit, product, payment form
    // and stock control. The tests rely on these being record 1 of their kind and add only what
    // they check.
    void SetUp() override {
        PastaFiscalTeste::SetUp();
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        // The lambda holds its own shared_ptr, so each back end it makes reads the same records
        // the test writes through dados_, and the store stays alive while the factory is
        // installed.
        CQHAcesso::DefineFabricaBackEnd([d](bool) -> std::unique_ptr<CQHAcessoBase> {
            auto a = std::make_unique<AcessoPAFTeste>(d);
            a->dados = d;
            return a;
        });
        CQHDadosFilial filial;
        // Stored with its punctuation on purpose: the U1 check expects the bare digits
        // 12345678000190.
        filial.SetPonteiroFilial(1);
        filial.SetCnpjCpf("12.345.678/0001-90");
        filial.SetInscricaoEstadual("111.222.333");
        filial.SetRazaoSocial("Loja Demo");
        filial.SetEstado("SP");
        dados_->DefineRegistro(1u, filial);
        Impressora(1, "ECF-A-0001");
        CQHDadosUnidadeMedida un;
        un.SetCodigo("UN");
        // These 3 decimals, with the 2 of the product's unit value, fit the "32" that the D4 test
        // expects just before the kind of change.
        un.SetCasasDecimais(3);
        dados_->DefineRegistro(1u, un);
        CQHDadosProdutoServico produto;
        produto.SetCodigoProdutoServicoVelmo("P001");
        produto.SetNomeProdutoServico("Arroz");
        produto.SetPonteiroUnidadeMedida(1);
        produto.SetCasasDecimaisValorUnitario(2);
        produto.SetTipoProdutoServico('P');
        dados_->DefineRegistro(1u, produto);
        CQHDadosFormaPagto dinheiro;
        dinheiro.SetPonteiroFormaPagto(1);
        dinheiro.SetDescricao("Dinheiro");
        dados_->DefineRegistro(1u, dinheiro);
        CQHDadosCtrlEstoque controle;
        controle.SetPonteiroECF(1);
        dados_->DefineRegistro(1u, controle);
    }
    // The factory is set through a static call and would outlive the test, handing this test's
    // records to the next one, so it is cleared before the base class tears down.
    void TearDown() override {
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        PastaFiscalTeste::TearDown();
    }

    // Stores a printer under its own number. Calling it again with a number in use replaces that
    // printer, which the long-serial test uses to change printer 1.
    void Impressora(uint32_t numero, const std::string& serie) {
        CQHDadosEmissorECF ecf;
        ecf.SetPonteiroECF(numero);
        ecf.SetPonteiroFilial(1);
        ecf.SetNumeroSerial(serie);
        ecf.SetModelo("MODELO");
        ecf.SetCNIEE(123456);
        ecf.SetMFAdicional(' ');
        dados_->DefineRegistro(numero, ecf);
    }
    // Stores a coupon with one taxed item at 12 %, paid in full with form 1, and returns a copy.
    // COO and CCF get the same number. Changes to the returned copy reach the generator only when
    // the test stores it again.
    CQHDadosCupom Cupom(uint32_t posicao, uint32_t ecf, uint32_t coo, CY total) {
        CQHDadosCupom c;
        c.SetPonteiroEmissorECF(ecf);
        c.SetNumeroCOO(coo);
        c.SetNumeroCCF(coo);
        c.SetDataEmissao(kDia);
        c.SetSituacao(1);
        c.SetVlrTotalItens(total);
        c.SetVlrTotalAPagar(total);
        c.SetVlrTotalRecebido(total);
        CQHDadosCupomItem item;
        item.SetNumeroItem(1);
        item.SetPonteiroProdutoServicoChave(1);
        // A quantity of 1.00 lets the unit value, the item's final value and the coupon total all
        // be the same amount.
        item.SetQuantidade(V(10000));
        item.SetVlrUnitario(total);
        item.SetVlrFinalItem(total);
        item.SetSituacaoTributaria('T');
        item.SetCodigoAliquota("1");
        item.SetAliquota(V(120000));
        c.AdicionaItem(item);
        CQHDadosCupomFormaPagamento forma;
        forma.SetPonteiroFormaPagamento(1);
        forma.SetVlrPago(total);
        CQHDadosCupomPagamento pagamento;
        pagamento.AdicionaFormaPagamento(forma);
        c.AdicionaPagamento(pagamento);
        dados_->DefineRegistro(posicao, c);
        // The position entry ties the day to the record number. To change a stored coupon, store
        // it again with DefineRegistro or edit it in place, since a second call here for the same
        // position would list it twice.
        _REG_QH_POSICAO_CUPOMPS p{};
        p.DataPosicao = kDia;
        p.Posicao = posicao;
        dados_->posicoesCupom.push_back(p);
        return c;
    }
    // A2 is added up from these records and not from the coupons: in the two-printer test, values
    // of 7.00 and 3.00 give 10.00 although the only coupon is of 3.00.
    void Valor(uint32_t numero, uint32_t ecf, CY valor) {
        CQHDadosValorFormaPagamento v;
        v.SetPonteiroECF(ecf);
        v.SetDataMovimento(kDia);
        v.SetPonteiroFormaPgto(1);
        v.SetValorBaixado(valor);
        dados_->DefineRegistro(numero, v);
    }

    // Runs one generation for kDia alone. Printer 0 stands for all printers of the branch. The
    // previous generator is destroyed here, so a test that needs its file name or text must copy
    // them before calling again.
    bool Gera(uint32_t ecf = 1) {
        gerador_ = std::make_unique<G>();
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and
        // cannot be used in a function that returns bool.
        EXPECT_EQ(gerador_->Inicializa("DEMO", 1, 1), 0);
        REG_QH_PARAMETROS_REGISTROS_PAF p{};
        p.PonteiroFilial = 1;
        p.PonteiroECF = ecf;
        p.DataInicial = kDia;
        p.DataFinal = kDia;
        return gerador_->GerarArquivo(p, nullptr);
    }
    // Reads the file from disk again on each call and keeps the lines that start with the given
    // kind, in file order, so the tests can check sorting by index.
    std::vector<std::string> Tipo(const std::string& tipo) {
        std::vector<std::string> r;
        for (const std::string& l : Linhas(LeTudo(gerador_->GetNomeArquivo())))
            if (l.rfind(tipo, 0) == 0) r.push_back(l);
        return r;
    }
    // Valid only after Gera or another assignment of gerador_, which is null until then.
    uint32_t Erro() { return gerador_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    // Must stay declared before dados_, whose initialiser calls it: members are initialised in the
    // order of their declaration.
    CInstalaAcessoTeste instala_;
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
    std::unique_ptr<G> gerador_;
};

// Kinds with a rate build their code from sequence, letter and rate in hundredths: kind 6,
// sequence 3 and 7.00 % give "03" + "T" + "0700". The other known kinds have fixed codes, and the
// rest, with 20 just past the last one, give an empty text.
TEST(CQHGeradorArquivoRegistrosPAFCodigos, TotaliserCodesByKind) {
    const struct {
        uint8_t tipo, sequencia;
        int64_t aliquota;
        const char* codigo;
    } casos[] = {{2, 1, 0, "OPNF"},
                 {3, 1, 0, ""},
                 {4, 1, 0, ""},
                 {5, 1, 0, ""},
                 {1, 1, 0, ""},
                 {6, 3, 70000, "03T0700"},
                 {7, 1, 0, "I1"},
                 {8, 1, 0, "N1"},
                 {9, 1, 0, "F1"},
                 {10, 1, 0, "DT"},
                 {11, 1, 0, "AT"},
                 {12, 1, 0, "Can-T"},
                 {13, 1, 20000, "01S0200"},
                 {14, 1, 0, "IS1"},
                 {15, 1, 0, "NS1"},
                 {16, 1, 0, "FS1"},
                 {17, 1, 0, "DS"},
                 {18, 1, 0, "AS"},
                 {19, 1, 0, "Can-S"},
                 {20, 1, 0, ""}};
    for (const auto& c : casos) {
        T t;
        t.SetTipo(c.tipo);
        t.SetSequencia(c.sequencia);
        t.SetAliquota(V(c.aliquota));
        // The cast makes gtest print the kind as a number, as a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(G::GetCodigoTotalizador(t), c.codigo) << int(c.tipo);
    }
}

// The item's code "1" is padded to two digits to take the form of an R03 code. For 'I' and 'F' the
// rate code and the rate still set on the item have no effect.
TEST(CQHGeradorArquivoRegistrosPAFCodigos, ItemRateCodeIsZeroFilledToMatchR03) {
    CQHDadosCupomItem item;
    item.SetSituacaoTributaria('T');
    item.SetCodigoAliquota("1");
    item.SetAliquota(V(120000));
    EXPECT_EQ(G::GetCodigoTotalizador(item), "01T1200");
    item.SetAliquota(V(123456));  // 12.3456 %: hundredths, the rest dropped
    EXPECT_EQ(G::GetCodigoTotalizador(item), "01T1234");
    item.SetSituacaoTributaria('I');
    EXPECT_EQ(G::GetCodigoTotalizador(item), "I1");
    item.SetSituacaoTributaria('F');
    EXPECT_EQ(G::GetCodigoTotalizador(item), "F1");
}

// Runs past 35, the last type with a class, so the types around and between the ranges are shown
// to give an empty text.
TEST(CQHGeradorArquivoRegistrosPAFCodigos, COOLogClassesAndChangeKinds) {
    for (uint16_t tipo = 0; tipo < 40; ++tipo) {
        const char* esperado = (tipo == 1 || tipo == 3 || tipo == 4 || tipo == 12) ? "CN"
                               : ((tipo >= 25 && tipo <= 33) || tipo == 35)        ? "RG"
                               : tipo == 34                                        ? "CC"
                                                                                   : "";
        EXPECT_EQ(G::GetDenominacaoLogCOO(tipo), esperado) << tipo;
    }
    EXPECT_EQ(G::GetTipoAlteracao(1), 'I');
    EXPECT_EQ(G::GetTipoAlteracao(2), 'A');
    EXPECT_EQ(G::GetTipoAlteracao(3), ' ');
    EXPECT_EQ(G::GetTipoAlteracao(4), 'E');
}

// The twelve fixed totalisers and OPNF are listed even when they are zero, so an empty summary
// still gives 13 entries, with OPNF at index 12.
TEST(CQHGeradorArquivoRegistrosPAFCodigos, SummaryWithoutRatesGivesThirteenTotalisers) {
    CQHDadosMapaResumo mapa;
    T_Lista<T> lista;
    G::GetTotalizadoresMapaResumo(lista, mapa);
    ASSERT_EQ(lista.GetQuantidade(), 13);
    EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(0)), "AT");
    EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(12)), "OPNF");
}

// Each total has a value of its own, so two swapped fields would show. The order is fixed: the
// twelve totals in ICMS and ISSQN pairs, then the ICMS rates, the ISSQN rates, and OPNF last, 16
// entries here.
TEST(CQHGeradorArquivoRegistrosPAFCodigos, SummaryTotalisersInOrderWithTheirOwnValues) {
    CQHDadosMapaResumo mapa;
    mapa.SetTotalizadorAcrescimoICMS(V(10000));
    mapa.SetTotalizadorAcrescimoISSQN(V(20000));
    mapa.SetTotalizadorDescontoICMS(V(30000));
    mapa.SetTotalizadorDescontoISSQN(V(40000));
    mapa.SetTotalizadorCancelamentoICMS(V(50000));
    mapa.SetTotalizadorCancelamentoISSQN(V(60000));
    mapa.SetTotalizadorIsencaoICMS(V(70000));
    mapa.SetTotalizadorIsencaoISSQN(V(80000));
    mapa.SetTotalizadorSubstituicaoICMS(V(90000));
    mapa.SetTotalizadorSubstituicaoISSQN(V(100000));
    mapa.SetTotalizadorNaoIncidenciaICMS(V(110000));
    mapa.SetTotalizadorNaoIncidenciaISSQN(V(120000));
    auto rate = [](uint8_t tipo, uint8_t sequencia, int64_t aliquota, int64_t valor) {
        T t;
        t.SetTipo(tipo);
        t.SetSequencia(sequencia);
        t.SetAliquota(V(aliquota));
        t.SetValor(V(valor));
        return t;
    };
    mapa.AdicionaTotalizadorICMS(rate(6, 1, 180000, 130000));
    mapa.AdicionaTotalizadorICMS(rate(6, 3, 70000, 140000));
    mapa.AdicionaTotalizadorISSQN(rate(13, 1, 20000, 150000));
    // The non-fiscal totalisers add up into OPNF; the NF discount is not one.
    mapa.AdicionaTotalizadorNF(rate(3, 1, 0, 5000));
    mapa.AdicionaTotalizadorNF(rate(4, 2, 0, 7000));
    // Far larger than the others, so adding it by mistake would turn the expected 12000 of OPNF
    // into 1011999.
    mapa.SetTotalizadorDescontoNF(V(999999));
    const struct {
        const char* codigo;
        int64_t valor;
    } esperado[] = {{"AT", 10000},       {"AS", 20000},       {"DT", 30000},       {"DS", 40000},
                    {"Can-T", 50000},    {"Can-S", 60000},    {"I1", 70000},       {"IS1", 80000},
                    {"F1", 90000},       {"FS1", 100000},     {"N1", 110000},      {"NS1", 120000},
                    {"01T1800", 130000}, {"03T0700", 140000}, {"01S0200", 150000}, {"OPNF", 12000}};
    T_Lista<T> lista;
    G::GetTotalizadoresMapaResumo(lista, mapa);
    ASSERT_EQ(lista.GetQuantidade(), static_cast<int>(std::size(esperado)));
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        EXPECT_EQ(G::GetCodigoTotalizador(lista.GetRef(i)), esperado[i].codigo) << i;
        EXPECT_EQ(lista.GetRef(i).GetValor().int64, esperado[i].valor) << esperado[i].codigo;
    }
}

// Covers both ends of the uint8_t range and the gap at 3, which is blank although its neighbours
// have letters.
TEST(CQHGeradorArquivoRegistrosPAFCodigos, ChangeKindsOutsideTheTableAreBlank) {
    const std::pair<uint8_t, char> casos[] = {{0, ' '}, {1, 'I'}, {2, 'A'}, {3, ' '},
                                              {4, 'E'}, {5, ' '}, {6, ' '}, {255, ' '}};
    for (const auto& [tipo, letra] : casos)
        EXPECT_EQ(G::GetTipoAlteracao(tipo), letra) << int(tipo);
}

// 12.3456 with 2 decimals in 6 digits gives 001234, -2.5 with 3 decimals in 4 digits gives 2500,
// and the text is cut to AB. The "X1" given to the constructor is not part of GetLinha.
TEST(CLinhaRegistroPAF, ValuesAreCutNotRoundedAndLoseTheirSign) {
    CQHGeradorArquivo::Leiaute l;
    const CampoPAF campos[] = {{1, 6}, {2, 4}, {3, 2}};
    CLinhaRegistroPAF::Carrega(l, campos);
    CLinhaRegistroPAF linha(l, "X1");
    linha.Valor(1, V(123456), 2).Valor(2, V(-25000), 3).Texto(3, "ABC");
    EXPECT_EQ(linha.GetLinha(), "0012342500AB");
    // Zero means that no field overflowed. A text that is cut, like field 3, does not count as
    // one.
    EXPECT_EQ(linha.GetCampoLargo(), 0);
}

// The number of the overflowing field is kept while later fields are filled: field 8 fits, yet
// GetCampoLargo still answers 7.
TEST(CLinhaRegistroPAF, AValueWiderThanItsFieldIsMarkedNotCut) {
    CQHGeradorArquivo::Leiaute l;
    const CampoPAF campos[] = {{7, 4}, {8, 3}};
    CLinhaRegistroPAF::Carrega(l, campos);
    CLinhaRegistroPAF linha(l, "R04");
    linha.Valor(7, V(1000000), 2).Numero(8, 5);  // 100.00 needs 5 digits
    EXPECT_EQ(linha.GetCampoLargo(), 7);
    EXPECT_NE(CLinhaRegistroPAF::TextoCampoLargo(7, "R04").find("R04"), std::string::npos);
}

// The coupons are stored in reverse, COO 11 before COO 10, so the CCF order found in R04 must come
// from the generator's own sorting.
TEST_F(RegistrosPAF, OnePrinterDayWritesEveryKindSortedAndSigned) {
    Cupom(2, 1, 11, V(50000));
    Cupom(1, 1, 10, V(20000));
    Valor(1, 1, V(70000));
    ASSERT_TRUE(Gera()) << Erro();
    const std::string nome = gerador_->GetNomeArquivo();
    // The name joins the CNIEE 123456, the serial and the day. The folder DEMO is the first
    // argument Gera gives to Inicializa.
    EXPECT_EQ(nome, instalacao_ + "/Arquivos-Eletronicos/DEMO/123456ECF-A-000114122026.txt");
    EXPECT_TRUE(AssinaturaConfere(nome));
    const std::map<std::string, size_t> larguras = {
        {"U1", 94}, {"A2", 48}, {"E3", 84}, {"R01", 310}, {"R04", 191}, {"R05", 268}, {"R07", 106}};
    for (const auto& [tipo, largura] : larguras) {
        const auto linhas = Tipo(tipo);
        // Without this check, a kind with no lines would pass the width loop below unnoticed.
        ASSERT_FALSE(linhas.empty()) << tipo;
        for (const std::string& l : linhas) EXPECT_EQ(l.size(), largura) << tipo;
    }
    const auto r04 = Tipo("R04");
    ASSERT_EQ(r04.size(), 2u);
    EXPECT_EQ(r04[0].substr(46, 6), "000010");  // CCF order
    EXPECT_EQ(Tipo("U1")[0].substr(2, 14), "12345678000190");
    // Item code matches an R03 code form.
    EXPECT_EQ(Tipo("R05")[0].substr(223, 7), "01T1200");
    // Kind 2, day 8, payment form padded to 25, one digit and 12 digits of cents make the 48
    // characters. The 700 is the 7.00 stored by Valor.
    EXPECT_EQ(Tipo("A2")[0],
              "A2"
              "20261214"
              "Dinheiro                 "
              "1"
              "000000000700");
    // A second generator on the same data writes the same bytes but the EAD.
    const std::string primeiro = LeTudo(nome);
    ASSERT_TRUE(Gera());
    EXPECT_EQ(LeTudo(nome), primeiro);
}

// Both values fall on the same day and payment form, so they join in one A2 line: 7.00 + 3.00 =
// 10.00, written as 1000 cents. The coupon exists only on printer 2.
TEST_F(RegistrosPAF, TwoPrintersMergeTheDaysMeansOfPaymentInA2) {
    Impressora(2, "ECF-B-0002");
    Valor(1, 1, V(70000));
    Valor(2, 2, V(30000));
    Cupom(1, 2, 10, V(30000));
    ASSERT_TRUE(Gera(0)) << Erro();
    const auto a2 = Tipo("A2");
    ASSERT_EQ(a2.size(), 1u);
    // Character 36 is where the amount starts, after the 2 of the kind, 8 of the day, 25 of the
    // form and 1 digit.
    EXPECT_EQ(a2[0].substr(36), "000000001000");
    // Only the printer with movement has an R01, and names the file.
    const auto r01 = Tipo("R01");
    ASSERT_EQ(r01.size(), 1u);
    EXPECT_EQ(r01[0].substr(3, 10), "ECF-B-0002");
    EXPECT_NE(gerador_->GetNomeArquivo().find("ECF-B-0002"), std::string::npos);
}

// The item's code is the one the day's Z printed: the ERP's rate code "04"
// of the ISS at 5% is the printer's fifth totaliser.
TEST_F(RegistrosPAF, ItemCodeIsTheCodeOfTheZsTotaliserOfItsRate) {
    // The day's summary for printer 1 supplies the totalisers that the items are matched against.
    CQHDadosMapaResumo mapa;
    mapa.SetPonteiroECF(1);
    mapa.SetPonteiroFilial(1);
    mapa.SetDataMovimentacao(kDia);
    // The coupon item has code "1" and 12 %, which is the second totaliser here, so it becomes
    // "02T1200". The service item has code "04" and 5 %, which is the fifth, so it becomes
    // "05S0500". The sequence therefore comes from the rate found here and not from the item's own
    // code.
    const struct {
        uint8_t tipo, sequencia;
        int64_t aliquota;
    } aliquotas[] = {{6, 1, 180000}, {6, 2, 120000}, {6, 3, 70000}, {6, 4, 250000}, {13, 5, 50000}};
    for (const auto& a : aliquotas) {
        T t;
        t.SetTipo(a.tipo);
        t.SetSequencia(a.sequencia);
        t.SetAliquota(V(a.aliquota));
        (a.tipo == 13 ? mapa.AdicionaTotalizadorISSQN(t) : mapa.AdicionaTotalizadorICMS(t));
    }
    dados_->DefineRegistro(1u, mapa);
    CQHDadosCupom cupom = Cupom(1, 1, 10, V(20000));
    // The movement date links the coupon to its summary. Coupon 2 has the same printer and issue
    // date but no movement date, and so falls back on its own rate code.
    cupom.SetDataMovimentacao(kDia);
    // Copied from the first item to keep its product, quantity and values. Only what decides the
    // code changes, along with the item number.
    CQHDadosCupomItem servico = cupom.GetItem(0);
    servico.SetNumeroItem(2);
    servico.SetSituacaoTributaria('S');
    servico.SetCodigoAliquota("04");
    servico.SetAliquota(V(50000));
    cupom.AdicionaItem(servico);
    // Replaces record 1 without a new position entry, so the coupon is still found once.
    dados_->DefineRegistro(1u, cupom);
    // A coupon of a day without a Z keeps the code of its rate code.
    Cupom(2, 1, 11, V(30000));
    ASSERT_TRUE(Gera()) << Erro();
    std::vector<std::string> r03;
    for (const std::string& l : Tipo("R03")) r03.push_back(l.substr(52, 7));
    std::vector<std::string> r05;
    for (const std::string& l : Tipo("R05")) r05.push_back(l.substr(223, 7));
    EXPECT_EQ(r05, (std::vector<std::string>{"02T1200", "05S0500", "01T1200"}));
    // Only the first two items belong to a coupon with a summary. The third code, "01T1200", has
    // no counterpart in R03 and is left out.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(std::find(r03.begin(), r03.end(), r05[i]), r03.end()) << r05[i];
}

// Each log gets the same GNF, GRG and CDC numbers whatever its type, so a zero in the expected
// line shows that the generator left the number out for that class.
TEST_F(RegistrosPAF, COOLogGivesR06OnlyForItsThreeClasses) {
    // GRG only on a management report, CDC only on a credit voucher.
    const struct {
        uint16_t tipo;
        const char* denominacao;  // null: no line
        const char* grg;
        const char* cdc;
    } casos[] = {
        {1, "CN", "000000", "0000"},  {2, nullptr, "", ""},  // reading X
        {3, "CN", "000000", "0000"},  {4, "CN", "000000", "0000"},  {12, "CN", "000000", "0000"},
        {13, nullptr, "", ""},  // closing of the day
        {25, "RG", "000008", "0000"}, {33, "RG", "000008", "0000"}, {34, "CC", "000000", "0009"},
        {35, "RG", "000008", "0000"}, {36, nullptr, "", ""},
    };
    uint32_t numero = 1;
    std::vector<std::string> esperado;
    for (const auto& c : casos) {
        CQHDadosControleEmissorECF log;
        log.SetPonteiroECF(1);
        log.SetTipoOperacao(c.tipo);
        // Always three digits, 101 to 136, so the "000" put before it below gives the six digits
        // of the field and also tells which type a line came from.
        log.SetNumeroCOO(100 + c.tipo);
        log.SetNumeroGNF(7);
        log.SetNumeroGRG(8);
        log.SetNumeroCDC(9);
        log.SetDataMovimentacao(kDia);
        log.SetDataRegistro(kDia);
        // A time of 08:00:00 held as a number without its leading zero, which the line must
        // restore as 080000.
        log.SetHoraRegistro(80000);
        dados_->DefineRegistro(numero++, log);
        if (c.denominacao)
            esperado.push_back("000" + std::to_string(100 + c.tipo) + "000007" + c.grg + c.cdc +
                               c.denominacao + "20261214080000");
    }
    ASSERT_TRUE(Gera()) << Erro();
    std::vector<std::string> r06;
    for (const std::string& l : Tipo("R06")) {
        EXPECT_EQ(l.size(), 84u);
        // The common head has 46 characters: 3 of the kind, 21 of serial and additional MF letter,
        // 20 of model and 2 digits. The 38 that follow complete the 84.
        EXPECT_EQ(l.substr(0, 46), "R06ECF-A-0001           MODELO              01");
        r06.push_back(l.substr(46));
    }
    EXPECT_EQ(r06, esperado);
}

// The sign comes from the stored quantity before it is cut to three decimals, so -0.0001 gives a
// minus followed by zeros, while an exact zero gets a plus.
TEST_F(RegistrosPAF, StockBalanceSignTable) {
    const struct {
        int64_t quantidade;
        const char* campos;  // sign and quantity
    } casos[] = {{-25000, "-000002500"},
                 {0, "+000000000"},
                 {123456, "+000012345"},  // 12.3456: the fourth decimal dropped
                 {-1, "-000000000"}};
    for (const auto& c : casos) {
        // Leaves one balance per round, as each round expects exactly one E2 line from its own
        // generation.
        dados_->RemoveRegistros<CQHDadosSaldoEstoque>();
        CQHDadosSaldoEstoque saldo;
        saldo.SetPonteiroProdutoServicoChave(1);
        saldo.SetQuantidadeAtual(V(c.quantidade));
        dados_->DefineRegistro(1u, saldo);
        ASSERT_TRUE(Gera()) << Erro();
        const auto e2 = Tipo("E2");
        ASSERT_EQ(e2.size(), 1u) << c.quantidade;
        EXPECT_EQ(e2[0].substr(86), c.campos) << c.quantidade;
    }
}

// Bit 4 of the item's situation decides the cancellation: 4 and 6 give S, 2 gives N. The kind of
// change is looked up apart from it, so a cancelled item can still carry an A.
TEST_F(RegistrosPAF, D4KindOfChangeAndCancellationByTheLogsOwnBits) {
    const struct {
        uint8_t tipo, situacao;
        const char* fim;  // cancellation indicator ... kind of change
    } casos[] = {{1, 0, "N32I"}, {2, 4, "S32A"}, {3, 2, "N32 "}, {4, 6, "S32E"}, {0, 0, "N32 "}};
    CQHDadosPVDAV dav;
    dav.SetNumeroSequencial(5);
    dav.SetDataGravacao(kDia);
    // Grows by one second per log, so the last digit of the time in each line equals its index and
    // proves that the logs keep their order.
    uint32_t hora = 100000;
    for (const auto& c : casos) {
        CQHDadosPVDAVLog log;
        log.SetPonteiroProdutoServicoChave(1);
        log.SetTipoAlteracao(c.tipo);
        log.SetSituacaoItem(c.situacao);
        log.SetDataAlteracao(kDia);
        log.SetHoraAlteracao(hora++);
        dav.AdicionaLog(log);
    }
    dados_->DefineRegistro(1u, dav);
    ASSERT_TRUE(Gera()) << Erro();
    const auto d4 = Tipo("D4");
    ASSERT_EQ(d4.size(), std::size(casos));
    for (size_t i = 0; i < d4.size(); ++i) {
        EXPECT_EQ(d4[i].size(), 200u);
        EXPECT_EQ(d4[i].substr(0, 29),
                  "D40000000000005"
                  "20261214"
                  "10000" +
                      std::to_string(i));
        EXPECT_EQ(d4[i].substr(196), casos[i].fim) << i;
    }
}

TEST_F(RegistrosPAF, CancelledCouponsReverseWhatWasPaidOrWriteNothing) {
    Cupom(1, 1, 10, V(20000));
    Cupom(2, 1, 11, V(30000));
    // Edits the stored coupons in place, so their position entries stay as they are.
    auto& cupons = dados_->Armazem<CQHDadosCupom>().porNumero;
    cupons[1].SetSituacao(2);  // cancelled after payment
    cupons[2].SetSituacao(2);  // cancelled before payment
    // The payment form of 3.00 stays on the coupon; only the received total is zero, and that
    // alone must keep R07 from being written.
    cupons[2].SetVlrTotalRecebido(V(0));
    ASSERT_TRUE(Gera()) << Erro();
    const auto r04 = Tipo("R04");
    ASSERT_EQ(r04.size(), 2u);
    // Subtotal, discount, kind, addition, kind, net total, cancelled.
    EXPECT_EQ(r04[0].substr(66, 57),
              "00000000000200"
              "0000000000000"
              "V"
              "0000000000000"
              "V"
              "00000000000200"
              "S");
    EXPECT_EQ(r04[1].substr(66, 57),
              "00000000000000"
              "0000000000000"
              "V"
              "0000000000000"
              "V"
              "00000000000000"
              "S");
    EXPECT_EQ(Tipo("R05").size(), 2u);
    const auto r07 = Tipo("R07");
    ASSERT_EQ(r07.size(), 1u);
    EXPECT_EQ(r07[0].substr(46, 6), "000010");
    EXPECT_EQ(r07[0].substr(79),
              "0000000000200"
              "S"
              "0000000000200");
}

// Printer 0 asks for the branch's whole list, so it is the empty list that must fail, not the
// search for one given printer.
TEST_F(RegistrosPAF, BranchWithoutPrintersFailsWith385) {
    dados_->RemoveRegistros<CQHDadosEmissorECF>();
    EXPECT_FALSE(Gera(0));
    EXPECT_EQ(Erro(), 385u);
}

// The same bit as the issued-DAVs file's D3.
TEST_F(RegistrosPAF, D3CancelledItemIsTheStoredCancelledBit) {
    // Only 4, 5 and 6 have bit 4 set. The values 1 to 3 cover the two lower bits, alone and
    // together, which must not count as a cancellation.
    const struct {
        uint8_t situacao;
        char indicador;
    } casos[] = {{1, 'N'}, {2, 'N'}, {3, 'N'}, {4, 'S'}, {5, 'S'}, {6, 'S'}};
    CQHDadosPVDAV dav;
    dav.SetNumeroSequencial(9);
    dav.SetDataGravacao(kDia);
    for (const auto& c : casos) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(1);
        item.SetSituacaoItem(c.situacao);
        dav.AdicionaItem(item);
    }
    dados_->DefineRegistro(1u, dav);
    ASSERT_TRUE(Gera()) << Erro();
    const auto d3 = Tipo("D3");
    ASSERT_EQ(d3.size(), std::size(casos));
    for (size_t i = 0; i < d3.size(); ++i)
        EXPECT_EQ(d3[i][193], casos[i].indicador) << int(casos[i].situacao);
}

// Missing texts are filled with blanks and missing numbers with zeros, so the lines keep their
// full width. The client's 40 blanks start at 158 and the 14 zeros at 198, which ends D2 at 212.
// The log has no date or time and still gets its D4 line.
TEST_F(RegistrosPAF, DAVWithoutClientGivesBlanksAndZeros) {
    CQHDadosPVDAV dav;
    dav.SetNumeroSequencial(77);
    dav.SetDataGravacao(kDia);
    dav.SetTitulo("ORCAMENTO");
    CQHDadosPVDAVItem item;
    item.SetPonteiroProdutoServicoChave(1);
    dav.AdicionaItem(item);
    CQHDadosPVDAVLog log;
    log.SetPonteiroProdutoServicoChave(1);
    log.SetTipoAlteracao(2);
    dav.AdicionaLog(log);
    dados_->DefineRegistro(1u, dav);
    ASSERT_TRUE(Gera()) << Erro();
    const auto d2 = Tipo("D2");
    ASSERT_EQ(d2.size(), 1u);
    EXPECT_EQ(d2[0].size(), 212u);
    EXPECT_EQ(d2[0].substr(158, 40), std::string(40, ' '));
    EXPECT_EQ(d2[0].substr(198), std::string(14, '0'));
    EXPECT_EQ(d2[0].substr(16, 20), std::string(20, ' '));
    EXPECT_EQ(Tipo("D3")[0].size(), 196u);
    EXPECT_EQ(Tipo("D4")[0].size(), 200u);
    EXPECT_EQ(Tipo("D4")[0].back(), 'A');
}

TEST_F(RegistrosPAF, NotOfferedDAVListFailsInsteadOfLeavingDOut) {
    // The notice comes from the operations table itself, so the test keeps matching if the table's
    // value changes.
    dados_->DefineAviso("BuscaPVDAV", kOperacoesAcesso[OperacaoAcesso_BuscaPVDAV].avisoLocal);
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), 323u);
}

// One digit more than the 14 that R04 gives its totals. The whole generation must fail, with no
// cut amount written.
TEST_F(RegistrosPAF, AmountWiderThanItsFieldStopsTheFileWith800) {
    Cupom(1, 1, 10, V(10'000'000'000'000'000));  // a trillion: 15 digits with cents
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), CLinhaRegistroPAF::kMensagemCampoLargo);
    EXPECT_EQ(gerador_->GetConexoes()->GetUltimoErro()->GetCampoErro(), 13009);
}

// The second coupon makes the new content differ from the old one. Otherwise an overwritten file
// could still compare equal and hide the loss.
TEST_F(RegistrosPAF, FailedSignatureKeepsThePreviousFile) {
    Cupom(1, 1, 10, V(20000));
    ASSERT_TRUE(Gera());
    const std::string nome = gerador_->GetNomeArquivo();
    const std::string anterior = LeTudo(nome);
    Cupom(2, 1, 11, V(30000));
    SemChave();
    EXPECT_FALSE(Gera());
    EXPECT_EQ(LeTudo(nome), anterior);
    EXPECT_FALSE(std::filesystem::exists(nome + ".assinando"));
}

// Killed between the staging file's write and its rename, a generation
// leaves that write's temporary; the next generation removes it.
TEST_F(RegistrosPAF, TemporaryLeftByAKilledGenerationIsRemovedByTheNext) {
    // This first run is needed for its path: the child process and the search for leftovers both
    // depend on the name of the final file.
    Cupom(1, 1, 10, V(20000));
    ASSERT_TRUE(Gera()) << Erro();
    const std::filesystem::path caminho = gerador_->GetNomeArquivo();
    const std::string preparo = caminho.filename().string() + ".assinando";
    // Matches by prefix, because the temporary's name carries a suffix after ".assinando" that the
    // test cannot know.
    auto restos = [&] {
        std::vector<std::filesystem::path> r;
        for (const auto& e : std::filesystem::directory_iterator(caminho.parent_path())) {
            if (e.path().filename().string().rfind(preparo, 0) == 0) r.push_back(e.path());
        }
        return r;
    };
    {
        // The fault ends the process that hits it, so the generation runs in a child and the test
        // goes on to check what was left behind.
        Filho filho([&](Filho&) -> int {
            // Steps are counted only for the staging path, so other files written by the
            // generation do not move the point where it stops.
            InjecaoFalhas::Vigia({caminho.string() + ".assinando"});
            // Step 0 starts the staging file's write, step 1 is before its rename.
            InjecaoFalhas::Arma(1, InjecaoFalhas::Falha::Morte);
            Gera();
            return 0;
        });
        ASSERT_EQ(filho.Termina(), InjecaoFalhas::kCodigoMorte) << filho.Fim();
    }
    const auto deixados = restos();
    ASSERT_EQ(deixados.size(), 1u);
    // The killed run ended before the next began.
    std::filesystem::last_write_time(deixados[0], std::filesystem::last_write_time(deixados[0]) -
                                                      std::chrono::seconds(1));
    ASSERT_TRUE(Gera()) << Erro();
    EXPECT_TRUE(restos().empty());
}

// A generation killed while it wrote left its staging file's temporary
// beside the file for good; the next one for the printer removes what any
// of its generations left, of every date, and nothing else.
TEST_F(RegistrosPAF, NextGenerationRemovesTheStagingFilesOfStoppedOnes) {
    Cupom(1, 1, 10, V(20000));
    ASSERT_TRUE(Gera()) << Erro();
    const std::filesystem::path caminho = gerador_->GetNomeArquivo();
    const auto pasta = caminho.parent_path();
    const std::string arquivo = caminho.filename().string();
    const std::string impressora = arquivo.substr(0, arquivo.size() - 12);  // date, ".txt"
    // All the planted files get this same age, the foreign ones included, so those that survive do
    // so because of their names and not because they are recent.
    const auto antigo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto deixa = [&](const std::string& nome) {
        std::ofstream(pasta / nome) << "U1";
        std::filesystem::last_write_time(pasta / nome, antigo);
    };
    // The names cover the same day with a suffix, another day without one, and another day with
    // one.
    const std::vector<std::string> restos = {arquivo + ".assinando.Ab12Cd",
                                             impressora + "01122026.txt.assinando",
                                             impressora + "02122026.txt.assinando.Zz9Yy8"};
    for (const auto& r : restos) deixa(r);
    // Each name misses in one way: another printer's code at the start, no ".assinando", and a
    // date of four digits instead of eight.
    const std::vector<std::string> alheios = {"ZZ9999" + impressora.substr(6) +
                                                  "01122026.txt.assinando",
                                              impressora + "01122026.txt.Ab12Cd",
                                              impressora + "0112.txt.assinando"};
    for (const auto& a : alheios) deixa(a);

    ASSERT_TRUE(Gera()) << Erro();
    for (const auto& r : restos) EXPECT_FALSE(std::filesystem::exists(pasta / r)) << r;
    for (const auto& a : alheios) EXPECT_TRUE(std::filesystem::exists(pasta / a)) << a;
    EXPECT_TRUE(std::filesystem::exists(caminho));
}

// The first run succeeds although form 9 is not registered, which shows that an invoice outside
// situation N is skipped before its payment forms are looked up. The same invoice in situation N
// must fail.
TEST_F(RegistrosPAF, InvoicesOnlyInSituationNAndUnknownFormFailsWith721) {
    CQHDadosNotaFiscal nota;
    nota.SetSituacao('C');
    nota.SetDataEmissao(kDia);
    CQHDadosNotaFiscalFatura fatura;
    fatura.SetPonteiroVelmoFormaPagamento(9);
    fatura.SetValorParcela(V(10000));
    nota.AdicionaFatura(fatura);
    dados_->DefineRegistro(1u, nota);
    ASSERT_TRUE(Gera()) << Erro();
    EXPECT_TRUE(Tipo("A2").empty());
    nota.SetSituacao('N');
    dados_->DefineRegistro(1u, nota);
    dados_->RemoveRegistros<CQHDadosFormaPagto>();
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), 721u);
}

// The last 14 characters of the 20-character serial are GHIJ0123456789, and with a CNIEE of 0 the
// file name has no code before them.
TEST_F(RegistrosPAF, AGivenPrinterReplacesTheBranchAndALongSerialKeepsItsTail) {
    Impressora(1, "ABCDEFGHIJ0123456789");
    CQHDadosEmissorECF ecf = dados_->Armazem<CQHDadosEmissorECF>().porNumero[1];
    ecf.SetCNIEE(0);
    dados_->DefineRegistro(1u, ecf);
    // Gera is not used because it hides its parameters, and this test must read the branch back
    // from p after the call.
    gerador_ = std::make_unique<G>();
    ASSERT_EQ(gerador_->Inicializa("DEMO", 1, 1), 0);
    REG_QH_PARAMETROS_REGISTROS_PAF p{};
    p.PonteiroFilial = 9;  // replaced by the printer's branch
    p.PonteiroECF = 1;
    p.DataInicial = p.DataFinal = kDia;
    ASSERT_TRUE(gerador_->GerarArquivo(p, nullptr)) << Erro();
    EXPECT_EQ(p.PonteiroFilial, 1u);
    // No identification code for an unknown printer: the serial's last 14.
    EXPECT_EQ(std::filesystem::path(gerador_->GetNomeArquivo()).filename(),
              "GHIJ012345678914122026.txt");
}

// The 86 characters before the balance, 1 of sign and 9 of quantity make the 96. The sign has its
// own place, so -2.5 becomes a minus and 000002500.
TEST_F(RegistrosPAF, StockBalanceSignStandsApart) {
    CQHDadosSaldoEstoque negativo;
    negativo.SetPonteiroProdutoServicoChave(1);
    negativo.SetQuantidadeAtual(V(-25000));
    dados_->DefineRegistro(1u, negativo);
    ASSERT_TRUE(Gera()) << Erro();
    const auto e2 = Tipo("E2");
    ASSERT_EQ(e2.size(), 1u);
    EXPECT_EQ(e2[0].size(), 96u);
    EXPECT_EQ(e2[0].substr(86), "-000002500");
}

}  // namespace
