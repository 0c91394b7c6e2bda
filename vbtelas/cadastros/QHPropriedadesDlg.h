#pragma once
// The general settings dialog (12109, "Propriedades Gerais"): five tab pages
// over the company's master record, applied through LogicaPropriedades.
// The scale page is its own class; its tab is created in CriaPaginaBalanca.

#include <array>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/regras/QHTrataDadosMestre.h"
#include "vbtelas/cadastros/LogicaPropriedades.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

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
    // Scale page slot: a plain panel with the page's title, replaced by the
    // scale settings page.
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
    bool m_recusado = false;
};
