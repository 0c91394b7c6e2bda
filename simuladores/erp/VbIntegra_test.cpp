/*
 * Exercises the ERP integration library against a real SQLite base, mostly through CConexaoVelmo
 * and in two tests through the exported functions themselves. The fixture writes the settings and
 * builds a fresh base in a temporary folder for each test; a test then alters the base with its
 * own SQLite connection, calls the binding and reads back the lists, the error object, the
 * generated files or the rows. Most calls need Inicializa first, and the report calls also keep an
 * order among themselves. The tests end with older schemas being upgraded on first opening and
 * with the message texts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "plataforma/BibliotecaDinamica.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/PaginaPDF.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"
#include "vbnucleo/integracao/RegistrosVelmoIntegracao.h"
#include "vbnucleo/servidor/RegistrosImpressaoVelmo.h"

using velmo_erp::kChaveVelmo;

namespace {

// The stand-in's result code of one of its message codes.
int32_t Hr(uint32_t codigo) { return static_cast<int32_t>(0x80041000u + (codigo - 91000u)); }

// Gives each test its own settings, folder and base. GoogleTest builds a new fixture object per
// test, so rows or damage left by one test do not reach the next.
class VbIntegra : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the first Grava, so that the settings written below go to the registry file
        // in this test's folder.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Grava("Path", std::string(VB_VBINTEGRA_DIR) + "/");
        Grava("BaseDados", Base());
        Grava("PastaArquivos", pasta_.Arquivo("arquivos"));
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, kChaveVelmo, "TempoEsperaBase", 0));
        CriaBase();
    }
    // The variable belongs to the process and not to the fixture; left set, it would still name
    // this test's folder when other tests run.
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // Returns void because a GoogleTest ASSERT leaves its function with a plain return. A failure
    // here marks the test as failed but ends only this helper, not its caller.
    static void Grava(const char* nome, const std::string& valor) {
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveVelmo, nome, valor));
    }
    std::string Base() const { return pasta_.Arquivo("velmo.db"); }

    // The schema and the rows every test shares: company LOJA with two
    // branches, an active and a deleted user, balances on two days.
    void CriaBase() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        // Schema and rows go in under one transaction, so they are committed together and SQLite
        // does not have to commit each insert by itself.
        Executa(db, "BEGIN");
        ASSERT_TRUE(velmo_erp::CriaEsquema(db));
        // Several rows are there to be refused or left out: branch 3 belongs to company OUTRA and
        // repeats the code 001, user 2 is marked deleted, and the balance of 99999 belongs to
        // branch 3. The logo of branch 1 is three bytes long, which the logo test counts. Changing
        // a row here changes the expected values of many tests.
        Executa(db,
                "INSERT INTO empresas VALUES (1, 'LOJA', 'Loja de Teste Ltda');"
                "INSERT INTO empresas VALUES (2, 'OUTRA', 'Outra Ltda');"
                "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj, logo) "
                "VALUES (1, 1, '001', 'Matriz', '11222333000181', x'89504E');"
                "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
                "VALUES (2, 1, '002', 'Filial', '11222333000262');"
                "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
                "VALUES (3, 2, '001', 'Outra', '11444777000161');"
                "INSERT INTO usuarios (id, empresa_id, apelido, nome, senha, supervisor) "
                "VALUES (1, 1, 'ANA', 'Ana', 'certa', 1);"
                "INSERT INTO usuarios (id, empresa_id, apelido, nome, senha, excluido) "
                "VALUES (2, 1, 'BETO', 'Beto', 'outra', 1);"
                "INSERT INTO usuario_filiais VALUES (1, 1), (1, 2);"
                "INSERT INTO produtos (id, tipo, codigo, nome, valor_unitario) "
                "VALUES (1, 'P', 'P1', 'Arroz', 50000);"
                "INSERT INTO saldos_estoque (filial_id, produto_id, data, quantidade) VALUES "
                "(1, 1, '2024-01-10', 10000), (1, 1, '2024-02-10', 20000), "
                "(2, 1, '2024-01-05', 30000), (3, 1, '2024-01-05', 99999);"
                "INSERT INTO emissores_ecf (id, filial_id, codigo, marca, modelo, numero_serie, "
                "numero_caixa) VALUES (1, 1, 'E1', 'M', 'X', 'SERIE1', 1);"
                "INSERT INTO emissor_aliquotas VALUES (1, 1, 'T01', 180000, 'T'), "
                "(1, 2, 'S01', 50000, 'S');");
        Executa(db, "COMMIT");
        sqlite3_close(db);
    }
    // The condition columns of version 5 dropped, the base marked as of versao.
    // Drops what version 7 added, as on a base made before it.
    static void DadosFiscaisAntes(sqlite3* db) {
        // The base was created with the current schema, so an older one is obtained by taking
        // things away. The version mark is not touched here; both callers go on to
        // DescontoAcrescimoAntes, which writes it.
        Executa(db,
                "DROP TABLE nota_faturas; DROP TABLE nota_itens; DROP TABLE notas_fiscais; "
                "DROP TABLE naturezas; DROP TABLE contribuintes_substitutos; "
                "DROP TABLE contabilistas; ALTER TABLE clientes DROP COLUMN municipio_ibge; "
                "ALTER TABLE clientes DROP COLUMN numero; "
                "ALTER TABLE clientes DROP COLUMN complemento; "
                "ALTER TABLE formas_pagamento DROP COLUMN administradora_id; "
                "ALTER TABLE formas_pagamento DROP COLUMN tipo_conta; "
                "ALTER TABLE produtos DROP COLUMN tipo_item_efd; "
                "ALTER TABLE filiais DROP COLUMN inscricao_suframa; "
                "ALTER TABLE filiais DROP COLUMN codigo_icms; "
                "ALTER TABLE filiais DROP COLUMN codigo_issqn;");
    }
    // Takes the five discount and surcharge columns out of condicoes_pagamento, then sets the
    // version. Both callers run it before the connection under test first opens the base, since
    // that opening does the upgrade.
    static void DescontoAcrescimoAntes(sqlite3* db, int versao) {
        Executa(db,
                "ALTER TABLE condicoes_pagamento DROP COLUMN tipo_desc_acresc; "
                "ALTER TABLE condicoes_pagamento DROP COLUMN percentual_desc_acresc; "
                "ALTER TABLE condicoes_pagamento DROP COLUMN tipo_acrescimo; "
                "ALTER TABLE condicoes_pagamento DROP COLUMN tipo_juros; "
                "ALTER TABLE condicoes_pagamento DROP COLUMN abater_entrada;");
        Executa(db, ("PRAGMA user_version = " + std::to_string(versao)).c_str());
    }
    // Runs one or more statements separated by semicolons; SQLite stops at the first that fails,
    // and its message is added to the test output. As in Grava, a failure ends the helper and not
    // the test that called it.
    static void Executa(sqlite3* db, const char* sql) {
        char* erro = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
    }
    // User 0 opens a session for the company without naming a user, which the session test shows
    // to be accepted. Tests that need the name of the session's user pass 1.
    static CQHDadosInicializa Sessao(const std::string& empresa = "LOJA", uint32_t usuario = 0) {
        CQHDadosInicializa ini;
        ini.SetEmpresa(empresa);
        ini.SetUsuario(usuario);
        ini.SetNumeroSessao(1);
        return ini;
    }
    // The answer is dereferenced at once, so the date given must lie inside the window of
    // JanelaDatas.
    static uint16_t Dia(int ano, int mes, int dia) {
        return *JanelaDatas::Atual().DiaCompacto(ano, mes, dia);
    }

    PastaTemporaria pasta_;
    // Shared by the calls of a test, so its content must be read right after the call that failed
    // and before the next one.
    CQHDadosErro erro_;
};

// Goes to the library by symbol and not through CConexaoVelmo, which makes it possible to ask for
// versions 3 and 5 on either side of the accepted one.
TEST_F(VbIntegra, AcceptsInterfaceVersionFourOnly) {
    BibliotecaDinamica lib;
    ASSERT_TRUE(lib.Abre(std::string(VB_VBINTEGRA_DIR) + "/libvbintegra.so"));
    auto verifica =
        reinterpret_cast<VQQH_FnVerificaVersao>(lib.Simbolo("VQQH_INTEGRACAO_VerificaVersao"));
    ASSERT_NE(verifica, nullptr);
    EXPECT_EQ(verifica(3), 0);
    EXPECT_EQ(verifica(4), 1);
    EXPECT_EQ(verifica(5), 0);
    // Only the entry points are exported.
    EXPECT_EQ(lib.Simbolo("_ZN9velmo_erp10CriaEsquemaEP7sqlite3"), nullptr);
}

// No Inicializa here: the list of companies is what a caller needs in order to choose the company
// of its session. The two rows come back in the order asserted, LOJA before OUTRA.
TEST_F(VbIntegra, CompaniesAnswerBeforeAnySession) {
    CConexaoVelmo conexao;
    T_Lista<CQHVQDadosEmpresa> empresas;
    ASSERT_TRUE(conexao.GetEmpresas(&erro_, &empresas)) << erro_.GetMensagemErro();
    ASSERT_EQ(empresas.GetQuantidade(), 2);
    EXPECT_EQ(empresas.GetRef(0).GetEmpresa(), "LOJA");
    EXPECT_EQ(empresas.GetRef(1).GetEmpresa(), "OUTRA");
}

// The refused cases are an unknown company, the deleted user 2, a user 9 that has no row, and user
// 1 asked for under OUTRA although the row belongs to LOJA.
TEST_F(VbIntegra, SessionChecksCompanyAndUser) {
    struct {
        const char* empresa;
        uint32_t usuario;
        bool ok;
    } casos[] = {{"LOJA", 0, true},  {"LOJA", 1, true},  {"NADA", 0, false},
                 {"LOJA", 2, false}, {"LOJA", 9, false}, {"OUTRA", 1, false}};
    for (const auto& caso : casos) {
        // A new connection for each case, so that a session opened by an accepted case cannot help
        // the refused one after it.
        CConexaoVelmo conexao;
        EXPECT_EQ(conexao.Inicializa(&erro_, Sessao(caso.empresa, caso.usuario)), caso.ok)
            << caso.empresa << " " << caso.usuario;
        if (caso.ok) {
            EXPECT_NE(conexao.GetSessao(1), 0u);
        }
    }
}

TEST_F(VbIntegra, CallsOutsideASessionAreRefused) {
    CConexaoVelmo conexao;
    T_Lista<CQHVQDadosUsuario> usuarios;
    EXPECT_FALSE(conexao.GetListaUsuarios(&erro_, &usuarios));
    // Hr gives 0x80041000 plus the distance from 91000, so 91001 is expected as 0x80041001. The
    // result code and the message code must name the same error.
    EXPECT_EQ(erro_.GetHr(), Hr(91001));
    EXPECT_EQ(erro_.GetCodigoErro(), 91001u);
    EXPECT_EQ(erro_.GetTipoErro(), 2);
    EXPECT_FALSE(erro_.GetMensagemErro().empty());
}

// Calls the exported functions directly, since the binding keeps the session words to itself and
// would not let a test alter them.
TEST_F(VbIntegra, StaleOrForgedSessionWordsAreRefused) {
    BibliotecaDinamica lib;
    ASSERT_TRUE(lib.Abre(std::string(VB_VBINTEGRA_DIR) + "/libvbintegra.so"));
    auto inicializa =
        reinterpret_cast<VQQH_FnInicializa>(lib.Simbolo("VQQH_INTEGRACAO_Inicializa"));
    auto finaliza = reinterpret_cast<VQQH_FnFinaliza>(lib.Simbolo("VQQH_INTEGRACAO_Finaliza"));
    auto usuarios =
        reinterpret_cast<VQQH_FnLista>(lib.Simbolo("VQQH_INTEGRACAO_GetListaUsuarios_V04"));
    auto comando = reinterpret_cast<VQQH_FnRelComando>(
        lib.Simbolo("VQQH_RELATORIO_ExecutaComando_Gerador_V03"));
    // A session is two words. The list function receives the address of the pair, while the report
    // command receives the address of the second word alone.
    uint32_t sessao[2] = {};
    ASSERT_EQ(inicializa(sessao, "LOJA", 0, 0, 1), 1);

    // The first word stays right and one bit of the second is flipped, so a check that looked only
    // at the first word would let this through.
    uint32_t forjada[2] = {sessao[0], sessao[1] ^ 1};
    REG_VQQH_PAR_LISTA lista{};
    REG_VQQH_ERRO erro{};
    EXPECT_EQ(usuarios(forjada, &lista, &erro), 0);
    EXPECT_EQ(erro.Codigo, 91001u);
    // The text of an error is released by the caller through VQQH_Libera. This has to happen
    // before erro is cleared for the next call, because clearing it drops the only pointer to the
    // text.
    VQQH_Libera(erro.Texto);

    // The live word passes the session check; the generator then refuses a
    // command out of its order.
    erro = {};
    // Code 91025 and not 91001 is what proves that the word was accepted: the call got past the
    // session and failed on the order of commands.
    EXPECT_EQ(comando(&sessao[1], 7, &erro), 0);
    EXPECT_EQ(erro.Codigo, 91025u);
    VQQH_Libera(erro.Texto);
    // From here on the same two words, valid a moment ago, must be refused by the list and by the
    // report command alike.
    EXPECT_EQ(finaliza(sessao), 1);
    erro = {};
    EXPECT_EQ(usuarios(sessao, &lista, &erro), 0);
    EXPECT_EQ(erro.Codigo, 91001u);
    VQQH_Libera(erro.Texto);
    erro = {};
    EXPECT_EQ(comando(&sessao[1], 7, &erro), 0) << "the report generator checks its word too";
    EXPECT_EQ(erro.Codigo, 91001u);
    VQQH_Libera(erro.Texto);
    // Closing is tolerant: a null pointer and a pair of zeros both answer 1, so cleaning up
    // without an open session is not an error.
    EXPECT_EQ(finaliza(nullptr), 1);
    uint32_t zero[2] = {};
    EXPECT_EQ(finaliza(zero), 1);
}

// The object passed to FazLogin is both question and answer: it goes in with the login name and
// password and comes back filled from the user's row, with the password emptied.
TEST_F(VbIntegra, LoginComparesThePasswordAndAnswersTheUser) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    CQHVQDadosUsuario usuario;
    usuario.SetApelido("ANA");
    usuario.SetSenha("certa");
    ASSERT_TRUE(conexao.FazLogin(&erro_, &usuario)) << erro_.GetMensagemErro();
    EXPECT_EQ(usuario.GetPonteiroUsuario(), 1u);
    EXPECT_EQ(usuario.GetSenha(), "") << "the answer carries no password";
    EXPECT_EQ(usuario.GetUsuarioSupervisor(), 1);
    // Two rows of usuario_filiais link this user to branches 1 and 2.
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 2);

    // A wrong password, the right one cut short, an empty one, the right password of a deleted
    // user and an unknown name all get the same code, so the answer does not tell which part was
    // wrong.
    struct {
        const char* apelido;
        const char* senha;
    } recusados[] = {
        {"ANA", "errada"}, {"ANA", "cert"}, {"ANA", ""}, {"BETO", "outra"}, {"ZE", "x"}};
    for (const auto& r : recusados) {
        CQHVQDadosUsuario outro;
        outro.SetApelido(r.apelido);
        outro.SetSenha(r.senha);
        EXPECT_FALSE(conexao.FazLogin(&erro_, &outro)) << r.apelido << "/" << r.senha;
        EXPECT_EQ(erro_.GetCodigoErro(), 91014u);
        // The message must not repeat the password tried. An empty password is found at position 0
        // of every text, so "@" is searched for in its place. For ZE the password is the single
        // letter x, which a reworded message therefore may not contain.
        EXPECT_EQ(erro_.GetMensagemErro().find(r.senha[0] ? r.senha : "@"), std::string::npos);
    }
}

// The list differs from the login on two points: the password is filled in, and the deleted user
// is listed with a mark, where FazLogin refuses that user.
TEST_F(VbIntegra, UserListCarriesPasswordsAndTheDeletedMark) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosUsuario> usuarios;
    ASSERT_TRUE(conexao.GetListaUsuarios(&erro_, &usuarios));
    ASSERT_EQ(usuarios.GetQuantidade(), 2);
    EXPECT_EQ(usuarios.GetRef(0).GetSenha(), "certa");
    EXPECT_EQ(usuarios.GetRef(0).GetExcluido(), 0);
    EXPECT_EQ(usuarios.GetRef(1).GetExcluido(), 1);
    EXPECT_EQ(usuarios.GetRef(0).GetQuantidadeFilialAtiva(), 2);
}

// Reads the data a session starts with, using a session of user 1 so that there is a user name to
// answer.
TEST_F(VbIntegra, CompanyNameBranchesLogoAndPrinters) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao("LOJA", 1)));
    CQHVQDadosInicializacaoIn in;
    in.SetEmpresa("LOJA");
    // Differs from the session number 1 given by Sessao, so the 3 expected below can only come
    // from this request.
    in.SetNumeroSessao(3);
    CQHVQDadosInicializacaoOut out;
    ASSERT_TRUE(conexao.GetRazaoSocial(&erro_, in, &out)) << erro_.GetMensagemErro();
    EXPECT_EQ(out.GetRazaoSocial(), "Loja de Teste Ltda");
    // This is the login name of the row, ANA, and not its nome column, which holds Ana.
    EXPECT_EQ(out.GetNomeUsuario(), "ANA");
    EXPECT_EQ(out.GetNumeroSessao(), 3);

    T_Lista<CQHVQDadosFilial> filiais;
    ASSERT_TRUE(conexao.GetListaFiliais(&erro_, &filiais));
    EXPECT_EQ(filiais.GetQuantidade(), 2) << "only the session company's branches";
    // Every coupon item takes its CFOP from the branch.
    EXPECT_STREQ(filiais.GetRef(0).GetDados().CodigoCFOPMercadoria, "5102");
    // The inserts of CriaBase name no CFOP, so 5102 and 5933 are what a branch has when none was
    // given. The numeric field carries the same number as the text.
    EXPECT_EQ(filiais.GetRef(0).GetDados().PonteiroCFOPMercadoria, 5102);
    EXPECT_STREQ(filiais.GetRef(0).GetDados().CodigoCFOPServico, "5933");

    T_Lista<unsigned char> logo;
    ASSERT_TRUE(conexao.GetLogoFilial(&erro_, 1, &logo));
    EXPECT_EQ(logo.GetQuantidade(), 3);
    // Branch 3 exists but belongs to OUTRA; a session of LOJA gets the code 91003 for it, as the
    // balance tests do.
    EXPECT_FALSE(conexao.GetLogoFilial(&erro_, 3, &logo)) << "another company's branch";
    EXPECT_EQ(erro_.GetCodigoErro(), 91003u);

    T_Lista<CQHVQDadosEmissorECF> emissores;
    ASSERT_TRUE(conexao.GetListaEmissorECF(&erro_, &emissores));
    ASSERT_EQ(emissores.GetQuantidade(), 1);
    EXPECT_EQ(emissores.GetRef(0).GetNumeroSerial(), "SERIE1");
    EXPECT_EQ(emissores.GetRef(0).GetQuantidadeAliquota(), 2);
}

// The rate kind is 0 (ICMS) or 1 (ISS), never the column's letter: the till
// matches an item's kind against it to find the printer's rate code.
TEST_F(VbIntegra, PrinterRateKindIsZeroForIcmsAndOneForIss) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosEmissorECF> emissores;
    ASSERT_TRUE(conexao.GetListaEmissorECF(&erro_, &emissores));
    ASSERT_EQ(emissores.GetRef(0).GetQuantidadeAliquota(), 2);
    // The first rate is T01, stored with the letter T, and the second is S01, stored with S, so
    // the check depends on their order too.
    EXPECT_EQ(emissores.GetRef(0).GetRefAliquota(0).GetTipoAliquota(), 0);
    EXPECT_EQ(emissores.GetRef(0).GetRefAliquota(1).GetTipoAliquota(), 1);
}

// The two numbers passed are branch and day, and 0 means no restriction: every branch of the
// company, latest balance of each.
TEST_F(VbIntegra, StockBalancesByBranchAndDay) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    ASSERT_TRUE(conexao.GetListaSaldoEstoque(&erro_, 0, 0, &saldos));
    ASSERT_EQ(saldos.GetQuantidade(), 2) << "latest of every branch of the company";
    // Branch 1 has 10000 on 10 January and 20000 on 10 February, and only the later one is
    // answered. Branch 2 has a single balance, 30000.
    EXPECT_EQ(saldos.GetRef(0).GetQuantidade().int64, 20000);
    EXPECT_EQ(saldos.GetRef(1).GetQuantidade().int64, 30000);

    // A day asks for the last balance on or before it: 31 January finds that of the 10th, while 31
    // December 2023 comes before the first one and gives an empty list, not an error. The same
    // list object is passed again and its count falls from 2 to 1, so this call replaces the
    // content.
    ASSERT_TRUE(conexao.GetListaSaldoEstoque(&erro_, 1, Dia(2024, 1, 31), &saldos));
    ASSERT_EQ(saldos.GetQuantidade(), 1);
    EXPECT_EQ(saldos.GetRef(0).GetQuantidade().int64, 10000);
    ASSERT_TRUE(conexao.GetListaSaldoEstoque(&erro_, 1, Dia(2023, 12, 31), &saldos));
    EXPECT_EQ(saldos.GetQuantidade(), 0);

    EXPECT_FALSE(conexao.GetListaSaldoEstoque(&erro_, 3, 0, &saldos));
    EXPECT_EQ(erro_.GetCodigoErro(), 91003u);
}

// One way of spoiling the base and the code expected for it. The name selects the branch taken in
// the test and also becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores.
struct CasoBase {
    const char* nome;
    uint32_t codigo;
};

// Adds the parameter to the common fixture, so each case starts from a sound base and spoils it in
// its own way.
class VbIntegraBase : public VbIntegra, public ::testing::WithParamInterface<CasoBase> {};

// A name that matches none of the branches would leave the base sound, and the test would then
// fail because the call succeeds; a new case needs its branch here and its entry in the table.
TEST_P(VbIntegraBase, BadDatabaseGivesItsCode) {
    const std::string nome = GetParam().nome;
    sqlite3* trava = nullptr;
    if (nome == "ausente") {
        sistemaarquivos::RemoveArquivo(Base());
    } else if (nome == "lixo") {
        // Text with no SQLite header at all, unlike the truncated base, whose header and first
        // pages stay as they were. Both must end in 91012.
        ASSERT_TRUE(gravacao::Grava(Base(), std::string(8192, 'x')));
    } else if (nome == "truncada") {
        int64_t tamanho = 0;
        ASSERT_TRUE(sistemaarquivos::TamanhoArquivo(Base(), &tamanho));
        ASSERT_TRUE(sistemaarquivos::TruncaArquivo(Base(), tamanho / 2));
    } else if (nome == "versao") {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        // A version the library does not know has to be refused with its own code and not taken
        // for an old base to upgrade.
        Executa(db, "PRAGMA user_version = 99");
        sqlite3_close(db);
    } else if (nome == "ocupada") {
        // The lock lasts as long as this connection's transaction, so trava stays open during the
        // call and is rolled back only after the code was checked.
        ASSERT_EQ(sqlite3_open(Base().c_str(), &trava), SQLITE_OK);
        Executa(trava, "BEGIN EXCLUSIVE");
    }
    CConexaoVelmo conexao;
    T_Lista<CQHVQDadosEmpresa> empresas;
    EXPECT_FALSE(conexao.GetEmpresas(&erro_, &empresas));
    EXPECT_EQ(erro_.GetCodigoErro(), GetParam().codigo);
    EXPECT_EQ(erro_.GetHr(), Hr(GetParam().codigo));
    if (trava != nullptr) {
        Executa(trava, "ROLLBACK");
        sqlite3_close(trava);
    }
    // Compares two conditions: the file is missing in the case ausente and in no other. SQLite's
    // plain open creates a missing file, and the library must not leave an empty base behind in
    // that way.
    EXPECT_EQ(nome == "ausente", !sistemaarquivos::ArquivoComum(Base())) << "never created";
}

// The last argument names each case after its damage, so a failure reads as
// BadDatabaseGivesItsCode/ausente and not as a number.
INSTANTIATE_TEST_SUITE_P(Tabela, VbIntegraBase,
                         ::testing::Values(CasoBase{"ausente", 91010}, CasoBase{"lixo", 91012},
                                           CasoBase{"truncada", 91012}, CasoBase{"versao", 91013},
                                           CasoBase{"ocupada", 91011}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Every call opens the base; the whole file is checked only the first time
// the process opens it, and again once another file takes its name.
TEST_F(VbIntegra, BaseIsCheckedWholeOnceAndAgainWhenReplaced) {
    CConexaoVelmo conexao;
    T_Lista<CQHVQDadosEmpresa> empresas;
    ASSERT_TRUE(conexao.GetEmpresas(&erro_, &empresas));
    // The last page (a table the call does not read) damaged in place.
    int64_t tamanho = 0;
    ASSERT_TRUE(sistemaarquivos::TamanhoArquivo(Base(), &tamanho));
    // Cutting and appending 4096 bytes, SQLite's usual page size, changes the content while the
    // file and its size stay the same, so it still passes for the file already checked.
    ASSERT_TRUE(sistemaarquivos::TruncaArquivo(Base(), tamanho - 4096));
    ASSERT_TRUE(sistemaarquivos::AcrescentaExistente(Base(), std::string(4096, 'x')));
    for (int chamada = 0; chamada < 3; ++chamada) {
        // Emptied on each round, so that the count of 2 comes from this call and not from the one
        // before.
        empresas.RemoveTodos();
        EXPECT_TRUE(conexao.GetEmpresas(&erro_, &empresas)) << erro_.GetCodigoErro();
        EXPECT_EQ(empresas.GetQuantidade(), 2);
    }
    // The same bytes as a new file in its place: checked, and refused.
    std::string conteudo;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(Base(), &conteudo));
    // The bytes are the damaged ones just read; only the file under the name is another. The
    // refusal thus shows that the damage was there all along and that the replacement brought the
    // full check back.
    ASSERT_TRUE(gravacao::Grava(Base(), conteudo));
    EXPECT_FALSE(conexao.GetEmpresas(&erro_, &empresas));
    EXPECT_EQ(erro_.GetCodigoErro(), 91012u);
}

// Prints a request that is all zeros but for its title, then follows the answered path to the file
// and reads its lines.
TEST_F(VbIntegra, PrintedDavGoesWholeToTheFolderUnderItsOwnName) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    REG_VQQH_IMPRESSAO_DAV_V01 pedido{};
    // A title made of steps up the folder tree. The path expected below is formed from the
    // configured folder and a number, with nothing of the title in it.
    std::memcpy(pedido.Titulo, "../../etc/x", 11);
    std::string resposta;
    ASSERT_TRUE(conexao.ImprimeDAV(&erro_, &pedido, &resposta)) << erro_.GetMensagemErro();
    EXPECT_EQ(resposta, pasta_.Arquivo("arquivos") + "/DAV_000001.PDF");
    std::string conteudo;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(resposta, &conteudo));
    // rfind with position 0 looks only at the start of the text, so this asks whether the file
    // begins with the PDF mark.
    EXPECT_EQ(conteudo.rfind("%PDF-1.4", 0), 0u);
    const std::vector<std::string> linhas = velmo_erp::LinhasPaginaPDF(conteudo);
    ASSERT_GE(linhas.size(), 3u) << conteudo;
    EXPECT_EQ(linhas[0], "DAV 1");
    EXPECT_EQ(linhas[1], "Documento impresso pelo ERP.");

    // The EFD is refused with the stand-in's own reason and no file.
    std::string nome;
    REG_VQ_PARAMETROS_COTEPE_0908 cotepe{};
    // The refusal also has its own error type, and the name given for the answer must stay empty.
    EXPECT_FALSE(conexao.GeraArquivoCotepe0908(&erro_, &cotepe, nullptr, &nome));
    EXPECT_TRUE(nome.empty());
    EXPECT_EQ(erro_.GetCodigoErro(), 91026u);
    EXPECT_EQ(erro_.GetTipoErro(), CQHDadosErro::kAvisoPersonalizado);
    EXPECT_NE(erro_.GetMensagemErro().find("EFD ICMS/IPI"), std::string::npos);
}

// What a customer is handed: key, salesperson, client, each item with its
// code, quantity, unit, prices and total (a cancelled one marked and left
// out of the sum), and the document's totals.
TEST_F(VbIntegra, PrintedDavShowsEveryItemWithItsAmountsAndTheTotals) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    // Product 1 gets the unit KG with three decimals, and salesperson 4 gets a row. The request
    // carries only the pointers 1 and 4; the code P1, the unit and the name Rita have to be looked
    // up in the base.
    Executa(db,
            "INSERT INTO unidades (id, codigo, descricao, casas_decimais) VALUES (7, 'KG', "
            "'Quilo', 3); UPDATE produtos SET unidade_id = 7 WHERE id = 1;"
            "INSERT INTO vendedores (id, filial_id, codigo, nome) VALUES (4, 1, 'V04', 'Rita');");
    sqlite3_close(db);
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    REG_VQQH_IMPRESSAO_DAV_ITEM_V01 itens[2] = {};
    // Gross 12,50, less 0,25 of unit discount; the cancelled item is left out.
    itens[0] = {25000, 50000, 1000, 122500, 3, 2, 0, 1, {}, {}, 125000, {}};
    std::memcpy(itens[0].NomeProduto, "Arroz", 5);
    // The 1 in seventh place marks the item cancelled and the 0 after it leaves out the product,
    // so its printed line has a blank where the code would be. Its 10.00 must not enter the total
    // of the items.
    itens[1] = {10000, 100000, 0, 100000, 3, 2, 1, 0, {}, {}, 100000, {}};
    std::memcpy(itens[1].NomeProduto, "Feijao", 6);
    REG_VQQH_IMPRESSAO_DAV_V01 pedido{};
    pedido.VlrTotalAPagar = 122500;
    pedido.VlrDesconto = 2500;
    pedido.NumeroSequencial = 3;
    pedido.TipoImpressao = 1;
    pedido.QuantidadeItens = 2;
    pedido.Itens = itens;
    // The key packs 202612 from bit 44 up and 3 from bit 14 up, and these two are printed as
    // 202612-000003. The 21 and the 1 in the low bits do not show in that text. The 64-bit type is
    // needed before the shift, since 44 places go beyond a 32-bit integer.
    pedido.ChaveCompostaPVDAV = (uint64_t{202612} << 44) | (uint64_t{3} << 14) | (21 << 4) | 1;
    pedido.PonteiroVendedor = 4;
    std::memcpy(pedido.RazaoSocial, "Matriz", 6);
    std::memcpy(pedido.NomeCliente, "Ana Souza", 9);
    std::memcpy(pedido.CnpjCpfCliente, "12345678909", 11);
    std::string resposta;
    ASSERT_TRUE(conexao.ImprimeDAV(&erro_, &pedido, &resposta)) << erro_.GetMensagemErro();
    std::string conteudo;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(resposta, &conteudo));
    std::string texto;
    // Each line gets a line end, and the expected texts end with one too, so a match also proves
    // that nothing follows on the printed line.
    for (const std::string& l : velmo_erp::LinhasPaginaPDF(conteudo)) texto += l + "\n";
    for (const char* esperado : {
             "DAV numero: 0000000000003  Chave: 202612-000003\n",
             "Vendedor: V04 - Rita\n",
             "Cliente: Ana Souza  CNPJ/CPF: 12345678909\n",
             "001 P1             Arroz\n",
             "    Qtde 2,500 KG  Vl. unit. 5,00  Desc. unit. 0,10  Total 12,25\n",
             "002                Feijao  (CANCELADO)\n",
             "Total dos itens: 12,50\n",
             "Descontos: 0,25\n",
             "Total a pagar: 12,25\n",
         })
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // The test gives no date, so only the label is looked for.
    EXPECT_NE(texto.find("Data: "), std::string::npos);
}

TEST_F(VbIntegra, WriteFailingMidwayLeavesTheDatabaseAsBefore) {
    // The folder of generated files cannot be made: the row is rolled back.
    ASSERT_TRUE(gravacao::Grava(pasta_.Arquivo("arquivo_comum"), std::string("x")));
    // A folder cannot be made beneath a plain file, so the failure is certain whatever rights the
    // test runs with. The setting is changed before the session is opened.
    Grava("PastaArquivos", pasta_.Arquivo("arquivo_comum") + "/sub");
    std::string antes;
    // Read before Inicializa, so opening the session must leave the file untouched as well.
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(Base(), &antes));
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    std::string nome;
    REG_VQ_PARAMETROS_CONVENIO_5795 convenio{};
    // The same day at both ends of the period and a branch of the session's company make a request
    // that fails only at the folder.
    convenio.DataInicial = convenio.DataFinal = Dia(2024, 5, 2);
    convenio.CodigoFilial = 1;
    EXPECT_FALSE(conexao.GeraArquivoConvenio5795(&erro_, &convenio, nullptr, nullptr, &nome));
    EXPECT_EQ(erro_.GetCodigoErro(), 91017u);
    EXPECT_TRUE(nome.empty());
    std::string depois;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(Base(), &depois));
    // Compared as a truth value and not with EXPECT_EQ, which would print both binary files on a
    // failure.
    EXPECT_TRUE(antes == depois);
    // Counts the rows with the sqlite3 command-line program, which must therefore be installed
    // where the tests run. Its answer goes through a file in the test's folder.
    const std::string comando = "sqlite3 '" + Base() +
                                "' 'SELECT COUNT(*) FROM arquivos_gerados' > '" +
                                pasta_.Arquivo("contagem") + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    std::string contagem;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(pasta_.Arquivo("contagem"), &contagem));
    EXPECT_EQ(contagem, "0\n");
}

// Sends one batch of coupons and three invoice requests, then reads the table integracoes to see
// which of them left a row.
TEST_F(VbIntegra, HandOversAndInvoiceRequestsAreRecorded) {
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    // Only the first byte is set, and the row read below must hold that 3 as its quantity.
    unsigned char lista[24] = {3};
    REG_VQQH_PAR_LISTA erros{};
    ASSERT_TRUE(conexao.IntegraCupomFiscal(&erro_, lista, &erros));
    EXPECT_EQ(erros.Quantidade, 0u);
    REG_VQ_CUPOM_V03 registro{};
    registro.PonteiroVelmoFilial = 1;
    void* cupom = &registro;
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2024, 5);
    ASSERT_TRUE(conexao.GeraNotaFiscal(&erro_, 12, 1, mes, cupom)) << erro_.GetMensagemErro();
    EXPECT_FALSE(conexao.GeraNotaFiscal(&erro_, 12, 1, 0, cupom));
    EXPECT_EQ(erro_.GetCodigoErro(), 91015u) << "a month outside the window is an error";
    // The month is valid here, so the missing coupon is the one reason left for the refusal, and
    // it has its own code.
    EXPECT_FALSE(conexao.GeraNotaFiscal(&erro_, 12, 1, mes, nullptr));
    EXPECT_EQ(erro_.GetCodigoErro(), 91008u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    // Two rows are expected for four calls: the batch and the accepted request. The final
    // SQLITE_DONE shows that the two refused requests recorded nothing. The reference 12/1/2024-05
    // joins the two numbers passed with the month unpacked again.
    velmo_erp::Comando c(db, "SELECT tipo, quantidade, referencia FROM integracoes ORDER BY id");
    ASSERT_EQ(c.Passo(), SQLITE_ROW);
    EXPECT_EQ(c.Texto(0), "C");
    EXPECT_EQ(c.Inteiro(1), 3);
    ASSERT_EQ(c.Passo(), SQLITE_ROW);
    EXPECT_EQ(c.Texto(2), "12/1/2024-05");
    EXPECT_EQ(c.Passo(), SQLITE_DONE);
    sqlite3_close(db);
}

// The generator of report "TST" (fields 101 and 201, subordinate lines on)
// run through the binding; the file it writes at the conclusion.
class GeradorRelatorios : public VbIntegra {
protected:
    void SetUp() override {
        // The common setup comes first because the report rows below need the base and its schema
        // to exist, and the session needs the settings.
        VbIntegra::SetUp();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        Executa(db,
                "INSERT INTO relatorio_definicoes VALUES ('TST', 1, 0);"
                "INSERT INTO relatorio_campos VALUES ('TST', 0, 101), ('TST', 1, 201);");
        sqlite3_close(db);
        ASSERT_TRUE(conexao_.Inicializa(&erro_, Sessao()));
        inicializa_.SetComponente("TST");
        inicializa_.SetNomeEmpresa("Loja de Teste Ltda");
        // A full path inside the temporary folder; the generator refuses a relative one.
        inicializa_.SetNomeArquivo(Arquivo());
    }
    std::string Arquivo() const { return pasta_.Arquivo("TST_1.txt"); }
    // Reads the bytes unchanged, so the line ends can be compared exactly. A missing file gives an
    // empty text.
    std::string Lido() const {
        std::ifstream f(Arquivo(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    // Describes the text handed over by the AdicionaStringGerador call just before it, so the two
    // go in pairs: first the text, then its field, type and width.
    bool Detalhe(uint16_t codigo, uint16_t tipo, uint16_t largura) {
        CQHVQDadosAdicionaDetalheGerador detalhe;
        detalhe.SetCodigoCampo(codigo);
        detalhe.SetTipoCampo(tipo);
        detalhe.SetTamanho(largura);
        return conexao_.AdicionaDetalheGerador(&erro_, detalhe);
    }

    CConexaoVelmo conexao_;
    CQHVQDadosInicializaGerador inicializa_;
};

// Runs a report from start to finish: start, configuration, lines, conclusion, end. Command 1
// opens a main line, 3 a subordinate line inside it, 4 and 2 close them in the reverse order, 5
// writes the file and 6 ends the run.
TEST_F(GeradorRelatorios, WritesTheReportFileWholeAtTheConclusion) {
    ASSERT_TRUE(conexao_.InicializaGerador(&erro_, inicializa_)) << erro_.GetCodigoErro();
    CQHVQDadosConfiguracaoGerador configuracao;
    ASSERT_TRUE(conexao_.ConfigGerador(&erro_, &configuracao));
    EXPECT_EQ(configuracao.GetQuantCampos(), 2);
    EXPECT_TRUE(configuracao.GetUtilizaLinhaSubordinada());
    uint16_t campo = 0;
    // Positions count from 0, so 1 gives the second field, 201, and 2 is already past the two
    // fields and is refused.
    ASSERT_TRUE(conexao_.CampoEscolhidoGerador(&erro_, 1, &campo));
    EXPECT_EQ(campo, 201);
    EXPECT_FALSE(conexao_.CampoEscolhidoGerador(&erro_, 2, &campo));

    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 1));
    // The last letter is a single Latin-1 byte, which must reach the file as it is, without
    // conversion.
    ASSERT_TRUE(conexao_.AdicionaStringGerador(&erro_, "Caf\xe9", 8));
    ASSERT_TRUE(Detalhe(101, 1, 8));
    ASSERT_TRUE(conexao_.AdicionaStringGerador(&erro_, "1,50", 16));
    ASSERT_TRUE(Detalhe(201, 32, 16));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 3));
    ASSERT_TRUE(conexao_.AdicionaStringGerador(&erro_, "", 1));
    ASSERT_TRUE(Detalhe(101, 1, 1));
    // A tab in a text cannot split its field.
    ASSERT_TRUE(conexao_.AdicionaStringGerador(&erro_, "2\t00", 16));
    ASSERT_TRUE(Detalhe(201, 32, 16));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 4));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 2));
    // The lines are complete at this point, but the file must not exist until command 5 has run.
    EXPECT_FALSE(std::ifstream(Arquivo()).good());
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 5)) << erro_.GetCodigoErro();
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 6));
    // The column lines come from the calls to Detalhe as field/type/width, which is why 101 shows
    // width 8 for the main line and 1 for the subordinate one. The empty text keeps its place as
    // two tabs in a row, and the tab inside "2\t00" has become a blank.
    EXPECT_EQ(Lido(),
              "RELATORIO\tTST\tLoja de Teste Ltda\r\n"
              "COLUNAS\t101/1/8\t201/32/16\r\n"
              "COLUNAS-SUBORDINADAS\t101/1/1\t201/32/16\r\n"
              "L\tCaf\xe9\t1,50\r\n"
              "S\t\t2 00\r\n");
}

// Walks through the states of a run and tries in each one a command that does not belong there.
// The refused calls must not disturb the run, since the steps after them still have to succeed.
TEST_F(GeradorRelatorios, CallsOutOfOrderFail) {
    // Nothing before the start, and a report code the base does not define.
    EXPECT_FALSE(conexao_.ExecutaComandoGerador(&erro_, 1));
    EXPECT_EQ(erro_.GetCodigoErro(), 91025u);
    inicializa_.SetComponente("XYZ");
    EXPECT_FALSE(conexao_.InicializaGerador(&erro_, inicializa_));
    EXPECT_EQ(erro_.GetCodigoErro(), 91006u);
    inicializa_.SetComponente("TST");
    ASSERT_TRUE(conexao_.InicializaGerador(&erro_, inicializa_));
    // No line before the configuration, no text outside a line.
    EXPECT_FALSE(conexao_.ExecutaComandoGerador(&erro_, 1));
    EXPECT_EQ(erro_.GetCodigoErro(), 91025u);
    CQHVQDadosConfiguracaoGerador configuracao;
    ASSERT_TRUE(conexao_.ConfigGerador(&erro_, &configuracao));
    EXPECT_FALSE(conexao_.AdicionaStringGerador(&erro_, "x", 4));
    EXPECT_FALSE(conexao_.ExecutaComandoGerador(&erro_, 3));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 1));
    // A main line is already open, so a second one is refused until the first is closed.
    EXPECT_FALSE(conexao_.ExecutaComandoGerador(&erro_, 1));
    // No conclusion with a line open; a second start waits for the finish.
    EXPECT_FALSE(conexao_.ExecutaComandoGerador(&erro_, 5));
    EXPECT_FALSE(conexao_.InicializaGerador(&erro_, inicializa_));
    EXPECT_EQ(erro_.GetCodigoErro(), 91025u);
    // Ending is allowed with a line still open, unlike the conclusion. It gives up the run, so no
    // file appears, and a second end has nothing left to finish.
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 6));
    EXPECT_FALSE(conexao_.ExecutaComandoGerador(&erro_, 6));
    EXPECT_FALSE(std::ifstream(Arquivo()).good());
    // A new start after the abandoned run shows that nothing of it was left behind.
    ASSERT_TRUE(conexao_.InicializaGerador(&erro_, inicializa_));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 6));
}

// The second name starts at the temporary folder and is refused for its step up alone, so
// beginning with a full path is not enough.
TEST_F(GeradorRelatorios, FileNameMustBeAFullPathWithoutStepsUp) {
    inicializa_.SetNomeArquivo("relativo.txt");
    EXPECT_FALSE(conexao_.InicializaGerador(&erro_, inicializa_));
    EXPECT_EQ(erro_.GetCodigoErro(), 91017u);
    inicializa_.SetNomeArquivo(pasta_.Arquivo("../fora.txt"));
    EXPECT_FALSE(conexao_.InicializaGerador(&erro_, inicializa_));
}

TEST_F(GeradorRelatorios, JournalOnlyWithItsSetting) {
    // Uses EXPECT because an ASSERT returns without a value and cannot stand in a function that
    // gives back a count.
    auto linhas = [&] {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        velmo_erp::Comando c(db, "SELECT COUNT(*) FROM relatorio_linhas");
        c.Passo();
        const int64_t n = c.Inteiro(0);
        sqlite3_close(db);
        return n;
    };
    ASSERT_TRUE(conexao_.InicializaGerador(&erro_, inicializa_));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 6));
    EXPECT_EQ(linhas(), 0);
    // Written while the session is open: the next start of the generator must take it into account
    // without a new Inicializa.
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, kChaveVelmo, "DiarioRelatorio", 1));
    ASSERT_TRUE(conexao_.InicializaGerador(&erro_, inicializa_));
    ASSERT_TRUE(conexao_.ExecutaComandoGerador(&erro_, 6));
    // The second run consists of the start and command 6, and it leaves two rows; the first run
    // left none.
    EXPECT_EQ(linhas(), 2);
}

// Lots of product 1 in branch 1: one in the shop good until 2027, one in the
// store room with volume and FCI control; branch 2 has one of its own.
void GravaLotes(sqlite3* db, const char* validade2027 = "2027-03-15") {
    sqlite3_stmt* stmt = nullptr;
    // The expiry date is bound as a parameter so that a test can store one outside the window.
    // With the default date the 181 days agree: from 15 September 2026 to 15 March 2027.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO lotes (id, produto_id, fornecedor_id, numero, "
                                 "data_fabricacao, data_validade, data_entrada, numero_dias) "
                                 "VALUES (2, 1, NULL, 'L2', '2026-09-15', ?, '2026-09-20', 181)",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    // SQLITE_TRANSIENT has SQLite take its own copy of the text, so the pointer need not outlive
    // the call.
    sqlite3_bind_text(stmt, 1, validade2027, -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    char* erro = nullptr;
    // In the balances a 0 for volume or FCI means there is none. Lot 1 lies both in branch 1 and
    // in branch 2, so a query by lot that forgot the branch would bring back the 5000 as well.
    ASSERT_EQ(
        sqlite3_exec(
            db,
            "INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa) "
            "VALUES (5, 'F5', 'Fornecedor Ltda', '11444777000161', 2);"
            "INSERT INTO locais_estoque VALUES (1, 1, 'LOJA', 'Area de Vendas'), "
            "(2, 1, 'DEP', 'Deposito'), (3, 2, 'DEP2', 'Deposito 2');"
            "INSERT INTO volumes VALUES (1, 'CX12');"
            "INSERT INTO controles_fci VALUES (1, '3D2A8B1C-0E4F-4A6B-9C7D-1E2F3A4B5C6D', 40);"
            "INSERT INTO lotes (id, produto_id, fornecedor_id, numero, data_fabricacao, "
            "data_validade, data_entrada, numero_dias, tipo_producao) "
            "VALUES (1, 1, 5, 'L1', '2026-01-05', '2026-07-05', '2026-01-10', 181, 1);"
            "INSERT INTO saldos_lote (filial_id, produto_id, local_id, lote_id, volume_id, "
            "fci_id, quantidade, custo_unitario) VALUES "
            "(1, 1, 2, 1, 1, 1, 120000, 30000), (1, 1, 1, 2, 0, 0, 60000, 31000), "
            "(2, 1, 3, 1, 0, 0, 5000, 30000);",
            nullptr, nullptr, &erro),
        SQLITE_OK)
        << (erro ? erro : "");
}

REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 FiltroLote(uint32_t produto, uint16_t filial) {
    // Starts from zeros, so the grade items ask for a balance without a grade, which is what
    // GravaLotes stores.
    REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 f{};
    f.PonteiroProduto = produto;
    f.PonteiroFilial = filial;
    return f;
}

// Checks that a balance brings along the data of its place, lot, supplier, volume and FCI control,
// and that the filter keeps to the branch asked for.
TEST_F(VbIntegra, LotBalancesOfAProductInABranch) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    GravaLotes(db);
    sqlite3_close(db);
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    ASSERT_TRUE(conexao.GetListaSaldoLoteEstoque(&erro_, FiltroLote(1, 1), &saldos));
    ASSERT_EQ(saldos.GetQuantidade(), 2);
    // Ordered by place code: the store room first.
    const REG_VQQH_SALDO_ESTOQUE_V03& dep = saldos.GetRef(0).GetDados();
    // Quantities are in ten-thousandths like the prices, so this is 12 units at 3.00 each.
    EXPECT_EQ(dep.Quantidade, 120000);
    EXPECT_EQ(dep.PIUnitario, 30000);
    EXPECT_EQ(dep.PonteiroLocal, 2u);
    EXPECT_EQ(dep.PonteiroLote, 1u);
    EXPECT_EQ(dep.PonteiroVolume, 1u);
    EXPECT_EQ(dep.PonteiroVelmoControleFCI, 1u);
    EXPECT_EQ(dep.PonteiroFornecedor, 5u);
    EXPECT_EQ(dep.PonteiroProduto, 1u);
    EXPECT_EQ(dep.PonteiroFilial, 1u);
    EXPECT_EQ(dep.LoteDataFabricacao, Dia(2026, 1, 5));
    EXPECT_EQ(dep.LoteDataValidade, Dia(2026, 7, 5));
    EXPECT_EQ(dep.LoteNumeroDias, 181);
    EXPECT_STREQ(dep.CodigoLocal, "DEP");
    EXPECT_STREQ(dep.NomeLocal, "Deposito");
    EXPECT_STREQ(dep.NumeroLote, "L1");
    EXPECT_STREQ(dep.NomeVolume, "CX12");
    EXPECT_STREQ(dep.NomeForLote, "Fornecedor Ltda");
    EXPECT_STREQ(dep.CodigoForLote, "F5");
    // The FCI number fills its 36 characters.
    EXPECT_EQ(std::string(dep.NumeroFCI, 36), "3D2A8B1C-0E4F-4A6B-9C7D-1E2F3A4B5C6D");
    EXPECT_EQ(dep.TipoProducao, 1);
    EXPECT_EQ(dep.ConteudoImportado, 40);
    const REG_VQQH_SALDO_ESTOQUE_V03& loja = saldos.GetRef(1).GetDados();
    EXPECT_EQ(loja.PonteiroLote, 2u);
    EXPECT_EQ(loja.LoteDataValidade, Dia(2027, 3, 15));
    // Lot 2 was stored with a NULL supplier, which comes out as pointer 0.
    EXPECT_EQ(loja.PonteiroFornecedor, 0u);

    // Grade items must match; another company's branch and an unknown product fail.
    REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 grade = FiltroLote(1, 1);
    // Neither balance has a grade, so asking for item 1 finds nothing; this is an empty answer and
    // not an error.
    grade.PonteiroItemGrade1 = 1;
    ASSERT_TRUE(conexao.GetListaSaldoLoteEstoque(&erro_, grade, &saldos));
    EXPECT_EQ(saldos.GetQuantidade(), 0);
    EXPECT_FALSE(conexao.GetListaSaldoLoteEstoque(&erro_, FiltroLote(1, 3), &saldos));
    EXPECT_EQ(erro_.GetCodigoErro(), 91003u);
    EXPECT_FALSE(conexao.GetListaSaldoLoteEstoque(&erro_, FiltroLote(9, 1), &saldos));
    EXPECT_EQ(erro_.GetCodigoErro(), 91005u);
}

// One date that cannot be represented fails the whole call and leaves the list empty, although lot
// 1 is sound. The query by key must behave in the same way.
TEST_F(VbIntegra, LotDateOutsideTheWindowFailsTheCall) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    GravaLotes(db, "1800-01-01");
    sqlite3_close(db);
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    EXPECT_FALSE(conexao.GetListaSaldoLoteEstoque(&erro_, FiltroLote(1, 1), &saldos));
    EXPECT_EQ(erro_.GetCodigoErro(), 91015u);
    EXPECT_EQ(saldos.GetQuantidade(), 0);
    T_Lista<CQHVQDadosKeyLoteEstoque> chaves;
    chaves.Adiciona(CQHVQDadosKeyLoteEstoque());
    chaves.GetRef(0).GetDados().PonteiroLote = 2;
    T_Lista<CQHVQDadosLoteEstoque> lotes;
    EXPECT_FALSE(conexao.GetListaLoteEstoque(&erro_, chaves, &lotes));
    EXPECT_EQ(erro_.GetCodigoErro(), 91015u);
}

TEST_F(VbIntegra, LotDataByKeyUnknownLotsStayZero) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    GravaLotes(db);
    sqlite3_close(db);
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosKeyLoteEstoque> chaves;
    T_Lista<CQHVQDadosLoteEstoque> lotes;
    // An empty list of keys is a valid question and gets an empty answer.
    EXPECT_TRUE(conexao.GetListaLoteEstoque(&erro_, chaves, &lotes));
    EXPECT_EQ(lotes.GetQuantidade(), 0);
    // The answers stand in the order of the keys, one for each, so the result is read by the key's
    // position.
    chaves.Dimensiona(3);
    REG_VQQH_KEY_LOTE_ES_V03& k = chaves.GetRef(0).GetDados();
    k.PonteiroLocal = 2;
    k.PonteiroForLote = 5;
    k.PonteiroLote = 1;
    k.PonteiroVolume = 1;
    k.PonteiroControleFCI = 1;
    chaves.GetRef(1).GetDados().PonteiroLote = 77;  // no such lot
    chaves.GetRef(2).GetDados().PonteiroLote = 2;
    // GravaLotes stores no balance of lot 2 in place 3, and still both are answered: the pointers
    // are looked up one by one and not through a balance.
    chaves.GetRef(2).GetDados().PonteiroLocal = 3;  // another branch's place: same company
    ASSERT_TRUE(conexao.GetListaLoteEstoque(&erro_, chaves, &lotes));
    ASSERT_EQ(lotes.GetQuantidade(), 3);
    const REG_VQQH_LOTE_ES_V03& l = lotes.GetRef(0).GetDados();
    EXPECT_EQ(l.LoteDataFabricacao, Dia(2026, 1, 5));
    EXPECT_EQ(l.LoteDataValidade, Dia(2026, 7, 5));
    EXPECT_EQ(l.LoteDataEntrada, Dia(2026, 1, 10));
    EXPECT_EQ(l.LoteNumeroDias, 181);
    EXPECT_STREQ(l.CodigoLocal, "DEP");
    EXPECT_STREQ(l.NomeLocal, "Deposito");
    EXPECT_STREQ(l.CodigoForLote, "F5");
    EXPECT_STREQ(l.NomeForLote, "Fornecedor Ltda");
    EXPECT_STREQ(l.NumeroLote, "L1");
    EXPECT_STREQ(l.NumeroVolume, "CX12");
    EXPECT_EQ(std::string(l.NumeroFCI, 36), "3D2A8B1C-0E4F-4A6B-9C7D-1E2F3A4B5C6D");
    const auto* vazio = reinterpret_cast<const uint8_t*>(&lotes.GetRef(1).GetDados());
    // Goes through the record byte by byte, so a field left out of a list of checks could not hide
    // a stray value.
    for (std::size_t i = 0; i < sizeof(REG_VQQH_LOTE_ES_V03); ++i) EXPECT_EQ(vazio[i], 0) << i;
    EXPECT_EQ(lotes.GetRef(2).GetDados().LoteDataValidade, Dia(2027, 3, 15));
    EXPECT_STREQ(lotes.GetRef(2).GetDados().CodigoLocal, "DEP2");
    EXPECT_STREQ(lotes.GetRef(2).GetDados().CodigoForLote, "");

    // The number of keys alone is enough for the refusal, and it has a code of its own.
    chaves.Dimensiona(10001);
    EXPECT_FALSE(conexao.GetListaLoteEstoque(&erro_, chaves, &lotes));
    EXPECT_EQ(erro_.GetCodigoErro(), 91009u);
}

// A base of the first schema gains the lot tables, the branch CFOPs and the
// equipment tables when first opened.
TEST_F(VbIntegra, FirstVersionBaseGainsTheLotTables) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    // Together with the two helpers below this undoes what later versions added. A new schema
    // version needs its own tables and columns removed here too, or the base would no longer be a
    // true version 1.
    Executa(db,
            "DROP TABLE saldos_lote; DROP TABLE lotes; DROP TABLE controles_fci; "
            "DROP TABLE volumes; DROP TABLE locais_estoque; "
            "DROP TABLE equipamentos; DROP TABLE marcas_modelos; DROP TABLE categorias; "
            "ALTER TABLE filiais DROP COLUMN cfop_produto; "
            "ALTER TABLE filiais DROP COLUMN cfop_mercadoria; "
            "ALTER TABLE filiais DROP COLUMN cfop_st; "
            "ALTER TABLE filiais DROP COLUMN cfop_servico; "
            "ALTER TABLE emissores_ecf DROP COLUMN flags_tef;");
    DadosFiscaisAntes(db);
    DescontoAcrescimoAntes(db, 1);
    sqlite3_close(db);
    CConexaoVelmo conexao;
    // Opening the session is what opens the base for the first time, so the upgrade has taken
    // place once this returns.
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    ASSERT_TRUE(conexao.GetListaSaldoLoteEstoque(&erro_, FiltroLote(1, 1), &saldos));
    EXPECT_EQ(saldos.GetQuantidade(), 0);
    T_Lista<CQHVQDadosFilial> filiais;
    ASSERT_TRUE(conexao.GetListaFiliais(&erro_, &filiais));
    ASSERT_GT(filiais.GetQuantidade(), 0);
    // The branches existed before the column did, so the upgrade has to give old rows a CFOP as
    // well.
    EXPECT_STREQ(filiais.GetRef(0).GetDados().CodigoCFOPSubstTributaria, "5405");
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Compared with the constant and not with a number, so the test goes on asking for the newest
    // version when the schema grows.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), velmo_erp::kVersaoEsquema);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// A base of version 4 gains the conditions' discount and surcharge columns
// when first opened, in one step, and keeps its conditions.
TEST_F(VbIntegra, Version4BaseGainsTheConditionSurcharge) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    DadosFiscaisAntes(db);
    DescontoAcrescimoAntes(db, 4);
    // Stored after the columns were dropped, so this is a row as version 4 had it, and it must
    // still be there after the upgrade.
    Executa(db,
            "INSERT INTO condicoes_pagamento (id, codigo, nome, tipo_vista_prazo) "
            "VALUES (1, '001', 'A Vista', 1)");
    sqlite3_close(db);
    CConexaoVelmo conexao;
    ASSERT_TRUE(conexao.Inicializa(&erro_, Sessao()));
    ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
    // The statement names all five columns and fails if the upgrade left one out. The values are
    // then read back through the library, which proves that it reads the same columns.
    Executa(db,
            "UPDATE condicoes_pagamento SET tipo_desc_acresc = 2, "
            "percentual_desc_acresc = 35000, tipo_acrescimo = 2, tipo_juros = 1, "
            "abater_entrada = 1 WHERE id = 1");
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), velmo_erp::kVersaoEsquema);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    T_Lista<CQHVQDadosCondicaoPagto> condicoes;
    ASSERT_TRUE(conexao.GetListaCondicaoPagto(&erro_, &condicoes)) << erro_.GetMensagemErro();
    ASSERT_EQ(condicoes.GetQuantidade(), 1);
    const auto& c = condicoes.GetRef(0).GetDados();
    EXPECT_EQ(c.TipoDescAcresc, 2);
    EXPECT_EQ(c.PercentualDescAcresc, 35000);
    EXPECT_EQ(c.TipoAcrescimo, 2);
    EXPECT_EQ(c.TipoJuros, 1);
    EXPECT_EQ(c.AbaterEntrada, 1);
}

// Needs no base or session, hence no fixture. It ties the texts compiled into the code to those of
// the messages file, so a text must be changed in both.
TEST(VbIntegraMensagens, OwnCodesHaveTheirTextsInTheMessagesFile) {
    std::string arquivo;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(
        std::string(VB_SOURCE_DIR) + "/dados/zvqhmens.txt", &arquivo));
    for (uint32_t codigo = 91001; codigo <= 91017; ++codigo) {
        // Builds the whole line as the file has it: the code widened to six digits, as in 091001,
        // a blank, the text and the line end. Codes above 91017 are checked only if the bound of
        // the loop is raised.
        const std::string linha = "0" + std::to_string(codigo) + " " +
                                  velmo_erp::TextoErro(static_cast<velmo_erp::Erro>(codigo)) +
                                  "\r\n";
        EXPECT_NE(arquivo.find(linha), std::string::npos) << codigo;
    }
}

}  // namespace
