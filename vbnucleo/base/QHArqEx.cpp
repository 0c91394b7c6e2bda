/*
 * Reads and writes records of one fixed length, where record 0 is the header and record n starts
 * at byte n times the length. Abre stores the path, mode and length; the file itself may be opened
 * later, by the first call that needs it, through AbreArquivo. Single reads are served from a
 * window of the file kept in memory, guarded by a process-wide mark and an age limit. Writes go
 * straight to the file and drop that window, and Flush syncs them on request.
 */
#include "vbnucleo/base/QHArqEx.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "plataforma/ErroArquivo.h"
#include "plataforma/PontosFalha.h"
#include "plataforma/Relogio.h"
#include "vbnucleo/base/RastreioGravacoes.h"

namespace {

using namespace CausaArquivo;

// Each operation maps the causes of its failures with its own table; causes
// it does not list give 16144.

int32_t CodigoAbertura(int causa, const std::string& caminho) {
    switch (causa) {
        case fileNotFound:
            return ARQ_NAO_ENCONTRADO;
        case badPath:
            return ARQ_CAMINHO_INVALIDO;
        case tooManyOpenFiles:
            return ARQ_MUITOS_ABERTOS;
        case accessDenied:
            // The same cause has two codes, so the file is asked whether it is read-only.
            return ArquivoPosix::SomenteLeitura(caminho) ? ARQ_SOMENTE_LEITURA : ARQ_ACESSO_NEGADO;
        case invalidFile:
            return ARQ_ARQUIVO_INVALIDO;
        case directoryFull:
            return ARQ_DIRETORIO_CHEIO;
        case sharingViolation:
            return ARQ_VIOLACAO_COMPARTILHAMENTO;
        case lockViolation:
            return ARQ_VIOLACAO_TRAVA;
        case diskFull:
            return ARQ_DISCO_CHEIO;
        default:
            return ARQ_FALHA_GENERICA;
    }
}

int32_t CodigoLeitura(int causa) {
    return ConverteErroArquivoDe(causa, {accessDenied, invalidFile, badSeek, hardIO,
                                         sharingViolation, lockViolation, endOfFile});
}

int32_t CodigoGravacao(int causa) {
    return ConverteErroArquivoDe(causa, {fileNotFound, badPath, accessDenied, invalidFile, badSeek,
                                         hardIO, sharingViolation, lockViolation, diskFull});
}

// 'C' empties an existing file, while 'G' and the reading default keep its contents. Writers shut
// out other writers; readers shut out nobody. AbreArquivo rejects unknown letters beforehand, so
// the default stands for 'L'.
uint32_t FlagsDoModo(char modo) {
    switch (modo) {
        case 'C':
            return ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite |
                   ArquivoPosix::shareDenyWrite;
        case 'G':
            return ArquivoPosix::modeNoTruncate | ArquivoPosix::modeReadWrite |
                   ArquivoPosix::shareDenyWrite;
        default:
            return ArquivoPosix::modeNoTruncate | ArquivoPosix::modeRead |
                   ArquivoPosix::shareDenyNone;
    }
}

bool ModoValido(char modo) { return modo == 'C' || modo == 'G' || modo == 'L'; }

bool TamanhoRegistroValido(uint32_t tamanho) {
    // The lower bound protects the divisions by the record length; the upper one ensures that the
    // cache holds at least one record.
    return tamanho >= 1 && tamanho <= CQHArqEx::kTamanhoMaximoCache;
}

// Byte offset of a record; false when the index cannot address a byte.
bool OffsetDoIndice(int64_t indice, uint32_t tamanhoRegistro, int64_t* offset) {
    return !__builtin_mul_overflow(indice, static_cast<int64_t>(tamanhoRegistro), offset);
}

}  // namespace

// -1 makes LeCache miss in all objects of the process; a size stored by any load lifts it.
std::atomic<int64_t> CQHArqEx::marcaCompartilhada_{-1};
std::atomic<uint64_t> CQHArqEx::geracaoLimpeza_{0};

CQHArqEx::~CQHArqEx() { CQHArqEx::Fecha(); }

void CQHArqEx::LimpaMarcaCompartilhada() {
    marcaCompartilhada_.store(-1, std::memory_order_release);
    // Counts the clearings, so code that remembers an earlier value can tell that one has happened
    // since.
    geracaoLimpeza_.fetch_add(1, std::memory_order_acq_rel);
}

