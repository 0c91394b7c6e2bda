#pragma once
// Rebuilds the branch settings ("QHMESFIL.DAT") and their discount limits
// ("QHLIMDES.DAT"): each branch keeps its record number, and its limits
// become one run, in branch order, without the runs no branch refers to.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/arquivos/QHLimpaDepenciasBase.h"

class CQHLimpaDependenciasMestreFilial : public CQHLimpaDepenciasBase {
public:
    static constexpr uint32_t kTamanhoMestreFilial = 256;
    static constexpr uint32_t kTamanhoLimiteDesconto = 16;
    // Fields of the branch settings record used here.
    static constexpr size_t kOffsetPrimeiroLimite = 166;     // uint32
    static constexpr size_t kOffsetQuantidadeLimites = 170;  // uint16

    CQHLimpaDependenciasMestreFilial() = default;
    ~CQHLimpaDependenciasMestreFilial() override;

    // Builds the new pair in the transfer folder, then copies both over the
    // data folder. 0; engine codes | 0x80040000; 0x8007000E when a record
    // digest cannot be stamped; 0x80043F10 when a copy fails.
    long LimpaDependencias() override;
};
