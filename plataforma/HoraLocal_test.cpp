#include "plataforma/HoraLocal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Puts the process in a time zone for one test and restores the old one.
class FusoTemporario {
public:
    explicit FusoTemporario(const char* fuso) {
        if (const char* antes = std::getenv("TZ")) anterior_ = antes;
        ::setenv("TZ", fuso, 1);
        ::tzset();
    }
    ~FusoTemporario() {
        if (anterior_) {
            ::setenv("TZ", anterior_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    FusoTemporario(const FusoTemporario&) = delete;
    FusoTemporario& operator=(const FusoTemporario&) = delete;

private:
    std::optional<std::string> anterior_;
};

DataHora Data(int ano, int mes, int dia, int hora, int minuto, int segundo) {
    DataHora d;
    d.ano = ano;
    d.mes = mes;
    d.dia = dia;
    d.hora = hora;
    d.minuto = minuto;
    d.segundo = segundo;
    return d;
}

}  // namespace

TEST(HoraLocal, ConvertsLocalStandardTime) {
    struct Caso {
        const char* fuso;
        DataHora data;
        int64_t segundos;
    };
    // Brazil's former summer time: January is in daylight saving, yet the
    // conversion reads the hour as standard time (UTC-3).
    const char* const kBrasilia = "BRT3BRST,M10.3.0/0,M2.3.0/0";
    const Caso casos[] = {
        {"UTC0", Data(1970, 1, 1, 0, 0, 0), 0},
        // One second before the epoch is -1, not a failure.
        {"UTC0", Data(1969, 12, 31, 23, 59, 59), -1},
        {"UTC0", Data(2000, 2, 29, 12, 0, 0), 951825600},
        {"UTC0", Data(2038, 1, 19, 3, 14, 8), 2147483648},
        {kBrasilia, Data(1970, 1, 1, 0, 0, 0), 10800},
        {kBrasilia, Data(2015, 1, 15, 12, 0, 0), 1421334000},
        {kBrasilia, Data(2015, 7, 15, 12, 0, 0), 1436972400},
        // Out-of-range fields carry over.
        {"UTC0", Data(1970, 1, 32, 0, 0, 0), 31 * 86400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fuso) + " " + std::to_string(c.data.ano));
        FusoTemporario fuso(c.fuso);
        int64_t segundos = 0;
        ASSERT_TRUE(horalocal::SegundosHoraPadrao(c.data, &segundos));
        EXPECT_EQ(segundos, c.segundos);
    }
}

TEST(HoraLocal, UnrepresentableTimeFails) {
    FusoTemporario fuso("UTC0");
    int64_t segundos = 7;
    EXPECT_FALSE(horalocal::SegundosHoraPadrao(Data(INT_MAX, 12, INT_MAX, 23, 59, 59), &segundos));
    EXPECT_EQ(segundos, 7);
}

TEST(HoraLocal, LocalDateOfSeconds) {
    FusoTemporario fuso("BRT3BRST,M10.3.0/0,M2.3.0/0");
    DataHora d;
    ASSERT_TRUE(horalocal::DataHoraLocal(1421334000, &d));  // in daylight saving
    EXPECT_EQ(d.ano, 2015);
    EXPECT_EQ(d.mes, 1);
    EXPECT_EQ(d.dia, 15);
    EXPECT_EQ(d.hora, 13);
    ASSERT_TRUE(horalocal::DataHoraLocal(1436972400, &d));  // standard time
    EXPECT_EQ(d.mes, 7);
    EXPECT_EQ(d.hora, 12);
}
