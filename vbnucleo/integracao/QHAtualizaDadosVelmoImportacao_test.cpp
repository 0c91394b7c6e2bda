// Whole update runs on a real company folder against the ERP stand-in
// (libvbintegra.so over SQLite) with the demo company.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/AcessoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHCopiaAtomica.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/integracao/ComparaArquivos.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace {

namespace fs = std::filesystem;
using Conteudos = std::map<std::string, std::string>;

constexpr uint32_t kTodas = 0x7FFF;
constexpr int32_t kFalhaMarca = static_cast<int32_t>(0x800407BD);

template <class T>
T Le(const std::string& bytes, size_t offset) {
    T valor;
    std::memcpy(&valor, bytes.data() + offset, sizeof valor);
    return valor;
}

std::string LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// MD5 of the bytes in lowercase hex, computed here and not by the code under test.
std::string Md5(const std::string& bytes) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), d, &n, EVP_md5(), nullptr);
    std::string hex;
    char dois[3];
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(dois, sizeof dois, "%02x", d[i]);
        hex += dois;
    }
    return hex;
}

class AtualizacaoVelmo : public ::testing::Test {
protected:
    static constexpr const char* kEmpresa = "DEMO";

    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        dados_ = pasta_.Arquivo("dados");
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        DefineCodigoCliente(1);
    }
    void TearDown() override {
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    std::string Base() const { return pasta_.Arquivo("velmo.db"); }
    std::string Dados(const std::string& nome) const { return dados_ + "/" + nome; }

    void DefineCodigoCliente(uint32_t codigo) {
        CQHDadosMestre mestre;
        std::memcpy(mestre.GetDados().Reservado0, &codigo, sizeof codigo);
        acesso_.Dados().DefineRegistro(0, mestre);
    }

    int32_t Executa(uint32_t flags) {
        CQHAtualizaDadosVelmo atualizacao;
        EXPECT_EQ(atualizacao.Inicializa(kEmpresa, 1, 1), 0);
        return atualizacao.AtualizaDados(flags);
    }

    void Sql(const std::string& comando) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        char* erro = nullptr;
        EXPECT_EQ(sqlite3_exec(db, comando.c_str(), nullptr, nullptr, &erro), SQLITE_OK)
            << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
    }

    // Record p of a data file of fixed records.
    std::string Registro(const std::string& nome, size_t tamanho, int64_t p) const {
        const std::string bytes = LeArquivo(Dados(nome));
        if (bytes.size() < (p + 1) * tamanho) return {};
        return bytes.substr(p * tamanho, tamanho);
    }
    int64_t Quantidade(const std::string& nome, size_t tamanho) const {
        return static_cast<int64_t>(LeArquivo(Dados(nome)).size() / tamanho) - 1;
    }

    // Every record that is not all zeros ends in the MD5 of the bytes before it.
    void ConfereCarimbos(const std::string& nome, size_t tamanho, size_t inicio = 1) const {
        const int64_t n = Quantidade(nome, tamanho);
        ASSERT_GE(n, static_cast<int64_t>(inicio)) << nome;
        for (int64_t p = static_cast<int64_t>(inicio); p <= n; ++p) {
            const std::string r = Registro(nome, tamanho, p);
            if (r == std::string(tamanho, '\0')) continue;
            EXPECT_EQ(r.substr(tamanho - 32), Md5(r.substr(0, tamanho - 32))) << nome << " " << p;
        }
    }

    // The data files of the company (lock markers left out).
    Conteudos Instantaneo() const {
        Conteudos c;
        for (const auto& e : fs::directory_iterator(dados_)) {
            const std::string nome = e.path().filename().string();
            if (!e.is_regular_file() || nome.rfind("XXMARCA", 0) == 0) continue;
            c[nome] = LeArquivo(e.path().string());
        }
        return c;
    }
    // The names of the files that differ between two snapshots.
    static std::string Diferencas(const Conteudos& a, const Conteudos& b) {
        std::string nomes;
        for (const auto& [nome, bytes] : a) {
            auto it = b.find(nome);
            if (it == b.end() || it->second != bytes) nomes += nome + " ";
        }
        for (const auto& [nome, bytes] : b) {
            if (!a.count(nome)) nomes += nome + " ";
        }
        return nomes;
    }
    void Restaura(const Conteudos& c) {
        for (const auto& e : fs::directory_iterator(dados_)) {
            const std::string nome = e.path().filename().string();
            if (e.is_regular_file() && nome.rfind("XXMARCA", 0) != 0 && !c.count(nome))
                fs::remove(e.path());
        }
        for (const auto& [nome, bytes] : c) std::ofstream(Dados(nome), std::ios::binary) << bytes;
    }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;
    CInstalaAcessoTeste acesso_;
    std::string dados_;
};

