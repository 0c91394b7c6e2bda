/*
 * Treats three files of fixed-size records as one group; a single table gives the base their
 * paths, record sizes and mask bits.
 */
#include "vbnucleo/arquivos/QHArqBufferExportacao.h"

CQHArqBufferExportacao::~CQHArqBufferExportacao() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 3> CQHArqBufferExportacao::Grupo() {
    // The bits are separate and can be combined: 0x5 is 0x1 + 0x4, the headers and the category
    // runs without the fields.
    return {{
        {&ArqExportacao, nullptr, &CQHArquivos::GetArqExportacao, 136, 0x1},
        {&ArqExportacaoCampo, nullptr, &CQHArquivos::GetArqExportacaoCampo, 24, 0x2},
        {&ArqExportacaoCategoria, nullptr, &CQHArquivos::GetArqExportacaoCategoria, 24, 0x4},
    }};
}

long CQHArqBufferExportacao::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferExportacao::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferExportacao::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
