#include "vbnucleo/geradores/ArquivoAssinado.h"

#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"

bool GravaArquivoAssinado(const std::string& caminho, const std::string& conteudo) {
    const std::string_view parte = conteudo;
    return GravaArquivoAssinado(caminho, std::span<const std::string_view>(&parte, 1));
}

bool GravaArquivoAssinado(const std::string& caminho, std::span<const std::string_view> partes,
                          const std::function<void()>& escrito) {
    const std::string preparo = caminho + ".assinando";
    if (!gravacao::Grava(preparo, partes)) {
        sistemaarquivos::RemoveArquivo(preparo);
        return false;
    }
    if (escrito) escrito();
    CQHGeradorMD5 assinador;
    if (!assinador.GerarAssinaturaEAD(preparo) || arquivotroca::Renomeia(preparo, caminho) != 0) {
        sistemaarquivos::RemoveArquivo(preparo);
        return false;
    }
    return true;
}
