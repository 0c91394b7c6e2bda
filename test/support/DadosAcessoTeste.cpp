/*
 * Keeps the scripts and the call log of the test back ends. A test names an operation by text, the
 * name is turned into its enum value, and the maps under that value hold the scripted answer, the
 * call count and the last numbers. Setting a script replaces the operation's earlier one.
 */
#include "test/support/DadosAcessoTeste.h"

#include <stdexcept>

EOperacaoAcesso CDadosAcessoTeste::Operacao(std::string_view nome) {
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
        if (kOperacoesAcesso[i].nome == nome) return static_cast<EOperacaoAcesso>(i);
    }
    // A misspelt operation would script nothing and pass silently.
    throw std::invalid_argument("no data operation named " + std::string(nome));
}

void CDadosAcessoTeste::DefineFalha(std::string_view operacao, long status, uint32_t servidor,
                                    int vezes) {
    Roteiro& roteiro = m_roteiros[Operacao(operacao)];
    roteiro = Roteiro{};
    roteiro.status = status;
    roteiro.servidor = servidor;
    roteiro.vezes = vezes;
}

void CDadosAcessoTeste::DefineAviso(std::string_view operacao, uint32_t numeroMensagem) {
    Roteiro& roteiro = m_roteiros[Operacao(operacao)];
    roteiro = Roteiro{};
    roteiro.aviso = numeroMensagem;
    roteiro.vezes = -1;
}

void CDadosAcessoTeste::DefineRecusa(std::string_view operacao, long status, uint32_t mensagem) {
    DefineFalha(operacao, status);
    // Set after DefineFalha, which resets the entry; the refusal then repeats on every call, as
    // vezes defaults to -1.
    m_roteiros[Operacao(operacao)].mensagemRecusa = mensagem;
}

// Only the scripts go; call counts and last numbers stay.
void CDadosAcessoTeste::LimpaRoteiro() { m_roteiros.clear(); }

int CDadosAcessoTeste::Chamadas(std::string_view operacao) const {
    auto achada = m_chamadas.find(Operacao(operacao));
    return achada == m_chamadas.end() ? 0 : achada->second;
}

int CDadosAcessoTeste::TotalChamadas() const {
    int total = 0;
    for (const auto& [operacao, n] : m_chamadas) total += n;
    return total;
}

std::vector<uint64_t> CDadosAcessoTeste::UltimosNumeros(std::string_view operacao) const {
    auto achada = m_numeros.find(Operacao(operacao));
    return achada == m_numeros.end() ? std::vector<uint64_t>{} : achada->second;
}

void CDadosAcessoTeste::RegistraChamada(EOperacaoAcesso operacao, std::vector<uint64_t> numeros) {
    ++m_chamadas[operacao];
    m_numeros[operacao] = std::move(numeros);
}

CDadosAcessoTeste::Roteiro CDadosAcessoTeste::ProximoRoteiro(EOperacaoAcesso operacao) {
    auto achado = m_roteiros.find(operacao);
    // vezes 0 is a used-up script and a negative one never runs out. With vezes 2, two calls get
    // the script while the count falls to 1 and then 0, and the third gets an empty Roteiro.
    if (achado == m_roteiros.end() || achado->second.vezes == 0) return Roteiro{};
    Roteiro roteiro = achado->second;
    if (achado->second.vezes > 0) --achado->second.vezes;
    return roteiro;
}
