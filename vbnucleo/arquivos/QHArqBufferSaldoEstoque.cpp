/*
 * Opens, closes and finds one numbered stock-balance file through a single-row table with 104-byte
 * records.
 */
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"

CQHArqBufferSaldoEstoque::~CQHArqBufferSaldoEstoque() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferSaldoEstoque::Grupo() {
    return {{
        {&ArqSaldoEstoque, nullptr, &CQHArquivos::GetArqSaldoEstoque, 104, 0x1},
    }};
}

long CQHArqBufferSaldoEstoque::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferSaldoEstoque::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferSaldoEstoque::ExisteArquivoSequencia(uint64_t mascara, int32_t sequencia,
                                                     uint16_t tamanho) {
    // A mask without bit 0x1 selects nothing here, so the answer is 0 before a name is built: mask
    // 0x6 gives 0 whatever the sequencia.
    if ((mascara & 0x1) == 0) return 0;
    return ExisteNomeArquivoSequencia(Arquivos.GetArqSaldoEstoque(Replicado, Transferencia),
                                      sequencia, tamanho);
}
