/*
 * Decides whether two files hold the same bytes, going by length first and by content only when
 * the lengths agree. Contents are read in step, 4096 bytes at a time, until a difference or a
 * short block ends the loop.
 */
#include "vbnucleo/integracao/ComparaArquivos.h"

#include "plataforma/ArquivoPosix.h"
#include "vbnucleo/base/QHTrace.h"

int64_t ComparaArquivos(const std::string& caminho1, const std::string& caminho2) {
    ArquivoPosix a;
    ArquivoPosix b;
    constexpr uint32_t kModo = ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone;
    bool aberto = true;
    // A failed open does not return at once: the second file is still tried, so the trace names
    // both when both fail.
    if (a.Abre(caminho1, kModo) != 0) {
        GravaTrace("ComparaArquivos: erro ao abrir arquivo %s", caminho1.c_str());
        aberto = false;
    }
    if (b.Abre(caminho2, kModo) != 0) {
        GravaTrace("ComparaArquivos: erro ao abrir arquivo %s", caminho2.c_str());
        aberto = false;
    }
    // Without both files nothing can be compared: never "equal".
    if (!aberto) return -1;
    int64_t tamanho1 = 0;
    int64_t tamanho2 = 0;
    if (a.Tamanho(&tamanho1) != 0 || b.Tamanho(&tamanho2) != 0) return -1;
    if (tamanho1 != tamanho2) return tamanho1 - tamanho2;

    constexpr size_t kBloco = 4096;
    unsigned char bloco1[kBloco];
    unsigned char bloco2[kBloco];
    for (int64_t posicao = 0;; posicao += static_cast<int64_t>(kBloco)) {
        size_t lidos1 = 0;
        size_t lidos2 = 0;
        const int e1 = a.Le(posicao, bloco1, kBloco, &lidos1);
        const int e2 = b.Le(posicao, bloco2, kBloco, &lidos2);
        // Zero bytes count as an error only before the end of the file. With two files of 8192
        // bytes the third pass reads at 8192, gets nothing, skips this branch and ends in the 0
        // below.
        if ((e1 != 0 || lidos1 == 0) && posicao < tamanho1) {
            GravaTrace("ComparaArquivos: erro ao ler arquivo %s", caminho1.c_str());
            return -1;
        }
        if ((e2 != 0 || lidos2 == 0) && posicao < tamanho2) {
            GravaTrace("ComparaArquivos: erro ao ler arquivo %s", caminho2.c_str());
            return -1;
        }
        if (lidos1 != lidos2) {
            GravaTrace("ComparaArquivos: qtd bytes lidos dos arquivos são diferentes %s %d - %s %d",
                       caminho1.c_str(), static_cast<int>(lidos1), caminho2.c_str(),
                       static_cast<int>(lidos2));
        }
        for (size_t i = 0; i < lidos1; ++i) {
            // The bytes are unsigned, so 0x80 sorts above 0x7F.
            if (bloco1[i] != bloco2[i]) return bloco1[i] < bloco2[i] ? -1 : 1;
        }
        if (lidos1 != kBloco || lidos2 != kBloco) return lidos1 == lidos2 ? 0 : -1;
    }
}
