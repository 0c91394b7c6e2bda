// The coupon group on small bases: the walk of the thirteen kinds, and one
// table per record kind for the edge cases of its rules.

#include "vbnucleo/check/QHCheckCupom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/CheckTeste.h"
#include "vbnucleo/registros/QHDadosCupom.h"

namespace {

using L = std::vector<std::string>;
// Written as year, month, day in one number. The same day stands in the date fields of the
// records, in the file names and in the expected day line, so it must change together with kSufixo
// and the literal in Quadro.
constexpr uint32_t kDia = 20261214;
const std::string kSufixo = "20261214.DAT";

// The labels in the order in which the group walks the kinds. Quadro builds the expected output
// from this list, so a changed order or spelling in the group shows up as a failed comparison.
const char* const kRotulos[] = {"cupom fiscal",
                                "cupom espelho",
                                "cupom item",
                                "cupom item lote",
                                "cupom pagamento",
                                "cupom parcela",
                                "cupom forma pagamento",
                                "cupom índice parcela pagamento",
                                "cupom TEF",
                                "cupom cheque",
                                "cupom dados cliente",
                                "cupom nota fiscal",
                                "cupom movimento caixa"};

// strncpy fills the rest of the field with zeros, which the text rules need: stray bytes after the
// terminator would be reported. The size comes from the array itself, so a pointer is refused by
// the compiler. A text as long as the field would leave no terminator.
template <size_t N>
void Texto(char (&campo)[N], const char* texto) {
    std::strncpy(campo, texto, N);
}

// A coupon that passes its rules on the day SetUp writes. Each reference set here points to
// position 1, since the master and child files hold one record apiece. COO 5 is the number in the
// day's log. The invoice link stays 0 because that day file is empty, and the message position is
// filled in by SetUp.
REG_QH_CUPOM Cupom() {
    REG_QH_CUPOM r{};
    r.VlrTotalItens.int64 = r.VlrTotalAPagar.int64 = 10000;
    r.NumeroCOO = 5;
    r.PonteiroEmissorECF = 1;
    r.DataMovimentacao = r.DataEmissao = r.DataGravacao = kDia;
    r.HoraEmissao = r.HoraGravacao = 101500;
    r.PonteiroFilial = r.PonteiroUsuario = 1;
    r.PonteiroItem = r.QuantidadeItem = 1;
    r.PonteiroPagamento = r.QuantidadePagamento = 1;
    r.PonteiroItemEspelho = r.QuantidadeItemEspelho = 1;
    r.PonteiroDadosCliente = 1;
    r.TipoOrigem = 1;
    return r;
}

// The batch position is left at 0, as the day's batch file has no records. Two decimals is the
// lower end of the accepted range of 2 to 3. The record carries an MD5, so it must be stamped
// after its last change.
REG_QH_CUPOM_ITEM Item() {
    REG_QH_CUPOM_ITEM r{};
    r.Quantidade.int64 = r.VlrUnitario.int64 = r.VlrTotalItem.int64 = r.VlrFinalItem.int64 = 10000;
    r.PonteiroProdutoServicoChave = 1;
    Texto(r.CodigoAliquota, "T18,00");
    r.SituacaoItem = 1;
    r.TipoProdutoServico = 'P';
    r.CasasDecimaisValorUnitario = 2;
    r.IndicadorIAT = 'A';
    r.SituacaoTributaria = 'T';
    return r;
}

// One instalment and one payment form, both at position 1. Raising a count to 3 makes the list run
// past its one-record file, which the payment table uses.
REG_QH_CUPOM_PAGAMENTO Pagamento() {
    REG_QH_CUPOM_PAGAMENTO r{};
    r.VlrAPagar.int64 = r.VlrTotalAPagar.int64 = 10000;
    r.PonteiroCondicaoPagamento = 1;
    r.PonteiroParcela = r.QuantidadeParcela = 1;
    r.PonteiroListaFormaPagamento = r.QuantidadeFormaPagamento = 1;
    return r;
}

REG_QH_CUPOM_PARCELA Parcela() {
    REG_QH_CUPOM_PARCELA r{};
    r.VlrParcela.int64 = 10000;
    r.DataVencimento = kDia;
    return r;
}

// This form refers to a TEF record, a cheque and an instalment index at once, so that one healthy
// record exercises all three kinds of child. The flags left at 0 are accepted values.
REG_QH_CUPOM_FORMA_PAGAMENTO Forma() {
    REG_QH_CUPOM_FORMA_PAGAMENTO r{};
    r.PonteiroFormaPagamento = 1;
    r.PonteiroDadosTEF = r.QuantidadeDadosTEF = 1;
    r.PonteiroDadosCheque = 1;
    r.PonteiroIndiceParcela = r.QuantidadeIndiceParcela = 1;
    r.TipoPagamento = 1;
    return r;
}

REG_QH_CUPOM_INDICE_PARCELA_PAGTO Indice() {
    REG_QH_CUPOM_INDICE_PARCELA_PAGTO r{};
    r.VlrRecebidoParcela.int64 = 10000;
    return r;
}

// The original value equals the total here; the table also tries 0 and -1. The control code has
// two characters on purpose: clearing the first leaves the second behind the terminator. The
// situation and the financing kind stay at 0, which is accepted.
REG_QH_CUPOM_TEF Tef() {
    REG_QH_CUPOM_TEF r{};
    r.ValorTotal.int64 = r.ValorOriginal.int64 = 10000;
    r.DataComprovante = kDia;
    r.HoraComprovante = 101400;
    Texto(r.RedeAdquirente, "REDE");
    Texto(r.NSU, "123");
    Texto(r.CodigoAutenticacao, "A1");
    Texto(r.CodigoAutorizacao, "B2");
    Texto(r.CodigoControle, "C3");
    Texto(r.NomeCartaoAdministradora, "CARTAO");
    r.Comando = 1;
    return r;
}

// The withdrawal user, date and time are filled although the withdrawn flag is 0, which shows that
// they are tolerated before a withdrawal. The telephone and the three text positions stay empty
// and give no line.
REG_QH_CUPOM_CHEQUE Cheque() {
    REG_QH_CUPOM_CHEQUE r{};
    r.VlrRecebido.int64 = 10000;
    r.DataEmissao = r.DataVencimento = r.DataRetirada = kDia;
    r.PonteiroUsuario = 1;
    r.HoraRetirada = 120000;
    Texto(r.CodigoBanco, "001");
    Texto(r.NumeroAgencia, "1234");
    Texto(r.NumeroConta, "5678");
    Texto(r.NumeroCheque, "9");
    Texto(r.CpfCnpj, "12345678909");
    Texto(r.DigitoAgencia, "1");
    Texto(r.DigitoConta, "2");
    r.TipoPessoa = 'F';
    return r;
}

// Name and address positions stay at 0, so this client rests on its CPF/CNPJ, state and person
// kind alone.
REG_QH_CUPOM_DADOS_CLIENTE Cliente() {
    REG_QH_CUPOM_DADOS_CLIENTE r{};
    Texto(r.CpfCnpj, "12345678909");
    Texto(r.UF, "SP");
    r.TipoPessoa = 'J';
    return r;
}

// Kind 2 is one of the four accepted values. The printer position points to the single ECF record
// made by SetUp.
REG_QH_CUPOM_MOVIMENTO_CAIXA Movimento() {
    REG_QH_CUPOM_MOVIMENTO_CAIXA r{};
    r.VlrAcumulado.int64 = 10000;
    r.PonteiroECF = 1;
    r.Data = kDia;
    r.Tipo = 2;
    return r;
}

REG_QH_CUPOM_ESPELHO Espelho() {
    REG_QH_CUPOM_ESPELHO r{};
    r.IndiceItem = 1;
    r.TipoMovimentacao = 1;
    return r;
}

// The walk of one healthy day: per kind its start line, the day line, the
// lines given for it (an empty file warns), its end line.
L Quadro(const std::map<std::string, L>& dentro = {}) {
    // The leading digit of a line is the message type: 0 for an error, 1 for a warning, 2 for the
    // lines around a file and its days, 3 for those around the section.
    L linhas{"3 Início seção CUPOM."};
    for (const char* rotulo : kRotulos) {
        linhas.push_back(std::string("2 Início arquivo ") + rotulo + ".");
        linhas.push_back("2 Movimentos do dia 20261214.");
        const std::string r = rotulo;
        // SetUp writes no records for these two kinds, so their files exist but are empty, and the
        // healthy walk carries a warning for each.
        const bool vazio = r == "cupom item lote" || r == "cupom nota fiscal";
        const auto achado = dentro.find(r);
        if (achado != dentro.end()) {
            // Lines given for a kind take the place of the empty-file warning, they are not added
            // to it. A test that passes lines for an empty kind must include the warning itself if
            // it expects one.
            linhas.insert(linhas.end(), achado->second.begin(), achado->second.end());
        } else if (vazio) {
            linhas.push_back("1 Arquivo está vazio.");
        }
        linhas.push_back(std::string("2 Fim arquivo ") + rotulo + ".");
    }
    linhas.push_back("3 Fim seção CUPOM.\n");
    return linhas;
}

// Builds one complete day in which the references between files resolve, then hands over the check
// object. The walk tests call Executa and damage files; the rule tables call Rotina and alter a
// single record in memory, while its children are still read from the files written here.
class CupomTest : public CheckTeste {
protected:
    void SetUp() override {
        CheckTeste::SetUp();
        // The master files get one record each, which makes position 1 valid and anything higher a
        // position past the end, as in the case with branch 9.
        CriaArquivosBuffer<CQHArqBufferFilial>(&CQHArqBufferFilial::ArqFilial, 1);
        CriaArquivosBuffer<CQHArqBufferUsuario>(&CQHArqBufferUsuario::ArqUsuario, 1);
        CriaArquivosBuffer<CQHArqBufferECF>(&CQHArqBufferECF::ArqEmissoraECF, 1);
        CriaArquivosBuffer<CQHArqBufferCondicaoPagto>(&CQHArqBufferCondicaoPagto::ArqCondicaoPagto,
                                                      1);
        CriaArquivosBuffer<CQHArqBufferFormaPagto>(&CQHArqBufferFormaPagto::ArqFormaPagto, 1);
        CriaArquivosBuffer<CQHArqBufferProdutoServico>(
            &CQHArqBufferProdutoServico::ArqProdutoServicoChave, 1);
        // The day's COO log holds the number 5 alone. The coupon fixture uses it, and the COO
        // cases rely on 7, 1234, 501 and 701 being absent from it.
        std::vector<REG_QH_LOG_COO> logs(1);
        logs[0].NumeroCOO = 5;
        GravaRegistros("QHCOO" + kSufixo, logs);
        // The day's files as the system makes them, then one text.
        CriaArquivosBuffer<CQHArqBufferCupom>(&CQHArqBufferCupom::ArqCupomCupom, 0, kDia, true);
        {
            // The text has to be written through the buffer, since its position is known only once
            // it is stored. The inner block ends the buffer's life, after an explicit close,
            // before the records are written and the check opens the same files.
            CQHArqBufferCupom buffer;
            ASSERT_EQ(buffer.Inicializa(kEmpresa, 1, 1), 0);
            ASSERT_EQ(buffer.AbrirPeriodo(kDia, 'G', true), 0);
            ASSERT_EQ(buffer.ArqCupomTexto.GravaTexto("mensagem", &texto_), 0);
            ASSERT_EQ(buffer.Fechar(), 0);
        }
        // This is the one coupon with a message, so the walk also follows a text reference. The
        // position must be set before stamping, because a later change would no longer match the
        // record's MD5.
        REG_QH_CUPOM cupom = Cupom();
        cupom.PonteiroMensagem = static_cast<uint64_t>(texto_);
        // Coupon and item are stamped because their records carry an MD5; the other kinds are
        // written as they are. The batch and invoice link files are left as created, without
        // records, which Quadro counts on.
        GravaRegistros("QHCXCF" + kSufixo, std::vector{Carimbado(cupom)});
        GravaRegistros("QHCXES" + kSufixo, std::vector{Espelho()});
        GravaRegistros("QHCXIT" + kSufixo, std::vector{Carimbado(Item())});
        GravaRegistros("QHCXPG" + kSufixo, std::vector{Pagamento()});
        GravaRegistros("QHCXPC" + kSufixo, std::vector{Parcela()});
        GravaRegistros("QHCXFP" + kSufixo, std::vector{Forma()});
        GravaRegistros("QHCXIP" + kSufixo, std::vector{Indice()});
        GravaRegistros("QHCXTF" + kSufixo, std::vector{Tef()});
        GravaRegistros("QHCXCH" + kSufixo, std::vector{Cheque()});
        GravaRegistros("QHCXCL" + kSufixo, std::vector{Cliente()});
        GravaRegistros("QHCXMC" + kSufixo, std::vector{Movimento()});
        // Reference faults are set to come out as errors, which is why the expected lines for bad
        // positions start with 0.
        check_.TipoMensagemReferencia = CQHDadosTipoMensagem::kErro;
        Prepara(&check_);
    }

