/*
 * Draws numeric text split at its decimal comma, reserving a fixed width for the decimals so that
 * the commas of a right-aligned column line up. Calcula works out the pieces and their position
 * from a measuring function alone, without a surface; Draw gives it the cell's rectangle and
 * paints the result, and GetBestSize uses the same width rule. A number that does not fit is
 * replaced by "#" signs, never shown cut.
 */
#include "vbtelas/kit/QHCelulaValor.h"

#include <algorithm>

#include <wx/dc.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHCelulaTexto.h"
#include "vbtelas/kit/QHImagensCelulas.h"
#include "vbtelas/kit/QHMedidasTexto.h"

namespace {

void Separa(const std::string& valor, std::string& inteira, std::string& decimal) {
    // The comma stays with the decimals: "1.234,56" gives "1.234" and ",56". Without a comma the
    // whole text is the integer part.
    const auto virgula = valor.rfind(',');
    inteira = valor.substr(0, virgula);
    decimal = virgula == std::string::npos ? std::string() : valor.substr(virgula);
}

// A text's width in dc's current font, kept once measured.
CQHCelulaValor::MedeTexto MedidaEm(wxDC& dc) {
    // Holds dc by reference, so the function must not outlive it, and it measures with the font dc
    // has at each call.
    return [&dc](const std::string& t) { return CQHMedidasTexto::Largura(dc, TextoParaWx(t)); };
}

}  // namespace

int CQHCelulaValor::LarguraReservada(int casas, const MedeTexto& mede) {
    if (casas <= 0) return 0;
    // Two decimals measure ",D8", whatever digits the value has. substr stops at the string's end,
    // so a larger casas reserves no more than the whole of it.
    static const std::string kReferencia = ",D8888888888";
    return mede(kReferencia.substr(0, static_cast<size_t>(casas) + 1));
}

int CQHCelulaValor::LarguraNecessaria(const std::string& valor, int casas, const MedeTexto& mede) {
    std::string inteira, decimal;
    Separa(valor, inteira, decimal);
    return mede(inteira) + (casas > 0 ? LarguraReservada(casas, mede) : 0);
}

CQHCelulaValor::Desenho CQHCelulaValor::Calcula(const std::string& valor, int casas, int esquerda,
                                                int largura, int alinhamento,
                                                const MedeTexto& mede) {
    Desenho d;
    Separa(valor, d.inteira, d.decimal);
    const int necessaria = LarguraNecessaria(valor, casas, mede);
    // An exact fit already counts as too wide.
    if (necessaria >= largura) {
        d.cerquilhas = true;
        // A width of 30 with a 7 pixel "#" gives 28 / 8 = 3 signs. The 1 added also keeps the
        // divisor above zero, and max stops a negative count from becoming a huge string size.
        const int quantas = std::max(0, (largura - 2) / (mede("#") + 1));
        d.inteira = std::string(quantas, '#');
        d.decimal.clear();
        d.x = esquerda + (largura - mede(d.inteira)) / 2;
        return d;
    }
    // From 10, 100 wide, with 40 for the integer part and 18 reserved, right alignment starts at
    // 52. The integer part ends at 92, as it does for each value that fits with the same casas.
    if (alinhamento == 1)
        d.x = esquerda + (largura - necessaria) / 2;
    else if (alinhamento == 2)
        d.x = esquerda + largura - necessaria;
    else
        d.x = esquerda;
    if (casas <= 0) {
        if (d.decimal.size() > 1) d.decimal.clear();
    } else if (d.decimal.size() > static_cast<size_t>(casas) + 1) {
        // Decimals are cut, not rounded: ",5678" with two decimals becomes ",56". Shorter ones are
        // not padded.
        d.decimal.resize(casas + 1);
    }
    return d;
}

void CQHCelulaValor::Draw(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc,
                          const wxRect& retangulo, int linha, int coluna, bool selecionada) {
    const wxString texto = grade.GetCellValue(linha, coluna);
    int horizontal = 0, vertical = 0;
    atributo.GetAlignment(&horizontal, &vertical);
    const int alinhamento =
        horizontal == wxALIGN_RIGHT ? 2 : (horizontal == wxALIGN_CENTRE ? 1 : 0);
    // The font the image is kept with; colours are set only where the cell
    // is drawn.
    CQHCelulaTexto::FixaFonte(dc, atributo.GetFont());
    std::wstring chave = CQHCelulaTexto::Aparencia(grade, atributo, selecionada);
    if (!chave.empty()) {
        chave += L"|v";
        // The number of decimals belongs in the key because the same text is drawn differently
        // with another m_casas.
        CQHImagensCelulas::AcrescentaTexto(chave, m_casas, alinhamento, texto);
    }
    CQHImagensCelulas::Desenha(dc, retangulo, chave, [&](wxDC& alvo, const wxRect& celula) {
        wxGridCellRenderer::Draw(grade, atributo, alvo, celula, linha, coluna, selecionada);
        // Must come before Calcula, which measures on alvo with the font set here.
        SetTextColoursAndFont(grade, atributo, alvo, selecionada);
        alvo.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        const wxRect r = celula.Deflate(2, 1);
        const Desenho d =
            Calcula(TextoDeWx(texto), m_casas, r.x, r.width, alinhamento, MedidaEm(alvo));
        // The line is centred by height whatever the attribute's vertical alignment.
        const int y = r.y + (r.height - CQHMedidasTexto::AlturaLinha(alvo)) / 2;
        const wxString inteira = TextoParaWx(d.inteira);
        const wxSize extensao = CQHMedidasTexto::Extensao(alvo, inteira);
        CQHCelulaTexto::EscreveLinha(alvo, inteira, wxPoint(d.x, y), extensao);
        if (!d.decimal.empty()) {
            const wxString decimal = TextoParaWx(d.decimal);
            CQHCelulaTexto::EscreveLinha(alvo, decimal, wxPoint(d.x + extensao.GetWidth(), y),
                                         CQHMedidasTexto::Extensao(alvo, decimal));
        }
    });
}

wxSize CQHCelulaValor::GetBestSize(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, int linha,
                                   int coluna) {
    // Set before measuring, since both the width and the line height come from this font.
    dc.SetFont(atributo.GetFont());
    const auto mede = MedidaEm(dc);
    const std::string valor = TextoDeWx(grade.GetCellValue(linha, coluna));
    return wxSize(LarguraNecessaria(valor, m_casas, mede) + 1, CQHMedidasTexto::AlturaLinha(dc));
}
