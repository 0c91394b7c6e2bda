#pragma once
// The item grid of one pre-sale or DAV ("GridPVDAVItem"), placed on the entry
// forms of the pre-sale, DAV and service-order programs: they call
// CopiaLista after every change of the document's items and Limpar when the
// form is emptied. The nearest window above it that implements IQHDAVBase
// hears the selected item. Logic in ModeloGridPVDAVItem.

#include <string>

#include "vbtelas/kit/QHGridRegistros.h"
#include "vbtelas/venda/ModeloGridPVDAVItem.h"

class IQHDAVBase;

class CQHGridPVDAVItem : public CQHGridRegistros {
public:
    CQHGridPVDAVItem(wxWindow* pai, wxWindowID id);
    ~CQHGridPVDAVItem() override;

    void CopiaLista(const CQHDadosPVDAV* pvdav);
    void Limpar();
    // Before the grid's first display: the columns are built then.
    void SetMostrarInformacaoLote(bool mostrar) { m_modelo.SetMostrarInformacaoLote(mostrar); }
    int GetQuantidadeRegistros() const override { return m_modelo.GetQuantidade(); }
    // Refreshes the rows from the copied items; 1.
    int OnCarregarArray();

    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;
    void OnLinhaSelecionada(long id) override;
    void OnLinhaSelecionada(long, bool, const std::vector<uint32_t>*) override {}

    const ModeloGridPVDAVItem& Modelo() const { return m_modelo; }
    // The window above `janela` (itself included) that implements the
    // interface; null when none does.
    static IQHDAVBase* DonoDAV(wxWindow* janela);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        return m_modelo.Texto(registro, indice, GetConexoes(), texto);
    }
    bool ColunaVisivel(int indice) override { return m_modelo.ColunaVisivel(indice); }

private:
    ModeloGridPVDAVItem m_modelo;
};
