/*
 * Checks how the server reads the messages, categories, brands and models, equipment, units and
 * settings tables. Each test builds small binary files field by field at fixed byte offsets,
 * writes them to the company's data folder, then calls the server from the fixture and compares
 * what comes back. Positions in the results count records from 1, in file order. Lists and texts
 * that the server allocates are released by the test before the same variable is filled again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

class ServidorVelmoTabelas : public ServidorConexaoVelmoTeste {
protected:
    // A companion text file: "ZV", then length-prefixed texts; returns the
    // byte positions of the texts.
    std::vector<int64_t> GravaTextos(const std::string& nome, const std::vector<std::string>& textos) {
        // The two leading bytes also keep position 0 out of use. With "MARCA1" and "Descricao
        // marca" as the first texts, the positions are 2, 10 (2 + 2 + 6) and 27 (10 + 2 + 15).
        std::string bytes = "ZV";
        std::vector<int64_t> posicoes;
        for (const std::string& t : textos) {
            posicoes.push_back(static_cast<int64_t>(bytes.size()));
            const auto n = static_cast<uint16_t>(t.size());
            bytes.append(reinterpret_cast<const char*>(&n), 2);
            bytes += t;
        }
        Grava(Dados(nome), bytes);
        return posicoes;
    }
};

// The three records share one code apart from case. The search ignores case, skips the record
// whose byte 518 is 1 and keeps the last one left, so record 2 wins. Reading by position has no
// such filter and still returns record 3.
TEST_F(ServidorVelmoTabelas, MensagemAUltimaVence) {
    ev::Arquivo a(552);
    a.Acrescenta(ev::Registro(552).Texto(4, "M1", 12).Texto(16, "primeira", 502));
    a.Acrescenta(ev::Registro(552).Texto(4, "m1", 12).Texto(16, "segunda", 502));
    a.Acrescenta(ev::Registro(552).Texto(4, "M1", 12).Texto(16, "excluida", 502).Poe(518, uint8_t{1}));
    a.Grava(Dados("QHMENSGM.DAT"));
    _REG_QH_MENSAGEMPS m{};
    ASSERT_EQ(S().ExisteMensagem(std::string("M1"), &m), 0);
    EXPECT_STREQ(m.TextoMensagem, "segunda");
    EXPECT_EQ(m.PonteiroMensagem, 2u);
    _REG_QH_LISTA_MENSAGEMPS lista{};
    ASSERT_EQ(S().BuscaMensagem(&lista), 0);
    EXPECT_EQ(lista.Quantidade, 2u);
    LiberaLista(&lista);
    ASSERT_EQ(S().LeMensagem(3, &m), 0);
    EXPECT_STREQ(m.TextoMensagem, "excluida");
}

// The file is out of order on purpose: the result must come sorted by code. C05 is left out, as no
// record holds the code C, while A01 and B02 find their groups A and B.
TEST_F(ServidorVelmoTabelas, CategoriasComGrupos) {
    ev::Arquivo a(96);
    for (const char* codigo : {"B02", "A", "C05", "A01", "B"}) {
        a.Acrescenta(ev::Registro(96).Poe(0, uint32_t{7}).Texto(5, codigo, 10).Texto(15, std::string("desc ") + codigo, 66));
    }
    a.Grava(Dados("QHCATEGO.DAT"));
    _REG_QH_FILTRO_CATEGORIAPS filtro{};
    _REG_QH_LISTA_CATEGORIAPS lista{};
    ASSERT_EQ(S().BuscaCategoriaProduto(filtro, &lista), 0);
    std::vector<std::string> codigos;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) codigos.emplace_back(lista.Lista[i].Codigo);
    EXPECT_EQ(codigos, (std::vector<std::string>{"A", "A01", "B", "B02"}));
    // A01 points to its group by file position: A is record 2, though it is entry 0 of the sorted
    // list.
    EXPECT_EQ(lista.Lista[1].PonteiroGrupo, 2u);
    LiberaLista(&lista);
    filtro.PonteiroCategoria = 2;  // the group of A
    ASSERT_EQ(S().BuscaCategoriaProduto(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_STREQ(lista.Lista[1].Codigo, "A01");
    LiberaLista(&lista);
    _REG_QH_CATEGORIAPS c{};
    ASSERT_EQ(S().ExisteCategoriaProduto(std::string("b02"), &c), 0);
    // Record 1 belongs to a group stored later, at record 5, so a group must be found wherever it
    // stands in the file.
    EXPECT_EQ(c.PonteiroCategoria, 1u);
    EXPECT_EQ(c.PonteiroGrupo, 5u);
}

// The type byte and the filter are compared as bit masks. Type 3 carries both bits, so record 3
// answers to mask 1 and to mask 2, and mask 0 selects nothing.
TEST_F(ServidorVelmoTabelas, MarcasEModelosPelaMascara) {
    const auto pos = GravaTextos("QHMARTXT.DAT", {"MARCA1", "Descricao marca", "MOD1", "Modelo"});
    ev::Arquivo a(40);
    a.Acrescenta(ev::Registro(40).Poe(0, pos[0]).Poe(8, pos[1]).Poe(16, uint32_t{1}).Poe(20, uint8_t{1}));
    a.Acrescenta(ev::Registro(40).Poe(0, pos[2]).Poe(8, pos[3]).Poe(16, uint32_t{2}).Poe(20, uint8_t{2}));
    // A text at position 0 is the empty text.
    a.Acrescenta(ev::Registro(40).Poe(0, pos[2]).Poe(8, int64_t{0}).Poe(16, uint32_t{3}).Poe(20, uint8_t{3}));
    a.Grava(Dados("QHMARMOD.DAT"));
    struct Caso {
        uint8_t mascara;
        std::vector<uint32_t> posicoes;
    };
    for (const Caso& caso : {Caso{0, {}}, Caso{1, {1, 3}}, Caso{2, {2, 3}}, Caso{3, {1, 2, 3}}}) {
        SCOPED_TRACE(caso.mascara);
        _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
        filtro.Tipos = caso.mascara;
        _REG_QH_LISTA_MARCA_MODELOPS lista{};
        ASSERT_EQ(S().BuscaMarcaModelo(filtro, &lista), 0);
        std::vector<uint32_t> posicoes;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) posicoes.push_back(lista.Lista[i].PonteiroMarcaModelo);
        EXPECT_EQ(posicoes, caso.posicoes);
        LiberaListaMarcaModelo(&lista);
    }
    _REG_QH_MARCA_MODELOPS m{};
    // Records 2 and 3 share the code text MOD1; asking for type 2 must give record 2.
    ASSERT_EQ(S().ExisteMarcaModelo(2, std::string("mod1"), &m), 0);
    EXPECT_EQ(m.PonteiroMarcaModelo, 2u);
    EXPECT_STREQ(m.Descricao, "Modelo");
    // Six letters and the terminator.
    EXPECT_EQ(m.TamanhoDescricao, 7);
    LiberaMarcaModelo(&m);
    ASSERT_EQ(S().LeMarcaModelo(3, &m), 0);
    EXPECT_EQ(m.Descricao, nullptr);
    EXPECT_EQ(m.TamanhoDescricao, 0);
    EXPECT_STREQ(m.Codigo, "MOD1");
    LiberaMarcaModelo(&m);
}

// An entry of length zero at a nonzero position is an error, 16012. It fails the read of that
// record and the whole search, which leaves the count at 0, but a lookup that ends at the good
// record still works.
TEST_F(ServidorVelmoTabelas, EquipamentoComTextoVazioParaABusca) {
    std::string bytes = "ZV";
    const int64_t bom = 2;
    bytes += std::string("\x04\x00", 2) + "TORNO";
    const int64_t vazio = static_cast<int64_t>(bytes.size());
    bytes += std::string("\x00\x00", 2);
    // Sets the low byte of the first length prefix to 5, the length of TORNO; the empty entry
    // therefore starts at 9 (2 + 2 + 5).
    bytes[2] = 5;
    Grava(Dados("QHEQPTXT.DAT"), bytes);
    ev::Arquivo a(48);
    a.Acrescenta(ev::Registro(48).Poe(0, bom).Poe(8, uint32_t{9}).Texto(29, "EQ1", 8));
    a.Acrescenta(ev::Registro(48).Poe(0, vazio).Poe(8, uint32_t{10}).Texto(29, "EQ2", 8));
    a.Grava(Dados("QHEQPCAB.DAT"));
    _REG_QH_EQUIPAMENTOPS e{};
    ASSERT_EQ(S().ExisteEquipamento(std::string("eq1"), &e), 0);
    EXPECT_STREQ(e.Descricao, "TORNO");
    EXPECT_STREQ(e.Codigo, "EQ1");
    EXPECT_EQ(e.TamanhoDescricao, 6);
    // The description is a separate array that the caller must delete.
    delete[] e.Descricao;
    _REG_QH_FILTRO_EQUIPAMENTOPS filtro{};
    _REG_QH_LISTA_EQUIPAMENTOPS lista{};
    EXPECT_EQ(S().BuscaEquipamentos(filtro, &lista), StatusArquivo(16012));
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_EQ(S().LeEquipamento(2, &e), StatusArquivo(16012));
}

TEST_F(ServidorVelmoTabelas, UnidadeEConfiguracoes) {
    ev::Arquivo u(96);
    u.Acrescenta(ev::Registro(96).Texto(4, "KG", 12).Texto(16, "Quilo", 42).Poe(58, uint8_t{3}).Poe(59, uint8_t{'P'}));
    u.Grava(Dados("QHMEDIDA.DAT"));
    _REG_QH_UNIDADE_MEDIDAPS un{};
    ASSERT_EQ(S().LeUnidadeMedida(1, &un), 0);
    EXPECT_STREQ(un.Codigo, "KG");
    EXPECT_EQ(un.CasasDecimais, 3);
    ev::Registro c(4096);
    c.Texto(0, "IBPT", 50).Poe(52, uint8_t{1}).Poe(54, uint8_t{1}).Poe(60, uint8_t{9});
    Grava(Dados("QHCONFIG.DAT"), std::string(c.Bytes().begin(), c.Bytes().end()));
    _REG_QH_CONFIGURACOESPS cfg{};
    ASSERT_EQ(S().LeConfiguracoes(&cfg), 0);
    EXPECT_STREQ(cfg.FonteVlrAproxTributos, "IBPT");
    EXPECT_EQ(cfg.BloquearFaturamentoCreditoDisponivel, 1);
    EXPECT_EQ(cfg.BloquearFaturamentoValorEmAtraso, 0);
    EXPECT_EQ(cfg.BloquearFaturamentoDiasEmAtraso, 1);
    // Byte 60 was written as 9 but must not reach the interface, where it would fall in element 5
    // of the field starting at 55.
    EXPECT_EQ(cfg.Reservado55[5], 0);
}

}  // namespace
