#include "vbnucleo/integracao/ConexaoVelmo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

// Every block of the ERP records is an array new; counting the live ones shows
// whether the binding released all that the fake library handed out.
namespace {
std::atomic<long> g_blocosVivos{0};
}

// Replaces the array form for the whole program. Storage of std::string and std::vector comes from
// plain operator new through std::allocator and so stays out of the count.
void* operator new[](std::size_t tamanho) {
    // malloc(0) may return null, which would look like exhausted memory here, so an empty array
    // takes one byte.
    void* bloco = std::malloc(tamanho == 0 ? 1 : tamanho);
    if (bloco == nullptr) throw std::bad_alloc();
    ++g_blocosVivos;
    return bloco;
}
void operator delete[](void* bloco) noexcept {
    // Deleting null is legal and had no matching increment; counting it would push the balance
    // below the true number.
    if (bloco == nullptr) return;
    --g_blocosVivos;
    std::free(bloco);
}
// The compiler may choose the sized form; forwarding keeps the decrement in one place, so a block
// is counted out once.
void operator delete[](void* bloco, std::size_t) noexcept { operator delete[](bloco); }
// The records' lists are allocated with the nothrow form: it must take its
// block from the same place, or the delete above frees what it never gave.
void* operator new[](std::size_t tamanho, const std::nothrow_t&) noexcept {
    // The function is noexcept, so a bad_alloc that escaped would end the program; it becomes the
    // null that nothrow callers test for.
    try {
        return operator new[](tamanho);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Called when a constructor throws inside a nothrow array new; without it that block would bypass
// the count.
void operator delete[](void* bloco, const std::nothrow_t&) noexcept { operator delete[](bloco); }

namespace {

const char* kChaveVelmo = "SOFTWARE\\ZV Revevuvo\\Velmo Empresarial";

// Gives each test its own registry file and points it at the "completo" variant. A test that needs
// another variant calls Aponta again before its first operation, because operations bind the
// library on demand.
class CConexaoVelmoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Aponta, so that the Path value lands in this test's own file. The last
        // argument lets it replace a value already in the environment.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Aponta("completo");
    }
    // The variable names a file inside pasta_, which is destroyed after TearDown, so it must not
    // stay set.
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // The binding refuses relative paths, so VB_VELMO_FALSO_DIR has to be absolute. The variant is
    // a folder name below it, closed by a slash.
    void Aponta(const std::string& variante) {
        PoePath(std::string(VB_VELMO_FALSO_DIR) + "/" + variante + "/");
    }
    // ASSERT_TRUE returns from this function alone: a failed write marks the test as failed, but
    // the caller still runs on.
    static void PoePath(const std::string& path) {
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveVelmo, "Path", path));
    }
    // The numbers are chosen to be recognised later: session 42 comes back as the first session
    // word and user 5 in the low half of the second. The company "FALSO" is accepted, "OUTRA"
    // refused.
    static CQHDadosInicializa Sessao(const std::string& empresa = "FALSO") {
        CQHDadosInicializa ini;
        ini.SetEmpresa(empresa);
        ini.SetUsuario(5);
        ini.SetNumeroSessao(42);
        return ini;
    }

    PastaTemporaria pasta_;
};

// One row of the table: a library variant, the operation run on it and the expected outcome. A row
// with ok false and both codes 0 is a refused session, which leaves no error behind.
struct Caso {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* nome;
    const char* variante;  // nullptr: a folder without the library
    // Compared as text in Executa; a new operation needs a branch there as well.
    const char* operacao;
    bool ok;
    int32_t hr;
    uint32_t codigo;
};

