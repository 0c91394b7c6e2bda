#pragma once
// One line of a non-fiscal voucher (a DAV printed as a management report).
// Plain members, no interface struct. Two lines are equal when their names are.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosReg.h"

class CQHDadosCupomNaoFiscalItem : public CQHDadosReg<void> {
public:
    ~CQHDadosCupomNaoFiscalItem() override;

    CY GetValorFinal() const { return m_valorFinal; }
    void SetValorFinal(CY valor) { m_valorFinal = valor; }
    CY GetQuantidade() const { return m_quantidade; }
    void SetQuantidade(CY quantidade) { m_quantidade = quantidade; }
    std::string GetNome() const { return m_nome; }
    void SetNome(const std::string& nome) { m_nome = nome; }
    uint8_t GetSituacaoItem() const { return m_situacaoItem; }
    void SetSituacaoItem(uint8_t situacao) { m_situacaoItem = situacao; }

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    // Compares Nome alone, case-sensitively.
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    CY m_valorFinal{};
    CY m_quantidade{};
    std::string m_nome;
    uint8_t m_situacaoItem = 0;
};
