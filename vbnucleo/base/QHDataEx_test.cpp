/*
 * Checks CQHDataEx and the free functions for compact dates against fixed values, round trips and
 * an independent formula. Each test runs on a fixture that installs a fake clock, so results do
 * not depend on the day the tests run. Many tables start from an object with a junk date and time,
 * which shows that the setter overwrote both. Error cases go through Excecao, which turns a thrown
 * COleException into a code that can be compared.
 */
#include "vbnucleo/base/QHDataEx.h"

#include <gtest/gtest.h>

#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/OleException.h"

namespace {

// Today is 14 December 2026 unless a test says otherwise.
class CQHDataExTest : public testing::Test {
protected:
    // Members are built before the constructor body runs, so the address handed over is that of a
    // finished clock. GoogleTest builds a new fixture for every test, so a time set in one test
    // does not reach the next.
    CQHDataExTest() { Relogio::Define(&relogio); }
    RelogioFalso relogio;
};

// Returns the code carried by the exception, or S_OK when f throws nothing, so a missing throw
// shows up as a mismatch. Exceptions of other types pass through and fail the test.
template <typename F>
HRESULT Excecao(F f) {
    try {
        f();
    } catch (const COleException& e) {
        return e.m_sc;
    }
    return S_OK;
}

// The pairs 49 and 50 fix the turn of the century rule: 2049 against 1950. Texts of five or seven
// digits check the restored zero, and letters check that parts atoi cannot read count as 0.
TEST_F(CQHDataExTest, SetDataTexto) {
    const struct {
        const char* texto;
        uint32_t data;
    } casos[] = {
        {"31/12/99", 19991231},
        {"010150", 19500101},
        {"01-01-49", 20490101},
        {"1012024", 20240101},
        {"", 0},
        {"000000", 0},
        {" 05/03/2024 ", 20240305},
        {"5/03/2024", 20240305},
        {"ab/cd/efgh", 0},
        {"1/2", 12},  // two characters: the day only
    };
    for (const auto& c : casos) {
        // Date 1 and time 123456 are junk that must be gone even on the early return for an empty
        // text.
        CQHDataEx d(1, 123456);
        d.SetDataTexto(c.texto);
        EXPECT_EQ(d.m_data, c.data) << '"' << c.texto << '"';
        EXPECT_EQ(d.m_hora, 0u);
    }
}

TEST_F(CQHDataExTest, SetHoraEMesAnoTexto) {
    CQHDataEx d(20240101, 0);
    d.SetHoraTexto("8:30:15");
    EXPECT_EQ(d.m_hora, 83015u);
    EXPECT_EQ(d.m_data, 20240101u);
    d.SetHoraTexto("");
    EXPECT_EQ(d.m_hora, 0u);

    // "0000" and "00/0000" take the two-digit and the four-digit year branch, and both must end as
    // the empty date instead of day 1 of some month.
    const struct {
        const char* texto;
        uint32_t data;
    } casos[] = {{"12/2024", 20241201}, {"0000", 0}, {"1/24", 20240101},
                 {"03/75", 19750301},   {"", 0},     {"00/0000", 0}};
    for (const auto& c : casos) {
        CQHDataEx m(1, 5);
        m.SetMesAnoTexto(c.texto);
        EXPECT_EQ(m.m_data, c.data) << c.texto;
        EXPECT_EQ(m.m_hora, 0u);
    }
}

// 31 December 1999 and 1 January 2000 have neighbouring numbers, 55518 and 55519. The argument
// order of CalculaDataCompacta is year, day, month. A day past the month's end is pulled back: 29
// February 2013 gives 60326, the number of the 28th, and 31 April equals 30 April.
TEST_F(CQHDataExTest, CompactForms) {
    EXPECT_EQ(CQHDataEx(20000101).GetDataCompacta(), 55519);
    EXPECT_EQ(CQHDataEx(19991231).GetDataCompacta(), 55518);
    EXPECT_EQ(CQHDataEx(20120229).GetDataCompacta(), 59961);
    EXPECT_EQ(CQHDataEx(0).GetDataCompacta(), 0);
    EXPECT_EQ(CalculaDataCompacta(13, 29, 2), 60326);
    EXPECT_EQ(CalculaDataCompacta(13, 31, 4), CalculaDataCompacta(13, 30, 4));
    EXPECT_EQ(CalculaDataCompacta(2013, 29, 2), 60326);
    EXPECT_EQ(CalculaDataCompacta(0, 0, 0), 0);

    CQHDataEx d(1, 99);
    d.SetDataCompacta(55519);
    EXPECT_EQ(d.m_data, 20000101u);
    EXPECT_EQ(d.m_hora, 0u);
    d.SetDataCompacta(0);
    EXPECT_EQ(d.m_data, 0u);

    // The day plays no part in a month number: the 15th gives the same 1825 that decodes to day 1.
    EXPECT_EQ(CQHDataEx(20000115).GetMesCompacto(), 1825);
    EXPECT_EQ(CQHDataEx(19991201).GetMesCompacto(), 1824);
    EXPECT_EQ(CQHDataEx(0).GetMesCompacto(), 0);
    d.SetMesCompacto(1825);
    EXPECT_EQ(d.m_data, 20000101u);
    d.SetMesCompacto(0);
    EXPECT_EQ(d.m_data, 0u);

    // Starting at -1 proves that decoding 0 writes both outputs.
    int mes = -1, ano = -1;
    DecompoeMesCompacto(0, mes, ano);
    EXPECT_EQ(mes, 0);
    EXPECT_EQ(ano, 0);
    EXPECT_EQ(FormataDataCompacta(0, 0, 0), "00000000");
    EXPECT_EQ(FormataDataCompacta(5, 3, 24), "05032024");
    EXPECT_EQ(FormataDataCompacta(5, 3, 1930), "05031930");
    EXPECT_EQ(FormataMesCompacto(3, 99), "03/1999");
    EXPECT_EQ(InsereZeroEsquerda("12"), "012");
}

// The ERP's own formula, valid for 1927 to 2026 only.
uint16_t FormulaErp(int yy, int dia, int mes) {
    // Days before each month in a common year. (yy + 3) / 4 counts the multiples of four below yy,
    // and the last term adds the current year's leap day from March on. For 1 March 2004: 55518 +
    // 1 + 59 + 1460 + 1 + 1 = 57040.
    static const int antes[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return static_cast<uint16_t>((yy < 27 ? 55518 : 18993) + (yy + 3) / 4 + antes[mes - 1] +
                                 365 * yy + dia + (mes > 2 && yy % 4 == 0 ? 1 : 0));
}

// Walks all 36525 days of the century, so it checks SomaDias across every month end and leap day
// as well. ASSERT stops at the first wrong day, where EXPECT would report thousands.
TEST_F(CQHDataExTest, CompactDaysOf1927To2026KeepTheirNumbers) {
    CQHDataEx d(19270101);
    while (d.m_data <= 20261231) {
        ASSERT_EQ(d.GetDataCompacta(), FormulaErp(d.GetAno() % 100, d.GetDia(), d.GetMes()))
            << d.m_data;
        d.SomaDias(1);
    }
}

TEST_F(CQHDataExTest, DecodeOfEveryThirtyFirstOfDecemberIsExact) {
    // Dividing by 365.25 put each 31 December in the next year.
    for (int ano = 1927; ano <= 2074; ++ano) {
        const uint32_t data = static_cast<uint32_t>(ano * 10000 + 1231);
        CQHDataEx d(data);
        CQHDataEx lido;
        // Encoding and decoding again must give the same date; the last day of a year is where a
        // rounded year length slips first.
        lido.SetDataCompacta(d.GetDataCompacta());
        EXPECT_EQ(lido.m_data, data);
    }
    int dia, mes, ano;
    DecompoeDataCompacta(55518, dia, mes, ano);
    EXPECT_EQ(dia, 31);
    EXPECT_EQ(mes, 12);
    EXPECT_EQ(ano, 1999);
}

// By the old formula 31 December 2026 is 65380. Counting on from there, 4 June 2027 would be
// 65535, the last value 16 bits hold, and the 5th would not fit, hence the two neighbouring dates
// in the list. Each date must come back as itself and not as one a century earlier.
TEST_F(CQHDataExTest, CompactDatesPast2026DoNotFoldInto1927) {
    for (uint32_t data : {20270101u, 20270604u, 20270605u, 20351115u, 20450228u}) {
        CQHDataEx d(data);
        const uint16_t n = d.GetDataCompacta();
        CQHDataEx lido;
        lido.SetDataCompacta(n);
        EXPECT_EQ(lido.m_data, data) << n;
    }
    // Months count on without a break: 1825 for January 2000 plus 27 * 12 is 2149.
    EXPECT_EQ(CQHDataEx(20270115).GetMesCompacto(), 2149);
    CQHDataEx m;
    m.SetMesCompacto(2149);
    EXPECT_EQ(m.m_data, 20270101u);
    EXPECT_EQ(CalculaDataCompacta(27, 1, 1), CQHDataEx(20270101).GetDataCompacta());
}

// Two kinds of failure are kept apart: a real date outside the window is DISP_E_OVERFLOW, a month
// 13 is E_INVALIDARG.
TEST_F(CQHDataExTest, DatesTheWindowCannotHoldAreErrors) {
    EXPECT_EQ(Excecao([] { CQHDataEx(18950101).GetDataCompacta(); }), DISP_E_OVERFLOW);
    EXPECT_EQ(Excecao([] { CQHDataEx(21000101).GetDataCompacta(); }), DISP_E_OVERFLOW);
    EXPECT_EQ(Excecao([] { CQHDataEx(21000101).GetMesCompacto(); }), DISP_E_OVERFLOW);
    EXPECT_EQ(Excecao([] { CQHDataEx().SetMesCompacto(60000); }), DISP_E_OVERFLOW);
    EXPECT_EQ(Excecao([] { CalculaDataCompacta(24, 1, 13); }), E_INVALIDARG);
    EXPECT_EQ(Excecao([] { CQHDataEx(20241301).GetMesCompacto(); }), E_INVALIDARG);
}

// Time 80005 has only five digits, so the texts also prove that the hour is padded to 08.
TEST_F(CQHDataExTest, Formats) {
    const CQHDataEx d(20261213, 80005);
    EXPECT_EQ(d.FormataDataHora(), "13/12/2026 - 08:00:05");
    EXPECT_EQ(d.FormataData("/"), "13/12/2026");
    EXPECT_EQ(d.FormataData(""), "13122026");
    EXPECT_EQ(d.FormataDataAAAAMMDD(), "20261213");
    EXPECT_EQ(d.FormataMesAno("/"), "12/2026");
    EXPECT_EQ(d.FormataAnoMes(), "202612");
    EXPECT_EQ(d.FormataHora(":"), "08:00:05");
}

// The object starts with time 1, so the first check shows that SetDataAtual clears it instead of
// leaving it alone.
TEST_F(CQHDataExTest, NowComesFromTheClockSeam) {
    relogio.DefineAgora({2027, 3, 4, 15, 16, 17});
    CQHDataEx d(1, 1);
    d.SetDataAtual();
    EXPECT_EQ(d.m_data, 20270304u);
    EXPECT_EQ(d.m_hora, 0u);
    d.SetDataHoraAtual();
    EXPECT_EQ(d.m_data, 20270304u);
    EXPECT_EQ(d.m_hora, 151617u);
}

// 2000 is a leap year and 2100 is not, which tells the Gregorian rule from a plain division by
// four. Day 0 and month 0 are refused, while a date that is 0 as a whole is valid.
TEST_F(CQHDataExTest, VerificaDataValida) {
    const struct {
        uint32_t data;
        bool valida;
    } casos[] = {{20241301, false}, {20230229, false}, {20240229, true},  {0, true},
                 {20240431, false}, {20241200, false}, {21000229, false}, {20000229, true},
                 {20240001, false}, {20241231, true}};
    for (const auto& c : casos)
        EXPECT_EQ(CQHDataEx(c.data).VerificaDataValida(), c.valida) << c.data;
}

// 365 days from 15 January 2024 end on 14 January 2025, because 29 February uses one of them. 31
// February counts on to 2 March even when 0 days are added. A result may fall before 1900, but a
// start before 1900 may not, as 18991231 shows in both roles.
TEST_F(CQHDataExTest, SomaDias) {
    const struct {
        uint32_t data;
        int32_t dias;
        uint32_t resultado;
    } casos[] = {{20241231, 1, 20250101},   {20240301, -1, 20240229},   {20230301, -1, 20230228},
                 {20240115, 365, 20250114}, {20240131, 30, 20240301},   {20240231, 0, 20240302},
                 {19000101, -1, 18991231},  {20261214, 36500, 21261120}};
    for (const auto& c : casos) {
        CQHDataEx d(c.data, 123);
        d.SomaDias(c.dias);
        EXPECT_EQ(d.m_data, c.resultado) << c.data << " + " << c.dias;
        EXPECT_EQ(d.m_hora, 0u);
    }
    EXPECT_EQ(Excecao([] { CQHDataEx(0).SomaDias(1); }), E_FAIL);
    EXPECT_EQ(Excecao([] { CQHDataEx(18991231).SomaDias(1); }), E_FAIL);
    EXPECT_EQ(Excecao([] { CQHDataEx(20241301).SomaDias(1); }), E_FAIL);
    EXPECT_EQ(Excecao([] { CQHDataEx(20240132).SomaDias(1); }), E_FAIL);
    // The start is still inside the year 3000 here; it is the result that passes the limit.
    EXPECT_EQ(Excecao([] { CQHDataEx(30001231).SomaDias(1); }), E_INVALIDARG);
}

TEST_F(CQHDataExTest, SetPrimeiroDiaProximoMes) {
    CQHDataEx d(20241215, 5);
    d.SetPrimeiroDiaProximoMes();
    EXPECT_EQ(d.m_data, 20250101u);
    EXPECT_EQ(d.m_hora, 0u);
    d.m_data = 20241115;
    d.SetPrimeiroDiaProximoMes();
    EXPECT_EQ(d.m_data, 20241201u);
}

// The gap is 23 h 30 min 59 s, or 1410 whole minutes, and is the same in either direction. Without
// the times it is one full day, 1440.
TEST_F(CQHDataExTest, GetDiferencaMinutos) {
    const CQHDataEx a(20240101, 100000), b(20240102, 93059);
    EXPECT_EQ(a.GetDiferencaMinutos(b, true), 1410u);
    EXPECT_EQ(b.GetDiferencaMinutos(a, true), 1410u);
    EXPECT_EQ(a.GetDiferencaMinutos(b, false), 1440u);
    EXPECT_EQ(Excecao([&] { CQHDataEx(0).GetDiferencaMinutos(a, true); }), E_FAIL);
    // Hour 24 is refused, not taken as midnight of the next day.
    EXPECT_EQ(Excecao([&] { CQHDataEx(20240101, 240000).GetDiferencaMinutos(a, true); }), E_FAIL);
    EXPECT_EQ(Excecao([] { ConverteDataHoraTime64(2024, 1, 1, 0, 60, 0); }), E_FAIL);
    EXPECT_EQ(
        ConverteDataHoraTime64(2024, 1, 2, 0, 0, 0) - ConverteDataHoraTime64(2024, 1, 1, 0, 0, 0),
        86400);
}

}  // namespace
