/*
 * Builds the demonstration database entirely in memory and writes it to disk as one finished
 * image. CriaBaseDemo checks the passwords and the target, creates the schema, runs Preenche and
 * PreencheRelatorios inside one transaction, serializes the result and saves it with owner-only
 * access. Preenche inserts the company, people, goods, services, payment terms, lots and till with
 * fixed ids, then hands over to the other fill functions. Many rows refer to earlier ones by
 * literal id, so the order of the inserts and of the goods table matters. The Completa functions
 * append the check digits that make the generated documents and barcodes well formed.
 */
#include "simuladores/erp/DemoVelmo.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmoCondicoes.h"
#include "simuladores/erp/DemoVelmoExportacao.h"
#include "simuladores/erp/DemoVelmoFiscal.h"
#include "simuladores/erp/DemoVelmoOficina.h"
#include "simuladores/erp/DemoVelmoRelatorios.h"
#include "simuladores/erp/DemoVelmoTitulos.h"

namespace velmo_erp {

namespace {

// The printer stand-in's default serial number and its programmed rates.
constexpr const char* kSerieECF = "ZV2026ECF00000000001";
// Shared by the branches and the ISS rows of the services, so both carry the same municipality.
constexpr int64_t kMunicipioIBGE = 3550308;
// Every opening balance inserted by Preenche carries this one date.
constexpr const char* kDataSaldo = "2026-01-02";

// Modulo 11 check digit: each digit times its weight, summed. The number must hold at least as
// many characters as there are weights, all of them decimal digits, because neither is checked
// here. For "112223330001" with the first CNPJ weights the sum is 102, the remainder 3 and the
// digit 8.
int Digito(const std::string& numero, const std::vector<int>& pesos) {
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) soma += (numero[i] - '0') * pesos[i];
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
    return resto < 2 ? 0 : 11 - resto;
}

// Values go as text; INTEGER columns store whole numbers by their affinity.
bool Sql(sqlite3* db, const char* sql, std::initializer_list<std::string_view> valores) {
    // The statement is prepared, run and destroyed within this call, so the views need to stay
    // valid only until it returns.
    Comando c(db, sql);
    int i = 1;
    for (std::string_view v : valores) c.Liga(i++, v);
    return c.Executa();
}

// Number as text for Sql. The temporary string lives until the end of the full expression, which
// covers a call that takes it in a braced list.
std::string N(int64_t v) { return std::to_string(v); }

// The demo's goods: 33 kinds in 6 sizes make 198 products.
struct Genero {
    const char* nome;
    const char* unidade;  // unit code
    const char* ncm;
    char situacao;      // T, F, I or N
    int64_t precoBase;  // ten-thousandths
};

// Position decides the product ids: kind k (from 0) gets ids 6k+1 to 6k+6, so milk, at position 7,
// is 43 to 48. The kit parts, the lots and the branch balances name such ids literally, so
// inserting, removing or reordering a kind means revising them.
const Genero kGeneros[] = {
    {"Arroz Tipo 1", "UN", "10063021", 'T', 55000},
    {"Feijao Carioca", "UN", "07133399", 'I', 79000},
    {"Acucar Cristal", "UN", "17019900", 'T', 42000},
    {"Cafe Torrado", "UN", "09012100", 'T', 149000},
    {"Oleo de Soja", "UN", "15079011", 'T', 68000},
    {"Macarrao Espaguete", "UN", "19021900", 'T', 39000},
    {"Farinha de Trigo", "UN", "11010010", 'T', 45000},
    {"Leite Integral", "LT", "04012010", 'I', 52000},
    {"Refrigerante Cola", "UN", "22021000", 'F', 85000},
    {"Cerveja Lata", "UN", "22030000", 'F', 39000},
    {"Agua Mineral", "UN", "22011000", 'F', 25000},
    {"Suco de Laranja", "UN", "20091200", 'T', 72000},
    {"Sabao em Po", "UN", "34022000", 'T', 129000},
    {"Detergente Neutro", "UN", "34022000", 'T', 23000},
    {"Papel Higienico", "UN", "48181000", 'T', 189000},
    {"Creme Dental", "UN", "33061000", 'T', 45000},
    {"Sabonete", "UN", "34011190", 'T', 19000},
    {"Shampoo", "UN", "33051000", 'T', 159000},
    {"Biscoito Recheado", "UN", "19053100", 'T', 29000},
    {"Chocolate ao Leite", "UN", "18063210", 'T', 69000},
    {"Queijo Mussarela", "KG", "04061010", 'N', 459000},
    {"Presunto Cozido", "KG", "16024100", 'N', 359000},
    {"Banana Prata", "KG", "08039000", 'I', 59000},
    {"Tomate", "KG", "07020000", 'I', 79000},
    {"Batata", "KG", "07019000", 'I', 49000},
    {"Carne Moida", "KG", "02013000", 'N', 399000},
    {"Frango Inteiro", "KG", "02071200", 'N', 159000},
    {"Pao Frances", "KG", "19059090", 'T', 169000},
    {"Ovos Brancos", "CX", "04072100", 'I', 149000},
    {"Margarina", "UN", "15171000", 'T', 89000},
    {"Pilha Alcalina", "UN", "85061010", 'F', 129000},
    {"Lampada LED", "UN", "85395000", 'F', 149000},
    {"Vela de Filtro", "UN", "69091200", 'T', 259000},
};
// The index also drives the price, so the order goes from cheapest to dearest. The product loop
// counts to 6 on its own and must change together with this list.
const char* kTamanhos[] = {"200g", "500g", "1kg", "2kg", "5kg", "Fardo"};

}  // namespace

