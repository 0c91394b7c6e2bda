#pragma once
// The running process's identity and its ending on request: a daemon-like
// program asks TerminoPedido() between steps and stops cleanly on SIGTERM.

#include <cstdint>

namespace controleprocesso {

uint32_t IdProcesso();
// Seconds since the epoch, for seeding.
int64_t SegundosEpoca();

// From now on SIGTERM and SIGINT only set the flag that TerminoPedido reads.
void InstalaTermino();
bool TerminoPedido();

}  // namespace controleprocesso
