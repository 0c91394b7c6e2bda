/*
 * Runs the shared routines of the check base against small files written for each test and
 * compares the complete list of message lines, so an extra, missing or misplaced line fails. The
 * fixture prepares one check object with its own list and buffer and sets the record position to
 * 4, which is why that number appears in most record lines. Each expected line starts with its
 * kind: 0 for an error, 1 for a warning, 2 for a period heading. The list grows from call to call,
 * so tests with several rounds empty it between them. Several tests also look at the data folder
 * afterwards, because a check must not create the files it fails to find.
 */
#include "vbnucleo/check/QHCheckBase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/CheckTeste.h"
#include "vbnucleo/check/QHCheckMensagens.h"

namespace {

using namespace mensagenscheck;
using L = std::vector<std::string>;

// Windows-style formats: %I64d 64-bit signed, %lu low 32 bits, %hu low 16.
TEST(FormataMensagem, PrintsAsWindowsDoes) {
    // A negative position keeps its sign.
    EXPECT_EQ(CQHCheckBase::FormataMensagem(kFalhaLer, int64_t{-5}),
              "Falha ao ler registro na posição -5.");
    // The value has a bit set above the low 32, which this format drops: 0x100000007 prints as 7.
    EXPECT_EQ(CQHCheckBase::FormataMensagem(kReferenciaInvalida, int64_t{3}, "ECF",
                                            uint64_t{0x100000007}),
              "Registro na posição 3 possui campo \"ECF\" inválido (7).");
    // Only the low 16 bits are printed, so 65537 comes out as 1. A count line can therefore show a
    // smaller number than the record holds.
    EXPECT_EQ(
        CQHCheckBase::FormataMensagem(kQuantidadeFilhos, int64_t{1}, "Contador", uint32_t{65537}),
        "Registro na posição 1 possui campo Quantidade Contador fora dos valores "
        "permitidos (1).");
    // The largest 64-bit value must survive whole, which shows that the range texts are not cut to
    // 32 bits.
    EXPECT_EQ(CQHCheckBase::FormataMensagem(kFaixa64, int64_t{9}, "Totalizador Geral", int64_t{0},
                                            int64_t{1}, std::numeric_limits<int64_t>::max()),
              "Registro na posição 9 possui campo \"Totalizador Geral\" fora dos valores "
              "permitidos (0). Valor deve estar entre 1 e 9223372036854775807.");
    EXPECT_EQ(CQHCheckBase::FormataMensagem(kFimSecao, "REPLICADO"), "Fim seção REPLICADO.\n");
    // A doubled percent sign prints one, and the %s without a value prints nothing, so the text
    // ends in the space before it.
    EXPECT_EQ(CQHCheckBase::FormataMensagem("100%% %s"), "100% ");
}

// The texts are Windows-1252 bytes: one byte per accented letter.
TEST(FormataMensagem, TextsAreWindows1252) {
    const std::string texto = kInicioSecao;
    // The literal is split after the escape because the letter c is also a hexadecimal digit and
    // would be taken into it. The explicit length 7 counts one byte for the accented letter; in
    // UTF-8 it would take two.
    EXPECT_EQ(texto.substr(0, 7), std::string("In\xED"
                                              "cio ",
                                              7));
    // Fifteen one-byte characters, "Movimentos do m", come before the accented letter, so it must
    // sit at index 15.
    EXPECT_EQ(std::string(kMovimentosMes).find('\xEA'), 15u);
}

// The base SetUp runs first because preparing the check needs the company folder and the buffer to
// be ready. A test that wants another position must set it itself.
class CheckBaseTest : public CheckTeste {
protected:
    void SetUp() override {
        CheckTeste::SetUp();
        Prepara(&check_);
        check_.PosicaoRegistro = 4;
    }
    CheckSimples check_;
};

// One call on the check object and the exact lines it must give; an empty list means the value
// passes in silence. The name labels a failure, and one case is also looked up by it in the loop.
struct CasoCampo {
    const char* nome;
    std::function<void(CQHCheckBase&)> chamada;
    L esperadas;
};

// The cases sit on the edges of each rule: last valid and first invalid value, zero when required
// and when optional, and texts with bytes after their end.
TEST_F(CheckBaseTest, FieldChecksGiveTheirLines) {
    const CasoCampo casos[] = {
        {"hour 23:59:59 passes", [](CQHCheckBase& c) { c.VerificaHora(235959, "Hora", true); }, {}},
        {"hour 24",
         [](CQHCheckBase& c) { c.VerificaHora(240000, "Hora", true); },
         {"0 Registro na posição 4 possui campo \"Hora\" inválida."}},
        {"60 minutes",
         [](CQHCheckBase& c) { c.VerificaHora(106000, "Hora", false); },
         {"0 Registro na posição 4 possui campo \"Hora\" inválida."}},
        {"time 0 required",
         [](CQHCheckBase& c) { c.VerificaHora(0, "Hora", true); },
         {"0 Registro na posição 4 possui campo \"Hora\" zerada."}},
        {"time 0 optional", [](CQHCheckBase& c) { c.VerificaHora(0, "Hora", false); }, {}},
        {"date 0 optional", [](CQHCheckBase& c) { c.VerificaData(0, "Data", false); }, {}},
        {"date 31 Feb",
         [](CQHCheckBase& c) { c.VerificaData(20260231, "Data", false); },
         {"0 Registro na posição 4 possui campo \"Data\" inválida."}},
        {"key type 2",
         [](CQHCheckBase& c) {
             // Setting bit 2 in the low four bits makes the type at least 2, whatever it was
             // before, while period and position stay valid. The type alone must cause the line.
             c.VerificaChave(
                 CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 1, 20260101, 5) | 2, false);
         },
         {}},  // replaced below with the exact text
        {"key 0 required",
         [](CQHCheckBase& c) { c.VerificaChave(0, true); },
         {"0 Registro na posição 4 possui campo Chave inválida (0)."}},
        {"key 0 optional", [](CQHCheckBase& c) { c.VerificaChave(0, false); }, {}},
        {"digits with a letter",
         [](CQHCheckBase& c) { c.VerificaSomenteNumeros("12a4", "CEP"); },
         {"1 Registro na posição 4 campo \"CEP\" deve ter somente números(12a4)."}},
        {"digits only", [](CQHCheckBase& c) { c.VerificaSomenteNumeros("1234", "CEP"); }, {}},
        {"text after its end",
         [](CQHCheckBase& c) { c.VerificaTexto("AB\0C\0\0", 6, "Nome", false); },
         {"1 Registro na posição 4 campo \"Nome\" possui informações após caractere de fim de "
          "texto."}},
        {"full text", [](CQHCheckBase& c) { c.VerificaTexto("ABCDEF", 6, "Nome", true); }, {}},
        {"required text empty",
         [](CQHCheckBase& c) { c.VerificaTexto("\0\0\0", 3, "Nome", true); },
         {"1 Registro na posição 4 campo \"Nome\" deve ser informado."}},
        {"filler once",
         [](CQHCheckBase& c) { c.VerificaFiller("\0\1\2", 3); },
         {"0 Registro na posição 4 possui informações no filler."}},
        {"text with a byte in its last place after the end",
         [](CQHCheckBase& c) { c.VerificaTexto("\0\0\0\0\0X", 6, "Nome", false); },
         {"1 Registro na posição 4 campo \"Nome\" possui informações após caractere de fim de "
          "texto."}},
        {"filler of 64 zeros",
         [](CQHCheckBase& c) { c.VerificaFiller(std::string(64, '\0').data(), 64); },
         {}},
        {"filler with its ninth byte set",
         [](CQHCheckBase& c) {
             // Eight zeros, the byte 0x80 and seven more zeros make 16 bytes, so the only non-zero
             // byte opens the second word. A check that looked at the first word alone would miss
             // it.
             c.VerificaFiller(std::string(8, '\0').append("\x80").append(7, '\0').data(), 16);
         },
         {"0 Registro na posição 4 possui informações no filler."}},
        {"filler with its last byte set after whole words",
         [](CQHCheckBase& c) { c.VerificaFiller(std::string(18, '\0').append("\1").data(), 19); },
         {"0 Registro na posição 4 possui informações no filler."}},
        {"indicator 2",
         [](CQHCheckBase& c) { c.VerificaIndicador("Excluído", 2); },
         {"0 Registro na posição 4 possui campo \"Excluído\" fora dos valores permitidos (2). "
          "Valor deve estar entre 0 e 1."}},
        {"32-bit range",
         [](CQHCheckBase& c) { c.VerificaFaixa32("CRZ", 1, 4294967295u, 0); },
         {"0 Registro na posição 4 possui campo \"CRZ\" fora dos valores permitidos (0). Valor "
          "deve estar entre 1 e 4294967295."}},
        {"payment type 3",
         [](CQHCheckBase& c) { c.VerificaTipoPagamento(3); },
         {"0 Registro na posição 4 possui campo \"Tipo Pagamento\" fora dos valores permitidos "
          "(3)."}},
        {"tax status T", [](CQHCheckBase& c) { c.VerificaSituacaoTributaria('T'); }, {}},
    };
    for (const CasoCampo& caso : casos) {
        // Lines pile up in the shared list, so it is emptied or the previous case's lines would
        // count against this one.
        lista_.RemoveTodos();
        caso.chamada(check_);
        L esperadas = caso.esperadas;
        // The message quotes the key as a number, so its text is built here from the same key
        // instead of being written out in the table. Renaming the case in the table without
        // changing this string would leave it expecting no lines.
        if (std::string(caso.nome) == "key type 2") {
            const uint64_t chave =
                CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 1, 20260101, 5) | 2;
            // The cast to signed matches how the check passes the key to the format; a key with
            // its top bit set would show as negative in both.
            esperadas = {"0 Registro na posição 4 possui campo Chave inválida (" +
                         std::to_string(static_cast<int64_t>(chave)) + ")."};
        }
        EXPECT_EQ(Linhas(), esperadas) << caso.nome;
    }
}

