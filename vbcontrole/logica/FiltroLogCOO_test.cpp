#include "vbcontrole/logica/FiltroLogCOO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct CasoFiltro {
    uint32_t inicio;
    uint32_t fim;
    std::string serie;
    std::string esperada;  // what the reader sees (strnlen of 30)
};

TEST(FiltroLogCOO, DatasPassamComoVieramESerieCortadaEm30) {
    const std::string trinta(30, 'S');
    const CasoFiltro casos[] = {
        {20261201, 20261215, "ZV2026ECF00000000001", "ZV2026ECF00000000001"},
        {0, 0, "", ""},                                // empty or invalid edits
        {20261215, 20261201, "ABC", "ABC"},            // start after end, unchanged
        {20261201, 0, trinta, trinta},                 // exactly 30: no terminator needed
        {20261201, 20261201, trinta + "XYZ", trinta},  // longer: cut at 30
    };
    for (const CasoFiltro& c : casos) {
        const _REG_QH_FILTRO_LOG_COOPS f = MontaFiltroLogCOO(c.inicio, c.fim, c.serie);
        EXPECT_EQ(f.DataInicial, c.inicio);
        EXPECT_EQ(f.DataFinal, c.fim);
        EXPECT_EQ(std::string(f.NumeroSerial, strnlen(f.NumeroSerial, sizeof f.NumeroSerial)),
                  c.esperada);
        // Everything else stays zero: every operation, both COO bounds open.
        EXPECT_EQ(f.NumeroCOOInicial, 0u);
        EXPECT_EQ(f.NumeroCOOFinal, 0u);
        EXPECT_EQ(f.TipoOperacao, 0u);
        EXPECT_EQ(f.UltimoMovimento, 0u);
        EXPECT_EQ(f.OrdemCronologica, 0u);
    }
}

}  // namespace