    // The filter is zeroed first, so the coupon group is the one selected. Passing 0 gives the
    // test in which nothing runs.
    _REG_QH_FILTRO_CHECKPS Filtro(uint8_t cupom = 1) {
        _REG_QH_FILTRO_CHECKPS filtro{};
        filtro.Cupom = cupom;
        return filtro;
    }

    // The lines one record routine gives on a record at position 1 of the day.
    template <class R>
    L Rotina(void (CQHCheckCupom::*rotina)(const uint8_t*), const R& registro) {
        // The list is emptied so that lines of an earlier case do not leak into this one. The day
        // must be set because the routines open their children's files for it, and the position
        // set here is the number that appears in "Registro na posição 1".
        lista_.RemoveTodos();
        check_.PeriodoAtual = kDia;
        check_.PosicaoRegistro = 1;
        (check_.*rotina)(reinterpret_cast<const uint8_t*>(&registro));
        return Linhas();
    }

    // One object serves all the cases of a test, so its state carries over from one to the next;
    // Rotina resets the lines, the day and the position.
    CQHCheckCupom check_;
    int64_t texto_ = 0;
};

// Even the section's start and end lines are missing, so the filter is consulted before anything
// is written.
TEST_F(CupomTest, AZeroFilterByteGivesNothing) {
    EXPECT_EQ(check_.Executa(Filtro(0)), 0);
    EXPECT_TRUE(Linhas().empty());
}

// Compares the whole output, so an extra line from any of the records written by SetUp fails the
// test. The two warnings for empty files belong to the expected frame.
TEST_F(CupomTest, AHealthyDayGivesOnlyTheFrameOfTheThirteenKinds) {
    EXPECT_EQ(check_.Executa(Filtro()), 0);
    EXPECT_EQ(Linhas(), Quadro());
}

// A name without a day is no day file; an unopenable day file ends its
// kind's walk, and the next kind follows.
TEST_F(CupomTest, AnUnopenableItemDayFileEndsOnlyTheItemWalk) {
    // Neither name is taken as a day file: the first has no day at all, the second has eight
    // letters where the digits belong. The coupon and item kinds must pass over them without a
    // line.
    Grava(Dados("QHCXCF.DAT"), std::string(312, '\0'));
    Grava(Dados("QHCXITABCDEFGH.DAT"), std::string(360, '\0'));
    // A link to a target that does not exist is listed in the directory but cannot be opened. It
    // sits between two good days, so the walk meets it after the 14th and before the 16th.
    std::filesystem::create_symlink(Dados("nada"), Dados("QHCXIT20261215.DAT"));
    GravaRegistros("QHCXIT20261216.DAT", std::vector{Carimbado(Item())});
    EXPECT_EQ(check_.Executa(Filtro()), 0);
    const L linhas = Linhas();
    const auto inicio = std::find(linhas.begin(), linhas.end(), "2 Início arquivo cupom item.");
    ASSERT_NE(inicio, linhas.end());
    // Six lines cover the item kind and the start of the next. The 15th gives the failure without
    // a day line of its own, the 16th is not reached although its file is good, and the batch kind
    // then starts as usual.
    EXPECT_EQ(L(inicio, inicio + 6),
              (L{"2 Início arquivo cupom item.", "2 Movimentos do dia 20261214.",
                 "0 Falha ao abrir arquivo.", "2 Fim arquivo cupom item.",
                 "2 Início arquivo cupom item lote.", "2 Movimentos do dia 20261214."}));
}

// The item day file removed: the coupons of that day cannot open the day's
// files for their children, and nothing is made again.
TEST_F(CupomTest, ARemovedItemDayFileFailsTheCouponsThatReachIt) {
    // The day's files are opened together, so one missing file fails every reference into them,
    // not just those to items.
    std::filesystem::remove(Dados("QHCXIT" + kSufixo));
    EXPECT_EQ(check_.Executa(Filtro()), 0);
    // The counts follow the references filled in the fixtures. The coupon has five: message,
    // items, payments, mirror and client data. The payment has two, instalments and forms; the
    // form has three, TEF, cheque and index. Cheque and client data have text positions of 0, so
    // they add no line.
    L esperadas = Quadro({{"cupom fiscal", L(5, "0 Falha ao abrir arquivo.")},
                          {"cupom pagamento", L(2, "0 Falha ao abrir arquivo.")},
                          {"cupom forma pagamento", L(3, "0 Falha ao abrir arquivo.")}});
    // The item kind has no day left.
    const auto item = std::find(esperadas.begin(), esperadas.end(), "2 Início arquivo cupom item.");
    // Drops the day line that Quadro put right after the start line: with its file gone, the item
    // kind goes straight from start to end.
    esperadas.erase(item + 1);
    EXPECT_EQ(Linhas(), esperadas);
    // The check opens the day read-only, so a missing file must still be missing after the run.
    EXPECT_FALSE(Existe(Dados("QHCXIT" + kSufixo)));
}

// A change to a coupon and the exact lines it must give. carimba renews the MD5 after the change;
// turned off, the old stamp stays and the mismatch itself becomes the thing under test.
struct CasoCupom {
    const char* nome;
    std::function<void(REG_QH_CUPOM&)> altera;
    L linhas;
    bool carimba = true;
};

// Most cases break one rule and expect one line, which shows that a fault does not set off others.
// Cases with an empty list mark values that look odd but are accepted.
TEST_F(CupomTest, CouponRecordRules) {
    const CasoCupom casos[] = {
        {"healthy", [](REG_QH_CUPOM&) {}, {}},
        {"total zero",
         [](REG_QH_CUPOM& r) { r.VlrTotalItens.int64 = 0; },
         {"0 Registro na posição 1 possui campo \"Valor Total Itens\" fora dos valores "
          "permitidos (0). Valor deve estar entre 1 e 9223372036854775807."}},
        // A till stopped right after the printer opened the coupon.
        {"empty cancelled coupon",
         [](REG_QH_CUPOM& r) {
             // Both totals are 0 and there are no items, yet no line is expected. The next case
             // keeps the item, and its zero total is reported: being cancelled is not enough to
             // excuse it.
             r.Situacao = CQHDadosCupom::kSituacaoCancelado;
             r.PonteiroItem = 0;
             r.QuantidadeItem = 0;
             r.VlrTotalItens.int64 = 0;
             r.VlrTotalAPagar.int64 = 0;
         },
         {}},
        {"cancelled coupon with items and total zero",
         [](REG_QH_CUPOM& r) {
             r.Situacao = CQHDadosCupom::kSituacaoCancelado;
             r.VlrTotalItens.int64 = 0;
         },
         {"0 Registro na posição 1 possui campo \"Valor Total Itens\" fora dos valores "
          "permitidos (0). Valor deve estar entre 1 e 9223372036854775807."}},
        {"origin 3 and situation 3",
         [](REG_QH_CUPOM& r) {
             // Two faults in one record give two lines, origin before situation, so the order of
             // the checks is tested too.
             r.TipoOrigem = 3;
             r.Situacao = 3;
         },
         {"0 Registro na posição 1 possui campo \"Origem\" fora dos valores permitidos (3).",
          "0 Registro na posição 1 possui campo \"Situação\" fora dos valores permitidos (3)."}},
        {"origin 128", [](REG_QH_CUPOM& r) { r.TipoOrigem = 128; }, {}},
        {"manual invoice date 31 February",
         [](REG_QH_CUPOM& r) { r.DataEmissaoNotaManual = 20260231; },
         {"0 Registro na posição 1 possui campo \"Data Emissão Nota Manual\" inválida."}},
        {"item list without first",
         [](REG_QH_CUPOM& r) {
             // A count without a first position is reported by the count, 2. The opposite fault, a
             // position without a count, is reported by the position, as the next case shows.
             r.PonteiroItem = 0;
             r.QuantidadeItem = 2;
         },
         {"0 Registro na posição 1 possui campo Quantidade Item fora dos valores permitidos "
          "(2)."}},
        {"payment list without count",
         [](REG_QH_CUPOM& r) { r.QuantidadePagamento = 0; },
         {"0 Registro na posição 1 possui campo \"Pagamento\" inválido (1)."}},
        // A damaged count reads up to the first child past the end, one line.
        {"item count damaged",
         [](REG_QH_CUPOM& r) { r.QuantidadeItem = 0xFFFFFFFF; },
         {"0 Falha ao ler registro na posição 2."}},
        {"branch past the end",
         [](REG_QH_CUPOM& r) { r.PonteiroFilial = 9; },
         {"0 Registro na posição 1 possui campo \"Filial\" inválido (9)."}},
        {"no branch",
         [](REG_QH_CUPOM& r) { r.PonteiroFilial = 0; },
         {"0 Registro na posição 1 possui campo \"Filial\" zerado."}},
        {"text past the end",
         [](REG_QH_CUPOM& r) { r.PonteiroMD5Emissor = 4000; },
         {"0 Falha ao ler registro na posição 4000."}},
        {"client data past the end",
         [](REG_QH_CUPOM& r) { r.PonteiroDadosCliente = 5; },
         {"0 Registro na posição 1 possui campo \"Dados Cliente\" inválido (5)."}},
        {"invoice link past the end",
         [](REG_QH_CUPOM& r) { r.PonteiroNotaFiscal = 1; },
         {"0 Registro na posição 1 possui campo \"Dados Nota Fiscal\" inválido (1)."}},
        {"COO not in the day's log",
         [](REG_QH_CUPOM& r) { r.NumeroCOO = 7; },
         {"0 Registro na posição 1 possui campo \"Log COO\" inválido (7)."}},
        {"no COO", [](REG_QH_CUPOM& r) { r.NumeroCOO = 0; }, {}},
        // The server's companion of a manual invoice carries the invoice's
        // number as its COO: no printer ever logged it.
        {"manual invoice companion",
         [](REG_QH_CUPOM& r) {
             // 1234 is not in the day's log, yet no line is expected. With the fixture's origin of
             // 1, an unlogged number such as 7 is reported, so it is the origin that lifts the log
             // rule.
             r.TipoOrigem = 128;
             r.NumeroCOO = 1234;
         },
         {}},
        // A manual-sale record holds its paper note's number likewise.
        {"manual sale record",
         [](REG_QH_CUPOM& r) {
             r.TipoOrigem = 8;
             r.NumeroCOO = 501;
         },
         {}},
        // So does a stand-alone invoice's record.
        {"stand-alone invoice record",
         [](REG_QH_CUPOM& r) {
             r.TipoOrigem = 32;
             r.NumeroCOO = 701;
         },
         {}},
        {"discount kind 3",
         [](REG_QH_CUPOM& r) { r.TipoDescontoDigitado = 3; },
         {"0 Registro na posição 1 possui campo Tipo Valor/Percentual fora dos valores "
          "permitidos (3)."}},
        {"filler",
         [](REG_QH_CUPOM& r) { r.Reservado243[36] = 1; },
         {"0 Registro na posição 1 possui informações no filler."}},
        {"bad MD5",
         [](REG_QH_CUPOM& r) { r.MD5Registro[0] ^= 1; },
         {"0 Registro na posição 1 está com MD5 inválido."},
         false},
    };
    for (const CasoCupom& caso : casos) {
        // Stamped before the change as well, so that the bad MD5 case starts from a valid stamp
        // and spoils it by flipping one bit.
        REG_QH_CUPOM r = Carimbado(Cupom());
        caso.altera(r);
        // Without the new stamp, every altered coupon would also give the MD5 line and hide what
        // its case is about.
        if (caso.carimba) r = Carimbado(r);
        // The case name is added to the failure text, since all the cases share this line.
        // EXPECT_EQ lets the remaining cases run after a failure.
        EXPECT_EQ(Rotina(&CQHCheckCupom::VerificaRegistroCupom, r), caso.linhas) << caso.nome;
    }
}

// One table for a kind: the record the case alters and the lines it gives.
template <class R>
struct Caso {
    const char* nome;
    std::function<void(R&)> altera;
    L linhas;
};

// Runs a table for any record type: bom makes a healthy record, the case alters it, rotina returns
// the lines. A new record is made for each case, so changes do not add up. Callers spell out the
// type, because neither the braced table nor a lambda would let the compiler deduce it.
template <class R>
void ConfereTabela(const std::vector<Caso<R>>& casos, R (*bom)(),
                   const std::function<L(const R&)>& rotina, bool carimba = false) {
    for (const Caso<R>& caso : casos) {
        R r = bom();
        caso.altera(r);
        // Stamping comes after the change, as the MD5 has to cover it. The item table asks for
        // this; the other tables leave it off.
        if (carimba) CQHGeradorMD5().GravaMD5Registro(sizeof r, &r);
        EXPECT_EQ(rotina(r), caso.linhas) << caso.nome;
    }
}

// Builds the line for a value outside a set, which names no range, unlike the line for a value
// outside its limits. tipo is the leading digit: 0 for an error, 1 for the person kind warning. A
// character is shown by its code, so 'X' becomes 88.
std::string Conjunto(const char* campo, int valor, int tipo = 0) {
    return std::to_string(tipo) + " Registro na posição 1 possui campo \"" + campo +
           "\" fora dos valores permitidos (" + std::to_string(valor) + ").";
}

TEST_F(CupomTest, MirrorRecordRules) {
    using C = Caso<REG_QH_CUPOM_ESPELHO>;
    // Tries both sides of the limits: 7 still passes, while 0 and 8 are reported. The fixture
    // covers the lower end with kind 1.
    ConfereTabela<REG_QH_CUPOM_ESPELHO>(
        {
            C{"kind 7", [](auto& r) { r.TipoMovimentacao = 7; }, {}},
            C{"kind 0",
              [](auto& r) { r.TipoMovimentacao = 0; },
              {Conjunto("Tipo Movimentação", 0)}},
            C{"kind 8",
              [](auto& r) { r.TipoMovimentacao = 8; },
              {Conjunto("Tipo Movimentação", 8)}},
            C{"filler",
              [](auto& r) { r.Reservado5[2] = 1; },
              {"0 Registro na posição 1 possui informações no filler."}},
        },
        Espelho,
        [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomEspelho, r); });
}

