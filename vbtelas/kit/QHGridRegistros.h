#pragma once
// The common pattern of the record grids: a grid id, a fixed table of
// column descriptions, and the text of each description for one record of
// the bound data. A record number outside the data gives empty cells.

#include <string>
#include <vector>

#include "vbtelas/kit/QHGridConsulta.h"

// One column of a record grid: alignment 0 left, 1 centre, 2 right.
struct ColunaRegistro {
    const char* titulo;
    int alinhamento;
    int largura;
    int tipo;
    int casas;
};

class CQHGridRegistros : public CQHGridConsulta {
public:
    CQHGridRegistros(wxWindow* pai, wxWindowID id, const char* gridId,
                     const std::vector<ColunaRegistro>& colunas);
    ~CQHGridRegistros() override { GuardaLayout(); }

    void OnInitialUpdate() override;
    void GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) override;
    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;

    // A description filled as the record grids fill them.
    static void PreencheInformacao(const ColunaRegistro& coluna, CQHInformacaoColuna& info);

protected:
    // The text of description `indice` for record `registro` (inside the
    // data); false leaves the cell as it was.
    virtual bool TextoRegistro(long registro, int indice, std::string& texto) = 0;
    // Default visibility of a description.
    virtual bool ColunaVisivel(int /*indice*/) { return true; }

private:
    const char* m_gridId;
    const std::vector<ColunaRegistro>& m_colunas;
};

// A record grid over a list that its owner fills and keeps.
template <class T>
class CQHGridLista : public CQHGridRegistros {
public:
    using CQHGridRegistros::CQHGridRegistros;
    void SetLista(T_Lista<T>* lista) { m_lista = lista; }
    T_Lista<T>* GetLista() const { return m_lista; }
    int GetQuantidadeRegistros() const override { return m_lista ? m_lista->GetQuantidade() : 0; }

protected:
    const T* Registro(long registro) const {
        if (!m_lista || registro < 0 || registro >= m_lista->GetQuantidade()) return nullptr;
        return &m_lista->GetRef(static_cast<int>(registro));
    }

    T_Lista<T>* m_lista = nullptr;  // not owned
};
