#include "vbnucleo/geradores/ArquivoAssinado.h"

#include <malloc.h>

#include <cerrno>
#include <cstring>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/RestosGravacao.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace {

constexpr std::string_view kPreparo = ".assinando";

thread_local std::string tMotivoFalha;

bool FalhaSistema(const std::string& caminho, int erro = errno) {
    tMotivoFalha = caminho + ": " + std::strerror(erro);
    return false;
}

// The signed file whose staging file nome is, or whose staging file's
// temporary it is; empty when it is neither.
std::string_view AlvoDoPreparo(std::string_view nome) {
    auto alvo = [](std::string_view preparo) -> std::string_view {
        if (preparo.size() <= kPreparo.size() || !preparo.ends_with(kPreparo)) return {};
        return preparo.substr(0, preparo.size() - kPreparo.size());
    };
    if (const std::string_view a = alvo(nome); !a.empty()) return a;
    constexpr size_t kSufixoGrava = 7;  // ".", then six letters or digits
    if (nome.size() <= kSufixoGrava) return {};
    const std::string_view preparo = nome.substr(0, nome.size() - kSufixoGrava);
    return restosgravacao::TemporarioDeGrava(nome, preparo) ? alvo(preparo) : std::string_view{};
}

// Signs the parts, then writes them with their EAD line in place of the
// signed bytes' tail (an EAD last line they held) to the staging file, and
// renames it over the target. The parts' list takes the line.
bool GravaAssinado(const std::string& caminho, std::vector<std::string_view>& partes,
                   const std::function<void()>& escrito) {
    std::string linha;
    size_t assinados = 0;
    if (!CQHGeradorMD5().MontaLinhaEAD(partes, caminho, linha, &assinados)) {
        tMotivoFalha = CQHGeradorMD5::GetUltimoErro();
        return false;
    }
    size_t quantidade = 0;
    for (size_t resta = assinados; quantidade < partes.size() && resta > 0; ++quantidade) {
        if (partes[quantidade].size() > resta)
            partes[quantidade] = partes[quantidade].substr(0, resta);
        resta -= partes[quantidade].size();
    }
    partes.resize(quantidade);
    partes.push_back(linha);
    const size_t barra = caminho.rfind('/');
    const std::string pasta = barra == std::string::npos ? "." : caminho.substr(0, barra);
    const std::string_view proprio =
        std::string_view(caminho).substr(barra == std::string::npos ? 0 : barra + 1);
    RemovePreparosAssinadosAbandonados(
        pasta, [proprio](std::string_view alvo) { return alvo == proprio; },
        restosgravacao::InicioExecucao());
    const std::string preparo = caminho + std::string(kPreparo);
    bool gravado = gravacao::Grava(preparo, partes) || FalhaSistema(preparo);
    if (escrito) escrito();
    if (gravado) {
        if (const int erro = arquivotroca::Renomeia(preparo, caminho); erro != 0)
            gravado = FalhaSistema(caminho, erro);
    }
    if (!gravado) {
        sistemaarquivos::RemoveArquivo(preparo);
        return false;
    }
    return true;
}

}  // namespace

const std::string& MotivoFalhaAssinado() { return tMotivoFalha; }

void RemovePreparosAssinadosAbandonados(const std::string& pasta,
                                        const std::function<bool(std::string_view alvo)>& doTipo,
                                        int64_t inicioNs) {
    auto proprio = [&doTipo](std::string_view nome) {
        const std::string_view alvo = AlvoDoPreparo(nome);
        return !alvo.empty() && doTipo(alvo);
    };
    restosgravacao::RemoveAbandonados(pasta, proprio, inicioNs);
}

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
