// End to end: the ERP stand-in's demo company, the update run, then the sale's
// look-ups through the master-data server object.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/AcessoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace {

namespace fs = std::filesystem;

// Reads at most the N bytes of the array, so a text that fills its field without a terminator is
// still handled.
template <size_t N>
std::string Texto(const char (&campo)[N]) {
    return std::string(campo, strnlen(campo, N));
}

// Fixture that gives each test its own folder, registry file, clock and demo company. SetUp
// prepares the files, Importa then runs the update and opens servidor_ on the result; a test that
// needs extra ERP rows in the import must add them before calling Importa.
class ServidorVelmoDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the registry at a file in the temporary folder, replacing any value inherited
        // from the environment, before the demo company is prepared.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        dados_ = pasta_.Arquivo("dados");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-prepared company.
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        CQHDadosMestre mestre;
        const uint32_t codigoCliente = 1;
        std::memcpy(mestre.GetDados().Reservado0, &codigoCliente, sizeof codigoCliente);
        // The search priorities decide which code a product reports: barcode first, then code,
        // reference and GTIN. Later expectations depend on this order: a shirt found by CAM01-21
        // reports its barcode, while service S1002 reports its plain code.
        mestre.SetValorPesquisaProdutoCodigo(2);
        mestre.SetValorPesquisaProdutoReferencia(3);
        mestre.SetValorPesquisaProdutoCodigoBarras(1);
        mestre.SetValorPesquisaProdutoCodigoGTIN(4);
        acesso_.Dados().DefineRegistro(0, mestre);
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        // Copies the whole group of versions over the consecutive fields that start at
        // VersaoMestre, so their layout must match the array.
        std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        // The stream is a temporary, destroyed at the end of this statement; the file is therefore
        // flushed and closed before anything opens it.
        std::ofstream(dados_ + "/QHVERSAO.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(&v), sizeof v);
    }
    // Detaches the clock before relogio_ is destroyed with the fixture, so no pointer to a dead
    // object stays behind for the next test.
    void TearDown() override {
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The demo company imported, and a server object on it.
    void Importa() {
        {
            // The inner block ends the update object's life before the server object is opened on
            // the same data.
            CQHAtualizaDadosVelmo atualizacao;
            ASSERT_EQ(atualizacao.Inicializa("DEMO", 1, 1), 0);
            ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
        }
        CQHDadosInicializa ini;
        ini.SetEmpresa("DEMO");
        ini.SetUsuario(1);
        ini.SetNumeroSessao(1);
        ASSERT_EQ(servidor_.Inicializa(ini.GetDados()), 0);
    }
    // The local key of a demo product by its barcode (12 digits given).
    uint32_t Chave(const std::string& doze, uint8_t tipo = 'P') {
        // Expectations here are non-fatal because ASSERT macros need a void function. A product
        // that is not found shows as key 0, which callers check where it matters.
        _REG_QH_PRODUTO_SERVICOPS produto{};
        EXPECT_EQ(servidor_.ExisteProdutoServico(tipo, velmo_erp::CompletaEAN13(doze), &produto, 0),
                  0);
        // The key is read after this release, which relies on the release leaving the plain fields
        // in place.
        LiberaProdutoServico(&produto, false);
        return produto.PonteiroProdutoServicoChave;
    }
    // Writes straight into the ERP's database, behind the server object's back. Called before
    // Importa, the rows are there for the import; called after it, only a live query can see them.
    void ExecutaErp(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(pasta_.Arquivo("velmo.db").c_str(), &db), SQLITE_OK);
        char* erro = nullptr;
        // A non-fatal check, so that a failing statement still reaches the two lines that free the
        // message and close the database. sqlite3_free accepts the null left by a success.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
    }

    // Declared first and so destroyed last, after the server object and the other members that
    // work on its files.
    PastaTemporaria pasta_;
    RelogioFalso relogio_;
    CServidorConexaoVelmo servidor_;
    CInstalaAcessoTeste acesso_;
    std::string dados_;
};

