#pragma once
// The PV/DAV lookup dialog (12139) that the key field opens: the documents
// it found in a CQHGridPVDAV, "Tipo" hidden when only pre-sales are listed,
// OK or a double click returns the selected document's key, Cancel 0. Logic
// in ModeloConsultaPVDAV.

#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"
#include "vbtelas/venda/ModeloConsultaPVDAV.h"

class CQHGridPVDAV;
class wxSizeEvent;

class CQHConsultaPVDAVDlg : public CQHDialogEx {
public:
    explicit CQHConsultaPVDAVDlg(wxWindow* pai = nullptr);
    ~CQHConsultaPVDAVDlg() override;

    void SetListaPVDAV(T_Lista<CQHDadosPVDAV>* lista) { m_lista = lista; }
    void SetSomentePreVenda(bool somente) { m_somentePreVenda = somente; }
    uint64_t GetChaveSelecionada() const { return m_modelo ? m_modelo->GetChaveSelecionada() : 0; }
    CQHGridPVDAV* GetGrade() const { return m_grade; }

    void OnLButtonDblClkGrid() override { OnOK(); }
    // Enter on the list takes its highlighted document.
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    // The key field's lookup: the list and mode in, the key out on IDOK.
    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnTamanho(wxSizeEvent& evento);

    T_Lista<CQHDadosPVDAV>* m_lista = nullptr;
    bool m_somentePreVenda = false;
    std::unique_ptr<ModeloConsultaPVDAV> m_modelo;
    CQHGridPVDAV* m_grade = nullptr;
    CQHDlgAnchors m_ancoras;
};
