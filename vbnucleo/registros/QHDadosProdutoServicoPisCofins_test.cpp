/*
 * Runs EstaVigente over a table of periods and dates, each case on a fresh entry with only its two
 * dates set.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoPisCofins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct CasoVigencia {
    uint32_t inicio;
    uint32_t fim;
    uint32_t data;
    bool vigente;
};

// Lets a failing case print as its period and date, for example "20240101..20241231 @ 20250101".
std::ostream& operator<<(std::ostream& os, const CasoVigencia& c) {
    return os << c.inicio << ".." << c.fim << " @ " << c.data;
}

class VigenciaPisCofins : public testing::TestWithParam<CasoVigencia> {};

TEST_P(VigenciaPisCofins, ValidFromFirstDayToLastOrOpenEnded) {
    CQHDadosProdutoServicoPisCofins entrada;
    entrada.SetDataInicioVigencia(GetParam().inicio);
    entrada.SetDataFinalVigencia(GetParam().fim);
    EXPECT_EQ(entrada.EstaVigente(GetParam().data), GetParam().vigente);
}

// The first four cases probe both end days and the day just outside each. The next two have no
// last day, so 20990101 passes while the day before the start still fails. With both dates 0 the
// entry applies, since 0 <= 20240615 and the end is open.
INSTANTIATE_TEST_SUITE_P(Cadastros, VigenciaPisCofins,
                         testing::Values(CasoVigencia{20240101, 20241231, 20240101, true},
                                         CasoVigencia{20240101, 20241231, 20241231, true},
                                         CasoVigencia{20240101, 20241231, 20231231, false},
                                         CasoVigencia{20240101, 20241231, 20250101, false},
                                         CasoVigencia{20240101, 0, 20990101, true},
                                         CasoVigencia{20240101, 0, 20231231, false},
                                         CasoVigencia{0, 0, 20240615, true}));

}  // namespace