TEST_F(CupomTest, ItemRecordRules) {
    using C = Caso<REG_QH_CUPOM_ITEM>;
    // The table asks for stamping, so each altered item has a valid MD5 and its case shows the
    // field rule alone.
    ConfereTabela<REG_QH_CUPOM_ITEM>(
        {
            C{"healthy", [](auto&) {}, {}},
            C{"decimals 4",
              [](auto& r) { r.CasasDecimaisValorUnitario = 4; },
              {"0 Registro na posição 1 possui campo \"Casas Decimais Valor Unítário\" fora dos "
               "valores permitidos (4). Valor deve estar entre 2 e 3."}},
            C{"situation 3 and IAT X",
              [](auto& r) {
                  // The two faults produce different kinds of line: the situation is held to a
                  // range from 1 to 2, the IAT indicator to a set. Both must appear, in this
                  // order.
                  r.SituacaoItem = 3;
                  r.IndicadorIAT = 'X';
              },
              {"0 Registro na posição 1 possui campo \"Situação Item\" fora dos valores "
               "permitidos (3). Valor deve estar entre 1 e 2.",
               Conjunto("Indicador IAT", 'X')}},
            C{"product kind X",
              [](auto& r) { r.TipoProdutoServico = 'X'; },
              {"0 Registro na posição 1 possui campo Tipo Produto Serviço fora dos valores "
               "permitidos (88)."}},
            C{"batch past the end",
              [](auto& r) { r.PonteiroLote = 3; },
              {"0 Registro na posição 1 possui campo \"Item Lote\" inválido (3)."}},
            C{"no product",
              [](auto& r) { r.PonteiroProdutoServicoChave = 0; },
              {"0 Registro na posição 1 possui campo \"Produto Serviço Chave\" zerado."}},
            C{"text after the end of a code",
              [](auto& r) { r.CodigoCFOP[7] = 'X'; },
              {"0 Registro na posição 1 campo \"Código CFOP\" possui informações após caractere "
               "de fim de texto."}},
            C{"stock flag 2",
              [](auto& r) { r.Reservado263 = 2; },
              {"0 Registro na posição 1 possui campo \"Integrado Estoque\" fora dos valores "
               "permitidos (2). Valor deve estar entre 0 e 1."}},
        },
        Item, [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomItem, r); },
        true);
}

