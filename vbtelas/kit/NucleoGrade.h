#pragma once
// The small grid core that the grid layer drives: columns, widths, hidden
// flags, header titles, rows, the list of selected ranges, scrolling and
// timers. The wx grid window implements it over wxGrid; tests use a fake.
// Rows and columns are numbered as the grid layer sees them: row 0 is the
// header row and data rows are 1..GetNumLinhas(); column 0 is the hidden
// row-header column and data columns are 1..GetNumColunas().

#include <string>
#include <vector>

// A selected range, corners included.
struct FaixaGrade {
    int linha1 = 0;
    int coluna1 = 0;
    int linha2 = 0;
    int coluna2 = 0;
    bool ContemLinha(int linha) const { return linha >= linha1 && linha <= linha2; }
};

// How the cells of a data column are shown.
struct EstiloColunaGrade {
    int alinhamento = 1;  // 0 left, 1 centre, 2 right
    int tipo = 3;         // 6: value cell; others: plain text
    int casas = 4;        // decimals of a value cell
};

class NucleoGrade {
public:
    virtual ~NucleoGrade() = default;

    virtual int GetNumColunas() const = 0;
    // New columns come empty; existing ones keep nothing that matters.
    virtual void SetNumColunas(int quantas) = 0;
    // 0 for a hidden column.
    virtual int GetLarguraColuna(int coluna) const = 0;
    virtual void SetLarguraColuna(int coluna, int largura) = 0;
    virtual void OcultaColuna(int coluna, bool oculta) = 0;
    virtual std::string GetTituloColuna(int coluna) const = 0;
    virtual void SetTituloColuna(int coluna, const std::string& titulo) = 0;
    virtual void SetEstiloColuna(int coluna, const EstiloColunaGrade& estilo) = 0;
    // Moves data columns primeira..ultima before the column destino.
    virtual void MoveColunas(int primeira, int ultima, int destino) = 0;

    virtual int GetNumLinhas() const = 0;
    virtual void SetNumLinhas(int quantas) = 0;
    virtual bool LinhaOculta(int /*linha*/) const { return false; }
    // The row one page above or below.
    virtual int LinhaAposPagina(int linha, bool acima) const = 0;
    // The text a data cell shows.
    virtual std::string GetTextoCelula(int linha, int coluna) = 0;
    // The column the grid was last sorted by; -1 none.
    virtual int GetColunaOrdenacao() const { return -1; }
    // The first data column of the visible area.
    virtual int GetPrimeiraColunaVisivel() const { return 1; }

    // The selected ranges; SelecaoAlterada shows a change.
    virtual std::vector<FaixaGrade>& Faixas() = 0;
    virtual void SelecaoAlterada() {}
    virtual void RolaPara(int linha, int coluna) = 0;

    virtual void IniciaTimer(int id, int ms) = 0;
    virtual void ParaTimer(int id) = 0;
    // Returns the previous lock state.
    virtual bool TravaAtualizacao(bool trava) = 0;
    virtual void Redesenha() {}
    // Window colour when enabled, button face when disabled.
    virtual void SetAparenciaHabilitada(bool habilitada) = 0;
};
