// ERP update run: a generated catalogue of 100,000 products (every tenth with
// six grade lines) and 50,000 clients imported into an empty base, then again
// unchanged. Shows the whole run, the product merge and the pointer update in
// microseconds per product, and the whole run against a plain copy of the
// same data files.
//
// Run by hand: bench_atualiza [products, default 100000] [clients, default
// 50000]. Everything lives in a private temporary folder under TMPDIR,
// removed at exit; the ERP is the SQLite stand-in, the facade the in-memory
// test back end.

#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "test/support/AcessoTeste.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace fs = std::filesystem;

// The steps of a run, one at a time.
struct AcessoAtualizaDadosVelmo {
    // These wrappers only forward and hand back the step's own status, so main can put a timer
    // around a single step. Main calls them in the order Copia, Abre, Produtos, Ponteiros, and the
    // later ones work on what the earlier ones left.
    static int32_t Copia(CQHAtualizaDadosVelmo& a) { return a.CopiarQHparaTransferencia(); }
    static long Abre(CQHAtualizaDadosVelmo& a, CQHArqBufferProdutoServico* b) {
        return a.AbreTransferencia(b, 'G');
    }
    static int32_t Produtos(CQHAtualizaDadosVelmo& a, CQHArqBufferProdutoServico* b,
                            const T_Lista<CQHVQDadosProdutoServico>& lista) {
        return a.AtualizaProdutoServicoGenerico(b, lista, 'P');
    }
    static int32_t Ponteiros(CQHAtualizaDadosVelmo& a) { return a.AtualizaPonteirosECF(0x0200); }
};

namespace {

// Has to stay equal to the company code inserted by CriaCatalogo and to the last part of the
// Empresas registry path written in main, as both spell the text out.
constexpr const char* kEmpresa = "BENCH";
// The bits add up to 0x0385. The last one, 0x0200, is also the value Ponteiros passes when that
// step is timed alone.
constexpr uint32_t kFlags = 0x0001 | 0x0004 | 0x0080 | 0x0100 | 0x0200;

// Microseconds on a clock that never goes back. The starting point is arbitrary, so only the
// difference of two calls means something.
double Agora() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// Runs one or several statements separated by semicolons, stopping at the first that fails. The
// message is allocated by SQLite, hence sqlite3_free, which accepts null.
bool Executa(sqlite3* db, const std::string& sql) {
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro) == SQLITE_OK) return true;
    std::fprintf(stderr, "sqlite: %s\n", erro ? erro : "?");
    sqlite3_free(erro);
    return false;
}

