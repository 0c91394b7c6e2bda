#pragma once
// CQHTrataDadosCupomFiscal: the rules of a fiscal coupon while it is sold:
// items and kits, totals, the coupon discount and its apportionment over tax
// rates and items, the payment condition, payment lines (cash, instalments,
// cheque, card), change and TEF limits, and the checks before the coupon is
// stored. Changes the coupon it is given in place and never stores it.
// Operations the printer must confirm take a validate-only flag: with it set
// the coupon is left untouched.

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/regras/QHTrataDados.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosLimiteCredito.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServicoComposicao.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHTrataDadosCupomFiscal : public CQHTrataDados {
public:
    // One group of sold items of the same rate and tax situation.
    struct REG_QH_RATEIO_ALIQUOTAS {
        CY Aliquota;
        CY VlrBase;
        CY VlrRateado;
        uint8_t SituacaoTributaria;
    };

    CQHTrataDadosCupomFiscal() = default;
    CQHTrataDadosCupomFiscal(const CQHTrataDadosCupomFiscal& outro) = default;
    CQHTrataDadosCupomFiscal& operator=(const CQHTrataDadosCupomFiscal& outro) = default;
    ~CQHTrataDadosCupomFiscal() override;

    // Items.
    bool AdicionaNovoItem(CQHDadosCupom* cupom, CQHDadosCupomItem* item, bool somenteValidar,
                          bool itemJaListado);
    bool CancelarItemCupomFiscal(CQHDadosCupom* cupom, uint32_t numeroItem, bool somenteValidar);
    bool RemoveItemCupomFiscal(CQHDadosCupom* cupom, uint32_t numeroItem);
    bool EfetuaAcrescimoDescontoItemCupomFiscal(CQHDadosCupom* cupom, CQHDadosCupomItem* item,
                                                uint32_t numeroItem, uint8_t tipoEntrada,
                                                uint8_t percentual, CY valor, bool somenteValidar);
    bool CalculaComposicao(CQHDadosCupom* cupom, CQHDadosCupomItem* kit,
                           T_Lista<CQHDadosCupomItem>* componentes);

    // Totals, discounts and apportionment.
    bool ValidarDescontos(CQHDadosRegBase* registro, uint32_t usuario) override;
    bool TemPermissaoDescontoServico(uint32_t filial);
    bool EfetuaCalculosFinaisCupomFiscal(CQHDadosCupom* cupom);

    // Payment condition and payment checks.
    bool AlterarCondicaoPagamento(CQHDadosCupom* cupom, uint32_t condicao);
    bool AlterarCondicaoPagamentoPVDAV(CQHDadosCupom* cupom, CQHDadosPVDAV* documento);
    bool AlteraParcela(CQHDadosCupom* cupom, int pagamento, int parcela, CQHDadosCupomParcela* alterada);
    bool SugerirFormaPagamento(CQHDadosCupom* cupom, uint32_t formaPagamento, int pagamento,
                               CQHDadosCupomFormaPagamento* linha, bool formaDoDocumento);
    bool PreValidarFormaPagamento(CQHDadosCupom* cupom, int pagamento,
                                  CQHDadosCupomFormaPagamento* linha, bool ignorarDecreto,
                                  bool verificarTEF);

    // Validations.
    bool ValidarGravacaoCupom(CQHDadosCupom* cupom);
    // An invoice may be issued for the stored coupon of that composite key
    // only when it is emitted and names a client (warnings 400, 401, 402).
    bool ValidarEmissaoNotaFiscal(uint64_t chaveCupom);
    bool ValidarTabelasPreco(CQHDadosCupom* cupom);
    bool ValidarPagamento(CQHDadosCupomPagamento* pagamento);
    bool ValidarDadosItem(CQHDadosCupomItem* item);
    bool ValidarSaldoEstoque(CQHDadosCupom* cupom, CQHDadosCupomItem* item);
    bool ValidarPermissaoUsuarioFilial(uint32_t usuario, uint32_t filial);
    bool ValidarLimiteCredito(uint32_t cliente, bool somenteCliente, const CQHDadosCupom& cupom,
                              CQHDadosLimiteCredito* limite);
    bool ValidarTrocaOperador(CQHDadosUsuario* usuario, CQHDadosUsuarioPermissao* permissao);
    bool CancelarCupomFiscal(CQHDadosCupom* cupom, uint32_t numeroCOO);
    bool ValidarEmissaoPVDAV_Decreto1248_de_20112012(CQHDadosPVDAV* documento, bool ignorar);

    // Payment recording.
    bool EfetuaPagamentoDinheiro(CQHDadosCupom* cupom, int pagamento, CQHDadosCupomFormaPagamento* linha);
    bool EfetuaPagamentoTEF(CQHDadosCupom* cupom, int pagamento, CQHDadosCupomFormaPagamento* linha);
    bool EfetuaPagamentoOutro(CQHDadosCupom* cupom, int pagamento, CQHDadosCupomFormaPagamento* linha);
    bool RemoveFormaPagamento(CQHDadosCupom* cupom, int pagamento, int linha);
    bool EfetuaPagamentoChequeAdicionar(CQHDadosCupom* cupom, int pagamento, int parcela,
                                        CQHDadosCupomFormaPagamento* linha, bool somenteValidar);
    bool EfetuaPagamentoChequeAlterar(CQHDadosCupom* cupom, int pagamento, int indiceLinha,
                                      CQHDadosCupomFormaPagamento* linha, bool somenteValidar);
    bool EfetuaPagamentoChequeRemover(CQHDadosCupom* cupom, int pagamento, int indiceLinha);
    void AlteraSituacaoTEF(CQHDadosCupom* cupom, int pagamento, int linha, int tef, uint8_t situacao);
    void EfetuaCancelamentoTEF(CQHDadosCupom* cupom, int pagamento, int linha, int tef,
                               CQHDadosCupomTEF* cancelamento);
    void RemoveCancelamentoPendenteTEF(CQHDadosCupom* cupom, int pagamento, int linha, int tef);
    void ConfirmaCancelamentoTEF(CQHDadosCupom* cupom, int pagamento, int linha,
                                 CQHDadosCupomTEF* confirmado);
    void AtualizaDadosUltimoTef(CQHDadosCupom* cupom, int pagamento, int linha, CQHDadosCupomTEF* tef);

    // The order in which the printer lists its totalisers (for qsort).
    static int OrdenaAliquotasImpressora(const void* a, const void* b);

protected:
    // The part of a line's amount that pays instalments, change left out.
    CY CalcularValorFormaPagamento(const CQHDadosCupomPagamento& pagamento, uint32_t linha);

private:
    bool CalcularValoresItem(CQHDadosCupomItem* item);
    bool AdicionaNovoItemEspelho(CQHDadosCupom* cupom);
    bool AtualizaValorTotalCupomFiscal(CQHDadosCupom* cupom);
    bool GetItemFromComposicao(CQHDadosCupom* cupom, CQHDadosCupomItem* kit,
                               const CQHDadosProdutoServicoComposicao* entrada,
                               CQHDadosCupomItem* componente);
    bool CalcularValorAproxTributos(uint32_t filial, CQHDadosCupomItem* item);
    // Index of item numero (0: the last), or -1 with warning 256.
    int IndiceItem(CQHDadosCupom* cupom, uint32_t numero);

    bool CalcularValorDescontoEspecial(CQHDadosCupom* cupom);
    void EfetuaRateioAliquotas(CQHDadosCupom* cupom, T_Lista<REG_QH_RATEIO_ALIQUOTAS>* grupos, CY valor);
    void EfetuaRateioItens(CQHDadosCupom* cupom, T_Lista<REG_QH_RATEIO_ALIQUOTAS>* grupos, CY valor);

    bool VerificaLimiteTEF(CQHDadosCupom* cupom, CQHDadosFormaPagto* forma);
    bool VerificaLimiteTroco(CQHDadosCupomPagamento* pagamento, CY troco);
    bool VerificaLimiteTrocoEntrada(CQHDadosCupomPagamento* pagamento, CQHDadosCupomFormaPagamento* linha);

    bool VerificarDecreto_1248_de_20112012(CQHDadosCupom* cupom, CQHDadosCupomItem* item);

    bool EfetuarPagamentoParcela(CQHDadosCupom* cupom, int pagamento, int parcela,
                                 CQHDadosCupomFormaPagamento* linha);
    bool EfetuarPagamentoParcelas(CQHDadosCupom* cupom, int pagamento, CQHDadosCupomFormaPagamento* linha);
    bool AtualizaValoresRecebidos(CQHDadosCupom* cupom);
    bool ValidaPagamentoCheque(CQHDadosCupom* cupom, int pagamento, int parcela,
                               CQHDadosCupomFormaPagamento* linha);
};