TEST_F(CupomTest, ItemBatchOnlyItsFillerIsExamined) {
    using C = Caso<REG_QH_CUPOM_ITEM_LOTE>;
    // A zeroed record serves as the healthy one. Flags of 5 give no line, which fixes that the
    // fields of a batch are not judged; a rule added for them would show up here.
    ConfereTabela<REG_QH_CUPOM_ITEM_LOTE>(
        {
            C{"flags 5", [](auto& r) { r.TipoProducao = r.ConteudoImportado = 5; }, {}},
            C{"filler",
              [](auto& r) { r.Reservado30[9] = 1; },
              {"0 Registro na posição 1 possui informações no filler."}},
        },
        [] { return REG_QH_CUPOM_ITEM_LOTE{}; },
        [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomItemLote, r); });
}

TEST_F(CupomTest, PaymentRecordRules) {
    using C = Caso<REG_QH_CUPOM_PAGAMENTO>;
    // In the case with three forms, position 1 is read, position 2 is past the end, and the list
    // stops there: one line and not two, although position 3 is missing as well.
    ConfereTabela<REG_QH_CUPOM_PAGAMENTO>(
        {
            C{"healthy", [](auto&) {}, {}},
            C{"instalment list without count",
              [](auto& r) {
                  // The position is moved to 5, beyond the file's single record, but the count of
                  // 0 decides first: the line speaks of an invalid field, not of a failed read.
                  r.PonteiroParcela = 5;
                  r.QuantidadeParcela = 0;
              },
              {"0 Registro na posição 1 possui campo \"Parcela\" inválido (5)."}},
            C{"no condition",
              [](auto& r) { r.PonteiroCondicaoPagamento = 0; },
              {"0 Registro na posição 1 possui campo \"Condição de Pagamento\" zerado."}},
            C{"forms past the end",
              [](auto& r) { r.QuantidadeFormaPagamento = 3; },
              {"0 Falha ao ler registro na posição 2."}},
        },
        Pagamento,
        [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomPagamento, r); });
}

