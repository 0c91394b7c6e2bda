#pragma once
// VigiaArquivos: tells, cheaply, whether a set of files is still the one
// noted. Writers either rename a new file over a name (the update run, a
// download) or change a file in place (the ERP hand-over). A rename changes
// the folder, so one stat of each folder stands for a stat of every name;
// a change in place shows on the held file itself (fstat, no path walk).
// A folder changed within the last seconds may change again without its
// time moving (coarse file-system clocks): the names are then checked one
// by one until the folder has been quiet long enough.

#include <cstddef>
#include <string>
#include <vector>

#include "plataforma/ArquivoRetido.h"
#include "plataforma/IdentidadeArquivo.h"

class VigiaArquivos {
public:
    // How long a folder's last change must lie behind for its time to vouch
    // for its names.
    static constexpr int64_t kQuietudeNs = 2'000'000'000;

    // Notes the files the names reach now, each folder before its files,
    // and holds them open.
    void Anota(const std::vector<std::string>& caminhos);
    // The identity noted for the i-th name (tamanho -1 when it was missing
    // or nothing is noted).
    IdentidadeArquivo Identidade(size_t i) const {
        return i < identidades_.size() ? identidades_[i] : IdentidadeArquivo();
    }
    // True while every name reaches the file noted, unchanged. Without
    // conferirArquivos a quiet folder vouches for its files too: changes in
    // place then show on the next call that confers them.
    bool Inalterados(bool conferirArquivos = true);
    void Esquece();

private:
    struct Pasta {
        std::string caminho;
        IdentidadeArquivo identidade;
        bool recente = true;
    };
    void AnotaPasta(Pasta* pasta, const IdentidadeArquivo& agora);
    bool NomesInalterados() const;

    std::vector<Pasta> pastas_;
    std::vector<std::string> caminhos_;
    std::vector<IdentidadeArquivo> identidades_;
    std::vector<ArquivoRetido> retidos_;
};
