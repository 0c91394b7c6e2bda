#pragma once
// CVbResumoTabGeral: the "Principal" page of the summary-map form: which
// printer of which branch, the day, the Z's counters, the day's coupon
// range, the emission moment, the Grand Total, the gross and net sale and
// the Z's mode; "Ler MFD" reads the last Z from the printer.

#include <cstdint>

#include "framework/QHZVFCTabDialog.h"
#include "vbresumo/logica/PaginasMapaResumo.h"

class CQHEditData;
class CQHEditECF;
class CQHEditFilial;
class CQHEditHora;
class CQHEditValor;
class CVbResumoFormView;
class wxRadioButton;

class CVbResumoTabGeral : public CQHZVFCTabDialog {
public:
    static constexpr uint32_t IDD = 105;

    CVbResumoTabGeral(CQHTabCtrl* tab, CVbResumoFormView* formulario);

    // The lookups with the program's company and the document's connection.
    void InicializaConsultas();
    void MostraRegistro(CQHZVFCDados* dados) override;
    void ColetaRegistro(CQHZVFCDados* dados) override;
    void LimpaCampos() override;
    void MostraMapa(const CQHDadosMapaResumo& mapa);
    CamposGeralMapa Campos();

    void RestauraECF();
    void RestauraData();
    void OnKillFocusFilial();
    void OnKillFocusECF();
    void OnKillFocusData();
    // "Ler MFD" through the form.
    void OnLerMFD();
    // Command 14 of the summary-map shortcuts on "Ler MFD".
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    uint32_t GetPonteiroECF();
    uint32_t GetDataMovimentacao();
    CY GetVendaBruta();
    void SetVendaLiquida(CY valor);
    // The control of an id of this page (focus after a refused save).
    wxWindow* Controle(int id) { return FindWindow(id); }

protected:
    void CriaControles() override;

private:
    void OnAtualiza(wxUpdateUIEvent& evento);

    CVbResumoFormView* m_formulario;
    CQHEditValor* m_cooFinal = nullptr;
    CQHEditValor* m_cooInicial = nullptr;
    CQHEditValor* m_cooReducaoZ = nullptr;
    CQHEditValor* m_cro = nullptr;
    CQHEditValor* m_crz = nullptr;
    CQHEditData* m_dataMovimentacao = nullptr;
    CQHEditECF* m_ecf = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditValor* m_grandeTotal = nullptr;
    CQHEditValor* m_vendaBruta = nullptr;
    CQHEditValor* m_vendaLiquida = nullptr;
    CQHEditData* m_dataEmissao = nullptr;
    CQHEditHora* m_horaEmissao = nullptr;
    wxRadioButton* m_porComando = nullptr;
    wxRadioButton* m_automatica = nullptr;
    bool m_editavel = false;
    uint32_t m_ecfAnterior = 0;
    uint32_t m_dataAnterior = 0;
};
