// Record engine throughput: a forward scan through LeRegistro against plain
// 32 KB reads of the same file, random reads, cache hits and appends.
// Runs with no arguments in a few seconds; the file lives in a private
// temporary folder that is removed at exit.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/ArquivoPosix.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

constexpr uint32_t kTamanhoRegistro = 256;
constexpr int64_t kRegistros = 1000000;
// Has to be a multiple of the record size; one block holds 32768 / 256 = 128 records.
constexpr size_t kBloco = 32768;

class Pasta {
public:
    Pasta() {
        const char* base = std::getenv("TMPDIR");
        std::string modelo = std::string(base && *base ? base : "/tmp") + "/vbqh_bench_XXXXXX";
        if (!mkdtemp(modelo.data())) std::abort();
        caminho_ = modelo;
    }
    ~Pasta() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(caminho_, ec);
    }
    std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }

private:
    std::string caminho_;
};

Pasta& PastaBench() {
    // Made on first use and destroyed at normal exit, so the benchmarks share one folder.
    static Pasta pasta;
    return pasta;
}

// The scanned file: a header and kRegistros records, written once.
const std::string& ArquivoGrande() {
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static makes the file once, outside the timed loops.
    static const std::string caminho = [] {
        std::string c = PastaBench().Arquivo("QHBENCH.DAT");
        CQHArqEx arq;
        if (arq.Abre(c, 'C', kTamanhoRegistro, true, true) != 0) std::abort();
        std::vector<char> bloco(kBloco);
        for (size_t i = 0; i < bloco.size(); ++i) bloco[i] = static_cast<char>(i * 7);
        // The header takes one record's length, so record 1 starts at byte 256.
        if (arq.GravaCabecalho(bloco.data(), kTamanhoRegistro) != 0) std::abort();
        const int64_t porBloco = kBloco / kTamanhoRegistro;
        // Whole blocks are written, so the count is rounded up: 7813 blocks make 1,000,064
        // records, and the last 32 KB read of the raw scan still finds a full block.
        for (int64_t feitos = 0; feitos < kRegistros; feitos += porBloco) {
            int64_t indice = 0;
            if (arq.GravaBloco(bloco.data(), &indice, kBloco) != 0) std::abort();
        }
        return c;
    }();
    return caminho;
}

void BM_VarreduraLeRegistro(benchmark::State& state) {
    CQHArqEx arq;
    if (arq.Abre(ArquivoGrande(), 'L', kTamanhoRegistro, false, true) != 0) std::abort();
    char registro[kTamanhoRegistro];
    for (auto _ : state) {
        // One iteration is a full scan, so the totals below multiply the iterations by kRegistros.
        for (int64_t i = 1; i <= kRegistros; ++i) {
            if (arq.LeRegistro(i, registro) != 0) std::abort();
            // Makes the compiler treat the record as used, so that the read is not optimised away.
            benchmark::DoNotOptimize(registro);
        }
    }
    state.SetBytesProcessed(state.iterations() * kRegistros * kTamanhoRegistro);
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_VarreduraLeRegistro)->Unit(benchmark::kMillisecond);

void BM_VarreduraPreadBruto(benchmark::State& state) {
    ArquivoPosix arq;
    if (arq.Abre(ArquivoGrande(), ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0) {
        std::abort();
    }
    std::vector<char> bloco(kBloco);
    // Skips the header, so that this scan covers the same records as the one through LeRegistro.
    const int64_t inicio = kTamanhoRegistro;
    const int64_t fim = inicio + kRegistros * kTamanhoRegistro;
    for (auto _ : state) {
        for (int64_t pos = inicio; pos < fim; pos += kBloco) {
            size_t lidos = 0;
            if (arq.Le(pos, bloco.data(), bloco.size(), &lidos) != 0) std::abort();
            benchmark::DoNotOptimize(bloco.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * kRegistros * kTamanhoRegistro);
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_VarreduraPreadBruto)->Unit(benchmark::kMillisecond);

// Every read a miss: each one refills a 32 KB window.
void BM_LeituraAleatoria(benchmark::State& state) {
    CQHArqEx arq;
    if (arq.Abre(ArquivoGrande(), 'L', kTamanhoRegistro, false, true) != 0) std::abort();
    char registro[kTamanhoRegistro];
    // The fixed seed gives the same sequence of records in each run. It must not be 0, because the
    // xorshift steps below would then stay at 0.
    uint64_t semente = 88172645463325252ull;
    for (auto _ : state) {
        semente ^= semente << 13;
        semente ^= semente >> 7;
        semente ^= semente << 17;
        // The remainder runs from 0 to 999,999; adding 1 steps over the header at record 0.
        int64_t i = 1 + static_cast<int64_t>(semente % kRegistros);
        if (arq.LeRegistro(i, registro) != 0) std::abort();
        benchmark::DoNotOptimize(registro);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeituraAleatoria);

// Reads that stay inside one filled window.
void BM_AcertoCache(benchmark::State& state) {
    CQHArqEx arq;
    if (arq.Abre(ArquivoGrande(), 'L', kTamanhoRegistro, false, true) != 0) std::abort();
    char registro[kTamanhoRegistro];
    const int64_t porJanela = CQHArqEx::kTamanhoMaximoCache / kTamanhoRegistro;
    // Reads the first record before timing starts, so that the window is already filled when the
    // loop begins.
    if (arq.LeRegistro(1, registro) != 0) std::abort();
    int64_t i = 0;
    for (auto _ : state) {
        if (arq.LeRegistro(1 + i, registro) != 0) std::abort();
        benchmark::DoNotOptimize(registro);
        // Wraps after the last record that fits in a window, so the loop goes round records 1 to
        // porJanela.
        i = (i + 1) % porJanela;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AcertoCache);

void BM_AnexaGravaRegistro(benchmark::State& state) {
    const std::string caminho = PastaBench().Arquivo("QHANEXO.DAT");
    CQHArqEx arq;
    // Created anew in each call, so the appends start right after the header.
    if (arq.Abre(caminho, 'C', kTamanhoRegistro, true, true) != 0) std::abort();
    char registro[kTamanhoRegistro] = {};
    if (arq.GravaCabecalho(registro, kTamanhoRegistro) != 0) std::abort();
    for (auto _ : state) {
        int64_t indice = 0;
        if (arq.GravaRegistro(registro, &indice) != 0) std::abort();
        benchmark::DoNotOptimize(indice);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * kTamanhoRegistro);
    arq.Fecha();
    // Removed after the close, outside the timed loop; 200,000 records of 256 bytes come to about
    // 51 MB.
    std::filesystem::remove(caminho);
}
// Bounded so the file stays small whatever the machine's speed.
BENCHMARK(BM_AnexaGravaRegistro)->Iterations(200000);

}  // namespace

BENCHMARK_MAIN();
