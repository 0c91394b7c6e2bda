#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"

CQHArqBufferPVDAV::~CQHArqBufferPVDAV() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 9> CQHArqBufferPVDAV::Grupo() {
    return {{
        {&ArqPVDAV, nullptr, &CQHArquivos::GetArqPVDAV, 272, 0x1},
        {&ArqPVDAVItem, nullptr, &CQHArquivos::GetArqPVDAVItem, 152, 0x2},
        {&ArqPVDAVLoteItem, nullptr, &CQHArquivos::GetArqPVDAVLoteItem, 40, 0x8},
        {&ArqPVDAVParcela, nullptr, &CQHArquivos::GetArqPVDAVParcela, 24, 0x4},
        {&ArqPVDAVRelacionamento, nullptr, &CQHArquivos::GetArqPVDAVRelacionamento, 16, 0x20},
        {nullptr, &ArqPVDAVTextos, &CQHArquivos::GetArqPVDAVTextos, 0, 0x10},
        {&ArqPVDAVComposicao, nullptr, &CQHArquivos::GetArqPVDAVComposicao, 120, 0x40},
        {&ArqPVDAVInfoOS, nullptr, &CQHArquivos::GetArqPVDAVInfoOS, 128, 0x80},
        {&ArqPVDAVLog, nullptr, &CQHArquivos::GetArqPVDAVLog, 96, 0x100},
    }};
}

long CQHArqBufferPVDAV::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferPVDAV::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferPVDAV::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
