#pragma once
// A zeroed block handed to a receiver that frees it (COM task memory in the
// original system; here array new of bytes, freed with delete[]).

#include <cstddef>
#include <cstdint>

// Allocates bytes zeroed bytes into *ponteiro (null on failure); false when
// the allocation failed.
bool AlocaMemoriaZerada(size_t bytes, uint8_t** ponteiro);