TEST_F(CupomTest, InstalmentAndIndexRules) {
    using C = Caso<REG_QH_CUPOM_PARCELA>;
    ConfereTabela<REG_QH_CUPOM_PARCELA>(
        {
            C{"value 0 and no due date",
              [](auto& r) {
                  // Both faults are set at once to show that a bad value does not stop the routine
                  // before the date. The next case puts -5 in the received value, which is left
                  // unexamined.
                  r.VlrParcela.int64 = 0;
                  r.DataVencimento = 0;
              },
              {"0 Registro na posição 1 possui campo \"Valor Parcela\" fora dos valores "
               "permitidos (0). Valor deve estar entre 1 e 9223372036854775807.",
               "0 Registro na posição 1 possui campo \"Data Vencimento\" zerada."}},
            C{"received not examined", [](auto& r) { r.VlrRecebido.int64 = -5; }, {}},
        },
        Parcela,
        [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomParcela, r); });
    using I = Caso<REG_QH_CUPOM_INDICE_PARCELA_PAGTO>;
    // The index record has two rules, its value and its filler, and the table breaks them one at a
    // time.
    ConfereTabela<REG_QH_CUPOM_INDICE_PARCELA_PAGTO>(
        {
            I{"value 0",
              [](auto& r) { r.VlrRecebidoParcela.int64 = 0; },
              {"0 Registro na posição 1 possui campo \"Valor Recebido Parcela\" fora dos valores "
               "permitidos (0). Valor deve estar entre 1 e 9223372036854775807."}},
            I{"filler",
              [](auto& r) { r.Reservado12[0] = 1; },
              {"0 Registro na posição 1 possui informações no filler."}},
        },
        Indice, [&](const auto& r) {
            return Rotina(&CQHCheckCupom::VerificaRegistroCupomIndiceParcelaPagto, r);
        });
}

