#pragma once
// The commit of a transfer folder. Files staged there (every regular "QH*"
// file) reach the data folder only after a commit record, written whole,
// names them, the data files to delete and the group version to write. The
// staged files go in all at once through CQHCopiaAtomica (whose record has
// the same form) and stay until this record goes, so a run that finds the
// record finishes it however often it was cut short. Names of the record
// never match "QH*", which transfer routines list and delete.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CQHConfirmaTransferencia {
public:
    static constexpr const char* kNomeRegistro = "ZVCONFIRMA.TXT";
    // No group version to write.
    static constexpr int32_t kSemVersao = -1;

    struct Registro {
        std::vector<std::string> copias;    // bare names in the transfer folder
        std::vector<std::string> remocoes;  // bare names in the data folder
        int32_t indiceVersao = kSemVersao;
        uint16_t versao = 0;
    };

    // Both folders with or without their trailing "/".
    CQHConfirmaTransferencia(std::string pastaTransferencia, std::string pastaDados);

    bool Pendente() const;
    // Syncs every staged file, then writes the record naming them, the data
    // files to delete and the version. False when a file cannot be synced
    // or the record cannot be written (nothing is committed then).
    bool Grava(const std::vector<std::string>& remocoes, int32_t indiceVersao, uint16_t versao);
    // Finishes a written record: the all-or-nothing copy into the data
    // folder (finishing one cut short first), deletions, the version through
    // gravaVersao (index and version), then the record is removed. 0; 0x80043F10
    // when a copy, a deletion or the record fails; gravaVersao's negative
    // status. Whatever fails, the record stays for the next run.
    long Conclui(const std::function<long(int32_t, uint16_t)>& gravaVersao);
    // Reads the record; false when missing or malformed.
    bool Le(Registro* registro) const;

private:
    std::string Transferencia(const std::string& nome) const;
    std::string Dados(const std::string& nome) const;

    std::string pastaTransferencia_;
    std::string pastaDados_;
};

// Test seam: a hook called at every file-level point of a conversion (a
// converted file finished, a copy, a deletion, a settings write, a version
// write, the commit record). Tests kill the process there.
namespace conversao {
using Interrupcao = void (*)(const char* ponto);
void DefineInterrupcao(Interrupcao gancho);
void PontoInterrupcao(const char* ponto);
}  // namespace conversao