// Follows one sale from barcode to price on a server object of its own: the product gives a key,
// the table and branch give positions, and the three together give the price. It ends with the
// user check and an import started through the server.
TEST_F(ServidorVelmoDemo, ImportacaoDepoisCodigoDeBarrasEPreco) {
    {
        CQHAtualizaDadosVelmo atualizacao;
        ASSERT_EQ(atualizacao.Inicializa("DEMO", 1, 1), 0);
        ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
    }
    CServidorConexaoVelmo servidor;
    CQHDadosInicializa ini;
    ini.SetEmpresa("DEMO");
    ini.SetUsuario(1);
    ini.SetNumeroSessao(1);
    ASSERT_EQ(servidor.Inicializa(ini.GetDados()), 0);

    // Product 1 of the demo: "Arroz Tipo 1 200g", 3.65 in table TP01.
    const std::string barras = velmo_erp::CompletaEAN13("789123400001");
    _REG_QH_PRODUTO_SERVICOPS produto{};
    ASSERT_EQ(servidor.ExisteProdutoServico('P', barras, &produto, 0x03FE), 0);
    ASSERT_NE(produto.PonteiroProdutoServicoChave, 0u);
    EXPECT_STREQ(produto.NomeProdutoServico, "Arroz Tipo 1 200g");
    // The barcode has priority 1, so it is the code reported, check digit included.
    EXPECT_EQ(std::string(produto.CodigoProdutoServico), barras);
    EXPECT_EQ(produto.QuantidadeICMS, 1u);

    _REG_QH_TABELA_PRECOPS tabela{};
    ASSERT_EQ(servidor.ExisteTabelaPreco('P', std::string("TP01"), &tabela, 0), 0);
    ASSERT_NE(tabela.PonteiroTabelaPreco, 0u);
    _REG_QH_FILIALPS filial{};
    ASSERT_EQ(servidor.ExisteFilial(std::string("1"), &filial), 0);
    _REG_QH_TABELA_PRECO_VALORPS valor{};
    // The price look-up takes local positions for branch and table and the product's key, not ERP
    // pointers or codes; that is why the three look-ups come first.
    ASSERT_EQ(servidor.GetPrecoUnitarioVenda(filial.PonteiroFilial, produto.PonteiroProdutoServicoChave,
                                             tabela.PonteiroTabelaPreco, &valor),
              0);
    // Values are integers with four decimal places: 3.65 * 10000 = 36500.
    EXPECT_EQ(valor.VlrUnitarioAplicado.int64, 36500);
    LiberaProdutoServico(&produto, false);

    // The supervisor's password checks against the hash store; no answer
    // carries it.
    _REG_QH_FILTRO_USUARIOPS filtro{};
    std::strcpy(filtro.Apelido, "supervisor");
    std::strcpy(filtro.Senha, "SUP123");
    filtro.VerificaSenha = 1;
    _REG_QH_LISTA_USUARIOPS usuarios{};
    ASSERT_EQ(servidor.BuscaUsuario(filtro, &usuarios), 0);
    ASSERT_EQ(usuarios.Quantidade, 1u);
    // Compares all 18 bytes, embedded zeros included, so a password left behind a leading zero
    // would also fail the check.
    EXPECT_EQ(std::string(usuarios.Lista[0].Senha, 18), std::string(18, '\0'));
    LiberaListaUsuario(&usuarios);
    std::strcpy(filtro.Senha, "sup124");
    // A wrong password is not an error: the status stays 0 and the list comes back empty, so
    // callers must look at the count.
    ASSERT_EQ(servidor.BuscaUsuario(filtro, &usuarios), 0);
    EXPECT_EQ(usuarios.Quantidade, 0u);

    // The import asked by the supervisor runs.
    _REG_QH_RETORNO_ERROPS erro{};
    EXPECT_EQ(servidor.AtualizaDados(&erro, 0x0001), 0);
}

