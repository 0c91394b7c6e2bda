/*
 * Fixes the emulator's choices on top of the platform's file functions: files are private to their
 * owner (0600), new folders too (0700), and results are reduced to a bool or a length. The lock is
 * tied to an object's lifetime, taken in the constructor and released in the destructor.
 */
#include "simuladores/ecf/ArquivosSimulador.h"

#include <cerrno>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"

bool ArquivosSimulador::Le(const std::string& caminho, std::string& conteudo) {
    return sistemaarquivos::LeArquivoInteiro(caminho, &conteudo);
}

bool ArquivosSimulador::GravaAtomico(const std::string& caminho, const std::string& conteudo) {
    return gravacao::Grava(caminho, conteudo, 0600);
}

bool ArquivosSimulador::Acrescenta(const std::string& caminho, const std::string& conteudo,
                                   int64_t* tamanho) {
    return sistemaarquivos::Acrescenta(caminho, conteudo, 0600, true, tamanho);
}

int64_t ArquivosSimulador::Tamanho(const std::string& caminho) {
    int64_t tamanho = 0;
    // Any failed query gives -1, which keeps an empty file (0) distinct.
    return sistemaarquivos::TamanhoArquivo(caminho, &tamanho) ? tamanho : -1;
}

bool ArquivosSimulador::Trunca(const std::string& caminho, int64_t tamanho) {
    return sistemaarquivos::TruncaArquivo(caminho, tamanho);
}

bool ArquivosSimulador::Existe(const std::string& caminho) { return ArquivoPosix::Existe(caminho); }

bool ArquivosSimulador::Remove(const std::string& caminho) {
    // A file that is already gone counts as removed, so repeating a removal succeeds.
    const int erro = sistemaarquivos::RemoveArquivo(caminho);
    return erro == 0 || erro == ENOENT;
}

bool ArquivosSimulador::CriaPasta(const std::string& caminho) {
    return sistemaarquivos::CriaPastas(caminho, 0700);
}

// Failure isn't thrown; callers must check Obtida() before touching the files.
TravaArquivo::TravaArquivo(const std::string& caminho)
    : fd_(sistemaarquivos::AbreTravaExclusiva(caminho)) {}

TravaArquivo::~TravaArquivo() { sistemaarquivos::LiberaTrava(fd_); }
