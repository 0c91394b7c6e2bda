#include "vbnucleo/base/QHTrace.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <mutex>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

// A switch turned on shows within this long.
constexpr uint32_t kIntervaloOlhadaMs = 1000;

class SistemaArquivosTraceSistema final : public SistemaArquivosTrace {
public:
    std::string Caminho() override {
        return ConcatenaCaminho("QHTrace.log", GetDiretorioReplicado());
    }
    bool Existe(const std::string& caminho) override { return ArquivoPosix::Existe(caminho); }
    bool Acrescenta(const std::string& caminho, const std::string& linha) override {
        // Never created here: a missing file means tracing is off. Appends keep
        // the lines of concurrent writers, threads or processes, whole.
        return sistemaarquivos::AcrescentaExistente(caminho, linha);
    }
};

SistemaArquivosTraceSistema g_sistema;

enum Situacao : int { kNaoOlhado, kLigado, kDesligado };

// The switch as last seen. A call that finds it off within the interval
// reads only these atomics and the clock; the rest is under the mutex.
std::atomic<int> g_situacao{kNaoOlhado};
std::atomic<uint32_t> g_olhadoEm{0};
std::mutex g_mutex;
SistemaArquivosTrace* g_arquivos = &g_sistema;  // under g_mutex

// The trace file's path, empty until resolved (under g_mutex). Never
// destroyed: a static object's destructor may still trace.
std::string& CaminhoGuardado() {
    static auto* caminho = new std::string;
    return *caminho;
}

const std::string& CaminhoResolvido() {
    std::string& caminho = CaminhoGuardado();
    if (caminho.empty()) caminho = g_arquivos->Caminho();
    return caminho;
}

// Looks at the file now (under g_mutex).
bool Olha(uint32_t agora) {
    const bool ligado = g_arquivos->Existe(CaminhoResolvido());
    g_olhadoEm.store(agora, std::memory_order_relaxed);
    g_situacao.store(ligado ? kLigado : kDesligado, std::memory_order_release);
    return ligado;
}

// A look is due: never made, or the last found the file missing a while ago.
bool OlhadaDevida(int situacao, uint32_t agora) {
    return situacao == kNaoOlhado ||
           agora - g_olhadoEm.load(std::memory_order_relaxed) >= kIntervaloOlhadaMs;
}

// True when a line may be written: the switch on as last seen, or found on
// by a look that was due.
bool Ligado() {
    if (g_situacao.load(std::memory_order_acquire) == kLigado) return true;
    const uint32_t agora = Relogio::Atual().Ticks();
    if (!OlhadaDevida(g_situacao.load(std::memory_order_acquire), agora)) return false;
    std::lock_guard<std::mutex> trava(g_mutex);
    // Another thread may have looked meanwhile.
    const int situacao = g_situacao.load(std::memory_order_acquire);
    if (situacao == kLigado) return true;
    return OlhadaDevida(situacao, agora) && Olha(agora);
}

void Acrescenta(const std::string& linha) {
    std::lock_guard<std::mutex> trava(g_mutex);
    if (g_arquivos->Acrescenta(CaminhoResolvido(), linha)) return;
    // The file went (switched off) or the installation moved: the path is
    // resolved again and the file looked at once more before the line is lost.
    CaminhoGuardado().clear();
    if (Olha(Relogio::Atual().Ticks())) g_arquivos->Acrescenta(CaminhoResolvido(), linha);
}

std::string SemQuebras(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c != '\n') r += c;
    return r;
}

std::string Linha(const std::string& mensagem) {
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    return agora.FormataDataHora() + " - " + SemQuebras(mensagem) + "\r\n";
}

}  // namespace

void SistemaArquivosTrace::Define(SistemaArquivosTrace* sistema) {
    std::lock_guard<std::mutex> trava(g_mutex);
    g_arquivos = sistema ? sistema : &g_sistema;
    CaminhoGuardado().clear();
    g_situacao.store(kNaoOlhado, std::memory_order_release);
}

std::string GetNomeArquivoTrace() {
    std::lock_guard<std::mutex> trava(g_mutex);
    std::string& caminho = CaminhoGuardado();
    caminho = g_arquivos->Caminho();
    g_situacao.store(kNaoOlhado, std::memory_order_release);
    return caminho;
}

void GravaTrace(const char* formato, ...) {
    if (!Ligado()) return;
    va_list a;
    va_start(a, formato);
    const std::string mensagem = FormataTextoV(formato, a);
    va_end(a);
    Acrescenta(Linha(mensagem));
}

void GravaLinhaTrace(const std::string& mensagem) {
    if (Ligado()) Acrescenta(Linha(mensagem));
}
