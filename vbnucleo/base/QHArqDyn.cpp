/*
 * Stores texts of varying length behind a two-byte signature and hands back the byte position of
 * each one, which the caller must keep. Abre checks or writes the signature before other calls may
 * use the file. Writes go through GravaRegistro, which picks between overwriting and appending and
 * leaves the bytes to Grava; reads take the length first and the data after it. pendente_ links
 * the writes to Flush, which syncs when there is something to sync.
 */
#include "vbnucleo/base/QHArqDyn.h"

#include <cstring>
#include <utility>
#include <vector>

#include "plataforma/ErroArquivo.h"

namespace {}  // namespace

CQHArqDyn::~CQHArqDyn() { Fecha(); }

int CQHArqDyn::Abre(const std::string& caminho, uint32_t flags) {
    Fecha();
    int causa = arquivo_.Abre(caminho, flags);
    if (causa != CausaArquivo::none) return ConverteErroArquivo(causa);

    // In these modes the signature is written without reading what the file holds.
    if (flags & (ArquivoPosix::modeCreate | ArquivoPosix::modeNoTruncate)) {
        // Set before the write, since even a failed write may have changed bytes that a later
        // Flush has to sync.
        pendente_ = true;
        causa = arquivo_.Grava(0, kAssinatura, sizeof kAssinatura);
        if (causa != CausaArquivo::none) {
            arquivo_.Fecha();
            return ConverteErroArquivo(causa);
        }
        return ARQ_SUCESSO;
    }

    char inicio[sizeof kAssinatura] = {};
    size_t lidos = 0;
    causa = arquivo_.Le(0, inicio, sizeof inicio, &lidos);
    if (causa == CausaArquivo::none && lidos == sizeof inicio &&
        std::memcmp(inicio, kAssinatura, sizeof kAssinatura) == 0) {
        return ARQ_SUCESSO;
    }
    // Repairs a file that holds a proper prefix of the signature: with "Z", size and bytes read
    // are both 1 and the byte matches, so "ZV" is written. An empty file passes too, comparing
    // zero bytes. The access bits in 0x0003 keep a read-only open out, as it could not write.
    int64_t tamanho = -1;
    // A file shorter than the signature that holds only its first bytes (a
    // signature write cut short) has no texts to lose either.
    if (causa == CausaArquivo::none && arquivo_.Tamanho(&tamanho) == CausaArquivo::none &&
        tamanho < static_cast<int64_t>(sizeof kAssinatura) &&
        lidos == static_cast<size_t>(tamanho) && std::memcmp(inicio, kAssinatura, lidos) == 0 &&
        (flags & 0x0003) != ArquivoPosix::modeRead) {
        pendente_ = true;
        causa = arquivo_.Grava(0, kAssinatura, sizeof kAssinatura);
        if (causa == CausaArquivo::none) return ARQ_SUCESSO;
    }
    // A damaged file, or one of another kind, keeps its bytes: emptying it
    // would lose every text that the fixed records point at.
    arquivo_.Fecha();
    // causa still holds a failed read or signature write; with no such cause, the contents were
    // refused.
    return causa != CausaArquivo::none ? ConverteErroArquivo(causa) : ARQ_FALHA_GENERICA;
}

// Creation uses its own write flags and closes again, so a caller asking for read-only access also
// finds a signed file when Abre runs with the caller's flags.
int CQHArqDyn::AbreCriando(const std::string& caminho, uint32_t flags) {
    if (!ArquivoPosix::Existe(caminho)) {
        int r = Abre(caminho, ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite |
                                  ArquivoPosix::shareDenyWrite);
        if (r != ARQ_SUCESSO) return r;
        r = Fecha();
        if (r != ARQ_SUCESSO) return r;
    }
    return Abre(caminho, flags);
}

int CQHArqDyn::Fecha() {
    // Closing does not sync: call Flush first when the writes must be on the disk.
    pendente_ = false;
    if (!arquivo_.Aberto()) return ARQ_SUCESSO;
    int causa = arquivo_.Fecha();
    if (causa == CausaArquivo::none) return ARQ_SUCESSO;
    if (causa == CausaArquivo::invalidFile) return 1;
    return ConverteErroFechamento(causa);
}

int CQHArqDyn::Flush() {
    if (!arquivo_.Aberto() || !pendente_) return ARQ_SUCESSO;
    if (const int causa = arquivo_.Sincroniza(); causa != CausaArquivo::none) {
        return ConverteErroArquivo(causa);
    }
    pendente_ = false;
    return ARQ_SUCESSO;
}

