#pragma once
// Files exchanged with an outside program through shared folders (the card
// manager's request and response files): reads that refuse links, special
// files and files others could have written, writes that never follow a
// link, and the rename that never replaces an existing name.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace arquivotroca {

enum class Leitura {
    lido,
    ausente,   // no such name
    recusado,  // a link, not a regular file, writable by group or others, another owner, too long
    falha,     // could not be opened or read
};

// Reads the whole file, opened without following a link. It must be a
// regular file owned by uidDono, with no write bit for group or others,
// and at most maximo bytes long.
Leitura Le(const std::string& caminho, uint32_t uidDono, std::string* conteudo, size_t maximo);

// True when the name exists, as a file, folder or link (a dangling link too).
bool Existe(const std::string& caminho);

// Creates or empties the file (never through a link), sets its mode to modo,
// writes the content and syncs it. 0 or the errno.
int Grava(const std::string& caminho, std::string_view conteudo, mode_t modo);

// Renames without replacing (renameat2 RENAME_NOREPLACE): EEXIST when
// destino exists. 0 or the errno.
int RenomeiaSemSubstituir(const std::string& origem, const std::string& destino);
// Renames, replacing destino. 0 or the errno.
int Renomeia(const std::string& origem, const std::string& destino);

// Creates the folder (and missing parents) with mode 0700 when missing; an
// existing one must be a folder itself (not a link) owned by this user, and
// loses any permission bit of group and others. False otherwise.
bool PastaPrivada(const std::string& caminho);

// Opens caminho (created with mode 0600 when missing, never through a link)
// and takes an exclusive lock on it without waiting: the descriptor, or -1
// when another holds it. sistemaarquivos::LiberaTrava releases it.
int TentaTravaExclusiva(const std::string& caminho);

}  // namespace arquivotroca
