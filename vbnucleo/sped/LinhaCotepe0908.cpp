/*
 * Collects field values by id and writes them as one line in the layout's order. The setters shape
 * a value (trim, fill, strip) as they store it; cutting to the width waits for Monta, so a setter
 * may store more than fits. Setting an id again replaces its value.
 */
#include "vbnucleo/sped/LinhaCotepe0908.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/sped/CampoSped.h"

namespace {

std::string Apara(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    // Without this, a text of blanks only would make substr throw.
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// The file's framing characters may not appear inside a field.
std::string SemQuebras(std::string texto) { return CCampoSped::SemQuebras(std::move(texto)); }

std::string SemSeparadores(const std::string& texto) { return CCampoSped::SemSeparadores(texto); }

}  // namespace

CLinhaCotepe0908::CLinhaCotepe0908(const T_Lista<REG_QH_CAMPO_LEIAUTE>& leiaute)
    : m_leiaute(leiaute) {}

// The reference returned holds only until the next call, which may grow m_campos. Data and Bruto
// clear corta, and no setter sets it again.
CLinhaCotepe0908::Campo& CLinhaCotepe0908::Obtem(uint16_t id) {
    for (Campo& c : m_campos) {
        if (c.id == id) return c;
    }
    m_campos.push_back(Campo{id, {}, {}, true});
    return m_campos.back();
}

// An id outside the layout has width 0, so it is never filled, and Monta never writes it.
uint16_t CLinhaCotepe0908::Largura(uint16_t id) const {
    for (int i = 0; i < m_leiaute.GetQuantidade(); ++i) {
        if (m_leiaute.GetRef(i).NumeroCampo == id) return m_leiaute.GetRef(i).Tamanho;
    }
    return 0;
}

void CLinhaCotepe0908::Texto(uint16_t id, const std::string& valor) {
    Obtem(id).valor = Apara(SemQuebras(valor));
}

void CLinhaCotepe0908::Codigo(uint16_t id, const std::string& valor) {
    std::string v = valor;
    const uint16_t largura = Largura(id);
    if (v.size() < largura) v.append(largura - v.size(), ' ');
    Obtem(id).valor = v;
}

// Zeros fill on the left but Monta cuts on the right: "22021000" at width 2 leaves "22".
void CLinhaCotepe0908::Limpo(uint16_t id, const std::string& valor, bool zeros) {
    std::string v = SemSeparadores(valor);
    const uint16_t largura = Largura(id);
    if (zeros && v.size() < largura) v.insert(0, largura - v.size(), '0');
    Obtem(id).valor = v;
}

void CLinhaCotepe0908::Numero(uint16_t id, int64_t valor, bool zeros) {
    char buffer[32];
    if (zeros) {
        std::snprintf(buffer, sizeof buffer, "%0*" PRId64, static_cast<int>(Largura(id)), valor);
    } else {
        std::snprintf(buffer, sizeof buffer, "%" PRId64, valor);
    }
    Obtem(id).valor = buffer;
}

void CLinhaCotepe0908::Data(uint16_t id, uint32_t data) {
    char buffer[16];
    // 20261231 gives 31, 12 and 2026, hence "31122026".
    std::snprintf(buffer, sizeof buffer, "%02u%02u%04u", data % 100, data / 100 % 100,
                  data / 10000);
    Campo& c = Obtem(id);
    c.valor = buffer;
    c.corta = false;
}

std::string CLinhaCotepe0908::FormataValor(CURRENCY valor, int casas) {
    std::string texto = FormataValorCasas(casas, valor);
    std::string saida;
    for (char c : texto) {
        if (c != '.' && c != '-') saida += c;
    }
    return saida;
}

// Going through the text drops what the line does not show: 1234.5678 at two decimals comes back
// as 1234.5600, and -2.50 as 2.50.
CURRENCY CLinhaCotepe0908::ValorEscrito(CURRENCY valor, int casas) {
    return ConverteTextoParaValor(FormataValor(valor, casas));
}

void CLinhaCotepe0908::Valor(uint16_t id, CURRENCY valor, int casas) {
    Obtem(id).valor = FormataValor(valor, casas);
}

void CLinhaCotepe0908::Bruto(uint16_t id, const std::string& valor) {
    Campo& c = Obtem(id);
    c.valor = valor;
    c.corta = false;
}

void CLinhaCotepe0908::Prefixo(uint16_t id, const std::string& prefixo) {
    Obtem(id).prefixo = prefixo;
}

// The layout drives the loop, so the order of the setter calls does not matter.
std::string CLinhaCotepe0908::Monta() const {
    std::string linha;
    for (int i = 0; i < m_leiaute.GetQuantidade(); ++i) {
        const REG_QH_CAMPO_LEIAUTE& e = m_leiaute.GetRef(i);
        linha += '|';
        for (const Campo& c : m_campos) {
            if (c.id != e.NumeroCampo) continue;
            linha += SemQuebras(c.prefixo);
            linha += SemQuebras(c.corta ? c.valor.substr(0, e.Tamanho) : c.valor);
            break;
        }
    }
    linha += '|';
    return linha;
}
