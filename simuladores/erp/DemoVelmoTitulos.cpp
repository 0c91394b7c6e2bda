#include "simuladores/erp/DemoVelmoTitulos.h"

#include "simuladores/erp/BaseVelmo.h"

namespace velmo_erp {

// Dates follow the creation day, so that the limit is valid and one title
// is due, the other overdue, whenever the demo is made.
bool PreencheTitulosDemo(sqlite3* db) {
    Comando cliente(db, "SELECT id FROM clientes WHERE codigo = ?");
    cliente.Liga(1, kClienteTitulosDemo);
    if (cliente.Passo() != SQLITE_ROW) return false;
    const int64_t id = cliente.Inteiro(0);
    Comando limite(db,
                   "INSERT INTO limites_credito (cliente_id, valor, validade) "
                   "VALUES (?, 50000000, date('now', '+365 days'))");
    limite.Liga(1, id);
    Comando titulos(db,
                    "INSERT INTO titulos_abertos (cliente_id, filial_id, forma_id, "
                    "numero_documento, data_emissao, data_vencimento, valor) VALUES "
                    "(?1, 1, 2, 'DUP-000101/1', date('now', '-40 days'), "
                    "date('now', '-10 days'), 12005000), "
                    "(?1, 1, 1, 'DUP-000102/1', date('now', '-5 days'), "
                    "date('now', '+25 days'), 8000000)");
    titulos.Liga(1, id);
    return limite.Executa() && titulos.Executa();
}

}  // namespace velmo_erp