// Binding fails before the operation's own entry is sought, so codes 4 to 7 name a missing session
// entry point whatever was called. Code 8 has two sources: version 4 refused while binding, or the
// library version check that GetEmpresas and GetListaProduto make and GetListaEmissorECF does not.
// With only the operation's entry missing, the code is the operation's own, such as 368351. A
// failed list call ORs the ERP code into 0x80040000: 91042 is 0x163A2, giving 0x800563A2, so codes
// above 65535 spill into the upper half.
const Caso kCasos[] = {
    {"Ausente_Inicializa", nullptr, "Inicializa", false, HR_VELMO_BIBLIOTECA_AUSENTE, 2},
    {"Ausente_Versionada", nullptr, "GetEmpresas", false, HR_VELMO_BIBLIOTECA_AUSENTE, 2},
    {"Ausente_SemVersao", nullptr, "GetListaEmissorECF", false, HR_VELMO_BIBLIOTECA_AUSENTE, 2},
    {"SemVerifica", "FALSO_SEM_VERIFICA", "Inicializa", false, HR_VELMO_ENTRADA_AUSENTE, 7},
    {"Recusa4_Inicializa", "FALSO_RECUSA_4", "Inicializa", false, HR_VELMO_ENTRADA_AUSENTE, 8},
    {"Recusa4_Operacao", "FALSO_RECUSA_4", "GetListaEmissorECF", false, HR_VELMO_ENTRADA_AUSENTE,
     8},
    {"SemInicializa", "FALSO_SEM_INICIALIZA", "Inicializa", false, HR_VELMO_ENTRADA_AUSENTE, 4},
    {"SemFinaliza", "FALSO_SEM_FINALIZA", "GetEmpresas", false, HR_VELMO_ENTRADA_AUSENTE, 5},
    {"SemGenerico", "FALSO_SEM_GENERICO", "Inicializa", false, HR_VELMO_ENTRADA_AUSENTE, 6},
    {"SemVersaoDll_Inicializa", "FALSO_SEM_VERSAODLL", "Inicializa", true, 0, 0},
    {"SemVersaoDll_Versionada", "FALSO_SEM_VERSAODLL", "GetEmpresas", false,
     HR_VELMO_ENTRADA_AUSENTE, 8},
    {"SemVersaoDll_SemVersao", "FALSO_SEM_VERSAODLL", "GetListaEmissorECF", true, 0, 0},
    {"SemEntradas_Empresas", "FALSO_SEM_ENTRADAS", "GetEmpresas", false, HR_VELMO_ENTRADA_AUSENTE,
     3},
    {"SemEntradas_Usuarios", "FALSO_SEM_ENTRADAS", "GetListaUsuarios", false,
     HR_VELMO_ENTRADA_AUSENTE, 368351},
    {"SemEntradas_Emissor", "FALSO_SEM_ENTRADAS", "GetListaEmissorECF", false,
     HR_VELMO_ENTRADA_AUSENTE, 369691},
    {"SemEntradas_Lote", "FALSO_SEM_ENTRADAS", "GetListaLoteEstoque", false,
     HR_VELMO_ENTRADA_AUSENTE, 392910},
    {"SemEntradas_Integra", "FALSO_SEM_ENTRADAS", "IntegraCupomFiscal", false,
     HR_VELMO_ENTRADA_AUSENTE, 383252},
    {"Falha_Inicializa", "FALSO_FALHA", "Inicializa", false, 0, 0},
    {"Falha_Lista", "FALSO_FALHA", "GetListaUsuarios", false,
     static_cast<int32_t>(0x80040000 | 91042), 91042},
    {"Falha_Integra", "FALSO_FALHA", "IntegraCupomFiscal", false, HR_VELMO_INTEGRACAO_RECUSADA, 0},
    {"Falha_Consulta", "FALSO_FALHA", "GetDadosAtoCotepe", false, HR_VELMO_CONSULTA_RECUSADA,
     91042},
    {"SemEntradas_Equipamentos", "FALSO_SEM_ENTRADAS", "GetListaEquipamentos", false,
     HR_VELMO_ENTRADA_AUSENTE, 0},
    {"SemEntradas_Produto", "FALSO_SEM_ENTRADAS", "GetListaProduto", false,
     HR_VELMO_ENTRADA_AUSENTE, 368440},
    {"SemVersaoDll_Produto", "FALSO_SEM_VERSAODLL", "GetListaProduto", false,
     HR_VELMO_ENTRADA_AUSENTE, 8},
    {"Completo_Produto", "completo", "GetListaProduto", true, 0, 0},
    {"Completo_Equipamentos", "completo", "GetListaEquipamentos", true, 0, 0},
    {"Completo_AtoCotepe", "completo", "GetDadosAtoCotepe", true, 0, 0},
    {"Completo_Usuarios", "completo", "GetListaUsuarios", true, 0, 0},
    {"Completo_Razao", "completo", "GetRazaoSocial", true, 0, 0},
    {"Vazio_Usuarios", "FALSO_VAZIO", "GetListaUsuarios", true, 0, 0},
};