TEST_F(AtualizacaoVelmo, FirstImportFillsEveryTableOfTheDemoCompany) {
    ASSERT_EQ(Executa(kTodas), 0);

    // Company: the header record, stamped.
    const std::string empresa = LeArquivo(Dados("QHEMPRES.DAT")).substr(0, 512);
    EXPECT_EQ(std::string(empresa.data() + 14), "Comercio Demonstracao Ltda");
    EXPECT_EQ(empresa.substr(480), Md5(empresa.substr(0, 480)));

    // Branch 1 with its ERP pointer, code and deleted flag 0.
    const std::string filial = Registro("QHFILIAL.DAT", 752, 1);
    EXPECT_EQ(Le<uint32_t>(filial, 0), 1u);
    EXPECT_EQ(std::string(filial.data() + 32, 3), "001");
    EXPECT_EQ(filial[672], 0);

    // Users at their ERP pointer, no password in the user file, the seller's
    // position translated, one branch record each.
    for (int p = 1; p <= 3; ++p) {
        const std::string u = Registro("QHUSUARI.DAT", 184, p);
        EXPECT_EQ(Le<uint32_t>(u, 0), static_cast<uint32_t>(p));
        EXPECT_EQ(u.substr(76, 18), std::string(18, '\0'));
        EXPECT_EQ(u[96], 0);
        EXPECT_EQ(Le<uint16_t>(u, 16), 1);
        EXPECT_EQ(Registro("QHUSUFIL.DAT", 8, Le<uint32_t>(u, 12)),
                  std::string("\x01\0\0\0\x01\0\0\0", 8));
    }
    EXPECT_EQ(Le<uint32_t>(Registro("QHUSUARI.DAT", 184, 3), 8), 1u);  // seller V01

    // The password store: one hash per user position, checked as the user
    // check will check it; nothing readable of the passwords anywhere.
    const struct {
        int posicao;
        const char* senha;
    } senhas[] = {{1, "SUP123"}, {2, "cx456"}, {3, "vd789"}};
    for (const auto& s : senhas) {
        REG_QH_USUARIO_HASH h;
        const std::string r = Registro("QHUSUHSH.DAT", 64, s.posicao);
        ASSERT_EQ(r.size(), sizeof h);
        std::memcpy(&h, r.data(), sizeof h);
        EXPECT_TRUE(CQHSenhaUsuario::ConfereSenha(s.senha, std::strlen(s.senha), h)) << s.senha;
        EXPECT_FALSE(CQHSenhaUsuario::ConfereSenha("sup12", 5, h));
    }
    for (const auto& [nome, bytes] : Instantaneo()) {
        EXPECT_EQ(bytes.find("sup123"), std::string::npos) << nome;
        EXPECT_EQ(bytes.find("SUP123"), std::string::npos) << nome;
    }

    // Clients in ERP order; payment conditions with their instalments.
    EXPECT_EQ(Quantidade("QHCLIENT.DAT", 520), 10);
    EXPECT_EQ(std::string(Registro("QHCLIENT.DAT", 520, 7).data() + 80), "Padaria Boa Massa Ltda");
    const std::string condicao = Registro("QHCNDPGT.DAT", 128, 2);
    EXPECT_EQ(Le<uint32_t>(condicao, 8), 2u);
    EXPECT_EQ(Le<uint32_t>(condicao, 20), 2u);
    EXPECT_EQ(Registro("QHCNDPCL.DAT", 16, Le<uint32_t>(condicao, 12) + 1),
              std::string("\x20\xA1\x07\0\0\0\0\0\x3C\0\0\0\0\0\0\0", 16));  // 50%, 60 days

    // Products: the key of the first, its codes (own code, reference, barcode).
    const std::string chave = Registro("QHPSCHAV.DAT", 16, 1);
    EXPECT_EQ(chave, std::string("\x01\0\0\0\x01\0\0\0\0\0\0\0\0\0P\0", 16));
    const std::string produto = Registro("QHPROSRV.DAT", 384, 1);
    EXPECT_EQ(Le<uint32_t>(produto, 16), 1u);
    EXPECT_EQ(produto[284], 'P');
    EXPECT_EQ(Le<uint32_t>(produto, 36), 1u);  // unit UN at position 1
    EXPECT_EQ(Registro("QHPSCODI.DAT", 24, 1),
              std::string("\x01\0\0\0P0001", 9) + std::string(13, '\0') + "\x01" + '\0');
    EXPECT_EQ(Registro("QHPSCODI.DAT", 24, 2)[22], 2);
    EXPECT_EQ(Registro("QHPSCODI.DAT", 24, 3)[22], 4);

    // The T-shirt: six grade lines, six keys pointing at one product record;
    // each line's reference names its own key, and no code of kind 1 does.
    std::map<uint32_t, std::string> referenciaDaLinha;  // key position -> expected
    std::map<uint32_t, int> referencias;                // key position -> found
    uint32_t posicaoCamiseta = 0;
    for (int64_t k = 1; k <= Quantidade("QHPSCHAV.DAT", 16); ++k) {
        const std::string c = Registro("QHPSCHAV.DAT", 16, k);
        if (Le<uint32_t>(c, 4) != 200) continue;
        referenciaDaLinha[static_cast<uint32_t>(k)] =
            "CAM01-" + std::to_string(Le<uint16_t>(c, 8)) + std::to_string(Le<uint16_t>(c, 10));
        if (posicaoCamiseta == 0) posicaoCamiseta = Le<uint32_t>(c, 0);
        EXPECT_EQ(Le<uint32_t>(c, 0), posicaoCamiseta);
        EXPECT_NE(Le<uint16_t>(c, 8), 0);
    }
    EXPECT_EQ(referenciaDaLinha.size(), 6u);
    for (int64_t k = 1; k <= Quantidade("QHPSCODI.DAT", 24); ++k) {
        const std::string c = Registro("QHPSCODI.DAT", 24, k);
        const auto linha = referenciaDaLinha.find(Le<uint32_t>(c, 0));
        if (linha == referenciaDaLinha.end()) continue;
        EXPECT_NE(c[22], 1);
        if (c[22] != 2) continue;
        EXPECT_EQ(std::string(c.data() + 4), linha->second);
        ++referencias[linha->first];
    }
    for (const auto& [chave, texto] : referenciaDaLinha) EXPECT_EQ(referencias[chave], 1) << texto;

    // Every price item points at the key record of its product line.
    for (int64_t i = 1; i <= Quantidade("QHTPRITM.DAT", 32); ++i) {
        const std::string item = Registro("QHTPRITM.DAT", 32, i);
        const std::string c = Registro("QHPSCHAV.DAT", 16, Le<uint32_t>(item, 16));
        ASSERT_FALSE(c.empty()) << i;
        EXPECT_EQ(c.substr(4, 11), item.substr(20, 11)) << i;
    }

    // Stock: the branch's control record, then balances with their initial
    // quantity (a new file) and both positions translated.
    EXPECT_EQ(Registro("QHCTRES.DAT", 24, 1),
              std::string("\x01\0\0\0", 4) + std::string(16, '\0') + std::string("\x01\0\0\0", 4));
    const std::string saldo = Registro("QHSLDES0001.DAT", 104, 1);
    EXPECT_EQ(Le<int64_t>(saldo, 0), Le<int64_t>(saldo, 8));
    EXPECT_EQ(Le<uint32_t>(saldo, 32), 1u);
    EXPECT_EQ(Le<uint32_t>(saldo, 36), 1u);
    EXPECT_EQ(Le<uint32_t>(saldo, 42), 1u);

    // The printer with its four rates and its branch.
    const std::string ecf = Registro("QHECFCAB.DAT", 248, 1);
    EXPECT_EQ(Le<uint32_t>(ecf, 8), 1u);
    EXPECT_EQ(Le<uint32_t>(ecf, 16), 4u);
    EXPECT_EQ(Registro("QHECFALI.DAT", 16, Le<uint32_t>(ecf, 12)),
              std::string("\x20\xBF\x02\0\0\0\0\0"
                          "01\0\0\0\0\0\0",
                          16));  // kind 0: ICMS

    for (const auto& [nome, tamanho] : std::map<std::string, size_t>{{"QHFILIAL.DAT", 752},
                                                                     {"QHUSUARI.DAT", 184},
                                                                     {"QHCLIENT.DAT", 520},
                                                                     {"QHVENDED.DAT", 112},
                                                                     {"QHFRMPGT.DAT", 144},
                                                                     {"QHCNDPGT.DAT", 128},
                                                                     {"QHMENSGM.DAT", 552},
                                                                     {"QHTABPRE.DAT", 120},
                                                                     {"QHMEDIDA.DAT", 96},
                                                                     {"QHPROSRV.DAT", 384},
                                                                     {"QHPRGRAD.DAT", 48},
                                                                     {"QHECFCAB.DAT", 248},
                                                                     {"QHSLDES0001.DAT", 104}})
        ConfereCarimbos(nome, tamanho);

    // Compressed copies came back with the files; nothing of the run is left.
    EXPECT_TRUE(fs::exists(Dados("QHCLIENT.ZVZ")));
    EXPECT_TRUE(fs::exists(Dados("QHPROSRV.ZVZ")));
    EXPECT_FALSE(fs::exists(Dados("Transf")));
    EXPECT_FALSE(CQHCopiaAtomica::Pendente(dados_));
    CQHArqMarca marca;
    EXPECT_EQ(marca.CriaMarca(dados_, 3), 0);  // the locks are free again
}