TEST_F(CupomTest, PaymentFormRecordRules) {
    using C = Caso<REG_QH_CUPOM_FORMA_PAGAMENTO>;
    // The cheque cases show both sides of an optional reference: 0 is no cheque and passes, 4 is
    // past the one-record file and is reported under the field's name rather than as a failed
    // read.
    ConfereTabela<REG_QH_CUPOM_FORMA_PAGAMENTO>(
        {
            C{"healthy", [](auto&) {}, {}},
            C{"payment kind 3",
              [](auto& r) { r.TipoPagamento = 3; },
              {Conjunto("Tipo Pagamento", 3)}},
            C{"no cheque", [](auto& r) { r.PonteiroDadosCheque = 0; }, {}},
            C{"cheque past the end",
              [](auto& r) { r.PonteiroDadosCheque = 4; },
              {"0 Registro na posição 1 possui campo \"Cheque\" inválido (4)."}},
            C{"TEF kind 3", [](auto& r) { r.FlagModuloTef = 3; }, {Conjunto("Tipo TEF", 3)}},
        },
        Forma, [&](const auto& r) {
            return Rotina(&CQHCheckCupom::VerificaRegistroCupomFormaPagamento, r);
        });
}

TEST_F(CupomTest, TefRecordRules) {
    using C = Caso<REG_QH_CUPOM_TEF>;
    // Two ways of emptying a text are compared. Clearing the first byte of the control code leaves
    // its '3' behind and gives two lines; clearing all of the acquirer's field gives the
    // missing-text line alone.
    ConfereTabela<REG_QH_CUPOM_TEF>(
        {
            C{"healthy", [](auto&) {}, {}},
            C{"empty control code",
              [](auto& r) { r.CodigoControle[0] = 0; },
              {"0 Registro na posição 1 campo \"Código Controle\" deve ser informado.",
               "0 Registro na posição 1 campo \"Código Controle\" possui informações após "
               "caractere de fim de texto."}},
            C{"empty acquirer",
              [](auto& r) { std::memset(r.RedeAdquirente, 0, 10); },
              {"0 Registro na posição 1 campo \"Rede Adquirente\" deve ser informado."}},
            // The rules the system's own TEF records showed too strict.
            C{"no original value and no authentication",
              [](auto& r) {
                  // Both fields are optional, so their absence gives no line. The next case sets
                  // the original value to -1: it is not 0, so it is held to the range and
                  // reported.
                  r.ValorOriginal.int64 = 0;
                  std::memset(r.CodigoAutenticacao, 0, sizeof r.CodigoAutenticacao);
              },
              {}},
            C{"negative original value",
              [](auto& r) { r.ValorOriginal.int64 = -1; },
              {"0 Registro na posição 1 possui campo \"Valor Original\" fora dos valores "
               "permitidos (-1). Valor deve estar entre 1 e 9223372036854775807."}},
            C{"receipt time 0",
              [](auto& r) { r.HoraComprovante = 0; },
              {"0 Registro na posição 1 possui campo \"Hora Comprovatente\" zerada."}},
            C{"command 6 and situation 4",
              [](auto& r) {
                  // The values lie just past the end of their sets, 1 to 5 for the command and 0
                  // to 3 for the situation.
                  r.Comando = 6;
                  r.SituacaoTEF = 4;
              },
              {Conjunto("Comando", 6), Conjunto("Situação TEF", 4)}},
        },
        Tef, [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomTEF, r); });
}

