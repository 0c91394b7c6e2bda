/*
 * Keeps four money totals and a list of instalments, and routes both copy construction and
 * assignment through OnLimpar followed by OnCopiar. The setters store what they are given: no
 * total is derived from another or checked against the instalments, so a caller that changes one
 * must update the rest.
 */
#pragma once
// CQHDadosPagamento: a payment condition applied to a total: the discount or
// surcharge, the amount to pay and the computed instalments.

#include "plataforma/TiposWin.h"
#include "vbnucleo/regras/QHDadosPagamentoParcela.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/registros/TZVBaseParaDados.h"

class CQHDadosPagamento : public TZVBaseParaDados {
public:
    CQHDadosPagamento() { CQHDadosPagamento::OnLimpar(); }
    // A field added to the class must also be added to OnCopiar, or copies will silently miss it.
    CQHDadosPagamento(const CQHDadosPagamento& outro) : TZVBaseParaDados(outro) {
        CQHDadosPagamento::OnLimpar();
        CQHDadosPagamento::OnCopiar(&outro);
    }
    CQHDadosPagamento& operator=(const CQHDadosPagamento& outro) {
        // OnCopiar has its own self test, but OnLimpar would already have wiped the object by
        // then.
        if (this != &outro) {
            OnLimpar();
            OnCopiar(&outro);
        }
        return *this;
    }
    ~CQHDadosPagamento() override { m_listaParcela.RemoveTodos(); }

    CY GetVlrInicial() const { return m_vlrInicial; }
    void SetVlrInicial(CY valor) { m_vlrInicial = valor; }
    CY GetVlrDescontos() const { return m_vlrDescontos; }
    void SetVlrDescontos(CY valor) { m_vlrDescontos = valor; }
    CY GetVlrAcrescimos() const { return m_vlrAcrescimos; }
    void SetVlrAcrescimos(CY valor) { m_vlrAcrescimos = valor; }
    CY GetVlrTotalPagar() const { return m_vlrTotalPagar; }
    void SetVlrTotalPagar(CY valor) { m_vlrTotalPagar = valor; }

    int GetQuantidadeParcela() const { return m_listaParcela.GetQuantidade(); }
    void AdicionaParcela(const CQHDadosPagamentoParcela& parcela) { m_listaParcela.Adiciona(parcela); }
    CQHDadosPagamentoParcela GetParcela(int i) const { return m_listaParcela.Get(i); }
    // Edits through this reference change the stored instalment, while GetParcela hands back a
    // separate object.
    CQHDadosPagamentoParcela& GetRefParcela(int i) { return m_listaParcela.GetRef(i); }
    void SetParcela(int i, const CQHDadosPagamentoParcela& parcela) { m_listaParcela.Set(i, parcela); }
    void DeletarParcela(int i) { m_listaParcela.Deletar(i); }
    void RemoveTodosParcela() { m_listaParcela.RemoveTodos(); }
    T_Lista<CQHDadosPagamentoParcela> GetListaParcela() const { return m_listaParcela; }
    // Points at the member itself, so it must not outlive this object.
    T_Lista<CQHDadosPagamentoParcela>* GetPtrListaParcela() { return &m_listaParcela; }
    void SetListaParcela(T_Lista<CQHDadosPagamentoParcela> lista) { m_listaParcela = lista; }
    T_Lista<CQHDadosPagamentoParcela>& TrocaParcela(int i, int j) { return m_listaParcela.Troca(i, j); }

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;

private:
    // A CY counts ten-thousandths in int64: 12.50 is held as 125000.
    CY m_vlrInicial{};
    CY m_vlrDescontos{};
    CY m_vlrAcrescimos{};
    CY m_vlrTotalPagar{};
    T_Lista<CQHDadosPagamentoParcela> m_listaParcela;
};
