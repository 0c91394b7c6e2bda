// Coupon export file and movement-per-ECF file over a month of coupons made
// by CConstrutorBaseBench (default 30,000 coupons over 30 days): the export
// of the month with every coupon, item and payment field (codes 0 to 67),
// with fixed widths and separated by ";", and with only the fields of the
// coupon's own lists; the printer's signed movement file of the month. Each
// file in its own child. Shows CPU per coupon, the file's size and the peak
// resident memory of the process. Goals: under 1 ms a coupon; peak memory
// under twice the file plus 64 MiB.
//
// Run by hand: bench_exportacao [coupons, default 30000]. The base lives in a
// private folder under TMPDIR, removed at exit.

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
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoCupom.h"
#include "vbnucleo/fiscais/QHGeradorArquivoMovimentoECF.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

double CPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Fields that need no record but the coupon's own lists.
bool SoCupom(uint32_t codigo) {
    return codigo <= 15 || (codigo >= 25 && codigo <= 28) || (codigo >= 31 && codigo <= 50) ||
           codigo >= 63;
}

// Every field of the coupon export (or only those of the coupon's own
// lists): values with 2 decimals and the comma, dates as dd/mm/yyyy, times
// as hh:mm:ss.
CQHDadosExportacao Configuracao(char separador, bool soCupom) {
    CQHDadosExportacao e;
    e.SetCodigo(separador ? "BENCHD" : "BENCHF");
    e.SetSeparador(separador);
    for (uint32_t codigo = 0; codigo <= CQHGeradorArquivoExportacaoCupom::kUltimoCampo; ++codigo) {
        if (soCupom && !SoCupom(codigo)) continue;
        CQHDadosExportacaoCampo c;
        c.SetCampo(codigo);
        c.SetTamanho(14);
        c.SetDecimais(2);
        c.SetVirgula(1);
        const bool data = codigo == 2 || codigo == 3 || codigo == 67;
        c.SetFormatoDataHora(data ? 2 : 5);
        c.SetSeparadorDataHora(data ? '/' : ':');
        e.AdicionaCampo(c);
    }
    return e;
}

void Mostra(const char* rotulo, uint64_t cupons, double cpu, const std::string& arquivo) {
    const auto tamanho = std::filesystem::file_size(arquivo);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf(
        "%-18s %7llu coupons: CPU %.3f ms a coupon, file %.1f MiB, peak %.1f MiB "
        "(limit %.1f MiB)\n",
        rotulo, static_cast<unsigned long long>(cupons), cupons ? cpu * 1e3 / cupons : 0.0,
        tamanho / 1048576.0, uso.ru_maxrss / 1024.0, 2 * tamanho / 1048576.0 + 64);
    std::fflush(stdout);
}

// The movement-per-ECF file of the month's days for printer 1.
int GeraMovimento(uint64_t cupons, uint32_t dias) {
    const double cpu0 = CPU();
    CQHGeradorArquivoMovimentoECF gerador;
    const uint32_t primeiro = CConstrutorBaseBench::kPrimeiroDia;
    if (gerador.Inicializa(CConstrutorBaseBench::kEmpresa, 1, 1) < 0 ||
        !gerador.GerarArquivo(1, CQHDataEx(primeiro), CQHDataEx(primeiro + dias - 1), false)) {
        const CQHDadosErro& e = *gerador.GetConexoes()->GetUltimoErro();
        std::fprintf(stderr, "bench_exportacao: no movement file (message %u, 0x%08X) %s\n",
                     e.GetCodigoErro(), static_cast<unsigned>(e.GetHr()),
                     e.GetMensagemErro().c_str());
        return 1;
    }
    Mostra("movement per ECF", cupons, CPU() - cpu0, gerador.GetNomeArquivo());
    return 0;
}

int Gera(char separador, bool soCupom, uint64_t cupons) {
    const double cpu0 = CPU();
    CQHGeradorArquivoExportacaoCupom gerador;
    const CQHDadosExportacao exportacao = Configuracao(separador, soCupom);
    CQHGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE p{};
    if (gerador.Inicializa(CConstrutorBaseBench::kEmpresa, 1, 1) < 0 ||
        !gerador.GerarArquivo(p, exportacao)) {
        const CQHDadosErro& e = *gerador.GetConexoes()->GetUltimoErro();
        std::fprintf(stderr, "bench_exportacao: no file (message %u, 0x%08X) %s\n",
                     e.GetCodigoErro(), static_cast<unsigned>(e.GetHr()),
                     e.GetMensagemErro().c_str());
        return 1;
    }
    const std::string rotulo =
        std::string(separador ? "';'" : "fixed") + (soCupom ? " coupon lists" : " every field");
    Mostra(rotulo.c_str(), cupons, CPU() - cpu0, gerador.GetNomeArquivo());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t cupons = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
    const char* tmp = std::getenv("TMPDIR");
    std::string raiz = std::string(tmp ? tmp : "/tmp") + "/bench_exportacao.XXXXXX";
    if (::mkdtemp(raiz.data()) == nullptr) return 1;
    const std::string pasta = raiz + "/empresa";
    setenv("VB_REGISTRY", (raiz + "/registro").c_str(), 1);
    constexpr uint32_t kDias = 30;
    // The movement file is signed: the demo's signing key in this registry.
    if (!CConstrutorBaseBench::RegistraEmpresa(raiz, pasta) ||
        std::system(
            ("bash '" VB_SOURCE_DIR "/scripts/chave_demo.sh' '" + raiz + "/registro' > /dev/null")
                .c_str()) != 0 ||
        !CConstrutorBaseBench::Constroi(pasta, cupons, kDias)) {
        std::fprintf(stderr, "bench_exportacao: the base could not be written\n");
        std::filesystem::remove_all(raiz);
        return 1;
    }
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int resultado = 0;
    // Each file in its own child, so that each peak is its own.
    const struct {
        char separador;
        bool soCupom;
    } casos[] = {{'\0', false}, {';', false}, {'\0', true}};
    for (const auto& caso : casos) {
        const pid_t filho = ::fork();
        if (filho == 0) _exit(Gera(caso.separador, caso.soCupom, cupons));
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) resultado = 1;
    }
    const pid_t filho = ::fork();
    if (filho == 0) _exit(GeraMovimento(cupons, kDias));
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) resultado = 1;
    CQHAcesso::DefineFabricaBackEnd({});
    std::filesystem::remove_all(raiz);
    return resultado;
}
