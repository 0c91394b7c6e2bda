/*
 * Lists received cheques with a mark picture in the first column. The cheques and the marks are
 * two separate lists matched by position; TextoRegistro joins them and Texto turns the pair into
 * cell text. For the mark column that text is a picture number, which a CQHBitmapCell draws from a
 * strip built in memory by TiraMarcas. The renderer is put on the column after the first display
 * and after each refresh.
 */
#include "vbtelas/venda/QHGridRetiradaCheques.h"

#include <wx/settings.h>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHBitmapCell.h"

CQHGridRetiradaCheques::CQHGridRetiradaCheques(wxWindow* pai, wxWindowID id)
    : CQHGridLista<CQHDadosChequeRecebido>(pai, id, "GridRetiradaCheques", Colunas()) {}

CQHGridRetiradaCheques::~CQHGridRetiradaCheques() { GuardaLayout(); }

const std::vector<ColunaRegistro>& CQHGridRetiradaCheques::Colunas() {
    // The empty title is what AplicaCelulaMarca looks for, so no other column may have one. The
    // positions are the indices used in Texto.
    static const std::vector<ColunaRegistro> colunas = {
        {"", 0, 12, 3, 0},          {"Data", 1, 80, 4, 0},  {"Valor", 2, 100, 2, 0},
        {"N° Cupom", 2, 100, 1, 0}, {"Banco", 0, 50, 3, 0}, {"Agência", 0, 50, 3, 0},
        {"Conta", 0, 50, 3, 0},     {"N° Cheque", 0, 100, 3, 0},
    };
    return colunas;
}

std::string CQHGridRetiradaCheques::Texto(const CQHDadosChequeRecebido& c, bool marcado,
                                          int indice) {
    switch (indice) {
        // The texts "1" and "2" are positions in the strip of DesenhoMarcas, not words to be
        // shown.
        case 0: return marcado ? kMarcado : kDesmarcado;
        case 1: return CQHDataEx(c.GetDataPosicao()).FormataData("/");
        case 2: return FormataValorCasas(2, c.GetVlrRecebido());
        case 3: return std::to_string(c.GetNumeroCOO());
        case 4: return c.GetCodigoBanco();
        case 5: return c.GetNumeroAgencia();
        case 6: return c.GetNumeroConta();
        case 7: return c.GetNumeroCheque();
        default: return {};
    }
}

const std::vector<std::string>& CQHGridRetiradaCheques::DesenhoMarcas() {
    // Each line joins three pieces of 6 characters into one string of 18, and there are 9 lines.
    // TiraMarcas indexes them without a check, so a shorter line or a missing one would be read
    // past its end.
    static const std::vector<std::string> desenho = {
        // unused  marked   not marked
        "......" "......" "......",
        "......" ".....#" "######",
        "......" "....##" "#....#",
        "......" "#..##." "#....#",
        "..##.." "##.#.." "#....#",
        "......" ".###.." "#....#",
        "......" "..#..." "#....#",
        "......" "......" "######",
        "......" "......" "......",
    };
    return desenho;
}

wxImage CQHGridRetiradaCheques::TiraMarcas() {
    const std::vector<std::string>& d = DesenhoMarcas();
    wxImage tira(3 * kLarguraMarca, kAlturaMarca);
    for (int y = 0; y < kAlturaMarca; ++y)
        for (int x = 0; x < 3 * kLarguraMarca; ++x) {
            const bool tinta = d[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
            // White becomes the window colour when the cell loads the strip.
            tira.SetRGB(x, y, tinta ? 0 : 255, tinta ? 0 : 255, tinta ? 0 : 255);
        }
    return tira;
}

void CQHGridRetiradaCheques::OnInitialUpdate() {
    // The base call goes first, since the mark column is searched for among the columns already in
    // the grid.
    CQHGridLista<CQHDadosChequeRecebido>::OnInitialUpdate();
    AplicaCelulaMarca();
}

bool CQHGridRetiradaCheques::AtualizaLinhas() {
    const bool r = CQHGridLista<CQHDadosChequeRecebido>::AtualizaLinhas();
    // Set again on each refresh, so the renderer sits on whichever column now has the empty title.
    AplicaCelulaMarca();
    ForceRefresh();
    return r;
}

void CQHGridRetiradaCheques::AplicaCelulaMarca() {
    for (int w = 0; w < GetNumberCols(); ++w) {
        if (!GetColLabelValue(w).empty()) continue;
        // The 3 matches the number of pictures in the strip. The attribute takes over the renderer
        // and the grid takes over the attribute, so neither is deleted here and both are made anew
        // on each call.
        auto* celula = new CQHBitmapCell(3);
        celula->CarregaBitmap(TiraMarcas());
        auto* atributo = new wxGridCellAttr;
        atributo->SetRenderer(celula);
        atributo->SetReadOnly(true);
        SetColAttr(w, atributo);
    }
}

bool CQHGridRetiradaCheques::TextoRegistro(long registro, int indice, std::string& texto) {
    const CQHDadosChequeRecebido* c = Registro(registro);
    if (!c) return false;
    // No mark list, or one shorter than the cheques, means not marked: with 3 cheques and 2 marks,
    // record 2 fails 2 < 2 and shows "2".
    const bool marcado = m_marcas && static_cast<size_t>(registro) < m_marcas->size() &&
                         (*m_marcas)[static_cast<size_t>(registro)];
    texto = Texto(*c, marcado, indice);
    return true;
}
