#include "vbnucleo/servidor/ServidorPVDAV.h"

// The stock reservation of a pre-sale store, kept with its header as both or
// neither: the reservation is made before the header is written, and from
// just before it until the header is written the store is pending in
// "QHPVPE.DAT". A store that died in between is undone by the next store:
// the balances it reserved on give the reservation back, and nothing of the
// document is visible, as the caller, who got no answer, was told.

#include <cstring>
#include <random>

#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace {

constexpr int64_t kRegistroPendencia = 1;
constexpr int64_t kRegistroCarimbo = 2;
constexpr int64_t kPrimeiroMovimento = 3;

using M = CQHDadosMovimentacaoEstoque;

// A number for one store, with which the balances it reserved on are marked.
uint32_t NovoNumeroGravacao() {
    static std::random_device fonte;
    uint32_t numero = 0;
    while (numero == 0) numero = fonte();
    return numero;
}

}  // namespace

long CServidorPVDAV::MarcaReservaPendente(uint32_t periodo, int64_t posicao,
                                          const REG_QH_PVDAV& reg,
                                          T_Lista<CQHDadosMovimentacaoEstoque>* movimentos,
                                          CQHArqBufferPVDAV* buffer) {
    if (const long r = buffer->AbrePendenciaEstoque(); r < 0) return r;
    const uint32_t numero = NovoNumeroGravacao();
    // The movements and the header's stamp first: the pending record names
    // them only once they are there.
    for (int i = 0; i < movimentos->GetQuantidade(); ++i) {
        CQHDadosMovimentacaoEstoque& m = movimentos->GetRef(i);
        m.SetNumeroGravacaoPVDAV(numero);
        REG_QH_PVDAV_PENDENCIA_ESTOQUE registro{};
        static_assert(sizeof registro == sizeof m.GetDados());
        std::memcpy(&registro, &m.GetDados(), sizeof registro);
        int64_t indice = kPrimeiroMovimento + i;
        if (const int e = buffer->ArqPendenciaEstoque.GravaRegistro(&registro, &indice); e != 0) {
            return StatusArquivo(e);
        }
    }
    REG_QH_PVDAV_PENDENCIA_ESTOQUE carimbo{};
    static_assert(sizeof carimbo == sizeof reg.MD5Registro);
    std::memcpy(&carimbo, reg.MD5Registro, sizeof carimbo);
    int64_t indice = kRegistroCarimbo;
    if (const int e = buffer->ArqPendenciaEstoque.GravaRegistro(&carimbo, &indice); e != 0) {
        return StatusArquivo(e);
    }
    REG_QH_PVDAV_PENDENCIA_ESTOQUE pendencia{};
    pendencia.Periodo = periodo;
    pendencia.Posicao = static_cast<uint32_t>(posicao);
    pendencia.PonteiroFilial = reg.PonteiroFilial;
    pendencia.QuantidadeMovimentos = static_cast<uint32_t>(movimentos->GetQuantidade());
    pendencia.NumeroGravacao = numero;
    pendencia.Pendente = 1;
    indice = kRegistroPendencia;
    return StatusArquivo(buffer->ArqPendenciaEstoque.GravaRegistro(&pendencia, &indice));
}

long CServidorPVDAV::LimpaReservaPendente(CQHArqBufferPVDAV* buffer) {
    if (const long r = buffer->AbrePendenciaEstoque(); r < 0) return r;
    const REG_QH_PVDAV_PENDENCIA_ESTOQUE limpo{};
    int64_t indice = kRegistroPendencia;
    return StatusArquivo(buffer->ArqPendenciaEstoque.GravaRegistro(&limpo, &indice));
}

long CServidorPVDAV::CompletaReservaPendente(CQHArqBufferPVDAV* buffer) {
    if (const long r = buffer->AbrePendenciaEstoque(); r < 0) return r;
    REG_QH_PVDAV_PENDENCIA_ESTOQUE pendencia{};
    const int e = buffer->ArqPendenciaEstoque.LeRegistro(kRegistroPendencia, &pendencia);
    if (e == ARQ_FIM_ARQUIVO) return 0;
    if (e != 0) return StatusArquivo(e);
    if (pendencia.Pendente == 0) return 0;

    // The header written is the store done: its reservation came before it.
    REG_QH_PVDAV_PENDENCIA_ESTOQUE carimbo{};
    if (const int l = buffer->ArqPendenciaEstoque.LeRegistro(kRegistroCarimbo, &carimbo); l != 0) {
        return StatusArquivo(l);
    }
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(pendencia.Periodo), 'G', false);
        r < 0) {
        return r;
    }
    REG_QH_PVDAV gravado;
    const int l = buffer->ArqPVDAV.LeRegistro(pendencia.Posicao, &gravado);
    if (l != 0 && l != ARQ_FIM_ARQUIVO) return StatusArquivo(l);
    const bool feito =
        l == 0 && std::memcmp(gravado.MD5Registro, &carimbo, sizeof gravado.MD5Registro) == 0;
    if (feito) return LimpaReservaPendente(buffer);

    // Undone: each balance the store reserved on gives its quantity back.
    T_Lista<CQHDadosMovimentacaoEstoque> desfeitos;
    for (uint32_t i = 0; i < pendencia.QuantidadeMovimentos; ++i) {
        REG_QH_PVDAV_PENDENCIA_ESTOQUE registro{};
        if (const int lm =
                buffer->ArqPendenciaEstoque.LeRegistro(kPrimeiroMovimento + i, &registro);
            lm != 0) {
            return StatusArquivo(lm);
        }
        CQHDadosMovimentacaoEstoque m;
        std::memcpy(&m.GetDados(), &registro, sizeof registro);
        const uint8_t tipo = m.GetTipoMovimento();
        uint8_t inverso = 0;
        if (tipo & M::kMovimentoSomaPreBaixada) inverso |= M::kMovimentoSubtraiPreBaixada;
        if (tipo & M::kMovimentoSubtraiPreBaixada) inverso |= M::kMovimentoSomaPreBaixada;
        m.SetTipoMovimento(inverso);
        m.SetNumeroGravacaoPVDAV(pendencia.NumeroGravacao);
        m.SetDesfazGravacaoPVDAV(1);
        desfeitos.Adiciona(m);
    }
    if (desfeitos.GetQuantidade() > 0) {
        if (const long r =
                GetConexoes()->MovimentaSaldoEstoque(&desfeitos, pendencia.PonteiroFilial);
            r < 0) {
            return r;
        }
    }
    return LimpaReservaPendente(buffer);
}
