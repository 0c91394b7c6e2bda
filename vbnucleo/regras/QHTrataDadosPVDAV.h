#pragma once
// CQHTrataDadosPVDAV: the rules that pre-sales, DAVs and service orders share
// on the item side: putting an item in (tax rate, IPI value, kit composition
// of the document's branch, item check, stock check), changing, cancelling
// and removing one, the running totals each keeps (every change drops the
// payment condition), the change log of stored DAVs and service orders, and
// the stock checks against the branch's balances.

#include <cstdint>

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/regras/QHTrataDados.h"

class CQHTrataDadosPVDAV : public CQHTrataDados {
public:
    // Document kinds.
    static constexpr uint8_t kPV = 1;
    static constexpr uint8_t kDAV = 2;
    static constexpr uint8_t kDAVOS = 4;
    // Item states (bits).
    static constexpr uint8_t kDevolveSaldo = 1;
    static constexpr uint8_t kCancelado = 2;
    static constexpr uint8_t kExcluido = 4;
    // Change log kinds.
    static constexpr uint8_t kLogInclusao = 1;
    static constexpr uint8_t kLogAlteracao = 2;
    static constexpr uint8_t kLogRemocao = 4;
    // Shortage question.
    static constexpr uint32_t kSaldoInsuficiente = 132;

    ~CQHTrataDadosPVDAV() override;

    // Completes and checks the item, then appends it; false leaves the
    // document's totals and lists as they were.
    virtual bool InsereItemPVDAV(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item,
                                 bool verificaEstoque, bool ipiDaTabela);
    // Whether the document is of this class's kind.
    virtual bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) = 0;

    // The kit's components of the document's branch, priced; the sum of
    // their values (cents, truncated) fills a kit price of 0.
    bool InsereItemComposicaoPVDAV(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item,
                                   CQHDadosProdutoServico* produto, CY& soma,
                                   CQHDadosFilial* filial);
    bool ValidarDadosItem(CQHDadosPVDAVItem* item);
    // Totals and log only: the caller puts the new item in the old one's place.
    bool AlteraItemPVDAV(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* antigo,
                         CQHDadosPVDAVItem* novo);
    bool CancelaItemPVDAV(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item);
    bool RemoveItemPVDAV(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item);

    // Stock checks (QHTrataDadosPVDAVEstoque.cpp): false with question 132,
    // field 10, on a shortage or a missing balance.
    bool ValidarSaldoEstoque(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item);
    bool ValidarSaldoEstoqueComposicao(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item);
    // The branch's balance less what the document's lines already take.
    bool GetSaldoEstoque(CQHDadosPVDAV* documento, unsigned long produto, CY* saldo);
    // The balance of the item's first lot, as stored.
    bool GetSaldoLoteEstoque(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item, CY* saldo);
    // Whether the balance covers the whole document, product by product.
    bool VerificaTotalEstoque(CQHDadosPVDAV* documento);

    // Payment and save validation (QHTrataDadosPVDAVPagamento.cpp).
    void CalcularValorDescontoEspecial(CQHDadosPVDAV* documento);
    // Condition 0 leaves no instalments and keeps the condition pointer.
    void AtualizaCondicaoPagto(unsigned long condicao, CQHDadosPVDAV* documento);
    bool AlteraParcela(unsigned long condicao, CQHDadosPVDAV* documento, int indice,
                       CQHDadosPVDAVParcela* nova);
    bool ValidarPagamento(CQHDadosPVDAV* documento);
    bool ValidarDescontos(CQHDadosRegBase* registro, uint32_t usuario) override;
    bool ValidarTabelasPreco(CQHDadosPVDAV* documento);

    // Whole documents (QHTrataDadosPVDAVDocumento.cpp).
    // Cancels every item of the stored document and marks it cancelled;
    // false when the key finds nothing.
    bool CancelaDAV(uint64_t chave);
    // Prepares a copy to be stored as a new document; asks (message 453)
    // whether excluded items stay.
    bool CopiarPVDAV(CQHDadosPVDAV* documento);

protected:
    // The save validation shared by pre-sales (pv true) and DAVs.
    bool ValidarGravacaoDocumento(CQHDadosRegBase* registro, bool pv);
    static bool Fora(const CQHDadosPVDAVItem& item) {
        return (item.GetSituacaoItem() & (kCancelado | kExcluido)) != 0;
    }
    void InsereLogAlteracao(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item, unsigned char tipo);
    static void AdicionaValores(CQHDadosPVDAV* documento, const CQHDadosPVDAVItem& item);
    static void RetiraValores(CQHDadosPVDAV* documento, const CQHDadosPVDAVItem& item);
    static void RemoveCondicaoPagto(CQHDadosPVDAV* documento);

private:
    void LeProdutoEFilial(const CQHDadosPVDAV* documento, uint32_t produto,
                          CQHDadosProdutoServico* dadosProduto, CQHDadosFilial* filial,
                          int32_t numeroProduto, int32_t linhaProduto, int32_t numeroFilial,
                          int32_t linhaFilial);
    void AplicaAliquota(const CQHDadosProdutoServico& produto, const CQHDadosFilial& filial,
                        CQHDadosPVDAVItem* item);
    bool VerificaItem(CQHDadosPVDAV* documento, CQHDadosPVDAVItem* item, bool kit,
                      bool verificaEstoque);

    // The line being changed, left out of the balance while its replacement
    // is checked; -1 none.
    int m_linhaForaDoSaldo = -1;
};