uint64_t CQHArqEx::GeracaoLimpeza() { return geracaoLimpeza_.load(std::memory_order_acquire); }

// A size of -1 marks the window as unusable but keeps the buffer and fimUltimaJanela_, so a walk
// through the file is still recognised afterwards.
void CQHArqEx::DescartaJanela() { tamanhoJanela_ = -1; }

void CQHArqEx::AtualizaCache(int64_t /*indice*/) {
    DescartaJanela();
    LimpaMarcaCompartilhada();
}

void CQHArqEx::AlocaBuffer() {
    // Rounded down to whole records, so that a full window does not end inside one: a limit of
    // 1000 with 300-byte records would give 900.
    capacidadeCache_ = (kTamanhoMaximoCache / tamanhoRegistro_) * tamanhoRegistro_;
    // A record longer than the small window still gets room for one.
    capacidadeAleatoria_ =
        std::max<uint32_t>(1, kJanelaAleatoria / tamanhoRegistro_) * tamanhoRegistro_;
    cache_.reset(new char[capacidadeCache_]);
    DescartaJanela();
}

// Call Fecha before passing another path or mode: while the object is open, AbreArquivo returns
// success without opening anything. Without a cache the file is opened at once, whatever abreAgora
// says; with one, abreAgora false leaves the opening to the first read or write.
int CQHArqEx::Abre(const std::string& caminho, char modo, uint32_t tamanhoRegistro,
                   bool criaSeFaltar, bool abreAgora) {
    // A cache sized for another record length would overrun on the next fill.
    if (cache_ && (caminho != caminho_ || tamanhoRegistro != tamanhoRegistro_)) {
        DescartaJanela();
        LimpaMarcaCompartilhada();
        cache_.reset();
        capacidadeCache_ = 0;
    }
    caminho_ = caminho;
    modo_ = modo;
    tamanhoRegistro_ = tamanhoRegistro;
    criaSeFaltar_ = criaSeFaltar;
    if (!cache_) {
        if (TamanhoRegistroValido(tamanhoRegistro_)) AlocaBuffer();
        return AbreArquivo();
    }
    return abreAgora ? AbreArquivo() : ARQ_SUCESSO;
}

int CQHArqEx::AbreArquivo() {
    // An invalid record length shares its code with a missing path or an unknown mode.
    if (!TamanhoRegistroValido(tamanhoRegistro_)) return ARQ_SEM_CAMINHO;
    if (aberto_) {
        if (!cache_) AlocaBuffer();
        return ARQ_SUCESSO;
    }
    if (caminho_.empty() || !ModoValido(modo_)) return ARQ_SEM_CAMINHO;

    int causa = arquivo_.Abre(caminho_, FlagsDoModo(modo_));
    if (causa == none) {
        if (!cache_) AlocaBuffer();
        aberto_ = true;
        return ARQ_SUCESSO;
    }
    // Mode 'C' creates by itself; a not-found there must not recurse.
    if (causa == fileNotFound && criaSeFaltar_ && modo_ != 'C') return CriaArquivo(caminho_, modo_);
    return CodigoAbertura(causa, caminho_);
}

// Expects a closed object. Mode 'C' makes GravaCabecalho, finding no open file, create it through
// AbreArquivo and write a header of zeros. The file is then closed and reopened by Abre, which
// also puts back the caller's mode and criaSeFaltar, so the caller ends up with its own access and
// sharing.
int CQHArqEx::CriaArquivo(const std::string& caminho, char modo) {
    const bool criaPedido = criaSeFaltar_;
    modo_ = 'C';
    criaSeFaltar_ = true;
    std::vector<char> cabecalho(tamanhoRegistro_, 0);
    int r = GravaCabecalho(cabecalho.data(), tamanhoRegistro_);
    if (r != ARQ_SUCESSO) {
        // Left in mode 'C', a later reopen would cut the file that another
        // process may have created meanwhile.
        modo_ = modo;
        criaSeFaltar_ = criaPedido;
        return r;
    }
    Fecha();
    return Abre(caminho, modo, tamanhoRegistro_, criaPedido, true);
}

