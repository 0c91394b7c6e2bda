/*
 * Pairs a file of 40-byte records with a text file and runs both through the base's group
 * routines.
 */
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"

CQHArqBufferMarcaModelo::~CQHArqBufferMarcaModelo() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 2> CQHArqBufferMarcaModelo::Grupo() {
    // The pointer left null tells the two kinds of file apart: fixed-size records use the first,
    // texts the second.
    return {{
        {&ArqMarcaModelo, nullptr, &CQHArquivos::GetArqMarcaModelo, 40, 0x1},
        {nullptr, &ArqMarcaModeloTextos, &CQHArquivos::GetArqMarcaModeloTextos, 0, 0x2},
    }};
}

long CQHArqBufferMarcaModelo::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferMarcaModelo::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferMarcaModelo::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
