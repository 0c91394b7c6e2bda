#include "vbnucleo/base/QHTrace.h"

#include <cstdarg>
#include <cstdio>

#include "plataforma/SistemaArquivos.h"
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
    // Never created here: a missing file means tracing is off. Appends keep the
    // lines of concurrent writers, threads or processes, whole.
    sistemaarquivos::AcrescentaExistente(GetNomeArquivoTrace(), linha);
}
