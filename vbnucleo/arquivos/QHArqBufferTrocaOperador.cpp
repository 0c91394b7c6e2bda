/*
 * Handles the two operator-change files of a day as one group. Transferencia is replaced by false
 * in opening and lookup alike, and the last argument of ExisteNoGrupo is true, where buffers of
 * plain files pass false.
 */
#include "vbnucleo/arquivos/QHArqBufferTrocaOperador.h"

CQHArqBufferTrocaOperador::~CQHArqBufferTrocaOperador() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 2> CQHArqBufferTrocaOperador::Grupo() {
    return {{
        {&ArqTrocaOperador, nullptr, &CQHArquivos::GetArqTrocaOperador, 104, 0x1},
        {&ArqTrocaOperadorPagto, nullptr, &CQHArquivos::GetArqTrocaOperadorPagto, 32, 0x2},
    }};
}

long CQHArqBufferTrocaOperador::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferTrocaOperador::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferTrocaOperador::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
