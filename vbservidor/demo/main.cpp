// vbdemo: makes this machine a demo site (scripts/executar.sh runs it).
//   vbdemo base --mensagens PASTA     settings, company base, users, printer
//   vbdemo canal --porta N            the till's settings for the server on N
//   vbdemo mestre --senhas ARQUIVO    master records through the server
//   vbdemo pvdav --senhas ARQUIVO     a pre-sale and a DAV when none is pending
//   vbdemo pvdav-novos --senhas ARQUIVO   a new pre-sale and DAV (keys on stdout)
//   vbdemo cadastros --senhas ARQUIVO      the ERP's registers imported through the server
//   vbdemo caixa --site PASTA --numero N   this machine a new till N of the site in PASTA
//                                          (its serial on stdout)
// Settings in VB_REGISTRY's machine hive. Exit 0 done, 1 failed, 2 usage.

#include <cstdio>
#include <string>

#include "vbservidor/demo/PreparaDemo.h"

namespace {

int Uso() {
    std::fprintf(
        stderr,
        "uso: vbdemo base --mensagens PASTA | canal --porta N | mestre --senhas ARQUIVO |\n"
        "       pvdav --senhas ARQUIVO | pvdav-novos --senhas ARQUIVO |\n"
        "       cadastros --senhas ARQUIVO | caixa --site PASTA --numero N\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "caixa" && std::string(argv[2]) == "--site" &&
        std::string(argv[4]) == "--numero") {
        const std::string numero = argv[5];
        if (numero.empty() || numero.size() > 3 ||
            numero.find_first_not_of("0123456789") != std::string::npos)
            return Uso();
        std::string erro;
        const auto n = static_cast<uint32_t>(std::stoul(numero));
        if (!CPreparaDemo::PreparaCaixa(argv[3], n, &erro)) {
            std::fprintf(stderr, "vbdemo: %s\n", erro.c_str());
            return 1;
        }
        std::printf("%s\n", CPreparaDemo::SerieCaixa(n).c_str());
        return 0;
    }
    if (argc != 4) return Uso();
    const std::string passo = argv[1];
    const std::string opcao = argv[2];
    const std::string valor = argv[3];
    std::string erro;
    bool ok = false;
    if (passo == "base" && opcao == "--mensagens") {
        ok = CPreparaDemo::PreparaBase(valor, &erro);
    } else if (passo == "canal" && opcao == "--porta") {
        if (valor.empty() || valor.size() > 5 || valor.find_first_not_of("0123456789") != std::string::npos ||
            std::stoul(valor) == 0 || std::stoul(valor) > 65535) {
            return Uso();
        }
        ok = CPreparaDemo::GravaCanal(static_cast<uint32_t>(std::stoul(valor)), &erro);
    } else if (passo == "cadastros" && opcao == "--senhas") {
        ok = CPreparaDemo::ImportaCadastros(valor, &erro);
    } else if (passo == "mestre" && opcao == "--senhas") {
        ok = CPreparaDemo::GravaMestres(valor, &erro);
    } else if ((passo == "pvdav" || passo == "pvdav-novos") && opcao == "--senhas") {
        std::string chaves;
        ok = CPreparaDemo::GravaPVDAV(valor, passo == "pvdav-novos", &chaves, &erro);
        std::fputs(chaves.c_str(), stdout);
    } else {
        return Uso();
    }
    if (!ok) {
        std::fprintf(stderr, "vbdemo: %s\n", erro.c_str());
        return 1;
    }
    return 0;
}
