/*
 * Finds and deletes the leftovers of interrupted writes. A run takes InicioExecucao before it
 * writes anything and later hands that instant to RemoveAbandonados, whose proprio filter can be
 * built on either name matcher below. A file goes only if its name, its type and its change time
 * all agree.
 */
#include "plataforma/RestosGravacao.h"

#include <time.h>

#include <cctype>
#include <vector>

#include "plataforma/IdentidadeArquivo.h"
#include "plataforma/SistemaArquivos.h"

namespace restosgravacao {

int64_t InicioExecucao() {
    // The coarse clock is the one the kernel stamps files with: a file
    // written after this call is never stamped before it.
    timespec agora{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &agora);
    return static_cast<int64_t>(agora.tv_sec) * 1000000000 + agora.tv_nsec;
}

void RemoveAbandonados(const std::string& pasta,
                       const std::function<bool(std::string_view nome)>& proprio,
                       int64_t inicioNs) {
    std::vector<std::string> nomes;
    if (!sistemaarquivos::ListaPasta(pasta, &nomes)) return;
    for (const std::string& nome : nomes) {
        if (!proprio(nome)) continue;
        const std::string caminho = pasta + "/" + nome;
        if (!sistemaarquivos::ArquivoComumSemLink(caminho)) continue;
        const IdentidadeArquivo id = LeIdentidadeArquivo(caminho);
        // A negative size keeps the file, and so does a change time equal to inicioNs: the coarse
        // clock advances in steps, so this run's own first files may carry that very stamp.
        if (id.tamanho >= 0 && id.modificacaoNs < inicioNs) sistemaarquivos::RemoveArquivo(caminho);
    }
}

bool NomeComDigitos(std::string_view nome, std::string_view prefixo, size_t digitos,
                    std::string_view sufixo) {
    // The exact length comes first, which keeps the later substr calls and indexes in range:
    // "A123B" has 5 characters where "A", 2 digits and "B" need 4.
    if (nome.size() != prefixo.size() + digitos + sufixo.size()) return false;
    if (nome.substr(0, prefixo.size()) != prefixo) return false;
    if (nome.substr(prefixo.size() + digitos) != sufixo) return false;
    for (size_t i = prefixo.size(); i < prefixo.size() + digitos; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(nome[i]))) return false;
    }
    return true;
}

bool TemporarioDeGrava(std::string_view nome, std::string_view alvo) {
    // The 7 is the dot plus six characters: for alvo "r.txt", nome must have 12.
    if (nome.size() != alvo.size() + 7 || nome.substr(0, alvo.size()) != alvo ||
        nome[alvo.size()] != '.') {
        return false;
    }
    for (size_t i = alvo.size() + 1; i < nome.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(nome[i]))) return false;
    }
    return true;
}

}  // namespace restosgravacao
