/*
 * Moves whole files between the local disk and the server's file store through the data facade,
 * with a byte vector in memory as the middle step. Write loads the local file before it calls the
 * server, and Read fetches from the server before it touches the disk, so a failure in the first
 * half leaves the destination alone. Local write errors come back as Windows-style status codes.
 */
#include "vbnucleo/acesso/QHTrocaArquivos.h"

#include <cerrno>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/ArquivoPosix.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"

namespace {

constexpr uint32_t kErroArquivoExiste = 80;  // ERROR_FILE_EXISTS

// Packs a Win32 error into a negative HRESULT: 80 becomes 0x80070050. Zero stays zero, so success
// needs no separate path.
long StatusWindows(uint32_t erro) {
    if (erro == 0) return 0;
    return static_cast<int32_t>(0x80070000u | (erro & 0xFFFFu));
}

}  // namespace

CQHTrocaArquivos::~CQHTrocaArquivos() = default;

long CQHTrocaArquivos::Write(TipoArquivoServidor tipo, const char* nome, unsigned long opcoes,
                             const char* caminhoLocal) {
    std::vector<uint8_t> bytes;
    const long status = SafeArrayFromFile(&bytes, caminhoLocal);
    if (status != 0) return status;
    return GetConexoes()->EnviaArquivoServidor(tipo, nome == nullptr ? "" : nome,
                                               static_cast<uint32_t>(opcoes), bytes);
}

long CQHTrocaArquivos::Read(TipoArquivoServidor tipo, const char* nome, const char* caminhoLocal,
                            bool substitui) {
    std::vector<uint8_t> bytes;
    const long status =
        GetConexoes()->BuscaArquivoServidor(tipo, nome == nullptr ? "" : nome, &bytes, 0);
    // Only a negative status stops here; after a warning the bytes are still saved and the result
    // is that of the local write.
    if (status < 0) return status;
    return SafeArrayToFile(bytes, caminhoLocal, substitui);
}

long CQHTrocaArquivos::Delete(TipoArquivoServidor tipo, const char* nome) {
    return GetConexoes()->RemoveArquivoServidor(tipo, nome == nullptr ? "" : nome, 0);
}

long CQHTrocaArquivos::SafeArrayToFile(const std::vector<uint8_t>& bytes,
                                       const char* caminhoLocal, bool substitui) {
    const std::string caminho = caminhoLocal == nullptr ? "" : caminhoLocal;
    // "a/b.txt" splits into folder "a/" and name "b.txt"; a path without a slash goes to the
    // current folder.
    const size_t barra = caminho.rfind('/');
    const std::string pasta = barra == std::string::npos ? "." : caminho.substr(0, barra + 1);
    const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    if (!arquivonapasta::NomeSimples(nome)) return StatusWindows(arquivonapasta::ErroWindows(EINVAL));
    // Cleared first so that a value left by an earlier call is not reported as the cause; if the
    // failure sets none, ENOTDIR is used.
    errno = 0;
    if (!sistemaarquivos::CriaPastas(pasta, 0755)) {
        return StatusWindows(arquivonapasta::ErroWindows(errno != 0 ? errno : ENOTDIR));
    }
    // A temporary file in the same folder, every write checked, then renamed
    // into place (never replacing a name without substitui): a full disk
    // gives an error, not a cut file.
    const int erro = arquivonapasta::Grava(pasta, nome, bytes, substitui);
    if (erro == EEXIST) return StatusWindows(kErroArquivoExiste);
    return StatusWindows(arquivonapasta::ErroWindows(erro));
}

long CQHTrocaArquivos::SafeArrayFromFile(std::vector<uint8_t>* bytes, const char* caminhoLocal) {
    bytes->clear();
    ArquivoPosix arquivo;
    if (caminhoLocal == nullptr ||
        arquivo.Abre(caminhoLocal, ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0) {
        return E_FAIL;
    }
    int64_t tamanho = 0;
    if (arquivo.Tamanho(&tamanho) != 0 || tamanho < 0) return E_FAIL;
    bytes->resize(static_cast<size_t>(tamanho));
    size_t lidos = 0;
    // An empty file skips the read and succeeds with no bytes. A short read counts as a failure
    // and drops the partial content, so a cut file is never sent.
    if (tamanho > 0 && (arquivo.Le(0, bytes->data(), bytes->size(), &lidos) != 0 ||
                        lidos != bytes->size())) {
        bytes->clear();
        return E_FAIL;
    }
    return 0;
}
