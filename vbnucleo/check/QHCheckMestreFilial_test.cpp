// The branch settings and discount-limit records of the master group.

#include <gtest/gtest.h>

#include <functional>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/check/CheckMestreTeste.h"

namespace {

// Runs branch and discount-limit records through CQHCheckMestre and compares the complete list of
// messages, order included. Because a branch's limits are read through the master buffer, SetUp
// first creates the files that the buffer needs, with three limit records to point at. Tests start
// from Filial(), change some fields and stamp the record with Carimbado before the check, except
// where a wrong stamp is the point. Limit records are passed without a stamp.
class FilialTest : public CheckMestreTeste {
protected:
    // The master buffer opens only when its six files exist.
    void SetUp() override {
        // The base class goes first, as the files written below are added to what it prepares.
        CheckMestreTeste::SetUp();
        // The version and master files get one zeroed record each, while the next three are
        // created with no records.
        Grava(Dados("QHVERSAO.DAT"), std::string(sizeof(REG_QH_VERSAO), '\0'));
        Grava(Dados("QHMESTRE.DAT"), std::string(sizeof(REG_QH_MESTRE), '\0'));
        Referencia<sizeof(REG_QH_MESTRE_FILIAL)>("QHMESFIL.DAT", 0);
        Referencia<sizeof(REG_QH_CTRL_EMISSOR_ECF)>("QHCTRECF.DAT", 0);
        Referencia<sizeof(REG_QH_ATALHO)>("QHATALHO.DAT", 0);
        // Three records let a list start at 1 with count 3 and end exactly on the last record.
        Referencia<sizeof(REG_QH_LIMITE_DESCONTO)>("QHLIMDES.DAT", 3);
    }
    // The state is the one mandatory field, so a zeroed record with "SP" passes once it is
    // stamped. Its limit list is 0 and 0, which means none.
    static REG_QH_MESTRE_FILIAL Filial() {
        REG_QH_MESTRE_FILIAL r{};
        std::memcpy(r.UFFilial, "SP", 2);
        return r;
    }
};

// The position is 1 here, the one Verifica uses when the call gives none.
constexpr const char* kPrefixo = "0 Registro na posição 1 possui campo ";

// Covers the ways in which position and count of the limit list can disagree, then single fields
// at the edge of their range, then bytes that must be ignored.
TEST_F(FilialTest, FieldRules) {
    const struct {
        const char* nome;
        std::function<void(REG_QH_MESTRE_FILIAL&)> muda;
        L esperadas;
    } casos[] = {
        {"healthy", [](REG_QH_MESTRE_FILIAL&) {}, {}},
        {"no limits",
         [](REG_QH_MESTRE_FILIAL& r) {
             // Clears the list that the loop below gives to each case, to show that a branch
             // without limits is valid.
             r.PosicaoLimiteDesconto = 0;
             r.QuantidadeLimiteDesconto = 0;
         },
         {}},
        {"count without first",
         [](REG_QH_MESTRE_FILIAL& r) {
             // The count is blamed here: two limits are announced, but there is no first one to
             // start from.
             r.PosicaoLimiteDesconto = 0;
             r.QuantidadeLimiteDesconto = 2;
         },
         {"0 Registro na posição 1 possui campo Quantidade Limite Desconto fora dos valores "
          "permitidos (2)."}},
        {"first without count",
         [](REG_QH_MESTRE_FILIAL& r) {
             // The reverse case blames the position, although 7 also lies past the three records
             // in the file.
             r.PosicaoLimiteDesconto = 7;
             r.QuantidadeLimiteDesconto = 0;
         },
         {std::string(kPrefixo) + "\"Limite Desconto\" inválido (7)."}},
        {"limits past the end",
         [](REG_QH_MESTRE_FILIAL& r) {
             // Record 3 exists and is read; the second item would be record 4, so the failure
             // names 4 and not the start of the list.
             r.PosicaoLimiteDesconto = 3;
             r.QuantidadeLimiteDesconto = 2;
         },
         {"0 Falha ao ler registro na posição 4."}},
        {"empty state",
         [](REG_QH_MESTRE_FILIAL& r) { std::memset(r.UFFilial, 0, sizeof r.UFFilial); },
         {"1 Registro na posição 1 campo \"UF Filial\" deve ser informado."}},
        {"last summary number",
         [](REG_QH_MESTRE_FILIAL& r) { r.NumeroUltimoMapImpresso = 1000000000; },
         {std::string(kPrefixo) +
          "\"Geral - Relatório Mapa Resumo - Nr. do Último Impresso\" fora dos valores "
          "permitidos (1000000000). Valor deve estar entre 0 e 999999999."}},
        {"daylight saving 2", [](REG_QH_MESTRE_FILIAL& r) { r.AdereHorarioVerao = 2; }, {}},
        {"PAF flag 3",
         [](REG_QH_MESTRE_FILIAL& r) { r.ConfiguracaoPAF_TrocoCartao = 3; },
         {std::string(kPrefixo) +
          "\"Configuração PAF - Troco Cartão\" fora dos valores permitidos (3). Valor deve "
          "estar entre 0 e 2."}},
        {"filler 213..222",
         [](REG_QH_MESTRE_FILIAL& r) { r.Reservado213[9] = 1; },
         {"0 Registro na posição 1 possui informações no filler."}},
        {"bytes left alone",
         [](REG_QH_MESTRE_FILIAL& r) {
             // The 9s lie outside the ranges used for flags, so silence shows that these bytes are
             // not examined. Reservado213[10] is byte 213 + 10 = 223, the one just behind the
             // checked filler; index 9 is byte 222 and is reported in the case before.
             r.CupomFiscalConfirmarFinalizacaoPagto = 9;
             r.PermiteMultiplasTabelasPreco = 9;
             r.PermiteTrocaTabPreco = 9;
             r.Reservado213[10] = 9;
         },
         {}},
    };
    for (const auto& c : casos) {
        REG_QH_MESTRE_FILIAL r = Filial();
        // The default list covers the whole limits file, so the healthy case also proves that
        // three records can be read in a row. It is set before muda, which may replace it.
        r.PosicaoLimiteDesconto = 1;
        r.QuantidadeLimiteDesconto = 3;
        c.muda(r);
        // Stamped after the change, so that no MD5 line joins the expected ones.
        EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestreFilial, Carimbado(r)),
                  c.esperadas)
            << c.nome;
    }
}

