#pragma once
// The branch settings dialog (12114, "Propriedades por Filial"): the
// branches in a grid, the chosen branch's record in the pages "Geral",
// "Cupom Fiscal", "Exceções" and "Configuração" (alone in the PAF mode),
// applied through LogicaPropriedadesFilial.

#include <array>

#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"
#include "vbtelas/cadastros/LogicaExcecoesFilial.h"
#include "vbtelas/cadastros/LogicaPropriedadesFilial.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHEditFilial;
class CQHGridFilial;
class CQHGridUsuarioLimiteDesconto;
class CQHTabCtrl;
class PaginaFormulario;

class CQHPropriedadesFilialDlg : public CQHDialogEx {
public:
    explicit CQHPropriedadesFilialDlg(wxWindow* pai = nullptr);
    ~CQHPropriedadesFilialDlg() override;

    // True: only the PAF configuration page is shown (index 0).
    void MostraTabConfiguracao(bool mostra) { m_soConfiguracao = mostra; }
    static int Executa(const ContextoTela& contexto, bool soConfiguracao);

    LogicaPropriedadesFilial& GetLogica() { return m_logica; }
    LogicaExcecoesFilial& GetExcecoes() { return m_excecoes; }
    bool GetRecusado() const { return m_recusado; }
    // "&Aplicar": false when refused.
    bool Aplica();
    // Loads the branch (fatal report when unreadable).
    void AtualizaDadosFilial(uint32_t filial);

protected:
    void CriaControles() override;
    // OK: as the apply, closing only when it went through.
    void OnOK() override;
    bool OnInitDialog() override;
    // A row chosen in the branch grid or in the limits grid.
    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;

private:
    void MostraPaginas();
    void LePaginas();
    void MostraLimites();
    void OnClique(int id);
    uint32_t FilialDoEdit() const;

    LogicaPropriedadesFilial m_logica;
    LogicaExcecoesFilial m_excecoes;
    CQHTrataDadosMestreFilial m_regras;
    bool m_soConfiguracao = false;
    bool m_recusado = false;
    CQHTabCtrl* m_tab = nullptr;
    CQHGridFilial* m_filiais = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHGridUsuarioLimiteDesconto* m_limites = nullptr;
    std::array<PaginaFormulario*, 4> m_paginas{};
};
