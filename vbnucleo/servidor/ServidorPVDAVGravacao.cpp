/*
 * Turns a document in memory into linked disk records, under one lock. Grava checks the totals,
 * takes the lock, settles a reservation left pending and, for a service order with changed
 * services, rewrites its own copy of the document into a new order. GravaGeral then appends the
 * child records, fixes the number and writes the header last, so records left by a failed store
 * are reached by no header. A pre-sale's stock movements are gathered while its items are written
 * and applied just before the header. Child pointers and counts travel in the header record that
 * the helpers fill in.
 */
#include "vbnucleo/servidor/ServidorPVDAV.h"

// Storage of pre-sales, DAVs and service orders: the header rules, the child
// runs, the numbering per branch and series, the stock of a pre-sale and the
// continuation of a service order whose services changed.

#include <cstring>
#include <string_view>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAVCtrl.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The data files of the stock balances and controls, which a pre-sale moves.
constexpr uint32_t kGrupoEstoque = 0x400;

// Appends one record; *posicao receives its position.
template <class R>
long Anexa(CQHArqEx& arquivo, const R* registro, uint32_t* posicao) {
    // Index 0 asks GravaRegistro for a new record and comes back as its position. The caller's
    // position is touched only on success.
    int64_t indice = 0;
    if (const int e = arquivo.GravaRegistro(registro, &indice); e != 0) return StatusArquivo(e);
    *posicao = static_cast<uint32_t>(indice);
    return 0;
}

// Whether the header's item totals are the sums of its live items (the ones
// a till bills); a cancelled or deleted item is out of them.
bool TotaisBatemComItens(const _REG_QH_PVDAVPS& documento) {
    // Sums the CY values as their raw 64-bit integers, so the comparison is exact with no
    // rounding: live items of 10.00 and 5.00 give 100000 + 50000 = 150000. With no items both sums
    // stay 0, and the header must then carry zero totals.
    int64_t itens = 0;
    int64_t descontos = 0;
    if (documento.ListaItem != nullptr) {
        for (uint32_t i = 0; i < documento.QuantidadeItem; ++i) {
            const _REG_QH_PVDAV_ITEMPS& item = documento.ListaItem[i];
            if ((item.SituacaoItem &
                 (CServidorPVDAV::kItemCancelado | CServidorPVDAV::kItemCancelamentoGravado)) != 0)
                continue;
            // A sum that overflows counts as a mismatch; a wrapped value could otherwise equal the
            // header's by chance.
            if (__builtin_add_overflow(itens, item.VlrTotalItem.int64, &itens) ||
                __builtin_add_overflow(descontos, item.VlrTotalDesconto.int64, &descontos))
                return false;
        }
    }
    return itens == documento.VlrTotalItens.int64 &&
           descontos == documento.VlrTotalDescontoItens.int64;
}

}  // namespace

// Compares what is already on disk with what is asked now. For a product: 0x00 is new and takes
// stock; 0x01 is stored and unchanged, so nothing moves; 0x03 is stored and now cancelled, so it
// gives back; 0x07 has its cancellation stored and must not give back twice.
uint8_t CServidorPVDAV::TipoMovimentoEstoque(uint8_t s, uint8_t tipoProdutoServico) {
    if (tipoProdutoServico != 'P') return 0;
    if ((s & kItemCancelamentoGravado) != 0) return 0;
    if ((s & kItemGravado) != 0 && (s & kItemCancelado) == 0) return 0;
    // Cancelled before it was ever stored: nothing was reserved for it, so there is nothing to
    // give back.
    if (s == kItemCancelado) return 0;
    if ((s & kItemCancelado) != 0) return CQHDadosMovimentacaoEstoque::kMovimentoSubtraiPreBaixada;
    return CQHDadosMovimentacaoEstoque::kMovimentoSomaPreBaixada;
}

// Expects the item situation as the caller sent it, before GravaItens adds the stored bits; with
// those bits set, a new item would look already reserved.
void CServidorPVDAV::AtualizaMovimentacaoEstoque(uint8_t situacaoItem, uint8_t tipoProdutoServico,
                                                 CY quantidade, uint32_t produto,
                                                 T_Lista<CQHDadosMovimentacaoEstoque>* movimentos) {
    const uint8_t tipo = TipoMovimentoEstoque(situacaoItem, tipoProdutoServico);
    // Leaving out the empty movements matters to GravaGeral, which takes an empty list to mean
    // that no reservation is needed.
    if (tipo == 0) return;
    CQHDadosMovimentacaoEstoque movimento;
    movimento.SetQuantidade(quantidade);
    movimento.SetPonteiroProdutoServicoChave(produto);
    movimento.SetTipoMovimento(tipo);
    movimentos->Adiciona(movimento);
}

