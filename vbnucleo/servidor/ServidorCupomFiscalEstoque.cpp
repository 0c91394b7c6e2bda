#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// The pending stock movement of a coupon store: a store killed after its
// header was written and before its stock moved would otherwise never move
// it, since the store given again finds the coupon stored and stops there.

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/servidor/IndiceCupomDia.h"

namespace {

constexpr int64_t kRegistroPendencia = 1;

long GravaPendencia(const REG_QH_CUPOM_PENDENCIA_ESTOQUE& pendencia, CQHArqBufferCupom* buffer) {
    if (const long r = buffer->AbrePendenciaEstoque(); r < 0) return r;
    int64_t indice = kRegistroPendencia;
    return StatusArquivo(buffer->ArqPendenciaEstoque.GravaRegistro(&pendencia, &indice));
}

}  // namespace

long CServidorCupomFiscal::MarcaEstoquePendente(const REG_QH_CUPOM& reg, bool novo,
                                                uint32_t periodo, int64_t posicao,
                                                CQHArqBufferCupom* buffer) {
    REG_QH_CUPOM_PENDENCIA_ESTOQUE pendencia{};
    pendencia.Dia = periodo;
    pendencia.Posicao = static_cast<uint32_t>(posicao);
    pendencia.PonteiroEmissorECF = reg.PonteiroEmissorECF;
    pendencia.NumeroCOO = reg.NumeroCOO;
    pendencia.Novo = novo ? 1 : 0;
    pendencia.Pendente = 1;
    return GravaPendencia(pendencia, buffer);
}

long CServidorCupomFiscal::LimpaEstoquePendente(CQHArqBufferCupom* buffer) {
    return GravaPendencia(REG_QH_CUPOM_PENDENCIA_ESTOQUE{}, buffer);
}

long CServidorCupomFiscal::CompletaEstoquePendente(CQHArqBufferCupom* buffer) {
    // No store ever left a movement pending: nothing to finish, no file made.
    if (!buffer->ExistePendenciaEstoque()) return 0;
    if (const long r = buffer->AbrePendenciaEstoque(); r < 0) return r;
    REG_QH_CUPOM_PENDENCIA_ESTOQUE pendencia{};
    const int e = buffer->ArqPendenciaEstoque.LeRegistro(kRegistroPendencia, &pendencia);
    if (e == ARQ_FIM_ARQUIVO) return 0;
    if (e != 0) return StatusArquivo(e);
    if (pendencia.Pendente == 0) return 0;

    long movimento = buffer->AbrirPeriodo(static_cast<int32_t>(pendencia.Dia), 'G', true);
    if (movimento >= 0) {
        // The header the killed store wrote, if it got that far: a rewrite
        // (a cancellation) at its position, an append found by printer and COO.
        REG_QH_CUPOM reg;
        int64_t posicao = pendencia.Posicao;
        int l = 0;
        if (posicao != 0) {
            l = buffer->ArqCupomCupom.LeRegistro(posicao, &reg);
            const bool escrito =
                l == 0 && reg.PonteiroEmissorECF == pendencia.PonteiroEmissorECF &&
                reg.NumeroCOO == pendencia.NumeroCOO &&
                (pendencia.Novo != 0 || reg.Situacao == CQHDadosCupom::kSituacaoCancelado);
            if (!escrito) posicao = 0;
            if (l == ARQ_FIM_ARQUIVO) l = 0;
        } else {
            l = indice_cupom_dia::Procura(&buffer->ArqCupomCupom, pendencia.PonteiroEmissorECF,
                                          pendencia.NumeroCOO, &reg, &posicao);
        }
        if (l != 0) {
            movimento = StatusArquivo(l);
        } else if (posicao != 0) {
            movimento = GravaMovimentacaoEstoque(reg, pendencia.Novo != 0, buffer);
        }
    }
    // Cleared whatever came of it: a movement that keeps failing must not
    // stop every later store.
    const long limpeza = LimpaEstoquePendente(buffer);
    if (movimento < 0) return movimento;
    return limpeza < 0 ? limpeza : 0;
}