// Turns a row's text into a call. The result objects are local, so what they took over is freed
// before the caller counts blocks.
bool Executa(CConexaoVelmo& conexao, const std::string& operacao, CQHDadosErro* erro,
             const CQHDadosInicializa& sessao) {
    if (operacao == "Inicializa") return conexao.Inicializa(erro, sessao);
    if (operacao == "GetEmpresas") {
        T_Lista<CQHVQDadosEmpresa> lista;
        return conexao.GetEmpresas(erro, &lista);
    }
    if (operacao == "GetListaUsuarios") {
        T_Lista<CQHVQDadosUsuario> lista;
        return conexao.GetListaUsuarios(erro, &lista);
    }
    if (operacao == "GetListaEmissorECF") {
        T_Lista<CQHVQDadosEmissorECF> lista;
        return conexao.GetListaEmissorECF(erro, &lista);
    }
    if (operacao == "GetListaLoteEstoque") {
        T_Lista<CQHVQDadosKeyLoteEstoque> chaves;
        // A default key keeps the list from being empty; the one row that uses this operation
        // expects the entry point lookup to fail.
        chaves.Adiciona(CQHVQDadosKeyLoteEstoque());
        T_Lista<CQHVQDadosLoteEstoque> lotes;
        return conexao.GetListaLoteEstoque(erro, chaves, &lotes);
    }
    if (operacao == "GetRazaoSocial") {
        CQHVQDadosInicializacaoIn in;
        // Gives the input a list of its own, so the block count covers that as well.
        in.AdicionaControle(1);
        CQHVQDadosInicializacaoOut out;
        return conexao.GetRazaoSocial(erro, in, &out);
    }
    if (operacao == "GetListaProduto") {
        T_Lista<CQHVQDadosProdutoServico> lista;
        return conexao.GetListaProduto(erro, &lista);
    }
    if (operacao == "GetListaEquipamentos") {
        T_Lista<CQHVQDadosEquipamento> lista;
        return conexao.GetListaEquipamentos(erro, &lista);
    }
    if (operacao == "GetDadosAtoCotepe") {
        CQHVQDadosAtoCotepe dados;
        return conexao.GetDadosAtoCotepe(erro, 1, &dados);
    }
    if (operacao == "IntegraCupomFiscal") {
        // Error entries handed back would belong to the caller, and nothing releases them here; a
        // row whose library returns some would need that added.
        REG_VQQH_PAR_LISTA erros{};
        return conexao.IntegraCupomFiscal(erro, nullptr, &erros);
    }
    // Without this, an unknown name would return false with a clear record, exactly what the
    // Falha_Inicializa row expects, and a typing error could pass.
    ADD_FAILURE() << operacao;
    return false;
}

class CConexaoVelmoCasos : public CConexaoVelmoTeste, public ::testing::WithParamInterface<Caso> {};

TEST_P(CConexaoVelmoCasos, ResultCodeAndCodeOfEachFakeLibrary) {
    const Caso& caso = GetParam();
    if (caso.variante == nullptr) {
        // An absolute, existing folder with no library in it, so the row tests absence and not the
        // refusal of relative paths.
        PoePath(pasta_.Caminho() + "/");
    } else {
        Aponta(caso.variante);
    }
    CQHDadosErro erro;
    const long antes = g_blocosVivos;
    bool ok = false;
    {
        // The inner scope destroys the connection, and with it the loaded library, before the
        // second count.
        CConexaoVelmo conexao;
        ok = Executa(conexao, caso.operacao, &erro, Sessao());
    }
    // Read ahead of the checks, so nothing they allocate can enter the comparison.
    const long depois = g_blocosVivos;
    EXPECT_EQ(ok, caso.ok);
    EXPECT_EQ(erro.GetHr(), caso.hr);
    EXPECT_EQ(erro.GetCodigoErro(), caso.codigo);
    EXPECT_EQ(depois, antes) << "blocks left unreleased";
}

