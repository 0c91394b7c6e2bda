// The master settings record of the master group.

#include <gtest/gtest.h>

#include <functional>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/CheckMestreTeste.h"

namespace {

using ConfiguracaoTest = CheckMestreTeste;

// The discount limit kind must be 1 or 2, and it is the one field for which zero is refused.
// Setting it gives the smallest record without messages, from which the other tests start.
REG_QH_MESTRE Mestre() {
    REG_QH_MESTRE r{};
    r.TipoLimiteDesconto = 1;
    return r;
}

// Opens the error lines that quote a caption. The position is 0 because these tests pass 0 to
// Verifica for the master record; lines of kind 1 or with other wording are written out in full.
constexpr const char* kPrefixo = "0 Registro na posição 0 possui campo ";

// Fixes what zero means across the record: optional dates, times, pointers and texts may be empty,
// and one line remains, for the kind whose range is 1 to 2.
TEST_F(ConfiguracaoTest, AllZeroRecordGivesOnlyTheDiscountLimitKind) {
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestre, REG_QH_MESTRE{}, 0),
              L{std::string(kPrefixo) +
                "\"Geral - Tipo de limite de desconto\" fora dos valores permitidos (0). Valor "
                "deve estar entre 1 e 2."});
}

// Each case changes a healthy record and expects the full list of messages, so a side effect on
// another rule would show as well. No stamp is needed, as this record's check does not look at an
// MD5.
TEST_F(ConfiguracaoTest, FieldRules) {
    // The cases also test how captions are paired with bytes. Reservado238[0] is entry 18 of the
    // first flag run, 220 + 18 = 238, so its message must carry that entry's caption. In the same
    // way, the client time and the equipment date must be named after entries 2 and 12 of the
    // import list. The time 245900 fails on hour 24, and the bad date has month 13.
    const struct {
        const char* nome;
        std::function<void(REG_QH_MESTRE&)> muda;
        L esperadas;
    } casos[] = {
        {"healthy", [](REG_QH_MESTRE&) {}, {}},
        {"negative limit",
         [](REG_QH_MESTRE& r) { r.LimiteDesconto.int64 = -1; },
         {std::string(kPrefixo) +
          "\"Geral - Limite Desconto\" fora dos valores permitidos (-1). Valor deve estar entre 0 "
          "e 9223372036854775807."}},
        {"bad import time",
         [](REG_QH_MESTRE& r) { r.HoraAtualizacaoClientes = 245900; },
         {std::string(kPrefixo) +
          "\"Importar Registros - Hora última atualização clientes\" inválida."}},
        {"bad import date",
         [](REG_QH_MESTRE& r) { r.DataAtualizacaoEquipamentos = 20261332; },
         {std::string(kPrefixo) +
          "\"Importar Registros - Data última atualização equipamentos\" inválida."}},
        {"search priority 3", [](REG_QH_MESTRE& r) { r.ValorPesquisaProdutoCodigoBarras = 3; }, {}},
        {"search priority 4",
         [](REG_QH_MESTRE& r) { r.ValorPesquisaProdutoCodigoBarras = 4; },
         {std::string(kPrefixo) +
          "\"Geral - Priorização de Pesquisa Produtos/Serviços - Código de Barras\" fora dos "
          "valores permitidos (4). Valor deve estar entre 0 e 3."}},
        {"conversion flag",
         [](REG_QH_MESTRE& r) { r.Reservado238[0] = 2; },
         {std::string(kPrefixo) +
          "\"Cupom Fiscal - ConversaoRealizada\" fora dos valores permitidos (2). Valor deve "
          "estar entre 0 e 1."}},
        {"scale identifier with a letter",
         [](REG_QH_MESTRE& r) { std::memcpy(r.IdentificadorCodigoBarras, "2A1", 3); },
         {"1 Registro na posição 0 campo \"Balança - Identificador\" deve ter somente "
          "números(2A1)."}},
        {"DAV heading after its end",
         [](REG_QH_MESTRE& r) { std::memcpy(r.DescricaoCabecalhoDAV, "ABC\0D", 5); },
         {"1 Registro na posição 0 campo \"Descrição Cabeçalho DAV\" possui informações após "
          "caractere de fim de texto."}},
        {"filler 261..493",
         [](REG_QH_MESTRE& r) {
             // The first and last filler bytes are set, 261 and 261 + 232 = 493. Both fall under
             // one call, which gives one line however many bytes are filled.
             r.Reservado261[0] = 1;
             r.Reservado261[232] = 1;
         },
         {"0 Registro na posição 0 possui informações no filler."}},
        {"filler 12..43",
         [](REG_QH_MESTRE& r) { r.Reservado4[39] = 1; },
         {"0 Registro na posição 0 possui informações no filler."}},
        {"bytes left alone",
         [](REG_QH_MESTRE& r) {
             // Values such as 9 would break a flag's range, so the empty expectation shows that
             // the check does not examine these fields.
             r.CodigoCliente = 7;
             r.PermiteMultiplasTabelasPreco = 9;
             r.CupomFiscalConfirmarFinalizacaoPagto = 9;
             r.FlagAtualizacaoAutomaticaVelmo = 9;
         },
         {}},
        {"import interval 9999",
         [](REG_QH_MESTRE& r) { r.MinutosEntreAtualizaAutomaticaVelmo = 9999; },
         {}},
        {"import interval 10000",
         [](REG_QH_MESTRE& r) { r.MinutosEntreAtualizaAutomaticaVelmo = 10000; },
         {std::string(kPrefixo) +
          "\"Importação de Registros - Tempo entre importações (min)\" fora dos valores "
          "permitidos (10000). Valor deve estar entre 0 e 9999."}},
    };
    for (const auto& c : casos) {
        // Built anew for each case, so that changes do not add up.
        REG_QH_MESTRE r = Mestre();
        c.muda(r);
        EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestre, r, 0), c.esperadas) << c.nome;
    }
}

