/*
 * Handles two files of fixed-size records as one group, so they are opened, closed and tested
 * together.
 */
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"

CQHArqBufferCondicaoPagto::~CQHArqBufferCondicaoPagto() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 2> CQHArqBufferCondicaoPagto::Grupo() {
    // Each row has its own mask bit: 0x2 names the instalments alone, 0x3 both files.
    return {{
        {&ArqCondicaoPagto, nullptr, &CQHArquivos::GetArqCondicaoPagto, 128, 0x1},
        {&ArqCondicaoParcelas, nullptr, &CQHArquivos::GetArqCondicaoParcelas, 16, 0x2},
    }};
}

long CQHArqBufferCondicaoPagto::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferCondicaoPagto::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferCondicaoPagto::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
