/*
 * Keeps the four fixed-size record files of one period together, so that they are opened, closed
 * and tested as a group. Transferencia plays no part in where they are looked for.
 */
#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"

CQHArqBufferMapaResumo::~CQHArqBufferMapaResumo() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 4> CQHArqBufferMapaResumo::Grupo() {
    // The mask bits follow the row order here: 0x9 is 0x1 + 0x8, the first and last rows.
    return {{
        {&ArqMapaResumo, nullptr, &CQHArquivos::GetArqMapaResumo, 272, 0x1},
        {&ArqMapaResumoTotalizador, nullptr, &CQHArquivos::GetArqMapaResumoTotalizador, 56, 0x2},
        {&ArqMapaResumoContador, nullptr, &CQHArquivos::GetArqMapaResumoContador, 16, 0x4},
        {&ArqMapaResumoImpressao, nullptr, &CQHArquivos::GetArqMapaResumoImpressao, 16, 0x8},
    }};
}

long CQHArqBufferMapaResumo::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferMapaResumo::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferMapaResumo::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