// Tells whether a service order has to be continued in a new one. A service with situation 0x00
// (new) or 0x03 (stored, now cancelled) answers true; 0x01 does not. Products are passed over, so
// an order where only products changed is stored in place.
bool CServidorPVDAV::VerificaItensServicoAlterados(const _REG_QH_PVDAVPS& documento) {
    if (documento.ChaveCompostaPVDAV == 0 || documento.QuantidadeItem == 0 ||
        documento.ListaItem == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < documento.QuantidadeItem; ++i) {
        const _REG_QH_PVDAV_ITEMPS& item = documento.ListaItem[i];
        if (item.TipoProdutoServico != 'S') continue;
        if (item.SituacaoItem == 0 || (item.SituacaoItem & kItemCancelado) != 0) return true;
    }
    return false;
}

// Stamps the record and writes it, so every field must be final before the call. Position 0
// appends and receives the new position; any other position is overwritten. The stamp is also what
// CompletaReservaPendente compares to learn whether a header was written.
long CServidorPVDAV::GravaCabecalho(REG_QH_PVDAV* reg, int64_t* posicao,
                                    CQHArqBufferPVDAV* buffer) {
    CQHGeradorMD5 md5;
    md5.GravaMD5Registro(sizeof *reg, reg);
    return StatusArquivo(buffer->ArqPVDAV.GravaRegistro(reg, posicao));
}

// Leaves the buffer open on the key's month and hands back the position, so that GravaCabecalho
// can write the changed header over the same record. Whether the document is excluded or closed is
// left to the caller.
long CServidorPVDAV::LeCabecalhoChave(uint64_t chave, REG_QH_PVDAV* reg, int64_t* posicao,
                                      CQHArqBufferPVDAV* buffer) {
    const uint64_t periodo = CQHChaveComposta::GetPeriodo(chave);
    *posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
    if (periodo == 0 || *posicao == 0) return QH_E_REGISTRO_INVALIDO;
    // Asked before the month is opened for writing, so a key of a month without files is answered
    // as an invalid record.
    if (buffer->ExisteArquivo(0x001, static_cast<int32_t>(periodo), false) == 0) {
        return QH_E_REGISTRO_INVALIDO;
    }
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(periodo), 'G', false); r < 0) {
        return r;
    }
    // A position past the end is reported as a bad key rather than as a file status. A negative
    // count, which signals a failure, ends here as well.
    if (*posicao > buffer->ArqPVDAV.GetQuantidadeRegistros()) return QH_E_REGISTRO_INVALIDO;
    return StatusArquivo(buffer->ArqPVDAV.LeRegistro(*posicao, reg));
}

// Reads, changes and rewrites the header, so the caller must hold the lock throughout. It looks at
// neither Excluido nor the closing bits; Grava checks both before it relies on this. The buffer is
// left on the month of this key, which may differ from the one just written.
long CServidorPVDAV::AlteraSituacaoGeral(uint64_t chave, uint8_t bits, uint8_t valor,
                                         CQHArqBufferPVDAV* buffer) {
    REG_QH_PVDAV reg;
    int64_t posicao = 0;
    if (const long r = LeCabecalhoChave(chave, &reg, &posicao, buffer); r < 0) return r;
    reg.Situacao = CQHDadosPVDAV::AlteraSituacao(reg.Situacao, bits, valor);
    return GravaCabecalho(&reg, &posicao, buffer);
}

// Translates the bool of CompactarArquivos into a status, so callers can test it like the others.
long CServidorPVDAV::CompactaEstoque() {
    CQHControleArqReplicacao controle;
    if (const long r = controle.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return r;
    }
    return controle.CompactarArquivos(kGrupoEstoque, false) ? 0 : QH_E_COPIA_REPLICACAO;
}

