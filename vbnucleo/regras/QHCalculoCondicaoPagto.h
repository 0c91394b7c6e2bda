#pragma once
// CQHCalculoCondicaoPagto: applies a payment condition to a total in exact
// DECIMAL arithmetic: the discount or surcharge (plain, simple or compound
// interest), the amount to pay and one instalment per condition instalment,
// each remainder cent given to a defined instalment. Also redistributes the
// instalments after one was changed. Does no data access; a missing
// instalment where the rules need one raises CInvalidArgException.

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/Decimal.h"
#include "vbnucleo/regras/QHDadosPagamento.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

class CQHCalculoCondicaoPagto {
public:
    // TipoDescAcresc, TipoAcrescimo, TipoJuros, TipoAmortizacao.
    static constexpr uint8_t kDesconto = 1;
    static constexpr uint8_t kAcrescimo = 2;
    static constexpr uint8_t kAcrescimoPercentual = 1;
    static constexpr uint8_t kAcrescimoJuros = 2;
    static constexpr uint8_t kJurosSimples = 1;
    static constexpr uint8_t kJurosComposto = 2;
    static constexpr uint8_t kAmortizacaoUltima = 1;
    static constexpr uint8_t kAmortizacaoIguais = 2;

    CQHCalculoCondicaoPagto() = default;
    CQHCalculoCondicaoPagto(const CQHCalculoCondicaoPagto& outro) = default;
    CQHCalculoCondicaoPagto& operator=(const CQHCalculoCondicaoPagto& outro) = default;
    virtual ~CQHCalculoCondicaoPagto() = default;

    // Base date 0 takes today.
    void SetCondicaoPagamento(const CQHDadosCondicaoPagto* condicao, CY total, uint32_t dataBase);
    // Redistributes after instalment `indice` was changed; the result is
    // GetDadosPagamento (the caller's payment is not written).
    void AlteraParcela(int indice, const CQHDadosCondicaoPagto* condicao,
                       const CQHDadosPagamento* pagamento);
    CQHDadosPagamento* GetDadosPagamento() { return &m_pagamento; }

private:
    void CarregarPagamento();
    CY CalcularVlrDesconto();
    CY CalcularVlrAcrescimo();
    CY CalcularJurosSimples(CY base);
    CY CalcularJurosComposto(CY base);
    void DistribuirAcrescimo();
    void RecalculaPercentualParcelas();
    // Gives diferenca to the first instalment, from the last backwards and
    // skipping those pulado says, whose value plus diferenca stays above 0.
    template <class Pula>
    void AplicaDiferenca(CY diferenca, Pula pulado);

    uint32_t m_dataBase = 0;
    CQHDadosCondicaoPagto m_condicao;
    CQHDadosPagamento m_pagamento;
};