// Eight bytes long, which is the record size passed to the file routines in the tests below.
// Changing its fields means changing those sizes too.
struct RegistroTeste {
    uint32_t valor;
    uint8_t resto[4];
};

// With no records given, the file holds only its zero header, 8 bytes. That is a warning and not
// an error, and the routine must not be called at all.
TEST_F(CheckBaseTest, OneRecordLengthIsAnEmptyFile) {
    GravaRegistros<RegistroTeste>("T.DAT", {});
    check_.VerificaArquivo(Dados("T.DAT"), nullptr, 8, [](const uint8_t*) { FAIL(); });
    EXPECT_EQ(Linhas(), (L{"1 Arquivo está vazio."}));
}

TEST_F(CheckBaseTest, TwoAndAHalfRecordsChecksTheWholeOne) {
    // At 8 bytes a record, 20 bytes hold the header, one whole record at position 1 and half of
    // another. The size line comes once, and the half record never reaches the routine.
    Grava(Dados("T.DAT"), std::string(20, '\0'));
    std::vector<int64_t> vistos;
    check_.VerificaArquivo(Dados("T.DAT"), nullptr, 8,
                           [&](const uint8_t*) { vistos.push_back(check_.PosicaoRegistro); });
    EXPECT_EQ(Linhas(), (L{"0 Tamanho do arquivo não é múltiplo do tamanho do registro."}));
    EXPECT_EQ(vistos, (std::vector<int64_t>{1}));
}

