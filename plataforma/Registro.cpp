#include "plataforma/Registro.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "plataforma/ArquivoIni.h"
#include "plataforma/IdentidadeArquivo.h"

namespace {

std::string Arquivo(Colmeia colmeia) {
    return Registro::Pasta() + (colmeia == Colmeia::Maquina ? "/maquina.ini" : "/usuario.ini");
}

std::vector<std::string> Partes(const std::string& chave) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i <= chave.size()) {
        size_t f = chave.find('\\', i);
        if (f == std::string::npos) f = chave.size();
        if (f > i) r.push_back(chave.substr(i, f - i));
        i = f + 1;
    }
    return r;
}

// "SOFTWARE\ZV Revevuvo\" and "SOFTWARE\\ZV Revevuvo" name the same key.
std::string Normaliza(const std::string& chave) {
    std::string r;
    for (const auto& p : Partes(chave)) r += (r.empty() ? "" : "\\") + p;
    return r;
}

// Values the INI reading would alter (outer blanks, a pair of quotes) are
// stored between quotes, which the reading drops again.
std::string Codifica(const std::string& valor) {
    if (valor.empty()) return valor;
    auto branco = [](char c) { return c == ' ' || c == '\t'; };
    bool aspas =
        valor.size() >= 2 && (valor[0] == '"' || valor[0] == '\'') && valor.back() == valor[0];
    if (branco(valor.front()) || branco(valor.back()) || aspas) return "\"" + valor + "\"";
    return valor;
}

// The stored spelling of a key, so that a hand-written "[A\B\]" still
// answers for "A\B".
std::string SecaoReal(const ArquivoIni& ini, const std::string& secao) {
    for (const auto& s : ini.Secoes())
        if (ArquivoIni::MesmoNome(Normaliza(s), secao)) return s;
    return secao;
}

// The hives as last read, by path: a read compares the file's identity
// (device, inode, size, modification time) with the one loaded and reads the
// file again only when it changed. A file modified within kJanelaNs of its
// load may change again within the same time stamp without its identity
// showing it, so such a load is not kept.
constexpr int64_t kJanelaNs = 50'000'000;

struct Carregada {
    IdentidadeArquivo identidade;
    std::shared_ptr<const ArquivoIni> ini;
};

std::mutex g_mutexCache;
std::map<std::string, Carregada> g_cache;

int64_t AgoraNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// The hives held by this thread's LeituraUnica scopes (index: the hive),
// and how deep the scopes are.
struct Retida {
    bool lida = false;
    std::shared_ptr<const ArquivoIni> ini;
};
thread_local int tProfundidadeRetencao = 0;
thread_local Retida tRetidas[2];

Retida& RetidaDe(Colmeia colmeia) { return tRetidas[colmeia == Colmeia::Maquina ? 0 : 1]; }

std::shared_ptr<const ArquivoIni> LeArquivo(Colmeia colmeia);

// The hive's document: the one held by the thread's scope, else as LeArquivo.
std::shared_ptr<const ArquivoIni> Le(Colmeia colmeia) {
    if (tProfundidadeRetencao == 0) return LeArquivo(colmeia);
    Retida& retida = RetidaDe(colmeia);
    if (!retida.lida) {
        retida.ini = LeArquivo(colmeia);
        retida.lida = true;
    }
    return retida.ini;
}

// The hive's document, from the cache when the file is unchanged; null
// when it cannot be read.
std::shared_ptr<const ArquivoIni> LeArquivo(Colmeia colmeia) {
    const std::string arquivo = Arquivo(colmeia);
    const IdentidadeArquivo antes = LeIdentidadeArquivo(arquivo);
    {
        std::lock_guard<std::mutex> trava(g_mutexCache);
        auto it = g_cache.find(arquivo);
        if (it != g_cache.end() && it->second.identidade == antes) return it->second.ini;
    }
    const int64_t carga = AgoraNs();
    auto ini = std::make_shared<ArquivoIni>();
    if (!ini->Carrega(arquivo)) return nullptr;
    // Kept only when nothing changed it while it was read and its last change
    // is old enough for a later one to show in its identity.
    const bool estavel = LeIdentidadeArquivo(arquivo) == antes &&
                         (antes.tamanho < 0 || antes.modificacaoNs + kJanelaNs < carga);
    std::lock_guard<std::mutex> trava(g_mutexCache);
    if (estavel) {
        g_cache[arquivo] = Carregada{antes, ini};
    } else {
        g_cache.erase(arquivo);
    }
    return ini;
}

void Esquece(Colmeia colmeia) {
    RetidaDe(colmeia) = {};
    std::lock_guard<std::mutex> trava(g_mutexCache);
    g_cache.erase(Arquivo(colmeia));
}

bool CriaPasta(const std::string& pasta) {
    std::error_code ec;
    if (std::filesystem::is_directory(pasta, ec)) return true;
    std::filesystem::create_directories(pasta, ec);
    if (ec) return false;
    ::chmod(pasta.c_str(), 0700);
    return true;
}

