/*
 * Turns each control call into a "name=value" line at the end of the printer's control file. The
 * public methods check their arguments and build the line, and Acrescenta does the locking and
 * writing for them. A true result means the line was stored, not that the printer has acted on it
 * yet.
 */
#include "simuladores/ecf/ControleSimulador.h"

#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/FormatoECF.h"

ControleSimulador::ControleSimulador()
    : ControleSimulador(ConfiguracaoDriver::Pasta(), ConfiguracaoDriver::SerieSimulador()) {}

ControleSimulador::ControleSimulador(std::string pasta, std::string serie)
    : pasta_(std::move(pasta)), serie_(std::move(serie)) {}

bool ControleSimulador::Acrescenta(const std::string& linha) {
    // The serial becomes part of the lock's and the control file's names, so it is checked before
    // a path is built from it.
    if (!FormatoECF::NomeSeguro(serie_, 20) || !ArquivosSimulador::CriaPasta(pasta_)) return false;
    // The printer's own lock, so it never reads a half-written control file.
    TravaArquivo trava(pasta_ + "/" + serie_ + ".trava");
    if (!trava.Obtida()) return false;
    std::string caminho = pasta_ + "/" + serie_ + ".controle";
    std::string atual;
    // The result is not tested because before the first control there is no file to read. Reading
    // and rewriting under one lock keeps lines that another holder of the lock has just added.
    ArquivosSimulador::Le(caminho, atual);
    return ArquivosSimulador::GravaAtomico(caminho, atual + linha + "\n");
}

bool ControleSimulador::Liga() { return Acrescenta("ligada=1"); }

bool ControleSimulador::Desliga() { return Acrescenta("ligada=0"); }

bool ControleSimulador::DefinePapel(Papel papel) {
    const char* valor = papel == Papel::SemPapel     ? "sem"
                        : papel == Papel::PoucoPapel ? "pouco"
                                                     : "normal";
    return Acrescenta(std::string("papel=") + valor);
}

bool ControleSimulador::FalhaNaChamada(const std::string& operacao, uint32_t n, uint32_t erro) {
    if (operacao.empty() || n == 0) return false;
    return Acrescenta("falha=" +
                      FormatoECF::Junta({operacao, std::to_string(n), std::to_string(erro)}));
}

bool ControleSimulador::LimpaFalhas() { return Acrescenta("limpaFalhas=1"); }

bool ControleSimulador::DefineAtraso(const std::string& operacao, uint32_t milissegundos) {
    // Ten minutes is the longest delay taken; 0 must pass, as it removes one.
    if (operacao.empty() || milissegundos > 600000) return false;
    return Acrescenta("atraso=" + FormatoECF::Junta({operacao, std::to_string(milissegundos)}));
}

bool ControleSimulador::DefineRelogio(uint32_t data, uint32_t hora) {
    if (!FormatoECF::DataValida(data) || hora > 235959) return false;
    return Acrescenta("relogio=" + FormatoECF::Junta({std::to_string(data), std::to_string(hora)}));
}

bool ControleSimulador::DefineGaveta(bool aberta) {
    return Acrescenta(std::string("gaveta=") + (aberta ? "1" : "0"));
}
