/*
 * Formats text, numbers, dates, times and currency values as record fields. Each function first
 * composes the field as a string, then either cuts it to the width with Corta or, for dates and
 * times, copies it whole with Copia. The char* forms write to the caller's buffer and return that
 * same pointer; the string forms return their own text and limit the width to 259. Dates arrive
 * packed as year, month, day in one decimal number, and times as hour, minute, second.
 */
#include "vbnucleo/base/FormatacaoCampo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vbnucleo/base/FuncoesValor.h"

namespace {

// The string forms build their field in a buffer of 260 characters.
constexpr int kLarguraMaxima = 259;

std::string Sem(const std::string& texto, const char* remover) {
    std::string r;
    // strchr also matches the terminating null, so a null character inside texto is removed too.
    for (char c : texto)
        if (!std::strchr(remover, c)) r += c;
    return r;
}

// "0" on the left up to largura; glibc's "%0*s" would pad with blanks.
std::string ZerosEsquerda(std::string texto, int largura) {
    // Text already wide enough is returned whole; cutting is left to the caller. The sign gets no
    // special care: "-5" at width 4 becomes "00-5".
    if (largura > 0 && texto.size() < static_cast<size_t>(largura))
        texto.insert(0, static_cast<size_t>(largura) - texto.size(), '0');
    return texto;
}

// Copies at most largura characters and ends the buffer there.
char* Corta(const std::string& campo, char* buffer, int largura) {
    // The buffer needs largura + 1 bytes. The cut keeps the left end, so "12345" at width 3 leaves
    // "123"; a width of zero or less writes just the terminator.
    const size_t n = std::min(campo.size(), static_cast<size_t>(std::max(largura, 0)));
    std::memcpy(buffer, campo.data(), n);
    buffer[n] = '\0';
    return buffer;
}

char* Copia(const std::string& campo, char* buffer) {
    // No width is checked: the buffer must hold the whole field plus the terminator that the + 1
    // copies.
    std::memcpy(buffer, campo.c_str(), campo.size() + 1);
    return buffer;
}

// Two digits is a minimum, not a limit; a larger number is written in full.
std::string Dois(int valor) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02i", valor);
    return texto;
}

std::string Quatro(int valor) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04i", valor);
    return texto;
}

// 20240315 splits into 15 by % 100, 3 by / 100 % 100 and 2024 by / 10000. Nothing checks that the
// parts form a real date.
int Dia(uint32_t data) { return static_cast<int>(data % 100); }
int Mes(uint32_t data) { return static_cast<int>(data / 100 % 100); }
int Ano(uint32_t data) { return static_cast<int>(data / 10000); }
// 93005 is read as 9 h, 30 min, 5 s; the missing leading zero comes back through Dois.
int Hora(uint32_t hora) { return static_cast<int>(hora / 10000); }
int Minuto(uint32_t hora) { return static_cast<int>(hora / 100 % 100); }
int Segundo(uint32_t hora) { return static_cast<int>(hora % 100); }

std::string CampoValor(bool decimaisImplicitos, int casas, CURRENCY valor, int largura,
                       bool zeros) {
    // Taking out the minus means that a negative value gives the same field as its positive
    // counterpart. The comma stays unless decimals are implied.
    std::string texto = Sem(FormataValorCasas(casas, valor), ".-");
    if (decimaisImplicitos) texto = Sem(texto, ",");
    // Padding wins over stripping: leading zeros are removed only when no zero fill is asked for
    // and the comma is gone.
    if (zeros)
        texto = ZerosEsquerda(texto, largura);
    else if (decimaisImplicitos)
        texto = RemoveZerosEsquerda(texto);
    return texto;
}

}  // namespace

char* FormataCampoAlfanumerico(const std::string& texto, bool alinhaEsquerda, bool preenche,
                               char* buffer, int largura) {
    std::string campo;
    // Filling keeps the blanks that texto already has and adds more on one side; without filling,
    // blanks are trimmed at both ends.
    if (preenche) {
        campo = texto;
        const size_t alvo = static_cast<size_t>(std::max(largura, 0));
        if (campo.size() < alvo) {
            if (alinhaEsquerda)
                campo.append(alvo - campo.size(), ' ');
            else
                campo.insert(0, alvo - campo.size(), ' ');
        }
    } else {
        const char* brancos = " \t\r\n\v\f";
        const size_t inicio = texto.find_first_not_of(brancos);
        // Text made up only of blanks finds no start, and the field stays empty.
        if (inicio != std::string::npos)
            campo = texto.substr(inicio, texto.find_last_not_of(brancos) - inicio + 1);
    }
    // Text that is too long loses its right end, even when it is aligned to the right.
    return Corta(campo, buffer, largura);
}

