/*
 * Checks the cell texts through the static functions alone, so no window is needed.
 */
#include "vbtelas/impressora/QHGridAliquotaEmissorECF.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/VarMoeda.h"

namespace {

TEST(CQHGridAliquotaEmissorECF, CellTexts) {
    struct Caso {
        uint8_t tipo;
        int64_t aliquota;
        const char* tipoTexto;
        const char* aliquotaTexto;
    };
    const Caso casos[] = {
        {0, 180000, "ICMS", "18,00"},
        {1, 50000, "ISS", "5,00"},
        {2, 12345678, "", "1.234,56"},  // type 2 shows no type
    };
    for (const Caso& c : casos) {
        CQHDadosEmissorECFAliquota r;
        r.SetTipoAliquota(c.tipo);
        // The amounts are in ten-thousandths: 180000 is 18 and shows as "18,00", while 12345678 is
        // 1234.5678 and shows as "1.234,56", so the extra decimals are cut, not rounded.
        r.SetAliquota(CyDe(c.aliquota));
        r.SetCodigoAliquota("T01");
        std::string t;
        ASSERT_TRUE(CQHGridAliquotaEmissorECF::TextoColuna(r, 0, t));
        EXPECT_EQ(t, c.tipoTexto);
        ASSERT_TRUE(CQHGridAliquotaEmissorECF::TextoColuna(r, 1, t));
        EXPECT_EQ(t, c.aliquotaTexto);
        ASSERT_TRUE(CQHGridAliquotaEmissorECF::TextoColuna(r, 2, t));
        EXPECT_EQ(t, "T01");
        // Index 3 is the first past the three columns.
        EXPECT_FALSE(CQHGridAliquotaEmissorECF::TextoColuna(r, 3, t));
    }
    EXPECT_EQ(CQHGridAliquotaEmissorECF::Colunas().size(), 3u);
}

}  // namespace
