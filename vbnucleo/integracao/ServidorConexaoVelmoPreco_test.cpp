/*
 * Checks unit sale prices by writing product and price table files, asking for one key's price and
 * comparing the amounts as integers of ten-thousandths, so 10000 is 1.00. The fixture builds table
 * rows, saves them as the single table and runs the look-up with an expected status. From there
 * the tests follow the calculation: choice of row by grade, kits summed from components, IPI,
 * suggested discount and failing reads. One test measures the bytes read by the process, to hold
 * the look-up to the rows it needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

// Tabela replaces the whole price table at each call and Preco asks for table 1, so a test can
// change prices midway without a new fixture.
class ServidorVelmoPreco : public ServidorConexaoVelmoTeste {
protected:
    // A row names either an exact key (chave) or a product with up to three grade items (velmo, g1
    // to g3); the part not used is 0. The maximum discount defaults to 0, meaning no limit.
    static ev::ItemPreco Item(int64_t preco, uint32_t chave, uint32_t velmo, uint16_t g1,
                              uint16_t g2, uint16_t g3, int64_t maximo = 0) {
        ev::ItemPreco i;
        i.preco = preco;
        i.descontoMaximo = maximo;
        i.chave = chave;
        i.produtoVelmo = velmo;
        i.item[0] = g1;
        i.item[1] = g2;
        i.item[2] = g3;
        return i;
    }
    void Tabela(std::vector<ev::ItemPreco> itens, uint8_t ipi = 0) {
        ev::TabelaPreco t;
        t.codigo = "T1";
        t.considerarIPI = ipi;
        t.itens = std::move(itens);
        ev::GravaTabelasPreco(dados_, {t});
    }
    // Checks the status but still returns the values, so tests of failing look-ups use it too and
    // then examine the error.
    _REG_QH_TABELA_PRECO_VALORPS Preco(uint32_t filial, uint32_t chave, long esperado = 0) {
        _REG_QH_TABELA_PRECO_VALORPS v{};
        EXPECT_EQ(S().GetPrecoUnitarioVenda(filial, chave, 1, &v), esperado);
        return v;
    }
};

TEST_F(ServidorVelmoPreco, NiveisDeGrade) {
    // Key 1: product 50 with grade items 1, 2, 3.
    ev::Produtos p;
    p.produtos.resize(1);
    p.produtos[0].velmo = 50;
    p.chaves = {{1, 50, {1, 2, 3}, 'P', 0}};
    ev::GravaProdutos(dados_, p);
    struct Caso {
        const char* nome;
        std::vector<ev::ItemPreco> itens;
        int64_t esperado;
    };
    // In the fallback case the row (1,5,0) shares grade 1 but not grade 2, so it counts for no
    // level at all. In "all three stop" the full grade match comes first and ends the search
    // before the exact key's row.
    const Caso casos[] = {
        {"exact key wins", {Item(1, 0, 50, 0, 0, 0), Item(2, 0, 50, 1, 0, 0), Item(9, 1, 0, 0, 0, 0)}, 9},
        {"level 2", {Item(1, 0, 50, 0, 0, 0), Item(2, 0, 50, 1, 0, 0), Item(3, 0, 50, 1, 2, 0)}, 3},
        {"level 2 missing falls back to 1",
         {Item(1, 0, 50, 0, 0, 0), Item(2, 0, 50, 1, 0, 0), Item(7, 0, 50, 1, 5, 0)},
         2},
        {"level 1 missing falls back to 0", {Item(1, 0, 50, 0, 0, 0), Item(5, 0, 50, 9, 0, 0)}, 1},
        {"first of a level wins", {Item(2, 0, 50, 1, 0, 0), Item(6, 0, 50, 1, 0, 0)}, 2},
        {"a lower level later does not replace", {Item(2, 0, 50, 1, 0, 0), Item(1, 0, 50, 0, 0, 0)}, 2},
        {"all three stop", {Item(4, 0, 50, 1, 2, 3), Item(8, 1, 50, 1, 2, 3)}, 4},
        {"other product", {Item(4, 0, 51, 0, 0, 0)}, 0},
    };
    // Each case rewrites the table, so no row survives from the case before.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Tabela(caso.itens);
        const auto v = Preco(1, 1);
        EXPECT_EQ(v.VlrUnitario.int64, caso.esperado);
        // The table does not ask for IPI, so the applied price equals the unit price.
        EXPECT_EQ(v.VlrUnitarioAplicado.int64, caso.esperado);
    }
}

// Products for the kit cases: keys equal header positions.
ev::Produtos Kits() {
    ev::Produtos p;
    // Appends a product and a key numbered by its place, starting at 1. The composition lines
    // refer to those numbers, so the order of the calls below must not change.
    auto produto = [&p](uint32_t velmo, const char* nome, uint8_t kit,
                        std::vector<ev::Composicao> composicao) {
        ev::Produto pr;
        pr.velmo = velmo;
        pr.nome = nome;
        pr.kit = kit;
        pr.composicao = std::move(composicao);
        p.produtos.push_back(pr);
        const auto n = static_cast<uint32_t>(p.produtos.size());
        p.chaves.push_back({n, velmo, {0, 0, 0}, 'P', 0});
    };
    produto(1, "COMPONENTE A", 0, {});                                      // 1
    produto(2, "COMPONENTE B", 0, {});                                      // 2
    // Each line is quantity, branch and component key: 1.5555 of key 1 and 3 of key 2 for branch
    // 1, and 1 of key 2 for branch 2.
    produto(3, "KIT", 1, {{15555, 1, 1}, {30000, 1, 2}, {10000, 2, 2}});    // 3
    produto(4, "KIT X", 1, {{10000, 1, 4}});                                // 4: itself
    produto(5, "KIT Y", 1, {{10000, 1, 6}});                                // 5 -> 6
    produto(6, "KIT Z", 1, {{10000, 1, 5}});                                // 6 -> 5
    produto(7, "KIT D", 1, {{10000, 1, 8}, {10000, 1, 9}});                 // 7: diamond
    produto(8, "KIT E", 1, {{10000, 1, 10}});                               // 8
    produto(9, "KIT F", 1, {{10000, 1, 10}});                               // 9
    produto(10, "COMPONENTE G", 0, {});                                     // 10
    return p;
}

TEST_F(ServidorVelmoPreco, KitSomaComponentesTruncados) {
    ev::GravaProdutos(dados_, Kits());
    // The kit itself has no row, and that is what sends the look-up to its components.
    Tabela({Item(33333, 1, 0, 0, 0, 0), Item(10000, 2, 0, 0, 0, 0), Item(10000, 10, 0, 0, 0, 0)});
    // trunc(trunc(3.3333) x 1.5555) + trunc(1.00 x 3) = 5.17 + 3.00
    EXPECT_EQ(Preco(1, 3).VlrUnitario.int64, 81700);
    // Branch 2 prices only component B.
    EXPECT_EQ(Preco(2, 3).VlrUnitario.int64, 10000);
    // Components priced for another branch only: 0.
    EXPECT_EQ(Preco(3, 3).VlrUnitario.int64, 0);
}

TEST_F(ServidorVelmoPreco, KitCircularFalhaEDiamantePrecifica) {
    ev::GravaProdutos(dados_, Kits());
    Tabela({Item(10000, 10, 0, 0, 0, 0)});
    // Key 4 contains itself, while 5 and 6 contain each other. The only price in the table belongs
    // to key 10, so none of the three finds one before the circle closes.
    for (uint32_t chave : {4u, 5u, 6u}) {
        SCOPED_TRACE(chave);
        Preco(1, chave, QH_E_COMPOSICAO_CIRCULAR);
        EXPECT_EQ(S().GetErroPreco().GetCodigoErro(), 91018u);
        EXPECT_NE(S().GetErroPreco().GetMensagemErro().find("KIT"), std::string::npos);
    }
    // The last look-up began at key 6 and went through 5 back to 6, so the kit named is the one
    // met a second time.
    EXPECT_NE(S().GetErroPreco().GetMensagemErro().find("KIT Z"), std::string::npos);
    // D holds E and F, both holding G: G priced twice, no cycle.
    const auto d = Preco(1, 7);
    EXPECT_EQ(d.VlrUnitario.int64, 20000);
    // The failures above left an error behind; a new look-up has to clear it.
    EXPECT_EQ(S().GetErroPreco().GetHr(), 0);
}

// Bytes this process has read from files so far.
uint64_t BytesLidos() {
    // Linux counts under rchar the bytes delivered by read calls, including those served from the
    // page cache, so a repeated read of a cached file still shows.
    std::string io;
    EXPECT_TRUE(sistemaarquivos::LeArquivoInteiro("/proc/self/io", &io));
    // The offset 6 skips "rchar:", and stoull passes over the space after it. If the entry is
    // missing the result is 0.
    const size_t i = io.find("rchar:");
    return i == std::string::npos ? 0 : std::stoull(io.substr(i + 6));
}

// A look-up reads the table's items that can price its product, not the
// whole table (a large table read whole at every item of a sale).
TEST_F(ServidorVelmoPreco, LookUpReadsItsProductsItemsNotTheWholeTable) {
    ev::Produtos p;
    p.produtos.resize(2);
    p.produtos[0].velmo = 50;
    p.produtos[1].velmo = 60;
    p.chaves = {{1, 50, {0, 0, 0}, 'P', 0}, {2, 60, {0, 0, 0}, 'P', 0}};
    ev::GravaProdutos(dados_, p);
    std::vector<ev::ItemPreco> itens;
    // Filler rows for other keys and products. The two rows that matter come after them, so a scan
    // from the start would have to go through all of the filler.
    for (uint32_t i = 0; i < 20000; ++i) itens.push_back(Item(1, 100 + i, 1000 + i, 0, 0, 0));
    itens.push_back(Item(70000, 0, 60, 0, 0, 0));
    itens.push_back(Item(30000, 1, 50, 0, 0, 0));
    Tabela(itens);
    EXPECT_EQ(Preco(1, 1).VlrUnitario.int64, 30000);
    // Taken after a first look-up, so the cost of that one is left out and only the two that
    // follow are measured.
    const uint64_t antes = BytesLidos();
    EXPECT_EQ(Preco(1, 1).VlrUnitario.int64, 30000);
    EXPECT_EQ(Preco(1, 2).VlrUnitario.int64, 70000);
    // Two look-ups against a table of 20,002 items of 32 bytes (640 KB).
    EXPECT_LT(BytesLidos() - antes, 128u * 1024u);
    // A table written again is read again.
    itens.back().preco = 40000;
    // Anything kept from the earlier look-ups must give way to the new file, or the old 3.00 would
    // come back.
    Tabela(itens);
    EXPECT_EQ(Preco(1, 1).VlrUnitario.int64, 40000);
}

TEST_F(ServidorVelmoPreco, IPIEDescontoContraDecimal) {
    // Expected values computed with Python's decimal: truncation toward zero
    // to 2 places, half-even to 4 places where a double becomes CURRENCY.
    struct Caso {
        const char* nome;
        int64_t preco, reducao, aliquota;
        uint32_t validade;
        uint8_t tipo;
        int64_t ipi;
    };
    // The 12.5% case step by step: 12.3456 is cut to 12.34, reduced to 10.7975 and cut to 10.79;
    // the rate becomes 12.34%, giving 1.3314 and so 1.33. In "base reduced to nothing", 99.99 with
    // 99.9999% off leaves 0.0001, which is cut to 0.
    const Caso casos[] = {
        {"reduction dated today", 199999, 333333, 77700, 20261214, 2, 10300},
        {"reduction dated yesterday: none", 199999, 333333, 77700, 20261213, 2, 15500},
        {"no reduction", 100000, 0, 100000, 0, 2, 10000},
        {"12.5% off", 123456, 125000, 123456, 20270101, 2, 13300},
        {"base reduced to nothing", 999999, 999999, 250000, 20261214, 2, 0},
        {"per unit", 100000, 0, 12345, 0, 1, 12345},
        {"other type", 100000, 0, 12345, 0, 3, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ev::Produtos p;
        ev::Produto pr;
        pr.velmo = 1;
        // The order is rate or amount, reduction, branch, last day of the reduction, type and two
        // exemption marks.
        pr.ipi = {{caso.aliquota, caso.reducao, 0, caso.validade, caso.tipo, 0, 0}};
        p.produtos.push_back(pr);
        p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
        ev::GravaProdutos(dados_, p);
        // The final 1 makes the table take IPI into account; with the default 0 every case would
        // give none.
        Tabela({Item(caso.preco, 1, 0, 0, 0, 0)}, 1);
        const auto v = Preco(1, 1);
        EXPECT_EQ(v.VlrUnitarioIPI.int64, caso.ipi);
        // The sum keeps the price's four decimals: 19.9999 plus 1.03 is 21.0299.
        EXPECT_EQ(v.VlrUnitarioAplicado.int64, caso.preco + caso.ipi);
    }
}

TEST_F(ServidorVelmoPreco, IPIDaFilialOuOGeralEIsencoes) {
    ev::Produtos p;
    ev::Produto pr;
    pr.velmo = 1;
    // Three per-unit amounts, the last written for branch 7, so the value that comes back tells
    // which entry was used.
    pr.ipi = {{1000, 0, 0, 0, 1, 0, 0}, {2000, 0, 0, 0, 1, 0, 0}, {3000, 0, 7, 0, 1, 0, 0}};
    p.produtos.push_back(pr);
    ev::Produto isento = pr;
    // The same kind of entry with the first exemption mark set, which must bring IPI to 0.
    isento.ipi = {{1000, 0, 0, 0, 1, 1, 0}};
    p.produtos.push_back(isento);
    ev::Produto servico = pr;
    servico.tipo = 'S';
    p.produtos.push_back(servico);
    // The type is given on the key as well as on the product, so the service has 'S' in both.
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}, {2, 1, {0, 0, 0}, 'P', 0}, {3, 1, {0, 0, 0}, 'S', 0}};
    ev::GravaProdutos(dados_, p);
    Tabela({Item(10000, 1, 0, 0, 0, 0), Item(10000, 2, 0, 0, 0, 0), Item(10000, 3, 0, 0, 0, 0)}, 1);
    // The read leaves the IPI elements' branch at 0, so the last one decides
    // for every branch.
    EXPECT_EQ(Preco(7, 1).VlrUnitarioIPI.int64, 3000);
    EXPECT_EQ(Preco(1, 1).VlrUnitarioIPI.int64, 3000);
    EXPECT_EQ(Preco(1, 2).VlrUnitarioIPI.int64, 0);     // immune
    EXPECT_EQ(Preco(1, 3).VlrUnitarioIPI.int64, 0);     // a service
    Tabela({Item(10000, 1, 0, 0, 0, 0)}, 0);
    EXPECT_EQ(Preco(7, 1).VlrUnitarioIPI.int64, 0);  // the table ignores IPI
}

TEST_F(ServidorVelmoPreco, DescontoSugeridoLimitadoAoMaximo) {
    struct Caso {
        const char* nome;
        int64_t preco, percentual, maximo, esperado;
    };
    // "Thirds" cuts both sides first: 33.33 x 33.33% is 11.1088, so 11.10. In "capped" the 10% of
    // 10.00 would be 1.00, and the maximum holds it to 0.50.
    const Caso casos[] = {
        {"awkward percentage", 234567, 155555, 0, 36400},
        {"maximum 0: no cap", 100000, 100000, 0, 10000},
        {"capped", 100000, 100000, 5000, 5000},
        {"below the cap", 100000, 100000, 20000, 10000},
        {"no suggestion", 100000, 0, 20000, 0},
        {"thirds", 333333, 333333, 0, 111000},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ev::Produtos p;
        ev::Produto pr;
        pr.velmo = 1;
        pr.desconto = caso.percentual;
        p.produtos.push_back(pr);
        p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
        ev::GravaProdutos(dados_, p);
        // No IPI here, so the discount is a percentage of the plain unit price.
        Tabela({Item(caso.preco, 1, 0, 0, 0, 0, caso.maximo)});
        const auto v = Preco(1, 1);
        EXPECT_EQ(v.DescontoSugerido.int64, caso.esperado);
        // The row's maximum is reported even when it did not limit anything.
        EXPECT_EQ(v.DescontoMaximo.int64, caso.maximo);
    }
}

// The table is valid but empty. The missing key fails first, before the table is consulted; the
// second call uses a good key, so its failure comes from the table.
TEST_F(ServidorVelmoPreco, FalhasDeLeitura) {
    ev::Produtos p;
    p.produtos.resize(1);
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
    ev::GravaProdutos(dados_, p);
    Tabela({});
    Preco(1, 2, StatusArquivo(16021));  // key past the end
    _REG_QH_TABELA_PRECO_VALORPS v{};
    EXPECT_EQ(S().GetPrecoUnitarioVenda(1, 1, 5, &v), StatusArquivo(16021));  // no such table
}

}  // namespace