TEST_F(CheckBaseTest, HeaderRecordWithDataAndMissingFile) {
    // The length is given because the literal contains zero bytes and would otherwise stop after
    // its first byte. The header then holds a 1, where only zeros are allowed.
    Grava(Dados("T.DAT"), std::string("\1\0\0\0\0\0\0\0", 8) + std::string(8, '\0'));
    check_.VerificaArquivo(Dados("T.DAT"), nullptr, 8, [](const uint8_t*) {});
    check_.VerificaArquivo(Dados("FALTA.DAT"), nullptr, 8, [](const uint8_t*) {});
    EXPECT_EQ(Linhas(),
              (L{"0 Arquivo possui informações no registro zero.", "0 Falha ao abrir arquivo."}));
    // The failed opening must not leave an empty file behind.
    EXPECT_FALSE(Existe(Dados("FALTA.DAT")));
}

TEST_F(CheckBaseTest, SingleRecordFileGoesThroughTheRoutine) {
    // Two records of 8 bytes where one is allowed. Here record 0 is data, so the positions seen
    // start at 0, and the surplus record is reported but still goes through the routine.
    Grava(Dados("U.DAT"), std::string(16, '\0'));
    std::vector<int64_t> vistos;
    check_.VerificaArquivoUnico(Dados("U.DAT"), 8,
                                [&](const uint8_t*) { vistos.push_back(check_.PosicaoRegistro); });
    EXPECT_EQ(Linhas(), (L{"0 Este arquivo deve ter somente um registro."}));
    EXPECT_EQ(vistos, (std::vector<int64_t>{0, 1}));
}

