#pragma once
// Replaces a set of data files of one folder all at once: either every file
// becomes its new copy or none does, even when the process dies half-way.
// Each new copy is first written beside its target under a temporary name
// and synced; then one commit record naming the files is written atomically;
// then each temporary is renamed over its target, the folder synced and the
// record removed. Recupera finishes a copy whose record exists, or deletes
// the temporaries of one that never got its record. Callers hold every
// folder lock of the base while copying or recovering (no writer may run).
//
// The temporary and record names never match "QH*.*", the pattern by which
// several routines list and delete the data files.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CQHCopiaAtomica {
public:
    // The commit record and the temporaries, in the target folder.
    static constexpr const char* kNomeRegistro = ".zvcopia.lst";
    static constexpr const char* kPrefixoTemporario = ".zvnovo-";
    static constexpr const char* kSufixoTemporario = ".tmp";
    // First line of the record, and its last line (a record is whole or absent,
    // the last line only guards against a foreign file of that name).
    static constexpr const char* kCabecalhoRegistro = "ZVCOPIA 1";
    static constexpr const char* kFimRegistro = "FIM";

    // Points of a copy, for tests that stop the process there.
    enum class Etapa {
        Preparado,   // one more temporary written and synced (indice: how many)
        Registrado,  // the commit record is on disk
        Renomeado,   // one more temporary renamed over its target (indice: how many)
        Concluido,   // every rename done, the record not yet removed
    };
    using Observador = std::function<void(Etapa etapa, size_t indice)>;
    // Test seam: called at each point; empty to stop observing.
    static void DefineObservador(Observador observador);

    // Copies each file of origens (full paths, bare names distinct) over the
    // file of the same name in pasta. True when every target holds its new
    // copy; false when the copy failed before its record was written (the
    // targets are then untouched and the temporaries gone) or when a rename
    // failed after it (Recupera then finishes the copy, under the locks).
    static bool Copia(const std::vector<std::string>& origens, const std::string& pasta);

    // Brings pasta back to a whole state: with a commit record, renames the
    // temporaries it names that are still there and removes the record; without
    // one, deletes every temporary. True when nothing is left to do.
    static bool Recupera(const std::string& pasta);
    // True when pasta holds a commit record or a temporary (cheap check
    // before taking the locks for Recupera).
    static bool Pendente(const std::string& pasta);

    static std::string NomeTemporario(const std::string& nome);

    // Commit records of this and of the transfer commit share one form: a
    // header line, one line per entry, a closing kFimRegistro line, written
    // atomically (a record is whole or absent). LeRegistro is false when the
    // file is missing, has another header or no closing line.
    static bool GravaRegistro(const std::string& caminho, const char* cabecalho,
                              const std::vector<std::string>& linhas);
    static bool LeRegistro(const std::string& caminho, const char* cabecalho,
                           std::vector<std::string>* linhas);
    // A bare file name a record may hold: no folder part, no line break.
    static bool NomeAceito(const std::string& nome);

    // The folder locks that keep every writer of a base out, in the order
    // every taker of all of them uses (the version conversion's): a coupon
    // store holds 5 and then takes 3, so 3 comes last.
    static constexpr uint8_t kOrdemMarcas[8] = {1, 5, 2, 4, 6, 8, 7, 3};
    // Recupera under those eight locks of pasta, for a start that finds a
    // copy pending. 0; a lock's code | 0x80040000; 0x80043F10 when the
    // folder could not be made whole.
    static int32_t RecuperaSobMarcas(const std::string& pasta);
};