// Names each instance after its row, so a failure shows SemVerifica instead of an index.
INSTANTIATE_TEST_SUITE_P(Tabela, CConexaoVelmoCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The relative path ends in the folder of the working variant, so a loader that resolved it or
// searched elsewhere might find a library. Both paths must give the same code 2 as an absent file.
TEST_F(CConexaoVelmoTeste, RelativeOrEmptyPathIsAMissingLibrary) {
    for (const std::string& path : {std::string("velmo_falso/completo/"), std::string()}) {
        PoePath(path);
        CConexaoVelmo conexao;
        CQHDadosErro erro;
        EXPECT_FALSE(conexao.CarregaDll(&erro)) << path;
        EXPECT_EQ(erro.GetHr(), HR_VELMO_BIBLIOTECA_AUSENTE);
        EXPECT_EQ(erro.GetCodigoErro(), 2u);
    }
}

TEST_F(CConexaoVelmoTeste, InicializaFillsTheSessionAndRebindsABoundObject) {
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    ASSERT_TRUE(conexao.Inicializa(&erro, Sessao()));
    EXPECT_EQ(conexao.GetSessao(0), 42u);
    // User 5 sits in the low half, which shows that the record's user reached the library.
    EXPECT_EQ(conexao.GetSessao(1), 0xA5A50005u);
    // The second call meets a bound object, which has to be unbound first and end up bound once
    // more.
    ASSERT_TRUE(conexao.Inicializa(&erro, Sessao()));
    EXPECT_TRUE(conexao.Carregada());
    EXPECT_TRUE(conexao.Finaliza(&erro));
    EXPECT_FALSE(conexao.Carregada());
    // Finaliza must zero the session words too, or a later operation would send those of a closed
    // session.
    EXPECT_EQ(conexao.GetSessao(0), 0u);
}

// Callers have to test the return value: after a refusal the result code is 0, just as after
// success.
TEST_F(CConexaoVelmoTeste, RefusedSessionLeavesTheErrorRecordClear) {
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    EXPECT_FALSE(conexao.Inicializa(&erro, Sessao("OUTRA")));
    EXPECT_EQ(erro.GetHr(), 0);
}

TEST_F(CConexaoVelmoTeste, NestedListsAreTakenOverAndEveryBlockReleased) {
    const long antes = g_blocosVivos;
    {
        CConexaoVelmo conexao;
        CQHDadosErro erro;
        T_Lista<CQHVQDadosUsuario> usuarios;
        // No Inicializa came before: the operation binds the library itself and runs with zero
        // session words.
        ASSERT_TRUE(conexao.GetListaUsuarios(&erro, &usuarios));
        ASSERT_EQ(usuarios.GetQuantidade(), 2);
        // The second element is read on purpose, since a wrong record size would shift it while
        // the first still looked right. The nested branch list is checked at its second entry for
        // the same reason.
        EXPECT_EQ(usuarios.GetRef(1).GetApelido(), "BETO");
        ASSERT_EQ(usuarios.GetRef(1).GetQuantidadeFilialAtiva(), 2);
        EXPECT_EQ(usuarios.GetRef(1).GetFilialAtiva(1).GetPonteiroFilial(), 11u);

        T_Lista<CQHVQDadosEmissorECF> emissores;
        ASSERT_TRUE(conexao.GetListaEmissorECF(&erro, &emissores));
        ASSERT_EQ(emissores.GetQuantidade(), 1);
        EXPECT_EQ(emissores.GetRef(0).GetNumeroSerial(), "FALSO000001");
        EXPECT_EQ(emissores.GetRef(0).GetQuantidadeAliquota(), 2);
    }
    EXPECT_EQ(g_blocosVivos, antes);
}

// Covers records that mix texts with nested lists, and a single record answered without a list
// around it. Both paths have to release the inner blocks as well as the outer one.
TEST_F(CConexaoVelmoTeste, RecordsWithTextsAndListsAreTakenOver) {
    const long antes = g_blocosVivos;
    {
        CConexaoVelmo conexao;
        CQHDadosErro erro;
        T_Lista<CQHVQDadosProdutoServico> produtos;
        ASSERT_TRUE(conexao.GetListaProduto(&erro, &produtos));
        ASSERT_EQ(produtos.GetQuantidade(), 2);
        EXPECT_EQ(produtos.GetRef(1).GetNomeProdutoServico(), "Feijao");
        EXPECT_EQ(produtos.GetRef(0).GetQuantidadeICMS(), 1);
        EXPECT_EQ(produtos.GetRef(0).GetQuantidadeComposicao(), 2);

        T_Lista<CQHVQDadosEquipamento> equipamentos;
        ASSERT_TRUE(conexao.GetListaEquipamentos(&erro, &equipamentos));
        ASSERT_EQ(equipamentos.GetQuantidade(), 1);
        EXPECT_EQ(equipamentos.GetRef(0).GetDescricao(), "Balcao refrigerado");

        CQHVQDadosAtoCotepe dados;
        ASSERT_TRUE(conexao.GetDadosAtoCotepe(&erro, 1, &dados));
        EXPECT_EQ(dados.GetQuantidadeContribuinte(), 2);
    }
    EXPECT_EQ(g_blocosVivos, antes);
}

// A refused query keeps the ERP's code and text but sets the server code to 0, where a failed list
// call passes on the ERP's 77. Its result code 2067 is positive, unlike the binding's other codes,
// so a test for negative values would miss it.
TEST_F(CConexaoVelmoTeste, RefusedQueryKeepsTheErpCodeWithServerCodeZero) {
    Aponta("FALSO_FALHA");
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    CQHVQDadosAtoCotepe dados;
    EXPECT_FALSE(conexao.GetDadosAtoCotepe(&erro, 1, &dados));
    EXPECT_EQ(erro.GetHr(), HR_VELMO_CONSULTA_RECUSADA);
    EXPECT_EQ(erro.GetCodigoErro(), 91042u);
    EXPECT_EQ(erro.GetCodigoServidor(), 0u);
    EXPECT_EQ(erro.GetMensagemErro(), "Recusado pelo falso.");
}

TEST_F(CConexaoVelmoTeste, CountZeroEmptiesTheCallersListAndSucceeds) {
    Aponta("FALSO_VAZIO");
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosUsuario> usuarios;
    // Filled beforehand, so a count of 0 proves that the call emptied the list and did not merely
    // leave it alone.
    usuarios.Adiciona(CQHVQDadosUsuario());
    EXPECT_TRUE(conexao.GetListaUsuarios(&erro, &usuarios));
    EXPECT_EQ(usuarios.GetQuantidade(), 0);
    T_Lista<unsigned char> logo;
    logo.Adiciona(9);
    EXPECT_TRUE(conexao.GetLogoFilial(&erro, 1, &logo));
    EXPECT_EQ(logo.GetQuantidade(), 0);
}

TEST_F(CConexaoVelmoTeste, FailedListCallLeavesTheListEmptyWithTheErpError) {
    Aponta("FALSO_FALHA");
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosEmissorECF> emissores;
    // The old element must be gone even though the call fails, or a caller could take stale data
    // for an answer.
    emissores.Adiciona(CQHVQDadosEmissorECF());
    EXPECT_FALSE(conexao.GetListaEmissorECF(&erro, &emissores));
    EXPECT_EQ(emissores.GetQuantidade(), 0);
    EXPECT_EQ(erro.GetCodigoServidor(), 77u);
    EXPECT_EQ(erro.GetCampoErro(), 3);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kErro);
    EXPECT_EQ(erro.GetMensagemErro(), "Recusado pelo falso.");
}

