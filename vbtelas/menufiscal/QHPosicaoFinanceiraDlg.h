#pragma once
// CQHPosicaoFinanceiraDlg (12211): a customer's credit limit, its validity,
// the value available and the open titles, read from the server base when
// the customer edit is left; a thin window over LogicaPosicaoFinanceira.

#include <cstdint>
#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"
#include "vbtelas/menufiscal/LogicaPosicaoFinanceira.h"

class CQHEditCliente;
class CQHEditData;
class CQHEditValor;
class CQHGridTituloPosicaoFinanceira;

class CQHPosicaoFinanceiraDlg : public CQHDialogEx {
public:
    explicit CQHPosicaoFinanceiraDlg(wxWindow* pai = nullptr);
    ~CQHPosicaoFinanceiraDlg() override;

    // Presets the customer; before the dialog runs.
    void SetPonteiroCliente(uint32_t cliente) { m_clientePreset = cliente; }
    // Replaces the server reader (tests).
    void SetLeitor(LogicaPosicaoFinanceira::Leitor leitor) { m_leitor = std::move(leitor); }
    LogicaPosicaoFinanceira* Logica() { return m_logica.get(); }

    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnKillfocusEdtCliente();
    void Mostra();

    uint32_t m_clientePreset = 0;
    LogicaPosicaoFinanceira::Leitor m_leitor;
    std::unique_ptr<LogicaPosicaoFinanceira> m_logica;
    CQHEditCliente* m_cliente = nullptr;
    CQHEditValor* m_limite = nullptr;
    CQHEditValor* m_disponivel = nullptr;
    CQHEditData* m_validade = nullptr;
    CQHGridTituloPosicaoFinanceira* m_grade = nullptr;
    CQHDlgAnchors m_ancoras;
};