// Per-day files in byte order of their names; a name without its eight
// digits is skipped without a line; a file that does not open ends the walk.
TEST_F(CheckBaseTest, PeriodWalkTakesNamesInOrderAndStopsAtAFileThatDoesNotOpen) {
    // The later day is written first, so the expected order cannot come from the order of
    // creation.
    GravaRegistros<RegistroTeste>("PX20261202.DAT", {RegistroTeste{}});
    GravaRegistros<RegistroTeste>("PX20261201.DAT", {RegistroTeste{}});
    GravaRegistros<RegistroTeste>("PXABCDEFGH.DAT", {RegistroTeste{}});
    // This name shares the prefix but has letters where the date should start, as the files of a
    // longer prefix would. It must not be taken as a period of this one.
    GravaRegistros<RegistroTeste>("PXIT20261201.DAT", {RegistroTeste{}});
    check_.VerificaArquivosPeriodo(Dados("PX"), true, 8, [](const uint8_t*) {});
    EXPECT_EQ(Linhas(), (L{"2 Movimentos do dia 20261201.", "2 Movimentos do dia 20261202."}));

    lista_.RemoveTodos();
    std::filesystem::create_directory(Dados("PX20261201X.DAT"));  // not a file: skipped
    // Sorts after the broken link. Its missing day line below proves that the walk ended at the
    // link instead of skipping it.
    GravaRegistros<RegistroTeste>("PX20261203.DAT", {RegistroTeste{}});
    // A link that leads nowhere: listed, but it does not open.
    std::filesystem::remove(Dados("PX20261202.DAT"));
    // The link points to its own name, so following it never reaches a file and opening fails. The
    // expected lines also show that such a file gets the failure line without a day line.
    std::filesystem::create_symlink("PX20261202.DAT", Dados("PX20261202.DAT"));
    check_.VerificaArquivosPeriodo(Dados("PX"), true, 8, [](const uint8_t*) {});
    EXPECT_EQ(Linhas(), (L{"2 Movimentos do dia 20261201.", "0 Falha ao abrir arquivo."}));
}

TEST_F(CheckBaseTest, ChildrenStopAtTheFirstPastTheEnd) {
    // Ten records after the header, so valid children are at positions 1 to 10.
    GravaRegistros<RegistroTeste>("F.DAT", std::vector<RegistroTeste>(10));
    CQHArqEx filhos;
    ASSERT_EQ(filhos.Abre(Dados("F.DAT"), 'L', 8, false, true), 0);
    // Asks for children 10, 11 and 12. The first is read, 11 is past the end and gives the line,
    // and 12 is not tried.
    check_.VerificaFilhos(3, 10, &filhos, "Itens");
    EXPECT_EQ(Linhas(), (L{"0 Falha ao ler registro na posição 11."}));

    // A damaged count: one line, not four billion.
    lista_.RemoveTodos();
    // The last position comes to 4294967296, beyond 32 bits. Children 2 to 10 read well and the
    // walk still ends at 11.
    check_.VerificaFilhos(0xFFFFFFFF, 2, &filhos, "Itens");
    EXPECT_EQ(Linhas(), (L{"0 Falha ao ler registro na posição 11."}));

    lista_.RemoveTodos();
    // The three pairs that need no reading: a count without a first child, a first child without a
    // count, and neither, which is simply no children and gives no line.
    check_.VerificaFilhos(2, 0, &filhos, "Totalizador ICMS");
    check_.VerificaFilhos(0, 7, &filhos, "Contador");
    check_.VerificaFilhos(0, 0, &filhos, "Contador");
    EXPECT_EQ(Linhas(),
              (L{"0 Registro na posição 4 possui campo Quantidade Totalizador ICMS fora dos "
                 "valores permitidos (2).",
                 "0 Registro na posição 4 possui campo \"Contador\" inválido (7)."}));
}

