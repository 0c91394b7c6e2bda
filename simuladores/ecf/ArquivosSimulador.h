#pragma once
// The emulator's few file operations: whole-file reads, atomic rewrites
// (temporary file, fsync, rename), appends made durable with fsync, cutting
// a file back to a committed length, and an exclusive lock between
// processes on one printer's files.

#include <cstdint>
#include <string>

class ArquivosSimulador {
public:
    static bool Le(const std::string& caminho, std::string& conteudo);
    static bool GravaAtomico(const std::string& caminho, const std::string& conteudo);
    // Appends and syncs; *tamanho receives the new length.
    static bool Acrescenta(const std::string& caminho, const std::string& conteudo,
                           int64_t* tamanho);
    // -1 when the file does not exist.
    static int64_t Tamanho(const std::string& caminho);
    static bool Trunca(const std::string& caminho, int64_t tamanho);
    static bool Existe(const std::string& caminho);
    static bool Remove(const std::string& caminho);
    // Creates the folder and its parents (mode 0700 for new ones).
    static bool CriaPasta(const std::string& caminho);
};

// Holds an exclusive lock (flock) on a lock file while it lives.
class TravaArquivo {
public:
    explicit TravaArquivo(const std::string& caminho);
    ~TravaArquivo();
    TravaArquivo(const TravaArquivo&) = delete;
    TravaArquivo& operator=(const TravaArquivo&) = delete;
    bool Obtida() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