// The server code 1153 belongs to this hand-over and does not come from the ERP, whose failed list
// call on the same variant reports 77. The error code stays 0, as details travel in the entries
// list.
TEST_F(CConexaoVelmoTeste, RefusedHandOverGivesItsServerCode) {
    Aponta("FALSO_FALHA");
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    REG_VQQH_PAR_LISTA erros{};
    EXPECT_FALSE(conexao.IntegraCupomFiscal(&erro, nullptr, &erros));
    EXPECT_EQ(erro.GetHr(), HR_VELMO_INTEGRACAO_RECUSADA);
    EXPECT_EQ(erro.GetCodigoServidor(), 1153u);
}

TEST_F(CConexaoVelmoTeste, RazaoSocialDropsTheControlList) {
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    CQHVQDadosInicializacaoIn in;
    // The 9 is expected back in the answer, which shows that the input record reached the library.
    in.SetNumeroSessao(9);
    CQHVQDadosInicializacaoOut out;
    // An entry placed beforehand has to disappear, since the answer replaces the output object's
    // control list with an empty one.
    out.AdicionaControle(1);
    ASSERT_TRUE(conexao.GetRazaoSocial(&erro, in, &out));
    EXPECT_EQ(out.GetRazaoSocial(), "Falso Comercio Ltda");
    EXPECT_EQ(out.GetNumeroSessao(), 9);
    EXPECT_EQ(out.GetQuantidadeControle(), 0);
}

TEST_F(CConexaoVelmoTeste, LoginTakesTheAnswerAndReleasesTheSentBranches) {
    const long antes = g_blocosVivos;
    {
        CConexaoVelmo conexao;
        CQHDadosErro erro;
        CQHVQDadosUsuario usuario;
        usuario.SetApelido("ANA");
        usuario.SetSenha("segredo");
        CQHVQDadosUsuarioFilial filial;
        // Sends one default branch. The answer also holds one, with key 3, so the count of 1 shows
        // that the list was replaced and not appended to.
        usuario.AdicionaFilialAtiva(filial);
        ASSERT_TRUE(conexao.FazLogin(&erro, &usuario));
        EXPECT_EQ(usuario.GetPonteiroUsuario(), 7u);
        EXPECT_EQ(usuario.GetSenha(), "");
        ASSERT_EQ(usuario.GetQuantidadeFilialAtiva(), 1);
        EXPECT_EQ(usuario.GetFilialAtiva(0).GetPonteiroFilial(), 3u);

        // The first answer blanked the password, so it has to be set again before each login.
        usuario.SetSenha("errada");
        EXPECT_FALSE(conexao.FazLogin(&erro, &usuario));
        // The 7 of the earlier login must not survive a refusal, or the object would still look
        // logged in.
        EXPECT_EQ(usuario.GetPonteiroUsuario(), 0u);
    }
    EXPECT_EQ(g_blocosVivos, antes);
}

