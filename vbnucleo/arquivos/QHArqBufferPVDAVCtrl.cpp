/*
 * Manages one file of 24-byte records that does not depend on Transferencia or a period.
 */
#include "vbnucleo/arquivos/QHArqBufferPVDAVCtrl.h"

CQHArqBufferPVDAVCtrl::~CQHArqBufferPVDAVCtrl() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferPVDAVCtrl::Grupo() {
    return {{
        {&ArqPVDAVCtrl, nullptr, &CQHArquivos::GetArqPVDAVCtrl, 24, 0x1},
    }};
}

long CQHArqBufferPVDAVCtrl::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferPVDAVCtrl::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferPVDAVCtrl::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    // The first false matches OnAbrir, so testing and opening agree on the folder.
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, false);
}
