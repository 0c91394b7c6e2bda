#pragma once
// The general settings dialog (12109, "Propriedades Gerais"): five tab pages
// over the company's master record, applied through LogicaPropriedades.
// The scale page is the device screens' own page, hosted on the fourth tab.

#include <array>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/regras/QHTrataDadosMestre.h"
#include "vbtelas/cadastros/LogicaPropriedades.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHPropriedadesTabBalancaDlg;
class CQHTabCtrl;
class PaginaFormulario;
class wxListBox;
class wxPanel;

class CQHPropriedadesDlg : public CQHDialogEx {
public:
    explicit CQHPropriedadesDlg(wxWindow* pai = nullptr);
    ~CQHPropriedadesDlg() override;

    static int Executa(const ContextoTela& contexto);

    LogicaPropriedades& GetLogica() { return m_logica; }
    CQHTabCtrl* GetTabCtrl() const { return m_tab; }
    // The last apply was refused (OK then keeps the dialog open).
    bool GetRecusado() const { return m_recusado; }
    // "&Aplicar": stores, checks and writes; false when refused.
    bool Aplica();

protected:
    void CriaControles() override;
    // OK: as the apply, closing only when it went through.
    void OnOK() override;
    bool OnInitDialog() override;

private:
    // The scale page (12199) on the fourth tab; it edits m_mestre directly.
    wxWindow* CriaPaginaBalanca(CQHTabCtrl* tab);
    // The search-priority list with its up/down arrows on the first page.
    void CriaPrioridadePesquisa(PaginaFormulario* pagina);
    void MostraPaginas();
    void LePaginas();
    void OnClique(int id);

    LogicaPropriedades m_logica;
    CQHTrataDadosMestre m_regras;
    CQHDadosMestre m_mestre;
    CQHTabCtrl* m_tab = nullptr;
    std::array<PaginaFormulario*, 5> m_paginas{};
    wxListBox* m_prioridade = nullptr;
    CQHPropriedadesTabBalancaDlg* m_balanca = nullptr;
    bool m_recusado = false;
};
