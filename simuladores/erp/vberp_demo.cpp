// vberp_demo: creates the demo company of the stand-in ERP.
//   vberp_demo [--base FILE] [--senhas FILE | --senhas-entrada] [--sobrescrever]
//              [--biblioteca FOLDER]
//   vberp_demo [--base FILE] --impressora SERIE --caixa N
// --impressora adds the printer of a new till to the existing base (one of
// that serial is kept) and ends: exit 0 done, 1 failure.
// --biblioteca records FOLDER (absolute) as the ERP's "Path", where the
// system loads libvbintegra.so from; it is recorded also when the base exists.
// Passwords (supervisor, cashier, salesperson, one a line) come from a file
// that only its owner may read, or from standard input; without either they
// are drawn at random and printed once. Never on the command line, where
// other users can read them. The system's logins send passwords in upper
// case, so letters are stored in upper case (a typed "abc1" logs in).
// Exit: 0 created, 1 failure, 2 already there.

#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "simuladores/erp/DemoVelmoEmissor.h"

namespace {

std::string SenhaAleatoria() {
    static const char kAlfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device fonte;
    std::uniform_int_distribution<std::size_t> escolha(0, sizeof kAlfabeto - 2);
    std::string senha;
    for (int i = 0; i < 12; ++i) senha += kAlfabeto[escolha(fonte)];
    return senha;
}

void Maiusculas(std::string& senha) {
    for (char& c : senha)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

bool DivideLinhas(const std::string& texto, velmo_erp::SenhasDemo* senhas) {
    std::vector<std::string> linhas;
    std::string linha;
    for (char c : texto) {
        if (c == '\n') {
            linhas.push_back(linha);
            linha.clear();
        } else if (c != '\r') {
            linha += c;
        }
    }
    if (!linha.empty()) linhas.push_back(linha);
    if (linhas.size() < 3) return false;
    senhas->supervisor = linhas[0];
    senhas->caixa = linhas[1];
    senhas->vendedor = linhas[2];
    return true;
}

int Uso() {
    std::fprintf(stderr,
                 "uso: vberp_demo [--base ARQUIVO] [--senhas ARQUIVO | --senhas-entrada] "
                 "[--sobrescrever] [--biblioteca PASTA]\n"
                 "       vberp_demo [--base ARQUIVO] --impressora SERIE --caixa N\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string base;
    std::string arquivoSenhas;
    bool entrada = false;
    bool sobrescreve = false;
    std::string biblioteca;
    std::string impressora;
    std::string caixa;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--impressora" && i + 1 < argc) {
            impressora = argv[++i];
        } else if (arg == "--caixa" && i + 1 < argc) {
            caixa = argv[++i];
        } else if (arg == "--base" && i + 1 < argc) {
            base = argv[++i];
        } else if (arg == "--senhas" && i + 1 < argc) {
            arquivoSenhas = argv[++i];
        } else if (arg == "--senhas-entrada") {
            entrada = true;
        } else if (arg == "--biblioteca" && i + 1 < argc) {
            biblioteca = argv[++i];
        } else if (arg == "--sobrescrever") {
            sobrescreve = true;
        } else {
            return Uso();
        }
    }
    if (!impressora.empty() || !caixa.empty()) {
        if (impressora.empty() || caixa.empty() || caixa.size() > 3 ||
            caixa.find_first_not_of("0123456789") != std::string::npos)
            return Uso();
        std::string erro;
        if (!velmo_erp::AdicionaEmissorDemo(base.empty() ? velmo_erp::CaminhoBase() : base,
                                            impressora, std::stoi(caixa), &erro)) {
            std::fprintf(stderr, "vberp_demo: %s\n", erro.c_str());
            return 1;
        }
        return 0;
    }
    if (!biblioteca.empty()) {
        if (biblioteca.front() != '/') {
            std::fprintf(stderr, "vberp_demo: --biblioteca needs an absolute folder\n");
            return 1;
        }
        if (biblioteca.back() != '/') biblioteca += '/';
        if (!Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "Path", biblioteca)) {
            std::fprintf(stderr, "vberp_demo: could not record the ERP's Path\n");
            return 1;
        }
    }
    if (base.empty()) base = velmo_erp::CaminhoBase();
    if (!sobrescreve && sistemaarquivos::ArquivoComum(base)) {
        std::fprintf(stderr, "vberp_demo: %s already exists (--sobrescrever replaces it)\n",
                     base.c_str());
        return 2;
    }

    velmo_erp::SenhasDemo senhas;
    bool geradas = false;
    if (!arquivoSenhas.empty()) {
        std::vector<uint8_t> bytes;
        int erro = 0;
        if (sistemaarquivos::LeSegredo(arquivoSenhas, 4096, &bytes, &erro) !=
                sistemaarquivos::FalhaSegredo::nenhuma ||
            !DivideLinhas(std::string(bytes.begin(), bytes.end()), &senhas)) {
            std::fprintf(stderr,
                         "vberp_demo: %s must be a file of mode 0600 with three passwords\n",
                         arquivoSenhas.c_str());
            return 1;
        }
    } else if (entrada) {
        std::string texto, linha;
        for (int i = 0; i < 3 && std::getline(std::cin, linha); ++i) texto += linha + "\n";
        if (!DivideLinhas(texto, &senhas)) {
            std::fprintf(stderr, "vberp_demo: three passwords expected on standard input\n");
            return 1;
        }
    } else {
        senhas = {SenhaAleatoria(), SenhaAleatoria(), SenhaAleatoria()};
        geradas = true;
    }

    Maiusculas(senhas.supervisor);
    Maiusculas(senhas.caixa);
    Maiusculas(senhas.vendedor);
    switch (velmo_erp::CriaBaseDemo(base, senhas, sobrescreve)) {
        case velmo_erp::ResultadoDemo::Criada:
            break;
        case velmo_erp::ResultadoDemo::JaExiste:
            std::fprintf(stderr, "vberp_demo: %s already exists\n", base.c_str());
            return 2;
        case velmo_erp::ResultadoDemo::SenhaInvalida:
            std::fprintf(stderr, "vberp_demo: passwords must have 1 to 17 printable characters\n");
            return 1;
        case velmo_erp::ResultadoDemo::Falha:
            std::fprintf(stderr, "vberp_demo: could not write %s\n", base.c_str());
            return 1;
    }
    std::printf("Demo company DEMO created in %s\n", base.c_str());
    if (geradas) {
        // Shown this once only; they are kept nowhere but in the base.
        std::printf("SUPERVISOR %s\nCAIXA %s\nVENDEDOR %s\n", senhas.supervisor.c_str(),
                    senhas.caixa.c_str(), senhas.vendedor.c_str());
    }
    return 0;
}
