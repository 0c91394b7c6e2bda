/*
 * Checks how the server reads products from base files that each case writes itself. A case builds
 * an ev::Produtos in memory, where keys name products and codes name keys by position from 1, and
 * ev::GravaProdutos turns it into files under dados_. The server returned by S() then reads those
 * files, and the case compares the filled structure with what was written. Several cases repeat
 * the reads with UsaIndice off and on, because the scan and the index must give the same answer.
 * The grade helpers are checked without files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

// The helpers write a complete base on each call, so a case may call them repeatedly and the next
// read is expected to reflect the latest one.
class ServidorVelmoProdutos : public ServidorConexaoVelmoTeste {
protected:
    // One product (header 1) with key 1, codes given by the case.
    void UmProduto(std::vector<ev::Codigo> codigos, uint8_t tipo = 'P', uint8_t excluido = 0) {
        // Only codes whose first value is 1 belong to the key made here; a case can pass another
        // number to prove that foreign codes are ignored.
        ev::Produtos p;
        ev::Produto pr;
        pr.valor = 123400;
        // The same 77 goes into the key below, and PosicaoAlemDoFim reads it back through the key
        // record.
        pr.velmo = 77;
        pr.nome = "CAMISA";
        pr.referencia = "REF-1";
        // The type is written to both the product and its key so that the two agree.
        pr.tipo = tipo;
        p.produtos.push_back(pr);
        ev::Chave c;
        c.produto = 1;
        c.velmo = 77;
        c.tipo = tipo;
        c.excluido = excluido;
        p.chaves.push_back(c);
        p.codigos = std::move(codigos);
        ev::GravaProdutos(dados_, p);
    }
    // As the update run and a download replace the base: new files written
    // apart, then renamed over the names the server holds open.
    void SubstituiBase(const ev::Produtos& p) {
        // The folder sits inside dados_, so the renames stay on one file system and replace each
        // name without copying contents.
        const std::string nova = dados_ + "/nova";
        std::filesystem::create_directories(nova);
        ev::GravaProdutos(nova, p);
        for (const auto& arquivo : std::filesystem::directory_iterator(nova)) {
            std::filesystem::rename(arquivo.path(),
                                    dados_ + "/" + arquivo.path().filename().string());
        }
    }
    // Name, rate and code vary by argument while positions stay at 1, so a later read shows by its
    // contents alone which base answered.
    static ev::Produtos Base(const char* nome, int64_t aliquota, const char* codigo) {
        ev::Produtos p;
        ev::Produto pr;
        pr.nome = nome;
        pr.icms = {{aliquota, 0, 0, 0, 0, "SP", "00", "", 'T'}};
        p.produtos.push_back(pr);
        p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
        p.codigos = {{1, codigo, 1}};
        return p;
    }
};

// The lowest priority number decides which code is returned. With {3, 2, 1, 4} the barcode has 1
// and the plain code 3, so "789" wins although "C1" was stored first.
TEST_F(ServidorVelmoProdutos, CodigoEscolhidoPelasPrioridades) {
    struct Caso {
        const char* nome;
        // Entry i applies to code type 1 << i: type 1 is the code, 2 the reference, 4 the barcode
        // and 8 the GTIN. A value of 255 takes that type out of the choice.
        uint8_t prioridades[4];  // code, reference, barcode, GTIN
        std::vector<ev::Codigo> codigos;
        const char* esperado;
    };
    // Ties follow stored order, not type order: "A" of type 2 precedes "B" of type 1 and is kept.
    // With barcode priority 0, "789" is taken and the later "790" does not replace it.
    const Caso casos[] = {
        {"barcode 1 beats code 3", {3, 2, 1, 4}, {{1, "C1", 1}, {1, "789", 4}}, "789"},
        {"equal priority keeps the first", {1, 1, 1, 1}, {{1, "A", 2}, {1, "B", 1}}, "A"},
        {"priority 0 stops at the first of its type",
         {3, 2, 0, 4},
         {{1, "C1", 1}, {1, "789", 4}, {1, "790", 4}},
         "789"},
        {"all 255: none chosen", {255, 255, 255, 255}, {{1, "C1", 1}, {1, "789", 4}}, ""},
        {"other type skipped", {1, 1, 1, 1}, {{1, "X", 16}, {1, "G", 8}}, "G"},
        {"codes of other keys ignored", {1, 2, 3, 4}, {{2, "OUTRO", 1}, {1, "MEU", 2}}, "MEU"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DefinePrioridades(caso.prioridades[0], caso.prioridades[1], caso.prioridades[2],
                          caso.prioridades[3]);
        UmProduto(caso.codigos);
        // Both passes read the same files, so a difference between them can only come from the
        // lookup path.
        for (bool indice : {false, true}) {
            AcessoServidorConexaoVelmo::UsaIndice(S(), indice);
            ProdutoLido p;
            ASSERT_EQ(S().LeProdutoServico(1, &p.ps, 0), 0);
            EXPECT_EQ(p.Codigo(), caso.esperado) << "index " << indice;
            EXPECT_EQ(p.ps.PonteiroProdutoServicoChave, 1u);
            EXPECT_EQ(p.ps.PonteiroProdutoServico, 1u);
        }
    }
}

// A search that finds nothing is not an error: the status stays non-negative and the structure
// comes back zeroed, so callers must test the key position.
TEST_F(ServidorVelmoProdutos, ExisteProdutoServicoPorCodigo) {
    struct Caso {
        const char* nome;
        uint8_t prioridades[4];
        uint8_t tipoChave;
        uint8_t excluido;
        const char* procurado;
        uint8_t tipoProcurado;
        bool acha;
    };
    const Caso casos[] = {
        {"barcode", {1, 2, 3, 4}, 'P', 0, "7891234", 'P', true},
        {"other case", {1, 2, 3, 4}, 'P', 0, "abc-1", 'P', true},
        {"deleted key", {1, 2, 3, 4}, 'P', 1, "7891234", 'P', false},
        {"other type", {1, 2, 3, 4}, 'P', 0, "7891234", 'S', false},
        {"all 255", {255, 255, 255, 255}, 'P', 0, "7891234", 'P', false},
        {"unknown", {1, 2, 3, 4}, 'P', 0, "000", 'P', false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DefinePrioridades(caso.prioridades[0], caso.prioridades[1], caso.prioridades[2],
                          caso.prioridades[3]);
        // "abc-1" is expected to find "ABC-1", so the comparison ignores case. The same two codes
        // serve all rows; only priorities, key state and the searched values change.
        UmProduto({{1, "ABC-1", 1}, {1, "7891234", 4}}, caso.tipoChave, caso.excluido);
        for (bool indice : {false, true}) {
            AcessoServidorConexaoVelmo::UsaIndice(S(), indice);
            ProdutoLido p;
            EXPECT_GE(
                S().ExisteProdutoServico(caso.tipoProcurado, std::string(caso.procurado), &p.ps, 0),
                0);
            EXPECT_EQ(p.ps.PonteiroProdutoServicoChave, caso.acha ? 1u : 0u) << "index " << indice;
            if (!caso.acha) {
                const _REG_QH_PRODUTO_SERVICOPS zero{};
                // Comparing the raw bytes proves that a miss leaves no field partly filled,
                // including those not checked by name.
                EXPECT_EQ(std::memcmp(&p.ps, &zero, sizeof zero), 0);
            }
        }
    }
}

// Key 1 matches "123" as type 1 with priority 3, and key 2 matches it as type 4 with priority 1.
// The lower number wins, so key 2 is returned even though key 1 comes first.
TEST_F(ServidorVelmoProdutos, ExisteEscolheAChaveDeMenorPrioridade) {
    // Two keys share a text: as a code of key 1 and as a barcode of key 2.
    DefinePrioridades(3, 2, 1, 4);
    ev::Produtos p;
    p.produtos.resize(2);
    p.produtos[0].nome = "UM";
    p.produtos[1].nome = "DOIS";
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}, {2, 2, {0, 0, 0}, 'P', 0}};
    p.codigos = {{1, "123", 1}, {2, "123", 4}};
    ev::GravaProdutos(dados_, p);
    ProdutoLido l;
    ASSERT_EQ(S().ExisteProdutoServico('P', std::u16string(u"123"), &l.ps, 0), 0);
    EXPECT_EQ(l.ps.PonteiroProdutoServicoChave, 2u);
    EXPECT_EQ(l.Nome(), "DOIS");
}

// The name returned is the product name followed by the description of each grade item the key
// selects, separated by spaces.
TEST_F(ServidorVelmoProdutos, NomeComDescricoesDeGrade) {
    ev::Produtos p;
    ev::Produto pr;
    pr.nome = "CAMISA";
    pr.grade[0] = 10;
    pr.grade[1] = 20;
    p.produtos.push_back(pr);
    ev::Produto simples;
    // With no grades, a name of 120 characters must come back uncut, with 121 as its size
    // including the terminator.
    simples.nome = std::string(120, 'N');
    p.produtos.push_back(simples);
    p.chaves = {{1, 5, {3, 4, 0}, 'P', 0}, {2, 6, {0, 0, 0}, 'P', 0}};
    // Key 1 selects items 3 and 4, which are AZUL in grade 10 and GRANDE in grade 20. Item 2 is
    // there to show that the item number is matched rather than the first entry taken.
    p.grades = {{10, {{2, "P", "PEQUENA"}, {3, "AZ", "AZUL"}}}, {20, {{4, "G", "GRANDE"}}}};
    ev::GravaProdutos(dados_, p);
    for (bool indice : {false, true}) {
        AcessoServidorConexaoVelmo::UsaIndice(S(), indice);
        ProdutoLido g;
        ASSERT_EQ(S().LeProdutoServico(1, &g.ps, 0), 0);
        EXPECT_EQ(g.Nome(), "CAMISA AZUL GRANDE");
        // TamanhoNomeSemGrade counts only "CAMISA", 6, without a terminator, while TamanhoNome
        // covers all 18 characters plus the terminator, 19.
        EXPECT_EQ(g.ps.TamanhoNomeSemGrade, 6);
        EXPECT_EQ(g.ps.TamanhoNome, g.Nome().size() + 1);
        EXPECT_STREQ(g.ps.CodigoItemGrade1, "AZ");
        EXPECT_STREQ(g.ps.CodigoItemGrade2, "G");
        EXPECT_EQ(g.ps.CodigoItemGrade3[0], '\0');
        EXPECT_EQ(g.ps.PonteiroVelmoItemGrade1, 3);

        ProdutoLido s;
        ASSERT_EQ(S().LeProdutoServico(2, &s.ps, 0), 0);
        EXPECT_EQ(s.Nome(), std::string(120, 'N'));
        EXPECT_EQ(s.ps.TamanhoNomeSemGrade, 120);
        EXPECT_EQ(s.ps.TamanhoNome, 121);
    }
}

// The third argument selects which sublists are loaded. With 0 every count stays zero, yet the
// chosen code is still filled in.
TEST_F(ServidorVelmoProdutos, SubListasPelasFlags) {
    ev::Produtos p;
    ev::Produto pr;
    pr.nome = "KIT";
    pr.icms = {{1800, 0, 0, 2, 35, "SP", "00", "", 'T'}};
    pr.iss = {{500, 9}};
    pr.ipi = {{100000, 0, 0, 0, 2, 0, 0}, {50000, 0, 3, 0, 1, 0, 0}};
    pr.pis = {{0, 0, 16500, 20260101, 0, 1}};
    pr.cofins = {{0, 0, 76000, 20260101, 0, 1}, {0, 0, 30000, 20260101, 0, 2}};
    pr.composicao = {{20000, 1, 2}};
    pr.fiscal = {{1, 11, 4, 3100}};
    pr.extra = {{0, {5, 6, 7}, 1}};
    p.produtos.push_back(pr);
    p.chaves = {{1, 1, {0, 0, 0}, 'P', 0}};
    // Type 1 appears twice on purpose: the single chosen code stays "C", the first, while the code
    // list entry ends up with "C2", the last.
    p.codigos = {{1, "C", 1}, {1, "REF", 2}, {1, "789", 4}, {1, "GT", 8}, {1, "C2", 1}};
    ev::GravaProdutos(dados_, p);

    ProdutoLido nada;
    ASSERT_EQ(S().LeProdutoServico(1, &nada.ps, 0), 0);
    EXPECT_EQ(nada.ps.QuantidadeICMS + nada.ps.QuantidadeISS + nada.ps.QuantidadeIPI +
                  nada.ps.QuantidadePIS + nada.ps.QuantidadeCOFINS + nada.ps.QuantidadeComposicao +
                  nada.ps.QuantidadeInfoFiscal,
              0u);
    EXPECT_EQ(nada.ps.QuantidadeInfoExtra, 0);
    EXPECT_EQ(nada.ps.QuantidadeCodigo, 0);
    EXPECT_EQ(nada.Codigo(), "C");

    ProdutoLido tudo;
    // 0x03FE sets bits 1 to 9, and nine lists are checked below. The count assertions stop the
    // test before a missing list could be indexed.
    ASSERT_EQ(S().LeProdutoServico(1, &tudo.ps, 0x03FE), 0);
    ASSERT_EQ(tudo.ps.QuantidadeICMS, 1u);
    EXPECT_EQ(tudo.ps.ListaICMS[0].AliquotaICMS.int64, 1800);
    EXPECT_EQ(tudo.ps.ListaICMS[0].PonteiroFilial, 2u);
    EXPECT_STREQ(tudo.ps.ListaICMS[0].SiglaUF, "SP");
    EXPECT_EQ(tudo.ps.ListaICMS[0].SituacaoTributaria, 'T');
    ASSERT_EQ(tudo.ps.QuantidadeISS, 1u);
    EXPECT_EQ(tudo.ps.ListaISS[0].PonteiroVelmoMunicipio, 9u);
    ASSERT_EQ(tudo.ps.QuantidadeIPI, 2u);
    EXPECT_EQ(tudo.ps.ListaIPI[1].TipoIPI, 1);
    EXPECT_EQ(tudo.ps.ListaIPI[1].PonteiroFilial, 0u);  // never converted
    ASSERT_EQ(tudo.ps.QuantidadePIS, 1u);
    EXPECT_EQ(tudo.ps.ListaPIS[0].Aliquota.int64, 16500);
    ASSERT_EQ(tudo.ps.QuantidadeCOFINS, 2u);
    EXPECT_EQ(tudo.ps.ListaCOFINS[1].CST, 2);
    ASSERT_EQ(tudo.ps.QuantidadeComposicao, 1u);
    EXPECT_EQ(tudo.ps.ListaComposicao[0].PonteiroProdutoServicoChave, 2u);
    EXPECT_EQ(tudo.ps.ListaComposicao[0].Quantidade.int64, 20000);
    ASSERT_EQ(tudo.ps.QuantidadeInfoFiscal, 1u);
    EXPECT_EQ(tudo.ps.ListaInfoFiscal[0].TotalAproximadoTributos.int64, 3100);
    ASSERT_EQ(tudo.ps.QuantidadeInfoExtra, 1);
    EXPECT_EQ(tudo.ps.ListaInfoExtra[0].PonteiroCategoria3, 7u);
    // The five codes of the key are merged into one entry with a field for each type, so the count
    // is 1 and not 5.
    ASSERT_EQ(tudo.ps.QuantidadeCodigo, 1);
    EXPECT_STREQ(tudo.ps.ListaCodigo[0].CodigoPadrao, "C2");  // a later one replaces
    EXPECT_STREQ(tudo.ps.ListaCodigo[0].CodigoReferencia, "REF");
    EXPECT_STREQ(tudo.ps.ListaCodigo[0].CodigoBarras, "789");
    EXPECT_STREQ(tudo.ps.ListaCodigo[0].CodigoGTIN, "GT");
}

// Reading past the last record gives status 16021, and the valid key read that follows shows that
// the failures leave the server usable.
TEST_F(ServidorVelmoProdutos, PosicaoAlemDoFim) {
    UmProduto({});
    ProdutoLido p;
    EXPECT_EQ(S().LeProdutoServico(2, &p.ps, 0), StatusArquivo(16021));
    REG_QH_PRODUTO_SERVICO_CHAVE chave{};
    EXPECT_EQ(S().LeChaveProdutoServico(5, &chave), StatusArquivo(16021));
    ASSERT_EQ(S().LeChaveProdutoServico(1, &chave), 0);
    EXPECT_EQ(chave.PonteiroVelmoProdutoServico, 77u);
}

TEST_F(ServidorVelmoProdutos, SemMestreNadaELido) {
    UmProduto({{1, "C1", 1}});
    // The product does exist, so the error can only come from the forced failure, which must reach
    // the caller unchanged.
    instala_.Dados().DefineFalha("LeMestre", E_FAIL);
    ProdutoLido p;
    EXPECT_EQ(S().LeProdutoServico(1, &p.ps, 0), E_FAIL);
    EXPECT_EQ(p.ps.PonteiroProdutoServicoChave, 0u);
}

TEST_F(ServidorVelmoProdutos, ArquivosMantidosAbertosVeemABaseSubstituida) {
    for (bool indice : {false, true}) {
        SCOPED_TRACE(indice ? "index" : "scan");
        AcessoServidorConexaoVelmo::UsaIndice(S(), indice);
        // On the second pass this already replaces the files left open by the first, so the old
        // base is itself a replacement.
        SubstituiBase(Base("ANTIGO", 1800, "VELHO"));
        ProdutoLido antes;
        // This read makes the server open the files; without it the next replacement would not
        // happen underneath open ones.
        ASSERT_EQ(S().LeProdutoServico(1, &antes.ps, 0x03FE), 0);
        ASSERT_EQ(antes.Nome(), "ANTIGO");

        SubstituiBase(Base("NOVO", 1200, "RECENTE"));
        ProdutoLido depois;
        ASSERT_EQ(S().LeProdutoServico(1, &depois.ps, 0x03FE), 0);
        EXPECT_EQ(depois.Nome(), "NOVO");
        ASSERT_EQ(depois.ps.QuantidadeICMS, 1u);
        EXPECT_EQ(depois.ps.ListaICMS[0].AliquotaICMS.int64, 1200);
        EXPECT_EQ(depois.Codigo(), "RECENTE");
        ProdutoLido velho;
        // The old code must stop matching as well, which would fail if the index or a kept file
        // still held the previous contents.
        ASSERT_GE(S().ExisteProdutoServico('P', std::string("VELHO"), &velho.ps, 0), 0);
        EXPECT_EQ(velho.ps.PonteiroProdutoServicoChave, 0u);
        ProdutoLido novo;
        ASSERT_GE(S().ExisteProdutoServico('P', std::string("RECENTE"), &novo.ps, 0), 0);
        EXPECT_EQ(novo.Nome(), "NOVO");
    }
}

TEST_F(ServidorVelmoProdutos, LeituraAposArquivoIndisponivelRelataOErro) {
    UmProduto({{1, "C1", 1}});
    ProdutoLido antes;
    ASSERT_EQ(S().LeProdutoServico(1, &antes.ps, 0), 0);
    ASSERT_EQ(antes.Nome(), "CAMISA");

    // The header file moved away and its name taken by a folder, which no
    // open accepts: the kept files must not go on answering from the old one.
    const std::string cabecalho = dados_ + "/QHPROSRV.DAT";
    // The file is moved, not deleted, so the same contents can be put back at the end.
    std::filesystem::rename(cabecalho, dados_ + "/guardado.dat");
    std::filesystem::create_directory(cabecalho);
    const long esperado = StatusArquivo(ARQ_ACESSO_NEGADO);
    for (int vez = 1; vez <= 2; ++vez) {  // and nothing half-open serves the next read
        SCOPED_TRACE(vez);
        ProdutoLido p;
        EXPECT_EQ(S().LeProdutoServico(1, &p.ps, 0), esperado);
        EXPECT_EQ(p.ps.PonteiroProdutoServicoChave, 0u);
        ProdutoLido c;
        EXPECT_EQ(S().ExisteProdutoServico('P', std::string("C1"), &c.ps, 0), esperado);
        EXPECT_EQ(c.ps.PonteiroProdutoServicoChave, 0u);
        REG_QH_PRODUTO_SERVICO_CHAVE chave{};
        EXPECT_EQ(S().LeChaveProdutoServico(1, &chave), esperado);
    }

    // The folder must go first, because a file cannot be renamed over a directory. The read after
    // it proves that the server recovers without being recreated.
    std::filesystem::remove(cabecalho);
    std::filesystem::rename(dados_ + "/guardado.dat", cabecalho);
    ProdutoLido depois;
    ASSERT_EQ(S().LeProdutoServico(1, &depois.ps, 0), 0);
    EXPECT_EQ(depois.Nome(), "CAMISA");
}

TEST_F(ServidorVelmoProdutos, RotinasDeGrade) {
    REG_QH_PRODUTO_SERVICO cab{};
    cab.PonteiroVelmoGrade1 = 1;
    cab.PonteiroVelmoGrade2 = 2;
    cab.PonteiroVelmoGrade3 = 3;
    REG_QH_PRODUTO_SERVICO_CHAVE chave{};
    chave.PonteiroVelmoItemGrade1 = 0x11;
    chave.PonteiroVelmoItemGrade3 = 0x33;
    // The result packs the grade in the high 16 bits and the item in the low 16: grade 1 with item
    // 0x11 gives 0x10011. Grade numbers run from 1 to 3; 4 gives 0, and the pointer helpers give
    // null outside that range.
    EXPECT_EQ(CServidorConexaoVelmo::GetChaveItemGrade(cab, chave, 1), 0x10011u);
    EXPECT_EQ(CServidorConexaoVelmo::GetChaveItemGrade(cab, chave, 3), 0x30033u);
    EXPECT_EQ(CServidorConexaoVelmo::GetChaveItemGrade(cab, chave, 4), 0u);
    EXPECT_EQ(CServidorConexaoVelmo::GetPonteiroVelmoGrade(&cab, 0), nullptr);
    EXPECT_EQ(CServidorConexaoVelmo::GetPonteiroVelmoItemGrade(&chave, 4), nullptr);
    _REG_QH_PRODUTO_SERVICOPS ps{};
    EXPECT_EQ(CServidorConexaoVelmo::GetCodigoItemGrade(&ps, 2), ps.CodigoItemGrade2);
    // The helper returns addresses inside the structure, so this distance pins the layout: the
    // third code starts 12 characters after the first.
    EXPECT_EQ(CServidorConexaoVelmo::GetCodigoItemGrade(&ps, 3) -
                  CServidorConexaoVelmo::GetCodigoItemGrade(&ps, 1),
              12);
}

}  // namespace