// The list of errors is taken only to be freed, and the answer is 0 whatever happened. The
// document must be on disk and the lock released before the call.
long CServidorPVDAV::EfetuaIntegracoes(uint64_t chave) {
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    // The ERP takes the document later when it fails now; the caller never hears of it.
    GetConexoes()->GeraIntegracaoPVDAV(chave, &erros);
    LiberaListaIntegracaoErro(&erros);
    return 0;
}

// The document comes by value so that its list pointers can be redirected to local copies while
// the caller's arrays stay as they were.
long CServidorPVDAV::Grava(uint64_t chave, _REG_QH_PVDAVPS documento, uint64_t* resultado) {
    uint64_t local = 0;
    // The key is needed further down for the integration even when the caller does not want it.
    if (resultado == nullptr) resultado = &local;
    *resultado = 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // A till bills the items: a header that says otherwise is not stored,
    // save in the exact cancel of a stored document, never billed after it.
    const bool cancela =
        chave != 0 && documento.Situacao == CQHDadosPVDAV::kSituacaoCanceladoRecebido;
    if (!cancela && !TotaisBatemComItens(documento)) return QH_E_REGISTRO_INVALIDO;

    // The inner block bounds the life of the buffer and the lock: both are finished before the
    // integration runs.
    uint64_t substituido = 0;
    {
        CQHArqBufferPVDAV buffer;
        if (const long r = InicializaBuffer(&buffer); r < 0) return r;
        CQHArqMarca marca;
        // The lock comes before the first read, because positions, sequence numbers and the
        // pending record all depend on no other store running. The pending reservation is settled
        // right after it, since there is one pending record per file and this store may overwrite
        // it.
        if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_PVDAV); r < 0) return r;
        if (const long r = CompletaReservaPendente(&buffer); r < 0) return r;

        // A service order whose services changed is continued in a new one.
        // The old order is checked first and marked substituted only once
        // the new one is stored, so a failed store leaves it open.
        std::vector<_REG_QH_PVDAV_ITEMPS> mantidos;
        // These two are declared outside the branch because documento points into them until
        // GravaGeral returns.
        _REG_QH_PVDAV_INFOOSPS infoOS{};
        // Any situation that holds the cancel bit skips the continuation: cancelling an order must
        // close that order, not open another.
        if (documento.TipoPVDAV == CQHDadosPVDAV::kTipoDAVOS &&
            (documento.Situacao & CQHDadosPVDAV::kSituacaoCanceladoRecebido) == 0 && chave != 0 &&
            VerificaItensServicoAlterados(documento)) {
            REG_QH_PVDAV antigo;
            int64_t posicao = 0;
            const long lido = LeCabecalhoChave(chave, &antigo, &posicao, &buffer);
            if (lido == QH_E_REGISTRO_INVALIDO) return lido;
            if (lido < 0) return lido;
            // The old order must still be live, be a service order and be open. A closed one
            // answers an error here, not the positive kDocumentoFechadoNaoGravado that GravaGeral
            // gives.
            if (antigo.Excluido != 0 || antigo.TipoPVDAV != CQHDadosPVDAV::kTipoDAVOS ||
                (antigo.Situacao & kSituacoesFechado) != 0) {
                return QH_E_REGISTRO_INVALIDO;
            }
            // Cancelled services leave; new services and all products stay.
            for (uint32_t i = 0; i < documento.QuantidadeItem; ++i) {
                const _REG_QH_PVDAV_ITEMPS& item = documento.ListaItem[i];
                const bool cancelado =
                    (item.SituacaoItem & (kItemCancelado | kItemCancelamentoGravado)) != 0;
                // With services 0x01, 0x03 and 0x00 and a product 0x03, only the second service
                // leaves; the cancelled product is kept in the new order.
                if (item.TipoProdutoServico == 'S' && cancelado) continue;
                mantidos.push_back(item);
            }
            // The totals checked earlier still hold, since cancelled items were not part of the
            // sums. An emptied list is passed as null, which GravaItens stores as a run of 0
            // items.
            documento.QuantidadeItem = static_cast<uint32_t>(mantidos.size());
            documento.ListaItem = mantidos.empty() ? nullptr : mantidos.data();
            if (documento.QuantidadeInfoOS != 0 && documento.ListaInfoOS != nullptr) {
                // A copy carries the link back to the old order, which is what makes the chain of
                // substituted orders. If no info record was sent, GravaInfoOS refuses the order
                // before any header is written.
                infoOS = documento.ListaInfoOS[0];
                infoOS.ChaveCompostaSubstituido = chave;
                documento.ListaInfoOS = &infoOS;
            }
            documento.ChaveAgrupadorPVDAV = 0;
            substituido = chave;
            // Key 0 makes GravaGeral store a new document in the current month, while substituido
            // remembers the old order for the marking below.
            chave = 0;
        }

        // Tested against 0 and not for a negative value: the closed-document status is positive
        // and must also stop here, without an integration.
        if (const long r = GravaGeral(chave, documento, resultado, &buffer); r != 0) return r;
        if (substituido != 0) {
            if (const long r = AlteraSituacaoGeral(substituido, CQHDadosPVDAV::kSituacaoSubstituido,
                                                   1, &buffer);
                r < 0) {
                return r;
            }
        }
        // Closed while the lock is still held, so the next holder does not meet files this store
        // is still using. Both steps are called explicitly so that a failure reaches the caller.
        if (const long r = buffer.Fechar(); r < 0) return r;
        if (const int32_t r = marca.LiberaMarca(); r != 0) return StatusArquivo(r);
    }
    // After the lock is free, so that the integration can read the document.
    EfetuaIntegracoes(*resultado);
    // Done only now because the integration needed the key of the new order.
    if (substituido != 0) *resultado = substituido;
    return 0;
}

