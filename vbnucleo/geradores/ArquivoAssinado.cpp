#include "vbnucleo/geradores/ArquivoAssinado.h"

#include <malloc.h>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace {

// Signs the parts, then writes them with their EAD line in place of the
// signed bytes' tail (an EAD last line they held) to the staging file, and
// renames it over the target. The parts' list takes the line.
bool GravaAssinado(const std::string& caminho, std::vector<std::string_view>& partes,
                   const std::function<void()>& escrito) {
    std::string linha;
    size_t assinados = 0;
    if (!CQHGeradorMD5().MontaLinhaEAD(partes, caminho, linha, &assinados)) return false;
    size_t quantidade = 0;
    for (size_t resta = assinados; quantidade < partes.size() && resta > 0; ++quantidade) {
        if (partes[quantidade].size() > resta)
            partes[quantidade] = partes[quantidade].substr(0, resta);
        resta -= partes[quantidade].size();
    }
    partes.resize(quantidade);
    partes.push_back(linha);
    const std::string preparo = caminho + ".assinando";
    const bool gravado = gravacao::Grava(preparo, partes);
    if (escrito) escrito();
    if (!gravado || arquivotroca::Renomeia(preparo, caminho) != 0) {
        sistemaarquivos::RemoveArquivo(preparo);
        return false;
    }
    return true;
}

}  // namespace

bool GravaArquivoAssinado(const std::string& caminho, const std::string& conteudo) {
    const std::string_view parte = conteudo;
    return GravaArquivoAssinado(caminho, std::span<const std::string_view>(&parte, 1));
}

bool GravaArquivoAssinado(const std::string& caminho, std::span<const std::string_view> partes,
                          const std::function<void()>& escrito) {
    std::vector<std::string_view> todas(partes.begin(), partes.end());
    return GravaAssinado(caminho, todas, escrito);
}

bool GravaLinhasAssinadas(const std::string& caminho,
                          std::span<std::vector<std::string>* const> grupos,
                          const std::string& fim) {
    // The lines go to the file as they stand, with no copy of the whole; a
    // free alone would keep their many small blocks, hence the trim.
    std::vector<std::string_view> partes;
    size_t quantidade = 0;
    for (const auto* linhas : grupos) quantidade += linhas->size();
    partes.reserve(2 * quantidade + 1);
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
    return GravaAssinado(caminho, partes, libera);
}
