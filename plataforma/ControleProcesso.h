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

// Ends the process at once with that status, running nothing more of it: for
// a stop that a stuck step would otherwise hold.
[[noreturn]] void TerminaJa(int status);

// For a long-lived server: freed memory stays with the process (up to 64 MiB
// a heap) instead of every call's memory going back to the system and
// faulting in again at the next call, each return costing the other
// threads' processors a TLB flush. A few heaps, not one: the calls that run
// at once (a walk's batches, read while the one before is encoded) would
// wait for each other's allocations.
void ConservaMemoriaLiberada();

// Names the calling thread (up to 15 characters), as a process listing and
// a debugger show it.
void NomeiaLinha(const char* nome);

}  // namespace controleprocesso
