/*
 * Turns amounts, numbers, codes and dates into the text of screens and fixed-width fields, and
 * parses text back into numbers. GetValorExtenso cuts an amount to two decimals and passes it to
 * EscreveValorExtenso, which spells it in groups of three digits through PalavrasGrupo.
 * DivideValor and ConverteTextoParaUShort each come in two forms: one reports failure, the other
 * wraps it and returns zero instead. The functions keep no state between calls, and codes without
 * a name give an empty text.
 */
#include "vbtelas/kit/FormatacaoTelas.h"

#include <strings.h>

#include <cstdio>
#include <vector>

#include "plataforma/Relogio.h"
#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

const char* const kUnidades[] = {"zero",  "um",   "dois", "três", "quatro",
                                 "cinco", "seis", "sete", "oito", "nove"};
const char* const kDezenas10[] = {"dez",    "onze",      "doze",      "treze",   "quatorze",
                                  "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"",          "dez",      "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// Entry 0 is used for exactly 100, and entry 1 for 101 to 199; the rest are indexed by the
// hundreds digit.
const char* const kCentenas[] = {"cem",          "cento",      "duzentos",   "trezentos",
                                 "quatrocentos", "quinhentos", "seiscentos", "setecentos",
                                 "oitocentos",   "novecentos"};
// Indexed by the group's position from the left, 0 to 4. The sixth group, the units, has no scale
// word.
const char* const kEscalaSingular[] = {"quatrilhão", "trilhão", "bilhão", "milhão", "mil"};
const char* const kEscalaPlural[] = {"quatrilhões", "trilhões", "bilhões", "milhões", "mil"};

// Words of a group of up to three digits (hundreds, tens, units), not zero.
void PalavrasGrupo(int c, int d, int u, std::vector<std::string>& palavras) {
    if (c == 1 && d == 0 && u == 0) {
        palavras.push_back(kCentenas[0]);
        return;
    }
    if (c != 0) palavras.push_back(kCentenas[c]);
    if (c != 0 && (d != 0 || u != 0)) palavras.push_back("e");
    // 10 to 19 are single words chosen by the units digit: 15 has d = 1 and u = 5 and gives
    // "quinze".
    if (d == 1) {
        palavras.push_back(kDezenas10[u]);
    } else if (d >= 2) {
        palavras.push_back(kDezenas[d]);
        if (u != 0) {
            palavras.push_back("e");
            palavras.push_back(kUnidades[u]);
        }
    } else if (u != 0) {
        palavras.push_back(kUnidades[u]);
    }
}

int Digito(char c) { return c - '0'; }

}  // namespace

