#include "simuladores/erp/DemoVelmoFiscal.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"

namespace velmo_erp {

namespace {

constexpr int64_t kMunicipioIBGE = 3550308;

bool Sql(sqlite3* db, const char* sql, std::initializer_list<std::string_view> valores) {
    Comando c(db, sql);
    int i = 1;
    for (std::string_view v : valores) c.Liga(i++, v);
    return c.Executa();
}

std::string N(int64_t v) { return std::to_string(v); }

// The 44-digit access key of an NF-e of branch 1: state 35, year and month of
// the day, the branch's CNPJ, model 55, series 1, the number, normal
// emission, the number again as the random code, and the modulo-11 digit.
std::string ChaveNFe(const std::string& dia, int numero) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "35%s%s%s55001%09d1%08d", dia.substr(2, 2).c_str(),
                  dia.substr(5, 2).c_str(), CompletaCNPJ("112223330001").c_str(), numero, numero);
    const std::string base = texto;
    int soma = 0, peso = 2;
    for (auto i = base.rbegin(); i != base.rend(); ++i) {
        soma += (*i - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return base + static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// "YYYY-MM-DD" plus dias, through SQLite's own calendar.
std::string SomaDias(sqlite3* db, const std::string& dia, int dias) {
    Comando c(db, "SELECT date(?, ?)");
    c.Liga(1, dia).Liga(2, "+" + N(dias) + " days");
    return c.Passo() == SQLITE_ROW ? c.Texto(0) : std::string();
}

}  // namespace

bool PreencheFiscalDemo(sqlite3* db) {
    bool ok = true;
    auto S = [&](const char* sql, std::initializer_list<std::string_view> v) {
        ok = ok && Sql(db, sql, v);
    };
    // The branch's tax-collection codes of ICMS and ISSQN.
    S("UPDATE filiais SET codigo_icms = '0462', codigo_issqn = '1201' WHERE id = 1", {});
    S("INSERT INTO contabilistas (filial_id, nome, cpf, cnpj, crc, cep, endereco, numero, "
      "complemento, bairro, cidade, uf, telefone, email, municipio_ibge) VALUES "
      "(1, 'Marta Contadora', ?, ?, '1SP123456O5', '01002000', 'Rua do Contador', '200', "
      "'Sala 3', 'Centro', 'Sao Paulo', 'SP', '1133335555', 'contabil@demo.invalid', ?)",
      {CompletaCPF("987654321"), CompletaCNPJ("445556660001"), N(kMunicipioIBGE)});
    S("INSERT INTO contribuintes_substitutos (filial_id, uf, inscricao_estadual, data_inclusao) "
      "VALUES (1, 'RJ', '12345678', '2026-01-02')",
      {});
    S("INSERT INTO naturezas (id, classificacao, nome, cfop, descricao_legal) VALUES "
      "(1, '5102', 'Venda de mercadoria', '5102', "
      "'Venda de mercadoria adquirida ou recebida de terceiros'), "
      "(2, '5405', 'Venda com substituicao tributaria', '5405', "
      "'Venda de mercadoria adquirida ou recebida de terceiros em operacao com mercadoria "
      "sujeita ao regime de substituicao tributaria, na condicao de contribuinte substituido'), "
      "(3, '5933', 'Prestacao de servico', '5933', "
      "'Prestacao de servico tributado pelo ISSQN')",
      {});
    S("UPDATE clientes SET municipio_ibge = ?", {N(kMunicipioIBGE)});
    S("UPDATE clientes SET endereco = 'Avenida Paulista', numero = 1000, complemento = 'Loja 2', "
      "bairro = 'Bela Vista', cep = '01310100' WHERE id = 7",
      {});
    // Two of the legal persons are the card administrators.
    S("UPDATE clientes SET nome = 'Administradora Cartoes Alfa SA' WHERE id = 9", {});
    S("UPDATE clientes SET nome = 'Beta Meios de Pagamento SA' WHERE id = 10", {});
    S("UPDATE formas_pagamento SET administradora_id = 9, tipo_conta = 1 WHERE id = 3", {});
    S("UPDATE formas_pagamento SET administradora_id = 10, tipo_conta = 2 WHERE id = 4", {});
    // EFD item types: goods for resale 00 (the default), services 09.
    S("UPDATE produtos SET tipo_item_efd = 9 WHERE tipo = 'S'", {});
    return ok && PreencheNotasDemo(db, "2026-01-05", 1001);
}

bool PreencheNotasDemo(sqlite3* db, const std::string& dia, int primeiroNumero) {
    bool ok = true;
    auto S = [&](const char* sql, std::initializer_list<std::string_view> v) {
        ok = ok && Sql(db, sql, v);
    };
    const char* nota =
        "INSERT INTO notas_fiscais (filial_id, cliente_id, numero, serie, modelo, chave_nfe, "
        "protocolo, data_emissao, data_saida, situacao, classificacao_cfop, situacao_servico, "
        "mensagens, eh_nfe, eh_nfse, valor_bc_iss_retido, valor_iss_retido) "
        "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const char* item =
        "INSERT INTO nota_itens (nota_id, ordem, produto_id, cfop, cst, quantidade, "
        "valor_unitario, bc_icms, aliquota_icms, valor_icms, bc_iss, aliquota_iss, valor_iss, "
        "iss_retido, codigo_iss) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // The items of the invoice just inserted; the columns a line leaves out
    // are 0. Answers the invoice's id.
    auto itens = [&](std::initializer_list<std::initializer_list<std::string_view>> linhas) {
        const std::string notaId = N(sqlite3_last_insert_rowid(db));
        int ordem = 0;
        for (auto linha : linhas) {
            Comando c(db, item);
            c.Liga(1, notaId).Liga(2, N(++ordem));
            int i = 3;
            for (std::string_view v : linha) c.Liga(i++, v);
            for (; i <= 15; ++i) c.Liga(i, i == 15 ? "" : "0");
            ok = ok && c.Executa();
        }
        return notaId;
    };
    const int n = primeiroNumero;

    // Model 55 with its key: a taxed good and one under tax substitution, two bills.
    S(nota, {"7", N(n), "1", "55", ChaveNFe(dia, n), "135260000000001", dia, dia, "N", "5102", "",
             "", "1", "0", "0", "0"});
    const std::string nfe =
        itens({{"1", "5102", "000", "100000", "36500", "365000", "180000", "65700"},
               {"49", "5405", "060", "60000", "40000"}});
    S("INSERT INTO nota_faturas (nota_id, ordem, vencimento, forma_id, valor) VALUES "
      "(?, 1, ?, 2, 302500), (?, 2, ?, 2, 302500)",
      {nfe, SomaDias(db, dia, 30), nfe, SomaDias(db, dia, 60)});
    // Model "1" with a message, an exempt good.
    S(nota, {"8", N(n + 1), "1", "1", "", "", dia, dia, "N", "5102", "",
             "Nota emitida a pedido do cliente; entrega no balcao", "0", "0", "0", "0"});
    itens({{"7", "5102", "040", "20000", "79500"}});
    // Model "4", a taxed good.
    S(nota, {"1", N(n + 2), "", "4", "", "", dia, dia, "N", "5102", "", "", "0", "0", "0", "0"});
    itens({{"2", "5102", "000", "10000", "50000", "50000", "180000", "9000"}});
    // A cancelled model 55: it keeps its values and items.
    S(nota, {"2", N(n + 3), "1", "55", ChaveNFe(dia, n + 3), "135260000000002", dia, dia, "C",
             "5102", "", "", "1", "0", "0", "0"});
    itens({{"3", "5102", "000", "40000", "25000", "100000", "180000", "18000"}});
    // A service invoice (NFS-e) whose ISS the client retains.
    S(nota, {"3", N(n + 4), "A", "", "", "", dia, dia, "N", "5933", "5933", "", "0", "1", "500000",
             "25000"});
    itens({{"201", "5933", "", "10000", "500000", "0", "0", "0", "500000", "50000", "25000",
            "25000", "T"}});
    return ok;
}

}  // namespace velmo_erp
