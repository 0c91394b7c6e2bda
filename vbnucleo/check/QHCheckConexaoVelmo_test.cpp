// The ERP master-data group on small bases: every file of the group is
// laid down empty (its zero header), then one record is written and the
// lines that its damage adds are compared.

#include "vbnucleo/check/QHCheckConexaoVelmo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/check/CheckTeste.h"

namespace {

using L = std::vector<std::string>;
namespace fs = std::filesystem;

// Value-initialised, so the bytes of the other groups stay 0 and a run adds lines from this group
// alone.
_REG_QH_FILTRO_CHECKPS SoVelmo() {
    _REG_QH_FILTRO_CHECKPS filtro{};
    filtro.ConexaoVelmo = 1;
    return filtro;
}

// The record files of the group with their lengths (0: a text file).
const std::map<std::string, uint32_t> kArquivos = {
    {"QHCCONTR.DAT", 512}, {"QHEMPRES.DAT", 512}, {"QHFILIAL.DAT", 752}, {"QHUSUARI.DAT", 184},
    {"QHUSUFIL.DAT", 8},   {"QHUSUPRM.DAT", 256}, {"QHUSUHSH.DAT", 64},  {"QHCLIENT.DAT", 520},
    {"QHVENDED.DAT", 112}, {"QHFRMPGT.DAT", 144}, {"QHCNDPGT.DAT", 128}, {"QHCNDPCL.DAT", 16},
    {"QHMENSGM.DAT", 552}, {"QHTABPRE.DAT", 120}, {"QHTPRITM.DAT", 32},  {"QHMEDIDA.DAT", 96},
    {"QHPROSRV.DAT", 384}, {"QHPSCHAV.DAT", 16},  {"QHPSCODI.DAT", 24},  {"QHPSICMS.DAT", 56},
    {"QHPSAISS.DAT", 16},  {"QHPSAIPI.DAT", 40},  {"QHPSPCOF.DAT", 48},  {"QHPSCOMP.DAT", 32},
    {"QHPSINFI.DAT", 40},  {"QHPRGRAD.DAT", 48},  {"QHPRGRIT.DAT", 64},  {"QHPSINEX.DAT", 56},
    {"QHCTRES.DAT", 24},   {"QHECFCAB.DAT", 248}, {"QHECFALI.DAT", 16},  {"QHEQPCAB.DAT", 48},
    {"QHEQPTXT.DAT", 0},   {"QHMARMOD.DAT", 40},  {"QHMARTXT.DAT", 0},   {"QHCATEGO.DAT", 96},
};

// Bytes written at an offset of a record.
struct Edicao {
    // Counted from the start of the record, not of the file, so the same edit fits a record at
    // whatever position it is written.
    uint16_t offset;
    // A value with a zero inside needs the explicit length, as in std::string("A\0B", 3); a plain
    // literal would stop at the zero and leave out the byte the rule is about.
    std::string bytes;
};

// The object representation of a value, as the files hold it. The type argument decides how many
// bytes are overwritten: B<uint16_t>(3) at offset 16 changes 16 and 17, while a uint32_t there
// would also change 18 and 19, the start of the next field.
template <class T>
std::string B(T valor) {
    return std::string(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// Builds bases on disk and compares the lines of runs over them. Acrescimo is the core: it runs
// the check on a zero record and on the edited one and keeps the difference, so a case need not
// list the many lines that a zero record gives by itself.
class ConexaoVelmoTest : public CheckTeste {
protected:
    // Every file of the group with only its header (the company file with
    // one zero record: its header is its data).
    void BaseVazia() {
        // The header is as long as one record, which is why a file of nothing but its header is a
        // record's length of zeros. Text files have no record length and get a short text instead.
        for (const auto& [nome, tamanho] : kArquivos)
            Grava(Dados(nome), tamanho == 0 ? std::string("ZV") : std::string(tamanho, '\0'));
    }
    // A file of the header and n records, each zero but for its edits (the
    // company file has no header: its first record is its data).
    void GravaArquivo(const std::string& nome, int n, const std::vector<Edicao>& edicoes = {}) {
        // at() throws for a name that isn't in the table, so a misspelt file name stops the test
        // instead of writing a file the check would not look for.
        const uint32_t tamanho = kArquivos.at(nome);
        // With a header, record 1 starts one record length into the file; without one, the first
        // record is position 0. That is why the company lines speak of "posição 0" and the others
        // of "posição 1".
        std::string bytes(nome == "QHEMPRES.DAT" ? 0 : tamanho, '\0');
        for (int i = 0; i < n; ++i) {
            std::string registro(tamanho, '\0');
            // As many bytes are replaced as are put in, so the record keeps its length. An edit
            // that ran past the end would lengthen it and shift the records after it. With n above
            // 1, each record gets the same edits.
            for (const Edicao& e : edicoes) registro.replace(e.offset, e.bytes.size(), e.bytes);
            bytes += registro;
        }
        Grava(Dados(nome), bytes);
    }
    // One full run on the files as they are now, with a new check object so that no position or
    // buffer is carried over from an earlier run.
    L Executa() {
        // The list belongs to the fixture and outlives a run; without this, the second run of
        // Acrescimo would also hold the lines of the first.
        lista_.RemoveTodos();
        CQHCheckConexaoVelmo check;
        Prepara(&check);
        // Damage found in records is told by lines, not by the return value, so 0 is expected even
        // where a run lists errors.
        EXPECT_EQ(check.Executa(SoVelmo()), 0);
        return Linhas();
    }
    // The lines a record with the edits adds to those of a zero record.
    L Acrescimo(const std::string& nome, const std::vector<Edicao>& edicoes,
                const std::map<std::string, int>& outros = {}) {
        // Starts from a full empty base on each call, so no damage is left over from the case
        // before.
        BaseVazia();
        // The other files are written before the first run and stay the same for the second, so
        // the lines they cause occur in both and cancel out.
        for (const auto& [arquivo, n] : outros) GravaArquivo(arquivo, n);
        GravaArquivo(nome, 1);
        // The reference run: the same file with one zero record. Its lines, such as required
        // fields left empty, are what the edited run is measured against.
        L antes = Executa();
        GravaArquivo(nome, 1, edicoes);
        L depois = Executa();
        L novas;
        for (const std::string& linha : depois) {
            // A difference that counts repeats: each line of the first run can cancel one equal
            // line of the second. If a line occurs once before and twice after, the second one is
            // new.
            auto it = std::find(antes.begin(), antes.end(), linha);
            if (it == antes.end()) {
                novas.push_back(linha);
            } else {
                // Without the erase, one old line would cancel any number of equal new ones, and
                // an added repeat would go unseen.
                antes.erase(it);
            }
        }
        // New lines keep the order in which the check wrote them. A line that the edit made
        // disappear is not reported, so an edit that only cures a zero field gives an empty
        // result.
        return novas;
    }
};

// A file, the edits to its record and the exact lines they must add. An empty list of lines states
// that the value is accepted.
struct Caso {
    const char* arquivo;
    std::vector<Edicao> edicoes;
    // The values are as printed, not as stored: a count of 70000 cut to 16 bits shows as 70000 -
    // 65536 = 4464, and the letter X shows as 88.
    L linhas;
    // Files that must hold records for the rule to be reached, with their counts. The three-branch
    // row needs 8 user-branch records, so that positions 7 and 8 can be read and 9 can't.
    std::map<std::string, int> outros = {};
};

// Shared start of the lines about position 1. The leading digit is left to each row because it
// differs from rule to rule, 0 or 1 in these rows.
const std::string P = "Registro na posição 1 ";

// One row per rule; each record kind of the group has its rows.
const Caso kCasos[] = {
    {"QHCCONTR.DAT",
     {{0, B<uint32_t>(20261340)}},
     {"0 " + P + "possui campo \"Data Atualização Filial\" inválida."}},
    {"QHCCONTR.DAT",
     {{4, B<uint32_t>(106000)}},
     {"0 " + P + "possui campo \"Hora Atualização Filial\" inválida."}},
    {"QHEMPRES.DAT",
     {{170, "\x02"}},
     {"0 Registro na posição 0 possui campo \"Possui Velmo Manuvel\" fora dos valores permitidos "
      "(2). Valor deve estar entre 0 e 1."}},
    {
        "QHEMPRES.DAT",
        {{12, B<uint16_t>(7)}},
        {},  // in range: the zero record's line goes, none comes
    },
    {"QHFILIAL.DAT",
     {{668, "X"}},
     {"1 " + P + "possui campo \"Tipo Pessoa\" fora dos valores permitidos (88)."}},
    {"QHFILIAL.DAT", {{20, B<uint32_t>(9)}}, {"1 " + P + "possui campo \"Cliente\" inválido (9)."}},
    {"QHFILIAL.DAT",
     {{188, std::string("A\0B", 3)}},
     {"1 " + P + "campo \"Nome Fantasia\" possui informações após caractere de fim de texto."}},
    // Three branches from position 7 of a user-branch file of 8 records.
    {"QHUSUARI.DAT",
     {{12, B<uint32_t>(7)}, {16, B<uint16_t>(3)}},
     {"0 Falha ao ler registro na posição 9."},
     {{"QHUSUFIL.DAT", 8}}},
    {"QHUSUARI.DAT",
     {{12, B<uint32_t>(4)}},
     {"0 " + P + "possui campo \"Filiais Ativas\" inválido (4)."}},
    {"QHUSUPRM.DAT",
     {{166, "\x02"}},
     {"0 " + P +
      "possui campo \"Permissão - Emitir DAV\" fora dos valores permitidos (2). Valor "
      "deve estar entre 0 e 1."}},
    {"QHUSUPRM.DAT",
     {{214, "\x05"}},
     {"0 " + P +
      "possui campo \"Permissão - Excluir ExportacaoCupons\" fora dos valores "
      "permitidos (5). Valor deve estar entre 0 e 1."}},
    {"QHUSUPRM.DAT", {{20, "\x01"}}, {"0 " + P + "possui informações no filler."}},
    {"QHCLIENT.DAT",
     {{462, "f"}},
     {"1 " + P + "possui campo \"Tipo Pessoa\" fora dos valores permitidos (102)."}},
    {"QHCLIENT.DAT",
     {{350, std::string("1\0\x31", 3)}},
     {"1 " + P +
      "campo \"Inscrição Estadual\" possui informações após caractere de fim de texto."}},
    {"QHVENDED.DAT",
     {{74, "\x03"}},
     {"0 " + P +
      "possui campo \"Excluído\" fora dos valores permitidos (3). Valor deve estar "
      "entre 0 e 1."}},
    {"QHFRMPGT.DAT",
     {{93, "\x03"}},
     {"0 " + P + "possui campo \"Tipo Pagamento\" fora dos valores permitidos (3)."}},
    {"QHFRMPGT.DAT",
     {{93, "\x01"}, {97, "\x03"}},
     {"0 " + P + "possui campo \"Tipo Conta Admin/Sacado\" fora dos valores permitidos (3)."}},
    {"QHFRMPGT.DAT",
     {{93, "\x01"}, {95, "\x03"}},
     {"0 " + P +
      "possui campo \"Tipo Consulta Cheque\" fora dos valores permitidos (3). Valor "
      "deve estar entre 0 e 2."}},
    {"QHCNDPGT.DAT",
     {{0, B<int64_t>(-1)}},
     {"0 " + P +
      "possui campo \"Percentual Desconto/Acréscimo\" fora dos valores permitidos "
      "(-1). Valor deve estar entre 0 e 1000000."}},
    {"QHCNDPGT.DAT",
     {{0, B<int64_t>(1500000)}},
     {"0 " + P +
      "possui campo \"Percentual Desconto/Acréscimo\" fora dos valores permitidos "
      "(1500000). Valor deve estar entre 0 e 1000000."}},
    // A 32-bit count prints through %hu.
    {"QHCNDPGT.DAT",
     {{20, B<uint32_t>(70000)}},
     {"0 " + P + "possui campo Quantidade Parcelas fora dos valores permitidos (4464)."}},
    // A damaged count ends at the first child past the end: one line.
    {"QHCNDPGT.DAT",
     {{12, B<uint32_t>(1)}, {20, B<uint32_t>(4294967295u)}},
     {"0 Falha ao ler registro na posição 1."}},
    {"QHCNDPCL.DAT",
     {{0, B<int64_t>(1000001)}},
     {"0 " + P +
      "possui campo \"Percentual Parcela\" fora dos valores permitidos (1000001). "
      "Valor deve estar entre 1 e 1000000."}},
    {"QHMENSGM.DAT",
     {{16, std::string("Oi\0x", 4)}},
     {"1 " + P + "campo \"Código Mensagem\" possui informações após caractere de fim de texto."}},
    {"QHTABPRE.DAT",
     {{80, "p"}},
     {"0 " + P + "possui campo Tipo Produto Serviço fora dos valores permitidos (112)."}},
    {"QHTABPRE.DAT",
     {{4, B<uint32_t>(1)}, {12, B<uint32_t>(4294967295u)}},
     {"0 Falha ao ler registro na posição 1."}},
    {"QHTPRITM.DAT",
     {{0, B<int64_t>(-1)}},
     {"0 " + P +
      "possui campo \"Preço Venda\" fora dos valores permitidos (-1). Valor deve estar "
      "entre 0 e 9223372036854775807."}},
    {"QHMEDIDA.DAT",
     {{58, "\x01"}},
     {"0 " + P + "possui campo Casas Decimais fora dos valores permitidos (1)."}},
    {"QHPSCHAV.DAT",
     {{0, B<uint32_t>(5)}},
     {"1 " + P + "possui campo \"Produto/Serviço\" inválido (5)."}},
    {"QHPROSRV.DAT",
     {{36, B<uint32_t>(5)}},
     {"1 " + P + "possui campo \"Unidade Medida\" inválido (5)."}},
    {"QHPROSRV.DAT",
     {{287, "P"}},
     {"0 " + P + "possui campo \"Indicador IAT\" fora dos valores permitidos (80)."}},
    {"QHPROSRV.DAT",
     {{76, B<uint32_t>(2)}},
     {"0 " + P + "possui campo Quantidade Alíquotas ICMS fora dos valores permitidos (2)."}},
    {"QHPROSRV.DAT",
     {{44, B<uint32_t>(1)}, {80, B<uint32_t>(4294967295u)}},
     {"0 Falha ao ler registro na posição 1."}},
    {"QHPROSRV.DAT",
     {{104, B<uint16_t>(3)}},
     {"0 " + P + "possui campo Quantidade Info Extra fora dos valores permitidos (3)."}},
    {"QHPROSRV.DAT",
     {{280, std::string("1\0\x31", 3)}},
     {"1 " + P +
      "campo \"Código ExImposto Importação\" possui informações após caractere de "
      "fim de texto."}},
    {"QHPSCODI.DAT",
     {{22, "\x03"}},
     {"0 " + P + "possui campo \"Tipo Código\" fora dos valores permitidos (3)."}},
    {"QHPSICMS.DAT",
     {{48, "X"}},
     {"0 " + P + "possui campo \"Situação Tributária\" fora dos valores permitidos (88)."}},
    {"QHPSAISS.DAT", {{12, "\x01"}}, {"0 " + P + "possui informações no filler."}},
    {"QHPSAIPI.DAT",
     {{28, "\x03"}},
     {"0 " + P +
      "possui campo \"Tipo IPI\" fora dos valores permitidos (3). Valor deve estar "
      "entre 1 e 2."}},
    {"QHPSPCOF.DAT",
     {{36, B<uint32_t>(20261332)}},
     {"0 " + P + "possui campo \"Data Final Vigência\" inválida."}},
    {"QHPSCOMP.DAT",
     {{30, "X"}},
     {"0 " + P + "possui campo Tipo Produto Serviço fora dos valores permitidos (88)."}},
    {"QHPSINFI.DAT",
     {{14, "\x02"}},
     {"0 " + P +
      "possui campo \"Total Aproximado Tributos Em Valor\" fora dos valores permitidos "
      "(2). Valor deve estar entre 0 e 1."}},
    {"QHPSINEX.DAT",
     {{32, "\x02"}},
     {"0 " + P +
      "possui campo \"Utiliza Balança Venda\" fora dos valores permitidos (2). Valor "
      "deve estar entre 0 e 1."}},
    {"QHPRGRAD.DAT",
     {{6, B<uint16_t>(5)}},
     {"0 " + P + "possui campo Quantidade Item Grade fora dos valores permitidos (5)."}},
    {"QHPRGRIT.DAT",
     {{60, "\x02"}},
     {"0 " + P +
      "possui campo \"Excluído\" fora dos valores permitidos (2). Valor deve estar "
      "entre 0 e 1."}},
    // A control record partly filled is restarted: its fields are required.
    {"QHCTRES.DAT",
     {{12, B<uint32_t>(20261215)}},
     {"1 " + P + "possui campo \"ECF\" zerado.", "0 " + P + "possui campo \"Log COO\" zerado.",
      "0 " + P + "possui campo \"Hora Atualização\" zerada."}},
    {"QHECFCAB.DAT",
     {{200, "\x03"}},
     {"0 " + P +
      "possui campo \"Flags TEF\" fora dos valores permitidos (3). Valor deve estar "
      "entre 0 e 2."}},
    {"QHECFCAB.DAT", {{40, B<uint16_t>(2)}}, {}},
    {"QHECFCAB.DAT",
     {{12, B<uint32_t>(1)}, {16, B<uint32_t>(4294967295u)}},
     {"0 Falha ao ler registro na posição 1."}},
    {"QHECFALI.DAT",
     {{14, "\x02"}},
     {"0 " + P + "possui campo \"Tipo Alíquota\" fora dos valores permitidos (2)."}},
    {"QHEQPCAB.DAT", {{0, B<int64_t>(5)}}, {"0 Falha ao ler registro na posição 5."}},
    {"QHMARMOD.DAT",
     {{20, "\x03"}},
     {"0 " + P +
      "possui campo \"Tipo\" fora dos valores permitidos (3). Valor deve estar entre 1 "
      "e 2."}},
    {"QHMARMOD.DAT", {{8, B<int64_t>(9)}}, {"0 Falha ao ler registro na posição 9."}},
    {"QHCATEGO.DAT", {{81, "\x01"}}, {"0 " + P + "possui informações no filler."}},
};

// Compares whole lists, so a row also fails when its edit brings a line too many, not just when
// the expected one is missing. The date row shows the kind of value used: 20261340 has the right
// number of digits but month 13 and day 40.
TEST_F(ConexaoVelmoTest, EachRuleGivesItsLine) {
    for (const Caso& caso : kCasos) {
        // EXPECT, not ASSERT, so the remaining rows still run after a failure. The text names the
        // file and the first offset, which is how to find the row; front() needs each row to have
        // at least one edit.
        EXPECT_EQ(Acrescimo(caso.arquivo, caso.edicoes, caso.outros), caso.linhas)
            << caso.arquivo << " at " << caso.edicoes.front().offset;
    }
}

// With the group's byte at 0, not even the section's start and end lines may come.
TEST_F(ConexaoVelmoTest, AZeroFilterByteWritesNothing) {
    CQHCheckConexaoVelmo check;
    Prepara(&check);
    EXPECT_EQ(check.Executa(_REG_QH_FILTRO_CHECKPS{}), 0);
    EXPECT_TRUE(Linhas().empty());
}

// Missing files are silent but the company file; the stock balances have no
// existence test and, without a control file, walk nothing.
TEST_F(ConexaoVelmoTest, ABaseWithoutFilesGivesOnlyTheCompanyLine) {
    // No BaseVazia here, so the folder holds no file of the group. The comparison covers the whole
    // run, including the line break that ends the closing line.
    EXPECT_EQ(Executa(), (L{"3 Início seção CONEXÃO VELMO.", "0 Arquivo empresa não existe.",
                            "2 Início arquivo saldo estoque.", "2 Fim arquivo saldo estoque.",
                            "3 Fim seção CONEXÃO VELMO.\n"}));
}

// Fixes the order of the sections. Records refer to each other across files, and the list shows
// where the order isn't the plain one: the product key comes before the product, and the extra
// info before the grids.
TEST_F(ConexaoVelmoTest, FamiliesRunInOrderKeyBeforeProductExtraBeforeGrids) {
    BaseVazia();
    L rotulos;
    // Keeps just the start lines. The zero headers give each file something to open, so that its
    // section appears.
    for (const std::string& linha : Executa())
        if (linha.starts_with("2 Início arquivo ")) rotulos.push_back(linha.substr(17));
    // Files that are read in support of others have no section of their own: the hash file and the
    // two text files are laid down by BaseVazia but are not in this list.
    EXPECT_EQ(rotulos, (L{"controle atualização.",
                          "empresa.",
                          "filial.",
                          "usuário.",
                          "usuário filial.",
                          "usuário permissão.",
                          "cliente.",
                          "vendedor.",
                          "forma pagamento.",
                          "condição pagamento.",
                          "condição pagamento parcelas.",
                          "mensagem.",
                          "tabela preço.",
                          "tabela preço item.",
                          "unidade medida.",
                          "produto serviço chave.",
                          "produto serviço.",
                          "produto serviço código.",
                          "produto serviço ICMS.",
                          "produto serviço ISS.",
                          "produto serviço IPI.",
                          "produto serviço PIS COFINS.",
                          "produto serviço composição.",
                          "produto serviço info fiscal.",
                          "produto serviço info extra.",
                          "produto grade.",
                          "produto grade item.",
                          "controle estoque.",
                          "saldo estoque.",
                          "ECF.",
                          "ECF alíquota.",
                          "equipamento.",
                          "marca modelo.",
                          "categoria."}));
}

// The company file is meant to hold one record. A second one gives a line of its own, and yet both
// records go through the field rules.
TEST_F(ConexaoVelmoTest, ACompanyFileOfTwoRecordsExaminesBoth) {
    BaseVazia();
    GravaArquivo("QHEMPRES.DAT", 2);
    const L linhas = Executa();
    const auto inicio = std::find(linhas.begin(), linhas.end(), "2 Início arquivo empresa.");
    // Stops the test here if the section is missing, since the next line reads past this iterator.
    ASSERT_NE(inicio, linhas.end());
    // The count line comes straight after the section's start, before the lines of the records.
    EXPECT_EQ(inicio[1], "0 Este arquivo deve ter somente um registro.");
    // Positions start at 0 in this file because it has no header. A version of 0 is outside 1 to
    // 65535, so a zero record must give this line at both positions.
    for (int posicao : {0, 1})
        EXPECT_NE(std::find(linhas.begin(), linhas.end(),
                            "0 Registro na posição " + std::to_string(posicao) +
                                " possui campo \"Versão Velmo\" fora dos valores permitidos (0). "
                                "Valor deve estar entre 1 e 65535."),
                  linhas.end())
            << posicao;
}

// The user's password field stays zero; the password is present when the
// user's hash record holds a hash. No line carries the field's bytes.
TEST_F(ConexaoVelmoTest, PasswordIsPresentWhenItsHashRecordHoldsOne) {
    // The exact line for an absent password, looked for first as present and then as gone.
    const std::string senhaAusente = "1 Registro na posição 1 campo \"Senha\" deve ser informado.";
    BaseVazia();
    // The hash file has just its header at this point, so there is no record 1 to read and the
    // password counts as absent.
    GravaArquivo("QHUSUARI.DAT", 1);
    L linhas = Executa();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), senhaAusente), linhas.end());

