#include "simuladores/erp/DemoVelmoOficina.h"

#include <cstdint>

#include "simuladores/erp/BaseVelmo.h"

namespace velmo_erp {

namespace {

// Kind 1 a make, 2 a model (the table's own numbering); the ids follow the
// equipment makes and models of the main demo.
const struct {
    int64_t id;
    int64_t tipo;
    const char* codigo;
    const char* descricao;
} kMarcasModelos[] = {
    {11, 1, "RODAS", "Rodas do Sul Automoveis"}, {12, 2, "RS-SEDAN", "Sedan RS 1.6"},
    {13, 2, "RS-HATCH", "Hatch RS 1.0"},         {14, 1, "MOTRIZ", "Motriz Veiculos"},
    {15, 2, "MT-PICAPE", "Picape MT 2.0"},       {16, 2, "MT-VAN", "Van MT Carga"},
};

}  // namespace

bool PreencheDemoOficina(sqlite3* db) {
    Comando c(db, "INSERT INTO marcas_modelos (id, tipo, codigo, descricao) VALUES (?, ?, ?, ?)");
    bool ok = true;
    for (const auto& m : kMarcasModelos) {
        ok = ok && c.Reinicia()
                       .Liga(1, m.id)
                       .Liga(2, m.tipo)
                       .Liga(3, m.codigo)
                       .Liga(4, m.descricao)
                       .Executa();
    }
    return ok;
}

}  // namespace velmo_erp
