#include "vbnucleo/base/QHTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

std::string SemQuebras(std::string texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c != '\n') r += c;
    return r;
}

std::string Carimbo() {
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    return agora.FormataDataHora();
}

}  // namespace

std::string GetNomeArquivoTrace() {
    return ConcatenaCaminho("QHTrace.log", GetDiretorioReplicado());
}

void GravaTrace(const char* formato, ...) {
    va_list a;
    va_start(a, formato);
    std::string mensagem = FormataTextoV(formato, a);
    va_end(a);
    GravaLinhaTrace(mensagem);
}

void GravaLinhaTrace(const std::string& mensagem) {
    std::string linha = Carimbo() + " - " + SemQuebras(mensagem) + "\r\n";
    // No O_CREAT: a missing file means tracing is off. O_APPEND keeps lines of
    // concurrent writers, threads or processes, from overwriting each other.
    int fd = ::open(GetNomeArquivoTrace().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    ssize_t r;
    do r = ::write(fd, linha.data(), linha.size());
    while (r < 0 && errno == EINTR);
    ::close(fd);
}
