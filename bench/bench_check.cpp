// Data-file check: the whole check (all seven groups through the
// controller), in parallel and in sequence, on a base of 400,000 coupons
// over 30 days (about 1 GB) and one of 40,000 (about 100 MB), both made by
// CConstrutorBaseBench (with the master records the coupons name).
// For each base: the files are dropped from the page cache, the disk's
// sequential read rate is measured on them, then each run starts with the
// files dropped again. Shows MB/s, the ratio to the measured rate, CPU per
// coupon, the lines given and the peak memory of the process that ran it
// (each base in its own child). Goals: ratio >= 0.5; the 1 GB base's peak
// within 16 MiB of the 100 MB one's.
//
// Run by hand: bench_check [coupons of the large base, default 400000].
// The bases live in a private folder under TMPDIR, removed at exit.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ConstrutorBaseBench.h"
#include "plataforma/Registro.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/check/QHControleCheck.h"

namespace {

// Drops a file from the page cache (it was written through first).
void Descarta(const std::string& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

double Segundos() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Builds, measures and checks one base; prints one line.
int Mede(const std::string& raiz, uint64_t cupons) {
    const std::string pasta = raiz + "/empresa" + std::to_string(cupons);
    setenv("VB_REGISTRY", (raiz + "/registro" + std::to_string(cupons)).c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", raiz);
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\BENCH", "QH", pasta);
    if (!CConstrutorBaseBench::Constroi(pasta, cupons)) {
        std::fprintf(stderr, "bench_check: the base could not be written\n");
        return 1;
    }
    const auto arquivos = CConstrutorBaseBench::Arquivos(pasta);
    uint64_t bytes = 0;
    for (const auto& a : arquivos) {
        Descarta(a);
        bytes += std::filesystem::file_size(a);
    }
    // The disk's sequential rate on the same files.
    std::vector<char> bloco(1 << 20);
    double inicio = Segundos();
    for (const auto& a : arquivos) {
        const int fd = ::open(a.c_str(), O_RDONLY);
        while (::read(fd, bloco.data(), bloco.size()) > 0) {
        }
        ::close(fd);
    }
    const double disco = bytes / (Segundos() - inicio) / 1e6;
    for (const auto& a : arquivos) Descarta(a);

    _REG_QH_FILTRO_CHECKPS filtro{};
    filtro.Mestre = filtro.ConexaoVelmo = filtro.PVDAV = filtro.Integracao = filtro.Replicado =
        filtro.MapaResumo = filtro.Cupom = 1;
    CQHControleCheck controle;
    controle.SetBaseLocal(false);
    controle.Inicializa("BENCH", 1, 1);
    for (const bool paralelo : {true, false}) {
        for (const auto& a : arquivos) Descarta(a);
        _REG_QH_LISTA_TIPO_MENSAGEMPS saida{};
        inicio = Segundos();
        const double cpu0 = CPU();
        const long status = paralelo ? controle.ExecutaParalelo(filtro, &saida)
                                     : controle.ExecutaSequencial(filtro, &saida);
        const double parede = Segundos() - inicio;
        const double cpu = CPU() - cpu0;
        uint32_t erros = 0;
        const char* cabecalho = "";
        for (uint32_t i = 0; i < saida.Quantidade; ++i) {
            const _REG_QH_TIPO_MENSAGEMPS& linha = saida.Lista[i];
            const char* texto = linha.Mensagem != nullptr ? linha.Mensagem : "";
            if (linha.TipoMensagem == 3 || linha.TipoMensagem == 2) cabecalho = texto;
            if (linha.TipoMensagem != 0) continue;
            // The bench's own base should check clean: the first errors shown.
            if (++erros <= 40 && paralelo)
                std::fprintf(stderr, "bench_check: error under \"%s\": %s\n", cabecalho, texto);
        }
        const uint32_t linhas = saida.Quantidade;
        LiberaListaTipoMensagem(&saida);
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        const double taxa = bytes / parede / 1e6;
        std::printf(
            "%9llu coupons %7.1f MB %-10s: %7.1f MB/s, disk %7.1f MB/s, ratio %.2f, CPU %.2f us "
            "a coupon, status %ld, %u lines (%u errors), peak %ld KiB\n",
            static_cast<unsigned long long>(cupons), bytes / 1e6,
            paralelo ? "parallel" : "sequential", taxa, disco, taxa / disco,
            cupons ? cpu * 1e6 / cupons : 0.0, status, linhas, erros, uso.ru_maxrss);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(pasta);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t grande = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 400000;
    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp ? tmp : "/tmp") + "/bench_check.XXXXXX";
    if (::mkdtemp(modelo.data()) == nullptr) return 1;
    int resultado = 0;
    // Each base in its own child, so that each peak is its own.
    for (const uint64_t cupons : {grande / 10, grande}) {
        const pid_t filho = ::fork();
        if (filho == 0) _exit(Mede(modelo, cupons));
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) resultado = 1;
    }
    std::filesystem::remove_all(modelo);
    return resultado;
}
