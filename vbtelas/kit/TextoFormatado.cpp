/*
 * Splits marked text into runs of one style and colour, and also strips the marks. The parser
 * reads one character at a time, gathers plain text in pendente and keeps two separate stacks, one
 * for styles and one for colours. An opening mark pushes and a closing mark pops, each after the
 * gathered text has been turned into a run.
 */
#include "vbtelas/kit/TextoFormatado.h"

#include <cctype>
#include <cstring>

namespace {

// The complete style in force at one level. Each opening mark pushes a copy with one more flag, so
// a pop restores the style before it.
struct Estilo {
    bool negrito = false, italico = false, sublinhado = false;
};

// strchr also finds the terminating zero of the list, so '\0' has to be refused separately.
bool LetraEstilo(char c) { return std::strchr("BUIbui", c) != nullptr && c != '\0'; }

int Hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six hex digits and "]" at p: the colour; else -1.
long LeCorHexadecimal(const std::string& t, size_t p) {
    // Needs seven characters from p, the digits and the "]", which keeps the reads below inside
    // the text.
    if (p + 7 > t.size() || t[p + 6] != ']') return -1;
    long cor = 0;
    for (size_t i = 0; i < 6; ++i) {
        int h = Hexa(t[p + i]);
        if (h < 0) return -1;
        cor = cor * 16 + h;
    }
    return cor;
}

}  // namespace

std::vector<TrechoFormatado> AnalisaTextoFormatado(const std::string& t) {
    std::vector<TrechoFormatado> trechos;
    // The first entry of each stack is the default and is not popped, so back() is valid
    // throughout.
    std::vector<Estilo> estilos(1);
    std::vector<uint32_t> cores(1, 0);
    std::string pendente;
    // 0 is plain text, 16 follows "[", 32 follows "[" and a style letter, 272 follows "[/", 288
    // and 289 follow "[/" with a style letter or C, and 17 follows a single "]".
    int estado = 0;
    char letra = 0;

    // Must run before a stack changes, because the run takes the style and colour in force now.
    auto descarrega = [&] {
        if (pendente.empty()) return;
        TrechoFormatado r;
        r.texto = pendente;
        r.negrito = estilos.back().negrito;
        r.italico = estilos.back().italico;
        r.sublinhado = estilos.back().sublinhado;
        r.cor = cores.back();
        trechos.push_back(r);
        pendente.clear();
    };
    auto quebra = [&](TrechoFormatado::Quebra q) {
        descarrega();
        TrechoFormatado r;
        r.quebra = q;
        trechos.push_back(r);
    };

    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (estado == 0 && c == '[') {
            estado = 16;
        } else if (estado == 16 && LetraEstilo(c)) {
            letra = c;
            estado = 32;
        } else if (estado == 32 && c == ']') {
            descarrega();
            Estilo e = estilos.back();
            switch (std::toupper(static_cast<unsigned char>(letra))) {
                case 'B': e.negrito = true; break;
                case 'I': e.italico = true; break;
                default: e.sublinhado = true; break;
            }
            estilos.push_back(e);
            estado = 0;
        } else if (estado == 16 && (c == 'C' || c == 'c')) {
            long cor = LeCorHexadecimal(t, i + 1);
            if (cor >= 0) {
                descarrega();
                cores.push_back(static_cast<uint32_t>(cor));
                // Skips the digits and the "]": in "[C0000FF]" i goes from 1 to 8, and the loop
                // steps past it.
                i += 7;
            } else {
                // Not a colour: the letter stays as text but its "[" is lost, so "[CZZ]ok" shows
                // "CZZok".
                pendente += c;
            }
            estado = 0;
        } else if (estado == 16 && c == '/') {
            estado = 272;
        } else if (estado == 272 && LetraEstilo(c)) {
            estado = 288;
        } else if (estado == 288 && c == ']') {
            descarrega();
            // A closing mark with nothing open is ignored.
            if (estilos.size() > 1) estilos.pop_back();
            estado = 0;
        } else if (estado == 272 && (c == 'C' || c == 'c')) {
            estado = 289;
        } else if (estado == 289 && c == ']') {
            descarrega();
            if (cores.size() > 1) cores.pop_back();
            estado = 0;
        } else if (estado == 0 && c == '\r') {
            quebra(TrechoFormatado::InicioLinha);
        } else if (estado == 0 && c == '\n') {
            quebra(TrechoFormatado::NovaLinha);
        } else if (estado == 16 && c == '[') {
            pendente += '[';
            estado = 0;
        } else if (estado == 0 && c == ']') {
            estado = 17;
        } else if (estado == 17 && c == ']') {
            pendente += ']';
            estado = 0;
        } else if (estado == 0 || estado == 16 || estado == 17) {
            // The state is kept, so a style letter later in "[XaB]b" still opens a mark and "Xab"
            // is shown.
            pendente += c;
        } else if (estado == 32 && LetraEstilo(c)) {
            // A further letter replaces the one before: "[BI]" is italic only.
            letra = c;
        }
    }
    descarrega();
    return trechos;
}

std::string RemoveMarcasTexto(const std::string& t) {
    std::string r;
    // True from a "[" on; without a later "]" the rest of the text is dropped.
    bool dentro = false;
    for (char c : t) {
        if (!dentro && c == '[')
            dentro = true;
        else if (dentro && c == ']')
            dentro = false;
        else if (!dentro)
            r += c;
    }
    return r;
}