// Key 0 appends a header in today's month; any other key overwrites its header in its own month,
// whatever today's is. Child records are appended anew on every store and the header is pointed at
// the new runs, so the earlier runs stay on disk without a header that names them. Needs the lock
// that Grava holds.
long CServidorPVDAV::GravaGeral(uint64_t chave, const _REG_QH_PVDAVPS& documento,
                                uint64_t* resultado, CQHArqBufferPVDAV* buffer) {
    const uint32_t hoje = dias_movimento::Hoje();
    // Dropping the two day digits of the date leaves the year and month that name the files.
    uint32_t periodo = hoje / 100;
    int64_t posicao = 0;
    if (chave != 0) {
        periodo = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
    }
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(periodo), 'G', false); r < 0) {
        return r;
    }

    REG_QH_PVDAV reg;
    PsToReg(documento, &reg);
    reg.DataGravacao = hoje;
    reg.HoraGravacao = dias_movimento::Agora();
    if (posicao == 0) {
        // Whatever situation the caller sends, a new document starts pending.
        reg.Situacao = CQHDadosPVDAV::kSituacaoPendente;
    } else {
        REG_QH_PVDAV gravado;
        if (const int e = buffer->ArqPVDAV.LeRegistro(posicao, &gravado); e != 0) {
            return StatusArquivo(e);
        }
        if (gravado.Excluido != 0) return QH_E_REGISTRO_EXCLUIDO;
        if (gravado.TipoPVDAV != reg.TipoPVDAV) return QH_E_REGISTRO_INVALIDO;
        // The mask 0x78 covers 0x08, 0x10, 0x20 and 0x40, so a document that is only pending or
        // produced (0x04) can still be replaced.
        if ((gravado.Situacao & kSituacoesFechado) != 0) return kDocumentoFechadoNaoGravado;
        // From here on the stored header wins over the caller's copy for number, branch, billing
        // links, group and origin: a replacement changes the contents of a document, not its
        // identity. The store date and time are those of the first store too.
        reg.NumeroSequencial = gravado.NumeroSequencial;
        reg.PonteiroFilial = gravado.PonteiroFilial;
        reg.DataEmissaoCF = gravado.DataEmissaoCF;
        reg.PonteiroCF = gravado.PonteiroCF;
        reg.DataEmissaoCNF = gravado.DataEmissaoCNF;
        reg.PonteiroCNF = gravado.PonteiroCNF;
        reg.ChaveAgrupadorPVDAV = gravado.ChaveAgrupadorPVDAV;
        std::memcpy(reg.Reservado128, gravado.Reservado128, sizeof reg.Reservado128);
        reg.DataGravacao = gravado.DataGravacao;
        reg.HoraGravacao = gravado.HoraGravacao;
        reg.PonteiroQuemGerou = gravado.PonteiroQuemGerou;
        reg.MesAnoQuemGerou = gravado.MesAnoQuemGerou;
        // Matters when no info record is sent; otherwise GravaInfoOS replaces it with the position
        // of the new one.
        reg.PonteiroInfoOS = gravado.PonteiroInfoOS;
        reg.ModuloQuemGerou = gravado.ModuloQuemGerou;
        // The exact cancel is the one situation a caller can impose through a store; for any other
        // value the stored bits are kept.
        if (documento.Situacao != CQHDadosPVDAV::kSituacaoCanceladoRecebido) {
            reg.Situacao = gravado.Situacao;
        }
    }

    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    // Children go first because the header needs their positions. A failure up to the header write
    // leaves a replaced document as it was.
    if (const long r = GravaItens(documento, &reg, buffer, &movimentos); r != 0) return r;
    if (const long r = GravaParcela(documento, &reg, buffer); r != 0) return r;
    if (const long r = GravaTexto(documento.TamanhoMensagem, documento.Mensagem,
                                  &reg.PonteiroMensagem, buffer);
        r != 0) {
        return r;
    }
    if (const long r =
            GravaTexto(documento.TamanhoTitulo, documento.Titulo, &reg.PonteiroTitulo, buffer);
        r != 0) {
        return r;
    }
    if (const long r = GravaInfoOS(documento, &reg, buffer); r != 0) return r;
    if (const long r = GravaLog(documento, &reg, buffer); r != 0) return r;

    // A document without a number takes the next of its series; one that already has a number only
    // makes sure the counter is not behind it. The counter is written at once, so a store that
    // fails later leaves its number unused.
    if (reg.NumeroSequencial == 0) {
        if (const long r = IncrementaNroSequencial(&reg); r < 0) return r;
    } else {
        if (const long r = VerificaSequencia(reg); r < 0) return r;
    }

    // A pre-sale's reservation is made before its header is written, while
    // the store is pending: a store that dies in between is undone by the
    // next one, so the document is stored with its reservation or not at all.
    const bool reserva = movimentos.GetQuantidade() > 0;
    if (reserva) {
        // The pending record must name the position where the header will land. For a new document
        // that is one past the current count: with 40 records, 41. The lock keeps it true until
        // the header is appended.
        int64_t alvo = posicao;
        if (alvo == 0) {
            const int64_t quantidade = buffer->ArqPVDAV.GetQuantidadeRegistros();
            if (quantidade < 0) return StatusArquivo(ARQ_FALHA_GENERICA);
            alvo = quantidade + 1;
        }
        CQHGeradorMD5 md5;
        // Stamped ahead of time so that the pending record holds the stamp the header will have.
        // GravaCabecalho stamps again, so no field of reg may change in between, or a finished
        // store would be taken for an unfinished one and its stock given back.
        md5.GravaMD5Registro(sizeof reg, &reg);
        if (const long r = MarcaReservaPendente(periodo, alvo, reg, &movimentos, buffer); r < 0) {
            return r;
        }
        if (const long r = GetConexoes()->MovimentaSaldoEstoque(&movimentos, reg.PonteiroFilial);
            r < 0) {
            // The header with this stamp is not at its position yet, so this undoes what was
            // reserved. The first error is returned whatever the undo answers; if the undo fails,
            // the record stays pending and the next store tries again.
            CompletaReservaPendente(buffer);
            return r;
        }
    }
    if (const long r = GravaCabecalho(&reg, &posicao, buffer); r < 0) {
        // Decided by what is on disk: if the stamped header is found after all, the reservation is
        // kept; otherwise it is given back.
        if (reserva) CompletaReservaPendente(buffer);
        return r;
    }
    if (reserva) {
        // Stored: a record left pending is found done by the next store.
        LimpaReservaPendente(buffer);
        if (const long r = CompactaEstoque(); r < 0) return r;
    }
    *resultado = ChavePVDAV(periodo, static_cast<uint32_t>(posicao));
    return 0;
}

