#pragma once
// The nine report filter dialogs (coupons issued, payments per coupon,
// summary maps, COO log, payment-form totalisers, operator changes,
// tax-rate totalisers, total sales, TEF transactions) as one body, built
// and run from each report's row of LogicaFiltroRelatorio: dates, number
// range, lookups with their labels, the keep-filter box, the branch edit
// limiting the printer edit.

#include <functional>
#include <map>

#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"
#include "vbtelas/menufiscal/QHRelatorioBaseDlg.h"

class CQHEditConsulta;
class CQHEditData;
class CQHEditECF;
class CQHEditFilial;
class CQHEditValor;
class wxCheckBox;

class CQHRelatorioFiltroDlg : public CQHRelatorioBaseDlg {
public:
    explicit CQHRelatorioFiltroDlg(const LinhaFiltroRelatorio& linha);
    ~CQHRelatorioFiltroDlg() override;

    const LinhaFiltroRelatorio& Linha() const { return m_linha; }
    // The values the controls hold now.
    ValoresFiltro LeValores();
    // The filter record of the last OK.
    const std::vector<uint8_t>& GetFiltro() const { return m_filtro; }

    std::string GetComponente() override { return m_linha.codigo; }
    std::string GetTituloRelatorio() override { return m_linha.titulo; }
    int GetTipoLinhaSubordinada() override { return m_linha.linhaSubordinada; }
    uint32_t GetPonteiroFilial() override;
    bool ValidaFiltro() override;
    void EmiteRelatorio() override;

    // The branch edit lost the focus: the printer edit is emptied, limited
    // to the branch and enabled only with a branch.
    void OnKillFocusFilial();

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Before a run: every look-up's text found (else its message and the
    // focus, nothing run), and an empty branch made the user's own.
    bool ConfereConsultas();

    const LinhaFiltroRelatorio& m_linha;
    std::vector<uint8_t> m_filtro;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
    CQHEditValor* m_numeroInicial = nullptr;
    CQHEditValor* m_numeroFinal = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditECF* m_ecf = nullptr;
    // Each lookup with what reads its record pointer.
    std::map<CampoFiltro, std::pair<CQHEditConsulta*, std::function<uint32_t()>>> m_consultas;
    wxCheckBox* m_manter = nullptr;
};
