/*
 * Checks AdicionaEmissorDemo against a freshly built demo base in a temporary folder. The calls go
 * from refusals to success: no base yet, then bad arguments, then the same valid printer twice.
 * Each result is read back with SQL over a separate read-only connection.
 */
#include "simuladores/erp/DemoVelmoEmissor.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>

#include "simuladores/erp/DemoVelmo.h"
#include "test/support/PastaTemporaria.h"

namespace {

// Gives the first column of the first row, or -1 when the open, the prepare or the step fails, a
// value no COUNT can return.
int64_t Conta(const std::string& base, const std::string& sql) {
    sqlite3* db = nullptr;
    int64_t n = -1;
    sqlite3_stmt* c = nullptr;
    if (sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &c, nullptr) == SQLITE_OK &&
        sqlite3_step(c) == SQLITE_ROW)
        n = sqlite3_column_int64(c, 0);
    sqlite3_finalize(c);
    sqlite3_close(db);
    return n;
}

// A new till's printer: in the demo printer's branch, with its rates and
// card flags, once however often it is added.
TEST(DemoVelmoEmissor, TheNewTillsPrinterCopiesTheDemoPrinter) {
    PastaTemporaria pasta;
    const std::string base = pasta.Arquivo("velmo.db");
    std::string erro;
    EXPECT_FALSE(velmo_erp::AdicionaEmissorDemo(base, "ZV2026ECF00000000002", 2, &erro))
        << "no base";
    ASSERT_EQ(velmo_erp::CriaBaseDemo(base, {"SUP123", "CX456", "VD789"}, false),
              velmo_erp::ResultadoDemo::Criada);
    // Each case breaks one limit: an empty serial, one of 21 characters where 20 is the most, till
    // 0 and till 1000.
    for (const auto& [serie, caixa] : {std::pair<std::string, int>{"", 2},
                                       {"ZV2026ECF000000000021", 2},
                                       {"ZV2026ECF00000000002", 0},
                                       {"ZV2026ECF00000000002", 1000}}) {
        EXPECT_FALSE(velmo_erp::AdicionaEmissorDemo(base, serie, caixa, &erro))
            << serie << " " << caixa;
    }
    // The second round finds the serial registered and must still report success without adding a
    // row.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(velmo_erp::AdicionaEmissorDemo(base, "ZV2026ECF00000000002", 2, &erro)) << erro;
    }
    // The demo printer and the new one: the refused calls and the repeat left nothing behind.
    EXPECT_EQ(Conta(base, "SELECT COUNT(*) FROM emissores_ecf"), 2);
    EXPECT_EQ(Conta(base,
                    "SELECT COUNT(*) FROM emissores_ecf n, emissores_ecf d WHERE "
                    "n.numero_serie = 'ZV2026ECF00000000002' AND d.id = 1 AND n.filial_id = "
                    "d.filial_id AND n.flags_tef = d.flags_tef AND n.numero_caixa = 2 AND "
                    "n.codigo = 'ECF02'"),
              1);
    // Compared with the demo printer's own count, so the check holds if the demo's rates change.
    EXPECT_EQ(Conta(base,
                    "SELECT COUNT(*) FROM emissor_aliquotas a JOIN emissores_ecf e ON e.id = "
                    "a.emissor_id WHERE e.numero_serie = 'ZV2026ECF00000000002'"),
              Conta(base, "SELECT COUNT(*) FROM emissor_aliquotas WHERE emissor_id = 1"));
}

}  // namespace