// Answers from memory only when the whole record lies in the window. With 1000 bytes loaded from
// offset 0 and 300-byte records, index 3 needs bytes 900 to 1199 and misses. A negative index
// misses too, since windows start at 0 or later, and LeRegistro then rejects it.
bool CQHArqEx::LeCache(int64_t indice, void* registro) {
    if (tamanhoJanela_ < 0) return false;
    int64_t offset;
    if (!OffsetDoIndice(indice, tamanhoRegistro_, &offset)) return false;
    if (offset < inicioJanela_ || offset + tamanhoRegistro_ > inicioJanela_ + tamanhoJanela_) {
        return false;
    }
    if (marcaCompartilhada_.load(std::memory_order_acquire) == -1) return false;
    // The age limit bounds how long changes made by other processes can go unnoticed.
    if (Relogio::Atual().Ticks() - tempoCarga_ > kValidadeCacheMs) return false;
    std::memcpy(registro, cache_.get() + (offset - inicioJanela_), tamanhoRegistro_);
    return true;
}

int CQHArqEx::LeRegistro(int64_t indice, void* registro) {
    if (!aberto_ || !cache_) {
        int r = AbreArquivo();
        if (r != ARQ_SUCESSO) return r;
    }
    if (LeCache(indice, registro)) return ARQ_SUCESSO;

    if (indice < 0) return ARQ_ERRO_POSICIONAMENTO;
    int64_t offset;
    // An offset too large for 64 bits lies beyond the end of any file.
    if (!OffsetDoIndice(indice, tamanhoRegistro_, &offset)) return ARQ_FIM_ARQUIVO;
    // A read that finds no byte at offset is the end-of-file test, saving a
    // size query per window; the cache is untouched then.
    // A miss right past the last window is a walk through the file and
    // takes the whole window; any other reads a few pages around the record,
    // so that random reads do not copy 32 KB each.
    const uint32_t pedido = offset == fimUltimaJanela_ ? capacidadeCache_ : capacidadeAleatoria_;
    size_t lidos = 0;
    int causa = arquivo_.Le(offset, cache_.get(), pedido, &lidos);
    if (causa != none) {
        // The read goes straight into the cache, so a failed one may have overwritten part of the
        // old window.
        DescartaJanela();
        return CodigoLeitura(causa);
    }
    if (lidos == 0) return ARQ_FIM_ARQUIVO;
    // The window begins at the record asked for, which is why the copy below takes the start of
    // the buffer.
    inicioJanela_ = offset;
    tamanhoJanela_ = static_cast<int64_t>(lidos);
    fimUltimaJanela_ = offset + tamanhoJanela_;
    tempoCarga_ = Relogio::Atual().Ticks();
    marcaCompartilhada_.store(tamanhoJanela_, std::memory_order_release);
    // The engine never writes a cut-short record; treat one as past the end.
    if (lidos < tamanhoRegistro_) return ARQ_FIM_ARQUIVO;
    std::memcpy(registro, cache_.get(), tamanhoRegistro_);
    return ARQ_SUCESSO;
}

int CQHArqEx::LeCabecalho(void* registro) { return LeRegistro(0, registro); }

// Reads a run of records straight into the caller's memory, past the window and without changing
// it; destino must have room for quantos records. Only whole records are counted: 750 bytes read
// with 300-byte records give 2.
int CQHArqEx::LeRegistros(int64_t primeiro, void* destino, uint32_t quantos, uint32_t* lidos) {
    *lidos = 0;
    if (!aberto_ || !cache_) {
        int r = AbreArquivo();
        if (r != ARQ_SUCESSO) return r;
    }
    if (primeiro < 0) return ARQ_ERRO_POSICIONAMENTO;
    int64_t offset;
    if (!OffsetDoIndice(primeiro, tamanhoRegistro_, &offset)) return ARQ_FIM_ARQUIVO;
    arquivo_.AvisaLeituraSequencial();
    size_t bytes = 0;
    // size_t widens the product, which could overflow 32 bits.
    const int causa = arquivo_.Le(offset, destino, size_t{quantos} * tamanhoRegistro_, &bytes);
    if (causa != none) return CodigoLeitura(causa);
    *lidos = static_cast<uint32_t>(bytes / tamanhoRegistro_);
    return *lidos == 0 ? ARQ_FIM_ARQUIVO : ARQ_SUCESSO;
}