TEST_F(CupomTest, ChequeAndClientDataRecordRules) {
    using C = Caso<REG_QH_CUPOM_CHEQUE>;
    // The withdrawal cases come as a pair around the flag: the same three empty fields pass while
    // it is 0 and are reported once it is 1.
    ConfereTabela<REG_QH_CUPOM_CHEQUE>(
        {
            C{"healthy", [](auto&) {}, {}},
            C{"person X only warns",
              [](auto& r) { r.TipoPessoa = 'X'; },
              {Conjunto("Tipo Pessoa", 88, 1)}},
            C{"no telephone", [](auto& r) { std::memset(r.Telefone, 0, 14); }, {}},
            // A cheque still in the till, taken without CPF and check digits,
            // as the till takes it.
            C{"not withdrawn, no CPF or check digits",
              [](auto& r) {
                  r.PonteiroUsuario = r.DataRetirada = r.HoraRetirada = 0;
                  std::memset(r.CpfCnpj, 0, sizeof r.CpfCnpj);
                  std::memset(r.DigitoAgencia, 0, sizeof r.DigitoAgencia);
                  std::memset(r.DigitoConta, 0, sizeof r.DigitoConta);
              },
              {}},
            C{"withdrawn without who and when",
              [](auto& r) {
                  // The flag is the single difference that matters here: the CPF/CNPJ and check
                  // digits keep their fixture values, so the three lines come from the withdrawal
                  // fields.
                  r.Retirado = 1;
                  r.PonteiroUsuario = r.DataRetirada = r.HoraRetirada = 0;
              },
              {"0 Registro na posição 1 possui campo \"Usuário\" zerado.",
               "0 Registro na posição 1 possui campo \"Data Retirada\" zerada.",
               "0 Registro na posição 1 possui campo \"Hora Retirada\" zerada."}},
            C{"no bank",
              [](auto& r) { std::memset(r.CodigoBanco, 0, 4); },
              {"0 Registro na posição 1 campo \"Código Banco\" deve ser informado."}},
            C{"text past the end",
              [](auto& r) { r.PonteiroNomeTitular = 4000; },
              {"0 Falha ao ler registro na posição 4000."}},
        },
        Cheque,
        [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomCheque, r); });
    using D = Caso<REG_QH_CUPOM_DADOS_CLIENTE>;
    // The person kind behaves as in the cheque table, a warning and not an error. The empty state
    // passes because just the CPF/CNPJ is required among the texts.
    ConfereTabela<REG_QH_CUPOM_DADOS_CLIENTE>(
        {
            D{"healthy", [](auto&) {}, {}},
            D{"person X only warns",
              [](auto& r) { r.TipoPessoa = 'X'; },
              {Conjunto("Tipo Pessoa", 88, 1)}},
            D{"no state", [](auto& r) { std::memset(r.UF, 0, sizeof r.UF); }, {}},
            D{"abroad 2",
              [](auto& r) { r.Exterior = 2; },
              {"0 Registro na posição 1 possui campo \"Exterior\" fora dos valores permitidos "
               "(2). Valor deve estar entre 0 e 1."}},
        },
        Cliente, [&](const auto& r) {
            return Rotina(&CQHCheckCupom::VerificaRegistroCupomDadosCliente, r);
        });
}