// Accepts 1 to 17 bytes, not characters: an accented letter in UTF-8 counts as two. Spaces,
// control characters and DEL are refused.
bool SenhaValida(const std::string& senha) {
    if (senha.empty() || senha.size() > 17) return false;
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // fail the lower bound, although they are accepted here.
    for (unsigned char c : senha) {
        if (c < 0x21 || c == 0x7F) return false;
    }
    return true;
}

// Takes exactly nine digits and returns eleven. The second digit is computed over ten digits
// including the first one, so the two steps cannot be swapped. "123456780" sums to 192, remainder
// 5, digit 6; then "1234567806" sums to 240, remainder 9, digit 2, giving 12345678062.
std::string CompletaCPF(const std::string& nove) {
    std::string n = nove;
    n += static_cast<char>('0' + Digito(n, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    n += static_cast<char>('0' + Digito(n, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return n;
}

// Takes exactly twelve digits and returns fourteen, with the second digit again depending on the
// first. "112223330001" gets 8, then the thirteen digits sum to 120, remainder 10, digit 1:
// 11222333000181.
std::string CompletaCNPJ(const std::string& doze) {
    std::string n = doze;
    n += static_cast<char>('0' + Digito(n, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    n += static_cast<char>('0' + Digito(n, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return n;
}

// Takes exactly twelve digits, weighted 1 and 3 alternately from the left. "789123400001" sums to
// 61, so the digit is 9. The outer modulo turns 10 into 0 when the sum is already a multiple of
// ten.
std::string CompletaEAN13(const std::string& doze) {
    int soma = 0;
    for (std::size_t i = 0; i < 12; ++i) soma += (doze[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return doze + static_cast<char>('0' + (10 - soma % 10) % 10);
}

namespace {

// Inserts the demo's rows into a database that already has the schema. It opens no transaction
// itself; the caller wraps it in one. Returns false if any statement failed.
bool Preenche(sqlite3* db, const SenhasDemo& senhas) {
    bool ok = true;
    // After the first failure ok stays false and later calls do nothing, so the result can be
    // checked once at the end.
    auto S = [&](const char* sql, std::initializer_list<std::string_view> v) {
        ok = ok && Sql(db, sql, v);
    };
    S("INSERT INTO empresas (id, codigo, razao_social) VALUES (?, ?, ?)",
      {"1", "DEMO", "Comercio Demonstracao Ltda"});
    S("INSERT INTO filiais (id, empresa_id, codigo, razao_social, nome_fantasia, cnpj, "
      "inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, telefone, email, "
      "municipio_ibge, aliquota_icms, aliquota_iss) "
      "VALUES (1, 1, '001', 'Comercio Demonstracao Ltda', 'Mercado Demo', ?, '110042490114', "
      "'Rua das Flores', '100', 'Centro', 'Sao Paulo', 'SP', '01001000', '1133334444', "
      "'contato@demo.invalid', ?, 180000, 50000)",
      {CompletaCNPJ("112223330001"), N(kMunicipioIBGE)});
    S("INSERT INTO vendedores (id, filial_id, codigo, nome) VALUES (1, 1, 'V01', 'Carlos "
      "Vendedor')",
      {});
    S("INSERT INTO vendedores (id, filial_id, codigo, nome) VALUES (2, 1, 'V02', 'Paula "
      "Vendedora')",
      {});
    // Bound by hand rather than through S, because the seller may be absent: a parameter left
    // unbound is NULL in SQLite. Only the third user binds parameter 6, linking it to seller 1.
    const char* usuario =
        "INSERT INTO usuarios (id, empresa_id, apelido, nome, senha, supervisor, vendedor_id) "
        "VALUES (?, 1, ?, ?, ?, ?, ?)";
    Comando u1(db, usuario);
    u1.Liga(1, 1)
        .Liga(2, "SUPERVISOR")
        .Liga(3, "Silvia Supervisora")
        .Liga(4, senhas.supervisor)
        .Liga(5, 1);
    ok = ok && u1.Executa();
    Comando u2(db, usuario);
    u2.Liga(1, 2).Liga(2, "CAIXA").Liga(3, "Caio Caixa").Liga(4, senhas.caixa).Liga(5, 0);
    ok = ok && u2.Executa();
    Comando u3(db, usuario);
    u3.Liga(1, 3)
        .Liga(2, "VENDEDOR")
        .Liga(3, "Carlos Vendedor")
        .Liga(4, senhas.vendedor)
        .Liga(5, 0)
        .Liga(6, 1);
    ok = ok && u3.Executa();
    for (int id = 1; id <= 3; ++id) {
        S("INSERT INTO usuario_filiais (usuario_id, filial_id) VALUES (?, 1)", {N(id)});
    }

    const char* nomesPessoas[] = {"Ana Souza",   "Bruno Lima",  "Carla Mendes",
                                  "Diego Alves", "Elisa Rocha", "Fabio Nunes"};
    // The base always has nine digits, as CompletaCPF needs: 123456780 for the first person,
    // 123462335 for the last. People take ids 1 to 6 and codes C1001 to C1006.
    for (int i = 0; i < 6; ++i) {
        char base[32];
        std::snprintf(base, sizeof base, "%09d", 123456780 + i * 1111);
        S("INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa, cidade, uf) "
          "VALUES (?, ?, ?, ?, 'F', 'Sao Paulo', 'SP')",
          {N(i + 1), "C" + N(1000 + i + 1), nomesPessoas[i], CompletaCPF(base)});
    }
    const char* nomesEmpresas[] = {"Padaria Boa Massa Ltda", "Oficina Rapida ME",
                                   "Restaurante Sabor Ltda", "Construtora Alicerce SA"};
    // Eight digits plus the fixed "0001" make the twelve that CompletaCNPJ expects. Ids and codes
    // continue after the people, from 7 and C1007, so a change in the number of people has to move
    // this offset too.
    for (int i = 0; i < 4; ++i) {
        char base[32];
        std::snprintf(base, sizeof base, "%08d0001", 22333444 + i * 1357);
        S("INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa, cidade, uf) "
          "VALUES (?, ?, ?, ?, 'J', 'Sao Paulo', 'SP')",
          {N(i + 7), "C" + N(1000 + i + 7), nomesEmpresas[i], CompletaCNPJ(base)});
    }

    // These ids are repeated as literals below: the lambda maps codes to 1 to 4, the kit and the
    // T-shirt use 1, and the services use 5.
    S("INSERT INTO unidades (id, codigo, descricao, casas_decimais, tipo) VALUES "
      "(1, 'UN', 'Unidade', 0, 'P'), (2, 'KG', 'Quilograma', 3, 'P'), (3, 'LT', 'Litro', 3, 'P'), "
      "(4, 'CX', 'Caixa', 0, 'P'), (5, 'HR', 'Hora', 2, 'S')",
      {});
    // Any code other than UN, KG or LT falls through to 4, the box. A new unit in the goods table
    // needs its own case here.
    auto unidade = [](const char* codigo) {
        const std::string c = codigo;
        return c == "UN" ? 1 : c == "KG" ? 2 : c == "LT" ? 3 : 4;
    };

    S("INSERT INTO tabelas_preco (id, tipo, codigo, nome) VALUES (1, 'P', 'TP01', 'Varejo'), "
      "(2, 'S', 'TS01', 'Servicos')",
      {});

    const char* produto =
        "INSERT INTO produtos (id, tipo, codigo, referencia, codigo_barras, nome, unidade_id, "
        "valor_unitario, ncm, eh_kit, grade1, grade2, balanca, servico_lei116) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    int id = 0;
    for (const Genero& g : kGeneros) {
        for (int t = 0; t < 6; ++t) {
            ++id;
            // Price in ten-thousandths, growing by half the base per size plus a fixed 9000. Rice,
            // base 55000, costs 36500 (3.65) in the first size and 174000 (17.40) in the last.
            // Multiplying before dividing keeps odd multiples of one half exact.
            const int64_t preco = g.precoBase * (t + 1) / 2 + 9000;
            char codigo[16], barras[32];
            std::snprintf(codigo, sizeof codigo, "P%04d", id);
            // Three, four and five digits make the twelve that CompletaEAN13 needs; id 1 gives
            // 789123400001.
            std::snprintf(barras, sizeof barras, "789%04d%05d", 1234, id);
            // Goods sold by the kilogram are flagged for the scale and start with a stock of
            // 250000 instead of 1000000.
            const bool porPeso = std::string(g.unidade) == "KG";
            Comando c(db, produto);
            c.Liga(1, id).Liga(2, "P").Liga(3, codigo).Liga(4, codigo).Liga(5,
                                                                            CompletaEAN13(barras));
            c.Liga(6, std::string(g.nome) + " " + kTamanhos[t]).Liga(7, unidade(g.unidade));
            c.Liga(8, preco).Liga(9, g.ncm).Liga(10, 0).Liga(11, 0).Liga(12, 0).Liga(
                13, porPeso ? 1 : 0);
            c.Liga(14, 0);
            ok = ok && c.Executa();
            const std::string situacao(1, g.situacao);
            const char* cst = g.situacao == 'T'   ? "00"
                              : g.situacao == 'F' ? "60"
                              : g.situacao == 'I' ? "40"
                                                  : "41";
            S("INSERT INTO produto_icms (produto_id, uf, situacao, cst, aliquota, aliquota_st, "
              "reducao_bc) VALUES (?, 'SP', ?, ?, ?, ?, 0)",
              {N(id), situacao, cst, N(g.situacao == 'T' ? 180000 : 0),
               N(g.situacao == 'F' ? 180000 : 0)});
            S("INSERT INTO tabela_preco_itens (tabela_id, produto_id, preco) VALUES (1, ?, ?)",
              {N(id), N(preco)});
            // Unit cost is 60% of the price: 36500 gives 21900.
            S("INSERT INTO saldos_estoque (filial_id, produto_id, data, quantidade, "
              "custo_unitario) "
              "VALUES (1, ?, ?, ?, ?)",
              {N(id), kDataSaldo, N(porPeso ? 250000 : 1000000), N(preco * 6 / 10)});
        }
    }

    // The kit: three goods sold together.
    ++id;
    // The id is 199 here, and the code P0199 and barcode below spell it out, so they must follow
    // if the number of goods changes.
    const int kit = id;
    {
        Comando c(db, produto);
        c.Liga(1, kit).Liga(2, "P").Liga(3, "P0199").Liga(4, "KIT01");
        c.Liga(5, CompletaEAN13("789123400199")).Liga(6, "Kit Cesta Basica").Liga(7, 1);
        c.Liga(8, 1990000)
            .Liga(9, "19021900")
            .Liga(10, 1)
            .Liga(11, 0)
            .Liga(12, 0)
            .Liga(13, 0)
            .Liga(14, 0);
        ok = ok && c.Executa();
    }
    S("INSERT INTO produto_icms (produto_id, uf, situacao, cst, aliquota) VALUES (?, 'SP', 'T', "
      "'00', 180000)",
      {N(kit)});
    // The 1kg sizes of rice, beans and coffee, by the ids the goods loop gave them. The kit itself
    // gets a price but no stock balance in this function.
    for (int componente : {3, 9, 21}) {
        S("INSERT INTO produto_composicao (produto_id, componente_id, quantidade) VALUES (?, ?, "
          "10000)",
          {N(kit), N(componente)});
    }
    S("INSERT INTO tabela_preco_itens (tabela_id, produto_id, preco) VALUES (1, ?, 1990000)",
      {N(kit)});

    // The product with grades: size (grade 1) and colour (grade 2).
    S("INSERT INTO grades (id) VALUES (1), (2)", {});
    S("INSERT INTO grade_itens (grade_id, item_id, codigo, descricao) VALUES "
      "(1, 1, 'P', 'Pequeno'), (1, 2, 'M', 'Medio'), (1, 3, 'G', 'Grande'), "
      "(2, 1, 'BR', 'Branca'), (2, 2, 'PR', 'Preta')",
      {});
    // Id 200, again written out in the code and barcode. Parameters 11 and 12 hold the ids of the
    // two grades inserted above; the goods, the kit and the services leave them at 0.
    ++id;
    const int camiseta = id;
    {
        Comando c(db, produto);
        c.Liga(1, camiseta).Liga(2, "P").Liga(3, "P0200").Liga(4, "CAM01");
        c.Liga(5, CompletaEAN13("789123400200")).Liga(6, "Camiseta Algodao").Liga(7, 1);
        c.Liga(8, 399000)
            .Liga(9, "61091000")
            .Liga(10, 0)
            .Liga(11, 1)
            .Liga(12, 2)
            .Liga(13, 0)
            .Liga(14, 0);
        ok = ok && c.Executa();
    }
    S("INSERT INTO produto_icms (produto_id, uf, situacao, cst, aliquota) VALUES (?, 'SP', 'T', "
      "'00', 180000)",
      {N(camiseta)});
    // Each of the six size and colour pairs has its own barcode, price and balance. Their barcodes
    // run from 789123460001 to 789123460006 before the check digit; the 6 in the ninth place keeps
    // them apart from the ordinary goods, which have 0 there.
    int combinacao = 0;
    for (int tamanho = 1; tamanho <= 3; ++tamanho) {
        for (int cor = 1; cor <= 2; ++cor) {
            char barras[32];
            std::snprintf(barras, sizeof barras, "78912346%04d", ++combinacao);
            S("INSERT INTO produto_grades (produto_id, item1, item2, referencia, codigo_barras) "
              "VALUES (?, ?, ?, ?, ?)",
              {N(camiseta), N(tamanho), N(cor), "CAM01-" + N(tamanho) + N(cor),
               CompletaEAN13(barras)});
            S("INSERT INTO tabela_preco_itens (tabela_id, produto_id, item1, item2, preco) "
              "VALUES (1, ?, ?, ?, 399000)",
              {N(camiseta), N(tamanho), N(cor)});
            S("INSERT INTO saldos_estoque (filial_id, produto_id, item1, item2, data, quantidade, "
              "custo_unitario) VALUES (1, ?, ?, ?, ?, 200000, 199000)",
              {N(camiseta), N(tamanho), N(cor), kDataSaldo});
        }
    }

    // Services with ISS.
    const char* servicos[][2] = {{"Instalacao de Equipamento", "1401"},
                                 {"Manutencao Preventiva", "1401"},
                                 {"Entrega a Domicilio", "1601"},
                                 {"Montagem de Moveis", "1406"}};
    // Services continue the ids from 201 and are priced in table 2, not in the goods' table 1.
    // Prices rise by 250000 from 500000, so 50.00, 75.00, 100.00 and 125.00; the formula appears
    // twice and both copies must agree.
    for (int s = 0; s < 4; ++s) {
        ++id;
        Comando c(db, produto);
        c.Liga(1, id).Liga(2, "S").Liga(3, "S" + N(1000 + s + 1)).Liga(4, "").Liga(5, "");
        c.Liga(6, servicos[s][0]).Liga(7, 5).Liga(8, 500000 + s * 250000).Liga(9, "");
        c.Liga(10, 0).Liga(11, 0).Liga(12, 0).Liga(13, 0).Liga(14, std::stoll(servicos[s][1]));
        ok = ok && c.Executa();
        S("INSERT INTO produto_iss (produto_id, municipio_ibge, aliquota) VALUES (?, ?, 50000)",
          {N(id), N(kMunicipioIBGE)});
        S("INSERT INTO tabela_preco_itens (tabela_id, produto_id, preco) VALUES (2, ?, ?)",
          {N(id), N(500000 + s * 250000)});
    }

    S("INSERT INTO formas_pagamento (id, codigo, descricao, totalizador_tef, tipo_pagamento, "
      "tipo_tef, emitir_cnf_vinculado) VALUES "
      "(1, '01', 'Dinheiro', '', 1, 0, 0), (2, '02', 'Cheque', '', 2, 0, 0), "
      "(3, '03', 'Cartao de Credito', 'Cartao Credito', 4, 1, 1), "
      "(4, '04', 'Cartao de Debito', 'Cartao Debito', 4, 1, 1)",
      {});
    S("INSERT INTO condicoes_pagamento (id, codigo, nome, tipo_vista_prazo) VALUES "
      "(1, '001', 'A Vista', 1), (2, '002', '30/60 dias', 2)",
      {});
    // Percentages use the same scale as the tax rates, so 1000000 is 100%. The parts of one
    // condition must add up to that: 500000 at 30 days and 500000 at 60.
    S("INSERT INTO condicao_parcelas (condicao_id, ordem, percentual, dias) VALUES "
      "(1, 1, 1000000, 0), (2, 1, 500000, 30), (2, 2, 500000, 60)",
      {});
    S("INSERT INTO mensagens (id, codigo, texto) VALUES "
      "(1, 'M01', 'Obrigado pela preferencia!'), (2, 'M02', 'Trocas somente com o cupom fiscal.')",
      {});

    // Lots: milk (product 43) in two places, one lot good until 2027, and a
    // T-shirt made in-house with its FCI control.
    S("INSERT INTO locais_estoque (id, filial_id, codigo, nome) VALUES "
      "(1, 1, 'DEP01', 'Deposito Central'), (2, 1, 'LOJA01', 'Area de Vendas')",
      {});
    S("INSERT INTO volumes (id, nome) VALUES (1, 'CX12')", {});
    S("INSERT INTO controles_fci (id, numero, conteudo_importado) VALUES "
      "(1, '3D2A8B1C-0E4F-4A6B-9C7D-1E2F3A4B5C6D', 35)",
      {});
    // For the milk lots the day count is the span from manufacture to expiry: 2026-01-05 to
    // 2026-07-05 is 181 days. The T-shirt lot has no expiry, stored as an empty date with 0 days.
    S("INSERT INTO lotes (id, produto_id, fornecedor_id, numero, data_fabricacao, data_validade, "
      "data_entrada, numero_dias, tipo_producao) VALUES "
      "(1, 43, 7, 'L2026-0142', '2026-01-05', '2026-07-05', '2026-01-10', 181, 0), "
      "(2, 43, 7, 'L2026-0388', '2026-09-15', '2027-03-15', '2026-09-20', 181, 0), "
      "(3, ?, NULL, 'CAM-2026-01', '2026-02-01', '', '2026-02-03', 0, 1)",
      {N(camiseta)});
    // In these rows 0 means no grade, volume or FCI record, since the real ids start at 1. The
    // lots cover only part of the branch's stock: milk has 120000 + 60000 of its 1000000, and the
    // small white T-shirt 50000 of 200000.
    S("INSERT INTO saldos_lote (filial_id, produto_id, item1, item2, local_id, lote_id, "
      "volume_id, fci_id, quantidade, custo_unitario) VALUES "
      "(1, 43, 0, 0, 1, 1, 1, 0, 120000, 30000), (1, 43, 0, 0, 2, 2, 0, 0, 60000, 31000), "
      "(1, ?, 1, 1, 1, 3, 0, 1, 50000, 199000)",
      {N(camiseta)});

    // Two more branches, each with the last three goods in stock (one
    // stock-control record and balance file per branch); no till sells there.
    for (int filial = 2; filial <= 3; ++filial) {
        // The branch number is appended as a single digit to the company's CNPJ root and to the
        // code, so this form works only up to branch 9. Branch 2 becomes 112223330002 and, with
        // check digits, 11222333000262.
        S("INSERT INTO filiais (id, empresa_id, codigo, razao_social, nome_fantasia, cnpj, "
          "inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, telefone, email, "
          "municipio_ibge, aliquota_icms, aliquota_iss) "
          "VALUES (?, 1, ?, 'Comercio Demonstracao Ltda', ?, ?, '110042490114', "
          "'Rua das Flores', ?, 'Centro', 'Sao Paulo', 'SP', '01001000', '1133334444', "
          "'contato@demo.invalid', ?, 180000, 50000)",
          {N(filial), "00" + N(filial), "Mercado Demo " + N(filial),
           CompletaCNPJ("11222333000" + N(filial)), N(100 + filial), N(kMunicipioIBGE)});
        // The last three sizes of the last kind in the goods table. The quantity depends on the
        // branch, 200000 in branch 2 and 300000 in branch 3, so the balances can be told apart.
        for (int produto = 196; produto <= 198; ++produto) {
            S("INSERT INTO saldos_estoque (filial_id, produto_id, data, quantidade, "
              "custo_unitario) VALUES (?, ?, ?, ?, 30000)",
              {N(filial), N(produto), kDataSaldo, N(filial * 100000)});
        }
    }

    // Categories, brands and models (kind 1 brand, 2 model), and the
    // equipment that the maintenance module keeps.
    S("INSERT INTO categorias (id, codigo, descricao) VALUES (1, 'MERC', 'Mercearia'), "
      "(2, 'BEB', 'Bebidas'), (3, 'LIMP', 'Limpeza')",
      {});
    S("INSERT INTO marcas_modelos (id, tipo, codigo, descricao) VALUES "
      "(1, 1, 'ZV', 'ZV Equipamentos'), (2, 2, 'ZV-ECF', 'ECF Simulado'), "
      "(3, 1, 'PESO', 'Balancas Peso Certo'), (4, 2, 'PC-15', 'Balanca 15 kg')",
      {});
    // Brand and model both point into marcas_modelos, whose ids are shared by the two kinds: the
    // first equipment takes brand 1 and model 2, the second brand 3 and model 4.
    S("INSERT INTO equipamentos (id, codigo, descricao, marca_id, modelo_id) VALUES "
      "(1, 'EQ01', 'Impressora fiscal do caixa 1', 1, 2), "
      "(2, 'EQ02', 'Balanca do acougue', 3, 4)",
      {});

    // The demo till takes cards through the card manager (TEF kind 1).
    S("INSERT INTO emissores_ecf (id, filial_id, codigo, marca, modelo, numero_serie, "
      "numero_caixa, flags_tef) "
      "VALUES (1, 1, 'ECF01', 'SIMULADOR', 'ECF SIMULADO', ?, 1, 1)",
      {kSerieECF});
    // The first and fourth rates equal the branch's ICMS and ISS rates, 180000 and 50000, and the
    // first also matches the rate given to the taxed goods.
    S("INSERT INTO emissor_aliquotas (emissor_id, ordem, codigo, aliquota, tipo) VALUES "
      "(1, 1, '01', 180000, 'T'), (1, 2, '02', 120000, 'T'), (1, 3, '03', 70000, 'T'), "
      "(1, 4, '04', 50000, 'S')",
      {});
    // The remaining fills run in this order, only if everything above succeeded, and stop at the
    // first that fails.
    return ok && PreencheDemoCondicoes(db) && PreencheFiscalDemo(db) && PreencheTitulosDemo(db) &&
           PreencheExportacaoDemo(db) && PreencheDemoOficina(db);
}

}  // namespace

// Bad passwords are reported before an existing file is, and both checks come before any work. The
// target path is not touched until the whole database has been built, so a failed fill leaves an
// existing file as it was.
ResultadoDemo CriaBaseDemo(const std::string& caminho, const SenhasDemo& senhas, bool sobrescreve) {
    if (!SenhaValida(senhas.supervisor) || !SenhaValida(senhas.caixa) ||
        !SenhaValida(senhas.vendedor)) {
        return ResultadoDemo::SenhaInvalida;
    }
    if (!sobrescreve && sistemaarquivos::ArquivoComum(caminho)) return ResultadoDemo::JaExiste;
    sqlite3* db = nullptr;
    // SQLite usually returns a handle even when opening fails, so it is closed on that path too;
    // closing a null handle does nothing.
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return ResultadoDemo::Falha;
    }
    // The steps stop at the first failure and skip the COMMIT. Nothing is serialized then, and
    // closing the connection discards the in-memory data.
    bool ok = CriaEsquema(db) &&
              sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              Preenche(db, senhas) && PreencheRelatorios(db) &&
              sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_int64 tamanho = 0;
    // The buffer belongs to the caller, not to the connection, so it outlives the close below and
    // must be released with sqlite3_free once copied.
    unsigned char* bytes = ok ? sqlite3_serialize(db, "main", &tamanho, 0) : nullptr;
    sqlite3_close(db);
    if (bytes == nullptr) return ResultadoDemo::Falha;
    const std::string conteudo(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(tamanho));
    sqlite3_free(bytes);
    // Without a slash the file goes to the current folder, and with the only slash at position 0
    // it goes to the root; neither needs a folder created.
    const auto barra = caminho.find_last_of('/');
    if (barra != std::string::npos && barra > 0 &&
        !sistemaarquivos::CriaPastas(caminho.substr(0, barra), 0700)) {
        return ResultadoDemo::Falha;
    }
    // The file holds passwords: only its owner reads it, also when replaced.
    if (sobrescreve && sistemaarquivos::ArquivoComum(caminho))
        sistemaarquivos::RemoveArquivo(caminho);
    return gravacao::Grava(caminho, conteudo, 0600) ? ResultadoDemo::Criada : ResultadoDemo::Falha;
}

}  // namespace velmo_erp
