/*
 * Drives a grid from a fixed table of column descriptions. OnInitialUpdate announces the columns,
 * GetInformacaoColuna describes each, and OnLoadCellStyle maps a cell to a record and a
 * description before asking the derived class for the text. The table and the id are held by
 * reference and pointer, so both must outlive the grid.
 */
#include "vbtelas/kit/QHGridRegistros.h"

CQHGridRegistros::CQHGridRegistros(wxWindow* pai, wxWindowID id, const char* gridId,
                                   const std::vector<ColunaRegistro>& colunas)
    : CQHGridConsulta(pai, id), m_gridId(gridId), m_colunas(colunas) {}

void CQHGridRegistros::OnInitialUpdate() {
    SetGridID(m_gridId);
    SetTipoSelecao(m_tipoSelecaoGrid);
    SetPodeMoverColunas(true);
    SetPodeMudarTamanhoColunas(true);
    SetMostraLinha(0);
    SetNumeroColunas(m_colunas.size());
    CQHBrowserWnd::OnInitialUpdate();
    DefineNumeroLinhas(0);
}

void CQHGridRegistros::PreencheInformacao(const ColunaRegistro& c, CQHInformacaoColuna& info) {
    info.Oculta = 0;
    info.Visivel = 1;
    info.LarguraMinima = 10;
    info.Titulo = c.titulo;
    info.Alinhamento = c.alinhamento;
    info.Largura = c.largura;
    info.Tipo = static_cast<uint8_t>(c.tipo);
    // For other types CasasDecimais keeps whatever `info` already held.
    if (c.tipo == 6) info.CasasDecimais = c.casas;
}

void CQHGridRegistros::GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) {
    if (indice >= m_colunas.size()) return;
    PreencheInformacao(m_colunas[indice], info);
    if (!ColunaVisivel(static_cast<int>(indice))) info.Visivel = 0;
}

bool CQHGridRegistros::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    if (linha <= 0 || coluna <= 0) return false;
    const long registro = GetIDLinha(static_cast<unsigned long>(linha));
    // Columns can be moved, so the description is found by title and not by position; titles must
    // therefore be unique within a table.
    const int indice = GetIndiceColuna(GetGridCore()->GetTituloColuna(coluna));
    if (indice < 0) return true;
    // Outside the data the cell stays empty instead of raising in a handler.
    if (registro < 0 || registro >= GetQuantidadeRegistros()) {
        estilo.DefineValorCelula({});
        return true;
    }
    std::string texto;
    if (TextoRegistro(registro, indice, texto)) estilo.DefineValorCelula(texto);
    return true;
}
