/*
 * Opens, closes and tests two files of fixed-size records as one group, with 248 and 16 bytes a
 * record.
 */
#include "vbnucleo/arquivos/QHArqBufferECF.h"

CQHArqBufferECF::~CQHArqBufferECF() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 2> CQHArqBufferECF::Grupo() {
    return {{
        {&ArqEmissoraECF, nullptr, &CQHArquivos::GetArqEmissoraECF, 248, 0x1},
        {&ArqEmissoraECFAliquota, nullptr, &CQHArquivos::GetArqEmissoraECFAliquota, 16, 0x2},
    }};
}

long CQHArqBufferECF::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferECF::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferECF::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    // The last argument is false here, while the buffers opened with AbrirPeriodo pass true.
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