TEST_F(CupomTest, InvoiceLinkAndCashMovementRules) {
    using N = Caso<REG_QH_CUPOM_NOTA_FISCAL>;
    // The zeroed record is itself the faulty one, as its key is 0, so the case changes nothing.
    // The day's invoice link file is empty, which leaves this table to exercise the routine.
    ConfereTabela<REG_QH_CUPOM_NOTA_FISCAL>(
        {
            N{"key 0", [](auto&) {}, {"0 Registro na posição 1 possui campo Chave inválida (0)."}},
        },
        [] { return REG_QH_CUPOM_NOTA_FISCAL{}; },
        [&](const auto& r) { return Rotina(&CQHCheckCupom::VerificaRegistroCupomNotaFiscal, r); });
    using M = Caso<REG_QH_CUPOM_MOVIMENTO_CAIXA>;
    // 8 is the highest accepted kind. 3 lies between accepted values and is reported, which tells
    // a set of single values from a range of 1 to 8.
    ConfereTabela<REG_QH_CUPOM_MOVIMENTO_CAIXA>(
        {
            M{"kind 8", [](auto& r) { r.Tipo = 8; }, {}},
            M{"kind 3", [](auto& r) { r.Tipo = 3; }, {Conjunto("Tipo Movimento", 3)}},
            M{"no printer",
              [](auto& r) { r.PonteiroECF = 0; },
              {"0 Registro na posição 1 possui campo \"ECF\" zerado."}},
        },
        Movimento, [&](const auto& r) {
            return Rotina(&CQHCheckCupom::VerificaRegistroCupomMovimentoCaixa, r);
        });
}

}  // namespace
