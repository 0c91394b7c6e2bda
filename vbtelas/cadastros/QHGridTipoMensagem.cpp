/*
 * Fills and colours the message grid. Row colours are set in two places, both through CorTexto:
 * OnCarregarArray gives the table its row attributes, and OnLoadCellStyle answers for a single
 * cell and also knows the selection.
 */
#include "vbtelas/cadastros/QHGridTipoMensagem.h"

#include "vbtelas/kit/FormatacaoTelas.h"

const std::vector<ColunaRegistro>& CQHGridTipoMensagem::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Tipo Mensagem", 0, 100, 3, 0},
        {"Mensagem", 0, 850, 3, 0},
    };
    return colunas;
}

bool CQHGridTipoMensagem::TextoColuna(const CQHDadosTipoMensagem& r, int indice,
                                      std::string& texto) {
    switch (indice) {
        case 0:
            texto = GetNomeTipoMensagem(r.GetTipoMensagem());
            return true;
        case 1:
            texto = r.GetMensagem();
            return true;
        default:
            return false;
    }
}

// Selection wins over the kind, and an unknown kind falls back to black.
uint32_t CQHGridTipoMensagem::CorTexto(uint8_t tipo, bool selecionada) {
    if (selecionada) return 0xFFFFFF;
    switch (tipo) {
        case CQHDadosTipoMensagem::kErro:
            return 0xFF0000;
        case CQHDadosTipoMensagem::kAviso:
            return 0xC8C800;
        case CQHDadosTipoMensagem::kInformacao:
            return 0x0000FF;
        case CQHDadosTipoMensagem::kCabecalho:
            return 0x00C800;
        default:
            return 0x000000;
    }
}

int CQHGridTipoMensagem::OnCarregarArray() {
    // Must come first, so that the rows exist before they get their attributes.
    AtualizaLinhas();
    // The table shows the row colours; a selected row gets the grid's
    // highlight over them.
    for (int i = 0; i < GetQuantidadeRegistros(); ++i) {
        const uint32_t cor = CorTexto(m_lista->GetRef(i).GetTipoMensagem(), false);
        auto* atributo = new wxGridCellAttr;
        // Splits 0xRRGGBB into its bytes: the warning colour 0xC8C800 gives red 200, green 200,
        // blue 0. SetRowAttr then takes over the attribute, so it isn't deleted here.
        atributo->SetTextColour(wxColour((cor >> 16) & 0xFF, (cor >> 8) & 0xFF, cor & 0xFF));
        SetRowAttr(i, atributo);
    }
    return 1;
}

void CQHGridTipoMensagem::Limpar() {
    // The bound list is the owner's own, so its records are gone for the owner too; without a list
    // only the grid is reset.
    if (m_lista) m_lista->RemoveTodos();
    ResetGrid(true);
}

bool CQHGridTipoMensagem::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    // The base fills the style first, so the colour set below replaces its own; a row without a
    // record keeps the base's colour.
    if (!CQHGridLista::OnLoadCellStyle(linha, coluna, estilo)) return false;
    const long registro = GetIDLinha(static_cast<unsigned long>(linha));
    if (const CQHDadosTipoMensagem* r = Registro(registro))
        estilo.SetCorTexto(CorTexto(r->GetTipoMensagem(), LinhaDesenhadaSelecionada(linha)));
    return true;
}
