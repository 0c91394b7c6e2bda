#pragma once
// CArquivoDANFE: where "DANFE..." puts an invoice's PDF bytes. Each file is
// created new and exclusively in a private folder (mode 0700), named
// "NFePDF_", three characters 0-9/A-Z, a counter and ".pdf"; a name that
// is taken moves to the next counter, so no file is ever overwritten or
// emptied and nobody else can plant or read one. The files stay for the
// program that opens them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CArquivoDANFE {
public:
    // Three characters for a name; empty when the random source failed.
    using Sorteio = std::function<std::string()>;

    // pasta: the folder of the files (with or without its trailing "/").
    CArquivoDANFE(std::string pasta, Sorteio sorteio);
    // The program's one writer: the private temporary folder, the kernel's
    // random source, one counter for the whole run.
    static CArquivoDANFE& DoProcesso();

    // "NFePDF_" + three characters + counter + ".tmp"; the counter starts at
    // 1 and grows by one with each call. Empty when the draw failed.
    std::string ProximoNome();
    // Writes all bytes into a new file; its path, or empty with *erro the
    // errno of the failure.
    std::string Grava(const std::vector<uint8_t>& bytes, int* erro);

private:
    std::string m_pasta;
    Sorteio m_sorteio;
    int m_contador = 1;
};
