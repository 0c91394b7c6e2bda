#pragma once
// The demo company of the stand-in ERP: company "DEMO" with one branch,
// users, sellers, clients, products, services, a kit, a product with grades,
// payment forms and conditions, price tables, stock and the fiscal printer of
// the printer stand-in. The same passwords give the same file, byte for byte.

#include <string>

namespace velmo_erp {

struct SenhasDemo {
    std::string supervisor;
    std::string caixa;
    std::string vendedor;
};

// 1 to 17 printable characters: what a user record's password field holds.
bool SenhaValida(const std::string& senha);

// Check digits of CPF (9 digits given) and CNPJ (12 digits given), and of an
// EAN-13 (12 digits given): the whole number as text.
std::string CompletaCPF(const std::string& nove);
std::string CompletaCNPJ(const std::string& doze);
std::string CompletaEAN13(const std::string& doze);

enum class ResultadoDemo { Criada, JaExiste, SenhaInvalida, Falha };

// Builds the base in memory in one transaction and writes it whole to caminho
// (mode 0600; its folder created when missing). An existing file is kept
// unless sobrescreve.
ResultadoDemo CriaBaseDemo(const std::string& caminho, const SenhasDemo& senhas, bool sobrescreve);

}  // namespace velmo_erp
