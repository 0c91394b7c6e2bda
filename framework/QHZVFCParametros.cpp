/*
 * Sorts a program's arguments into one-letter switches and a plain file name, in order, so that a
 * later one replaces an earlier one.
 */
#include "framework/QHZVFCParametros.h"

namespace {
constexpr std::size_t kMaxParametro = 259;
}

void CQHZVFCParametros::ParseCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* p = argv[i] ? argv[i] : "";
        const bool bandeira = p[0] == '-' || p[0] == '/';
        ParseParam(bandeira ? p + 1 : p, bandeira, i == argc - 1);
    }
}

void CQHZVFCParametros::ParseParam(const std::string& parametro, bool bandeira, bool /*ultimo*/) {
    if (bandeira) {
        const std::string copia = parametro.substr(0, kMaxParametro);
        // "/U5" arrives as "U5" and stores "5" under 'U'; a lone "-" arrives empty and stores
        // nothing.
        if (!copia.empty()) m_parametros[copia[0]] = copia.substr(1);
        return;
    }
    m_arquivo = parametro;
}

std::string CQHZVFCParametros::Valor(char chave) const {
    auto achado = m_parametros.find(chave);
    return achado == m_parametros.end() ? std::string() : achado->second;
}