// Owns the balance list a test holds when it ends, and frees it with delete[] even when an ASSERT
// leaves the test early.
struct ListaSaldosLote {
    ~ListaSaldosLote() { delete[] lista.Lista; }
    _REG_QH_LISTA_SALDO_LOTE_ESTOQUEPS lista{};
};

// Covers three products on one branch: milk with two lots, a shirt whose grade selects its lot,
// and one without lots. The same filter is reused, with only the product key changed, until the
// branch is changed at the end.
TEST_F(ServidorVelmoDemo, LotBalancesOfTheDemoMilkAndShirt) {
    Importa();
    const uint32_t leite = Chave("789123400043");
    ASSERT_NE(leite, 0u);
    _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS filtro{};
    filtro.PonteiroProdutoServicoChave = leite;
    filtro.PonteiroFilial = 1;
    ListaSaldosLote saldos;
    ASSERT_EQ(servidor_.BuscaSaldoLoteEstoque(filtro, &saldos.lista), 0);
    ASSERT_EQ(saldos.lista.Quantidade, 2u);
    const _REG_QH_SALDO_LOTE_ESTOQUEPS& dep = saldos.lista.Lista[0];
    EXPECT_EQ(dep.Quantidade.int64, 120000);
    EXPECT_EQ(dep.PIUnitario.int64, 30000);
    EXPECT_EQ(dep.ChaveProduto, leite);
    EXPECT_EQ(dep.PonteiroVelmoLocal, 1u);
    EXPECT_EQ(dep.PonteiroVelmoLote, 1u);
    EXPECT_EQ(dep.PonteiroVelmoVolume, 1u);
    EXPECT_EQ(dep.PonteiroVelmoForLote, 7u);
    EXPECT_EQ(dep.LoteDataFabricacao, 20260105u);
    EXPECT_EQ(dep.LoteDataValidade, 20260705u);
    EXPECT_EQ(dep.LoteDataEntrada, 20260110u);
    // Days from manufacture to expiry: 5 January to 5 July 2026 is 26 + 28 + 31 + 30 + 31 + 30 + 5
    // = 181. Counting from the entry date of 10 January would give 176.
    EXPECT_EQ(dep.LoteNumeroDias, 181);
    EXPECT_STREQ(dep.CodigoVelmoLocal, "DEP01");
    EXPECT_STREQ(dep.NomeLocal, "Deposito Central");
    EXPECT_STREQ(dep.NumeroLote, "L2026-0142");
    EXPECT_STREQ(dep.NomeVolume, "CX12");
    EXPECT_STREQ(dep.NomeForLote, "Padaria Boa Massa Ltda");
    // A lot good until 2027 keeps its year.
    EXPECT_EQ(saldos.lista.Lista[1].LoteDataValidade, 20270315u);
    // The second lot sits in another location, so each balance must carry its own location data.
    EXPECT_STREQ(saldos.lista.Lista[1].CodigoVelmoLocal, "LOJA01");

    // The shirt's size and colour pick its lot; the FCI fills its field.
    const uint32_t camiseta = Chave("789123460001");
    ASSERT_NE(camiseta, 0u);
    filtro.PonteiroProdutoServicoChave = camiseta;
    ASSERT_EQ(servidor_.BuscaSaldoLoteEstoque(filtro, &saldos.lista), 0);
    ASSERT_EQ(saldos.lista.Quantidade, 1u);
    EXPECT_EQ(saldos.lista.Lista[0].ChaveProduto, camiseta);
    EXPECT_EQ(saldos.lista.Lista[0].TipoProducao, 1);
    EXPECT_EQ(saldos.lista.Lista[0].ConteudoImportado, 35);
    // The comparison is by width because the 36 characters take up the whole field and leave no
    // room for a terminator.
    EXPECT_EQ(std::string(saldos.lista.Lista[0].NumeroFCI, 36),
              "3D2A8B1C-0E4F-4A6B-9C7D-1E2F3A4B5C6D");
    // A lot without an expiry date reports 0.
    EXPECT_EQ(saldos.lista.Lista[0].LoteDataValidade, 0u);

    // A product without lots, and an unknown branch.
    filtro.PonteiroProdutoServicoChave = Chave("789123400001");
    ASSERT_EQ(servidor_.BuscaSaldoLoteEstoque(filtro, &saldos.lista), 0);
    // Having no lots is a success with count 0 and a null pointer, whereas the unknown branch
    // below must give a negative status.
    EXPECT_EQ(saldos.lista.Quantidade, 0u);
    EXPECT_TRUE(saldos.lista.Lista == nullptr);
    filtro.PonteiroFilial = 99;
    EXPECT_LT(servidor_.BuscaSaldoLoteEstoque(filtro, &saldos.lista), 0);
}

