#include "vbnucleo/geradores/ArquivoAssinado.h"

#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"

bool GravaArquivoAssinado(const std::string& caminho, const std::string& conteudo) {
    const std::string preparo = caminho + ".assinando";
    if (!gravacao::Grava(preparo, conteudo)) {
        sistemaarquivos::RemoveArquivo(preparo);
        return false;
    }
    CQHGeradorMD5 assinador;
    if (!assinador.GerarAssinaturaEAD(preparo) || arquivotroca::Renomeia(preparo, caminho) != 0) {
        sistemaarquivos::RemoveArquivo(preparo);
        return false;
    }
    return true;
}
