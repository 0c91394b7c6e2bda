/*
 * Creates the export category and puts the goods flagged balanca in it.
 */
#include "simuladores/erp/DemoVelmoExportacao.h"

#include "simuladores/erp/BaseVelmo.h"

namespace velmo_erp {

bool PreencheExportacaoDemo(sqlite3* db) {
    Comando categoria(db, "INSERT INTO categorias (codigo, descricao) VALUES (?, 'Pesaveis')");
    categoria.Liga(1, kCategoriaExportacaoDemo);
    if (!categoria.Executa()) return false;
    // Read before another insert on this connection can replace it.
    const int64_t id = sqlite3_last_insert_rowid(db);
    Comando produtos(db, "UPDATE produtos SET categoria_id = ? WHERE balanca = 1");
    produtos.Liga(1, id);
    // Without a single weighed product the fill counts as failed.
    return produtos.Executa() && sqlite3_changes(db) > 0;
}

}  // namespace velmo_erp
