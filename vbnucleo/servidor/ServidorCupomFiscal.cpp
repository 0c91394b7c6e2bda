/*
 * Stores coupons in the files of a movement day, each operation here working under the folder lock
 * MARCA_CUPOM. Grava and GravaLista ready a buffer, take the lock, finish any stock movement left
 * pending and hand each coupon to GravaCupomFiscal, which appends, rewrites, cancels or leaves it
 * alone. Children are written before their header, and the header before its stock movement. The
 * hand-over to the ERP and the replication copies come after the lock is released. Remove and
 * GravarDadosNotaFiscal rewrite one stored header through AbreCupomGravacao. Negative statuses are
 * failures; zero and positive ones count as success.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// Storage of coupons: the store of one coupon and of an uploaded list, the
// cancellation, removal and client assignment, the stock movement and the
// companion coupon of a manual nota.

#include <cstring>

#include "plataforma/PontosFalha.h"
#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/RastreioGravacoes.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/IndiceCupomDia.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The data files of the stock balances and controls, which a store moves.
constexpr uint32_t kGrupoEstoque = 0x400;

// Origins whose coupons move stock.
bool MoveEstoque(uint8_t origem) {
    // GravaCupomFiscal uses this test to decide on the pending record and GravaMovimentacaoEstoque
    // to decide on the movement, so both must keep sharing it. The companion of a manual nota has
    // the origin kOrigemTelaCupom, so its items do not move stock a second time.
    return origem != CQHDadosCupom::kOrigemTelaRVM && origem != CQHDadosCupom::kOrigemNFAvulsa &&
           origem != CQHDadosCupom::kOrigemTelaCupom;
}

// Origins stored as given, without a search for the same coupon.
bool OrigemSemDuplicidade(uint8_t origem) {
    // With a zero position, storing such a coupon twice appends two headers.
    return origem == CQHDadosCupom::kOrigemTelaRVM || origem == CQHDadosCupom::kOrigemNFAvulsa;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares CQHArqBufferCupom,
// and the unique_ptr members need the complete type to delete it.
CServidorCupomFiscal::CServidorCupomFiscal() = default;
// Finaliza is called while this destructor runs, since virtual calls no longer reach this class's
// OnFinaliza once a base destructor has begun.
CServidorCupomFiscal::~CServidorCupomFiscal() { Finaliza(); }

// GravaCompanheiroNotaManual stores this key in the companion and later searches by it, so a
// change in its make-up would lose the link to companions already stored.
uint64_t CServidorCupomFiscal::ChaveCupom(uint32_t data, uint32_t posicao) {
    return CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, kModuloCupom, data, posicao);
}

long CServidorCupomFiscal::GravaCabecalhoCupom(REG_QH_CUPOM* reg, int64_t* posicao,
                                               CQHArqBufferCupom* buffer) {
    CQHGeradorMD5 md5;
    // The digest is taken over the whole record, so every field of reg must have its final value
    // before this call.
    md5.GravaMD5Registro(sizeof *reg, reg);
    return StatusArquivo(indice_cupom_dia::GravaCabecalho(&buffer->ArqCupomCupom, *reg, posicao));
}

// Runs after the coupon is on disk and the lock is free: a failure here means stale copies, not a
// coupon that was not stored.
long CServidorCupomFiscal::CompactaEstoque(const std::vector<std::string>& alterados) {
    CQHControleArqReplicacao controle;
    if (const long r = controle.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return r;
    }
    return controle.CompactarAlterados(kGrupoEstoque, alterados) ? 0 : QH_E_COPIA_REPLICACAO;
}

// A negative status does not prove that nothing was stored: the integration and the copies run
// after the store, and then resultado already holds the position.
long CServidorCupomFiscal::Grava(_REG_QH_POSICAO_CUPOMPS posicao, _REG_QH_CUPOMPS cupom,
                                 _REG_QH_POSICAO_CUPOMPS* resultado) {
    // Stands in when the caller wants no position, because the store and the integration both work
    // through resultado.
    _REG_QH_POSICAO_CUPOMPS local{};
    if (resultado == nullptr) resultado = &local;
    std::memset(resultado, 0, sizeof *resultado);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;

    long status = 0;
    // The files the store writes, the stock balances among them.
    CRastreioGravacoes gravados;
    {
        CQHArqBufferCupom* buffer = nullptr;
        if (const long r = BufferGravacao(&buffer); r < 0) return r;
        CQHArqMarca marca;
        if (const long r = CriaMarca(&marca, *buffer, GetBaseLocal(), MARCA_CUPOM); r < 0) return r;
        // A failed store closes every file, as the buffer of one store did.
        auto falha = [this](long r) {
            // The reset happens before the return leaves the block, so the files are closed before
            // marca is destroyed. The next BufferGravacao then makes a fresh buffer.
            m_gravacao.reset();
            return r;
        };
        // Needs the folder lock just taken: the share locks that Suspende let go are taken back
        // here.
        if (const long r = buffer->Retoma(); r < 0) return falha(r);
        // A movement left by a killed store goes first, before this coupon can mark a pending one
        // of its own.
        if (const long r = CompletaEstoquePendente(buffer); r < 0) return falha(r);
        status = GravaCupomFiscal(posicao, &cupom, resultado, buffer);
        if (status < 0) return falha(status);
        // Written through to the disk; the day's files stay open for the next store.
        if (const long r = buffer->Suspende(); r < 0) return falha(r);
        // Released only after Suspende succeeded, so the next holder of the lock finds the coupon
        // on the disk.
        marca.LiberaMarca();
    }
    // Nothing was stored: nothing to hand over or to copy.
    if (status == kNFAvulsaNaoGravada) return status;

    // After the lock is free, so that the integration server can update the coupon.
    if (cupom.TipoOrigem != CQHDadosCupom::kOrigemNFAvulsa && cupom.OrigemCIC == 0) {
        // A coupon that was found already stored comes here too, with the position found.
        if (const long r = EfetuaIntegracao(1, resultado); r < 0) return r;
    }
    if (!GetBaseLocal()) {
        if (const long r = CompactaEstoque(gravados.Arquivos()); r < 0) return r;
    }
    return status;
}

long CServidorCupomFiscal::BufferGravacao(CQHArqBufferCupom** buffer) {
    *buffer = nullptr;
    // SetBaseLocal may have changed since the last store; a buffer readied for the other base
    // would write into the wrong folder.
    if (m_gravacao && m_gravacao->Replicado != GetBaseLocal()) m_gravacao.reset();
    if (!m_gravacao) {
        // Kept in m_gravacao only once initialised, so a failed start leaves nothing behind and
        // the next call tries again. The object keeps ownership; the caller gets a plain pointer.
        auto novo = std::make_unique<CQHArqBufferCupom>();
        if (const long r = InicializaBuffer(novo.get()); r < 0) return r;
        m_gravacao = std::move(novo);
    }
    *buffer = m_gravacao.get();
    return 0;
}

// Stops at the first failure: the coupons before it stay stored, and neither the integration nor
// the copies run. When the list is sent again, those coupons are found by printer and COO instead
// of being appended twice, except for the origins of OrigemSemDuplicidade.
long CServidorCupomFiscal::GravaLista(uint32_t quantidade, _REG_QH_CUPOMPS* cupons,
                                      _REG_QH_POSICAO_CUPOMPS* resultados) {
    // Cleared before the checks, so that even a refused call leaves no old positions in the
    // caller's array.
    if (resultados != nullptr && quantidade > 0) {
        std::memset(resultados, 0, sizeof *resultados * quantidade);
    }
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    if (quantidade > 0 && (cupons == nullptr || resultados == nullptr)) return E_INVALIDARG;

    long status = 0;
    CRastreioGravacoes gravados;
    {
        CQHArqBufferCupom buffer;
        if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
        CQHArqMarca marca;
        if (const long r = CriaMarca(&marca, buffer, false, MARCA_CUPOM); r < 0) return r;
        if (const long r = CompletaEstoquePendente(&buffer); r < 0) return r;
        const _REG_QH_POSICAO_CUPOMPS zero{};
        for (uint32_t i = 0; i < quantidade; ++i) {
            // With 120 coupons the lock is renewed before indices 50 and 100. That closes the
            // buffer's files, and GravaCupomFiscal opens the day again for each coupon.
            if (const long r = RenovaMarcaArquivos(i, MARCA_CUPOM, &marca, &buffer); r < 0)
                return r;
            // A copy: the store fills the dates of a stand-alone nota in it.
            _REG_QH_CUPOMPS cupom = cupons[i];
            _REG_QH_POSICAO_CUPOMPS resultado{};
            // The position is zero for every element, so kNFAvulsaNaoGravada cannot come back
            // here. The result reaches the caller's array only on success: a coupon that fails
            // after its header was written still shows a zero position.
            status = GravaCupomFiscal(zero, &cupom, &resultado, &buffer);
            if (status < 0) return status;
            resultados[i] = resultado;
            // A till's upload may die between two coupons; it sends them all again.
            pontosfalha::Passo(pontosfalha::Ponto::Sincronizacao, "cupom gravado");
        }
        // Closed by hand while the lock is still held, so that a failure in closing is reported
        // and stops the integration.
        if (const long r = buffer.Fechar(); r < 0) return r;
        marca.LiberaMarca();
    }
    if (const long r = EfetuaIntegracao(quantidade, resultados); r < 0) return r;
    if (const long r = CompactaEstoque(gravados.Arquivos()); r < 0) return r;
    return status;
}

// Expects the lock held and the buffer initialised. The branches below settle reg, novo and
// indice; the common tail then writes the header, relates the pre-sale, moves the stock and stores
// the companion of a manual nota. That companion comes back through this method with another
// origin, so the recursion ends after one level.
long CServidorCupomFiscal::GravaCupomFiscal(_REG_QH_POSICAO_CUPOMPS posicao, _REG_QH_CUPOMPS* cupom,
                                            _REG_QH_POSICAO_CUPOMPS* resultado,
                                            CQHArqBufferCupom* buffer) {
    std::memset(resultado, 0, sizeof *resultado);
    bool novo = true;
    const bool central = !GetBaseLocal();

    if (cupom->TipoOrigem == CQHDadosCupom::kOrigemNFAvulsa) {
        // Such a nota is only ever stored new; the refusal stores nothing.
        if (posicao.Posicao != 0) return kNFAvulsaNaoGravada;
        // Overwrites whatever dates and user the caller gave, so without a DataPosicao the nota
        // goes into today's files.
        cupom->DataMovimentacao = dias_movimento::Hoje();
        cupom->DataEmissao = cupom->DataMovimentacao;
        cupom->HoraEmissao = dias_movimento::Agora();
        cupom->PonteiroUsuario = GetUsuario();
    }

    uint32_t periodo = posicao.DataPosicao;
    int64_t indice = posicao.Posicao;
    if (indice != 0) novo = false;
    // The day of a given position wins over the coupon's own date, because the header must be
    // sought in the files where it lies.
    if (periodo == 0) periodo = cupom->DataMovimentacao;
    if (periodo == 0) return E_INVALIDARG;

    const long abertura = buffer->AbrirPeriodo(static_cast<int32_t>(periodo), 'G', true);
    if (abertura < 0) return abertura;

    REG_QH_CUPOM reg;
    PsToReg(*cupom, &reg);
    reg.DataGravacao = dias_movimento::Hoje();
    reg.HoraGravacao = dias_movimento::Agora();
    // On a local base the mark stays 0 until SetIntegracaoBaseServidor records that the central
    // base took the coupon.
    reg.IntegradoBaseCentral = central ? 1 : 0;

    const uint8_t origem = cupom->TipoOrigem;
    // Tested before position and origin: such a coupon gets its children written anew, is not
    // searched for by printer and COO, and skips the stock movement below.
    if (cupom->OrigemCIC != 0) {
        if (const long r = GravaAgregacoes(*cupom, &reg, buffer); r < 0) return r;
    } else if (!novo && !OrigemSemDuplicidade(origem)) {
        // The coupon given again: only its cancellation changes the header.
        REG_QH_CUPOM gravado;
        if (const int e = buffer->ArqCupomCupom.LeRegistro(indice, &gravado); e != 0) {
            return StatusArquivo(e);
        }
        // A cancelled coupon is final. Going on would write a second cancellation movement for the
        // same items.
        if (gravado.Situacao == CQHDadosCupom::kSituacaoCancelado) return abertura;
        // Replaces all that was copied from cupom, the new write date and time included, so the
        // header keeps its stored child pointers.
        reg = gravado;
        if (cupom->Situacao == CQHDadosCupom::kSituacaoCancelado) {
            reg.Situacao = CQHDadosCupom::kSituacaoCancelado;
            // Back to 0 on a local base, so that the cancellation counts as not yet taken by the
            // central base.
            reg.IntegradoBaseCentral = central ? 1 : 0;
        }
    } else if (!novo) {
        // New children for the stored header; the old ones stay unreferenced.
        REG_QH_CUPOM gravado;
        if (const int e = buffer->ArqCupomCupom.LeRegistro(indice, &gravado); e != 0) {
            return StatusArquivo(e);
        }
        if (gravado.Excluido != 0) return QH_E_REGISTRO_EXCLUIDO;
        // Branch, emission date and printer stay as first stored; the other header fields come
        // from the given coupon.
        reg.PonteiroFilial = gravado.PonteiroFilial;
        reg.DataEmissao = gravado.DataEmissao;
        reg.PonteiroEmissorECF = gravado.PonteiroEmissorECF;
        if (const long r = GravaAgregacoes(*cupom, &reg, buffer); r < 0) return r;
    } else if (OrigemSemDuplicidade(origem)) {
        // Children go first because reg receives their positions. A failure before the header's
        // write leaves unreferenced records, not a header that points to missing ones.
        if (const long r = GravaAgregacoes(*cupom, &reg, buffer); r < 0) return r;
    } else {
        // The same printer and COO stored before is the same coupon.
        int64_t duplicado = 0;
        REG_QH_CUPOM gravado;
        // Searches only the day opened above; the same printer and COO in another day's files is
        // not found. duplicado stays 0 when there is no match.
        if (const int e =
                indice_cupom_dia::Procura(&buffer->ArqCupomCupom, cupom->PonteiroEmissorECF,
                                          cupom->NumeroCOO, &gravado, &duplicado);
            e != 0) {
            return StatusArquivo(e);
        }
        if (duplicado == 0) {
            if (const long r = GravaAgregacoes(*cupom, &reg, buffer); r < 0) return r;
        } else {
            resultado->DataPosicao = periodo;
            resultado->Posicao = static_cast<uint32_t>(duplicado);
            novo = false;
            const bool cancelavel = gravado.Situacao == CQHDadosCupom::kSituacaoEmitido ||
                                    gravado.Situacao == CQHDadosCupom::kSituacaoNotaFiscal;
            // Say the coupon lies at position 7. Sent again unchanged, it returns 0 with position
            // 7 and writes nothing. Sent as cancelled while stored as issued, header 7 is
            // rewritten with the new situation and, novo being false, its movement is a
            // cancellation.
            if (!cancelavel || cupom->Situacao != CQHDadosCupom::kSituacaoCancelado) return 0;
            reg = gravado;
            reg.Situacao = CQHDadosCupom::kSituacaoCancelado;
            reg.IntegradoBaseCentral = central ? 1 : 0;
            indice = duplicado;
        }
    }

    // From the header's write to the end of its stock movement, the store
    // is kept pending: a store killed in between is completed by the next.
    const bool moveEstoque = cupom->OrigemCIC == 0 && MoveEstoque(origem);
    if (moveEstoque) {
        // For an append indice is still 0 here, since the position is known only after the
        // header's write.
        if (const long r = MarcaEstoquePendente(reg, novo, periodo, indice, buffer); r < 0)
            return r;
    }
    if (const long r = GravaCabecalhoCupom(&reg, &indice, buffer); r < 0) return r;
    // Set as soon as the header is written, so Grava's caller learns the position even when a
    // later step fails.
    resultado->DataPosicao = periodo;
    resultado->Posicao = static_cast<uint32_t>(indice);
    if (!pontosfalha::Passo(pontosfalha::Ponto::GravaCupom, "cabecalho gravado")) {
        return StatusArquivo(ARQ_FALHA_GENERICA);
    }

    // A cancelled coupon billed nothing: its document stays free to bill.
    if (central && (novo || cupom->OrigemCIC != 0) && cupom->ChaveCompostaPVDAV != 0 &&
        cupom->Situacao != CQHDadosCupom::kSituacaoCancelado) {
        CQHDadosPVDAVRelacaoCupom relacao;
        relacao.SetChaveCompostaPVDAV(cupom->ChaveCompostaPVDAV);
        relacao.SetPonteiroCupom(static_cast<uint32_t>(indice));
        relacao.SetDataEmissaoCupom(cupom->DataMovimentacao);
        relacao.SetNumeroCOOCF(cupom->NumeroCOO);
        relacao.SetFlagAlteracaoSituacao(8);
        relacao.SetValorAlteracaoSituacao(1);
        // The header is already stored when this fails; the stock movement and the companion are
        // then skipped.
        if (const long r = GetConexoes()->RelacionaPVDAVCupom(&relacao); r < 0) {
            // A failed relation skips the movement: nothing is left pending.
            if (moveEstoque) LimpaEstoquePendente(buffer);
            return r;
        }
    }

    if (cupom->OrigemCIC == 0) {
        // The status is held back until the pending record is cleared, so a movement that failed
        // is not run again by the next store.
        const long movimento = GravaMovimentacaoEstoque(reg, novo, buffer);
        if (moveEstoque) {
            // When both the movement and the clearing fail, the movement's status is the one
            // returned.
            if (const long r = LimpaEstoquePendente(buffer); r < 0 && movimento >= 0) return r;
        }
        if (movimento < 0) return movimento;
    }

    if (central && origem == CQHDadosCupom::kOrigemNotaManual) {
        return GravaCompanheiroNotaManual(*cupom, novo, periodo, indice, buffer);
    }
    return abertura;
}

// For a new manual nota 500 stored at position 7 of day D, appends a coupon with COO 500 on the
// nota's own date, whose ChaveQuemGerou is the key of (D, 7). Otherwise finds that companion by
// key, COO and date and stores it as cancelled. Either way the buffer may end on another day's
// files, so callers must not go on using the first day through it.
long CServidorCupomFiscal::GravaCompanheiroNotaManual(const _REG_QH_CUPOMPS& cupom, bool novo,
                                                      uint32_t periodo, int64_t posicao,
                                                      CQHArqBufferCupom* buffer) {
    const uint64_t chave = ChaveCupom(periodo, static_cast<uint32_t>(posicao));
    const _REG_QH_POSICAO_CUPOMPS zero{};
    _REG_QH_POSICAO_CUPOMPS resultado{};
    if (novo) {
        // The companion shares the child arrays of the given coupon.
        _REG_QH_CUPOMPS companheiro = cupom;
        companheiro.DataMovimentacao = cupom.DataEmissaoNotaManual;
        companheiro.DataEmissao = cupom.DataEmissaoNotaManual;
        companheiro.NumeroCOO = cupom.NumeroNotaManual;
        companheiro.TipoOrigem = CQHDadosCupom::kOrigemTelaCupom;
        companheiro.ChaveQuemGerou = chave;
        return GravaCupomFiscal(zero, &companheiro, &resultado, buffer);
    }

    _REG_QH_FILTRO_CUPOMPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.ChaveQuemGerou = chave;
    filtro.NumeroCOOInicial = cupom.NumeroNotaManual;
    filtro.NumeroCOOFinal = cupom.NumeroNotaManual;
    filtro.DataMovimentacaoInicial = cupom.DataEmissaoNotaManual;
    filtro.DataMovimentacaoFinal = cupom.DataEmissaoNotaManual;
    _REG_QH_LISTA_CUPOMPS lista{};
    if (const long r = BuscaCupomFiscal(filtro, &lista, kLeTudo); r < 0) {
        // Freed on failure too, since the search may have filled part of the list.
        LiberaListaCupomFiscal(&lista);
        return r;
    }
    // With none or several matches there is no telling which to cancel. The manual nota's own
    // header is already written by then.
    if (lista.Quantidade != 1) {
        LiberaListaCupomFiscal(&lista);
        return E_INVALIDARG;
    }
    _REG_QH_CUPOMPS& companheiro = lista.Lista[0];
    companheiro.Situacao = CQHDadosCupom::kSituacaoCancelado;
    _REG_QH_POSICAO_CUPOMPS posicaoCompanheiro{};
    posicaoCompanheiro.DataPosicao = companheiro.DataPosicao;
    posicaoCompanheiro.Posicao = companheiro.Posicao;
    const long status = GravaCupomFiscal(posicaoCompanheiro, &companheiro, &resultado, buffer);
    // Freed only after the store, because companheiro refers to an element inside the list.
    LiberaListaCupomFiscal(&lista);
    return status;
}

// Works from the disk record and the stored items, not from the caller's coupon, so a cancellation
// returns what was really stored.
long CServidorCupomFiscal::GravaMovimentacaoEstoque(const REG_QH_CUPOM& reg, bool novo,
                                                    CQHArqBufferCupom* buffer) {
    const uint8_t origem = reg.TipoOrigem;
    if (!MoveEstoque(origem)) return 0;

    uint8_t tipo = 0;
    // A new issued coupon gives 1, or 9 when it comes from a pre-sale with a key; a new cancelled
    // one gives 0, or 8 with such a key. A rewritten header gives 2 if cancelled, otherwise 0.
    if (novo) {
        if (reg.Situacao == CQHDadosCupom::kSituacaoEmitido) tipo = 1;
        if (reg.ChaveCompostaPVDAV != 0 && origem == CQHDadosCupom::kOrigemPV) tipo += 8;
    } else if (reg.Situacao == CQHDadosCupom::kSituacaoCancelado) {
        tipo = 2;
    }

    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    if (reg.PonteiroItem != 0) {
        // The items of a coupon lie in consecutive records: PonteiroItem 40 with 3 items reads 40,
        // 41 and 42.
        for (uint32_t i = 0; i < reg.QuantidadeItem; ++i) {
            REG_QH_CUPOM_ITEM item;
            const int e = buffer->ArqCupomItem.LeRegistro(int64_t{reg.PonteiroItem} + i, &item);
            if (e != 0) return StatusArquivo(e);
            // Only products move stock, and not an item marked to move none.
            if (item.TipoProdutoServico != 'P' || (item.SituacaoItem & 2) != 0) continue;
            CQHDadosMovimentacaoEstoque movimento;
            movimento.SetQuantidade(item.Quantidade);
            movimento.SetPonteiroProdutoServicoChave(item.PonteiroProdutoServicoChave);
            movimento.SetTipoMovimento(tipo);
            // Named after its coupon: a movement given again after a kill
            // skips the balances it changed before.
            movimento.SetDataMovimentacaoCupom(reg.DataMovimentacao);
            movimento.SetPonteiroEmissorECFCupom(reg.PonteiroEmissorECF);
            movimento.SetNumeroCOOCupom(reg.NumeroCOO);
            movimentos.Adiciona(movimento);
        }
    }
    // All movements go in one call, so an item that cannot be read returns above before any
    // balance changes. The call is made even when the list is empty or tipo is 0.
    return GetConexoes()->MovimentaSaldoEstoque(&movimentos, reg.PonteiroFilial);
}

// The caller owns buffer and marca and must keep both alive until its header is written, since the
// day stays open and locked through them.
long CServidorCupomFiscal::AbreCupomGravacao(const _REG_QH_POSICAO_CUPOMPS& posicao,
                                             CQHArqBufferCupom* buffer, CQHArqMarca* marca,
                                             REG_QH_CUPOM* reg) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (const long r = InicializaBuffer(buffer); r < 0) return r;
    if (const long r = CriaMarca(marca, *buffer, GetBaseLocal(), MARCA_CUPOM); r < 0) return r;
    // Both fields are needed: position 0 would mean an append to GravaCabecalhoCupom, and without
    // a day there is no file to open.
    if (posicao.DataPosicao == 0 || posicao.Posicao == 0) return E_INVALIDARG;
    const long abertura =
        buffer->AbrirPeriodo(static_cast<int32_t>(posicao.DataPosicao), 'G', true);
    if (abertura < 0) return abertura;
    if (const int e = buffer->ArqCupomCupom.LeRegistro(posicao.Posicao, reg); e != 0) {
        return StatusArquivo(e);
    }
    return abertura;
}

// Only the header is flagged: children and stock balances stay as they are. Removing a coupon
// twice succeeds and writes the same flag again.
long CServidorCupomFiscal::Remove(_REG_QH_POSICAO_CUPOMPS posicao) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    REG_QH_CUPOM reg;
    const long abertura = AbreCupomGravacao(posicao, &buffer, &marca, &reg);
    if (abertura < 0) return abertura;
    reg.Excluido = 1;
    int64_t indice = posicao.Posicao;
    if (const long r = GravaCabecalhoCupom(&reg, &indice, &buffer); r < 0) return r;
    return abertura;
}

// Of cupom only PonteiroCliente is used. A zero there clears the registered client and keeps the
// data typed at the till.
long CServidorCupomFiscal::GravarDadosNotaFiscal(_REG_QH_POSICAO_CUPOMPS posicao,
                                                 _REG_QH_CUPOMPS cupom) {
    CQHArqBufferCupom buffer;
    CQHArqMarca marca;
    REG_QH_CUPOM reg;
    if (const long r = AbreCupomGravacao(posicao, &buffer, &marca, &reg); r < 0) return r;
    if (reg.Situacao != CQHDadosCupom::kSituacaoEmitido) return QH_E_REGISTRO_INVALIDO;
    reg.PonteiroCliente = cupom.PonteiroCliente;
    // The registered client replaces the data typed at the till.
    if (reg.PonteiroCliente != 0) reg.PonteiroDadosCliente = 0;
    int64_t indice = posicao.Posicao;
    if (const long r = GravaCabecalhoCupom(&reg, &indice, &buffer); r < 0) return r;
    return 0;
}