bool Grava(Colmeia colmeia, const std::string& chave, const std::string& nome,
           const std::string& valor) {
    std::string secao = Normaliza(chave);
    if (!ArquivoIni::SecaoValida(secao) || !ArquivoIni::NomeValido(nome) ||
        !ArquivoIni::ValorValido(valor))
        return false;
    if (!CriaPasta(Registro::Pasta())) return false;
    const bool gravado = ArquivoIni::Altera(Arquivo(colmeia), [&](ArquivoIni& ini) {
        return ini.Define(SecaoReal(ini, secao), nome, Codifica(valor));
    });
    Esquece(colmeia);
    return gravado;
}

}  // namespace

Registro::LeituraUnica::LeituraUnica() { ++tProfundidadeRetencao; }

Registro::LeituraUnica::~LeituraUnica() {
    if (--tProfundidadeRetencao == 0) {
        for (Retida& retida : tRetidas) retida = {};
    }
}

std::string Registro::Pasta() {
    const char* pasta = std::getenv("VB_REGISTRY");
    if (pasta && *pasta) return pasta;
    const char* casa = std::getenv("HOME");
    std::string base;
    if (casa && *casa) {
        base = casa;
    } else {
        passwd pw{};
        passwd* r = nullptr;
        char buf[4096];
        if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &r) == 0 && r) base = r->pw_dir;
    }
    return base + "/.config/vbqh";
}

std::optional<std::string> Registro::LeTexto(Colmeia colmeia, const std::string& chave,
                                             const std::string& nome) {
    std::string secao = Normaliza(chave);
    if (!ArquivoIni::SecaoValida(secao) || !ArquivoIni::NomeValido(nome)) return std::nullopt;
    const auto ini = Le(colmeia);
    if (!ini) return std::nullopt;
    return ini->Le(SecaoReal(*ini, secao), nome);
}

std::optional<uint32_t> Registro::LeNumero(Colmeia colmeia, const std::string& chave,
                                           const std::string& nome) {
    auto texto = LeTexto(colmeia, chave, nome);
    if (!texto || texto->empty() || texto->size() > 10) return std::nullopt;
    uint64_t n = 0;
    for (char c : *texto) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    if (n > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(n);
}

bool Registro::GravaTexto(Colmeia colmeia, const std::string& chave, const std::string& nome,
                          const std::string& valor) {
    return Grava(colmeia, chave, nome, valor);
}

bool Registro::GravaNumero(Colmeia colmeia, const std::string& chave, const std::string& nome,
                           uint32_t valor) {
    return Grava(colmeia, chave, nome, std::to_string(valor));
}

bool Registro::ApagaValor(Colmeia colmeia, const std::string& chave, const std::string& nome) {
    std::string secao = Normaliza(chave);
    if (!ArquivoIni::SecaoValida(secao) || !ArquivoIni::NomeValido(nome)) return false;
    std::error_code ec;
    if (!std::filesystem::exists(Arquivo(colmeia), ec)) return false;
    const bool apagado = ArquivoIni::Altera(
        Arquivo(colmeia), [&](ArquivoIni& ini) { return ini.Apaga(SecaoReal(ini, secao), nome); });
    Esquece(colmeia);
    return apagado;
}

std::vector<std::string> Registro::ListaValores(Colmeia colmeia, const std::string& chave) {
    std::string secao = Normaliza(chave);
    if (!ArquivoIni::SecaoValida(secao)) return {};
    const auto ini = Le(colmeia);
    if (!ini) return {};
    return ini->Chaves(SecaoReal(*ini, secao));
}

std::vector<std::string> Registro::ListaSubchaves(Colmeia colmeia, const std::string& chave) {
    std::vector<std::string> base = Partes(chave);
    std::vector<std::string> r;
    const auto ini = Le(colmeia);
    if (!ini) return r;
    for (const auto& secao : ini->Secoes()) {
        std::vector<std::string> partes = Partes(secao);
        if (partes.size() <= base.size()) continue;
        bool dentro = true;
        for (size_t i = 0; i < base.size() && dentro; ++i)
            dentro = ArquivoIni::MesmoNome(partes[i], base[i]);
        if (!dentro) continue;
        const std::string& filha = partes[base.size()];
        bool visto = false;
        for (const auto& n : r) visto = visto || ArquivoIni::MesmoNome(n, filha);
        if (!visto) r.push_back(filha);
    }
    return r;
}

bool Registro::ExisteChave(Colmeia colmeia, const std::string& chave) {
    std::vector<std::string> base = Partes(chave);
    if (base.empty()) return false;
    const auto ini = Le(colmeia);
    if (!ini) return false;
    for (const auto& secao : ini->Secoes()) {
        std::vector<std::string> partes = Partes(secao);
        if (partes.size() < base.size()) continue;
        bool dentro = true;
        for (size_t i = 0; i < base.size() && dentro; ++i)
            dentro = ArquivoIni::MesmoNome(partes[i], base[i]);
        if (dentro) return true;
    }
    return false;
}

bool Registro::EhEstaMaquina(const std::string& maquina) {
    if (maquina.empty() || maquina == "." || ArquivoIni::MesmoNome(maquina, "localhost"))
        return true;
    char nome[256] = {};
    if (gethostname(nome, sizeof nome - 1) != 0) return false;
    return ArquivoIni::MesmoNome(maquina, nome);
}