// Writes the items as one unbroken run, which the header describes by first position and count.
// The run holds together because lots, texts and composition lines go to other files and the lock
// keeps other stores out.
long CServidorPVDAV::GravaItens(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                                CQHArqBufferPVDAV* buffer,
                                T_Lista<CQHDadosMovimentacaoEstoque>* movimentos) {
    movimentos->RemoveTodos();
    // Cleared first so that a position sent by the caller cannot survive when there are no items.
    reg->PonteiroItem = 0;
    reg->QuantidadeItem = 0;
    if (documento.ListaItem == nullptr) return 0;
    const bool preVenda = documento.TipoPVDAV == CQHDadosPVDAV::kTipoPV;
    for (uint32_t i = 0; i < documento.QuantidadeItem; ++i) {
        const _REG_QH_PVDAV_ITEMPS& item = documento.ListaItem[i];
        REG_QH_PVDAV_ITEM disco;
        PsToReg(item, &disco);
        // An item sent back as already stored is not dated again.
        if ((item.SituacaoItem & kItemGravado) == 0) disco.DataInclusao = dias_movimento::Hoje();
        // Must precede the stock movement: it sets QuantidadeComposicao, by which a kit is told
        // from a plain product.
        if (const long r = GravaComposicao(documento, item, &disco, buffer, movimentos); r != 0) {
            return r;
        }
        // A kit moves the stock of its lines, never its own.
        if (preVenda && disco.QuantidadeComposicao == 0) {
            AtualizaMovimentacaoEstoque(item.SituacaoItem, item.TipoProdutoServico, item.Quantidade,
                                        item.PonteiroProdutoServicoChave, movimentos);
        }
        // Changes the disk copy only, after the movement was decided from the caller's bits: 0x00
        // is stored as 0x01 and 0x03 as 0x07. When the item comes back in a later store, those
        // bits keep its stock from moving a second time.
        disco.SituacaoItem |= kItemGravado;
        if ((item.SituacaoItem & kItemCancelado) != 0) {
            disco.SituacaoItem |= kItemCancelamentoGravado;
        }
        if (const long r =
                GravaLoteItem(item.QuantidadeLote, item.ListaLote, &disco.PonteiroLote, buffer);
            r != 0) {
            return r;
        }
        if (const long r = GravaTexto(item.TamanhoComplemento, item.Complemento,
                                      &disco.PonteiroComplemento, buffer);
            r != 0) {
            return r;
        }
        uint32_t posicao = 0;
        // The item goes last because it holds the positions of its composition, lot and
        // complement.
        if (const long r = Anexa(buffer->ArqPVDAVItem, &disco, &posicao); r < 0) return r;
        // Items landing at 41, 42 and 43 give first position 41 and count 3.
        if (i == 0) reg->PonteiroItem = posicao;
        reg->QuantidadeItem = i + 1;
    }
    return 0;
}

