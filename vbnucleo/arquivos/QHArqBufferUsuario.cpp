/*
 * Opens, closes and looks up four user files as one group, all driven by the rows of Grupo.
 */
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"

CQHArqBufferUsuario::~CQHArqBufferUsuario() { Finaliza(); }

// Row order also decides lookups: mask 0x6 is answered by ArqUsuarioFilial alone and does not go
// on to ArqUsuarioPermissao.
std::array<CQHArqBuffer::ArquivoDoGrupo, 4> CQHArqBufferUsuario::Grupo() {
    return {{
        {&ArqUsuario, nullptr, &CQHArquivos::GetArqUsuario, 184, 0x1},
        {&ArqUsuarioFilial, nullptr, &CQHArquivos::GetArqUsuarioFilial, 8, 0x2},
        {&ArqUsuarioPermissao, nullptr, &CQHArquivos::GetArqUsuarioPermissao, 256, 0x4},
        {&ArqUsuarioHash, nullptr, &CQHArquivos::GetArqUsuarioHash, 64, 0x8},
    }};
}

long CQHArqBufferUsuario::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferUsuario::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferUsuario::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
