#include "vbnucleo/base/QHCurrencyEx.h"

#include <cstdio>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// A result rounded past the CURRENCY range keeps the last multiple of the
// unit that fits, on the same side.
int64_t NoIntervalo(__int128 v, int64_t unidade) {
    while (v > INT64_MAX) v -= unidade;
    while (v < INT64_MIN) v += unidade;
    return static_cast<int64_t>(v);
}

// Half away from zero at 2 decimals; at 0 decimals first to 2 decimals and
// that result to units, so 2.4950 becomes 3.
int64_t ArredondaNormal(int64_t v, int16_t decimais) {
    __int128 w = v;
    w += w >= 0 ? 50 : -50;
    if (decimais == 2) return NoIntervalo(w / 100 * 100, 100);
    w += w >= 0 ? 5000 : -5000;
    return NoIntervalo(w / 10000 * 10000, 10000);
}

int64_t Trunca(int64_t v, int16_t decimais) {
    const int64_t unidade = decimais == 2 ? 100 : 10000;
    return v / unidade * unidade;
}

// ABNT NBR 5891 on the digits of |v|: keep the digit at the target place;
// the first dropped digit g and the ones after it (r) decide: up when g > 5,
// or g == 5 and r > 0, or g == 5, r == 0 and the kept digit is odd.
int64_t ArredondaABNT(int64_t v, int16_t decimais) {
    const bool negativo = v < 0;
    const unsigned __int128 absV =
        negativo ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    const uint64_t unidade = decimais == 2 ? 100 : 10000;
    const unsigned __int128 mantido = absV / unidade;
    const uint64_t descartado = static_cast<uint64_t>(absV % unidade);
    const uint64_t g = descartado / (unidade / 10);
    const uint64_t r = descartado % (unidade / 10);
    const bool sobe = g > 5 || (g == 5 && (r > 0 || (mantido & 1) != 0));
    const __int128 resultado = static_cast<__int128>((mantido + (sobe ? 1 : 0)) * unidade);
    return NoIntervalo(negativo ? -resultado : resultado, static_cast<int64_t>(unidade));
}

// The en-US text of a double with 15 significant digits, as the platform's
// VarBstrFromR8 writes it.
std::string TextoDouble(double d) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15G", d);
    return texto;
}

// The system number formatter with "," decimals, "." groups of three, a
// leading zero and a leading "-": the digits are rounded half up to casas
// places. Empty when the text is not a plain number or casas is not 0..9.
std::string FormataNumero(const std::string& numero, int casas) {
    if (casas < 0 || casas > 9) return {};
    size_t i = 0;
    const bool negativo = !numero.empty() && numero[0] == '-';
    if (negativo) ++i;
    std::string inteiro, fracao;
    bool ponto = false;
    for (; i < numero.size(); ++i) {
        const char c = numero[i];
        if (c == '.' && !ponto) {
            ponto = true;
        } else if (c >= '0' && c <= '9') {
            (ponto ? fracao : inteiro) += c;
        } else {
            return {};
        }
    }
    if (inteiro.empty() && fracao.empty()) return {};
    std::string digitos = inteiro + fracao;
    const size_t tamanhoInteiro = inteiro.size();
    bool sobe = fracao.size() > static_cast<size_t>(casas) && fracao[casas] >= '5';
    digitos.resize(tamanhoInteiro + casas, '0');
    if (sobe) {
        size_t k = digitos.size();
        while (k > 0 && digitos[k - 1] == '9') digitos[--k] = '0';
        if (k == 0)
            digitos.insert(digitos.begin(), '1');
        else
            ++digitos[k - 1];
    }
    const size_t novoInteiro = digitos.size() - casas;
    std::string parteInteira = digitos.substr(0, novoInteiro);
    parteInteira.erase(0, std::min(parteInteira.find_first_not_of('0'), parteInteira.size()));
    if (parteInteira.empty()) parteInteira = "0";
    std::string agrupado;
    for (size_t k = 0; k < parteInteira.size(); ++k) {
        if (k > 0 && (parteInteira.size() - k) % 3 == 0) agrupado += '.';
        agrupado += parteInteira[k];
    }
    std::string resultado = negativo ? "-" + agrupado : agrupado;
    if (casas > 0) resultado += "," + digitos.substr(novoInteiro);
    return resultado;
}

}  // namespace

CQHCurrencyEx::CQHCurrencyEx(double valor) { SetValor(valor); }

CQHCurrencyEx::CQHCurrencyEx(CURRENCY valor, int16_t decimais, int32_t modo)
    : m_valor(valor), m_decimais(decimais), m_modo(modo) {}

void CQHCurrencyEx::Normaliza() {
    if (m_decimais != 2 && m_decimais != 0) return;
    switch (m_modo) {
        case ARREDONDAMENTO_NORMAL:
            m_valor.int64 = ArredondaNormal(m_valor.int64, m_decimais);
            break;
        case ARREDONDAMENTO_TRUNCA:
            m_valor.int64 = Trunca(m_valor.int64, m_decimais);
            break;
        case ARREDONDAMENTO_ABNT:
            m_valor.int64 = ArredondaABNT(m_valor.int64, m_decimais);
            break;
        default:
            break;
    }
}

void CQHCurrencyEx::SetTipoDecimais(int16_t casas) {
    if (casas == 0) {
        m_decimais = 0;
        Normaliza();
    } else if (casas == 1 || casas == 2) {
        m_decimais = 2;
        Normaliza();
    } else {
        m_decimais = 4;
    }
}

std::string CQHCurrencyEx::Formata() {
    Normaliza();
    double d = 0;
    VarR8FromCy(m_valor, &d);
    return FormataNumero(TextoDouble(d), m_decimais);
}

double CQHCurrencyEx::GetValorDouble() {
    Normaliza();
    double d = 0;
    VarR8FromCy(m_valor, &d);
    return d;
}

void CQHCurrencyEx::SetValor(double valor) {
    // A double that does not fit leaves the value as it was.
    VarCyFromR8(valor, &m_valor);
    Normaliza();
}
