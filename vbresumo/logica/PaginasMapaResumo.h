#pragma once
// The summary map's pages without a window: what the general page, the two
// taxed pages (ICMS, ISS) and the non-fiscal page show of a map and store
// back into it, the partial-totaliser grid's lines and texts, and when a
// page may be changed. The non-fiscal page is shown, never collected.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbresumo/logica/RegrasFormMapaResumo.h"

// Company open, maintain permission and, for a shown map, its Origem 0 (a
// map the till stored at its Z shows read-only).
bool MapaEditavel(bool empresaAberta, bool podeManter, const CQHDadosMapaResumo* mapa);

struct CamposGeralMapa {
    uint32_t cooInicial = 0, cooFinal = 0, cooReducaoZ = 0, cro = 0, crz = 0;
    uint32_t dataMovimentacao = 0, dataEmissao = 0, horaEmissao = 0;
    uint32_t filial = 0, ecf = 0;
    CY grandeTotal{}, vendaBruta{}, vendaLiquida{};
    bool automatica = false;  // "Automática" checked
    bool porComando = false;  // "Por Comando" checked

    static CamposGeralMapa De(const CQHDadosMapaResumo& mapa);
    // ModoReducao = 1 when "Automática" is checked, else 0.
    void Para(CQHDadosMapaResumo& mapa) const;
};

// The lines of one partial-totaliser grid, of its kind (2 non-fiscal, 6 the
// taxed pages); list position i is grid row i + 1.
class LinhasTotalizadores {
public:
    explicit LinhasTotalizadores(uint8_t tipo) : m_tipo(tipo) {}

    uint8_t GetTipo() const { return m_tipo; }
    const ListaTotalizadoresMapa& GetLista() const { return m_lista; }
    ListaTotalizadoresMapa* GetPtrLista() { return &m_lista; }
    int GetQuantidade() const { return m_lista.GetQuantidade(); }
    void SetLista(const ListaTotalizadoresMapa& lista);
    // A new last line of the grid's kind; its sequence stays 0 until saved.
    void Adiciona(const std::string& descricao, CY valor);
    // The line at a position gets the value and description (others kept).
    bool Altera(int posicao, const std::string& descricao, CY valor);
    bool Remove(int posicao);

    // Column titles: "Valor Acumulado"/"Base de Cálculo", "Descrição"/"Alíquota".
    std::string Titulo(int coluna) const;
    // Column 0 the value ("1.234,50"), column 1 the description (kind 2)
    // or the rate with exactly two decimals ("18,00").
    std::string Texto(int posicao, int coluna) const;

private:
    uint8_t m_tipo;
    ListaTotalizadoresMapa m_lista;
};

// A taxed page: kind 0 ICMS (fields ...ICMS), 1 ISS (fields ...ISSQN).
struct CamposTributadosMapa {
    static constexpr int kICMS = 0;
    static constexpr int kISS = 1;

    CY acrescimo{}, cancelamento{}, desconto{}, isencao{}, naoIncidencia{}, substituicao{};
    ListaTotalizadoresMapa linhas;

    static CamposTributadosMapa De(const CQHDadosMapaResumo& mapa, int tipo);
    // The page's fields, and its list rebuilt in grid order with sequences
    // 1, 2, 3 ... (the lines' other fields as the grid holds them).
    void Para(CQHDadosMapaResumo& mapa, int tipo) const;
};

// The non-fiscal page: shown from a map, never stored back.
struct CamposNaoFiscaisMapa {
    CY acrescimo{}, cancelamento{}, desconto{};
    ListaTotalizadoresMapa linhas;

    static CamposNaoFiscaisMapa De(const CQHDadosMapaResumo& mapa);
};