TEST_F(AtualizacaoVelmo, SecondRunKeepsPositionsMarksRemovedAndAppendsNew) {
    Sql("INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
        "VALUES (4, 1, '004', 'Loja 4', '')");
    ASSERT_EQ(Executa(kTodas), 0);
    const std::string servico = Registro("QHTABPRE.DAT", 120, 2);
    ASSERT_EQ(servico[80], 'S');

    Sql("DELETE FROM filiais WHERE id = 4;"
        "INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa) "
        "VALUES (11, 'C1011', 'Cliente Novo', '', 'F');"
        "DELETE FROM clientes WHERE id = 5;"
        "DELETE FROM tabela_preco_itens WHERE tabela_id = 1; DELETE FROM tabelas_preco WHERE id = "
        "1");
    ASSERT_EQ(Executa(kTodas), 0);
    const std::string filial2 = Registro("QHFILIAL.DAT", 752, 4);
    EXPECT_EQ(Le<uint32_t>(filial2, 0), 4u);
    EXPECT_EQ(filial2[672], 1);  // deleted in place
    EXPECT_EQ(filial2.substr(720), Md5(filial2.substr(0, 720)));
    EXPECT_EQ(Registro("QHFILIAL.DAT", 752, 1)[672], 0);
    EXPECT_EQ(Quantidade("QHCLIENT.DAT", 520), 11);
    EXPECT_EQ(Le<uint32_t>(Registro("QHCLIENT.DAT", 520, 11), 0), 11u);
    EXPECT_EQ(Registro("QHCLIENT.DAT", 520, 5)[461], 1);
    // The product table is gone, the service table was not touched by that pass.
    EXPECT_EQ(Registro("QHTABPRE.DAT", 120, 1)[82], 1);
    EXPECT_EQ(Registro("QHTABPRE.DAT", 120, 2)[82], 0);
    EXPECT_EQ(Registro("QHTABPRE.DAT", 120, 2)[80], 'S');

    // A user beyond the end: the positions between are deleted zero records.
    Sql("INSERT INTO usuarios (id, empresa_id, apelido, nome, senha) "
        "VALUES (6, 1, 'NOVO', 'Novo', 'n6');"
        "INSERT INTO usuario_filiais VALUES (6, 1)");
    ASSERT_EQ(Executa(0x0002), 0);
    EXPECT_EQ(Quantidade("QHUSUARI.DAT", 184), 6);
    for (int p : {4, 5}) {
        const std::string u = Registro("QHUSUARI.DAT", 184, p);
        EXPECT_EQ(Le<uint32_t>(u, 0), 0u);
        EXPECT_EQ(u[96], 1);
        EXPECT_EQ(u.substr(152), Md5(u.substr(0, 152)));
        EXPECT_EQ(Registro("QHUSUHSH.DAT", 64, p), std::string(64, '\0'));
    }
    EXPECT_EQ(Le<uint32_t>(Registro("QHUSUARI.DAT", 184, 6), 0), 6u);
    EXPECT_EQ(Registro("QHUSUARI.DAT", 184, 6)[96], 0);

    Sql("INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa) "
        "VALUES (5, 'C1005', 'Elisa Rocha', '', 'F')");
    ASSERT_EQ(Executa(0x0004), 0);
    const std::string volta = Registro("QHCLIENT.DAT", 520, 5);
    EXPECT_EQ(Le<uint32_t>(volta, 0), 5u);
    EXPECT_EQ(volta[461], 0);  // present again at its old position
    EXPECT_EQ(Quantidade("QHCLIENT.DAT", 520), 11);
}

