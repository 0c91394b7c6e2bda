// The invoice program's coupon list over a month of coupons made by
// CConstrutorBaseBench (default 30,000 coupons over 30 days): the server
// program's objects behind the channel on loopback (TLS, a session) in a
// process of their own; in a child, the program's own logic: the key search
// of the list (CLogicaNotas::BuscaCupons, the list's origin mask, no range),
// then the first screen of rows (the first 50 headers through the program's
// registry, CRegistroQHDadosCupom). Shows wall time per coupon of the
// search, the first screen's time and the peak resident growth of the
// client per coupon against the keys' size.
// Goals: under 20 us a coupon for the search; the first screen under 0.5 s;
// memory growing by the keys (tens of bytes a coupon), not by the coupons.
//
// Run by hand: bench_lista_notas [coupons, default 30000]. The base lives in
// a private folder under TMPDIR, removed at exit.

#include <signal.h>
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
#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

constexpr int kLinhasTela = 50;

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

// A field of /proc/self/status ("VmRSS:", "VmHWM:"), KiB.
long Status(const char* campo) {
    std::ifstream status("/proc/self/status");
    std::string linha;
    const std::string nome(campo);
    while (std::getline(status, linha))
        if (linha.rfind(nome, 0) == 0) return std::atol(linha.c_str() + nome.size());
    return 0;
}

// Resets the peak resident size to the present one, so the peak read later
// is the measured work's.
void ZeraPico() {
    std::ofstream limpa("/proc/self/clear_refs");
    limpa << "5";
}

// The server program's side in a process of its own, with the program's
// back ends for its objects' own facades (the coupon object reads through
// one), so that the client's peak is the client's: ready is written once it
// listens; it serves until killed.
int Serve(int pronto) {
    CProgramaServidor::RegistraBackEnds();
    CServidorCanalTeste servidor([] { return std::make_unique<CAcessoBench>(); });
    const char sinal = 1;
    if (::write(pronto, &sinal, 1) != 1) return 1;
    ::close(pronto);
    for (;;) ::pause();
}

double Desde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

int Mede() {
    CInstalaRemoto remoto;
    CQHBufferDados fachada;
    if (Entra(fachada, "BENCH", "x", CConstrutorBaseBench::kEmpresa) < 0) {
        std::fprintf(stderr, "bench_lista_notas: no session on the server\n");
        return 1;
    }
    // The document's set-up: the registry, the logic, its rules object on the
    // session's connection, the company record read (which warms the channel).
    CRegistroQHDadosCupom registro;
    CLogicaNotas logica(registro);
    logica.GetRegras().SetConexoes(&fachada);
    logica.InicializaEmpresa(CConstrutorBaseBench::kEmpresa, 1, 0);

    const long antes = Status("VmRSS:");
    ZeraPico();
    auto inicio = std::chrono::steady_clock::now();
    const int n = logica.BuscaCupons(0, 0);
    const double busca = Desde(inicio);
    const long picoBusca = Status("VmHWM:");

    inicio = std::chrono::steady_clock::now();
    int lidas = 0;
    for (int i = 0; i < kLinhasTela && i < registro.GetQuantidade(); ++i) {
        const CMyQHDadosCupom* cupom = registro.GetRegistro(i);
        if (cupom && cupom->GetPosicao() != 0) ++lidas;
    }
    const double tela = Desde(inicio);
    const long pico = Status("VmHWM:");

    const double chaves = static_cast<double>(n) * sizeof(uint64_t);
    const double crescimento = (pico - antes) * 1024.0;
    std::printf(
        "%d coupons: search %.3f s, %.2f us a coupon (goal < 20); first screen %d rows %.4f s "
        "(goal < 0.5); client growth %.2f MiB (search %.2f MiB), %.1f bytes a coupon "
        "(keys %.0f bytes a coupon, %.2f MiB; a coupon header %zu bytes)\n",
        n, busca, n ? busca * 1e6 / n : 0.0, lidas, tela, crescimento / 1048576.0,
        (picoBusca - antes) / 1024.0, n ? crescimento / n : 0.0, n ? chaves / n : 0.0,
        chaves / 1048576.0, sizeof(_REG_QH_CUPOMPS));
    std::fflush(stdout);
    fachada.Finaliza();
    return n > 0 && lidas == std::min(n, kLinhasTela) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t cupons = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
    return CConstrutorBaseBench::ExecutaComServidor("bench_lista_notas", cupons, Serve, Mede);
}
