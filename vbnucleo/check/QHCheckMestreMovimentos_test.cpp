// The synchronisation monitor, operator-change and export records of the
// master group.

#include <gtest/gtest.h>

#include <functional>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/CheckMestreTeste.h"

namespace {

// Runs single record routines against small export files. The two child files hold two records
// each, so a list may reach position 2 and fails from position 3 on.
class MovimentosTest : public CheckMestreTeste {
protected:
    // The base fixture is set up first, as the files are written through its helpers. The vectors
    // value-initialise their elements, so each record is all zeros.
    void SetUp() override {
        CheckMestreTeste::SetUp();
        GravaRegistros("QHEXPCAB.DAT", std::vector<REG_QH_EXPORTACAO>(1));
        GravaRegistros("QHEXPCMP.DAT", std::vector<REG_QH_EXPORTACAO_CAMPO>(2));
        GravaRegistros("QHEXPCTG.DAT", std::vector<REG_QH_EXPORTACAO_CATEGORIA>(2));
    }
};

// Expects 21 lines: one for the printer and two for each of the ten dated kinds. The last movement
// date is zero too, but it may be, so it has no line.
TEST_F(MovimentosTest, ZeroMonitorRecordReportsThePrinterAndEveryDateAndTime) {
    L esperadas{"1 Registro na posição 1 possui campo \"ECF\" zerado."};
    for (const char* tipo :
         {"Clientes", "Vendedores", "Formas de Pagamento", "Condições de Pagamento",
          "Tabela de Preços", "Produtos/Serviços", "ECF", "Estoque", "Controle", "Base Central"}) {
        // Date before time inside each kind, as the routine reads them; the lists are compared
        // with their order.
        for (const char* campo : {"Data", "Hora"})
            esperadas.push_back(std::string("0 Registro na posição 1 possui campo \"") + campo +
                                " Atualização " + tipo + "\" zerada.");
    }
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMonitoramentoSincronizacao,
                       REG_QH_MONITORAMENTO_SINCRONIZACAO{}),
              esperadas);
}

TEST_F(MovimentosTest, OperatorChangeAndPaymentRules) {
    REG_QH_TROCA_OPERADOR troca{};
    // The value just below the lowest one allowed; the other totals stay at zero and pass.
    troca.Sangria.int64 = -1;
    troca.IntegradoBaseCentral = 2;
    // Both user pointers are checked under the same label, hence the repeated "Usuário" line. The
    // payment list is empty (first 0, count 0) and adds nothing.
    EXPECT_EQ(
        Verifica(&CQHCheckMestre::VerificaRegistroTrocaOperador, troca),
        (L{"0 Registro na posição 1 possui campo \"Sangria\" fora dos valores permitidos (-1). "
           "Valor deve estar entre 0 e 9223372036854775807.",
           "0 Registro na posição 1 possui campo \"Contador de Ordem de Operação\" fora dos "
           "valores permitidos (0). Valor deve estar entre 1 e 4294967295.",
           "1 Registro na posição 1 possui campo \"ECF\" zerado.",
           "1 Registro na posição 1 possui campo \"Usuário\" zerado.",
           "1 Registro na posição 1 possui campo \"Usuário\" zerado.",
           "0 Registro na posição 1 possui campo \"Data da Troca\" zerada.",
           "0 Registro na posição 1 possui campo \"Hora da Troca\" zerada.",
           "0 Registro na posição 1 possui campo \"Integrado com a base de dados central\" fora "
           "dos valores permitidos (2). Valor deve estar entre 0 e 1."}));
    // In a zero payment the amount breaks its minimum of 1 and the payment form is missing, so two
    // lines come out.
    REG_QH_TROCA_OPERADOR_PAGTO pagamento{};
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroTrocaOperadorPagamento, pagamento),
              (L{"0 Registro na posição 1 possui campo \"Valor\" fora dos valores permitidos "
                 "(0). Valor deve estar entre 1 e 9223372036854775807.",
                 "1 Registro na posição 1 possui campo \"Forma de Pagamento\" zerado."}));
}

// Builds an export that passes every rule, so that each case below shows just the effect of its
// own change. The texts are copied without a terminator; the zeroed record supplies the bytes
// after them.
REG_QH_EXPORTACAO Exportacao() {
    REG_QH_EXPORTACAO r{};
    r.Separador = ';';
    std::memcpy(r.Codigo, "EXP1", 4);
    std::memcpy(r.Nome, "Vendas", 6);
    return r;
}

