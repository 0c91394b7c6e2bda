// Data-file check: the integration, replicated and daily-summary groups plus
// the generic per-day loop (size, header record, record MD5) over every
// coupon file kind, on a base of 1,000,000 coupons over 30 days (about 1 GB)
// and one of 100,000 (about 100 MB), both made by CConstrutorBaseBench. For
// each: the files are dropped from the page cache, the disk's sequential
// read rate is measured on them, they are dropped again, then the check
// runs. Shows MB/s, the ratio to the measured rate, CPU per record and the
// peak memory of the process that ran it (each base in its own child).
// Goals: ratio >= 0.5; the 1 GB base's peak within 16 MiB of the 100 MB one's.
//
// Run by hand: bench_check [coupons of the large base, default 1000000].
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
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckIntegracao.h"
#include "vbnucleo/check/QHCheckMapaResumo.h"
#include "vbnucleo/check/QHCheckReplicado.h"

namespace {

// The generic loop over one family of coupon day files.
class CheckGenerico : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS&) override { return 0; }
};

struct TipoCupom {
    const char* prefixo;
    uint32_t tamanho;
    bool carimbo;
};
constexpr TipoCupom kTipos[] = {
    {"QHCXCF", sizeof(REG_QH_CUPOM), true},
    {"QHCXIT", sizeof(REG_QH_CUPOM_ITEM), true},
    {"QHCXIL", sizeof(REG_QH_CUPOM_ITEM_LOTE), false},
    {"QHCXPG", sizeof(REG_QH_CUPOM_PAGAMENTO), false},
    {"QHCXPC", sizeof(REG_QH_CUPOM_PARCELA), false},
    {"QHCXFP", sizeof(REG_QH_CUPOM_FORMA_PAGAMENTO), false},
    {"QHCXMC", sizeof(REG_QH_CUPOM_MOVIMENTO_CAIXA), false},
    {"QHCXIP", sizeof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO), false},
    {"QHCXTF", sizeof(REG_QH_CUPOM_TEF), false},
    {"QHCXCH", sizeof(REG_QH_CUPOM_CHEQUE), false},
    {"QHCXCL", sizeof(REG_QH_CUPOM_DADOS_CLIENTE), false},
    {"QHCXNF", sizeof(REG_QH_CUPOM_NOTA_FISCAL), false},
    {"QHCXES", sizeof(REG_QH_CUPOM_ESPELHO), false},
};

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
    filtro.Integracao = filtro.MapaResumo = filtro.Replicado = 1;
    T_Lista<CQHDadosTipoMensagem> lista;
    CQHCheckBuffer buffer;
    buffer.Inicializa("BENCH", 1, 1);
    inicio = Segundos();
    const double cpu0 = CPU();
    CQHCheckIntegracao integracao;
    CQHCheckReplicado replicado;
    CQHCheckMapaResumo mapa;
    mapa.TipoMensagemReferencia = 0;
    CheckGenerico generico;
    for (CQHCheckBase* g :
         std::initializer_list<CQHCheckBase*>{&integracao, &replicado, &mapa, &generico}) {
        g->ListaMensagens = &lista;
        g->CheckBuffer = &buffer;
        g->Inicializa("BENCH", 1, 1);
        g->Executa(filtro);
    }
    uint64_t registros = 0;
    for (const TipoCupom& t : kTipos) {
        const std::string prefixo = generico.Arquivos().GetDiretorioDados() + t.prefixo;
        generico.VerificaArquivosPeriodo(prefixo, true, t.tamanho, [&](const uint8_t* r) {
            ++registros;
            if (t.carimbo) generico.VerificaMD5(r, t.tamanho);
        });
    }
    const double parede = Segundos() - inicio;
    const double cpu = CPU() - cpu0;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const double taxa = bytes / parede / 1e6;
    std::printf(
        "%9llu coupons %7.1f MB: %7.1f MB/s, disk %7.1f MB/s, ratio %.2f, CPU %.2f us a "
        "record, %d lines, peak %ld KiB\n",
        static_cast<unsigned long long>(cupons), bytes / 1e6, taxa, disco, taxa / disco,
        registros ? cpu * 1e6 / registros : 0.0, lista.GetQuantidade(), uso.ru_maxrss);
    std::fflush(stdout);
    std::filesystem::remove_all(pasta);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t grande = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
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
