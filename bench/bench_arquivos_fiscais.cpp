// The tax-authority files without a signature over a month of coupons made
// by CConstrutorBaseBench, at 3,000 and 30,000 coupons over 30 days: the
// register 1600 file, the SEF II file and the LFPD file (each file the
// command-line program makes, by its command word, when this build has it),
// each run in its own child, in process on the server program's back end.
// Shows CPU per coupon, the file's size, the peak resident memory and the
// peak above an empty run of the same file (a period without movement).
// Goals: 30,000 within 1.3 times 3,000 per coupon; under 1 ms a coupon
// (3 ms for the LFPD, which walks the coupons four times); memory above the
// empty run at most three times the file.
//
// Run by hand: bench_arquivos_fiscais [largest count, default 30000]. The
// bases live in a private folder under TMPDIR, removed at exit.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/ConstrutorBaseBench.h"
#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

// The files measured, by the command-line program's command word, with the
// CPU goal a coupon. A command this build lacks is reported and skipped.
const struct {
    const char* comando;
    double metaMs;
} kArquivos[] = {
    {"1600", 1.0},
    {"sef", 1.0},
    {"lfpd", 3.0},
};

struct Medida {
    double cpu = 0;      // seconds
    double pico = 0;     // MiB
    double tamanho = 0;  // MiB
    bool ok = false;
};

double CPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// One file in this (child) process.
Medida Gera(const CArquivoFiscal::Comando& comando, uint32_t inicio, uint32_t fim) {
    Medida m;
    const double cpu0 = CPU();
    CQHBufferDados conexao;
    CQHDadosInicializa dados;
    dados.SetEmpresa(CConstrutorBaseBench::kEmpresa);
    dados.SetUsuario(1);
    dados.SetNumeroSessao(1);
    if (conexao.Inicializa(dados, false) < 0) return m;
    CArquivoFiscal::Pedido pedido;
    pedido.comando = comando.nome;
    pedido.empresa = CConstrutorBaseBench::kEmpresa;
    pedido.filial = 1;
    pedido.inicio = inicio;
    pedido.fim = fim;
    if (comando.perfilFinalidade) pedido.perfil = 'A';
    const ResultadoArquivoFiscal r =
        comando.gera(&conexao, CConstrutorBaseBench::kEmpresa, 1, pedido);
    m.cpu = CPU() - cpu0;
    if (!r.ok) {
        std::fprintf(stderr, "bench_arquivos_fiscais: %s: message %u, cause %u\n", comando.nome,
                     r.mensagem, r.causa);
        return m;
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    m.pico = uso.ru_maxrss / 1024.0;
    m.tamanho = std::filesystem::file_size(r.nome) / 1048576.0;
    m.ok = true;
    return m;
}

// The measure taken in a child, handed back through shared memory.
Medida NoFilho(const CArquivoFiscal::Comando& comando, uint32_t inicio, uint32_t fim) {
    auto* partilhada = static_cast<Medida*>(
        ::mmap(nullptr, sizeof(Medida), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (partilhada == MAP_FAILED) return {};
    *partilhada = Medida{};
    const pid_t filho = ::fork();
    if (filho == 0) {
        *partilhada = Gera(comando, inicio, fim);
        _exit(partilhada->ok ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    const Medida m = *partilhada;
    ::munmap(partilhada, sizeof(Medida));
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t maior = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
    const char* tmp = std::getenv("TMPDIR");
    std::string raiz = std::string(tmp ? tmp : "/tmp") + "/bench_arquivos_fiscais.XXXXXX";
    if (::mkdtemp(raiz.data()) == nullptr) return 1;
    constexpr uint32_t kDias = 30;
    const uint32_t inicio = CConstrutorBaseBench::kPrimeiroDia;
    const uint32_t fim = inicio + kDias - 1;
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int resultado = 0;
    std::map<std::string, double> porCupom;  // the smaller count's ms a coupon, by file
    for (const uint64_t cupons : {maior / 10, maior}) {
        // Each count its own site: settings, ERP base and company folder.
        const std::string sitio = raiz + "/" + std::to_string(cupons);
        const std::string pasta = sitio + "/empresa";
        std::filesystem::create_directory(sitio);
        setenv("VB_REGISTRY", (sitio + "/registro").c_str(), 1);
        if (!CConstrutorBaseBench::RegistraEmpresa(sitio, pasta) ||
            !CConstrutorBaseBench::Constroi(pasta, cupons, kDias)) {
            std::fprintf(stderr, "bench_arquivos_fiscais: the base could not be written\n");
            resultado = 1;
            break;
        }
        for (const auto& arquivo : kArquivos) {
            const CArquivoFiscal::Comando* comando = CArquivoFiscal::Procura(arquivo.comando);
            if (comando == nullptr) {
                std::printf("%-5s not in this build\n", arquivo.comando);
                continue;
            }
            // A period without movement: the month before.
            const Medida vazio = NoFilho(*comando, inicio - 100, fim - 100);
            const Medida m = NoFilho(*comando, inicio, fim);
            if (!vazio.ok || !m.ok) {
                resultado = 1;
                continue;
            }
            const double ms = m.cpu * 1e3 / static_cast<double>(cupons);
            const double acima = m.pico - vazio.pico;
            std::printf(
                "%-5s %6llu coupons: CPU %.3f ms a coupon (goal %.1f), file %.2f MiB, peak %.1f "
                "MiB, %.1f MiB above the empty run (limit %.2f)",
                arquivo.comando, static_cast<unsigned long long>(cupons), ms, arquivo.metaMs,
                m.tamanho, m.pico, acima, 3 * m.tamanho);
            const bool metas = ms <= arquivo.metaMs && acima <= 3 * m.tamanho;
            if (cupons == maior && porCupom.count(arquivo.comando)) {
                const double razao = ms / porCupom[arquivo.comando];
                std::printf(", ratio %.2f (goal 1.3)%s\n", razao,
                            metas && razao <= 1.3 ? "" : "  OVER");
            } else {
                porCupom[arquivo.comando] = ms;
                std::printf("%s\n", metas ? "" : "  OVER");
            }
            std::fflush(stdout);
        }
    }
    CQHAcesso::DefineFabricaBackEnd({});
    std::filesystem::remove_all(raiz);
    return resultado;
}
