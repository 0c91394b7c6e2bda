#pragma once
// The list of errors an ERP hand-over returned, one line per error in
// alphabetical order (equal texts once per error). The caller keeps the
// error list; the dialog only reads each error's text.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"

class wxListBox;

class CQHErroIntegracaoDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12170;
    static constexpr uint32_t IDC_LISTA = 13649;

    explicit CQHErroIntegracaoDlg(wxWindow* pai = nullptr);
    ~CQHErroIntegracaoDlg() override;

    void SetListaErros(_REG_QH_LISTA_INTEGRACAO_ERROPS* lista) { m_erros = lista; }
    _REG_QH_LISTA_INTEGRACAO_ERROPS* GetListaErros() const { return m_erros; }
    wxListBox* GetListBox() const { return m_lista; }

    // The lines the list shows: every error's text (a missing text as an
    // empty line), sorted; none for a null list.
    static std::vector<std::string> Linhas(const _REG_QH_LISTA_INTEGRACAO_ERROPS* lista);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void CarregarListaErros();
    void OnTamanho(wxSizeEvent& evento);

    wxListBox* m_lista = nullptr;
    CQHDlgAnchors m_ancoras;
    _REG_QH_LISTA_INTEGRACAO_ERROPS* m_erros = nullptr;  // not owned
};
