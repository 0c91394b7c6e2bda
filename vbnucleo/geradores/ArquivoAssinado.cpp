#include "vbnucleo/geradores/ArquivoAssinado.h"

#include <malloc.h>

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

bool GravaLinhasAssinadas(const std::string& caminho,
                          std::span<std::vector<std::string>* const> grupos,
                          const std::string& fim) {
    // The lines go to the file as they stand, with no copy of the whole; a
    // free alone would keep their many small blocks, hence the trim.
    std::vector<std::string_view> partes;
    size_t quantidade = 0;
    for (const auto* linhas : grupos) quantidade += linhas->size();
    partes.reserve(2 * quantidade);
    for (const auto* linhas : grupos) {
        for (const std::string& linha : *linhas) {
            partes.push_back(linha);
            partes.push_back(fim);
        }
    }
    auto libera = [&grupos, &partes] {
        std::vector<std::string_view>().swap(partes);
        for (auto* linhas : grupos) std::vector<std::string>().swap(*linhas);
        malloc_trim(0);
    };
    return GravaArquivoAssinado(caminho, partes, libera);
}
