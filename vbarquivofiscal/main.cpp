// vbarquivofiscal: the tax-authority files from the command line. Reads the
// machine hive of VB_REGISTRY; the password is the first line of standard
// input, never an argument.
//   vbarquivofiscal efd|1600 --empresa E --usuario APELIDO --filial N
//       --de dd/mm/aaaa --ate dd/mm/aaaa --perfil A|B --finalidade 0|1
//   vbarquivofiscal sef|lfpd --empresa E --usuario APELIDO --filial N
//       --de dd/mm/aaaa --ate dd/mm/aaaa
// Prints the file's full path and ends 0, or the reason and ends 1 (2 for
// wrong arguments).

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    CArquivoFiscal::Pedido pedido;
    std::string erro;
    if (!CArquivoFiscal::LeArgumentos(argumentos, &pedido, &erro)) {
        std::fprintf(stderr, "vbarquivofiscal: %s\n", erro.c_str());
        return CArquivoFiscal::kRecusado;
    }
    std::string senha;
    std::getline(std::cin, senha);
    if (!senha.empty() && senha.back() == '\r') senha.pop_back();
    RegistraBackEndsRemotos();
    CQHBufferDados conexao;
    return CArquivoFiscal::Executa(pedido, std::move(senha), &conexao, stdout, stderr);
}
