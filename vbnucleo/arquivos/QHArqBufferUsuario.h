#pragma once
// Buffer of the users, their branches and permissions. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferUsuario : public CQHArqBuffer {
public:
    CQHArqBufferUsuario() = default;
    ~CQHArqBufferUsuario() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqUsuario;
    CQHArqEx ArqUsuarioFilial;
    CQHArqEx ArqUsuarioPermissao;
    // One REG_QH_USUARIO_HASH per user position (QHSenhaUsuario.h).
    CQHArqEx ArqUsuarioHash;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 4> Grupo();
};