TEST_F(AtualizacaoVelmo, FlagWordZeroPutsTheFilesBackUnchanged) {
    ASSERT_EQ(Executa(kTodas), 0);
    const Conteudos antes = Instantaneo();
    ASSERT_EQ(Executa(0), 0);
    EXPECT_TRUE(Diferencas(Instantaneo(), antes).empty()) << Diferencas(Instantaneo(), antes);
}

TEST_F(AtualizacaoVelmo, InactiveProductsLoseTheirKeysButNewOnesKeepThem) {
    ASSERT_EQ(Executa(kTodas), 0);
    Sql("UPDATE produtos SET inativo = 1 WHERE id = 1;"
        "INSERT INTO produtos (id, tipo, codigo, nome, unidade_id, valor_unitario, inativo) "
        "VALUES (900, 'P', 'P0900', 'Novo Inativo', 1, 100, 1)");
    const int64_t chaves = Quantidade("QHPSCHAV.DAT", 16);
    ASSERT_EQ(Executa(0x0200), 0);
    EXPECT_EQ(Registro("QHPSCHAV.DAT", 16, 1)[15], 1);  // existing key, inactive product
    EXPECT_EQ(Le<uint32_t>(Registro("QHPROSRV.DAT", 384, 1), 16), 1u);  // record still written
    const std::string nova = Registro("QHPSCHAV.DAT", 16, chaves + 1);
    EXPECT_EQ(Le<uint32_t>(nova, 4), 900u);
    EXPECT_EQ(nova[15], 0);
    EXPECT_EQ(Registro("QHPSCHAV.DAT", 16, 2)[15], 0);  // other products confirmed
}

