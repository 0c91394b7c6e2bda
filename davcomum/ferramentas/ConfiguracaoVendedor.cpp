/*
 * Copies an INI text line by line, leaving out the maker entry while the current section is the
 * driver's.
 */
#include "davcomum/ferramentas/ConfiguracaoVendedor.h"

#include <strings.h>

#include <sstream>

namespace {

constexpr const char* kSecaoDriver = "[SOFTWARE\\ZV Revevuvo\\VbDriver]";

std::string SemFimDeLinha(std::string linha) {
    while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' ')) linha.pop_back();
    return linha;
}

}  // namespace

std::string MaquinaSemFabricante(const std::string& ini) {
    std::istringstream entrada(ini);
    std::string saida;
    std::string linha;
    // Set anew at every section header, so a Fabricante entry in another section stays.
    bool driver = false;
    while (std::getline(entrada, linha)) {
        const std::string limpa = SemFimDeLinha(linha);
        if (!limpa.empty() && limpa.front() == '[')
            driver = strcasecmp(limpa.c_str(), kSecaoDriver) == 0;
        const bool fabricante = driver && strncasecmp(limpa.c_str(), "Fabricante=", 11) == 0;
        // The original line is copied, CR included; at eof the last line had no line feed, so none
        // is added.
        if (!fabricante) saida += linha + (entrada.eof() ? "" : "\n");
    }
    return saida;
}
