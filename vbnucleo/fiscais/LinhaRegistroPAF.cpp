#include "vbnucleo/fiscais/LinhaRegistroPAF.h"

#include <algorithm>
#include <stdexcept>

#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/TextoFiscal.h"

namespace {

std::string Preenchido(const std::string& texto, int largura) {
    std::string r = texto.substr(0, static_cast<size_t>(largura));
    r.resize(static_cast<size_t>(largura), ' ');
    return r;
}

std::string Sem(std::string texto, const char* removidos) {
    texto.erase(std::remove_if(texto.begin(), texto.end(),
                               [removidos](char c) {
                                   return c != '\0' && std::char_traits<char>::find(
                                                           removidos, std::strlen(removidos), c);
                               }),
                texto.end());
    return texto;
}

}  // namespace

CLinhaRegistroPAF::CLinhaRegistroPAF(const T_Lista<REG_QH_CAMPO_LEIAUTE>& leiaute,
                                     const char* registro)
    : m_leiaute(leiaute), m_registro(registro) {}

int CLinhaRegistroPAF::Largura(uint16_t id) {
    if (m_proximo >= m_leiaute.GetQuantidade() || m_leiaute.Get(m_proximo).NumeroCampo != id) {
        throw std::logic_error(std::string("campo fora do leiaute em ") + m_registro);
    }
    return m_leiaute.Get(m_proximo++).Tamanho;
}

void CLinhaRegistroPAF::Acrescenta(uint16_t id, const std::string& conteudo, bool numerico) {
    const int largura = Largura(id);
    if (numerico) {
        if (static_cast<int>(conteudo.size()) > largura && m_campoLargo == 0) m_campoLargo = id;
        std::string r = conteudo;
        if (static_cast<int>(r.size()) < largura) r.insert(0, largura - r.size(), '0');
        r.resize(static_cast<size_t>(largura));
        m_linha += r;
    } else {
        m_linha += Preenchido(conteudo, largura);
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
    --m_proximo;
    std::string buffer(static_cast<size_t>(largura) + 1, '\0');
    FormataCampoTexto(buffer.data(), largura, SomenteDigitos(texto), true);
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
        Acrescenta(id, std::string(static_cast<size_t>(largura), '0'), true);
        return *this;
    }
    Acrescenta(id, std::to_string(numero), true);
    return *this;
}

CLinhaRegistroPAF& CLinhaRegistroPAF::Valor(uint16_t id, CURRENCY valor, int casas) {
    std::string digitos = Sem(FormataValorCasas(casas, valor), ".,-");
    const size_t primeiro = digitos.find_first_not_of('0');
    digitos = primeiro == std::string::npos ? std::string() : digitos.substr(primeiro);
    if (digitos.find_first_not_of("0123456789") != std::string::npos) {
        // Not a number the formatter could write: never into the file.
        const int largura = Largura(id);
        --m_proximo;
        digitos.assign(static_cast<size_t>(largura) + 1, '9');
    }
    Acrescenta(id, digitos, true);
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
        const size_t p = texto.find("%s");
        if (p == std::string::npos) break;
        texto.replace(p, 2, valor);
    }
    return texto;
}
