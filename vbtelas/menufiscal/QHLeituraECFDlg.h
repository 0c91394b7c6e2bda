#pragma once
// CQHLeituraECFDlg: what the LMF and MFD reading dialogs share: a filter by
// dates or by a printer counter (two radios, two date edits, two counter
// edits, only the checked pair enabled) over a LogicaLeiturasECF.

#include <optional>
#include <string>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"

class CQHEditData;
class CQHEditValor;
class wxRadioButton;

class CQHLeituraECFDlg : public CQHDialogEx {
public:
    // The ids and texts of one dialog's filter.
    struct Filtro {
        int idPorData, idPorContador, idDataInicial, idDataFinal, idContadorInicial,
            idContadorFinal;
        const char* grupoFiltro;
        const char* textoPorData;
        const char* textoPorContador;
        const char* grupoData;
        const char* grupoContador;
        int digitosContador;
        bool contadorPorCOO;
    };

    CQHLeituraECFDlg(uint32_t idDialogo, wxWindow* pai, const Filtro& filtro, bool assinar);
    ~CQHLeituraECFDlg() override;

    LogicaLeiturasECF& Logica() { return m_logica; }
    void SetAcessoECF(CQHAcessoECF* acesso) { m_logica.SetAcessoECF(acesso); }

protected:
    long OnInicializa() override;
    bool OnInitDialog() override;
    // Builds the filter's controls from the dialog-unit row y; the row below.
    int CriaFiltro(int y);
    // The range of the checked radio; nothing when none is.
    std::optional<FiltroLeituraECF> LeFiltro();

private:
    Filtro m_filtro;
    LogicaLeiturasECF m_logica;
    wxRadioButton* m_porData = nullptr;
    wxRadioButton* m_porContador = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
    CQHEditValor* m_contadorInicial = nullptr;
    CQHEditValor* m_contadorFinal = nullptr;
};
