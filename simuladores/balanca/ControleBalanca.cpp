#include "simuladores/balanca/ControleBalanca.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "simuladores/balanca/QHConexaoBalanca.h"

namespace {

std::atomic<bool> falhaInicio{false};
std::atomic<bool> falhaLeitura{false};

// A reader on another process never sees half a file: write aside, then rename.
bool GravaInteiro(const std::string& arquivo, const std::string& conteudo) {
    std::string temporario = arquivo + ".tmp";
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        if (!saida) return false;
        saida << conteudo;
        saida.flush();
        if (!saida) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporario, arquivo, ec);
    if (ec) std::filesystem::remove(temporario, ec);
    return !ec;
}

}  // namespace

bool ControleBalanca::DefineLeitura(CURRENCY valor, bool estavel) {
    std::string arquivo = CQHConexaoBalanca::ArquivoLeitura();
    if (arquivo.empty() || valor.int64 < 0) return false;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%" PRId64 ",%04" PRId64 "%s\r\n", valor.int64 / 10000,
                  valor.int64 % 10000, estavel ? "" : " INSTAVEL");
    return GravaInteiro(arquivo, texto);
}

bool ControleBalanca::RemoveLeitura() {
    std::string arquivo = CQHConexaoBalanca::ArquivoLeitura();
    if (arquivo.empty()) return false;
    std::error_code ec;
    std::filesystem::remove(arquivo, ec);
    return !ec;
}

void ControleBalanca::DefineFalhaInicio(bool falha) { falhaInicio = falha; }
void ControleBalanca::DefineFalhaLeitura(bool falha) { falhaLeitura = falha; }
bool ControleBalanca::FalhaInicio() { return falhaInicio; }
bool ControleBalanca::FalhaLeitura() { return falhaLeitura; }

void ControleBalanca::Restaura() {
    falhaInicio = false;
    falhaLeitura = false;
}
