/*
 * Keeps the presenter in force and the function that ends the process, and supplies the fallback
 * presenter that writes to stderr. Callers get the installed presenter through Atual, or the
 * built-in one when none is set. The pointer is atomic and the ending function is guarded by a
 * mutex, so both can be replaced from another thread.
 */
#include "plataforma/Apresentador.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "plataforma/TiposWin.h"

namespace {

std::atomic<Apresentador*> instalado{nullptr};

// A local static is built on first use, so this also works when called while other globals are
// still being initialized.
std::mutex& MutexEncerramento() {
    static std::mutex m;
    return m;
}

std::function<void(int)>& FuncaoEncerramento() {
    static std::function<void(int)> f;
    return f;
}

// Windows-1252 to UTF-8; the five unused bytes of the code page pass as '?'.
std::string ParaUtf8(const std::string& texto) {
    // Indexed by byte minus 0x80; a 0 marks a byte with no character. Outside 0x80..0x9F the byte
    // value already is the Unicode code point.
    static const char16_t altos[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string r;
    for (unsigned char c : texto) {
        char32_t u = c;
        if (c >= 0x80 && c < 0xA0) u = altos[c - 0x80] ? altos[c - 0x80] : U'?';
        if (u < 0x80) {
            r += static_cast<char>(u);
        } else if (u < 0x800) {
            // Two bytes, for example 0xE7 becomes C3 A7.
            r += static_cast<char>(0xC0 | (u >> 6));
            r += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes suffice, as the table holds nothing above 0xFFFF: 0x20AC becomes E2 82
            // AC.
            r += static_cast<char>(0xE0 | (u >> 12));
            r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return r;
}

}  // namespace

Apresentador& Apresentador::Atual() {
    static ApresentadorTexto padrao;
    Apresentador* a = instalado.load();
    return a ? *a : padrao;
}

// Ownership stays with the caller, who must restore nullptr or another presenter before destroying
// this one.
void Apresentador::Define(Apresentador* apresentador) { instalado.store(apresentador); }

int Apresentador::BotaoPadrao(uint32_t estilo) {
    // A default button the box does not have falls back to the first.
    static const int botoes[6][3] = {{IDOK, 0, 0},
                                     {IDOK, IDCANCEL, 0},
                                     {IDABORT, IDRETRY, IDIGNORE},
                                     {IDYES, IDNO, IDCANCEL},
                                     {IDYES, IDNO, 0},
                                     {IDRETRY, IDCANCEL, 0}};
    // The low four bits choose the row and bits 8 to 11 the column. MB_YESNO with MB_DEFBUTTON3
    // gives row 4, column 2, which is empty, so the answer is IDYES. An unknown box type counts as
    // a plain OK box.
    uint32_t tipo = estilo & 0x0F;
    if (tipo > 5) tipo = 0;
    uint32_t padrao = (estilo & 0xF00) >> 8;
    if (padrao > 2 || botoes[tipo][padrao] == 0) padrao = 0;
    return botoes[tipo][padrao];
}

void Apresentador::Encerra(int codigo) {
    std::function<void(int)> f;
    {
        std::lock_guard<std::mutex> trava(MutexEncerramento());
        // Copied under the lock but called after its release, so the function may throw or call
        // DefineEncerramento without blocking on the mutex.
        f = FuncaoEncerramento();
    }
    if (f) f(codigo);
    ::_exit(codigo);
}

void Apresentador::DefineEncerramento(std::function<void(int)> encerramento) {
    std::lock_guard<std::mutex> trava(MutexEncerramento());
    FuncaoEncerramento() = std::move(encerramento);
}

int ApresentadorTexto::Mostra(const CaixaMensagem& caixa) {
    std::string linha = ParaUtf8(caixa.titulo) + ": " + ParaUtf8(caixa.texto) + "\n";
    std::fwrite(linha.data(), 1, linha.size(), stderr);
    std::fflush(stderr);
    return BotaoPadrao(caixa.estilo);
}
