/*
 * Registers one more fiscal printer in an existing base by cloning the printer row of lowest id
 * and then its rate rows, both in one write transaction. The arguments and the file are checked
 * before the database is opened. The result does not come from the insert, which adds nothing when
 * the serial is already registered, but from counting the rows of that serial after the commit, so
 * a repeated call succeeds too.
 */
#include "simuladores/erp/DemoVelmoEmissor.h"

#include <sqlite3.h>

#include <cstdio>

#include "plataforma/SistemaArquivos.h"

namespace velmo_erp {

namespace {

// Runs one statement with named parameters. A name the statement lacks has index 0, so caixa and
// codigo are bound only where they occur: the printer insert uses both, the rates insert neither.
// Both use :serie.
bool Executa(sqlite3* db, const char* sql, const std::string& serie, int caixa,
             const std::string& codigo) {
    sqlite3_stmt* comando = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &comando, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(comando, sqlite3_bind_parameter_index(comando, ":serie"), serie.c_str(), -1,
                      SQLITE_TRANSIENT);
    if (const int i = sqlite3_bind_parameter_index(comando, ":caixa"); i > 0)
        sqlite3_bind_int(comando, i, caixa);
    if (const int i = sqlite3_bind_parameter_index(comando, ":codigo"); i > 0)
        sqlite3_bind_text(comando, i, codigo.c_str(), -1, SQLITE_TRANSIENT);
    // An insert that selects no rows also ends in SQLITE_DONE, so an already registered serial
    // passes here as success.
    const bool ok = sqlite3_step(comando) == SQLITE_DONE;
    sqlite3_finalize(comando);
    return ok;
}

}  // namespace

bool AdicionaEmissorDemo(const std::string& caminho, const std::string& serie, int caixa,
                         std::string* erro) {
    if (serie.empty() || serie.size() > 20 || caixa < 1 || caixa > 999) {
        *erro = "a serial of 1 to 20 characters and a till number of 1 to 999";
        return false;
    }
    if (!sistemaarquivos::ArquivoComum(caminho)) {
        *erro = "no ERP base at " + caminho;
        return false;
    }
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing base is an error instead of a new empty file. A failed
    // open can still leave a handle, hence the close.
    if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        *erro = "cannot open " + caminho;
        return false;
    }
    // BEGIN IMMEDIATE takes the write lock at once; this lets it wait up to five seconds for
    // another connection's lock.
    sqlite3_busy_timeout(db, 5000);
    char codigo[8];
    // Till 2 gives ECF02 and till 999 gives ECF999, six characters and the terminator, which fit
    // the eight bytes because caixa was limited to 999 above.
    std::snprintf(codigo, sizeof codigo, "ECF%02d", caixa);
    // The demo printer is the first: the new one copies its branch, make,
    // model, card flags and rates.
    const bool ok =
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
        Executa(db,
                "INSERT INTO emissores_ecf (filial_id, codigo, marca, modelo, numero_serie, "
                "numero_caixa, flags_tef) SELECT filial_id, :codigo, marca, modelo, :serie, "
                ":caixa, flags_tef FROM emissores_ecf WHERE id = (SELECT MIN(id) FROM "
                "emissores_ecf) AND NOT EXISTS (SELECT 1 FROM emissores_ecf WHERE "
                "numero_serie = :serie)",
                serie, caixa, codigo) &&
        Executa(db,
                "INSERT OR IGNORE INTO emissor_aliquotas (emissor_id, ordem, codigo, aliquota, "
                "tipo) SELECT novo.id, a.ordem, a.codigo, a.aliquota, a.tipo FROM "
                "emissor_aliquotas a, emissores_ecf novo WHERE novo.numero_serie = :serie AND "
                "a.emissor_id = (SELECT MIN(id) FROM emissores_ecf)",
                serie, caixa, codigo) &&
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* conta = nullptr;
    bool existe = false;
    if (ok && sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM emissores_ecf WHERE numero_serie = ?",
                                 -1, &conta, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(conta, 1, serie.c_str(), -1, SQLITE_TRANSIENT);
        // Zero rows here means that there was no printer to copy from, since the insert then
        // selects nothing and raises no error.
        existe = sqlite3_step(conta) == SQLITE_ROW && sqlite3_column_int(conta, 0) == 1;
    }
    sqlite3_finalize(conta);
    if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (!existe) *erro = "the printer could not be added to " + caminho;
    return existe;
}

}  // namespace velmo_erp