// Stores the lines of a kit as a run of their own and, in a pre-sale, moves the stock of each
// product line. A line has no situation here: the item's decides, so cancelling the kit gives back
// all its product lines.
long CServidorPVDAV::GravaComposicao(const _REG_QH_PVDAVPS& documento,
                                     const _REG_QH_PVDAV_ITEMPS& item, REG_QH_PVDAV_ITEM* disco,
                                     CQHArqBufferPVDAV* buffer,
                                     T_Lista<CQHDadosMovimentacaoEstoque>* movimentos) {
    disco->PonteiroComposicao = 0;
    disco->QuantidadeComposicao = 0;
    if (item.ListaComposicao == nullptr) return 0;
    const bool preVenda = documento.TipoPVDAV == CQHDadosPVDAV::kTipoPV;
    for (uint32_t c = 0; c < item.QuantidadeComposicao; ++c) {
        const _REG_QH_PVDAV_ITEM_COMPOSICAOPS& linha = item.ListaComposicao[c];
        REG_QH_PVDAV_ITEM_COMPOSICAO registro;
        PsToReg(linha, &registro);
        if (preVenda) {
            // The line's quantity is used as it stands, not multiplied here by the quantity of the
            // item.
            AtualizaMovimentacaoEstoque(item.SituacaoItem, linha.TipoProdutoServico,
                                        linha.Quantidade, linha.PonteiroProdutoServicoChave,
                                        movimentos);
        }
        // PossuiLote serves as the lot count: 0 stores none.
        if (const long r =
                GravaLoteItem(linha.PossuiLote, linha.ListaLote, &registro.PonteiroLote, buffer);
            r != 0) {
            return r;
        }
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqPVDAVComposicao, &registro, &posicao); r < 0) return r;
        if (c == 0) disco->PonteiroComposicao = posicao;
        disco->QuantidadeComposicao = c + 1;
    }
    return 0;
}

