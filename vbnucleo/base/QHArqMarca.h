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
    // a lock; after 50 seconds of trying, 16080 when access was denied
    // throughout, else 1980 for n = 0 and 1981 otherwise. An empty folder
    // fails at once in the second way.
    int32_t CriaMarca(const std::string& pasta, uint8_t n);
    // Releases the lock when held; always 0.
    int32_t LiberaMarca();

    bool Possui() const { return marcador_.Aberto(); }
    // The marker path of the last take.
    const std::string& GetCaminhoMarca() const { return caminhoMarca_; }
    // "<pasta>/XXMARCA<n>.DAT", one separator whether or not pasta ends in one.
    static std::string MontaCaminhoMarca(const std::string& pasta, uint8_t n);

private:
    std::string caminhoMarca_;
    ArquivoPosix marcador_;
};