TEST_F(CheckBaseTest, ReferencesToTheBranchFile) {
    // The size matches the branch record. Two records after the header make 2 the last valid
    // pointer and 3 the first one past the end.
    GravaRegistros("QHFILIAL.DAT", std::vector<std::array<uint8_t, 752>>(2));
    check_.VerificaFilial(2, true);  // a readable record of zeros passes
    check_.VerificaFilial(3, true);
    check_.VerificaFilial(0, true);
    // An optional zero is silent, unlike the required one just before it. The unit of measure
    // check takes no such flag and reports a zero.
    check_.VerificaFilial(0, false);
    check_.VerificaUnidadeMedida(0);
    EXPECT_EQ(Linhas(), (L{"1 Registro na posição 4 possui campo \"Filial\" inválido (3).",
                           "1 Registro na posição 4 possui campo \"Filial\" zerado.",
                           "1 Registro na posição 4 possui campo \"Unidade Medida\" zerado."}));
}

// The reference files are opened read-only and a missing one is not made.
TEST_F(CheckBaseTest, MissingReferenceFileIsReportedNotCreated) {
    // No file has been written for this test, so the opening itself fails. That is an error line
    // about the files, not a warning about the pointer 5.
    check_.VerificaVendedor(5);
    EXPECT_EQ(Linhas(), (L{"0 Falha na inicialização dos arquivos."}));
    EXPECT_TRUE(std::filesystem::is_empty(dados_) || !Existe(Dados("QHVENDED.DAT")));
    // Looks at the whole folder, since opening the buffer could have made any of its files and not
    // just the salesperson one.
    for (const auto& e : std::filesystem::directory_iterator(dados_))
        EXPECT_FALSE(e.is_regular_file()) << e.path();
}

TEST_F(CheckBaseTest, ConnectionChecksOnALocalConnection) {
    CInstalaAcessoTeste acesso;
    // Undoes the setting made by the fixture, which prepares the object as not local. The
    // assertion two lines down makes sure the calls after it really run on a local connection.
    check_.SetBaseLocal(true);
    check_.SetConexoes(nullptr);
    ASSERT_TRUE(check_.GetConexoes()->EhConexaoLocal());
    check_.VerificaMarcaModelo(99);  // not read on a local connection
    // A zero pointer is reported even here, because it can be judged without reading anything.
    check_.VerificaMarcaModelo(0);
    // A zero period gives no line although the position is set; only the next call, with a period,
    // reports the coupon.
    check_.VerificaCupomFiscal(0, 3);
    check_.VerificaCupomFiscal(20261214, 3);  // the test back end has no coupon
    EXPECT_EQ(Linhas(), (L{"1 Registro na posição 4 possui campo \"Marca/Modelo\" zerado.",
                           "1 Registro na posição 4 possui campo \"Cupom Fiscal\" inválido (3)."}));
}

TEST_F(CheckBaseTest, COOLogChecksAreErrorsAndStopAtTheFirstMatch) {
    // Positions 1 to 3 hold the numbers 10, 11 and 10. The repeated 10 shows that a number present
    // twice still counts as found and gives no line.
    std::vector<REG_QH_LOG_COO> logs(3);
    logs[0].NumeroCOO = 10;
    logs[1].NumeroCOO = 11;
    logs[2].NumeroCOO = 10;
    GravaRegistros("QHCOO20261214.DAT", logs);
    check_.VerificaLogCOOData(20261214, 10, true);
    check_.VerificaLogCOOData(20261214, 12, true);
    check_.VerificaLogCOOData(20261214, 0, true);
    check_.VerificaLogCOOData(20261214, 0, false);
    // Without a date there is no file to look in, so nothing is reported even though the number is
    // marked as required.
    check_.VerificaLogCOOData(0, 12, true);
    // No file exists for this day, so the line is about opening and not about the number 12.
    check_.VerificaLogCOOData(20261215, 12, true);
    // These three look up a record by position instead of by number: 0 is reported as zeroed, 2
    // can be read and passes, and 9 is past the third record.
    check_.VerificaLogCOO(0, 20261214);
    check_.VerificaLogCOO(2, 20261214);
    check_.VerificaLogCOO(9, 20261214);
    EXPECT_EQ(Linhas(), (L{"0 Registro na posição 4 possui campo \"Log COO\" inválido (12).",
                           "0 Registro na posição 4 possui campo \"Log COO\" zerado.",
                           "0 Falha ao abrir arquivo.",
                           "0 Registro na posição 4 possui campo \"Log COO\" zerado.",
                           "0 Falha ao ler registro na posição 9."}));
    EXPECT_FALSE(Existe(Dados("QHCOO20261215.DAT")));
}

}  // namespace