// Takes an optional minus, up to 18 digits, a comma and one or two decimals; anything else gives
// nothing, including a number without a comma.
std::optional<std::string> EscreveValorExtenso(const std::string& numero) {
    std::vector<std::string> palavras;
    std::string texto = numero;
    if (!texto.empty() && texto[0] == '-') {
        palavras.push_back("menos");
        texto.erase(0, 1);
    }
    // 21 is 18 integer digits, the comma and two decimals, the minus already removed.
    if (texto.size() > 21) return std::nullopt;
    size_t virgula = std::string::npos;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == ',') {
            if (virgula != std::string::npos) return std::nullopt;
            virgula = i;
        } else if (texto[i] < '0' || texto[i] > '9') {
            return std::nullopt;
        }
    }
    // Outside the domain: no comma, no decimal or more than two.
    if (virgula == std::string::npos) return std::nullopt;
    size_t decimais = texto.size() - virgula - 1;
    if (decimais == 1) {
        // One place must stay free for the zero appended below, which makes "3,5" into "3,50".
        if (texto.size() > 20) return std::nullopt;
        texto += '0';
    } else if (decimais != 2) {
        return std::nullopt;
    }
    if (virgula > 18) return std::nullopt;
    // Padding to 21 characters fixes the comma at index 18 and the cents at 19. "1234,50" gives
    // the groups 0, 0, 0, 0, 1, 234 and the cents "50".
    texto.insert(0, 21 - texto.size(), '0');

    const std::string centavos = texto.substr(19, 2);
    int grupos[6];
    bool inteiroZero = true;
    for (int g = 0; g < 6; ++g) {
        grupos[g] =
            Digito(texto[g * 3]) * 100 + Digito(texto[g * 3 + 1]) * 10 + Digito(texto[g * 3 + 2]);
        if (grupos[g] != 0) inteiroZero = false;
    }
    auto palavrasCentavos = [&] {
        PalavrasGrupo(0, Digito(centavos[0]), Digito(centavos[1]), palavras);
        palavras.push_back(centavos == "01" ? "centavo" : "centavos");
    };
    if (inteiroZero) {
        // Without an integer part no currency word is written: "0,00" is "zero" and "0,01" is "um
        // centavo".
        if (centavos == "00") {
            palavras.push_back("zero");
        } else {
            palavrasCentavos();
        }
    } else {
        for (int g = 0; g < 6; ++g) {
            if (grupos[g] == 0) continue;
            PalavrasGrupo(grupos[g] / 100, grupos[g] / 10 % 10, grupos[g] % 10, palavras);
            // The units group takes no scale word and has nothing after it to be joined to.
            if (g == 5) continue;
            palavras.push_back(grupos[g] == 1 ? kEscalaSingular[g] : kEscalaPlural[g]);
            // For millions and above, "de" follows when the rest is zero (dois milhões de reais),
            // a comma when another scale group comes later, and "e" when only the units group does
            // (um milhão e cinco reais).
            if (g < 4) {
                bool menoresZero = true, menoresMeioZero = true;
                for (int h = g + 1; h < 6; ++h) {
                    if (grupos[h] != 0) menoresZero = false;
                    if (h < 5 && grupos[h] != 0) menoresMeioZero = false;
                }
                if (menoresZero) {
                    palavras.push_back("de");
                } else if (!menoresMeioZero) {
                    palavras.push_back(",");
                } else {
                    palavras.push_back("e");
                }
            } else if (grupos[5] != 0) {
                // After thousands, "e" joins a remainder below 100 or an exact hundred; others
                // take a comma. 1200 is "um mil e duzentos", 1234 is "um mil, duzentos e trinta e
                // quatro".
                palavras.push_back(grupos[5] < 100 || grupos[5] % 100 == 0 ? "e" : ",");
            }
        }
        // The singular needs the whole integer part to be 1, not just the last group: 1001 ends in
        // "reais".
        bool um = grupos[5] == 1;
        for (int g = 0; g < 5; ++g) um = um && grupos[g] == 0;
        palavras.push_back(um ? "real" : "reais");
        if (centavos != "00") {
            palavras.push_back("e");
            palavrasCentavos();
        }
    }
    std::string resultado;
    for (const auto& p : palavras) {
        // A comma is attached to the word before it, without a space.
        if (!resultado.empty() && p != ",") resultado += ' ';
        resultado += p;
    }
    return resultado;
}

std::string GetValorExtenso(CURRENCY valor) {
    std::string numero = FormataValorDecimaisVariaveis(valor);
    size_t virgula = numero.find(',');
    // Further decimals are cut, not rounded: "12,3456" becomes "12,34".
    if (virgula != std::string::npos && numero.size() > virgula + 3) numero.resize(virgula + 3);
    // An amount that EscreveValorExtenso refuses ends as an empty text.
    std::string texto = EscreveValorExtenso(numero).value_or("");
    if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = texto[0] - 'a' + 'A';
    return texto;
}