long CServidorPVDAV::GravaLoteItem(uint8_t quantidade, const _REG_QH_PVDAV_ITEM_LOTEPS* lotes,
                                   uint32_t* posicao, CQHArqBufferPVDAV* buffer) {
    *posicao = 0;
    // Only the first lot is kept.
    if (quantidade == 0 || lotes == nullptr) return 0;
    // Position 0, set above, stays as the sign of no lot, since records count from 1.
    REG_QH_PVDAV_ITEM_LOTE lote;
    PsToReg(lotes[0], &lote);
    return Anexa(buffer->ArqPVDAVLoteItem, &lote, posicao);
}

long CServidorPVDAV::GravaTexto(uint32_t tamanho, const char* texto, uint64_t* posicao,
                                CQHArqBufferPVDAV* buffer) {
    *posicao = 0;
    // No text is not an error: the position stays 0 and nothing is appended.
    if (tamanho == 0 || texto == nullptr) return 0;
    // The length counts the terminating zero; a text ends at its first zero.
    std::string_view t(texto, tamanho);
    // Without a zero inside the given length, find answers npos and the whole length is kept.
    t = t.substr(0, t.find('\0'));
    // A length of 1 that holds just the zero ends here and stores no record.
    if (t.empty()) return 0;
    // Leaves one byte for the zero added below. A longer text is cut to fit, and the caller gets
    // no status for it.
    if (t.size() > CQHArqDyn::kTamanhoMaximoRegistro - 1) {
        t = t.substr(0, CQHArqDyn::kTamanhoMaximoRegistro - 1);
    }
    std::string registro(t);
    registro.push_back('\0');
    int64_t indice = 0;
    if (const int e =
            buffer->ArqPVDAVTextos.GravaRegistro(&indice, registro.data(), registro.size());
        e != 0) {
        return StatusArquivo(e);
    }
    *posicao = static_cast<uint64_t>(indice);
    return 0;
}

long CServidorPVDAV::GravaParcela(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                                  CQHArqBufferPVDAV* buffer) {
    // Same scheme as the items: cleared first, then first position and count, so the instalments
    // must be appended without a gap.
    reg->PonteiroParcela = 0;
    reg->QuantidadeParcela = 0;
    if (documento.ListaParcela == nullptr) return 0;
    for (uint32_t i = 0; i < documento.QuantidadeParcela; ++i) {
        REG_QH_PVDAV_PARCELA parcela;
        PsToReg(documento.ListaParcela[i], &parcela);
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqPVDAVParcela, &parcela, &posicao); r < 0) return r;
        if (i == 0) reg->PonteiroParcela = posicao;
        reg->QuantidadeParcela = i + 1;
    }
    return 0;
}

long CServidorPVDAV::GravaLog(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                              CQHArqBufferPVDAV* buffer) {
    // The log run is written whole on every store, from the list the caller sent; entries that are
    // not in that list are no longer reached from the header.
    reg->PonteiroLog = 0;
    reg->QuantidadeLog = 0;
    if (documento.ListaLog == nullptr) return 0;
    for (uint32_t i = 0; i < documento.QuantidadeLog; ++i) {
        REG_QH_PVDAV_LOG log;
        PsToReg(documento.ListaLog[i], &log);
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqPVDAVLog, &log, &posicao); r < 0) return r;
        if (i == 0) reg->PonteiroLog = posicao;
        reg->QuantidadeLog = i + 1;
    }
    return 0;
}

// Keeps one info record, the first. A service order cannot do without it and is refused; other
// types go on with the pointer already in the header record.
long CServidorPVDAV::GravaInfoOS(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                                 CQHArqBufferPVDAV* buffer) {
    if (documento.QuantidadeInfoOS == 0 || documento.ListaInfoOS == nullptr) {
        return documento.TipoPVDAV == CQHDadosPVDAV::kTipoDAVOS ? QH_E_REGISTRO_INVALIDO : 0;
    }
    REG_QH_PVDAV_INFOOS info;
    PsToReg(documento.ListaInfoOS[0], &info);
    return Anexa(buffer->ArqPVDAVInfoOS, &info, &reg->PonteiroInfoOS);
}

