#pragma once
// CServidorPVDAV (server code 1157): the only writer of the pre-sale / DAV
// group of a base (vbnucleo/arquivos/RegPVDAV.h). Stores pre-sales, DAVs and
// service orders with their sequential numbers, takes a pre-sale's products
// from the branch's stock, continues a service order whose services changed
// in a new one, and reads and searches documents by their composite keys
// (month keys of module 518).
//
// Results in lists and the arrays of read documents are array new, freed by
// the receiver (LiberaListas.h). Every operation answers 0x800407C6 before
// its object is initialised.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosPVDAV_QuantPreBaixada.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/QHFuncaoGenerica.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/servidor/ImpressaoVelmo.h"
#include "vbnucleo/servidor/ServidorDocumentos.h"

class CQHArqBufferPVDAV;
class CQHArqMarca;

using _REG_QH_LISTA_QUANT_PREBAIXADA_PVPS = REG_QH_LISTA_PONTEIROS<_REG_QH_QUANT_PREBAIXADA_PVPS>;

class CServidorPVDAV : public CServidorDocumentos {
public:
    static constexpr uint32_t kCodigoServidor = 1157;

    // Status of Grava for a stored document that is closed (billed,
    // cancelled, substituted or closed by a Z reduction). Positive, so
    // callers count it as success, but NOTHING was stored.
    static constexpr long kDocumentoFechadoNaoGravado = 0x000402E1;
    // Situacao bits that close a document.
    static constexpr uint8_t kSituacoesFechado = 0x78;
    // SituacaoItem bits.
    static constexpr uint8_t kItemGravado = 0x01;
    static constexpr uint8_t kItemCancelado = 0x02;
    static constexpr uint8_t kItemCancelamentoGravado = 0x04;
    // TiposPVDAV of the two numbering series of a branch.
    static constexpr uint8_t kSeriePV = 1;
    static constexpr uint8_t kSerieDAV = 6;
    // Largest numbers before a series starts again at 1.
    static constexpr int64_t kMaximoNumeroPV = 9999999999LL;
    static constexpr int64_t kMaximoNumeroDAV = 9999999999999LL;

    // Read flags of LePonteiros and BuscaPVDAV; the header is always read.
    static constexpr uint16_t kLeMensagem = 0x002;
    static constexpr uint16_t kLeItens = 0x004;
    static constexpr uint16_t kLeLotes = 0x008;         // with kLeItens
    static constexpr uint16_t kLeComplementos = 0x010;  // with kLeItens
    static constexpr uint16_t kLeParcelas = 0x020;
    static constexpr uint16_t kLeComposicao = 0x040;  // with kLeItens
    static constexpr uint16_t kLeTitulo = 0x080;
    static constexpr uint16_t kLeInfoOS = 0x100;
    static constexpr uint16_t kLeLog = 0x200;
    static constexpr uint16_t kLeFaturamento = 0x400;  // alone: take for billing
    static constexpr uint16_t kLeTudo = 0xFFFF;

    CServidorPVDAV() = default;
    ~CServidorPVDAV() override;

    // --- Storage ---
    // Stores a document: chave 0 a new one, otherwise the stored document
    // that it replaces. *resultado receives the stored document's key (the
    // substituted order's key when a service order was continued in a new
    // one). kDocumentoFechadoNaoGravado means NOT stored: the stored
    // document is closed.
    long Grava(uint64_t chave, _REG_QH_PVDAVPS documento, uint64_t* resultado);
    // No generic function: always E_FAIL.
    long FuncaoGenerica(uint32_t funcao, _REG_QH_FUNCAO_GENERICAPS entrada,
                        _REG_QH_FUNCAO_GENERICAPS** saida);

    // --- Reading and search ---
    long BuscaPonteiros(_REG_QH_FILTRO_PVDAVPS filtro, _REG_QH_LISTA_CHAVE_COMPOSTAPS* resultado);
    long BuscaPVDAV(_REG_QH_FILTRO_PVDAVPS filtro, _REG_QH_LISTA_PVDAVPS* resultado,
                    uint16_t flags);
    // documentos: caller memory for quantidade records (record i for key i);
    // a key that is 0, of another kind, or whose month has no files leaves
    // its record as it came.
    long LePonteiros(uint32_t quantidade, const uint64_t* chaves, _REG_QH_PVDAVPS* documentos,
                     uint16_t flags);