TEST_F(AtualizacaoVelmo, BalancesKeepTheirInitialQuantityOnceTheFileExists) {
    ASSERT_EQ(Executa(kTodas), 0);
    const std::string antes = Registro("QHSLDES0001.DAT", 104, 1);
    Sql("UPDATE saldos_estoque SET quantidade = 70000 WHERE produto_id = 1");
    ASSERT_EQ(Executa(0x0400), 0);
    const std::string depois = Registro("QHSLDES0001.DAT", 104, 1);
    EXPECT_EQ(Le<int64_t>(depois, 8), 70000);
    EXPECT_EQ(Le<int64_t>(depois, 0), Le<int64_t>(antes, 0));
    EXPECT_EQ(depois.substr(32, 20), antes.substr(32, 20));  // positions and key kept
    ConfereCarimbos("QHSLDES0001.DAT", 104);
}

TEST_F(AtualizacaoVelmo, PrintersKeepWhatTheTillStoredAndLeftoversOfAnOldRunGo) {
    ASSERT_EQ(Executa(kTodas), 0);
    std::string ecf = LeArquivo(Dados("QHECFCAB.DAT"));
    for (size_t o : {248 + 28, 248 + 32, 248 + 42, 248 + 175, 248 + 187}) ecf[o] = 'K';
    std::ofstream(Dados("QHECFCAB.DAT"), std::ios::binary) << ecf;
    fs::create_directory(Dados("Transf"));
    std::ofstream(Dados("Transf/QHLIXO.DAT"), std::ios::binary) << "resto";
    ASSERT_EQ(Executa(0x0800), 0);
    const std::string r = Registro("QHECFCAB.DAT", 248, 1);
    for (size_t o : {28, 32, 42, 175, 187}) EXPECT_EQ(r[o], 'K') << o;
    EXPECT_EQ(r.substr(216), Md5(r.substr(0, 216)));
    EXPECT_FALSE(fs::exists(Dados("QHLIXO.DAT")));
}