// A lot balance whose product has no local product record: the key is 0.
TEST_F(ServidorVelmoDemo, LotOfAnErpItemWithoutLocalProductHasKeyZero) {
    // A service with a lot: no product of kind 'P' answers for it locally.
    // The demo's first service is the ERP's product 201.
    ExecutaErp(
        "INSERT INTO lotes (id, produto_id, numero) VALUES (9, 201, 'LS');"
        "INSERT INTO saldos_lote (filial_id, produto_id, local_id, lote_id, quantidade) "
        "VALUES (1, 201, 1, 9, 10000)");
    Importa();
    _REG_QH_FILTRO_PRODUTO_SERVICOPS busca{};
    // The search goes by ERP pointer and kind, because the local key is assigned by the import and
    // is not known beforehand.
    busca.PonteiroVelmoProdutoServico = 201;
    busca.TipoProdutoServico = 'S';
    _REG_QH_LISTA_PRODUTO_SERVICOPS servicos{};
    ASSERT_EQ(servidor_.BuscaProdutoServico(busca, &servicos, 0), 0);
    ASSERT_EQ(servicos.Quantidade, 1u);
    // The key is copied out before the release, since the element belongs to the list.
    const uint32_t servico = servicos.Lista[0].PonteiroProdutoServicoChave;
    LiberaListaProdutoServico(&servicos);
    ASSERT_NE(servico, 0u);
    _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS filtro{};
    filtro.PonteiroProdutoServicoChave = servico;
    filtro.PonteiroFilial = 1;
    ListaSaldosLote saldos;
    ASSERT_EQ(servidor_.BuscaSaldoLoteEstoque(filtro, &saldos.lista), 0);
    ASSERT_EQ(saldos.lista.Quantidade, 1u);
    // The balance must still be delivered, quantity intact, with key 0 in place of the service's
    // own key, although the query was made with that key.
    EXPECT_EQ(saldos.lista.Lista[0].ChaveProduto, 0u);
    EXPECT_EQ(saldos.lista.Lista[0].Quantidade.int64, 10000);
}

