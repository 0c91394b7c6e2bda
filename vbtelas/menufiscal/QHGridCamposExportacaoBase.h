#pragma once
// The grid of an export layout's fields ("GridCamposExportacaoBase"): one
// bold section row followed by the rows of its fields, with columns "Campo"
// and "Tamanho"; a thin window over LogicaCamposExportacao. The derived
// grids give the sections, the captions and the column widths.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosExportacaoCampo.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridConsulta.h"
#include "vbtelas/menufiscal/LogicaCamposExportacao.h"

class CQHTrataDadosExportacao;

class CQHGridCamposExportacaoBase : public CQHGridConsulta {
public:
    using EOperacaoLinha = LogicaCamposExportacao::EOperacaoLinha;

    CQHGridCamposExportacaoBase(wxWindow* pai, wxWindowID id,
                                std::vector<LogicaCamposExportacao::DefinicaoSessao> tabela);
    ~CQHGridCamposExportacaoBase() override;

    void OnInitialUpdate() override;
    void GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) override;
    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;
    int GetQuantidadeRegistros() const override { return static_cast<int>(GetQtdTotal()); }

    void SetTrataDados(CQHTrataDadosExportacao* trata) { m_trata = trata; }
    void SetMostrarColunaTamanho(bool mostrar);
    bool GetMostrarColunaTamanho() const { return !m_tamanhoOculto; }
    void AtualizaColunas();

    // The model's operations (LogicaCamposExportacao); the edits reload the
    // grid and keep its top row, SetDados does not redraw. SetDados with a
    // field id of no section and ModificaCampo on a section record throw
    // std::invalid_argument: callers' handlers catch it.
    void SetDados(const T_Lista<CQHDadosExportacaoCampo>& campos) { m_logica.SetDados(campos); }
    void GetDados(T_Lista<CQHDadosExportacaoCampo>& campos) const { m_logica.GetDados(campos); }
    bool GetCampo(long registro, CQHDadosExportacaoCampo* campo) const {
        return m_logica.GetCampo(registro, campo);
    }
    void AdicionaCampo(const CQHDadosExportacaoCampo& campo);
    void ModificaCampo(long registro, const CQHDadosExportacaoCampo& campo);
    bool RemoveCampo(long registro, CQHDadosExportacaoCampo* campo);
    void RemoveTodosCampos() { m_logica.RemoveTodosCampos(); }
    void Limpar();
    bool PodeSubir(long registro) const { return m_logica.PodeSubir(registro); }
    bool PodeDescer(long registro) const { return m_logica.PodeDescer(registro); }
    // Moves the current row's field; the row follows it.
    void MoverLinhaSelecionada(EOperacaoLinha operacao);
    // The record of the current row; -1 when none.
    long GetRegistroAtual();
    void OnCarregarArray();
    long GetQtdTotal() const { return m_logica.GetQtdTotal(); }
    const LogicaCamposExportacao& Logica() const { return m_logica; }

protected:
    virtual std::string GetNomeCampo(uint32_t campo) const = 0;
    // Initial width of a column, by whether the size column is hidden.
    virtual int GetTamanhoInicial(int coluna) const = 0;

    CQHTrataDadosExportacao* m_trata = nullptr;  // not owned
    bool m_tamanhoOculto = false;

private:
    void Recarrega();

    LogicaCamposExportacao m_logica;
    bool m_inicializado = false;
};
