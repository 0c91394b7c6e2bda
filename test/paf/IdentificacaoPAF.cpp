// vb_identificacao_paf: writes the PAF-ECF identification file of the
// installation folder that the settings (VB_REGISTRY) name, as a module
// program does at its start, and prints its path. Exit 0 written, 1 not.

#include <cstdio>

#include "vbnucleo/fiscais/QHGeradorArquivoIdentificacao.h"

int main() {
    CQHGeradorArquivoIdentificacao gerador;
    if (!gerador.GerarArquivo()) {
        std::fprintf(stderr, "vb_identificacao_paf: the identification file was not written\n");
        return 1;
    }
    std::printf("%s\n", gerador.GetNomeArquivo().c_str());
    return 0;
}
