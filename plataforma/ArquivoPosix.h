#pragma once
// A file descriptor opened with the class library's file flags and Windows
// share semantics. Failures come back as cause numbers (plataforma/ErroArquivo.h).
//
// Sharing, by open-file-description locks on bytes far past any data, so it
// holds across processes and between two objects of one process: a writer
// that lets others only read (deny-write, exclusive and compatibility share
// modes) excludes every other writer; shared writers coexist; a read-only
// opener that denies write excludes writers; a read-only opener that denies
// nothing never blocks and is never refused. Deny-read is not enforced.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/IdentidadeArquivo.h"

class ArquivoPosix {
public:
    // Open flags, with the class library's values.
    static constexpr uint32_t modeRead = 0x0000;
    static constexpr uint32_t modeWrite = 0x0001;
    static constexpr uint32_t modeReadWrite = 0x0002;
    static constexpr uint32_t shareCompat = 0x0000;
    static constexpr uint32_t shareExclusive = 0x0010;
    static constexpr uint32_t shareDenyWrite = 0x0020;
    static constexpr uint32_t shareDenyRead = 0x0030;
    static constexpr uint32_t shareDenyNone = 0x0040;
    static constexpr uint32_t modeNoInherit = 0x0080;
    static constexpr uint32_t modeCreate = 0x1000;
    static constexpr uint32_t modeNoTruncate = 0x2000;

    ArquivoPosix() = default;
    ~ArquivoPosix();
    ArquivoPosix(const ArquivoPosix&) = delete;
    ArquivoPosix& operator=(const ArquivoPosix&) = delete;
    ArquivoPosix(ArquivoPosix&& outro) noexcept;
    ArquivoPosix& operator=(ArquivoPosix&& outro) noexcept;

    // Opens path; 0 or a cause. modeCreate without modeNoTruncate cuts an
    // existing file to length 0, but only once the share lock is held, so a
    // refused opener never touches the holder's data. A file without any
    // write permission bit counts as read-only, for root as well, and refuses
    // write access (accessDenied); a folder refuses any open.
    int Abre(const std::string& caminho, uint32_t flags);
    // The system's reason (an errno) for the last Abre that failed; 0 after
    // one that succeeded. A sharing refusal gives EWOULDBLOCK.
    int ErroSistema() const { return erroSistema_; }
    // Closes; 0, or invalidFile when the descriptor had been closed beneath
    // us. Closing a closed object gives 0.
    int Fecha();
    bool Aberto() const { return fd_ >= 0; }
    // Lets go of the share locks while keeping the file open, so that other
    // openers are no longer refused; RetomaPartilha takes them again as Abre
    // took them (0, or sharingViolation when another opener now excludes us,
    // and then the locks stay released).
    void SoltaPartilha();
    int RetomaPartilha();
    // Device and inode of the open file (false when closed), as the open
    // read them.
    bool Identidade(uint64_t* dispositivo, uint64_t* inode) const;
    // Device, inode, length and modification time of the open file now
    // (tamanho -1 when closed or unreadable).
    IdentidadeArquivo LeIdentidade() const;

    // Reads up to n bytes at offset, stopping only at the end of the file;
    // *lidos receives the count.
    int Le(int64_t posicao, void* destino, size_t n, size_t* lidos);
    // Writes all n bytes at offset (past the end lengthens the file).
    int Grava(int64_t posicao, const void* origem, size_t n);
    // The length; asked of the system once while this opener holds a
    // writer's share that denies write (no one else can write then) and
    // kept by its own writes and cuts, else at every call.
    int Tamanho(int64_t* tamanho) const;
    int Trunca(int64_t tamanho);
    // Writes buffered data through to the disk.
    int Sincroniza();
    // The same for the data and the metadata that reading them back needs
    // (the length), not the times (fdatasync).
    int SincronizaDados();
    // True when the open file lies on a file system kept in memory (tmpfs,
    // ramfs), whose syncs wait for nothing; asked of the system once an open.
    bool EmMemoria() const;
    // Tells the system the file will be read from start to end, so that it
    // reads further ahead (posix_fadvise); only a hint, so it reports nothing.
    void AvisaLeituraSequencial();

    static bool Existe(const std::string& caminho);
    // True when the file exists and no write permission bit is set.
    static bool SomenteLeitura(const std::string& caminho);

private:
    int AbreArquivo(const std::string& caminho, uint32_t flags);
    // Writes while holding a share that lets no one else write.
    bool UnicoEscritor() const;

    int fd_ = -1;
    int erroSistema_ = 0;
    bool podeLer_ = false;
    bool podeGravar_ = false;
    bool negaGravacao_ = false;
    bool partilhaSolta_ = false;
    uint64_t dispositivo_ = 0;
    uint64_t inode_ = 0;
    // The length while UnicoEscritor holds; -1 when unknown.
    mutable int64_t tamanhoConhecido_ = -1;
    // EmMemoria's answer: -1 not asked yet, else 0 or 1.
    mutable int8_t emMemoria_ = -1;
};