uint16_t CQHArqDyn::LeTamanhoRegistro(int64_t posicao) {
    unsigned char bytes[2] = {};
    size_t lidos = 0;
    if (arquivo_.Le(posicao, bytes, sizeof bytes, &lidos) != CausaArquivo::none ||
        lidos < sizeof bytes) {
        return 0;
    }
    // Low byte first: 0x2C 0x01 gives 300. The unsigned bytes prevent sign extension from 0x80
    // upwards.
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

int CQHArqDyn::LeRegistro(int64_t posicao, void* buffer, size_t tamanhoBuffer) {
    int64_t tamanhoArquivo = 0;
    int causa = arquivo_.Tamanho(&tamanhoArquivo);
    if (causa != CausaArquivo::none) return ConverteErroArquivo(causa);
    if (posicao < 0) return ARQ_ERRO_POSICIONAMENTO;
    if (posicao >= tamanhoArquivo) return ARQ_FIM_ARQUIVO;
    uint16_t tamanho = LeTamanhoRegistro(posicao);
    // Checked before the data are read, because the length comes from the file and could exceed
    // the caller's buffer.
    if (tamanho > tamanhoBuffer) return ARQ_ERRO_POSICIONAMENTO;
    size_t lidos = 0;
    causa = arquivo_.Le(posicao + 2, buffer, tamanho, &lidos);
    if (causa != CausaArquivo::none) return ConverteErroArquivo(causa);
    return lidos < tamanho ? ARQ_FIM_ARQUIVO : ARQ_SUCESSO;
}

int CQHArqDyn::Grava(int64_t posicao, const void* dados, uint16_t tamanho) {
    // Length and data in one write, so a failure cannot leave a length
    // whose data never came.
    std::vector<char> registro(2 + static_cast<size_t>(tamanho));
    registro[0] = static_cast<char>(tamanho & 0xFF);
    registro[1] = static_cast<char>(tamanho >> 8);
    if (tamanho != 0) std::memcpy(registro.data() + 2, dados, tamanho);
    pendente_ = true;
    return ConverteErroArquivo(arquivo_.Grava(posicao, registro.data(), registro.size()));
}

int CQHArqDyn::Anexa(int64_t* posicao, const void* dados, uint16_t tamanho) {
    int64_t fim = 0;
    int causa = arquivo_.Tamanho(&fim);
    if (causa != CausaArquivo::none) return ConverteErroArquivo(causa);
    int r = Grava(fim, dados, tamanho);
    // The caller's position moves only after success, so a failed append leaves it pointing at the
    // old record.
    if (r == ARQ_SUCESSO) *posicao = fim;
    return r;
}

int CQHArqDyn::GravaRegistro(int64_t* posicao, const void* dados, size_t tamanho) {
    // Must come before the cast, which would turn 65536 into 0.
    if (tamanho > kTamanhoMaximoRegistro) return ARQ_ERRO_POSICIONAMENTO;
    const auto n = static_cast<uint16_t>(tamanho);
    if (*posicao == 0) return Anexa(posicao, dados, n);
    int64_t tamanhoArquivo = 0;
    int causa = arquivo_.Tamanho(&tamanhoArquivo);
    if (causa != CausaArquivo::none) return ConverteErroArquivo(causa);
    if (*posicao < 0 || *posicao >= tamanhoArquivo) return ARQ_ERRO_POSICIONAMENTO;
    // The stored length is also the room available. Overwriting 5 bytes with 3 lowers it to 3, so
    // a later text of 4 bytes goes to the end of the file. The bytes of the old record stay there.
    if (LeTamanhoRegistro(*posicao) < n) return Anexa(posicao, dados, n);
    return Grava(*posicao, dados, n);
}

int CQHArqDyn::GravaTexto(const std::string& texto, int64_t* posicao) {
    if (texto.empty()) {
        *posicao = 0;
        return ARQ_SUCESSO;
    }
    return GravaRegistro(posicao, texto.data(), texto.size());
}

int CQHArqDyn::LeTexto(std::string* texto, int64_t posicao) {
    texto->clear();
    uint16_t tamanho = LeTamanhoRegistro(posicao);
    // Zero means no record, as GravaTexto stores no empty texts; it also covers a length that
    // could not be read.
    if (tamanho == 0) return ARQ_ERRO_POSICIONAMENTO;
    std::string lido(tamanho, '\0');
    int r = LeRegistro(posicao, lido.data(), lido.size());
    if (r != ARQ_SUCESSO) return r;
    // Cuts at the first zero byte: 8 stored bytes "OBS", zero, "lixo" become "OBS".
    lido.resize(std::strlen(lido.c_str()));
    *texto = std::move(lido);
    return ARQ_SUCESSO;
}
