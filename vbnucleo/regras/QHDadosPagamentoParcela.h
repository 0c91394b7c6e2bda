/*
 * Carries the values of one instalment between the code that computes it and the code that reads
 * it; nothing is calculated or validated here.
 */
#pragma once
// CQHDadosPagamentoParcela: one computed instalment of a payment condition
// applied to a total (number, days, due date, percentage and value).

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/TZVBaseParaDados.h"

class CQHDadosPagamentoParcela : public TZVBaseParaDados {
public:
    CQHDadosPagamentoParcela() { CQHDadosPagamentoParcela::OnLimpar(); }
    CQHDadosPagamentoParcela(const CQHDadosPagamentoParcela& outra) : TZVBaseParaDados(outra) {
        CQHDadosPagamentoParcela::OnLimpar();
        CQHDadosPagamentoParcela::OnCopiar(&outra);
    }
    // Assignment is memberwise and picks up a new field by itself, whereas the copy constructor
    // goes through OnCopiar, where the field must be added by hand.
    CQHDadosPagamentoParcela& operator=(const CQHDadosPagamentoParcela& outra) = default;
    ~CQHDadosPagamentoParcela() override = default;

    uint32_t GetNroParcela() const { return m_nroParcela; }
    void SetNroParcela(uint32_t valor) { m_nroParcela = valor; }
    uint32_t GetNroDias() const { return m_nroDias; }
    void SetNroDias(uint32_t valor) { m_nroDias = valor; }
    uint32_t GetDataVencimento() const { return m_dataVencimento; }
    void SetDataVencimento(uint32_t valor) { m_dataVencimento = valor; }
    CY GetPercentualParcela() const { return m_percentualParcela; }
    void SetPercentualParcela(CY valor) { m_percentualParcela = valor; }
    CY GetValorParcela() const { return m_valorParcela; }
    void SetValorParcela(CY valor) { m_valorParcela = valor; }

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;

private:
    uint32_t m_nroParcela = 0;
    uint32_t m_nroDias = 0;
    // Stored beside m_nroDias with neither derived from the other, so callers set both.
    uint32_t m_dataVencimento = 0;
    // The percentage is a CY as well: 33.3333 is held as 333333.
    CY m_percentualParcela{};
    CY m_valorParcela{};
};