// The PAF configuration page offers profiles 0 to 4, and some states store
// 3 and 4: every one of them is accepted.
TEST_F(FilialTest, PAFProfilesZeroToFourAreAccepted) {
    // A separate loop, because the profile goes up to 4 while the other PAF flags stop at 2.
    for (uint8_t perfil = 0; perfil <= 4; ++perfil) {
        REG_QH_MESTRE_FILIAL r = Filial();
        r.ConfiguracaoPAF_Perfil = perfil;
        EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestreFilial, Carimbado(r)), L{})
            << int{perfil};
    }
    REG_QH_MESTRE_FILIAL r = Filial();
    // 5 is the first value above the range, and the message must quote 4 as its end.
    r.ConfiguracaoPAF_Perfil = 5;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestreFilial, Carimbado(r)),
              L{std::string(kPrefixo) +
                "\"Configuração PAF - Perfil\" fora dos valores permitidos (5). Valor deve estar "
                "entre 0 e 4."});
}

TEST_F(FilialTest, BadStampComesAfterTheFieldLines) {
    // Here the stamp is made first and the field changed afterwards, so the record breaks both its
    // range and its MD5. The list fixes the order: field line first, stamp line last.
    REG_QH_MESTRE_FILIAL r = Carimbado(Filial());
    r.TipoLimiteDesconto = 3;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroMestreFilial, r),
              (L{std::string(kPrefixo) +
                     "\"Geral - Descontos - Tipo Limite Desconto\" fora dos valores permitidos "
                     "(3). Valor deve estar entre 0 e 2.",
                 "0 Registro na posição 1 está com MD5 inválido."}));
}

// The first record breaks three rules at once to fix the order of the lines: user, kind, filler.
// The second keeps the missing user, so one line remains and shows that kind 2 and a clean filler
// pass.
TEST_F(FilialTest, DiscountLimitRules) {
    REG_QH_LIMITE_DESCONTO r{};
    r.TipoLimiteDesconto = 3;
    r.Reservado13[2] = 1;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroLimiteDesconto, r),
              (L{"1 Registro na posição 1 possui campo \"Usuário\" zerado.",
                 "0 Registro na posição 1 possui campo Tipo Valor/Percentual fora dos valores "
                 "permitidos (3).",
                 "0 Registro na posição 1 possui informações no filler."}));
    r.TipoLimiteDesconto = 2;
    r.Reservado13[2] = 0;
    r.LimiteDesconto.int64 = -5;  // bytes 0 to 7 are not examined
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroLimiteDesconto, r),
              L{"1 Registro na posição 1 possui campo \"Usuário\" zerado."});
}

}  // namespace