std::string FormataNumeroMilhar(const std::string& numero) {
    std::string texto = numero;
    // The first point is read as the decimal separator: "1234567.89" becomes "1.234.567,89".
    size_t ponto = texto.find('.');
    if (ponto != std::string::npos) texto[ponto] = ',';
    std::string sinal;
    std::string resto = texto;
    if (!resto.empty() && resto[0] == '-') {
        sinal = "-";
        resto.erase(0, 1);
    }
    size_t virgula = resto.find(',');
    std::string inteiro = resto.substr(0, virgula);
    std::string decimais = virgula == std::string::npos ? "" : resto.substr(virgula + 1);
    // A single integer digit needs no grouping, but the text returned already has its comma:
    // "5.20" gives "5,20".
    if (inteiro.size() <= 1) return texto;
    std::string digitos;
    for (char c : inteiro) {
        if (c != '.') digitos += c;
    }
    size_t zeros = 0;
    while (zeros + 1 < digitos.size() && digitos[zeros] == '0') ++zeros;
    // The last digit is kept even when it is zero, so "000" becomes "0".
    digitos.erase(0, zeros);
    std::string agrupado;
    for (size_t i = 0; i < digitos.size(); ++i) {
        // A point goes in where the digits left are a multiple of three: in 1234567, before the 2
        // (six left) and the 5 (three left).
        if (i != 0 && (digitos.size() - i) % 3 == 0) agrupado += '.';
        agrupado += digitos[i];
    }
    if (!decimais.empty()) agrupado += "," + decimais;
    return sinal + agrupado;
}

std::string GetNomeTipoPVDAV(int tipo) {
    switch (tipo) {
        case 1:
            return "PV";
        case 2:
            return "DAV";
        case 4:
            return "DAV-OS";
        default:
            return "";
    }
}

std::string GetNomeParcela(int parcela) {
    if (parcela == 0) return "Entrada";
    if (parcela < 0) return "";
    char texto[32];
    std::snprintf(texto, sizeof texto, "%i%c Parcela", parcela, static_cast<char>(0xAA));
    return texto;
}

std::string GetNomeTipoImposto(int tipo) {
    switch (tipo) {
        case 0:
            return "ICMS";
        case 1:
            return "ISS";
        default:
            return "";
    }
}

std::string GetNomeSimNao(int valor) {
    switch (valor) {
        case 0:
            return "Não";
        case 1:
            return "Sim";
        case 2:
            return "Não se aplica";
        default:
            return "";
    }
}

std::string GetNomeTipoEquipamentoEmissor(int tipo) {
    switch (tipo) {
        case 0:
            return "Equipamento ECF";
        case 1:
            return "Impressora não fiscal";
        default:
            return "";
    }
}

std::string GetNomePerfil(int perfil) {
    static const char* const nomes[] = {"ND", "W", "X", "Y", "Z"};
    // The range check comes before the index, so -1 or 5 gives an empty text instead of reading
    // outside the table.
    return perfil >= 0 && perfil <= 4 ? nomes[perfil] : "";
}

std::string GetNomeTipoMensagem(int tipo) {
    static const char* const nomes[] = {"Erro", "Aviso", "Informação", "Cabeçalho"};
    return tipo >= 0 && tipo <= 3 ? nomes[tipo] : "";
}

bool EhNumeroSerieEmulador(const std::string& serie) {
    static const char* const emuladores[] = {"EMULADOR", "999999999", "EP081100000000000001",
                                             "BE10EMULADOR00000000"};
    for (const char* e : emuladores) {
        // The whole serial must match, ignoring case; merely containing an entry is not enough.
        if (strcasecmp(serie.c_str(), e) == 0) return true;
    }
    return false;
}

std::string MontaCampoNumerico(const std::string& texto, int largura, bool zeros) {
    // Returning here keeps a negative width from becoming a huge buffer size in the cast below.
    if (largura <= 0) return "";
    std::vector<char> buffer(static_cast<size_t>(largura) + 1);
    return FormataCampoTexto(buffer.data(), largura, texto, zeros);
}

std::string FormataNumero64(int largura, int64_t numero) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%0*lld", largura, static_cast<long long>(numero));
    std::string resultado = texto;
    // A number wider than the field keeps its leading digits: 12345 in width 3 gives "123", while
    // 7 in width 5 gives "00007". A negative width means left alignment to printf and is never
    // cut.
    if (largura >= 0 && resultado.size() > static_cast<size_t>(largura)) resultado.resize(largura);
    return resultado;
}

