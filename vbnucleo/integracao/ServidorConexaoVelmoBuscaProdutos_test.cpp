/*
 * Runs the product searches against small data files written by each test, and compares keys,
 * order and contents with hand-worked answers. The filter tests use a shared catalogue and put
 * each filter through both the full search and the positions search, which must agree. Other tests
 * cover category selection by branch and the hash arithmetic. The rest set the code index against
 * the plain scan, then replace the code file from another process and from a running thread. Keys
 * and products are numbered by their place in the file, from 1, and the expected lists use those
 * numbers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

// Adds a catalogue and a double search to the base fixture, whose dados_ is the folder the files
// are written to.
class ServidorVelmoBusca : public ServidorConexaoVelmoTeste {
protected:
    // Four products: a grade product with two keys (one item missing from
    // the grades), a plain product, a deleted key and a service with a grade
    // item pointer.
    void Catalogo() {
        ev::Produtos p;
        // Gives each product one ICMS record and one general extra record with category 5. Only
        // name, reference, type and first grade vary.
        auto produto = [&p](const char* nome, const char* referencia, uint8_t tipo,
                            uint32_t grade1) {
            ev::Produto pr;
            pr.nome = nome;
            pr.referencia = referencia;
            pr.tipo = tipo;
            pr.grade[0] = grade1;
            ev::Icms icms;
            icms.aliquota = 1800;
            pr.icms = {icms};
            pr.extra = {{0, {5, 0, 0}, 0}};
            p.produtos.push_back(pr);
        };
        produto("Tenis Corrida", "TC-1", 'P', 10);      // 1
        produto("arroz tipo 1", "AZ 5KG", 'P', 0);      // 2
        produto("Feijao", "FJ", 'P', 0);                // 3
        produto("Instalacao", "SERV", 'S', 10);         // 4
        // Each row gives the product position, the number matched by PonteiroVelmoProdutoServico,
        // the three grade items, the type and the deleted mark.
        p.chaves = {
            {1, 100, {1, 0, 0}, 'P', 0},  // 1: item 1 of grade 10
            {1, 100, {9, 0, 0}, 'P', 0},  // 2: item 9 is missing
            {2, 200, {0, 0, 0}, 'P', 0},  // 3
            {3, 300, {0, 0, 0}, 'P', 1},  // 4: deleted
            {4, 400, {1, 0, 0}, 'S', 0},  // 5: service with an item
        };
        // Each row gives key position, code and type. Key 3 has two codes, so a search must both
        // choose one and list the other.
        p.codigos = {{1, "T1", 1}, {3, "A1", 1}, {3, "789", 4}, {5, "S1", 1}};
        // Grade 10 has only item 1, which is why key 2, with item 9, drops out of the searches.
        p.grades = {{10, {{1, "38", "38"}}}};
        ev::GravaProdutos(dados_, p);
    }
    // Returns the keys found by the full search, after checking that the positions search gives
    // the same keys in the same order. Each filter is thus tested through both.
    std::vector<uint32_t> Chaves(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro) {
        _REG_QH_LISTA_PRODUTO_SERVICOPS lista{};
        // Only a negative value is a failure here, since this search passes on the status of
        // opening the files. The positions search below returns exactly 0.
        EXPECT_GE(S().BuscaProdutoServico(filtro, &lista, 0), 0);
        std::vector<uint32_t> chaves;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            chaves.push_back(lista.Lista[i].PonteiroProdutoServicoChave);
        }
        LiberaListaProdutoServico(&lista);
        _REG_QH_PONTEIROSPS ponteiros{};
        EXPECT_EQ(S().BuscaPonteirosProdutoServico(filtro, &ponteiros), 0);
        EXPECT_EQ(std::vector<uint32_t>(ponteiros.Lista, ponteiros.Lista + ponteiros.Quantidade),
                  chaves);
        LiberaLista(&ponteiros);
        return chaves;
    }
};

TEST_F(ServidorVelmoBusca, FiltrosEOrdemPorNome) {
    Catalogo();
    char nomeTenis[] = "corrida TENIS";
    char nomeFalha[] = "bicicleta";
    struct Caso {
        const char* nome;
        _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro;
        std::vector<uint32_t> chaves;
    };
    auto filtro = [](uint8_t tipo, const char* referencia, char* nome) {
        _REG_QH_FILTRO_PRODUTO_SERVICOPS f{};
        f.TipoProdutoServico = tipo;
        // Copies one byte less than the field, so the zero from the initialisation always ends the
        // text.
        std::strncpy(f.ReferenciaPrincipal, referencia, sizeof f.ReferenciaPrincipal - 1);
        f.NomeProdutoServico = nome;
        // The size counts the ending zero. A null name gets size 0.
        f.TamanhoNome = nome ? static_cast<uint16_t>(std::strlen(nome) + 1) : 0;
        return f;
    };
    // In the case with two name words, key 1 passes by its name while key 3 passes only because no
    // reference is given. With "5kg az" the reference decides, and only "AZ 5KG" has both words.
    const Caso casos[] = {
        // By name: arroz, Instalacao 38, Tenis Corrida 38; the missing item and
        // the deleted key are out.
        {"all", filtro(0, "", nullptr), {3, 5, 1}},
        {"products", filtro('P', "", nullptr), {3, 1}},
        {"services: no grade cache, the item leaves it out", filtro('S', "", nullptr), {}},
        {"two name words in any order and case", filtro('P', "", nomeTenis), {3, 1}},
        {"name fails, no reference: passes", filtro('P', "", nomeFalha), {3, 1}},
        {"name fails, reference decides", filtro('P', "5kg az", nomeFalha), {3}},
        {"name matches, reference ignored", filtro('P', "nada", nomeTenis), {1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Chaves(caso.filtro), caso.chaves);
    }
    _REG_QH_FILTRO_PRODUTO_SERVICOPS f{};
    // Only key 3 carries 200. The zero fields of the filter set no condition.
    f.PonteiroVelmoProdutoServico = 200;
    EXPECT_EQ(Chaves(f), std::vector<uint32_t>{3});
    f = {};
    f.PonteiroProdutoServicoChave = 4;  // deleted, even named
    EXPECT_EQ(Chaves(f), std::vector<uint32_t>{});
}

// Checks the contents of the products, once by scanning the code file and once with the index;
// both must give the same values.
TEST_F(ServidorVelmoBusca, ElementosCompletos) {
    Catalogo();
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.TipoProdutoServico = 'P';
    for (bool indice : {false, true}) {
        AcessoServidorConexaoVelmo::UsaIndice(S(), indice);
        _REG_QH_LISTA_PRODUTO_SERVICOPS lista{};
        ASSERT_EQ(S().BuscaProdutoServico(filtro, &lista, CServidorConexaoVelmo::kLeICMS |
                                                              CServidorConexaoVelmo::kLeCodigos),
                  0);
        ASSERT_EQ(lista.Quantidade, 2u);
        const auto& arroz = lista.Lista[0];
        EXPECT_STREQ(arroz.NomeProdutoServico, "arroz tipo 1");
        // Key 3 has "A1" of type 1 and "789" of type 4. The first is the chosen code, and the
        // second must still appear in the codes element as CodigoBarras.
        EXPECT_EQ(std::string(arroz.CodigoProdutoServico), "A1");
        ASSERT_EQ(arroz.QuantidadeCodigo, 1);
        EXPECT_STREQ(arroz.ListaCodigo[0].CodigoBarras, "789");
        EXPECT_EQ(arroz.QuantidadeICMS, 1u);
        const auto& tenis = lista.Lista[1];
        EXPECT_STREQ(tenis.NomeProdutoServico, "Tenis Corrida 38");
        // "Tenis Corrida" has 13 characters. The full name adds a space and the item description
        // 38, and this field keeps the length before that.
        EXPECT_EQ(tenis.TamanhoNomeSemGrade, 13);
        EXPECT_STREQ(tenis.CodigoItemGrade1, "38");
        EXPECT_EQ(tenis.PonteiroProdutoServico, 1u);
        LiberaListaProdutoServico(&lista);
    }
    // LeProdutoServico still reads the key whose item is missing.
    ProdutoLido p;
    // The single read differs from the searches: a missing item does not hide the key, and the
    // name simply comes without a grade description.
    ASSERT_EQ(S().LeProdutoServico(2, &p.ps, 0), 0);
    EXPECT_EQ(p.Nome(), "Tenis Corrida");
}

// Checks which extra record decides for branch 2, and that the caller's category list comes back
// sorted.
TEST_F(ServidorVelmoBusca, PorCategoriaDaFilial) {
    ev::Produtos p;
    auto produto = [&p](const char* nome, uint8_t tipo, std::vector<ev::InfoExtra> extra) {
        ev::Produto pr;
        pr.nome = nome;
        pr.tipo = tipo;
        pr.extra = std::move(extra);
        p.produtos.push_back(pr);
        const auto n = static_cast<uint32_t>(p.produtos.size());
        // One key per product, both with the same number, so the expected keys can be read as
        // product numbers.
        p.chaves.push_back({n, n, {0, 0, 0}, tipo, 0});
    };
    produto("geral 5", 'P', {{0, {5, 0, 0}, 0}});                           // 1
    produto("filial decide 6", 'P', {{2, {6, 0, 0}, 0}, {0, {5, 0, 0}, 0}});  // 2: branch 2 -> 6
    produto("outra filial", 'P', {{3, {5, 0, 0}, 0}});                      // 3: neither
    produto("sem categoria 2", 'P', {{0, {0, 0, 0}, 0}});                   // 4: all slots 0
    produto("servico", 'S', {{0, {5, 0, 0}, 0}});                           // 5
    produto("terceira 7", 'P', {{0, {1, 2, 7}, 0}});                        // 6
    ev::GravaProdutos(dados_, p);
    struct Caso {
        std::vector<uint32_t> categorias;
        std::vector<uint32_t> chaves;
    };
    // Category 5 finds only product 1: product 2 has its own record for branch 2 with 6, product 3
    // has only branch 3, and product 5 is a service. Category 0 finds 1, 2 and 4, which have an
    // empty slot, but not 6, whose three slots are taken.
    const Caso casos[] = {{{5}, {1}}, {{6}, {2}}, {{7, 5}, {1, 6}}, {{0}, {1, 2, 4}}, {{99}, {}}};
    for (const Caso& caso : casos) {
        std::vector<uint32_t> cats = caso.categorias;
        _REG_QH_PONTEIROSPS ponteiros{};
        ponteiros.Quantidade = static_cast<uint32_t>(cats.size());
        // Points straight into cats, so the sort done by the search shows up in the is_sorted
        // check below.
        ponteiros.Lista = cats.data();
        _REG_QH_LISTA_PRODUTO_SERVICOPS lista{};
        // Asks for the extra information on purpose, to show that this search leaves it out.
        ASSERT_EQ(S().BuscaProdutoServicoPorCategoria(2, &ponteiros, &lista,
                                                      CServidorConexaoVelmo::kLeInfoExtra),
                  0);
        std::vector<uint32_t> chaves;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            chaves.push_back(lista.Lista[i].PonteiroProdutoServicoChave);
            EXPECT_EQ(lista.Lista[i].QuantidadeInfoExtra, 0);  // never read here
        }
        EXPECT_EQ(chaves, caso.chaves);
        EXPECT_TRUE(std::is_sorted(cats.begin(), cats.end()));
        LiberaListaProdutoServico(&lista);
    }
}

TEST_F(ServidorVelmoBusca, HashParkMiller) {
    // 16807 x key mod (2^31 - 1).
    for (uint32_t chave : {0u, 1u, 127773u, 0x000A0001u, 0xFFFF0001u, 2147483646u}) {
        // The product is formed in 64 bits, so this reference value cannot overflow and needs no
        // splitting.
        const uint64_t esperado = (uint64_t{chave} * 16807u) % 2147483647u;
        EXPECT_EQ(AcessoServidorConexaoVelmo::HashParkMiller(chave), esperado) << chave;
    }
}

// The index gives exactly the scan's answer.
TEST_F(ServidorVelmoBusca, IndiceEVarreduraLadoALado) {
    ev::Produtos p;
    p.produtos.resize(3);
    p.produtos[0].nome = "UM";
    p.produtos[1].nome = "DOIS";
    p.produtos[2].nome = "TRES";
    // Key 3 is deleted, and key 4 is the same product as a service, so code Z must be judged by
    // key and type, not by product.
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0},
                {2, 2, {0, 0, 0}, 'P', 0},
                {3, 3, {0, 0, 0}, 'P', 1},
                {3, 3, {0, 0, 0}, 'S', 0}};
    const std::string longo = "ABCDEFGHIJKLMNOPQR";  // 18 characters, no zero
    // X sits on two keys with the same type, and Y and y on two keys with different types. There
    // are also a code of type 16 and one that fills the whole field.
    p.codigos = {{1, "X", 4}, {2, "X", 4},  {2, "Y", 1},   {1, "y", 2},      {3, "Z", 1},
                 {4, "Z", 1}, {4, "W", 16}, {2, longo, 8}, {1, "ABCDEFGH", 1}};
    ev::GravaProdutos(dados_, p);
    struct Caso {
        const char* codigo;
        uint8_t tipo;
        uint8_t prioridades[4];
    };
    // The priorities are reordered, made all equal to force ties, and set to 255. Some codes are
    // searched in the other case.
    const Caso casos[] = {
        {"X", 'P', {1, 2, 3, 4}},      {"x", 'P', {1, 2, 0, 4}},    {"Y", 'P', {1, 2, 3, 4}},
        {"y", 'P', {2, 1, 3, 4}},      {"Y", 'P', {1, 1, 1, 1}},    {"Z", 'P', {1, 2, 3, 4}},
        {"Z", 'S', {1, 2, 3, 4}},      {"W", 'S', {1, 2, 3, 4}},    {longo.c_str(), 'P', {1, 2, 3, 4}},
        {"abcdefghijklmnopqr", 'P', {1, 2, 3, 0}}, {"ABCDEFGH", 'P', {1, 2, 3, 4}},
        {"X", 'P', {255, 255, 255, 255}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + " " + static_cast<char>(caso.tipo));
        DefinePrioridades(caso.prioridades[0], caso.prioridades[1], caso.prioridades[2],
                          caso.prioridades[3]);
        ProdutoLido varre;
        ProdutoLido indice;
        AcessoServidorConexaoVelmo::UsaIndice(S(), false);
        ASSERT_GE(S().ExisteProdutoServico(caso.tipo, std::string(caso.codigo), &varre.ps,
                                           CServidorConexaoVelmo::kLeCodigos),
                  0);
        AcessoServidorConexaoVelmo::UsaIndice(S(), true);
        ASSERT_GE(S().ExisteProdutoServico(caso.tipo, std::string(caso.codigo), &indice.ps,
                                           CServidorConexaoVelmo::kLeCodigos),
                  0);
        // The two ways are compared with each other, not with a fixed answer, so a code that
        // neither finds also counts as agreement.
        EXPECT_EQ(indice.ps.PonteiroProdutoServicoChave, varre.ps.PonteiroProdutoServicoChave);
        EXPECT_EQ(indice.Codigo(), varre.Codigo());
        EXPECT_EQ(indice.ps.QuantidadeCodigo, varre.ps.QuantidadeCodigo);
        // The codes element is compared byte by byte, and only when both sides have one, so a
        // missing list is never read.
        if (indice.ps.QuantidadeCodigo == 1 && varre.ps.QuantidadeCodigo == 1) {
            EXPECT_EQ(std::memcmp(indice.ps.ListaCodigo, varre.ps.ListaCodigo,
                                  sizeof *varre.ps.ListaCodigo),
                      0);
        }
    }
}

// Replaces the code file between two searches of the same server object. The object must notice
// the change, even though it has already answered from the old file.
TEST_F(ServidorVelmoBusca, IndiceVeArquivoSubstituidoPorOutroProcesso) {
    ev::Produtos p;
    p.produtos.resize(1);
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
    p.codigos = {{1, "ANTIGO", 1}};
    ev::GravaProdutos(dados_, p);
    ProdutoLido antes;
    ASSERT_EQ(S().ExisteProdutoServico('P', std::string("ANTIGO"), &antes.ps, 0), 0);
    ASSERT_EQ(antes.ps.PonteiroProdutoServicoChave, 1u);

    const std::string pasta = dados_;
    // The child writes the new file beside the old one and then renames it, so the file under the
    // final name is never half written. Its result is 1 if the rename fails.
    Filho outro([&pasta](Filho&) {
        // As the update run does: a new file renamed over the old one.
        ev::Arquivo codigos(24);
        // One 24-byte record: key position at 0, code at 4 in 18 bytes, type at 22.
        codigos.Acrescenta(ev::Registro(24).Poe(0, uint32_t{1}).Texto(4, "NOVO", 18).Poe(22, uint8_t{1}));
        codigos.Grava(pasta + "/novo.tmp");
        return std::rename((pasta + "/novo.tmp").c_str(), (pasta + "/QHPSCODI.DAT").c_str()) == 0
                   ? 0
                   : 1;
    });
    // Waits for the child and checks its result, so the searches below start only after the file
    // was replaced.
    ASSERT_EQ(outro.Termina(), 0);

    ProdutoLido velho;
    // A code that is not found is no error: the call returns 0 and the key stays 0.
    ASSERT_EQ(S().ExisteProdutoServico('P', std::string("ANTIGO"), &velho.ps, 0), 0);
    EXPECT_EQ(velho.ps.PonteiroProdutoServicoChave, 0u);
    ProdutoLido novo;
    // Searched in lower case, while the file and the returned code have capitals.
    ASSERT_EQ(S().ExisteProdutoServico('P', std::string("novo"), &novo.ps, 0), 0);
    EXPECT_EQ(novo.ps.PonteiroProdutoServicoChave, 1u);
    EXPECT_EQ(novo.Codigo(), "NOVO");
}

// Calls that find the kept files' lock taken read through buffers of their
// own, and used to load and swap the shared index without its lock: with the
// code file replaced under them, two of them freed the index the other was
// reading (ThreadSanitizer shows the race; a plain build crashes now and then).
TEST_F(ServidorVelmoBusca, IndiceComATravaTomadaPorOutraChamada) {
    ev::Produtos p;
    p.produtos.resize(1);
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
    p.codigos = {{1, "ANTIGO", 1}};
    ev::GravaProdutos(dados_, p);
    const std::string pasta = dados_;
    // Writes the same single code each time. Only the file changes, not the answer, so a reader
    // that gets anything but key 1 has gone wrong. The number in the name keeps the temporary
    // files apart.
    auto substitui = [&pasta](int vez) {
        ev::Arquivo codigos(24);
        codigos.Acrescenta(
            ev::Registro(24).Poe(0, uint32_t{1}).Texto(4, "ANTIGO", 18).Poe(22, uint8_t{1}));
        const std::string novo = pasta + "/novo" + std::to_string(vez) + ".tmp";
        codigos.Grava(novo);
        return std::rename(novo.c_str(), (pasta + "/QHPSCODI.DAT").c_str()) == 0;
    };

    // One call first: the object's data connections are made on first use,
    // which is not what this test is about.
    {
        ProdutoLido lido;
        ASSERT_EQ(S().ExisteProdutoServico('P', std::string("ANTIGO"), &lido.ps, 0), 0);
    }
    // Taken before any thread starts and held to the end of the test. Taken later, some of the
    // calls could get the lock themselves and leave the path under test.
    auto trava = AcessoServidorConexaoVelmo::TravaProdutos(S());
    // Threads count their failures here, and the main thread checks the total once all have ended.
    std::atomic<int> erradas{0};
    std::atomic<bool> fim{false};
    std::vector<std::thread> leitores;
    for (int t = 0; t < 4; ++t) {
        // Four threads with 40 searches each give 160 searches while the file keeps changing.
        leitores.emplace_back([&] {
            for (int i = 0; i < 40; ++i) {
                ProdutoLido lido;
                if (S().ExisteProdutoServico('P', std::string("ANTIGO"), &lido.ps, 0) != 0 ||
                    lido.ps.PonteiroProdutoServicoChave != 1u) {
                    ++erradas;
                }
            }
        });
    }
    std::thread substituidor([&] {
        // Keeps replacing the file until told to stop, so the changes go on for as long as the
        // readers run.
        for (int vez = 0; !fim.load(); ++vez) {
            if (!substitui(vez)) ++erradas;
        }
    });
    // The readers are joined first and only then is the flag set. Joining the replacing thread
    // before setting it would wait for ever.
    for (auto& l : leitores) l.join();
    fim = true;
    substituidor.join();
    EXPECT_EQ(erradas.load(), 0);
}

}  // namespace
