/*
 * Implements the grid core with plain containers, so that the grid layer can be tested without a
 * window. What the layer sets is stored and read back, while scroll requests and timers are only
 * recorded: nothing moves and no timer fires. Tests fill and inspect the public members directly.
 * Column numbers index colunas as they come, with entry 0 for the row header and no range check.
 */
#pragma once
// For the kit's tests: a grid core in memory, with cell texts per row and
// the timers it was asked to start.

#include <map>
#include <string>
#include <vector>

#include "vbtelas/kit/NucleoGrade.h"

class NucleoGradeFalso : public NucleoGrade {
public:
    struct Coluna {
        std::string titulo;
        int largura = 0;
        bool oculta = false;
        EstiloColunaGrade estilo;
    };

    int GetNumColunas() const override { return static_cast<int>(colunas.size()) - 1; }
    // One entry more than n, for the row header. All earlier titles, widths, flags and styles are
    // dropped.
    void SetNumColunas(int n) override { colunas.assign(n + 1, Coluna{}); }
    int GetLarguraColuna(int c) const override {
        // The stored width survives hiding, so a column shown again has its old width.
        return colunas[c].oculta ? 0 : colunas[c].largura;
    }
    void SetLarguraColuna(int c, int l) override { colunas[c].largura = l; }
    void OcultaColuna(int c, bool o) override { colunas[c].oculta = o; }
    std::string GetTituloColuna(int c) const override { return colunas[c].titulo; }
    void SetTituloColuna(int c, const std::string& t) override { colunas[c].titulo = t; }
    void SetEstiloColuna(int c, const EstiloColunaGrade& e) override { colunas[c].estilo = e; }
    void MoveColunas(int primeira, int ultima, int destino) override {
        std::vector<Coluna> movidas(colunas.begin() + primeira, colunas.begin() + ultima + 1);
        colunas.erase(colunas.begin() + primeira, colunas.begin() + ultima + 1);
        // Erasing the block shifts what followed it to the left. Moving 2..3 before 5 leaves 0 1 4
        // 5, destino becomes 5 - 2 = 3, and the result is 0 1 4 2 3 5. A destino within the block,
        // past primeira, has no meaning here.
        if (destino > primeira) destino -= ultima - primeira + 1;
        colunas.insert(colunas.begin() + destino, movidas.begin(), movidas.end());
    }
    int GetNumLinhas() const override { return linhas; }
    void SetNumLinhas(int n) override { linhas = n; }
    // Being a key of ocultas is what hides a row; the mapped bool is not read.
    bool LinhaOculta(int l) const override { return ocultas.count(l) != 0; }
    int LinhaAposPagina(int l, bool acima) const override {
        const int r = acima ? l - pagina : l + pagina;
        // Clamped to the data rows: with pagina 3 and 10 rows, down from 9 gives 12 and so 10, up
        // from 2 gives -1 and so 1.
        return r < 1 ? 1 : (r > linhas ? linhas : r);
    }
    std::string GetTextoCelula(int l, int c) override {
        auto it = textos.find(l);
        // Data columns start at 1 but the texts of a row at index 0. A row without texts, or with
        // too few, reads as empty, so tests need only fill the cells they use.
        return it == textos.end() || c - 1 >= static_cast<int>(it->second.size())
                   ? std::string()
                   : it->second[c - 1];
    }
    std::vector<FaixaGrade>& Faixas() override { return faixas; }
    void RolaPara(int l, int c) override { rolagens.push_back({l, c}); }
    // Starting a running id again replaces its interval, so timers holds one entry per id.
    void IniciaTimer(int id, int ms) override { timers[id] = ms; }
    void ParaTimer(int id) override { timers.erase(id); }
    bool TravaAtualizacao(bool t) override {
        const bool antes = travada;
        travada = t;
        return antes;
    }
    void SetAparenciaHabilitada(bool h) override { habilitada = h; }

    // One default column, the row header, so that GetNumColunas starts at 0 and not at -1.
    std::vector<Coluna> colunas{1};
    int linhas = 0;
    int pagina = 3;
    std::map<int, std::vector<std::string>> textos;
    std::map<int, int> timers;
    std::vector<std::pair<int, int>> rolagens;
    std::vector<FaixaGrade> faixas;
    std::map<int, bool> ocultas;
    bool travada = false;
    bool habilitada = true;
};