    // --- Situation and billing ---
    // Sets (valor not 0) or clears situation bits of any document, closed or not.
    long AlteraSituacao(uint64_t chave, uint8_t bits, uint8_t valor);
    // Records the coupon (NumeroCOOCNF 0) or voucher that billed a document
    // and changes its situation bits.
    long RelacionaCupom(_REG_QH_PVDAV_RELACAO_CUPOMPS relacao);
    // The numbers of a chain of substituted service orders, from the given
    // one back to the first. A chain that loops ends at the first key
    // already listed.
    long BuscaListaDAVsSubstituidos(uint64_t chave, _REG_QH_LISTA_NUMEROS_SEQUENCIAIS* resultado);
    // Prints a pending (or already produced) DAV or service order through the
    // ERP library (ImpressaoVelmo.h), hands back the library's answer and
    // marks the document produced (0x04).
    long ImprimeDAV(uint64_t chave, std::string* resposta);
    // Product quantities of the matching documents (not cancelled product
    // items; a kit counts its lines), one element per product.
    long BuscaQuantidadesPreBaixadas(_REG_QH_FILTRO_PVDAVPS filtro,
                                     _REG_QH_LISTA_QUANT_PREBAIXADA_PVPS* resultado);

    // The situation after a change: pending is cleared, the bits set or
    // cleared, and nothing left is pending again.
    static uint8_t AtualizaSituacao(uint8_t situacao, uint8_t bits, uint8_t valor);

    // The composite key of a header position of a month (0 when both are 0).
    static uint64_t ChavePVDAV(uint32_t periodo, uint32_t posicao);
    // The stock movement of a pre-sale's product (or composition line) with
    // item situation s: 4 take, 8 give back, 0 none.
    static uint8_t TipoMovimentoEstoque(uint8_t situacaoItem, uint8_t tipoProdutoServico);
    // The series (TiposPVDAV) that a document type counts in.
    static uint8_t SerieDoTipo(uint8_t tipoPVDAV) { return tipoPVDAV == 1 ? kSeriePV : kSerieDAV; }

private:
    long CarregaDadosImpressao(REG_VQQH_IMPRESSAO_DAV_V01* pedido, const CQHDadosPVDAV& documento);
    static void LiberaDadosImpressao(REG_VQQH_IMPRESSAO_DAV_V01* pedido);

    // Storage.
    long GravaGeral(uint64_t chave, const _REG_QH_PVDAVPS& documento, uint64_t* resultado,
                    CQHArqBufferPVDAV* buffer);
    long GravaItens(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg, CQHArqBufferPVDAV* buffer,
                    T_Lista<CQHDadosMovimentacaoEstoque>* movimentos);
    long GravaComposicao(const _REG_QH_PVDAVPS& documento, const _REG_QH_PVDAV_ITEMPS& item,
                         REG_QH_PVDAV_ITEM* disco, CQHArqBufferPVDAV* buffer,
                         T_Lista<CQHDadosMovimentacaoEstoque>* movimentos);
    static long GravaLoteItem(uint8_t quantidade, const _REG_QH_PVDAV_ITEM_LOTEPS* lotes,
                              uint32_t* posicao, CQHArqBufferPVDAV* buffer);
    static long GravaTexto(uint32_t tamanho, const char* texto, uint64_t* posicao,
                           CQHArqBufferPVDAV* buffer);
    static long GravaParcela(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                             CQHArqBufferPVDAV* buffer);
    static long GravaInfoOS(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                            CQHArqBufferPVDAV* buffer);
    static long GravaLog(const _REG_QH_PVDAVPS& documento, REG_QH_PVDAV* reg,
                         CQHArqBufferPVDAV* buffer);
    long IncrementaNroSequencial(REG_QH_PVDAV* reg);
    long VerificaSequencia(const REG_QH_PVDAV& reg);
    static void AtualizaMovimentacaoEstoque(uint8_t situacaoItem, uint8_t tipoProdutoServico,
                                            CY quantidade, uint32_t produto,
                                            T_Lista<CQHDadosMovimentacaoEstoque>* movimentos);
    static bool VerificaItensServicoAlterados(const _REG_QH_PVDAVPS& documento);
    long EfetuaIntegracoes(uint64_t chave);
    long CompactaEstoque();
    // The pending reservation of a pre-sale store (ServidorPVDAVEstoque.cpp):
    // marked before the reservation, cleared once the header is written;
    // Completa undoes the reservation of a store whose header was not.
    long MarcaReservaPendente(uint32_t periodo, int64_t posicao, const REG_QH_PVDAV& reg,
                              T_Lista<CQHDadosMovimentacaoEstoque>* movimentos,
                              CQHArqBufferPVDAV* buffer);
    static long LimpaReservaPendente(CQHArqBufferPVDAV* buffer);
    long CompletaReservaPendente(CQHArqBufferPVDAV* buffer);
    // Reads the stored header of a key for a write: 0, or a status.
    static long LeCabecalhoChave(uint64_t chave, REG_QH_PVDAV* reg, int64_t* posicao,
                                 CQHArqBufferPVDAV* buffer);
    static long GravaCabecalho(REG_QH_PVDAV* reg, int64_t* posicao, CQHArqBufferPVDAV* buffer);
    // Sets (valor not 0) or clears situation bits of a stored document.
    static long AlteraSituacaoGeral(uint64_t chave, uint8_t bits, uint8_t valor,
                                    CQHArqBufferPVDAV* buffer);

