#pragma once
// CQHZVFCGridViewTempl<TDados, TDoc>: the list view of a record-list
// program. One row per key of the document's registry, in its order; a
// row's record is read from the registry only when the row is painted, so
// a long list costs nothing until it is shown. The program gives the
// columns and the text of each column for one record.

#include <string>
#include <vector>

#include "framework/QHZVFCGridView.h"
#include "vbtelas/kit/LarguraColunas.h"
#include "vbtelas/kit/QHGridRegistros.h"

template <class TDados, class TDoc>
class CQHZVFCGridViewTempl : public CQHZVFCGridView {
public:
    TDoc* GetDocumento() const { return dynamic_cast<TDoc*>(GetDocument()); }

    int GetQuantidadeRegistros() const {
        TDoc* documento = GetDocumento();
        return documento ? documento->GetRegistro().GetQuantidade() : 0;
    }

    // The record at a list position (0-based); null outside the list.
    const TDados* GetDadosPosicao(long posicao) const {
        TDoc* documento = GetDocumento();
        if (!documento || posicao < 0 || posicao >= GetQuantidadeRegistros()) return nullptr;
        return static_cast<const TDados*>(documento->BuscaRegistro(static_cast<int32_t>(posicao)));
    }

    // The text of column `indice` for the record at a list position; false
    // when there is no such record or column (the cell stays empty).
    bool TextoPosicao(long posicao, int indice, std::string& texto) const {
        const TDados* dados = GetDadosPosicao(posicao);
        return dados && TextoColuna(*dados, indice, texto);
    }

    // The row count follows the registry (after a load, a save or a new key).
    void AtualizaLinhas() {
        CQHGrid* grade = GetGradeLogica();
        if (!grade || !grade->GetGridCore()) return;
        grade->GetGridCore()->SetNumLinhas(GetQuantidadeRegistros());
        // Keys and dates whole, however the columns were first sized.
        if (auto* janela = dynamic_cast<CQHBrowserWnd*>(grade)) AlargaColunasAoConteudo(*janela);
        grade->GetGridCore()->Redesenha();
    }

    void OnInicializa() override {
        CQHZVFCGridView::OnInicializa();
        AtualizaLinhas();
    }
    void OnGravadoResultado(CQHZVFCDados* dados, int32_t resultado) override {
        CQHZVFCGridView::OnGravadoResultado(dados, resultado);
        AtualizaLinhas();
    }
    void OnGravadosResultado(int quantidade, CQHZVFCDados* const* dados,
                             int32_t resultado) override {
        CQHZVFCGridView::OnGravadosResultado(quantidade, dados, resultado);
        AtualizaLinhas();
    }

    // The program's columns, in their default order.
    virtual const std::vector<ColunaRegistro>& Colunas() const = 0;
    // The text of column `indice` (into Colunas()) for one record.
    virtual bool TextoColuna(const TDados& dados, int indice, std::string& texto) const = 0;

protected:
    // The grid window: column descriptions and cell texts from the view.
    class Grade : public CQHZVFCGrade {
    public:
        Grade(wxWindow* pai, CQHZVFCGridViewTempl* visao) : CQHZVFCGrade(pai, visao), m_lista(visao) {}

        void GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) override {
            const auto& colunas = m_lista->Colunas();
            if (indice < colunas.size()) CQHGridRegistros::PreencheInformacao(colunas[indice], info);
        }

        bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override {
            if (linha <= 0 || coluna <= 0) return false;
            const int indice = GetIndiceColuna(GetGridCore()->GetTituloColuna(coluna));
            std::string texto;
            // Outside the list, or a column the program does not know, shows empty.
            if (indice >= 0) m_lista->TextoPosicao(GetIDLinha(static_cast<unsigned long>(linha)), indice, texto);
            estilo.DefineValorCelula(texto);
            return true;
        }

    private:
        CQHZVFCGridViewTempl* m_lista;
    };

    CQHBrowserWnd* CriaGrade(wxWindow* pai) override {
        auto* grade = new Grade(pai, this);
        grade->SetNumeroColunas(Colunas().size());
        return grade;
    }
};
