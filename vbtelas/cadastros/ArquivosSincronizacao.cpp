/*
 * Lists and removes files in the synchronisation's folders by rules on their names. The listing of
 * regular files, sorted by name, feeds the data-file filter and both removals, which work on a
 * finished list and so may delete while they walk it. A folder that cannot be listed counts as
 * empty, and the removals then do nothing. No state is kept between calls.
 */
#include "vbtelas/cadastros/ArquivosSincronizacao.h"

#include <strings.h>

#include <algorithm>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/PontosFalha.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

namespace arquivos_sincronizacao {

namespace {

bool ContemSemCaixa(const std::string& texto, const char* parte) {
    return strcasestr(texto.c_str(), parte) != nullptr;
}

bool TerminaCom(const std::string& texto, const std::string& fim) {
    return texto.size() >= fim.size() &&
           strcasecmp(texto.c_str() + texto.size() - fim.size(), fim.c_str()) == 0;
}

void Remove(const std::string& caminho) {
    // The failure point can veto the removal, and the file then stays. The result of the removal
    // is dropped, so one failure does not stop a caller's loop.
    if (pontosfalha::Passo(pontosfalha::Ponto::RemoveArquivo, caminho.c_str())) {
        sistemaarquivos::RemoveArquivo(caminho);
    }
}

}  // namespace

bool ExtensaoDados(const std::string& nome) {
    const size_t ponto = nome.rfind('.');
    return ponto != std::string::npos && strcasecmp(nome.c_str() + ponto + 1, "DAT") == 0;
}

std::vector<std::string> ArquivosPasta(const std::string& pasta) {
    std::vector<std::string> nomes;
    std::vector<std::string> todos;
    if (!sistemaarquivos::ListaPasta(pasta, &todos)) return nomes;
    for (const std::string& nome : todos) {
        if (sistemaarquivos::ArquivoComum(ConcatenaCaminho(nome, pasta))) nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::vector<std::string> ArquivosDados(const std::string& pasta) {
    std::vector<std::string> nomes;
    for (const std::string& nome : ArquivosPasta(pasta)) {
        if (TerminaCom(nome, ".DAT") && !ContemSemCaixa(nome, "XXMARCA")) nomes.push_back(nome);
    }
    return nomes;
}

void RemoveCopiasPendentes(const std::string& pasta) {
    for (const std::string& nome : ArquivosPasta(pasta)) {
        if (TerminaCom(nome, CQHControleSincronizacao::kSufixoCopia)) {
            Remove(ConcatenaCaminho(nome, pasta));
            // A copy cut while it was written left its temporary beside it.
            gravacao::RemoveTemporarios(ConcatenaCaminho(nome, pasta));
        } else if (const size_t ponto = nome.rfind('.');
                   ponto != std::string::npos && nome.size() - ponto == 7 &&
                   TerminaCom(nome.substr(0, ponto), CQHControleSincronizacao::kSufixoCopia)) {
            // Catches a temporary whose copy is already gone: the copy's name plus a dot and six
            // characters. Cutting those seven off gives the name that RemoveTemporarios expects.
            gravacao::RemoveTemporarios(ConcatenaCaminho(nome.substr(0, ponto), pasta));
        }
    }
}

void RemovePorPrefixo(const std::string& caminho) {
    const std::string pasta = ExtraiDiretorio(caminho);
    const std::string nome = ExtraiNomeArquivo(caminho);
    if (nome.empty()) return;
    // "QHCLIENT" also removes "qhclient2.dat"; "QHCLIENT.DAT" removes only that name, in whatever
    // case.
    const bool prefixo = nome.find('.') == std::string::npos;
    for (const std::string& arquivo : ArquivosPasta(pasta.empty() ? "." : pasta)) {
        const bool casa = prefixo ? strncasecmp(arquivo.c_str(), nome.c_str(), nome.size()) == 0
                                  : strcasecmp(arquivo.c_str(), nome.c_str()) == 0;
        if (casa) Remove(ConcatenaCaminho(arquivo, pasta));
    }
}

}  // namespace arquivos_sincronizacao
