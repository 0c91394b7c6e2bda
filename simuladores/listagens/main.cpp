// VbListagens: the report program stand-in. Started by the report screens
// as "<ERP folder>/VbListagens -E<name> -TI|-TV"; "--configura" records the
// ERP's local data folder ("LocalVelmo") when the set-up has none.
#include <cstdio>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/listagens/Listagem.h"
#include "vbnucleo/base/QHPastas.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumentos(argv, argv + argc);
    if (argumentos.size() == 2 && argumentos[1] == "--configura") {
        const std::string pasta = Registro::Pasta() + "/erp/";
        if (!Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo") &&
            !Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo", pasta))
            return 1;
        return 0;
    }
    std::string erro;
    const std::string nome = listagens::NomeArquivo(argumentos, &erro);
    if (nome.empty()) {
        std::fprintf(stderr, "VbListagens: %s\n", listagens::ParaUtf8(erro).c_str());
        return 2;
    }
    const std::string caminho = listagens::LocalizaArquivo(GetDiretorioTemporario(), nome);
    std::string conteudo;
    if (caminho.empty() || !sistemaarquivos::LeArquivoInteiro(caminho, &conteudo)) {
        std::fprintf(
            stderr, "%s%s\n",
            listagens::ParaUtf8("VbListagens: arquivo do relatório não encontrado: ").c_str(),
            nome.c_str());
        return 3;
    }
    listagens::Listagem listagem;
    if (!listagens::Interpreta(conteudo, &listagem, &erro)) {
        std::fprintf(stderr, "VbListagens: %s: %s\n", caminho.c_str(),
                     listagens::ParaUtf8(erro).c_str());
        return 4;
    }
    std::fputs(listagens::ParaUtf8(listagens::Formata(listagem)).c_str(), stdout);
    listagens::RegistraExecucao(Registro::Pasta(), argumentos, caminho, listagem.quantidadeLinhas);
    return 0;
}
