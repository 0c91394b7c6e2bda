// The EFD ICMS/IPI file (profile A) over a month of coupons made by
// CConstrutorBaseBench (a Z a day), at 3,000 and 30,000 coupons: an empty
// period (the memory baseline), the month made in process on the server
// program's session back end, and the month made once over loopback by a
// client logged in to a server program, each in its own child. Shows the
// time per coupon, the file's size and the peak resident memory (over
// loopback, the client's and the server program's).
// Goals: under 2 ms a coupon in process; loopback within 1.5 times the time
// in process (the generator reads the coupons in batches, so one round trip
// serves many); the month's peak above the empty run's at most three times
// the file's size.
//
// Run by hand: bench_efd [coupons ...] (default 3000 30000). Each base lives
// in a private folder under TMPDIR, removed at exit.

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/ConstrutorBaseBench.h"
#include "plataforma/Registro.h"
#include "test/support/ServidorPrograma.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"
#include "vbnucleo/sped/GeraCotepe0908.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

constexpr uint32_t kDias = 30;
constexpr const char* kSenha = "BENCH1";

double Agora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

CQHDadosInicializa Dados(uint32_t usuario) {
    CQHDadosInicializa d;
    d.SetEmpresa(CConstrutorBaseBench::kEmpresa);
    d.SetUsuario(usuario);
    d.SetNumeroSessao(0);
    return d;
}

CQHGeradorArquivoCotepe0908::REG_PARAMETROS Parametros(uint32_t inicio, uint32_t fim) {
    CQHGeradorArquivoCotepe0908::REG_PARAMETROS p{};
    p.PonteiroFilial = 1;
    p.DataInicial = inicio;
    p.DataFinal = fim;
    p.Perfil = 'A';
    return p;
}

double CPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

struct Medida {
    double segundos = 0;
    double cpu = 0;  // this process's
    uint64_t bytes = 0;
};

// Writes the measure for the parent: seconds, file size, own peak (KiB).
void Relata(int fd, const Medida& m, long picoServidor) {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    char texto[160];
    const int n = std::snprintf(texto, sizeof texto, "%.6f %.6f %llu %ld %ld\n", m.segundos,
                                m.cpu, static_cast<unsigned long long>(m.bytes), uso.ru_maxrss,
                                picoServidor);
    if (n > 0) (void)!::write(fd, texto, static_cast<size_t>(n));
}

bool Gera(CQHBufferDados* conexao, uint32_t usuario, int32_t sessao, uint32_t inicio,
          uint32_t fim, Medida* m) {
    const double t0 = Agora(), c0 = CPU();
    const ResultadoCotepe0908 r = GeraCotepe0908(conexao, CConstrutorBaseBench::kEmpresa, usuario,
                                                 sessao, Parametros(inicio, fim));
    m->segundos = Agora() - t0;
    m->cpu = CPU() - c0;
    if (!r.ok) {
        const CQHDadosErro& e = *conexao->GetUltimoErro();
        std::fprintf(stderr, "bench_efd: no file (message %u, cause %u; last error 0x%08X %u)\n",
                     r.mensagem, r.causa, static_cast<unsigned>(e.GetHr()), e.GetCodigoErro());
        return false;
    }
    m->bytes = std::filesystem::file_size(r.nome);
    std::filesystem::remove(r.nome);
    return true;
}

int EmProcesso(int fd, uint32_t inicio, uint32_t fim) {
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    Medida m;
    bool ok = false;
    {
        CQHBufferDados conexao;
        CQHDadosInicializa d = Dados(1);
        d.SetNumeroSessao(1);
        ok = conexao.Inicializa(d, false) >= 0 && Gera(&conexao, 1, 1, inicio, fim, &m);
    }
    CQHAcesso::DefineFabricaBackEnd({});
    if (ok) Relata(fd, m, 0);
    return ok ? 0 : 1;
}

int Remoto(int fd, const std::string& raiz, uint32_t inicio, uint32_t fim) {
    CServidorPrograma servidor;
    std::string erro;
    if (!servidor.Inicia(VB_SERVIDOR, raiz + "/servidor.err", &erro) ||
        !Registro::GravaNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, "Porta",
                               servidor.Porta())) {
        std::fprintf(stderr, "bench_efd: the server program did not start %s\n", erro.c_str());
        return 1;
    }
    RegistraBackEndsRemotos();
    Medida m;
    bool ok = false;
    {
        CQHBufferDados conexao;
        CQHDadosUsuario usuario;
        usuario.SetApelido("CAIXA");
        usuario.SetSenha(kSenha);
        ok = conexao.Inicializa(Dados(0), false) >= 0 &&
             conexao.FazLogin(Dados(0), &usuario) >= 0 && usuario.GetPonteiroUsuario() != 0 &&
             conexao.Inicializa(Dados(usuario.GetPonteiroUsuario()), false) >= 0;
        usuario.LimparSenha();
        if (!ok) std::fprintf(stderr, "bench_efd: the login failed\n");
        ok = ok && Gera(&conexao, usuario.GetPonteiroUsuario(), 0, inicio, fim, &m);
    }
    CQHAcesso::DefineFabricaBackEnd({});
    servidor.Para();
    rusage filhos{};
    getrusage(RUSAGE_CHILDREN, &filhos);
    if (ok) Relata(fd, m, filhos.ru_maxrss);
    return ok ? 0 : 1;
}