int CQHArqEx::GravaBloco(const void* buffer, int64_t* indice, uint32_t tamanho) {
    if (!aberto_ || !cache_) {
        int r = AbreArquivo();
        if (r != ARQ_SUCESSO) return r;
    }
    // Index 0 asks for an append, so the header cannot be replaced this way; GravaCabecalho does
    // that.
    const bool anexa = *indice == 0;
    int64_t offset = 0;
    if (anexa) {
        int causa = arquivo_.Tamanho(&offset);
        if (causa != none) return CodigoGravacao(causa);
        // A file left empty by a stop between its creation and its header:
        // the header first, or the record would take its place.
        if (offset == 0) {
            std::vector<char> cabecalho(tamanhoRegistro_, 0);
            if (int r = GravaCabecalho(cabecalho.data(), tamanhoRegistro_); r != ARQ_SUCESSO) {
                return r;
            }
            offset = tamanhoRegistro_;
        }
    } else {
        // Whatever happens below, the bytes there may have changed.
        AtualizaCache(*indice);
        if (*indice < 0 || !OffsetDoIndice(*indice, tamanhoRegistro_, &offset)) {
            return ARQ_ERRO_POSICIONAMENTO;
        }
    }
    // A false answer simulates a disk error before anything is written or marked as pending.
    if (!pontosfalha::Passo(pontosfalha::Ponto::GravaRegistro, caminho_.c_str())) {
        return CodigoGravacao(hardIO);
    }
    // Marked before the write, because a failed one may still have changed part of the file.
    pendente_ = true;
    CRastreioGravacoes::Anota(caminho_);
    int causa = arquivo_.Grava(offset, buffer, tamanho);
    if (causa != none) return CodigoGravacao(causa);
    *indice = offset / tamanhoRegistro_;
    return ARQ_SUCESSO;
}

int CQHArqEx::GravaRegistro(const void* registro, int64_t* indice) {
    int r = GravaBloco(registro, indice, tamanhoRegistro_);
    // Dropped after the write and even when it failed, as the file may have changed in part.
    // Appends need it too, since the window may have ended at the old end of the file.
    DescartaJanela();
    LimpaMarcaCompartilhada();
    return r;
}

// Writes at offset 0 with the caller's length. On a closed object it opens the file first, which
// is how CriaArquivo gets its file created.
int CQHArqEx::GravaCabecalho(const void* buffer, uint32_t tamanho) {
    if (!aberto_ || !cache_) {
        int r = AbreArquivo();
        if (r != ARQ_SUCESSO) return r;
    }
    if (!pontosfalha::Passo(pontosfalha::Ponto::GravaRegistro, caminho_.c_str())) {
        return CodigoGravacao(hardIO);
    }
    pendente_ = true;
    CRastreioGravacoes::Anota(caminho_);
    int causa = arquivo_.Grava(0, buffer, tamanho);
    DescartaJanela();
    LimpaMarcaCompartilhada();
    return causa == none ? ARQ_SUCESSO : CodigoGravacao(causa);
}

// Leaves the header out of the count: 500 bytes with 100-byte records give 4, and a header alone
// gives 0. -1 covers both a failure and an empty file, so test for it before using the count.
int64_t CQHArqEx::GetQuantidadeRegistros() {
    if (!aberto_ && AbreArquivo() != ARQ_SUCESSO) return -1;
    if (!TamanhoRegistroValido(tamanhoRegistro_)) return -1;
    int64_t tamanho;
    if (arquivo_.Tamanho(&tamanho) != none || tamanho == 0) return -1;
    return tamanho / tamanhoRegistro_ - 1;
}

int CQHArqEx::Fecha() {
    if (!aberto_) return ARQ_SUCESSO;
    int causa = arquivo_.Fecha();
    // Cleared whatever the close returns, so the next access opens the file anew. The cache stays
    // allocated for reuse by a later Abre with the same path and length.
    aberto_ = false;
    if (causa == none) return ARQ_SUCESSO;
    if (causa == invalidFile) return 1;
    return ConverteErroFechamento(causa);
}

int CQHArqEx::Flush() {
    // A closed object reports success without syncing, so Flush belongs before Fecha.
    if (!aberto_ || !pendente_) return ARQ_SUCESSO;
    int causa = arquivo_.Sincroniza();
    if (causa != none) return CodigoGravacao(causa);
    // Reached only after a successful sync; a failed one stays pending and can be tried again.
    pendente_ = false;
    return ARQ_SUCESSO;
}

uint64_t CQHArqEx::GetLength() const {
    int64_t tamanho = 0;
    // Unlike GetQuantidadeRegistros, this does not open the file; 0 may mean closed, unreadable or
    // empty.
    if (!aberto_ || arquivo_.Tamanho(&tamanho) != none) return 0;
    return static_cast<uint64_t>(tamanho);
}
