/*
 * Drives the simulated scale from outside: readings go through the file that the connection reads
 * on each weighing, failures through two process-wide switches that it asks about before working.
 */
#include "simuladores/balanca/ControleBalanca.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/balanca/QHConexaoBalancaSimulada.h"

namespace {

// Atomic, so one thread may set a switch while another is weighing.
std::atomic<bool> falhaInicio{false};
std::atomic<bool> falhaLeitura{false};

}  // namespace

bool ControleBalanca::DefineLeitura(CURRENCY valor, bool estavel) {
    std::string arquivo = CQHConexaoBalancaSimulada::ArquivoLeitura();
    if (arquivo.empty() || valor.int64 < 0) return false;
    char texto[64];
    // The value counts ten-thousandths: 12345 gives "1,2345", and 50 gives "0,0050" because the
    // remainder is padded to four digits.
    std::snprintf(texto, sizeof texto, "%" PRId64 ",%04" PRId64 "%s\r\n", valor.int64 / 10000,
                  valor.int64 % 10000, estavel ? "" : " INSTAVEL");
    // A reader on another process never sees half a file.
    return gravacao::Grava(arquivo, texto);
}

bool ControleBalanca::RemoveLeitura() {
    std::string arquivo = CQHConexaoBalancaSimulada::ArquivoLeitura();
    if (arquivo.empty()) return false;
    const int erro = sistemaarquivos::RemoveArquivo(arquivo);
    // A file already gone counts as success: the pan is empty either way.
    return erro == 0 || erro == ENOENT;
}

void ControleBalanca::DefineFalhaInicio(bool falha) { falhaInicio = falha; }
void ControleBalanca::DefineFalhaLeitura(bool falha) { falhaLeitura = falha; }
bool ControleBalanca::FalhaInicio() { return falhaInicio; }
bool ControleBalanca::FalhaLeitura() { return falhaLeitura; }

void ControleBalanca::Restaura() {
    falhaInicio = false;
    falhaLeitura = false;
}