// The products step fails after ten tables and the grades were rewritten in
// the transfer folder: nothing of it reaches the data folder.
TEST_F(AtualizacaoVelmo, AFailureMidRunLeavesTheDataFolderUntouched) {
    ASSERT_EQ(Executa(kTodas), 0);
    Sql("INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa) "
        "VALUES (11, 'C1011', 'Cliente Novo', '', 'F');"
        "UPDATE filiais SET razao_social = 'Outra Razao' WHERE id = 1");
    const Conteudos antes = Instantaneo();
    constexpr long kFalha = static_cast<int32_t>(0x80040000u | 16021u);
    acesso_.Dados().DefineFalha("LeMestre", kFalha);
    CQHAtualizaDadosVelmo atualizacao;
    ASSERT_EQ(atualizacao.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(atualizacao.AtualizaDados(kTodas), kFalha);
    EXPECT_TRUE(Diferencas(Instantaneo(), antes).empty()) << Diferencas(Instantaneo(), antes);
}

// A refused ERP session ends the run before any table. The binding leaves
// the error record clear on a refusal: the run still fails (E_FAIL), never
// reports the clear record's 0 as success.
TEST_F(AtualizacaoVelmo, ARefusedErpSessionEndsTheRunWithTheErpError) {
    ASSERT_EQ(Executa(kTodas), 0);
    const Conteudos antes = Instantaneo();
    Sql("UPDATE empresas SET codigo = 'OUTRA' WHERE id = 1");
    CQHAtualizaDadosVelmo atualizacao;
    ASSERT_EQ(atualizacao.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(atualizacao.AtualizaDados(kTodas), static_cast<int32_t>(E_FAIL));
    EXPECT_TRUE(Diferencas(Instantaneo(), antes).empty()) << Diferencas(Instantaneo(), antes);
}

TEST_F(AtualizacaoVelmo, ALockHeldElsewhereFailsTheRunThroughTheSleepSeam) {
    Filho filho([&](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(dados_, 7) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    ASSERT_TRUE(filho.Aguarda());
    const int dormidas = relogio_.chamadasDorme;
    EXPECT_EQ(Executa(kTodas), kFalhaMarca);
    EXPECT_GT(relogio_.chamadasDorme, dormidas);  // waited in fake time
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);
    EXPECT_FALSE(fs::exists(Dados("QHCLIENT.DAT")));
}

// A coupon store holds lock 5 and then takes lock 3. The run takes 3 last, so
// the store gets it while the run waits for 5, and both finish.
TEST_F(AtualizacaoVelmo, ARunBesideACouponStoreNeitherWaitsForTheOther) {
    Filho loja([&](Filho& f) {
        RelogioFalso relogio;  // a busy lock fails at once, in fake time
        Relogio::Define(&relogio);
        CQHArqMarca cupons;
        if (cupons.CriaMarca(dados_, 5) != 0) return 1;
        f.Sinaliza();
        // The run has begun once it holds lock 1.
        for (;;) {
            CQHArqMarca mestre;
            if (mestre.CriaMarca(dados_, 1) != 0) break;
        }
        CQHArqMarca estoque;
        return estoque.CriaMarca(dados_, 3) == 0 ? 0 : 2;
    });
    ASSERT_TRUE(loja.Aguarda());
    Relogio::Define(nullptr);  // the run really waits for lock 5 here
    EXPECT_EQ(Executa(0x0004), 0);
    EXPECT_EQ(loja.Termina(), 0);
}

TEST_F(AtualizacaoVelmo, TaxedIcmsRatesBecome18PercentOnlyForTheSetCustomerCode) {
    Sql("UPDATE produto_icms SET aliquota = 120000 WHERE situacao = 'T'");
    auto aliquotaProduto1 = [&] {
        const std::string p = Registro("QHPROSRV.DAT", 384, 1);
        return Le<int64_t>(Registro("QHPSICMS.DAT", 56, Le<uint32_t>(p, 40)), 0);
    };
    struct Caso {
        uint32_t codigo;
        int64_t configurado;  // 0: setting absent
        int64_t esperado;
    } casos[] = {{227, 0, 180000}, {228, 0, 120000}, {555, 555, 180000}, {227, 555, 120000}};
    for (const Caso& c : casos) {
        DefineCodigoCliente(c.codigo);
        if (c.configurado != 0) {
            ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR",
                                              kNomeClienteAliquota18,
                                              static_cast<uint32_t>(c.configurado)));
        }
        ASSERT_EQ(Executa(0x0200), 0);
        EXPECT_EQ(aliquotaProduto1(), c.esperado) << c.codigo;
    }
}

TEST_F(AtualizacaoVelmo, ABranchPointerBeyond16BitsFailsTheRunCleanly) {
    ASSERT_EQ(Executa(kTodas), 0);
    const Conteudos antes = Instantaneo();
    // Even unused by any user, such a branch would make the 16-bit lookups
    // of the stock records ambiguous.
    Sql("INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
        "VALUES (70000, 1, '070', 'X', '')");
    {
        CQHAtualizaDadosVelmo atualizacao;
        ASSERT_EQ(atualizacao.Inicializa(kEmpresa, 1, 1), 0);
        EXPECT_EQ(atualizacao.AtualizaDados(0x0001), HR_ATUALIZA_FILIAL_GRANDE);
        const CQHDadosErro* erro = atualizacao.GetConexoes()->GetUltimoErro();
        EXPECT_EQ(erro->GetHr(), HR_ATUALIZA_FILIAL_GRANDE);
        EXPECT_NE(erro->GetMensagemErro().find("65535"), std::string::npos);
    }
    EXPECT_TRUE(Diferencas(Instantaneo(), antes).empty()) << Diferencas(Instantaneo(), antes);
    Sql("DELETE FROM filiais WHERE id = 70000");
    Sql("INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
        "VALUES (70000, 1, '070', 'X', '');"
        "INSERT INTO usuario_filiais (usuario_id, filial_id) VALUES (2, 70000)");
    EXPECT_EQ(Executa(kTodas), HR_ATUALIZA_FILIAL_GRANDE);
    EXPECT_TRUE(Diferencas(Instantaneo(), antes).empty()) << Diferencas(Instantaneo(), antes);
}

// An older deleted record with the same ERP pointer must not capture the
// references: the record that is present wins.
TEST_F(AtualizacaoVelmo, ReferencesResolveToThePresentRecordOfDuplicateKeys) {
    ASSERT_EQ(Executa(kTodas), 0);
    std::string copia = Registro("QHFILIAL.DAT", 752, 1);
    copia[672] = 1;
    std::ofstream(Dados("QHFILIAL.DAT"), std::ios::binary | std::ios::app) << copia;
    ASSERT_EQ(Executa(0x0003), 0);
    EXPECT_EQ(Registro("QHFILIAL.DAT", 752, Quantidade("QHFILIAL.DAT", 752))[672], 1);
    EXPECT_EQ(Le<uint32_t>(Registro("QHUSUFIL.DAT", 8, 1), 0), 1u);
}

// The run dies (SIGKILL) at points of the copy back; what recovery leaves is
// byte for byte the base before the run or the base of a completed run.
TEST_F(AtualizacaoVelmo, ARunKilledDuringTheCopyBackLeavesOldOrNewNeverAMix) {
    // Without the users: their hashes take a fresh salt on every run.
    constexpr uint32_t kFlags = kTodas & ~0x0002u;
    ASSERT_EQ(Executa(kFlags), 0);
    const Conteudos antes = Instantaneo();
    Sql("INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa) "
        "VALUES (11, 'C1011', 'Cliente Novo', '', 'F');"
        "UPDATE produtos SET valor_unitario = 12345 WHERE id = 1");
    ASSERT_EQ(Executa(kFlags), 0);
    const Conteudos depois = Instantaneo();
    ASSERT_FALSE(Diferencas(depois, antes).empty());

    struct Caso {
        CQHCopiaAtomica::Etapa etapa;
        size_t indice;
        bool novo;
    } casos[] = {
        {CQHCopiaAtomica::Etapa::Preparado, 3, false},
        {CQHCopiaAtomica::Etapa::Registrado, 0, true},
        {CQHCopiaAtomica::Etapa::Renomeado, 5, true},
        {CQHCopiaAtomica::Etapa::Concluido, 0, true},
    };
    for (const Caso& c : casos) {
        Restaura(antes);
        Filho filho([&](Filho&) {
            CQHCopiaAtomica::DefineObservador([&](CQHCopiaAtomica::Etapa e, size_t i) {
                if (e == c.etapa && (c.indice == 0 || i == c.indice)) ::raise(SIGKILL);
            });
            return Executa(kFlags) == 0 ? 0 : 1;
        });
        EXPECT_EQ(filho.Termina(), -1);  // killed, not exited
        // The next run (or any module's start) recovers under the locks first.
        ASSERT_TRUE(CQHCopiaAtomica::Recupera(dados_));
        EXPECT_TRUE(Diferencas(Instantaneo(), c.novo ? depois : antes).empty())
            << static_cast<int>(c.etapa) << " " << c.indice << ": "
            << Diferencas(Instantaneo(), c.novo ? depois : antes);
    }
}

TEST(ComparaArquivos, FilesOfEqualLengthDifferingInTheLastBlockDiffer) {
    PastaTemporaria pasta;
    std::string a(10000, 'x');
    std::string b = a;
    b[9999] = 'y';
    std::ofstream(pasta.Arquivo("a"), std::ios::binary) << a;
    std::ofstream(pasta.Arquivo("b"), std::ios::binary) << b;
    std::ofstream(pasta.Arquivo("c"), std::ios::binary) << a;
    std::ofstream(pasta.Arquivo("d"), std::ios::binary) << a.substr(0, 8192);
    EXPECT_EQ(ComparaArquivos(pasta.Arquivo("a"), pasta.Arquivo("b")), -1);
    EXPECT_EQ(ComparaArquivos(pasta.Arquivo("b"), pasta.Arquivo("a")), 1);
    EXPECT_EQ(ComparaArquivos(pasta.Arquivo("a"), pasta.Arquivo("c")), 0);
    EXPECT_EQ(ComparaArquivos(pasta.Arquivo("a"), pasta.Arquivo("d")), 10000 - 8192);
    EXPECT_NE(ComparaArquivos(pasta.Arquivo("a"), pasta.Arquivo("nenhum")), 0);
}

}  // namespace