    // Takes a document for billing: reads it whole and marks it billed
    // under the lock; a closed document answers 0x800407C8.
    long AdquirePVDAV(uint64_t chave, _REG_QH_PVDAVPS* documento);
    // The frame of a one-header write: start check, buffer, lock 2.
    long AbreEscrita(CQHArqBufferPVDAV* buffer, CQHArqMarca* marca) const;

    // Reading.
    long BuscaPonteirosGeral(const _REG_QH_FILTRO_PVDAVPS& filtro, std::vector<uint64_t>* chaves,
                             CQHArqBufferPVDAV* buffer) const;
    bool VerificaFiltro(const _REG_QH_FILTRO_PVDAVPS& filtro, uint64_t chave,
                        const REG_QH_PVDAV& reg, CQHArqBufferPVDAV* buffer) const;
    long LePonteirosGeral(uint32_t quantidade, const uint64_t* chaves, _REG_QH_PVDAVPS* documentos,
                          CQHArqBufferPVDAV* buffer, uint16_t flags) const;
    static long LeDocumento(const REG_QH_PVDAV& reg, _REG_QH_PVDAVPS* documento,
                            CQHArqBufferPVDAV* buffer, uint16_t flags);
    static long LeTexto(uint64_t posicao, std::string* texto, CQHArqBufferPVDAV* buffer);

public:
    // Copies between the interface records and the disk records.
    static void PsToReg(const _REG_QH_PVDAVPS& ps, REG_QH_PVDAV* reg);
    static void RegToPs(const REG_QH_PVDAV& reg, _REG_QH_PVDAVPS* ps);
    static void PsToReg(const _REG_QH_PVDAV_ITEMPS& ps, REG_QH_PVDAV_ITEM* reg);
    static void RegToPs(const REG_QH_PVDAV_ITEM& reg, _REG_QH_PVDAV_ITEMPS* ps);
    static void PsToReg(const _REG_QH_PVDAV_ITEM_COMPOSICAOPS& ps,
                        REG_QH_PVDAV_ITEM_COMPOSICAO* reg);
    static void RegToPs(const REG_QH_PVDAV_ITEM_COMPOSICAO& reg,
                        _REG_QH_PVDAV_ITEM_COMPOSICAOPS* ps);
    static void PsToReg(const _REG_QH_PVDAV_ITEM_LOTEPS& ps, REG_QH_PVDAV_ITEM_LOTE* reg);
    static void RegToPs(const REG_QH_PVDAV_ITEM_LOTE& reg, _REG_QH_PVDAV_ITEM_LOTEPS* ps);
    static void PsToReg(const _REG_QH_PVDAV_PARCELAPS& ps, REG_QH_PVDAV_PARCELA* reg);
    static void RegToPs(const REG_QH_PVDAV_PARCELA& reg, _REG_QH_PVDAV_PARCELAPS* ps);
    static void PsToReg(const _REG_QH_PVDAV_INFOOSPS& ps, REG_QH_PVDAV_INFOOS* reg);
    static void RegToPs(const REG_QH_PVDAV_INFOOS& reg, _REG_QH_PVDAV_INFOOSPS* ps);
    static void PsToReg(const _REG_QH_PVDAV_LOGPS& ps, REG_QH_PVDAV_LOG* reg);
    static void RegToPs(const REG_QH_PVDAV_LOG& reg, _REG_QH_PVDAV_LOGPS* ps);
};
