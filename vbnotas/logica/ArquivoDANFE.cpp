/*
 * Turns a buffer of PDF bytes into a new file and returns its path. Grava takes a name from
 * ProximoNome, changes its extension, claims the path by exclusive creation and only then opens
 * and writes it. The counter lives in the object and carries over between calls, so a retry and
 * the next invoice both move on to a new number.
 */
#include "vbnotas/logica/ArquivoDANFE.h"

#include <cerrno>
#include <utility>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/ArquivoTemporario.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnotas/logica/LogicaTabNFe.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"

namespace {

constexpr const char* kPrefixo = "NFePDF_";
// Names tried before giving up, so a full folder cannot loop forever.
constexpr int kTentativas = 1000;

std::string SorteiaTres() {
    static constexpr char kLetras[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    unsigned char bytes[3];
    // Each byte picks one of 36 characters by remainder, so 46 gives index 10, the letter A. A
    // failed draw returns empty text, which ProximoNome rejects by its length.
    if (!arquivotemporario::BytesAleatorios(bytes, sizeof bytes)) return {};
    std::string texto;
    for (unsigned char b : bytes) texto += kLetras[b % 36];
    return texto;
}

}  // namespace

CArquivoDANFE::CArquivoDANFE(std::string pasta, Sorteio sorteio)
    : m_pasta(std::move(pasta)), m_sorteio(std::move(sorteio)) {}

CArquivoDANFE& CArquivoDANFE::DoProcesso() {
    static CArquivoDANFE arquivo(GetDiretorioTemporario(), SorteiaTres);
    return arquivo;
}

std::string CArquivoDANFE::ProximoNome() {
    const std::string letras = m_sorteio ? m_sorteio() : std::string();
    // The number is used up even when the draw fails. With letters "A1Z" and counter 7 the name is
    // "NFePDF_A1Z7.tmp".
    const int contador = m_contador++;
    if (letras.size() != 3) return {};
    return kPrefixo + letras + std::to_string(contador) + ".tmp";
}

std::string CArquivoDANFE::Grava(const std::vector<uint8_t>& bytes, int* erro) {
    *erro = 0;
    if (m_pasta.empty()) {
        *erro = ENOENT;
        return {};
    }
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        const std::string nome = ProximoNome();
        if (nome.empty()) {
            *erro = EIO;
            return {};
        }
        const std::string caminho =
            CLogicaTabNFe::TrocaExtensaoPDF(ConcatenaCaminho(nome, m_pasta));
        const int criado = arquivotemporario::CriaExclusivo(caminho);
        // Only a taken name is worth another try; other errors, such as a missing folder, end the
        // call at once.
        if (criado == EEXIST) continue;
        if (criado != 0) {
            *erro = criado;
            return {};
        }
        // The name is ours now; in a private folder nobody can swap it.
        ArquivoPosix arquivo;
        int r = arquivo.Abre(caminho, ArquivoPosix::modeWrite | ArquivoPosix::modeNoTruncate |
                                          ArquivoPosix::shareExclusive);
        if (r == 0 && !bytes.empty()) r = arquivo.Grava(0, bytes.data(), bytes.size());
        // Closing comes before the result is judged, because a close can fail too and the file
        // must be closed on both paths. An empty buffer skips the write and leaves an empty file.
        const int fechado = arquivo.Fecha();
        if (r == 0 && fechado == 0) return caminho;
        *erro = arquivo.ErroSistema() != 0 ? arquivo.ErroSistema() : EIO;
        // Reached only after this call created the file, so the removal cannot hit a file that was
        // there before.
        sistemaarquivos::RemoveArquivo(caminho);
        return {};
    }
    *erro = EEXIST;
    return {};
}
