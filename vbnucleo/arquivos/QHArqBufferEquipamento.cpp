/*
 * Groups a file of 48-byte records with a text file, so that both are opened, closed and tested
 * together.
 */
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"

CQHArqBufferEquipamento::~CQHArqBufferEquipamento() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 2> CQHArqBufferEquipamento::Grupo() {
    // A row fills just one of its two file pointers; the text row uses the second and gives 0 as
    // its record size.
    return {{
        {&ArqEquipamento, nullptr, &CQHArquivos::GetArqEquipamento, 48, 0x1},
        {nullptr, &ArqEquipamentoTextos, &CQHArquivos::GetArqEquipamentoTextos, 0, 0x2},
    }};
}

long CQHArqBufferEquipamento::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferEquipamento::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferEquipamento::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