// Answers are matched to keys by index, so the unknown lot sits in the middle: lotes[2] must still
// answer chaves[2] and not move up.
TEST_F(ServidorVelmoDemo, LotDataByKeyUnknownLotsStayZero) {
    Importa();
    _REG_QH_KEY_LOTE_ESTOQUEPS chaves[3]{};
    chaves[0].PonteiroVelmoLocal = 2;
    chaves[0].PonteiroVelmoForLote = 7;
    chaves[0].PonteiroVelmoLote = 2;
    chaves[1].PonteiroVelmoLote = 404;
    chaves[2].PonteiroVelmoLote = 1;
    chaves[2].PonteiroVelmoVolume = 1;
    _REG_QH_LOTE_ESTOQUEPS lotes[3];
    // Filled with a non-zero pattern so that the zeros expected for the unknown lot can only come
    // from the call itself.
    std::memset(lotes, 0xEE, sizeof lotes);
    ASSERT_EQ(servidor_.BuscaLoteEstoque(3, chaves, lotes), 0);
    EXPECT_EQ(lotes[0].LoteDataFabricacao, 20260915u);
    EXPECT_EQ(lotes[0].LoteDataValidade, 20270315u);
    EXPECT_EQ(lotes[0].LoteDataEntrada, 20260920u);
    EXPECT_STREQ(lotes[0].CodigoLocal, "LOJA01");
    EXPECT_STREQ(lotes[0].NomeLocal, "Area de Vendas");
    EXPECT_STREQ(lotes[0].NomeForLote, "Padaria Boa Massa Ltda");
    EXPECT_STREQ(lotes[0].NumeroLote, "L2026-0388");
    const auto* vazio = reinterpret_cast<const uint8_t*>(&lotes[1]);
    // Checks the whole structure, padding included, and stops at the first non-zero byte, printing
    // its offset.
    for (size_t i = 0; i < sizeof lotes[1]; ++i) ASSERT_EQ(vazio[i], 0) << i;
    EXPECT_STREQ(lotes[2].NumeroLote, "L2026-0142");
    EXPECT_STREQ(lotes[2].NumeroVolume, "CX12");
    EXPECT_EQ(lotes[2].LoteDataValidade, 20260705u);
    // With a count of 0 the arrays are not needed, so null pointers have to be accepted.
    EXPECT_EQ(servidor_.BuscaLoteEstoque(0, nullptr, nullptr), 0);
}

// The period query's date reaches the ERP as its day number: a balance dated
// in 2027 counts from that day on, and a date the window cannot hold fails.
TEST_F(ServidorVelmoDemo, PeriodBalanceOf2027ReachesTheErpAsItsDay) {
    Importa();
    // Inserted after the import, so the 777 expected below can only come from asking the ERP, not
    // from imported files.
    ExecutaErp(
        "INSERT INTO saldos_estoque (filial_id, produto_id, data, quantidade) "
        "VALUES (1, 1, '2027-03-10', 777)");
    auto quantidade = [&](uint32_t data, long* status) {
        _REG_QH_LISTA_INVENTARIOPS lista{};
        *status = servidor_.BuscaSaldoEstoquePeriodo(1, data, &lista);
        // -1 marks a product absent from the list, which a balance of 0 would not reveal.
        int64_t q = -1;
        const uint32_t arroz = Chave("789123400001");
        _REG_QH_PRODUTO_SERVICOPS p{};
        servidor_.LeProdutoServico(arroz, &p, 0);
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            // The element may name the product by its record position or by its key, and either
            // one is accepted; the product is read above just to learn the position.
            if (lista.Lista[i].PonteiroProdutoServico == p.PonteiroProdutoServico ||
                lista.Lista[i].PonteiroProdutoServico == arroz) {
                q = lista.Lista[i].Quantidade.int64;
            }
        }
        LiberaProdutoServico(&p, false);
        delete[] lista.Lista;
        return q;
    };
    long status = 0;
    EXPECT_EQ(quantidade(20270310, &status), 777);
    EXPECT_EQ(status, 0);
    // One day before the new row the earlier balance still applies, which shows that the date
    // limits the query to the exact day.
    EXPECT_EQ(quantidade(20270309, &status), 1000000);
    EXPECT_EQ(status, 0);
    // Before any balance of this product the call still succeeds; the product is merely missing
    // from the list, hence -1 with status 0.
    EXPECT_EQ(quantidade(20251231, &status), -1);
    EXPECT_EQ(status, 0);
    // Only the status matters here; it was 0 after the previous call, so the error has to be
    // written by this one.
    quantidade(18000101, &status);
    EXPECT_EQ(status, E_INVALIDARG);
}

