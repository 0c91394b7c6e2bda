#pragma once
// A printer added to the demo company, as the shop's ERP registers the
// printer of a new till: in the demo printer's branch, its rates and card
// flags copied.

#include <string>

namespace velmo_erp {

// Adds the printer of serial `serie` as till `caixa` (1 to 999) to the base
// at caminho; one of that serial already there is kept. False with the
// reason when the base or the demo printer is missing or the write fails.
bool AdicionaEmissorDemo(const std::string& caminho, const std::string& serie, int caixa,
                         std::string* erro);

}  // namespace velmo_erp