// The barcode's digit counts after a full four-character identifier are
// numbers, not the identifier's text.
TEST_F(ConfiguracaoTest, FullScaleIdentifierIsNotReadIntoTheDigitCounts) {
    REG_QH_MESTRE r = Mestre();
    // All four bytes are used, leaving no room for a terminator before the counts.
    std::memcpy(r.IdentificadorCodigoBarras, "2000", 4);
    // The counts are raw numbers, 6 and 5, and would fail the digits test if they were read as
    // part of the identifier.
    r.QtdCodProdCodigoBarras = 6;
    r.QtdInformacaoCodigoBarras = 5;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestre, r, 0), L{});
}

// The pre-sale cancellation's payment form is looked up among the payment
// forms, not the payment conditions.
TEST_F(ConfiguracaoTest, CancellationPaymentFormIsAPaymentForm) {
    // The two files differ in size on purpose: number 2 exists among the payment forms but not
    // among the conditions, so the result tells which file was searched.
    Referencia<144>("QHFRMPGT.DAT", 2);
    Referencia<128>("QHCNDPGT.DAT", 1);
    Referencia<16>("QHCNDPCL.DAT", 0);
    REG_QH_MESTRE r = Mestre();
    // A lookup among the conditions would refuse this 2, as that file has one record.
    r.PonteiroFormaPagtoCancelamentoPV = 2;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestre, r, 0), L{});
    // Each pointer now goes one past the end of its own file, 3 after two forms and 2 after one
    // condition. The condition's line is expected first because it is checked first.
    r.PonteiroFormaPagtoCancelamentoPV = 3;
    r.PonteiroCondPagtoCancelamentoPV = 2;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestre, r, 0),
              (L{"1 Registro na posição 0 possui campo \"Condição de Pagamento\" inválido (2).",
                 "1 Registro na posição 0 possui campo \"Forma de Pagamento\" inválido (3)."}));
}

}  // namespace