// Runs one measure in a child; false when it failed.
template <class F>
bool Mede(F&& medida, double* segundos, double* cpu, uint64_t* bytes, long* pico,
          long* picoServidor) {
    int canal[2];
    if (::pipe(canal) != 0) return false;
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        _exit(medida(canal[1]));
    }
    ::close(canal[1]);
    char texto[160] = {};
    const ssize_t n = ::read(canal[0], texto, sizeof texto - 1);
    ::close(canal[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    unsigned long long b = 0;
    return n > 0 && WIFEXITED(estado) && WEXITSTATUS(estado) == 0 &&
           std::sscanf(texto, "%lf %lf %llu %ld %ld", segundos, cpu, &b, pico, picoServidor) ==
               5 &&
           (*bytes = b, true);
}

// The bench user may log in with a known password and is a supervisor; the
// branch has the accountant the file names.
bool PreparaErp(const std::string& base) {
    sqlite3* db = nullptr;
    const std::string sql =
        std::string("UPDATE usuarios SET senha = '") + kSenha +
        "', supervisor = 1 WHERE id = 1;"
        "INSERT INTO contabilistas (filial_id, nome, cpf, crc, uf) "
        "VALUES (1, 'CONTADOR BENCH', '12345678909', '1SP000001O1', 'SP')";
    const bool ok = sqlite3_open(base.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    return sqlite3_close(db) == SQLITE_OK && ok;
}

bool Bancada(uint64_t cupons) {
    const char* tmp = std::getenv("TMPDIR");
    std::string raiz = std::string(tmp ? tmp : "/tmp") + "/bench_efd.XXXXXX";
    if (::mkdtemp(raiz.data()) == nullptr) return false;
    const std::string pasta = raiz + "/empresa";
    setenv("VB_REGISTRY", (raiz + "/registro").c_str(), 1);
    if (!CConstrutorBaseBench::RegistraEmpresa(raiz, pasta) ||
        std::system(
            ("bash '" VB_SOURCE_DIR "/scripts/chave_demo.sh' '" + raiz + "/registro' > /dev/null")
                .c_str()) != 0 ||
        !PreparaErp(raiz + "/velmo.db") || !CConstrutorBaseBench::Constroi(pasta, cupons, kDias)) {
        std::fprintf(stderr, "bench_efd: the base could not be written\n");
        std::filesystem::remove_all(raiz);
        return false;
    }
    ::sync();
    const uint32_t inicio = CConstrutorBaseBench::kPrimeiroDia, fim = inicio + kDias - 1;
    double sv = 0, sp = 0, sr = 0, cv = 0, cp = 0, cr = 0;
    uint64_t bv = 0, bp = 0, br = 0;
    long pv = 0, pp = 0, pr = 0, ps = 0, nada = 0;
    // The same month a year earlier holds nothing.
    const bool ok =
        Mede([&](int fd) { return EmProcesso(fd, inicio - 10000, fim - 10000); }, &sv, &cv, &bv,
             &pv, &nada) &&
        Mede([&](int fd) { return EmProcesso(fd, inicio, fim); }, &sp, &cp, &bp, &pp, &nada) &&
        Mede([&](int fd) { return Remoto(fd, raiz, inicio, fim); }, &sr, &cr, &br, &pr, &ps);
    if (ok) {
        const double acima = (pp - pv) / 1024.0, arquivo = bp / 1048576.0;
        std::printf(
            "%6llu coupons: file %.1f MiB; in process %.3f ms a coupon (CPU %.3f), peak %.1f MiB "
            "(empty run %.1f MiB, %.1f MiB above it = %.2f x the file); loopback %.3f ms a coupon "
            "(ratio %.2f, goal <= 1.5; client CPU %.3f), client peak %.1f MiB, server peak "
            "%.1f MiB\n",
            static_cast<unsigned long long>(cupons), arquivo, sp * 1e3 / cupons,
            cp * 1e3 / cupons, pp / 1024.0,
            pv / 1024.0, acima, arquivo > 0 ? acima / arquivo : 0.0, sr * 1e3 / cupons,
            sp > 0 ? sr / sp : 0.0, cr * 1e3 / cupons, pr / 1024.0, ps / 1024.0);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(raiz);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<uint64_t> tamanhos;
    for (int i = 1; i < argc; ++i) tamanhos.push_back(std::strtoull(argv[i], nullptr, 10));
    if (tamanhos.empty()) tamanhos = {3000, 30000};
    int resultado = 0;
    for (uint64_t n : tamanhos) {
        if (!Bancada(n)) resultado = 1;
    }
    return resultado;
}
