/*
 * Builds the fields of a bar-separated line, each encoder adding its text and then the closing
 * bar. Campo and Documento pass their text through SemQuebras last, so a bar or line break inside
 * a value becomes a blank instead of splitting the record. Numero, Data and Valor append formatted
 * numbers directly.
 */
#include "vbnucleo/sped/CampoSped.h"

#include <utility>

#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/TextoFiscal.h"

std::string CCampoSped::SemQuebras(std::string texto) {
    return CTextoFiscal::Campo(texto, '|');
}

std::string CCampoSped::SemSeparadores(const std::string& texto) {
    std::string saida;
    for (char c : texto) {
        if (c != '.' && c != '/' && c != '-') saida += c;
    }
    return saida;
}

void CCampoSped::Campo(std::string& linha, const std::string& valor, int largura,
                       bool somenteDigitos) {
    std::string v = somenteDigitos ? SomenteDigitos(valor) : valor;
    // The width counts bytes after the digit filter and before SemQuebras: "12.345-6|7" becomes
    // 1234567, then 1234 at width 4.
    if (largura > 0 && v.size() > static_cast<std::size_t>(largura)) {
        v.resize(static_cast<std::size_t>(largura));
    }
    linha += SemQuebras(std::move(v));
    linha += '|';
}

void CCampoSped::Numero(std::string& linha, int64_t valor, int largura, bool zeros,
                        bool obrigatorio) {
    // An optional zero is an empty field whatever the width or the fill.
    if (valor == 0 && !obrigatorio) {
        linha += '|';
        return;
    }
    if (largura == 0) {
        linha += std::to_string(static_cast<int32_t>(static_cast<uint32_t>(valor)));
    } else {
        std::string texto = FormataNumero64(largura, valor, zeros);
        // The leading digits are the ones kept: 123456 at width 4 gives 1234.
        if (texto.size() > static_cast<std::size_t>(largura)) {
            texto.resize(static_cast<std::size_t>(largura));
        }
        linha += texto;
    }
    linha += '|';
}

void CCampoSped::Data(std::string& linha, uint32_t data) {
    linha += MontaCampoData(data);
    linha += '|';
}

void CCampoSped::Documento(std::string& linha, const std::string& valor, std::size_t digitos,
                           const std::string& invalido) {
    // An empty or all-blank text gives npos, which is tested before substr because substr would
    // throw on it.
    const auto inicio = valor.find_first_not_of(' ');
    const std::string aparado =
        inicio == std::string::npos
            ? std::string()
            : valor.substr(inicio, valor.find_last_not_of(' ') - inicio + 1);
    const std::string limpo = SemSeparadores(aparado);
    // The length is compared before SemQuebras replaces anything, so the bar and the line feed in
    // "A|B\n" count towards its 4 characters.
    linha += SemQuebras(limpo.size() == digitos ? limpo : invalido);
    linha += '|';
}

std::string CCampoSped::FormataValor(CURRENCY valor, int casas) {
    std::string saida;
    for (char c : FormataValorCasas(casas, valor)) {
        if (c != '.') saida += c;
    }
    return saida;
}

void CCampoSped::Valor(std::string& linha, CURRENCY valor, int casas) {
    linha += FormataValor(valor, casas);
    linha += '|';
}
