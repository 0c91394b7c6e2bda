#pragma once
// CQHTrocaArquivos: moves whole files between a local path and a folder of
// the server machine (chosen by the file kind) through the connection's file
// operations. A received file appears whole or not at all.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHTrocaArquivos : public CQHBaseParaRotinas {
public:
    // ERROR_FILE_EXISTS as a status: Read without overwrite onto a taken name.
    static constexpr long kArquivoExiste = static_cast<int32_t>(0x80070050u);

    CQHTrocaArquivos() = default;
    ~CQHTrocaArquivos() override;

    // Sends the local file; the options go to the server unchanged (0x1 may
    // replace, 0x2 creates the folder). E_FAIL when the file cannot be read.
    long Write(TipoArquivoServidor tipo, const char* nome, unsigned long opcoes,
               const char* caminhoLocal);
    // Fetches the file into the local path, creating its folders.
    long Read(TipoArquivoServidor tipo, const char* nome, const char* caminhoLocal,
              bool substitui);
    long Delete(TipoArquivoServidor tipo, const char* nome);

private:
    // 0, or the Windows error as a status (0x8007xxxx); nothing partial is
    // left behind.
    static long SafeArrayToFile(const std::vector<uint8_t>& bytes, const char* caminhoLocal,
                                bool substitui);
    static long SafeArrayFromFile(std::vector<uint8_t>* bytes, const char* caminhoLocal);
};