    REG_QH_USUARIO_HASH hash{};
    // ASSERT because the rest is meaningless without a hash: a zero record would count as no
    // password.
    ASSERT_TRUE(CQHSenhaUsuario::GeraHash("segredo", 7, &hash));
    // The 64 zeros are the header; they put the hash at position 1, the position of the user it
    // belongs to.
    Grava(Dados("QHUSUHSH.DAT"),
          std::string(64, '\0') + std::string(reinterpret_cast<const char*>(&hash), 64));
    linhas = Executa();
    EXPECT_EQ(std::find(linhas.begin(), linhas.end(), senhaAusente), linhas.end());

    // Bytes at offset 76, in the user record's own password field. The hash file stays as it was,
    // so the new filler line comes from these bytes and not from the hash.
    GravaArquivo("QHUSUARI.DAT", 1, {{76, "SEGREDO"}});
    linhas = Executa();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(),
                        "0 Registro na posição 1 possui informações no filler."),
              linhas.end());
    // Searches each line of the run, not just the filler line, because a line from another rule
    // could show the text as well.
    for (const std::string& linha : linhas) EXPECT_EQ(linha.find("SEGREDO"), std::string::npos);
}

// Three control records and no balance file 2: one line, files 1 and 3 are
// examined, and the check makes no file 2.
TEST_F(ConexaoVelmoTest, AMissingBalanceFileIsOneLineAndIsNotCreated) {
    BaseVazia();
    // Each control record stands for one balance file numbered by its position, so three records
    // call for files 0001, 0002 and 0003.
    GravaArquivo("QHCTRES.DAT", 3);
    // A header and one zero record of 104 bytes each, so both files give the same known lines.
    for (const char* nome : {"QHSLDES0001.DAT", "QHSLDES0003.DAT"})
        Grava(Dados(nome), std::string(104, '\0') + std::string(104, '\0'));
    const L linhas = Executa();
    const auto inicio = std::find(linhas.begin(), linhas.end(), "2 Início arquivo saldo estoque.");
    const auto fim = std::find(linhas.begin(), linhas.end(), "2 Fim arquivo saldo estoque.");
    // Proves at once that the start line was found and that the end line doesn't come before it,
    // which the range below depends on.
    ASSERT_LT(inicio, fim);
    // What one zero balance record gives: two empty references and an MD5 that doesn't match.
    const L examinado = {"1 Registro na posição 1 possui campo \"Filial\" zerado.",
                         "1 Registro na posição 1 possui campo \"Produto Serviço Chave\" zerado.",
                         "0 Registro na posição 1 está com MD5 inválido."};
    // File 1, then the single failure for file 2, then file 3: the failure to open must not end
    // the walk.
    L esperado = examinado;
    esperado.push_back("0 Falha ao abrir arquivo.");
    esperado.insert(esperado.end(), examinado.begin(), examinado.end());
    // The range leaves out the start and end lines, so an extra line between them would fail the
    // test.
    EXPECT_EQ(L(inicio + 1, fim), esperado);
    // Guards against opening for reading in a way that creates the file: a second run would then
    // find an empty file and the failure line would be gone.
    EXPECT_FALSE(Existe(Dados("QHSLDES0002.DAT")));
}

// References into files that do not exist fail without making them.
TEST_F(ConexaoVelmoTest, NothingOpenedForAReferenceIsCreated) {
    // BaseVazia is left out on purpose of the case: the product refers to unit of measure 5, and
    // no unit file is there to look in.
    GravaArquivo("QHPROSRV.DAT", 1, {{36, B<uint32_t>(5)}});
    // The branch likewise refers to client 2 without a client file.
    GravaArquivo("QHFILIAL.DAT", 1, {{20, B<uint32_t>(2)}});
    // Two control records without a balance file, so the balance walk also meets files that are
    // missing.
    GravaArquivo("QHCTRES.DAT", 2);
    const L linhas = Executa();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "0 Falha na inicialização dos arquivos."),
              linhas.end());
    // Lists what is really in the folder after the run, so a created file is caught whatever its
    // name is.
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(Dados("")))
        if (e.is_regular_file()) nomes.push_back(e.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(nomes.begin(), nomes.end());
    // Exactly the files written above may remain.
    EXPECT_EQ(nomes, (std::vector<std::string>{"QHCTRES.DAT", "QHFILIAL.DAT", "QHPROSRV.DAT"}));
}

}  // namespace
