/*
 * Allocates zeroed bytes without throwing; a zero-size request still gets one.
 */
#include "vbnucleo/base/AlocaMemoriaZerada.h"

#include <new>

bool AlocaMemoriaZerada(size_t bytes, uint8_t** ponteiro) {
    *ponteiro = new (std::nothrow) uint8_t[bytes == 0 ? 1 : bytes]();
    return *ponteiro != nullptr;
}