char* FormataCampoTexto(char* buffer, int largura, const std::string& texto, bool zeros) {
    std::string campo = Sem(texto, "./-");
    if (zeros) campo = ZerosEsquerda(campo, largura);
    return Corta(campo, buffer, largura);
}

char* FormataCampoInteiro(char* buffer, int largura, int64_t numero, bool zeros) {
    return Corta(FormataNumero64(largura, numero, zeros), buffer, largura);
}

char* FormataCampoData(uint32_t data, const std::string& separador, char* buffer) {
    return Copia(Dois(Dia(data)) + separador + Dois(Mes(data)) + separador + Quatro(Ano(data)),
                 buffer);
}

char* FormataCampoData6(uint32_t data, const std::string& separador, char* buffer) {
    // % 100 keeps the last two digits of the year, so 2024 is written as 24 and the century is
    // lost.
    return Copia(Dois(Dia(data)) + separador + Dois(Mes(data)) + separador + Dois(Ano(data) % 100),
                 buffer);
}

char* FormataCampoData6Invertida(uint32_t data, const std::string& separador, char* buffer) {
    return Copia(Dois(Ano(data) % 100) + separador + Dois(Mes(data)) + separador + Dois(Dia(data)),
                 buffer);
}

char* FormataCampoDataAAAAMMDD(uint32_t data, const std::string& separador, char* buffer) {
    return Copia(Quatro(Ano(data)) + separador + Dois(Mes(data)) + separador + Dois(Dia(data)),
                 buffer);
}

char* FormataCampoHoraMinuto(uint32_t hora, char* buffer, const std::string& separador) {
    // Seconds are dropped, not rounded into the minutes.
    return Copia(Dois(Hora(hora)) + separador + Dois(Minuto(hora)), buffer);
}

char* FormataCampoHoraCompleta(uint32_t hora, const std::string& separador, char* buffer) {
    return Copia(
        Dois(Hora(hora)) + separador + Dois(Minuto(hora)) + separador + Dois(Segundo(hora)),
        buffer);
}

char* FormataCampoValor(bool decimaisImplicitos, int casas, CURRENCY valor, char* buffer,
                        int largura, bool zeros) {
    return Corta(CampoValor(decimaisImplicitos, casas, valor, largura, zeros), buffer, largura);
}

std::string MontaCampoTexto(const std::string& texto, int largura) {
    char buffer[kLarguraMaxima + 1] = {};
    // The cap leaves room for the terminator. The returned string is a copy, made before the local
    // buffer goes away.
    return FormataCampoAlfanumerico(texto, true, true, buffer, std::min(largura, kLarguraMaxima));
}

std::string FormataNumero64(int largura, int64_t numero, bool zeros) {
    // At most 259 padded characters, or the 20 of the longest 64-bit number, so snprintf never
    // truncates here.
    char texto[kLarguraMaxima + 32];
    if (zeros)
        std::snprintf(texto, sizeof texto, "%0*lld", std::clamp(largura, 0, kLarguraMaxima),
                      static_cast<long long>(numero));
    else
        std::snprintf(texto, sizeof texto, "%lld", static_cast<long long>(numero));
    std::string r = texto;
    // Cuts on the right, so a number wider than the field loses its low digits. The zero fill
    // above puts the minus first: -5 at width 4 gives "-005".
    r.resize(std::min(r.size(), static_cast<size_t>(std::clamp(largura, 0, kLarguraMaxima))));
    return r;
}

std::string MontaCampoData(uint32_t data) {
    char buffer[kLarguraMaxima + 1] = {};
    return FormataCampoData(data, "", buffer);
}

std::string MontaCampoHora(uint32_t hora) {
    char buffer[kLarguraMaxima + 1] = {};
    return FormataCampoHoraCompleta(hora, "", buffer);
}

std::string MontaCampoValor(int casas, int largura, CURRENCY valor) {
    const int l = std::clamp(largura, 0, kLarguraMaxima);
    std::string r = CampoValor(false, casas, valor, l, false);
    // The min keeps resize from growing a short text, which would add null characters.
    r.resize(std::min(r.size(), static_cast<size_t>(l)));
    return r;
}

std::string FormataValorSemPontuacao(CURRENCY valor) {
    return Sem(FormataValorCasas(2, valor), ".,-");
}

std::string RemoveZerosEsquerda(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of('0');
    // Text with nothing but zeros, or none at all, becomes a single "0". Otherwise stripping stops
    // at the first other character, so "0,50" would become ",50".
    return inicio == std::string::npos ? "0" : texto.substr(inicio);
}