TEST_F(MovimentosTest, ExportRules) {
    // Each case changes the healthy record through a function and lists the exact lines it must
    // give. An empty list means that the change is accepted.
    const struct {
        const char* nome;
        std::function<void(REG_QH_EXPORTACAO&)> muda;
        L esperadas;
    } casos[] = {
        {"healthy", [](REG_QH_EXPORTACAO&) {}, {}},
        {"children read",
         [](REG_QH_EXPORTACAO& r) {
             // Both lists cover records 1 and 2, which is all that the child files hold, so they
             // read to the end without a fault.
             r.PosicaoCampo = r.PosicaoCategoria = 1;
             r.QuantidadeCampo = r.QuantidadeCategoria = 2;
         },
         {}},
        {"separator #",
         [](REG_QH_EXPORTACAO& r) { r.Separador = '#'; },
         {"1 Registro na posição 1 possui campo \"Separador\" fora dos valores permitidos "
          "(35)."}},
        {"separator none", [](REG_QH_EXPORTACAO& r) { r.Separador = 0; }, {}},
        {"fields without first",
         [](REG_QH_EXPORTACAO& r) { r.QuantidadeCampo = 3; },
         {"0 Registro na posição 1 possui campo Quantidade Exportação Campo fora dos valores "
          "permitidos (3)."}},
        // The 32-bit count shows through the text's 16 bits.
        {"wide count without first",
         [](REG_QH_EXPORTACAO& r) { r.QuantidadeCategoria = 65539; },
         {"0 Registro na posição 1 possui campo Quantidade Exportação Categoria fora dos valores "
          "permitidos (3)."}},
        // A damaged 32-bit count stops at the end of the child file.
        {"huge count",
         [](REG_QH_EXPORTACAO& r) {
             // Records 1 and 2 are read, position 3 fails, and that single line shows that the
             // walk stops at the first failed read instead of trying four billion positions.
             r.PosicaoCampo = 1;
             r.QuantidadeCampo = 4000000000u;
         },
         {"0 Falha ao ler registro na posição 3."}},
        {"no code or name",
         [](REG_QH_EXPORTACAO& r) {
             // Both texts are required, so clearing them gives one warning each, code before name.
             std::memset(r.Codigo, 0, sizeof r.Codigo);
             std::memset(r.Nome, 0, sizeof r.Nome);
         },
         {"1 Registro na posição 1 campo \"Código\" deve ser informado.",
          "1 Registro na posição 1 campo \"Nome\" deve ser informado."}},
    };
    for (const auto& c : casos) {
        // A fresh record for each case keeps one change from leaking into the next. The case name
        // is printed when a comparison fails.
        REG_QH_EXPORTACAO r = Exportacao();
        c.muda(r);
        EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroExportacao, r), c.esperadas) << c.nome;
    }
}

// Both field enumerations of the export kinds start at 0: a field 0 (the
// products' unit price, the coupons' first field) is no fault.
TEST_F(MovimentosTest, ExportFieldZeroIsAField) {
    REG_QH_EXPORTACAO_CAMPO campo{};
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroExportacaoCampo, campo), L{});
}

TEST_F(MovimentosTest, ExportFieldAndCategoryRules) {
    REG_QH_EXPORTACAO_CAMPO campo{};
    // A field number well above zero and a separator from the allowed set: neither gives a line.
    campo.Campo = 67;
    campo.SeparadorDataHora = '/';
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroExportacaoCampo, campo), L{});
    // Three values outside their rules: 4 is one above 3, 10000 one above 9999, and '.' is not in
    // the set. The length is set last here but reported first, because the routine checks it
    // first.
    campo.FormatoDataHora = 4;
    campo.SeparadorDataHora = '.';
    campo.Tamanho = 10000;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroExportacaoCampo, campo),
              (L{"0 Registro na posição 1 possui campo \"Tamanho\" fora dos valores permitidos "
                 "(10000). Valor deve estar entre 0 e 9999.",
                 "0 Registro na posição 1 possui campo \"Formato Data/Hora\" fora dos valores "
                 "permitidos (4). Valor deve estar entre 0 e 3.",
                 "1 Registro na posição 1 possui campo \"Separador Data/Hora\" fora dos valores "
                 "permitidos (46)."}));
    REG_QH_EXPORTACAO_CATEGORIA categoria{};
    // One nonzero byte is enough for the filler to be reported. It comes after the missing
    // category, with level 0 against the category's 1.
    categoria.Reservado4[0] = 1;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroExportacaoCategoria, categoria),
              (L{"1 Registro na posição 1 possui campo \"Categoria\" zerado.",
                 "0 Registro na posição 1 possui informações no filler."}));
}

}  // namespace
