#include "vbnucleo/arquivos/QHArqBufferCupom.h"

#include <string>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

CQHArqBufferCupom::~CQHArqBufferCupom() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 14> CQHArqBufferCupom::Grupo() {
    return {{
        {&ArqCupomCupom, nullptr, &CQHArquivos::GetArqCupomCupom, 312, 0x1},
        {&ArqCupomItem, nullptr, &CQHArquivos::GetArqCupomItem, 360, 0x2},
        {&ArqCupomItemLote, nullptr, &CQHArquivos::GetArqCupomItemLote, 40, 0x4},
        {&ArqCupomPagamento, nullptr, &CQHArquivos::GetArqCupomPagamento, 64, 0x8},
        {&ArqCupomParcela, nullptr, &CQHArquivos::GetArqCupomParcela, 32, 0x10},
        {&ArqCupomFormaPagto, nullptr, &CQHArquivos::GetArqCupomFormaPagto, 64, 0x20},
        {&ArqCupomMovimentoCaixa, nullptr, &CQHArquivos::GetArqCupomMovimentoCaixa, 24, 0x2000},
        {&ArqCupomIndiceParcelaPagto, nullptr, &CQHArquivos::GetArqCupomIndiceParcelaPagto, 16,
         0x40},
        {&ArqCupomTEF, nullptr, &CQHArquivos::GetArqCupomTEF, 192, 0x80},
        {&ArqCupomCheque, nullptr, &CQHArquivos::GetArqCupomCheque, 216, 0x100},
        {&ArqCupomDadosCliente, nullptr, &CQHArquivos::GetArqCupomDadosCliente, 88, 0x200},
        {&ArqCupomNotaFiscal, nullptr, &CQHArquivos::GetArqCupomNotaFiscal, 24, 0x400},
        {&ArqCupomEspelho, nullptr, &CQHArquivos::GetArqCupomEspelho, 8, 0x1000},
        {nullptr, &ArqCupomTexto, &CQHArquivos::GetArqCupomTexto, 0, 0x800},
    }};
}

long CQHArqBufferCupom::OnAbrir() { return AbreGrupo(Grupo(), false); }

// The syncs of a store, all under way at once when it closes or suspends
// the buffer (it writes nothing after them, so their order does not matter):
// - each day file it appended to (the header, items, payments, forms, card
//   transactions, texts): the caller drops its own copy of the coupon (the
//   till its recovery file) once the store answers, so every record of the
//   coupon must be on the disk by then;
// - the pending stock movement, written twice (marked, then cleared) and
//   synced once: its cleared state must be on the disk before a later
//   movement of the same balances is, or a power cut would leave a stale
//   mark that the next store runs again (a balance remembers only the last
//   coupon that moved it, so it would move twice).

long CQHArqBufferCupom::OnFechar() {
    const long grupo = FechaGrupo(Grupo(), &ArqPendenciaEstoque);
    const long pendencia = StatusArquivo(ArqPendenciaEstoque.Flush());
    return grupo < 0 ? grupo : pendencia;
}

long CQHArqBufferCupom::Suspende() { return SuspendeGrupo(Grupo(), &ArqPendenciaEstoque); }

long CQHArqBufferCupom::Retoma() { return RetomaGrupo(Grupo(), &ArqPendenciaEstoque); }

long CQHArqBufferCupom::AbrePendenciaEstoque() {
    if (ArqPendenciaEstoque.EstaAberto()) return 0;
    const std::string caminho = Arquivos.GetArqCupomPendenciaEstoque(Replicado, false);
    return StatusArquivo(
        ArqPendenciaEstoque.Abre(caminho, 'G', sizeof(REG_QH_CUPOM_PENDENCIA_ESTOQUE), true, true));
}

bool CQHArqBufferCupom::ExistePendenciaEstoque() const {
    return ArqPendenciaEstoque.EstaAberto() ||
           sistemaarquivos::ArquivoComum(Arquivos.GetArqCupomPendenciaEstoque(Replicado, false));
}

int CQHArqBufferCupom::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