namespace {

// The counter of a branch and document type: the first matching record.
// 0 and *indice 0 when there is none.
long LeCtrlPVDAV(CQHArqBufferPVDAVCtrl* ctrl, uint32_t filial, uint8_t tipo,
                 REG_QH_PVDAV_CTRL* registro, int64_t* indice) {
    *indice = 0;
    const int64_t quantidade = ctrl->ArqPVDAVCtrl.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        if (const int e = ctrl->ArqPVDAVCtrl.LeRegistro(i, registro); e != 0) {
            return StatusArquivo(e);
        }
        // TiposPVDAV is a set of bits, not one type: a counter with 6 matches types 2 and 4, which
        // therefore share one numbering, while type 1 gives 1 & 6 = 0 and needs its own counter.
        if (registro->PonteiroFilial == filial && (registro->TiposPVDAV & tipo) != 0) {
            *indice = i;
            return 0;
        }
    }
    // The last record read belonged to another branch or series; clearing it keeps its number from
    // being taken for an answer.
    std::memset(registro, 0, sizeof *registro);
    return 0;
}

}  // namespace

// Takes the next number and writes the counter back before the document is stored. Reading and
// writing it are safe from a duplicate only under the lock that Grava holds.
long CServidorPVDAV::IncrementaNroSequencial(REG_QH_PVDAV* reg) {
    CQHArqBufferPVDAVCtrl ctrl;
    if (const long r = InicializaBuffer(&ctrl); r < 0) return r;
    if (const long r = ctrl.Abrir('G'); r < 0) return r;
    REG_QH_PVDAV_CTRL contador;
    int64_t indice = 0;
    if (const long r = LeCtrlPVDAV(&ctrl, reg->PonteiroFilial, reg->TipoPVDAV, &contador, &indice);
        r < 0) {
        return r;
    }
    const int64_t maximo =
        reg->TipoPVDAV == CQHDadosPVDAV::kTipoPV ? kMaximoNumeroPV : kMaximoNumeroDAV;
    // The first document of a branch and series gets 1. After the largest number the series starts
    // again: for a pre-sale 9999999999 + 1 passes the limit and becomes 1. The test for less than
    // 1 catches a counter with a negative value.
    int64_t numero = indice == 0 ? 1 : contador.UltimoNumeroSequencial + 1;
    if (numero > maximo || numero < 1) numero = 1;
    std::memset(&contador, 0, sizeof contador);
    contador.UltimoNumeroSequencial = numero;
    contador.PonteiroFilial = reg->PonteiroFilial;
    contador.TiposPVDAV = SerieDoTipo(reg->TipoPVDAV);
    // Index 0, from a search that found nothing, appends a counter; otherwise the one found is
    // overwritten in place.
    if (const int e = ctrl.ArqPVDAVCtrl.GravaRegistro(&contador, &indice); e != 0) {
        return StatusArquivo(e);
    }
    // Given to the document only once the counter holds it.
    reg->NumeroSequencial = numero;
    return ctrl.Fechar();
}

// Keeps the counter from falling behind a document that brings its own number, so that the next
// new one does not repeat it. It raises the counter or creates it, but does not lower it.
long CServidorPVDAV::VerificaSequencia(const REG_QH_PVDAV& reg) {
    CQHArqBufferPVDAVCtrl ctrl;
    if (const long r = InicializaBuffer(&ctrl); r < 0) return r;
    if (const long r = ctrl.Abrir('G'); r < 0) return r;
    REG_QH_PVDAV_CTRL contador;
    int64_t indice = 0;
    if (const long r = LeCtrlPVDAV(&ctrl, reg.PonteiroFilial, reg.TipoPVDAV, &contador, &indice);
        r < 0) {
        return r;
    }
    // With the counter at 120, document 118 changes nothing, while 125 sets it to 125 and the next
    // new document gets 126.
    if (indice != 0 && contador.UltimoNumeroSequencial >= reg.NumeroSequencial) {
        return ctrl.Fechar();
    }
    // The series code, not the document's own type: a DAV-OS counter must
    // keep counting DAVs too, or their numbers would repeat.
    std::memset(&contador, 0, sizeof contador);
    contador.UltimoNumeroSequencial = reg.NumeroSequencial;
    contador.PonteiroFilial = reg.PonteiroFilial;
    contador.TiposPVDAV = SerieDoTipo(reg.TipoPVDAV);
    if (const int e = ctrl.ArqPVDAVCtrl.GravaRegistro(&contador, &indice); e != 0) {
        return StatusArquivo(e);
    }
    return ctrl.Fechar();
}
