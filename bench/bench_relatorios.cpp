// Data reports over a month of coupons made by CConstrutorBaseBench (default
// 30,000 coupons over 30 days): the issued-coupons report with its items
// (CFE) and the total-sales report by product (TVE), each run by the report
// server object on the server program's session back end, with the ERP
// stand-in's report generator writing the file (its per-call journal off),
// for one day and for the month, each in its own child. Shows CPU per
// coupon, the file's size and the peak resident memory of the process.
// Goals: under 1 ms a coupon; TVE's peak memory the same for the day and the
// month (it grows with its groups, the products, not with the coupons).
//
// Run by hand: bench_relatorios [coupons, default 30000]. The base lives in
// a private folder under TMPDIR, removed at exit.

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ConstrutorBaseBench.h"
#include "plataforma/Registro.h"
#include "simuladores/erp/DemoVelmoRelatorios.h"
#include "test/support/EscritorCadastrosVelmo.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/fiscais/ServidorRelatorios.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

double CPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The nine reports' definitions in the ERP base; TVE keeps only its product
// fields, so that it groups by product alone.
bool DefineRelatorios(const std::string& base) {
    sqlite3* db = nullptr;
    const bool ok =
        sqlite3_open(base.c_str(), &db) == SQLITE_OK && velmo_erp::PreencheRelatorios(db) &&
        sqlite3_exec(db, "DELETE FROM relatorio_campos WHERE codigo = 'TVE' AND campo < 200",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// User 1 as a supervisor, who may run every report on every branch.
void Supervisor(const std::string& pasta) {
    escritor_velmo::GravaUsuarios(pasta, {{1, "CAIXA", "CAIXA BENCH", {1}, 1, 0, ""}});
}

int Gera(const char* codigo, uint32_t inicio, uint32_t fim, uint64_t cupons, const char* rotulo) {
    const double cpu0 = CPU();
    CServidorRelatorios servidor;
    if (const long r = servidor.Inicializa(CConstrutorBaseBench::kEmpresa, 1, 1); r < 0) {
        std::fprintf(stderr, "bench_relatorios: report server not started (0x%08X)\n",
                     static_cast<unsigned>(r));
        return 1;
    }
    const std::string nome = std::string(codigo) + "_" + rotulo + ".txt";
    long r = 0;
    if (std::string(codigo) == "CFE") {
        _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS f{};
        f.PonteiroFilial = 1;
        f.DataMovimentacaoInicial = inicio;
        f.DataMovimentacaoFinal = fim;
        r = servidor.RelatorioCuponsEmitidos(nome, "Bench", codigo, f);
    } else {
        _REG_QH_FILTRO_REL_TOTAL_VENDASPS f{};
        f.PonteiroFilial = 1;
        f.DataInicial = inicio;
        f.DataFinal = fim;
        r = servidor.RelatorioTotalVendas(nome, "Bench", codigo, f);
    }
    if (r != 0) {
        const CQHDadosErro& e = *servidor.GetConexoes()->GetUltimoErro();
        std::fprintf(stderr, "bench_relatorios: %s %s answered %ld (refusal %u, 0x%08X %u)\n",
                     codigo, rotulo, r, servidor.GetMensagemRecusa(),
                     static_cast<unsigned>(e.GetHr()), e.GetCodigoErro());
        return 1;
    }
    const double cpu = CPU() - cpu0;
    const std::string caminho =
        CServidorRelatorios::CaminhoRelatorio(CConstrutorBaseBench::kEmpresa, nome);
    const auto tamanho = std::filesystem::file_size(caminho);
    std::filesystem::remove(caminho);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("%s %-6s %7llu coupons: CPU %.3f ms a coupon, file %.1f MiB, peak %.1f MiB\n",
                codigo, rotulo, static_cast<unsigned long long>(cupons),
                cupons ? cpu * 1e3 / cupons : 0.0, tamanho / 1048576.0, uso.ru_maxrss / 1024.0);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t cupons = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
    constexpr uint32_t kDias = 30;
    const char* tmp = std::getenv("TMPDIR");
    std::string raiz = std::string(tmp ? tmp : "/tmp") + "/bench_relatorios.XXXXXX";
    if (::mkdtemp(raiz.data()) == nullptr) return 1;
    const std::string pasta = raiz + "/empresa";
    setenv("VB_REGISTRY", (raiz + "/registro").c_str(), 1);
    // The report files go to the server's temporary folder: keep it inside.
    setenv("TMPDIR", raiz.c_str(), 1);
    if (!CConstrutorBaseBench::RegistraEmpresa(raiz, pasta) ||
        !DefineRelatorios(raiz + "/velmo.db") ||
        !CConstrutorBaseBench::Constroi(pasta, cupons, kDias)) {
        std::fprintf(stderr, "bench_relatorios: the base could not be written\n");
        std::filesystem::remove_all(raiz);
        return 1;
    }
    Supervisor(pasta);
    ::sync();
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int resultado = 0;
    const uint32_t primeiro = CConstrutorBaseBench::kPrimeiroDia;
    const uint32_t ultimo = primeiro + kDias - 1;
    const struct {
        const char* codigo;
        uint32_t inicio, fim;
        uint64_t cupons;
        const char* rotulo;
    } casos[] = {{"CFE", primeiro, primeiro, cupons / kDias, "day"},
                 {"CFE", primeiro, ultimo, cupons, "month"},
                 {"TVE", primeiro, primeiro, cupons / kDias, "day"},
                 {"TVE", primeiro, ultimo, cupons, "month"}};
    for (const auto& c : casos) {
        if (resultado != 0) break;
        // Each report in its own child, so that each peak is its own.
        const pid_t filho = ::fork();
        if (filho == 0) _exit(Gera(c.codigo, c.inicio, c.fim, c.cupons, c.rotulo));
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) resultado = 1;
    }
    CQHAcesso::DefineFabricaBackEnd({});
    std::filesystem::remove_all(raiz);
    return resultado;
}
