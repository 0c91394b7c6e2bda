/*
 * Joins and splits paths as plain text, without asking the file system whether they exist.
 */
#include "vbnucleo/base/QHCaminhos.h"

std::string ConcatenaCaminho(const std::string& nome, const std::string& pasta) {
    if (pasta.empty()) return nome;
    if (nome.empty()) return pasta;
    bool barraPasta = pasta.back() == '/';
    bool barraNome = nome.front() == '/';
    // Both sides bring a "/", so the one of the name is dropped: "/x/" and "/a" give "/x/a".
    if (barraPasta && barraNome) return pasta + nome.substr(1);
    if (!barraPasta && !barraNome) return pasta + "/" + nome;
    return pasta + nome;
}

std::string ExtraiDiretorio(const std::string& caminho) {
    size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
}

std::string ExtraiNomeArquivo(const std::string& caminho) {
    size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string ExtraiUnidade(const std::string& caminho) {
    size_t doisPontos = caminho.rfind(':');
    if (doisPontos != std::string::npos) {
        size_t fim = doisPontos + 1;
        if (fim < caminho.size() && caminho[fim] == '/') ++fim;
        return caminho.substr(0, fim);
    }
    // Tested before the single "/", which would match as well and give just "/". The search starts
    // at 2 to skip the leading pair.
    if (caminho.compare(0, 2, "//") == 0) {
        size_t barra = caminho.find('/', 2);
        return barra == std::string::npos ? caminho : caminho.substr(0, barra + 1);
    }
    if (!caminho.empty() && caminho[0] == '/') return "/";
    return {};
}

std::string TrocaExtensao(const std::string& caminho, const std::string& extensao) {
    if (caminho.empty()) return {};
    std::string nova = (!extensao.empty() && extensao[0] == '.') ? extensao : "." + extensao;
    size_t ponto = caminho.rfind('.');
    if (ponto == std::string::npos) return caminho + nova;
    // A "/" after the last "." means that the "." belongs to a folder: "/d.x/f" has them at 2 and
    // 4, so ".DAT" is appended.
    size_t barra = caminho.find('/', ponto);
    if (barra == std::string::npos) return caminho.substr(0, ponto) + nova;
    if (barra == caminho.size() - 1) return caminho;
    return caminho + nova;
}