// A short code such as "FALSO" passes unchanged, while the second arrives with exactly 23
// characters.
TEST_F(CConexaoVelmoTeste, CompanyCodesAreCutTo23Characters) {
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosEmpresa> empresas;
    ASSERT_TRUE(conexao.GetEmpresas(&erro, &empresas));
    ASSERT_EQ(empresas.GetQuantidade(), 2);
    EXPECT_EQ(empresas.GetRef(0).GetEmpresa(), "FALSO");
    EXPECT_EQ(empresas.GetRef(1).GetEmpresa(), std::string(23, 'X'));
}

TEST_F(CConexaoVelmoTeste, AnswersAndReturnedTexts) {
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    std::string resposta;
    ASSERT_TRUE(conexao.ImprimeDAV(&erro, nullptr, &resposta));
    // The longest answer allowed: all 260 characters must arrive, with none given up for a
    // terminating zero.
    EXPECT_EQ(resposta, std::string(260, 'D'));
    std::string nome;
    ASSERT_TRUE(conexao.GeraArquivoCotepe0908(&erro, nullptr, nullptr, &nome));
    EXPECT_EQ(nome, "COTEPE.TXT");
    T_Lista<unsigned char> logo;
    ASSERT_TRUE(conexao.GetLogoFilial(&erro, 4, &logo));
    ASSERT_EQ(logo.GetQuantidade(), 3);
    // The first byte repeats the branch asked for, which proves that the argument arrived; the
    // balance's branch 2 and the lot's 31 below do the same for their calls.
    EXPECT_EQ(logo.Get(0), 4);
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    ASSERT_TRUE(conexao.GetListaSaldoEstoque(&erro, 2, 600, &saldos));
    ASSERT_EQ(saldos.GetQuantidade(), 1);
    EXPECT_EQ(saldos.GetRef(0).GetPonteiroFilial(), 2);
    T_Lista<CQHVQDadosKeyLoteEstoque> chaves;
    CQHVQDadosKeyLoteEstoque chave;
    chave.SetPonteiroLote(31);
    chaves.Adiciona(chave);
    T_Lista<CQHVQDadosLoteEstoque> lotes;
    ASSERT_TRUE(conexao.GetListaLoteEstoque(&erro, chaves, &lotes));
    ASSERT_EQ(lotes.GetQuantidade(), 1);
    EXPECT_EQ(lotes.GetRef(0).GetLoteNumeroDias(), 31);
}

TEST_F(CConexaoVelmoTeste, AdicionaStringSendsLengthPlusOneAndTheZero) {
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    // Needed here although operations bind by themselves: the server code checked below is the
    // second session word, which would be 0 without a session.
    ASSERT_TRUE(conexao.Inicializa(&erro, Sessao()));
    // The call is meant to fail, because the error record is how the library shows what it
    // received: size as code, presence of the zero as field, bytes as message. Size 0 with "Linha"
    // sends 5 + 1 = 6 bytes, hence 6, 1 and the whole text.
    EXPECT_FALSE(conexao.AdicionaStringGerador(&erro, "Linha", 0));
    EXPECT_EQ(erro.GetCodigoErro(), 6u);
    EXPECT_EQ(erro.GetCampoErro(), 1);
    EXPECT_EQ(erro.GetMensagemErro(), "Linha");
    EXPECT_EQ(erro.GetCodigoServidor(), 0xA5A50005u) << "only the second word is passed";
    // A given length cuts the text, with no room for its zero.
    EXPECT_FALSE(conexao.AdicionaStringGerador(&erro, "Linha", 3));
    EXPECT_EQ(erro.GetCodigoErro(), 3u);
    EXPECT_EQ(erro.GetCampoErro(), 0);
    EXPECT_EQ(erro.GetMensagemErro(), "Lin");
}

}  // namespace
