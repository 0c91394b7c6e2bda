#pragma once
// The duplicate search of a coupon store without reading the day's headers
// each time: a process-wide index of each day's header file by printer and
// COO, built on first use and kept with the file's identity (device, inode,
// size, modification time). A file changed by anyone else is indexed again;
// the store's own header writes keep the index current. Every position the
// index gives is read back and checked, so a header removed or rewritten
// since the index was built is never taken for a duplicate.
//
// Callers hold the coupon group's folder lock; the index itself is
// thread-safe.

#include <cstdint>

#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/base/QHArqEx.h"

namespace indice_cupom_dia {

// The first header (in file order) with Excluido 0, this printer and this
// COO: its position in *posicao and the record in *gravado, or *posicao 0.
// 0 or an engine code.
int Procura(CQHArqEx* cabecalhos, uint32_t ecf, uint32_t coo, REG_QH_CUPOM* gravado,
            int64_t* posicao);

// Writes a header at *posicao (0 appends) and keeps the day's index in step.
int GravaCabecalho(CQHArqEx* cabecalhos, const REG_QH_CUPOM& reg, int64_t* posicao);

// Forgets every index (tests that rewrite files behind the engine's back).
void Esquece();

}  // namespace indice_cupom_dia
