/*
 * Checks stock movements, balance queries and lot conversion against small data files written for
 * the purpose. The fixture tests start from two products, where key 2 has a balance record and key
 * 1 has none, so one batch can cover both changing a record and appending one. Results are read
 * back from the raw bytes of the balance file as well as through the server's queries. Tests of
 * refused calls take a copy of the file first and expect the same bytes afterwards. The lot
 * conversion test stands apart: it needs no files and passes answers straight to the converter.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// MD5 in lowercase hex, computed here and not by the code under test.
std::string Md5(const std::string& bytes) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), d, &n, EVP_md5(), nullptr);
    std::string hex;
    char dois[3];
    // MD5 gives 16 bytes, so the result has 32 characters; the buffer of 3 holds two digits and
    // the terminator.
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(dois, sizeof dois, "%02x", d[i]);
        hex += dois;
    }
    return hex;
}

class ServidorVelmoEstoque : public ServidorConexaoVelmoTeste {
protected:
    void SetUp() override {
        // The base SetUp runs first because the writes below rely on what it prepares, such as the
        // data folder.
        ServidorConexaoVelmoTeste::SetUp();
        ev::GravaFiliais(dados_, {{0x10011, "F1", "Matriz"}});
        ev::Produtos p;
        p.produtos.resize(2);
        // Local key 1 stands for ERP product 501 with grade item 7, and key 2 for ERP product 502
        // without grade items.
        p.chaves = {{1, 501, {7, 0, 0}, 'P', 0}, {2, 502, {0, 0, 0}, 'P', 0}};
        ev::GravaProdutos(dados_, p);
        // Control record 1 of branch 1, updated on 2026-12-14.
        ev::Arquivo c(24);
        c.Acrescenta(ev::Registro(24).Poe(0, uint32_t{1}).Poe(12, uint32_t{20261214}).Poe(20, uint16_t{0x11}));
        c.Grava(Dados("QHCTRES.DAT"));
        // Balance file of control 1: product key 2 with 10 sold.
        ev::Arquivo s(104);
        // Quantities carry four decimals: 100000 at offset 16 is the 10 sold, so a movement of
        // 10000 is one unit. Nothing is set from offset 72 on, where the server's checksum goes.
        s.Acrescenta(ev::Registro(104)
                         .Poe(0, int64_t{1000000})
                         .Poe(8, int64_t{1000000})
                         .Poe(16, int64_t{100000})
                         .Poe(32, uint32_t{1})
                         .Poe(36, uint32_t{2})
                         .Poe(42, uint32_t{502}));
        s.Grava(Dados("QHSLDES0001.DAT"));
    }
    // Builds one movement with the other fields zero. In tipo, bit 1 adds to the sold quantity,
    // bit 2 takes from it and bit 4 concerns the pre-sold quantity.
    static _REG_QH_MOVIMENTACAO_ESTOQUEPS Mov(int64_t q, uint32_t chave, uint8_t tipo) {
        _REG_QH_MOVIMENTACAO_ESTOQUEPS m{};
        m.Quantidade.int64 = q;
        m.PonteiroProdutoServicoChave = chave;
        m.TipoMovimento = tipo;
        return m;
    }
    std::string Saldos() { return Le(Dados("QHSLDES0001.DAT")); }
};

TEST_F(ServidorVelmoEstoque, LoteComMovimentoInvalidoOuEstouroNadaGrava) {
    const std::string antes = Saldos();
    // The valid movement comes first, so a server that wrote while still checking would already
    // have changed the file when it met the second. Bits 1 and 2 together contradict each other.
    std::vector<_REG_QH_MOVIMENTACAO_ESTOQUEPS> invalido = {Mov(10000, 2, 1), Mov(10000, 1, 1 | 2)};
    EXPECT_EQ(S().MovimentaSaldoEstoque(2, invalido.data(), 1), QH_E_REGISTRO_INVALIDO);
    EXPECT_EQ(Saldos(), antes);
    // Key 2 already has 100000 sold, so adding the largest int64 overflows. The movement before it
    // would have appended a record for key 1, which must not appear either.
    std::vector<_REG_QH_MOVIMENTACAO_ESTOQUEPS> estouro = {
        Mov(10000, 1, 1), Mov(std::numeric_limits<int64_t>::max(), 2, 1)};
    EXPECT_LT(S().MovimentaSaldoEstoque(2, estouro.data(), 1), 0);
    EXPECT_EQ(Saldos(), antes);
    EXPECT_EQ(S().MovimentaSaldoEstoque(0, estouro.data(), 1), E_INVALIDARG);
    EXPECT_EQ(S().MovimentaSaldoEstoque(1, estouro.data(), 9), E_INVALIDARG);  // no control
}

TEST_F(ServidorVelmoEstoque, DoisMovimentosDeUmProdutoNovoFazemUmRegistro) {
    std::vector<_REG_QH_MOVIMENTACAO_ESTOQUEPS> lote = {Mov(20000, 1, 1), Mov(5000, 1, 4),
                                                        Mov(10000, 2, 2 | 4)};
    ASSERT_EQ(S().MovimentaSaldoEstoque(3, lote.data(), 1), 0);
    const std::string bytes = Saldos();
    // The file is one 104-byte block ahead of the records, then the old record at 104 and the new
    // one at 208. Two movements of key 1 must share one record; a record for each would make it
    // 104 * 4.
    ASSERT_EQ(bytes.size(), 104u * 3);
    const std::string novo = bytes.substr(208, 104);
    int64_t baixada = 0, prebaixada = 0;
    std::memcpy(&baixada, novo.data() + 16, 8);
    std::memcpy(&prebaixada, novo.data() + 24, 8);
    EXPECT_EQ(baixada, 20000);
    EXPECT_EQ(prebaixada, 5000);
    uint32_t velmo = 0;
    std::memcpy(&velmo, novo.data() + 42, 4);
    EXPECT_EQ(velmo, 501u);
    // The grade item comes from the product key table, since the movement names just the local
    // key.
    EXPECT_EQ(static_cast<uint8_t>(novo[46]), 7);
    // Matches the low 16 bits of the branch number 0x10011 from SetUp.
    EXPECT_EQ(static_cast<uint8_t>(novo[40]), 0x11);
    // The last 32 bytes hold the MD5 text of the 72 before them, so a change to a record has to
    // renew it.
    EXPECT_EQ(novo.substr(72), Md5(novo.substr(0, 72)));
    const std::string velho = bytes.substr(104, 104);
    std::memcpy(&baixada, velho.data() + 16, 8);
    // 100000 sold less the 10000 of the movement with bit 2.
    EXPECT_EQ(baixada, 90000);
    EXPECT_EQ(velho.substr(72), Md5(velho.substr(0, 72)));

    // A zeroed filter selects both balances, and the appended one comes second with record number
    // 2.
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    _REG_QH_LISTA_SALDO_ESTOQUEPS lista{};
    ASSERT_EQ(S().BuscaSaldoEstoque(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_EQ(lista.Lista[1].PonteiroSaldoEstoque, 2u);
    EXPECT_EQ(lista.Lista[1].PonteiroVelmoProduto, 501u);
    LiberaLista(&lista);
}

TEST_F(ServidorVelmoEstoque, TravaDeOutroProcessoNadaGrava) {
    const std::string pasta = dados_;
    // The lock has to be held by another process, so a child takes it, signals, and keeps it until
    // the parent signals back. The lambda captures pasta by reference, which is declared earlier
    // and so outlives the child object.
    Filho outro([&pasta](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(pasta, 3) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    // Without this wait the calls below could run before the child holds the lock.
    ASSERT_TRUE(outro.Aguarda());
    const std::string antes = Saldos();
    const std::string controle = Le(Dados("QHCTRES.DAT"));
    std::vector<_REG_QH_MOVIMENTACAO_ESTOQUEPS> lote = {Mov(10000, 2, 1)};
    EXPECT_EQ(S().MovimentaSaldoEstoque(1, lote.data(), 1), StatusArquivo(1981));
    _REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS a{};
    a.PonteiroFilial = 1;
    // One day after the control's date, so the call cannot end early as an update of the same day
    // does.
    a.DataAtualizacao = 20261215;
    EXPECT_EQ(S().AtualizaSaldoEstoque(a), StatusArquivo(1981));
    EXPECT_EQ(Md5(Saldos()), Md5(antes));
    EXPECT_EQ(Md5(Le(Dados("QHCTRES.DAT"))), Md5(controle));
    outro.Sinaliza();
    EXPECT_EQ(outro.Termina(), 0);
}

TEST_F(ServidorVelmoEstoque, ControleEAtualizacaoDoMesmoDia) {
    _REG_QH_CTRL_ESTOQUEPS c{};
    ASSERT_EQ(S().LeCtrlEstoque(1, &c), 0);
    EXPECT_EQ(c.PonteiroCtrlEstoque, 1u);
    EXPECT_EQ(c.DataAtualizacao, 20261214u);
    // A missing control is no error: the call succeeds and clears the record. Since c still holds
    // control 1 from the call before, the zero proves that it was overwritten.
    ASSERT_EQ(S().LeCtrlEstoque(5, &c), 0);
    EXPECT_EQ(c.PonteiroCtrlEstoque, 0u);
    const std::string antes = Saldos();
    _REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS a{};
    a.PonteiroFilial = 1;
    a.DataAtualizacao = 20261214;
    EXPECT_EQ(S().AtualizaSaldoEstoque(a), 0);
    EXPECT_EQ(Saldos(), antes);
}

TEST_F(ServidorVelmoEstoque, AgrupadoPorProdutoDoERP) {
    std::vector<_REG_QH_MOVIMENTACAO_ESTOQUEPS> lote = {Mov(20000, 1, 1)};
    ASSERT_EQ(S().MovimentaSaldoEstoque(1, lote.data(), 1), 0);
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    // The byte at offset 16 of the filter turns on grouping by ERP product. Grouped rows stand for
    // no single record, so their record number is 0.
    reinterpret_cast<uint8_t*>(&filtro)[16] = 1;
    _REG_QH_LISTA_SALDO_ESTOQUEPS lista{};
    ASSERT_EQ(S().BuscaSaldoEstoque(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 2u);  // two ERP products
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        EXPECT_EQ(lista.Lista[i].PonteiroSaldoEstoque, 0u);
        EXPECT_EQ(lista.Lista[i].QuantidadePreBaixada.int64, 0);
    }
    LiberaLista(&lista);
    // Clearing the filter also turns grouping off again; element 2 of the uint32 view is byte
    // offset 8.
    filtro = {};
    reinterpret_cast<uint32_t*>(&filtro)[2] = 2;  // product key 2
    ASSERT_EQ(S().BuscaSaldoEstoque(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    // Unchanged from SetUp, because the batch moved key 1 alone.
    EXPECT_EQ(lista.Lista[0].QuantidadeBaixada.int64, 100000);
    LiberaLista(&lista);
}

// The ERP answering fewer lots than keys: the answered ones are filled, the
// rest stay zero, and nothing reaches past the answer.
TEST(ServidorVelmoLotes, FewerLotsThanKeysLeaveTheRestZero) {
    T_Lista<CQHVQDadosLoteEstoque> respostas;
    CQHVQDadosLoteEstoque lote;
    REG_VQQH_LOTE_ES_V03& d = lote.GetDados();
    d.LoteDataValidade = *JanelaDatas(2026).DiaCompacto(2027, 3, 15);
    d.LoteNumeroDias = 30;
    std::memcpy(d.NumeroLote, "L1", 3);
    std::memset(d.NumeroFCI, 'F', sizeof d.NumeroFCI);  // full, no zero
    respostas.Adiciona(lote);
    _REG_QH_LOTE_ESTOQUEPS lotes[3];
    // The 0xEE fill tells a zero written by the converter from memory it left alone.
    std::memset(lotes, 0xEE, sizeof lotes);
    ASSERT_EQ(AcessoServidorConexaoVelmo::DadosToPsLotes(respostas, 3, lotes), 0);
    EXPECT_EQ(lotes[0].LoteDataValidade, 20270315u);
    EXPECT_EQ(lotes[0].LoteDataFabricacao, 0u);
    EXPECT_EQ(lotes[0].LoteNumeroDias, 30);
    EXPECT_STREQ(lotes[0].NumeroLote, "L1");
    EXPECT_EQ(std::string(lotes[0].NumeroFCI, 36), std::string(36, 'F'));
    const auto* resto = reinterpret_cast<const uint8_t*>(&lotes[1]);
    for (size_t i = 0; i < 2 * sizeof(_REG_QH_LOTE_ESTOQUEPS); ++i) ASSERT_EQ(resto[i], 0) << i;

    // More answers than keys: only the keys' elements are written.
    respostas.Adiciona(lote);
    std::memset(lotes, 0xEE, sizeof lotes);
    ASSERT_EQ(AcessoServidorConexaoVelmo::DadosToPsLotes(respostas, 1, lotes), 0);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&lotes[1])[0], 0xEE);

    // A 32-bit lot date no day number can be is an error, nothing filled.
    respostas.GetRef(0).GetDados().LoteDataEntrada = 0x10000;
    std::memset(lotes, 0xEE, sizeof lotes);
    EXPECT_EQ(AcessoServidorConexaoVelmo::DadosToPsLotes(respostas, 2, lotes), E_INVALIDARG);
    EXPECT_EQ(lotes[0].LoteDataValidade, 0u);
    EXPECT_EQ(lotes[1].LoteNumeroDias, 0);
}

}  // namespace
