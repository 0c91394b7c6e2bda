#include "plataforma/VigiaArquivos.h"

#include <time.h>

#include <algorithm>

namespace {

std::string PastaDe(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

int64_t AgoraNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

void VigiaArquivos::AnotaPasta(Pasta* pasta, const IdentidadeArquivo& agora) {
    pasta->identidade = agora;
    // Read before the names: a change after this read moves the folder's
    // time unless it falls in the same tick, which "recente" covers.
    pasta->recente = agora.tamanho < 0 || agora.modificacaoNs > AgoraNs() - kQuietudeNs;
}

void VigiaArquivos::Anota(const std::vector<std::string>& caminhos) {
    Esquece();
    for (const auto& caminho : caminhos) {
        const std::string pasta = PastaDe(caminho);
        if (std::none_of(pastas_.begin(), pastas_.end(),
                         [&](const Pasta& p) { return p.caminho == pasta; })) {
            pastas_.push_back(Pasta{pasta, {}, true});
            AnotaPasta(&pastas_.back(), LeIdentidadeArquivo(pasta));
        }
    }
    caminhos_ = caminhos;
    identidades_.resize(caminhos.size());
    retidos_ = std::vector<ArquivoRetido>(caminhos.size());
    for (size_t i = 0; i < caminhos.size(); ++i) {
        // The name's identity, not the held file's: a missing file holds nothing.
        identidades_[i] = LeIdentidadeArquivo(caminhos[i]);
        if (identidades_[i].tamanho >= 0 && retidos_[i].Retem(caminhos[i]) != identidades_[i]) {
            // Replaced in between: the names decide, and this one never matches.
            identidades_[i].tamanho = -2;
            for (auto& pasta : pastas_) pasta.recente = true;
        }
    }
}

bool VigiaArquivos::NomesInalterados() const {
    for (size_t i = 0; i < caminhos_.size(); ++i) {
        if (LeIdentidadeArquivo(caminhos_[i]) != identidades_[i]) return false;
    }
    return true;
}

bool VigiaArquivos::Inalterados(bool conferirArquivos) {
    // Every folder is read before any name, as when noting.
    std::vector<IdentidadeArquivo> agora(pastas_.size());
    bool quietas = true;
    for (size_t i = 0; i < pastas_.size(); ++i) {
        agora[i] = LeIdentidadeArquivo(pastas_[i].caminho);
        if (pastas_[i].recente || agora[i] != pastas_[i].identidade) quietas = false;
    }
    if (!quietas) {
        if (!NomesInalterados()) return false;
        for (size_t i = 0; i < pastas_.size(); ++i) AnotaPasta(&pastas_[i], agora[i]);
        return true;
    }
    if (!conferirArquivos) return true;
    for (size_t i = 0; i < retidos_.size(); ++i) {
        if (identidades_[i].tamanho >= 0 && retidos_[i].Identidade() != identidades_[i]) {
            return false;
        }
    }
    return true;
}

void VigiaArquivos::Esquece() {
    pastas_.clear();
    caminhos_.clear();
    identidades_.clear();
    retidos_.clear();
}
