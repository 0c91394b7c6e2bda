#pragma once
// A private temporary folder (mode 0700) for one test, removed with its
// contents when the object goes away.

#include <string>

class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::string& Caminho() const { return caminho_; }
    // The folder joined with a bare name.
    std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }

private:
    std::string caminho_;
};
