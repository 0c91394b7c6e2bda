#pragma once
// Operations on files and folders by name: folders, listings, removal, sizes,
// whole reads, appends, secret files and a lock file between processes.
// Opened files are ArquivoPosix's; whole-file rewrites are GravacaoAtomica's.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sistemaarquivos {

// True when caminho is a folder (links followed).
bool PastaExiste(const std::string& caminho);
// True when caminho is a regular file (links followed).
bool ArquivoComum(const std::string& caminho);
// True when caminho itself is a regular file (a link is not).
bool ArquivoComumSemLink(const std::string& caminho);
// True when both names reach one existing file.
bool MesmoArquivo(const std::string& a, const std::string& b);

// Creates one folder with modo (less the umask); 0 or the errno, EEXIST when
// the name is taken.
int CriaPasta(const std::string& caminho, mode_t modo);
// Creates the folder and its missing parents (modo for new ones); true when
// caminho is a folder afterwards.
bool CriaPastas(const std::string& caminho, mode_t modo);
// Creates caminho with mode 0700 unless it exists, then accepts it only if it
// is a folder itself (not a link), owned by this user and closed to all
// others, so nobody else can plant or read files in it.
bool CriaPastaPrivada(const std::string& caminho);
// Creates a new folder (mode 0700) named inicio plus six random characters;
// its path, or empty on failure.
std::string CriaPastaUnica(const std::string& inicio);
// Creates a new empty file (mode 0600) named inicio, six random characters,
// then fim; its path, or empty on failure.
std::string CriaArquivoUnico(const std::string& inicio, const std::string& fim);
// The system's folder for temporary files: TMPDIR when set, else "/tmp".
std::string PastaTemporariaSistema();

// The folder's names except "." and "..", in the folder's own order; false
// when it cannot be read.
bool ListaPasta(const std::string& pasta, std::vector<std::string>* nomes);
// Removes a file (or a link, never what it points to); 0 or the errno.
int RemoveArquivo(const std::string& caminho);
// Removes an empty folder; 0 or the errno.
int RemovePasta(const std::string& caminho);
// Makes the creations, renames and removals of names in the folder durable
// (fsync of the folder); 0 or the errno.
int SincronizaPasta(const std::string& pasta);

// The length of a regular file (links followed); false for a missing file
// or anything that is not a regular file.
bool TamanhoArquivo(const std::string& caminho, int64_t* tamanho);
// Cuts the file to tamanho bytes, or lengthens it with zeros.
bool TruncaArquivo(const std::string& caminho, int64_t tamanho);
// Reads the whole file into *conteudo; false when it cannot be opened or
// read, or when it holds more than maximo bytes.
bool LeArquivoInteiro(const std::string& caminho, std::string* conteudo, size_t maximo = SIZE_MAX);

// Appends to a file that already exists; a missing file stays missing and
// gives false. O_APPEND keeps concurrent writers from overwriting each other.
bool AcrescentaExistente(const std::string& caminho, std::string_view dados);
// Appends, creating a missing file with modoNovo (less the umask). With
// sincroniza the data reach the disk before it returns; *tamanho, when
// given, receives the length after the append.
bool Acrescenta(const std::string& caminho, std::string_view dados, mode_t modoNovo,
                bool sincroniza, int64_t* tamanho = nullptr);

// Why a secret file was refused.
enum class FalhaSegredo {
    nenhuma,
    naoEncontrado,
    naoAbre,          // *erro holds the errno
    naoComum,         // not a regular file
    acessivelOutros,  // group or others hold a permission bit: it must be 0600
    tamanhoInvalido,  // longer than the caller's maximum
    naoLido,
};
// Reads a key or salt file whole. It must be a regular file that nobody but
// its owner can read or write. On a refusal *bytes is left empty, and bytes
// read before a failure are wiped first.
FalhaSegredo LeSegredo(const std::string& caminho, size_t maximo, std::vector<uint8_t>* bytes,
                       int* erro);

// Opens caminho (created with mode 0600 when missing) and waits for an
// exclusive lock on it (flock) that holds across processes; the descriptor,
// or -1. LiberaTrava releases the lock and closes it.
int AbreTravaExclusiva(const std::string& caminho);
void LiberaTrava(int fd);

}  // namespace sistemaarquivos
