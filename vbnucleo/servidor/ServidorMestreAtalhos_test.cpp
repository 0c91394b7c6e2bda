/*
 * Drives the master server's shortcut and export calls and checks both the lists they return and
 * the records they leave in the data files. The fixtures turn a returned list into a vector and
 * free it, so the cases compare plain values. Most cases initialise the server first, save through
 * it, read back, and then look at raw records, because a deleted record stays in the file with a
 * flag. The lock cases have a second party hold a lock while the server tries to write.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorMestreTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Going through int32_t makes the value negative before it widens: 0x800407BD becomes -2147219523.
// Taken straight into a 64-bit long it would be positive and would not equal the status of a
// refused call.
constexpr long kLockOcupado = static_cast<int32_t>(0x800407BDu);

class CServidorMestreAtalhos : public ServidorMestreTeste {
protected:
    // Copies the entries out before freeing the list, so the result outlives it. EXPECT is used
    // because the ASSERT macros need a function returning void.
    std::vector<_REG_QH_ATALHOPS> Busca(CServidorMestre& servidor, uint32_t tela) {
        _REG_QH_LISTA_ATALHOPS lista{};
        EXPECT_EQ(servidor.BuscaAtalhos(tela, &lista), 0);
        std::vector<_REG_QH_ATALHOPS> atalhos(lista.Lista, lista.Lista + lista.Quantidade);
        LiberaLista(&lista);
        return atalhos;
    }
};

class CServidorMestreExportacao : public ServidorMestreTeste {
protected:
    // Everything not given stays zero, so the layout has no fields or categories until a test
    // attaches them. The texts must fit their arrays with the terminator, as strcpy checks no
    // length.
    static _REG_QH_EXPORTACAOPS Exportacao(const char* codigo, const char* nome, uint8_t tipo) {
        _REG_QH_EXPORTACAOPS e{};
        std::strcpy(e.Codigo, codigo);
        std::strcpy(e.Nome, nome);
        e.TipoExportacao = tipo;
        e.Separador = ';';
        return e;
    }
    std::vector<uint32_t> Posicoes(CServidorMestre& servidor, const char* codigo, const char* nome,
                                   uint8_t tipo) {
        _REG_QH_FILTRO_EXPORTACAOPS filtro{};
        std::strcpy(filtro.Codigo, codigo);
        std::strcpy(filtro.Nome, nome);
        filtro.TipoExportacao = tipo;
        _REG_QH_PONTEIROSPS lista{};
        EXPECT_EQ(servidor.BuscaPonteirosExportacao(filtro, &lista), 0);
        std::vector<uint32_t> posicoes(lista.Lista, lista.Lista + lista.Quantidade);
        LiberaLista(&lista);
        return posicoes;
    }
};

}  // namespace

// Screen 0 returns the shortcuts of all screens, here the 99 defaults.
TEST_F(CServidorMestreAtalhos, SavedShortcutsRewriteTheirRecordsAndAKeylessOneIsDeleted) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(Busca(servidor, 0).size(), 99u);
    auto tela6 = Busca(servidor, 6);
    ASSERT_EQ(tela6.size(), 9u);
    EXPECT_EQ(tela6[0].Comando, 37u);
    EXPECT_EQ(tela6[0].Tela, 6u);

    tela6[0].Tecla = 'G';
    tela6[0].Modificador = 4;
    tela6[1].Tecla = 0;  // saved without a key: deleted
    // Posicao stays 0, which marks a new record: it comes back as number 100, after the 99
    // defaults.
    _REG_QH_ATALHOPS novo{};
    novo.Tela = 6;
    novo.Comando = 8;
    novo.Tecla = 0x79;
    novo.MostraAtalho = 1;
    tela6.push_back(novo);
    // Built after push_back, because growing the vector may move its storage and leave an earlier
    // data() pointer dangling.
    const _REG_QH_LISTA_ATALHOPS lista{static_cast<uint32_t>(tela6.size()), tela6.data()};
    ASSERT_EQ(servidor.GravaAtalhos(&lista), 0);

    EXPECT_EQ(Quantidade<REG_QH_ATALHO>(Dados("QHATALHO.DAT")), 100);
    // Deletion only sets Excluido: the record keeps its position and its command 35.
    const auto apagado = Registro<REG_QH_ATALHO>(Dados("QHATALHO.DAT"), tela6[1].Posicao);
    EXPECT_EQ(apagado.Excluido, 1);
    EXPECT_EQ(apagado.Comando, 35u);
    // Most of screen 6's defaults have no key: saved back as they are, they
    // are deleted too.
    const auto depois = Busca(servidor, 6);
    // Nine were read and one was added. The cleared one and six keyless defaults are deleted,
    // which leaves the one given 'G', command 38 and the new command 8.
    ASSERT_EQ(depois.size(), 3u);
    EXPECT_EQ(depois[0].Tecla, 'G');
    EXPECT_EQ(depois[0].Modificador, 4);
    EXPECT_EQ(depois[1].Comando, 38u);
    EXPECT_EQ(depois.back().Comando, 8u);
    EXPECT_EQ(depois.back().Posicao, 100u);
    EXPECT_EQ(Busca(servidor, 17).size(), 0u);
}

TEST_F(CServidorMestreAtalhos, ShortcutWritesTakeTheMasterLock) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // The holder signals once it has the lock and keeps marca in scope until it is signalled back.
    // Exit code 1 would mean it never got the lock.
    Filho outro([this](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(dados_, CServidor::MARCA_MESTRE) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    // Without this wait the write could run before the lock is held. EXPECT lets the test go on to
    // release the holder even if this fails.
    EXPECT_TRUE(outro.Aguarda());
    _REG_QH_ATALHOPS atalho{};
    atalho.Tela = 1;
    atalho.Tecla = 1;
    const _REG_QH_LISTA_ATALHOPS lista{1, &atalho};
    EXPECT_EQ(servidor.GravaAtalhos(&lista), kLockOcupado);
    EXPECT_EQ(Quantidade<REG_QH_ATALHO>(Dados("QHATALHO.DAT")), 99);
    outro.Sinaliza();
    EXPECT_EQ(outro.Termina(), 0);
}

// The second save passes position 1, so it replaces the header but appends its field: two old
// fields plus one new make three, and the header points at the third.
TEST_F(CServidorMestreExportacao, SavedTwiceAtOnePositionKeepsOneHeaderWithTheSecondRun) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_EXPORTACAO_CAMPOPS campos[2] = {};
    campos[0].Campo = 3;
    campos[0].Tamanho = 10;
    campos[1].Campo = 9;
    campos[1].SeparadorDataHora = '/';
    _REG_QH_EXPORTACAO_CATEGORIAPS categorias[1] = {};
    categorias[0].PonteiroCategoria = 44;
    auto e = Exportacao("BAL01", "Balanca da loja", 1);
    e.QuantidadeCampo = 2;
    e.ListaCampo = campos;
    e.QuantidadeCategoria = 1;
    e.ListaCategoria = categorias;
    uint32_t posicao = 0;
    ASSERT_EQ(servidor.GravaExportacao(0, e, &posicao), 0);
    EXPECT_EQ(posicao, 1u);

    campos[0].Campo = 5;
    e.QuantidadeCampo = 1;
    e.QuantidadeCategoria = 0;
    e.ListaCategoria = nullptr;
    ASSERT_EQ(servidor.GravaExportacao(1, e, &posicao), 0);
    EXPECT_EQ(posicao, 1u);
    EXPECT_EQ(Quantidade<REG_QH_EXPORTACAO>(Dados("QHEXPCAB.DAT")), 1);
    EXPECT_EQ(Quantidade<REG_QH_EXPORTACAO_CAMPO>(Dados("QHEXPCMP.DAT")), 3);
    const auto cabecalho = Registro<REG_QH_EXPORTACAO>(Dados("QHEXPCAB.DAT"), 1);
    EXPECT_EQ(cabecalho.PosicaoCampo, 3u);
    EXPECT_EQ(cabecalho.QuantidadeCampo, 1u);
    EXPECT_EQ(cabecalho.PosicaoCategoria, 0u);

    const uint32_t posicoes[] = {1};
    _REG_QH_LISTA_EXPORTACAOPS lista{};
    ASSERT_EQ(servidor.LePonteirosExportacao(1, posicoes, &lista, 2 | 4), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    const _REG_QH_EXPORTACAOPS& lido = lista.Lista[0];
    EXPECT_EQ(lido.PonteiroExportacao, 1u);
    EXPECT_EQ(std::string(lido.Codigo), "BAL01");
    EXPECT_EQ(std::string(lido.Nome), "Balanca da loja");
    EXPECT_EQ(lido.Separador, ';');
    ASSERT_EQ(lido.QuantidadeCampo, 1u);
    EXPECT_EQ(lido.ListaCampo[0].Campo, 5u);
    EXPECT_EQ(lido.QuantidadeCategoria, 0u);
    // Frees the lists inside each entry too, so it must come after the last use of lido.
    LiberaListaExportacao(&lista);
}

// Code matching ignores case ("P2" finds "p2"), while the name matches any part with case kept
// ("loja" misses "Produtos Loja"). Type 0 finds nothing, so it is no wildcard. Record 4 has type 1
// but is deleted, so it is missing from the type 1 results.
TEST_F(CServidorMestreExportacao, FilterAndDeletion) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    uint32_t posicao = 0;
    ASSERT_EQ(servidor.GravaExportacao(0, Exportacao("P1", "Produtos loja", 1), &posicao), 0);
    ASSERT_EQ(servidor.GravaExportacao(0, Exportacao("p2", "Produtos Loja", 1), &posicao), 0);
    ASSERT_EQ(servidor.GravaExportacao(0, Exportacao("C1", "Cupons loja", 2), &posicao), 0);
    ASSERT_EQ(servidor.GravaExportacao(0, Exportacao("P3", "Outros", 1), &posicao), 0);
    ASSERT_EQ(servidor.ExcluirExportacao(4), 0);

    struct Caso {
        const char* codigo;
        const char* nome;
        uint8_t tipo;
        std::vector<uint32_t> posicoes;
    } casos[] = {
        {"", "", 1, {1, 2}},         {"", "", 2, {3}}, {"P2", "", 1, {2}}, {"", "loja", 1, {1}},
        {"", "Produtos", 1, {1, 2}}, {"", "", 0, {}},
    };
    for (const Caso& c : casos) {
        // The cast prints the type as a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.codigo << "/" << c.nome << "/" << int(c.tipo));
        EXPECT_EQ(Posicoes(servidor, c.codigo, c.nome, c.tipo), c.posicoes);
    }
    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    filtro.TipoExportacao = 1;
    _REG_QH_LISTA_EXPORTACAOPS lista{};
    ASSERT_EQ(servidor.BuscaExportacao(filtro, &lista, 0), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_EQ(lista.Lista[1].PonteiroExportacao, 2u);
    EXPECT_EQ(std::string(lista.Lista[1].Codigo), "p2");
    LiberaListaExportacao(&lista);
    EXPECT_EQ(Registro<REG_QH_EXPORTACAO>(Dados("QHEXPCAB.DAT"), 4).Excluido, 1);
}

// Even a refused read leaves three zeroed entries, so the caller must free the list after a
// failure. Asking for no positions succeeds without initialisation.
TEST_F(CServidorMestreExportacao, ReadByPositionsAllocatesBeforeTheInitialisationCheck) {
    CServidorMestre servidor;
    const uint32_t posicoes[] = {1, 2, 3};
    _REG_QH_LISTA_EXPORTACAOPS lista{};
    EXPECT_EQ(servidor.LePonteirosExportacao(3, posicoes, &lista, 0), QH_E_NAO_INICIALIZADO);
    ASSERT_EQ(lista.Quantidade, 3u);
    const _REG_QH_EXPORTACAOPS zero{};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(&lista.Lista[i], &zero, sizeof zero), 0);
    LiberaListaExportacao(&lista);
    EXPECT_EQ(servidor.LePonteirosExportacao(0, posicoes, &lista, 0), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
}

TEST_F(CServidorMestreExportacao, WritesAndDeletionTakeTheExportLockBeforeOpening) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    Filho outro([this](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(dados_, CServidor::MARCA_EXPORTACAO) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    EXPECT_TRUE(outro.Aguarda());
    uint32_t posicao = 0;
    EXPECT_EQ(servidor.GravaExportacao(0, Exportacao("X", "Y", 1), &posicao), kLockOcupado);
    EXPECT_EQ(servidor.ExcluirExportacao(1), kLockOcupado);
    // The missing file shows that the refusal came before anything was opened or created.
    EXPECT_FALSE(Existe(Dados("QHEXPCAB.DAT")));
    outro.Sinaliza();
    EXPECT_EQ(outro.Termina(), 0);
    // The same save succeeds once the holder has ended, so the lock was the only obstacle.
    EXPECT_EQ(servidor.GravaExportacao(0, Exportacao("X", "Y", 1), &posicao), 0);
}
