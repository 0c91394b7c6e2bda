// PAF registers file over a month of coupons made by CConstrutorBaseBench
// (default 30,000 coupons over 30 days, a Z a day, the COO log): the file of
// one day and the file of the month, each in its own child. Shows CPU per
// coupon, the file's size and the peak resident memory of the process.
// Goals: under 1 ms a coupon; the month within 1.5 times the day per
// coupon; peak memory under twice the file plus 64 MiB; the CPU within 1.2
// times that of a Python writer of the same lines (escritor_registros_paf.py:
// from the lines' field values, formats, sorts, writes and hashes the file),
// run on the file just made.
//
// Run by hand: bench_registros_paf [coupons, default 30000]. The base lives
// in a private folder under TMPDIR, removed at exit.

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
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

double CPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The movement days of the base, from its summaries.
bool Dias(uint32_t* primeiro, uint32_t* ultimo) {
    CQHBufferDados fachada;
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(CConstrutorBaseBench::kEmpresa);
    inicializa.SetUsuario(1);
    if (fachada.Inicializa(inicializa, false) < 0) return false;
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    T_Lista<CQHDadosMapaResumo> mapas;
    if (fachada.BuscaMapaResumo(filtro, &mapas) < 0 || mapas.GetQuantidade() == 0) {
        std::fprintf(stderr, "bench_registros_paf: summaries not read (message %u, 0x%08X)\n",
                     fachada.GetUltimoErro()->GetCodigoErro(),
                     static_cast<unsigned>(fachada.GetUltimoErro()->GetHr()));
        return false;
    }
    *primeiro = *ultimo = mapas.GetRef(0).GetDataMovimentacao();
    for (int i = 0; i < mapas.GetQuantidade(); ++i) {
        *primeiro = std::min(*primeiro, mapas.GetRef(i).GetDataMovimentacao());
        *ultimo = std::max(*ultimo, mapas.GetRef(i).GetDataMovimentacao());
    }
    fachada.Finaliza();
    return true;
}

// The CPU seconds of the Python writer over the file; 0 when it failed.
double CPUPython(const std::string& arquivo) {
    const std::string comando =
        "python3 '" VB_SOURCE_DIR "/bench/escritor_registros_paf.py' '" + arquivo + "' '" +
        arquivo +
        ".py' '" VB_SOURCE_DIR "/vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.cpp' '" VB_SOURCE_DIR
        "/vbnucleo/fiscais/QHGeradorArquivoRegistrosPAFDAV.cpp' '" VB_SOURCE_DIR
        "/vbnucleo/fiscais/QHGeradorArquivoRegistrosPAFMovimento.cpp'";
    FILE* saida = ::popen(comando.c_str(), "r");
    if (saida == nullptr) return 0;
    double segundos = 0;
    if (std::fscanf(saida, "%lf", &segundos) != 1) segundos = 0;
    if (::pclose(saida) != 0) segundos = 0;
    std::filesystem::remove(arquivo + ".py");
    if (segundos <= 0) std::fprintf(stderr, "bench_registros_paf: the Python writer failed\n");
    return segundos;
}

int Gera(uint32_t inicio, uint32_t fim, uint64_t cupons, const char* rotulo) {
    const double cpu0 = CPU();
    CQHGeradorArquivoRegistrosPAF gerador;
    REG_QH_PARAMETROS_REGISTROS_PAF p{};
    p.PonteiroECF = 1;
    p.DataInicial = inicio;
    p.DataFinal = fim;
    if (const long r = gerador.Inicializa(CConstrutorBaseBench::kEmpresa, 1, 1); r < 0) {
        std::fprintf(stderr, "bench_registros_paf: generator not started (0x%08X)\n",
                     static_cast<unsigned>(r));
        return 1;
    }
    if (!gerador.GerarArquivo(p, nullptr)) {
        const CQHDadosErro& e = *gerador.GetConexoes()->GetUltimoErro();
        std::fprintf(stderr, "bench_registros_paf: no file (message %u, field %u, 0x%08X)\n",
                     e.GetCodigoErro(), static_cast<unsigned>(e.GetCampoErro()),
                     static_cast<unsigned>(e.GetHr()));
        return 1;
    }
    const double cpu = CPU() - cpu0;
    const auto tamanho = std::filesystem::file_size(gerador.GetNomeArquivo());
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const double sistema = uso.ru_stime.tv_sec + uso.ru_stime.tv_usec / 1e6;
    const double python = CPUPython(gerador.GetNomeArquivo());
    std::printf(
        "%-6s %7llu coupons: CPU %.3f ms a coupon (%.0f%% in the system), file %.1f MiB, "
        "peak %.1f MiB (limit %.1f MiB); Python writer %.3f ms a coupon, ratio %.2f "
        "(goal <= 1.2)\n",
        rotulo, static_cast<unsigned long long>(cupons), cupons ? cpu * 1e3 / cupons : 0.0,
        cpu > 0 ? 100 * sistema / cpu : 0.0, tamanho / 1048576.0, uso.ru_maxrss / 1024.0,
        2 * tamanho / 1048576.0 + 64, cupons ? python * 1e3 / cupons : 0.0,
        python > 0 ? cpu / python : 0.0);
    std::fflush(stdout);
    return python > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t cupons = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
    constexpr uint32_t kDias = 30;
    const char* tmp = std::getenv("TMPDIR");
    std::string raiz = std::string(tmp ? tmp : "/tmp") + "/bench_registros_paf.XXXXXX";
    if (::mkdtemp(raiz.data()) == nullptr) return 1;
    const std::string pasta = raiz + "/empresa";
    setenv("VB_REGISTRY", (raiz + "/registro").c_str(), 1);
    if (!CConstrutorBaseBench::RegistraEmpresa(raiz, pasta) ||
        std::system(
            ("bash '" VB_SOURCE_DIR "/scripts/chave_demo.sh' '" + raiz + "/registro' > /dev/null")
                .c_str()) != 0 ||
        !CConstrutorBaseBench::Constroi(pasta, cupons, kDias)) {
        std::fprintf(stderr, "bench_registros_paf: the base could not be written\n");
        std::filesystem::remove_all(raiz);
        return 1;
    }
    // The base's writing back to the disk is not the file's cost.
    ::sync();
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    uint32_t primeiro = 0, ultimo = 0;
    int resultado = 1;
    if (Dias(&primeiro, &ultimo)) {
        resultado = 0;
        // Each file in its own child, so that each peak is its own.
        const struct {
            uint32_t inicio, fim;
            uint64_t cupons;
            const char* rotulo;
        } casos[] = {{primeiro, primeiro, cupons / kDias, "day"},
                     {primeiro, ultimo, cupons, "month"}};
        for (const auto& c : casos) {
            const pid_t filho = ::fork();
            if (filho == 0) _exit(Gera(c.inicio, c.fim, c.cupons, c.rotulo));
            int estado = 0;
            ::waitpid(filho, &estado, 0);
            if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) resultado = 1;
        }
    } else {
        std::fprintf(stderr, "bench_registros_paf: the base has no summary\n");
    }
    CQHAcesso::DefineFabricaBackEnd({});
    std::filesystem::remove_all(raiz);
    return resultado;
}