// Builds the whole ERP base in one transaction, which spares a disk sync per statement. The steps
// are chained with &&, so a failure skips everything after it, COMMIT included, and the result is
// false.
bool CriaCatalogo(const std::string& caminho, int produtos, int clientes) {
    sqlite3* db = nullptr;
    if (sqlite3_open(caminho.c_str(), &db) != SQLITE_OK) return false;
    // The counts are spliced into the SQL as the bound of a recursive counter that starts at 1.
    // The first row exists before the bound is tested, so a count of 0 still gives one row.
    // Product 10 gets code P0000010, unit value 10010 and grades 1 and 2; its grade lines run from
    // R0000010-11 to R0000010-32. A product without grades has one price row at its unit value, a
    // graded one has a row per grade line at 50000. With 100,000 products that makes 60,000 grade
    // lines and 150,000 price rows.
    const std::string n = std::to_string(produtos);
    const std::string m = std::to_string(clientes);
    const bool ok =
        Executa(db, "BEGIN") && velmo_erp::CriaEsquema(db) &&
        Executa(db,
                "INSERT INTO empresas VALUES (1, 'BENCH', 'Bench Ltda');"
                "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
                "VALUES (1, 1, '001', 'Matriz', '11222333000181');"
                "INSERT INTO unidades (id, codigo, descricao) VALUES (1, 'UN', 'Unidade');"
                "INSERT INTO grades (id) VALUES (1), (2);"
                "INSERT INTO grade_itens VALUES (1, 1, 'P', 'P'), (1, 2, 'M', 'M'), "
                "(1, 3, 'G', 'G'), (2, 1, 'BR', 'Branca'), (2, 2, 'PR', 'Preta');"
                "INSERT INTO tabelas_preco VALUES (1, 'P', 'TP01', 'Varejo');") &&
        Executa(db,
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n +
                    ") INSERT INTO produtos (id, tipo, codigo, referencia, codigo_barras, nome, "
                    "unidade_id, valor_unitario, ncm, grade1, grade2) SELECT i, 'P', "
                    "printf('P%07d', i), printf('R%07d', i), printf('789%09d', i), "
                    "printf('Produto de teste %d', i), 1, 10000 + i, '19021900', "
                    "CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, "
                    "CASE WHEN i % 10 = 0 THEN 2 ELSE 0 END FROM n;"
                    "INSERT INTO produto_icms SELECT id, 'SP', 'T', '00', 180000, 0, 0 FROM "
                    "produtos;"
                    "INSERT INTO produto_grades (produto_id, item1, item2, referencia) "
                    "SELECT p.id, t.t, c.c, printf('R%07d-%d%d', p.id, t.t, c.c) FROM produtos p, "
                    "(SELECT 1 AS t UNION SELECT 2 UNION SELECT 3) t, "
                    "(SELECT 1 AS c UNION SELECT 2) c WHERE p.grade1 = 1;"
                    "INSERT INTO tabela_preco_itens (tabela_id, produto_id, preco) "
                    "SELECT 1, id, valor_unitario FROM produtos WHERE grade1 = 0;"
                    "INSERT INTO tabela_preco_itens (tabela_id, produto_id, item1, item2, preco) "
                    "SELECT 1, produto_id, item1, item2, 50000 FROM produto_grades;") &&
        Executa(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        m +
                        ") INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa, cidade, "
                        "uf) SELECT i, printf('C%07d', i), printf('Cliente %d', i), "
                        "printf('%011d', i), 1, 'Sao Paulo', 'SP' FROM n;") &&
        Executa(db, "COMMIT");
    // Closing with the transaction still open rolls it back, so a failed build leaves no
    // half-filled catalogue.
    sqlite3_close(db);
    return ok;
}

// Looks only at the folder's top level: subfolders are neither entered nor counted.
uint64_t TamanhoDados(const std::string& pasta) {
    uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

// A plain copy of every data file of the folder, in microseconds.
double CopiaSimples(const std::string& origem, const std::string& destino) {
    // The folder is made before the clock starts, so the time covers only listing and copying.
    fs::create_directory(destino);
    const double inicio = Agora();
    for (const auto& e : fs::directory_iterator(origem)) {
        const std::string nome = e.path().filename().string();
        // rfind with position 0 can match only at the start of the name, so this is a prefix test:
        // files whose names don't begin with QH are left out of the copy.
        if (e.is_regular_file() && nome.rfind("QH", 0) == 0)
            fs::copy_file(e.path(), destino + "/" + nome, fs::copy_options::overwrite_existing);
    }
    return Agora() - inicio;
}

}  // namespace

