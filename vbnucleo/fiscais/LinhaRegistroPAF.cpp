/*
 * Builds a fixed-width record by appending to m_linha while m_proximo walks the layout in step
 * with the calls. The field methods turn their value into text and pass it to Acrescenta, except
 * Caractere, which appends its one character itself; both ways go through Largura, which checks
 * the field id and moves on. A number that does not fit is recorded in m_campoLargo and building
 * continues, so the caller has to look at GetCampoLargo before using the line.
 */
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/TextoFiscal.h"

namespace {

std::string Sem(std::string texto, const char* removidos) {
    texto.erase(std::remove_if(texto.begin(), texto.end(),
                               [removidos](char c) {
                                   // A zero byte in the text is kept; only the listed characters
                                   // go. With "./-", "12.345/0001-99" becomes "12345000199".
                                   return c != '\0' && std::char_traits<char>::find(
                                                           removidos, std::strlen(removidos), c);
                               }),
                texto.end());
    return texto;
}

}  // namespace

CLinhaRegistroPAF::CLinhaRegistroPAF(const T_Lista<REG_QH_CAMPO_LEIAUTE>& leiaute,
                                     const char* registro)
    : m_leiaute(leiaute), m_registro(registro) {
    // The line grows to the layout's width: room for it at once.
    size_t largura = 0;
    for (int i = 0; i < leiaute.GetQuantidade(); ++i) largura += leiaute.GetRef(i).Tamanho;
    m_linha.reserve(largura);
}

int CLinhaRegistroPAF::Largura(uint16_t id) {
    if (m_proximo >= m_leiaute.GetQuantidade() || m_leiaute.GetRef(m_proximo).NumeroCampo != id) {
        throw std::logic_error(std::string("campo fora do leiaute em ") + m_registro);
    }
    // Reading the width also consumes the field, so a method that only wants to know the width
    // must step m_proximo back.
    return m_leiaute.GetRef(m_proximo++).Tamanho;
}

// Both branches append exactly the field's width. For a width of 5, the number "42" gives "00042",
// the text "42" gives "42" and three blanks, and the number "1234567" gives "12345" and marks the
// line unless an earlier field already did.
void CLinhaRegistroPAF::Acrescenta(uint16_t id, std::string_view conteudo, bool numerico) {
    const auto largura = static_cast<size_t>(Largura(id));
    const size_t cabe = std::min(conteudo.size(), largura);
    if (numerico) {
        // Zeros on the left; a number wider than its field keeps its left digits.
        if (conteudo.size() > largura && m_campoLargo == 0) m_campoLargo = id;
        m_linha.append(largura - cabe, '0');
        m_linha.append(conteudo.substr(0, cabe));
    } else {
        m_linha.append(conteudo.substr(0, cabe));
        m_linha.append(largura - cabe, ' ');
    }
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Texto(uint16_t id, const std::string& texto) {
    // Whatever the record holds, the field cannot cut the line.
    Acrescenta(id, CTextoFiscal::Campo(texto), false);
    return *this;
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Digitos(uint16_t id, const std::string& texto) {
    return Texto(id, SomenteDigitos(texto));
}

CLinhaRegistroPAF& CLinhaRegistroPAF::DigitosPreenchidos(uint16_t id, const std::string& texto) {
    const int largura = Largura(id);
    // Undoes the advance: Texto below calls Largura again and would throw if the field were
    // already consumed.
    --m_proximo;
    std::string buffer(static_cast<size_t>(largura) + 1, '\0');
    FormataCampoTexto(buffer.data(), largura, SomenteDigitos(texto), true);
    // Goes in as text, so digits beyond the width are cut without marking the line, unlike in
    // Numero.
    return Texto(id, buffer.c_str());
}

CLinhaRegistroPAF& CLinhaRegistroPAF::TextoLimpo(uint16_t id, const std::string& texto) {
    return Texto(id, Sem(texto, "./-"));
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Numero(uint16_t id, int64_t numero) {
    if (numero < 0) {
        const int largura = Largura(id);
        --m_proximo;
        // A sign would shift the digits: treated as not fitting.
        if (m_campoLargo == 0) m_campoLargo = id;
        // Exactly as many zeros as the field is wide, so the line keeps its length although its
        // value is unusable.
        Acrescenta(id, std::string(static_cast<size_t>(largura), '0'), true);
        return *this;
    }
    Acrescenta(id, std::to_string(numero), true);
    return *this;
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Valor(uint16_t id, CURRENCY valor, int casas) {
    // The digits FormataValorCasas writes, less its separators and sign, with
    // no leading zero: the units, then the first `casas` of the four
    // decimals and four more zeros.
    const uint64_t magnitude = valor.int64 < 0 ? 0 - static_cast<uint64_t>(valor.int64)
                                               : static_cast<uint64_t>(valor.int64);
    char digitos[32];
    // Dividing by 10000 leaves at most 15 digits, so these and the eight decimals below fit in the
    // buffer.
    char* fim = std::to_chars(digitos, digitos + 20, magnitude / 10000).ptr;
    if (casas > 0) {
        const auto decimais = static_cast<unsigned>(magnitude % 10000);
        const char oito[8] = {static_cast<char>('0' + decimais / 1000),
                              static_cast<char>('0' + decimais / 100 % 10),
                              static_cast<char>('0' + decimais / 10 % 10),
                              static_cast<char>('0' + decimais % 10),
                              '0',
                              '0',
                              '0',
                              '0'};
        fim = std::copy(oito, oito + std::min(casas, 8), fim);
    }
    // Leading zeros must not count as width. 12.3456 with two decimals gives "1234"; 0.05 gives
    // "005" and then "5"; zero gives an empty text, which Acrescenta fills with zeros.
    const char* inicio = digitos;
    while (inicio < fim && *inicio == '0') ++inicio;
    Acrescenta(id, std::string_view(inicio, static_cast<size_t>(fim - inicio)), true);
    return *this;
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Data(uint16_t id, uint32_t data) {
    char buffer[16] = {};
    return Texto(id, FormataCampoDataAAAAMMDD(data, "", buffer));
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Hora(uint16_t id, uint32_t hora) {
    char buffer[16] = {};
    return Texto(id, FormataCampoHoraCompleta(hora, "", buffer));
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Caractere(uint16_t id, char caractere) {
    // Called to check the id and advance; the width it returns is ignored, so the line keeps its
    // layout width only where this field's is 1.
    Largura(id);
    const std::string campo = CTextoFiscal::Campo(std::string(1, caractere));
    m_linha += campo.empty() ? ' ' : campo[0];
    return *this;
}

std::string CLinhaRegistroPAF::TextoCampoLargo(uint16_t campo, const char* registro) {
    bool erro = false;
    std::string texto = LeMensagem(static_cast<int32_t>(kMensagemCampoLargo), erro);
    if (erro) texto = "O valor do campo %s do registro %s não cabe na largura do arquivo.";
    // Values go in as text, never as a format.
    for (const std::string& valor : {std::to_string(campo), std::string(registro)}) {
        // Each turn replaces the first "%s" left, so the field number goes in before the record
        // name; a message with a single "%s" gets the number alone.
        const size_t p = texto.find("%s");
        if (p == std::string::npos) break;
        texto.replace(p, 2, valor);
    }
    return texto;
}
