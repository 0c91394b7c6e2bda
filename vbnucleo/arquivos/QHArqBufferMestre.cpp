/*
 * Opens, closes and tests six files of the base's own folder as one group. Opening is split: two
 * files must already exist and are opened one by one, then the other four go through AbreGrupo.
 * Closing takes all six from Grupo.
 */
#include "vbnucleo/arquivos/QHArqBufferMestre.h"

#include "vbnucleo/arquivos/StatusArquivos.h"

CQHArqBufferMestre::~CQHArqBufferMestre() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 6> CQHArqBufferMestre::Grupo() {
    return {{
        {&ArqMestre, nullptr, &CQHArquivos::GetArqMestre, 512, 0x1},
        {&ArqMestreFilial, nullptr, &CQHArquivos::GetArqMestreFilial, 256, 0x2},
        {&ArqControleECF, nullptr, &CQHArquivos::GetArqControleECF, 72, 0x4},
        {&ArqVersao, nullptr, &CQHArquivos::GetArqVersao, 64, 0x8},
        {&ArqAtalho, nullptr, &CQHArquivos::GetArqAtalho, 24, 0x10},
        {&ArqLimiteDesconto, nullptr, &CQHArquivos::GetArqLimiteDesconto, 16, 0x20},
    }};
}

// Calls the path getter through its member pointer on Arquivos, and turns the result of Abre into
// a status that is negative on failure.
long CQHArqBufferMestre::AbreExistente(CQHArqEx* arquivo, GetterCaminho caminho,
                                       uint32_t tamanhoRegistro) {
    return StatusArquivo(
        arquivo->Abre((Arquivos.*caminho)(Replicado, false), Modo, tamanhoRegistro, false, false));
}

long CQHArqBufferMestre::OnAbrir() {
    // The files that must exist come first: if either fails, its status is returned and AbreGrupo
    // is not reached.
    if (const long r = AbreExistente(&ArqMestre, &CQHArquivos::GetArqMestre, 512); r < 0) return r;
    if (const long r = AbreExistente(&ArqVersao, &CQHArquivos::GetArqVersao, 64); r < 0) return r;
    // These rows repeat those in Grupo, so a record size or mask bit changed in one table must be
    // changed in the other.
    const ArquivoDoGrupo outros[] = {
        {&ArqMestreFilial, nullptr, &CQHArquivos::GetArqMestreFilial, 256, 0x2},
        {&ArqControleECF, nullptr, &CQHArquivos::GetArqControleECF, 72, 0x4},
        {&ArqAtalho, nullptr, &CQHArquivos::GetArqAtalho, 24, 0x10},
        {&ArqLimiteDesconto, nullptr, &CQHArquivos::GetArqLimiteDesconto, 16, 0x20},
    };
    return AbreGrupo(outros, false);
}

long CQHArqBufferMestre::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferMestre::ExisteArquivo(uint64_t mascara, int32_t, bool) {
    // Each row carries its own mask bit, so reordering changes which file is tested first, not
    // which files a mask names.
    const auto g = Grupo();
    // Test order: master, branch settings, version, shortcuts, ECF control,
    // discount limits.
    const ArquivoDoGrupo ordem[] = {g[0], g[1], g[3], g[4], g[2], g[5]};
    // The caller's period and day are ignored, as these files belong to no period.
    return ExisteNoGrupo(ordem, mascara, 0, false, false, false);
}