// Reads the date as year, month, day in decimal digits and writes it day first: 20240315 gives
// "150324".
std::string MontaCampoData6(uint32_t data) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02u%02u%02u", data % 100, data / 100 % 100,
                  data / 10000 % 100);
    return texto;
}

std::string MontaCampoValor(int largura, bool semVirgula, CURRENCY valor) {
    std::string texto;
    for (char c : FormataValorCasas(2, valor)) {
        // The minus is dropped too, so a negative amount gives the same field as its positive one.
        if (c == '.' || c == '-' || (semVirgula && c == ',')) continue;
        texto += c;
    }
    if (semVirgula) {
        // Without the comma, leading zeros go as well: "0,05" becomes "5", and an amount of zero
        // keeps a single "0".
        size_t zeros = texto.find_first_not_of('0');
        texto = zeros == std::string::npos ? "0" : texto.substr(zeros);
    }
    if (largura >= 0 && texto.size() > static_cast<size_t>(largura)) texto.resize(largura);
    return texto;
}

// Divides in floating point and converts back to currency, so 10 / 3 gives 3.3333. On a zero
// divisor or a failed conversion it returns false and leaves resultado untouched.
bool DivideValor(CURRENCY a, CURRENCY b, CURRENCY& resultado) {
    double x = 0, y = 0;
    VarR8FromCy(a, &x);
    VarR8FromCy(b, &y);
    if (y == 0) return false;
    CY q{};
    if (FAILED(VarCyFromR8(x / y, &q))) return false;
    resultado = q;
    return true;
}

CURRENCY DivideValor(CURRENCY a, CURRENCY b) {
    CY q{};
    return DivideValor(a, b, q) ? q : CY{};
}

bool ConverteTextoParaUShort(const std::string& texto, uint16_t& resultado) {
    uint16_t v = 0;
    if (FAILED(VarUI2FromCy(ConverteTextoParaValor(texto), &v))) return false;
    resultado = v;
    return true;
}

// A zero may be a real 0 or a failed conversion; the form with two arguments tells them apart.
uint16_t ConverteTextoParaUShort(const std::string& texto) {
    uint16_t v = 0;
    return ConverteTextoParaUShort(texto, v) ? v : 0;
}

CURRENCY ConverteTextoCasasParaValor(const std::string& digitos, int casas) {
    std::string texto = digitos;
    if (casas > 0) {
        // Pads so that the comma has casas digits after it: with 2 places, "5" becomes ",05" and
        // "1234" becomes "12,34".
        if (texto.size() < static_cast<size_t>(casas)) texto.insert(0, casas - texto.size(), '0');
        texto.insert(texto.size() - casas, ",");
    }
    return ConverteTextoParaValor(texto);
}

// Changes the caller's string and returns that same string. "R$ 1.234,56" becomes "1234,56"; a
// minus is lost as well.
std::string& SomenteDigitosVirgula(std::string& texto) {
    std::string limpo;
    for (char c : texto) {
        if ((c >= '0' && c <= '9') || c == ',') limpo += c;
    }
    texto = limpo;
    return texto;
}

int ValorDigitoHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

uint64_t GetDiferencaDias(const CQHDataEx& a, const CQHDataEx& b, bool horas) {
    if (a.GetData() == 0 || b.GetData() == 0) return 0;
    // 1440 is the minutes in a day, and a part of a day is dropped: 2879 minutes count as 1. A
    // zero date also gives 0, just as equal dates do.
    return a.GetDiferencaMinutos(b, horas) / 1440;
}

uint32_t GetDataAtualComoNumero() {
    DataHora d = Relogio::Atual().Agora();
    // Packs the date so that numeric order is date order: 15 March 2024 is 20240315.
    return static_cast<uint32_t>(d.ano * 10000 + d.mes * 100 + d.dia);
}

std::string FormataMesAnoCurto(int mes, int ano) {
    char texto[16];
    // The remainders keep both parts to two digits: month 3 of 2024 gives "03/24".
    std::snprintf(texto, sizeof texto, "%02d/%02d", mes % 100, ano % 100);
    return texto;
}