int main(int argc, char** argv) {
    const int produtos = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int clientes = argc > 2 ? std::atoi(argv[2]) : 50000;
    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp ? tmp : "/tmp") + "/bench_atualiza.XXXXXX";
    // mkdtemp replaces the X's in place, so the string must be writable, and it holds the real
    // folder name only after this call.
    if (mkdtemp(modelo.data()) == nullptr) return 1;
    const std::string raiz = modelo;
    const std::string dados = raiz + "/dados";
    fs::create_directories(dados);
    fs::create_directories(raiz + "/inst");
    // Set ahead of the first Registro call, so that the settings below go to the private folder.
    setenv("VB_REGISTRY", (raiz + "/registro").c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", raiz + "/inst");
    // Names the company's data folder, the same one that is measured and copied at the end.
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\BENCH", "QH", dados);
    Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "Path",
                         std::string(VB_VBINTEGRA_DIR) + "/");
    // Must be the path given to CriaCatalogo below, or the import would look for another base.
    Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "BaseDados", raiz + "/velmo.db");
    Registro::GravaNumero(Colmeia::Maquina, velmo_erp::kChaveVelmo, "TempoEsperaBase", 0);

    // Only the two whole runs can turn this to 1. The statuses of the separately timed steps are
    // printed but don't reach the exit code.
    int status = 0;
    {
        CInstalaAcessoTeste acesso;
        acesso.Dados().DefineRegistro(0, CQHDadosMestre());
        std::printf("generating %d products and %d clients...\n", produtos, clientes);
        if (!CriaCatalogo(raiz + "/velmo.db", produtos, clientes)) return 1;

        auto run = [&](const char* titulo) {
            // A new object for each run, initialised before the clock starts, so nothing held in
            // memory by the first run helps the second.
            CQHAtualizaDadosVelmo a;
            a.Inicializa(kEmpresa, 0, 1);
            const double inicio = Agora();
            const int32_t r = a.AtualizaDados(kFlags);
            const double us = Agora() - inicio;
            std::printf("%-28s %10.0f ms  %7.1f us/product  (status %d)\n", titulo, us / 1000,
                        us / produtos, r);
            if (r != 0) status = 1;
            return us;
        };
        // The order matters: this run fills the base that the next one finds unchanged.
        run("whole run, empty base");
        const double segunda = run("whole run, unchanged");

        // The product merge and the pointer update on their own, over the
        // transfer copies of the imported base.
        CQHAtualizaDadosVelmo a;
        a.Inicializa(kEmpresa, 0, 1);
        // Clears earlier transfer files first, so the steps below start from copies freshly made
        // by Copia.
        ApagaArquivosTransferencia(kEmpresa, false, true);
        AcessoAtualizaDadosVelmo::Copia(a);
        CConexaoVelmo conexao;
        CQHDadosErro erro;
        conexao.Inicializa(&erro, a.GetDadosInicializa());
        double inicio = Agora();
        T_Lista<CQHVQDadosProdutoServico> lista;
        // The list is fetched once, under its own timer, and then handed to the merge, which keeps
        // the ERP query out of the merge's figure.
        conexao.GetListaProduto(&erro, &lista);
        const double lista_us = Agora() - inicio;
        double produtos_us = 0;
        int32_t rp = 0;
        {
            CQHArqBufferProdutoServico buffer;
            // A non-zero status from opening skips the merge and is printed in its place; the
            // merge time is then close to zero.
            rp = static_cast<int32_t>(AcessoAtualizaDadosVelmo::Abre(a, &buffer));
            inicio = Agora();
            if (rp == 0) rp = AcessoAtualizaDadosVelmo::Produtos(a, &buffer, lista);
            // Taken before the block ends, so the buffer's destruction isn't counted. The buffer
            // is gone by the time the pointer update starts.
            produtos_us = Agora() - inicio;
        }
        inicio = Agora();
        const int32_t rt = AcessoAtualizaDadosVelmo::Ponteiros(a);
        const double ponteiros_us = Agora() - inicio;
        ApagaArquivosTransferencia(kEmpresa, false, true);
        std::printf("ERP product list alone        %7.1f us/product\n", lista_us / produtos);
        std::printf("product merge (list fetched)  %7.1f us/product  (status %d)\n",
                    produtos_us / produtos, rp);
        std::printf("pointer update, copies made   %7.1f us/product  (status %d)\n",
                    ponteiros_us / produtos, rt);

        // The copy goes beside the data folder, not inside it, so it doesn't add to the size
        // printed next.
        const double copia = CopiaSimples(dados, raiz + "/copia");
        std::printf("plain copy of %.1f MB          %10.0f ms\n", TamanhoDados(dados) / 1e6,
                    copia / 1000);
        // Both values are in microseconds, so the ratio has no unit: 3,000,000 over 200,000 prints
        // 15.0.
        std::printf("whole unchanged run / plain copy: %.1f\n", segunda / copia);
    }
    // Comes after the inner block, so the connection, the update object and the test back end are
    // destroyed before their files are removed.
    fs::remove_all(raiz);
    return status;
}
