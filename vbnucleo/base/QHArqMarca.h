#pragma once
// The folder lock: the only lock between processes and machines. Holding the
// marker file "XXMARCA<n>.DAT" of a folder open without sharing is lock n of
// that folder; closing it (or the end of the process) releases it.

#include <cstdint>
#include <string>

#include "plataforma/ArquivoPosix.h"

class CQHArqMarca {
public:
    // A take that failed for 50 seconds for another cause than access denied.
    static constexpr int32_t kFalhaMarcaZero = 1980;  // lock number 0
    static constexpr int32_t kFalhaMarca = 1981;      // any other number; also "already held"
    // How long a take keeps trying, in ticks (milliseconds).
    static constexpr uint32_t kEsperaMaximaMs = 50000;

    CQHArqMarca() = default;
    virtual ~CQHArqMarca();
    CQHArqMarca(const CQHArqMarca&) = delete;
    CQHArqMarca& operator=(const CQHArqMarca&) = delete;
    CQHArqMarca(CQHArqMarca&&) noexcept = default;
    CQHArqMarca& operator=(CQHArqMarca&&) noexcept = default;

    // Takes lock n of a folder: 0 when taken (the engine's read caches of this
    // process are dropped then); 1981 at once when this object already holds
    // a lock. While another holds it, waits (sleeping 10 to 39 ms between
    // tries) and after 50 seconds gives 1980 for n = 0 and 1981 otherwise;
    // other failures to create the marker (a missing folder) are retried the
    // same way. A marker that cannot be written (a read-only folder, file or
    // file system) gives 16080 at once: waiting would not change it. An
    // empty folder fails at once as the wait would. Every failure leaves its
    // cause in GetCausa().
    int32_t CriaMarca(const std::string& pasta, uint8_t n);
    // Releases the lock when held; always 0.
    int32_t LiberaMarca();

    bool Possui() const { return marcador_.Aberto(); }
    // The marker path of the last take.
    const std::string& GetCaminhoMarca() const { return caminhoMarca_; }
    // Why the last take failed, naming the folder and the system's reason,
    // for a person to read; empty after a take that succeeded.
    const std::string& GetCausa() const { return causa_; }
    // Takes the cause of the last failed take on this thread (empty when a
    // take succeeded since, or it was taken already), for callers that hand
    // on only the code (the data layer's status).
    static std::string RetiraCausaUltimaFalha();
    // "<pasta>/XXMARCA<n>.DAT", one separator whether or not pasta ends in one.
    static std::string MontaCaminhoMarca(const std::string& pasta, uint8_t n);

private:
    int32_t Falha(int32_t codigo, std::string causa);

    std::string caminhoMarca_;
    std::string causa_;
    ArquivoPosix marcador_;
};
