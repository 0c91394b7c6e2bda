// vbtef: the card manager stand-in as a program. Folders from the arguments,
// or from the till's settings file when none are given; SIGTERM ends it.

#include <cstdio>
#include <cstring>
#include <string>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/ControleProcesso.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/tef/GerenciadorTEF.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/QHPastas.h"

namespace {

// With a sleep of 50 ms after each round, the main loop makes at most about 20 rounds a second.
constexpr uint32_t kIntervaloMs = 50;

// Returns the exit code so that main can end with it directly; 2 sets a bad command line apart
// from the 1 of a failed start.
int Uso() {
    std::fprintf(stderr,
                 "uso: vbtef [--requisicao PASTA --resposta PASTA --estado PASTA]\n"
                 "     vbtef --configura   (grava as pastas padrao no VbPivo.ini)\n");
    return 2;
}

// The size test keeps the root folder: "/" stays "/" and an empty text stays empty, while "/a/b//"
// becomes "/a/b".
std::string SemBarraFinal(std::string pasta) {
    while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
    return pasta;
}

}  // namespace

int main(int argc, char** argv) {
    ConfiguracaoTEF configuracao;
    CQHAcessoRegistry registro;
    const std::string instalacao = GetPastaInstalacao();
    for (int i = 1; i < argc; ++i) {
        const std::string opcao = argv[i];
        // Tested before the check for a following value because this option takes none; it ends
        // the program at once, so later arguments are not read.
        if (opcao == "--configura") {
            if (instalacao.empty()) {
                std::fprintf(stderr, "vbtef: pasta de instalacao nao configurada\n");
                return 1;
            }
            // The folder names are appended without a separator, so the installation folder must
            // already end in one. The chain stops at the first step that fails.
            const bool ok = registro.SetDiretorioTEFPayGoRequisicao(instalacao + "PAYGO/Req") &&
                            registro.SetDiretorioTEFPayGoResposta(instalacao + "PAYGO/Resp") &&
                            arquivotroca::PastaPrivada(instalacao + "PAYGO/Req") &&
                            arquivotroca::PastaPrivada(instalacao + "PAYGO/Resp");
            return ok ? 0 : 1;
        }
        if (i + 1 >= argc) return Uso();
        // Takes the value and steps over it, so the loop's own increment lands on the next option.
        const std::string valor = argv[++i];
        if (opcao == "--requisicao") {
            configuracao.requisicao = valor;
        } else if (opcao == "--resposta") {
            configuracao.resposta = valor;
        } else if (opcao == "--estado") {
            configuracao.estado = valor;
        } else {
            return Uso();
        }
    }
    // Each folder falls back by itself, so one option may be given without the others.
    if (configuracao.requisicao.empty())
        configuracao.requisicao = registro.GetDiretorioTEFPayGoRequisicao();
    if (configuracao.resposta.empty())
        configuracao.resposta = registro.GetDiretorioTEFPayGoResposta();
    if (configuracao.estado.empty()) configuracao.estado = instalacao + "TEFSimulado";
    configuracao.requisicao = SemBarraFinal(configuracao.requisicao);
    configuracao.resposta = SemBarraFinal(configuracao.resposta);
    configuracao.estado = SemBarraFinal(configuracao.estado);
    if (!sistemaarquivos::PastaExiste(configuracao.requisicao) ||
        !sistemaarquivos::PastaExiste(configuracao.resposta)) {
        std::fprintf(stderr, "vbtef: pastas de requisicao e resposta precisam existir\n");
        return 1;
    }

    // One stand-in per request folder.
    const int trava = arquivotroca::TentaTravaExclusiva(configuracao.requisicao + "/.vbtef.trava");
    // The lock is held before the manager exists, so a second process on the same folder leaves
    // without touching the state folder.
    if (trava < 0) {
        std::fprintf(stderr, "vbtef: outro gerenciador atende esta pasta\n");
        return 1;
    }
    GerenciadorTEF gerenciador(configuracao);
    if (!gerenciador.Inicia()) {
        std::fprintf(stderr, "vbtef: pasta de estado inutilizavel\n");
        return 1;
    }
    controleprocesso::InstalaTermino();
    // The request to end is looked at between rounds, so a round already begun is finished first.
    while (!controleprocesso::TerminoPedido()) {
        if (!gerenciador.Processa()) break;
        Relogio::Atual().Dorme(kIntervaloMs);
    }
    return 0;
}
