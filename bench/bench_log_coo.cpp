// The COO-log viewer's search over a month of coupons made by
// CConstrutorBaseBench (default 30,000 coupons over 30 days): the server
// program's objects behind the channel on loopback (TLS, a session) in a
// process of their own, the
// viewer's search of its printer for the whole month, and the texts of the
// viewer's grid for every record (seven columns). Run in a child so its peak
// is its own. Shows wall time per record and the peak resident memory
// against the records' size.
// Goals: under 50 µs a record; memory under three times the records' size
// (the process's resident size before the search taken off).
//
// Run by hand: bench_log_coo [coupons, default 30000]. The base lives in a
// private folder under TMPDIR, removed at exit.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/ConstrutorBaseBench.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbcontrole/logica/BuscaLogCOO.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbtelas/kit/QHGridLogCOO.h"

namespace {

// The server's objects with a bench login: user 1 of the bench company.
class CAcessoBench final : public CQHAcessoServidorLocal {
public:
    int FazLogin(const CQHDadosInicializa& /*inicializa*/, CQHDadosUsuario* usuario,
                 CQHDadosErro* /*erro*/) override {
        usuario->SetPonteiroUsuario(1);
        usuario->SetUsuarioSupervisor(1);
        return 1;
    }
};

// Resident memory now (VmRSS), KiB.
long Residente() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("VmRSS:", 0) == 0) return std::atol(linha.c_str() + 6);
    return 0;
}

// The server program's side in a process of its own, so that the viewer's
// peak is the viewer's: ready is written once it listens; it serves until
// killed.
int Serve(int pronto) {
    CServidorCanalTeste servidor([] { return std::make_unique<CAcessoBench>(); });
    const char sinal = 1;
    if (::write(pronto, &sinal, 1) != 1) return 1;
    ::close(pronto);
    for (;;) ::pause();
}

int Mede() {
    CInstalaRemoto remoto;
    CQHBufferDados fachada;
    if (Entra(fachada, "BENCH", "x", CConstrutorBaseBench::kEmpresa) < 0) {
        std::fprintf(stderr, "bench_log_coo: no session on the server\n");
        return 1;
    }
    // Warm the channel with an empty search.
    {
        T_Lista<CQHDadosControleEmissorECF> nada;
        BuscaLogCOO(fachada, 19000101, 19000101, CConstrutorBaseBench::kSerie, &nada);
    }
    const long antes = Residente();
    const auto inicio = std::chrono::steady_clock::now();
    T_Lista<CQHDadosControleEmissorECF> lista;
    const long status = BuscaLogCOO(fachada, 0, 0, CConstrutorBaseBench::kSerie, &lista);
    if (status < 0) {
        std::fprintf(stderr, "bench_log_coo: search failed (0x%08X, message %u)\n",
                     static_cast<unsigned>(status), fachada.GetUltimoErro()->GetCodigoErro());
        return 1;
    }
    // The grid's table: every cell's text, as the viewer draws its rows.
    std::size_t caracteres = 0;
    std::string texto;
    for (int i = 0; i < lista.GetQuantidade(); ++i)
        for (int c = 0; c < static_cast<int>(CQHGridLogCOO::Colunas().size()); ++c)
            if (CQHGridLogCOO::TextoColuna(lista.GetRef(i), c, texto)) caracteres += texto.size();
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const long n = lista.GetQuantidade();
    const double registros =
        static_cast<double>(n) * sizeof(_REG_QH_CTRL_EMISSOR_ECFPS) / 1048576.0;
    std::printf(
        "%ld records (%zu grid characters): %.1f us a record; records %.2f MiB, "
        "growth %.2f MiB (limit %.2f MiB), peak %.1f MiB\n",
        n, caracteres, n ? segundos * 1e6 / n : 0.0, registros, (uso.ru_maxrss - antes) / 1024.0,
        3 * registros, uso.ru_maxrss / 1024.0);
    std::fflush(stdout);
    fachada.Finaliza();
    return n > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t cupons = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
    return CConstrutorBaseBench::ExecutaComServidor("bench_log_coo", cupons, Serve, Mede);
}