// The import wrote the product record's position into the code records while
// every reader takes it as the key position: past the T-shirt (one product
// record, six keys) the two drift apart, so the services and any product
// imported after it were looked up as another key.
TEST_F(ServidorVelmoDemo, CodeLookupPastGradeProductFindsItsOwnKey) {
    // Added before the import so that it is imported as well. Its id, 300, comes after the shirt's
    // 200, which places it past the six shirt keys, where record and key positions differ.
    ExecutaErp(
        "INSERT INTO produtos (id, tipo, codigo, nome, unidade_id, valor_unitario) "
        "VALUES (300, 'P', 'P0300', 'Depois da Grade', 1, 100000)");
    Importa();
    // Each row is a search by kind and code with the ERP identity it must lead to. S1002 appears
    // under both kinds: as 'S' it is service 202, as 'P' it must find nothing, so the kind takes
    // part in the match.
    const struct {
        uint8_t tipo;
        std::string codigo;
        uint32_t velmo;  // 0: not found
        uint16_t item1, item2;
        std::string escolhido;  // the code chosen by the search priorities
    } casos[] = {
        {'S', "S1002", 202, 0, 0, "S1002"},
        {'S', "S1004", 204, 0, 0, "S1004"},
        {'P', "S1002", 0, 0, 0, ""},
        {'P', "P0300", 300, 0, 0, "P0300"},
        // A grade line's codes pick their own combination, not the first.
        {'P', "CAM01-21", 200, 2, 1, velmo_erp::CompletaEAN13("789123460003")},
        {'P', velmo_erp::CompletaEAN13("789123460006"), 200, 3, 2,
         velmo_erp::CompletaEAN13("789123460006")},
    };
    for (const auto& caso : casos) {
        // The cast is needed because tipo is a uint8_t, and std::string's operator+ takes a char.
        SCOPED_TRACE(caso.codigo + " " + static_cast<char>(caso.tipo));
        _REG_QH_PRODUTO_SERVICOPS produto{};
        // A code that is not found also returns 0; the miss shows only in the empty fields
        // compared below.
        ASSERT_EQ(servidor_.ExisteProdutoServico(caso.tipo, caso.codigo, &produto, 0x0200), 0);
        EXPECT_EQ(produto.PonteiroVelmoProdutoServico, caso.velmo);
        EXPECT_EQ(produto.PonteiroVelmoItemGrade1, caso.item1);
        EXPECT_EQ(produto.PonteiroVelmoItemGrade2, caso.item2);
        EXPECT_EQ(Texto(produto.CodigoProdutoServico), caso.escolhido);
        if (caso.velmo != 0) {
            EXPECT_EQ(produto.TipoProdutoServico, caso.tipo);
            // Fatal, because the next line dereferences the code list, which must hold its one
            // element.
            ASSERT_EQ(produto.QuantidadeCodigo, 1);
            const _REG_QH_PRODUTO_SERVICO_CODIGOPS& c = *produto.ListaCodigo;
            // The code searched for may be the standard code, the reference or the barcode, so it
            // is enough that one of the three matches.
            EXPECT_TRUE(caso.codigo == Texto(c.CodigoPadrao) ||
                        caso.codigo == Texto(c.CodigoReferencia) ||
                        caso.codigo == Texto(c.CodigoBarras));
        }
        LiberaProdutoServico(&produto, false);
    }

    // The list search takes a key's codes from the same records.
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    // Asks for service 202 by ERP pointer this time. It must report S1002, the same code the first
    // table row found, so both routes agree on the key.
    filtro.PonteiroVelmoProdutoServico = 202;
    filtro.TipoProdutoServico = 'S';
    _REG_QH_LISTA_PRODUTO_SERVICOPS servicos{};
    ASSERT_EQ(servidor_.BuscaProdutoServico(filtro, &servicos, 0x0200), 0);
    ASSERT_EQ(servicos.Quantidade, 1u);
    EXPECT_STREQ(servicos.Lista[0].CodigoProdutoServico, "S1002");
    LiberaListaProdutoServico(&servicos);
}

}  // namespace
