/*
 * Keeps the transactions in a vector and converts them to and from a text file with one
 * semicolon-separated line per entry. Carrega has to run before the first Aprova on an existing
 * ledger, because it also works out where the numbering goes on. Aprova, Confirma and Desfaz
 * change only memory, so a change reaches the disk when the caller runs Grava, which writes all
 * entries again.
 */
#include "simuladores/tef/LivroTEF.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"

namespace {

// The order must follow the enum Situacao: NomeSituacao indexes this table with the enum value and
// Carrega casts the index back, so "desfeita" at index 2 stands for Situacao::desfeita.
const char* const kSituacoes[] = {"pendente", "confirmada", "desfeita", "cancelada"};

}  // namespace

LivroTEF::LivroTEF(std::string pastaEstado) : pasta_(std::move(pastaEstado)) {}

const char* LivroTEF::NomeSituacao(Situacao situacao) {
    return kSituacoes[static_cast<int>(situacao)];
}

bool LivroTEF::Carrega() {
    lancamentos_.clear();
    proximoNsu_ = 1;
    std::string texto;
    // With no file yet the ledger is simply empty, which counts as success, and numbering starts
    // at 1.
    if (!sistemaarquivos::ArquivoComum(Arquivo())) return true;
    if (!sistemaarquivos::LeArquivoInteiro(Arquivo(), &texto, 16 << 20)) return false;
    std::istringstream linhas(texto);
    std::string linha;
    // "nsu;comando;identificacao;centavos;situacao;nsuOriginal;data"
    while (std::getline(linhas, linha)) {
        std::vector<std::string> partes;
        std::string parte;
        std::istringstream campos(linha);
        while (std::getline(campos, parte, ';')) partes.push_back(parte);
        // The first five fields are required and the last two optional. An empty sixth field still
        // counts, so "000001;CRT;5;1000;pendente;;0" splits into seven parts.
        if (partes.size() < 5) continue;
        Lancamento l{partes[0],
                     partes[1],
                     std::atoll(partes[2].c_str()),
                     std::atoll(partes[3].c_str()),
                     Situacao::pendente,
                     partes.size() > 5 ? partes[5] : std::string(),
                     partes.size() > 6 ? static_cast<uint32_t>(std::atol(partes[6].c_str())) : 0u};
        for (int s = 0; s < 4; ++s)
            if (partes[4] == kSituacoes[s]) l.situacao = static_cast<Situacao>(s);
        lancamentos_.push_back(l);
        // Numbering goes on above the highest NSU read, whatever the line order: 000007 followed
        // by 000003 gives 8 next.
        proximoNsu_ = std::max<int64_t>(proximoNsu_, std::atoll(l.nsu.c_str()) + 1);
    }
    return true;
}

bool LivroTEF::Grava() const {
    std::string texto;
    for (const Lancamento& l : lancamentos_) {
        // Carrega reads these fields by position, so both must change together.
        texto += l.nsu + ";" + l.comando + ";" + std::to_string(l.identificacao) + ";" +
                 std::to_string(l.valorCentavos) + ";" + NomeSituacao(l.situacao) + ";" +
                 l.nsuOriginal + ";" + std::to_string(l.data) + "\n";
    }
    return gravacao::Grava(Arquivo(), texto, 0600);
}

std::string LivroTEF::Aprova(const std::string& comando, int64_t identificacao,
                             int64_t valorCentavos, const std::string& nsuOriginal, uint32_t data) {
    char nsu[24];
    // Six digits is a minimum width: 7 becomes "000007", while 1000000 keeps its seven digits.
    std::snprintf(nsu, sizeof nsu, "%06lld", static_cast<long long>(proximoNsu_++));
    lancamentos_.push_back(
        {nsu, comando, identificacao, valorCentavos, Situacao::pendente, nsuOriginal, data});
    return nsu;
}

std::vector<LivroTEF::Lancamento> LivroTEF::VendasDoDia(uint32_t data) const {
    std::vector<Lancamento> vendas;
    for (const Lancamento& l : lancamentos_) {
        if (l.comando == "CRT" && l.situacao == Situacao::confirmada && l.data == data)
            vendas.push_back(l);
    }
    return vendas;
}

LivroTEF::Lancamento* LivroTEF::BuscaMutavel(const std::string& nsu) {
    // An empty NSU matches nothing. The pointer goes into the vector, so a later Aprova or Carrega
    // may invalidate it.
    for (Lancamento& l : lancamentos_)
        if (!nsu.empty() && l.nsu == nsu) return &l;
    return nullptr;
}

const LivroTEF::Lancamento* LivroTEF::Busca(const std::string& nsu) const {
    return const_cast<LivroTEF*>(this)->BuscaMutavel(nsu);
}

bool LivroTEF::PodeCancelar(const std::string& nsu) const {
    const Lancamento* l = Busca(nsu);
    return l != nullptr && l->comando == "CRT" && l->situacao == Situacao::confirmada;
}

bool LivroTEF::Confirma(const std::string& nsu) {
    Lancamento* l = BuscaMutavel(nsu);
    if (l == nullptr || l->situacao != Situacao::pendente) return false;
    l->situacao = Situacao::confirmada;
    // Confirming cancellation 000002 whose nsuOriginal is 000001 leaves 000002 confirmada and
    // turns 000001 to cancelada. Until then the sale stays confirmada.
    if (!l->nsuOriginal.empty()) {
        if (Lancamento* venda = BuscaMutavel(l->nsuOriginal)) venda->situacao = Situacao::cancelada;
    }
    return true;
}

bool LivroTEF::Desfaz(const std::string& nsu) {
    Lancamento* l = BuscaMutavel(nsu);
    if (l == nullptr || l->situacao != Situacao::pendente) return false;
    l->situacao = Situacao::desfeita;
    return true;
}
