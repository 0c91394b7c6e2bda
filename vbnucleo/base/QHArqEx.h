#pragma once
// The fixed-record file engine under every local record file: records of one
// length addressed by a 64-bit index, record 0 being the file's header, read
// through a 32 KB cache that is served for at most 60 seconds.
//
// Every operation returns 0 or a code of CodigosErroArquivo and never throws.
// An object belongs to one thread at a time; the only state that objects share
// is the process-wide mark that a cache hit needs (an atomic).

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/ArquivoPosix.h"
#include "vbnucleo/base/CodigosErroArquivo.h"

class CQHArqEx {
public:
    // Largest cache, in bytes; the cache holds whole records only.
    static constexpr uint32_t kTamanhoMaximoCache = 32768;
    // How long a filled window may be served, in ticks (milliseconds).
    static constexpr uint32_t kValidadeCacheMs = 60000;
    // Bytes a read away from the last window fills (whole records, at least one).
    static constexpr uint32_t kJanelaAleatoria = 4096;

    CQHArqEx() = default;
    virtual ~CQHArqEx();
    CQHArqEx(const CQHArqEx&) = delete;
    CQHArqEx& operator=(const CQHArqEx&) = delete;

    // Sets the object up for a file. modo: 'C' create (an existing file is cut
    // to length 0), 'G' read-write, 'L' read-only; the first two let others
    // only read. tamanhoRegistro: 1 to 32768 (else 16179). Opens the file at
    // once the first time a path is set up; for the same path again only when
    // abreAgora, else on the first operation that needs it. Does not close an
    // open file: call Fecha before moving the object to another path.
    int Abre(const std::string& caminho, char modo, uint32_t tamanhoRegistro, bool criaSeFaltar,
             bool abreAgora);
    // Opens with the stored parameters (0 at once when open). A missing file
    // with create-if-missing set is created holding one zeroed header record.
    int AbreArquivo();

    // Copies record indice (0 is the header) into registro, which holds a
    // whole record. 16021 at or past the end of the file, or for a last
    // record the end of the file cuts short.
    int LeRegistro(int64_t indice, void* registro);
    // A walk through the file: reads up to quantos whole records from record
    // primeiro straight into destino (quantos records long), past the cache,
    // with a sequential-read hint to the system; *lidos receives the whole
    // records read (fewer at the end of the file). The cache is untouched.
    int LeRegistros(int64_t primeiro, void* destino, uint32_t quantos, uint32_t* lidos);
    // Reads the header record (offset 0) of a single-record control file
    // into registro, through the cache like any record; 16021 for an empty file.
    int LeCabecalho(void* registro);
    // Writes tamanho bytes at record *indice, or appends them when *indice is
    // 0; *indice receives the record index where the block begins.
    int GravaBloco(const void* buffer, int64_t* indice, uint32_t tamanho);
    // GravaBloco of one record; drops every cache of the process afterwards.
    int GravaRegistro(const void* registro, int64_t* indice);
    // Writes tamanho bytes at offset 0.
    int GravaCabecalho(const void* buffer, uint32_t tamanho);
    // Data records (the header not counted); -1 when the file cannot be
    // opened or has length 0.
    int64_t GetQuantidadeRegistros();
    // Closes when open (0); 1 when the descriptor had been closed beneath us.
    // Keeps the path, the mode and the cache.
    virtual int Fecha();

    // Writes this object's writes through to the disk (0 or a write code);
    // nothing to do when it wrote nothing since it opened or last flushed.
    int Flush();
    // For a flush shared with other files: the open file while it holds
    // writes not yet flushed, else null; DescargaFeita once that flush
    // went through.
    ArquivoPosix* ArquivoPendente() { return aberto_ && pendente_ ? &arquivo_ : nullptr; }
    void DescargaFeita() { pendente_ = false; }
    // The open file, null when closed (for share locks and identity).
    ArquivoPosix* ArquivoAberto() { return aberto_ ? &arquivo_ : nullptr; }
    // Length of the open file in bytes; 0 when it is not open or unreadable.
    uint64_t GetLength() const;
    const std::string& GetFilePath() const { return caminho_; }
    uint32_t GetTamanhoRegistro() const { return tamanhoRegistro_; }
    bool EstaAberto() const { return aberto_; }
    // Drops this object's filled window, so the next read goes to the file
    // (Fecha keeps it, and a reopen of the same path would serve it again).
    void EsqueceJanela() { DescartaJanela(); }

    // Makes the next read through every engine object of the process go to
    // its file. Writes do it; so does taking a folder lock, since another
    // process may have written before the lock was ours.
    static void LimpaMarcaCompartilhada();
    // Counts those clearings: a cache of its own that a caller keys by this
    // number sees every write of the process and every lock taken since.
    static uint64_t GeracaoLimpeza();

private:
    int CriaArquivo(const std::string& caminho, char modo);
    void AlocaBuffer();
    bool LeCache(int64_t indice, void* registro);
    void AtualizaCache(int64_t indice);
    void DescartaJanela();

    // Byte count of the most recent fill by any object; -1 when cleared.
    static std::atomic<int64_t> marcaCompartilhada_;
    static std::atomic<uint64_t> geracaoLimpeza_;

    std::unique_ptr<char[]> cache_;
    uint32_t capacidadeCache_ = 0;
    int64_t inicioJanela_ = 0;
    int64_t tamanhoJanela_ = -1;
    // End of the last window read, kept when it is dropped: a miss there is sequential.
    int64_t fimUltimaJanela_ = -1;
    uint32_t capacidadeAleatoria_ = 0;
    uint32_t tamanhoRegistro_ = 0;
    bool aberto_ = false;
    // Written since opened or last flushed: a store touches a few of the many
    // files a buffer holds open, and syncing the others costs a disk flush each.
    bool pendente_ = false;
    uint32_t tempoCarga_ = 0;
    std::string caminho_;
    char modo_ = 0;
    bool criaSeFaltar_ = false;
    ArquivoPosix arquivo_;
};
