#include "vbcaixa/telas/QHGridVendaItem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <wx/dcclient.h>
#include <wx/font.h>

#include "vbnucleo/base/QHTrace.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHCelulaValor.h"
#include "vbtelas/kit/QHMedidasTexto.h"
#include "vbtelas/kit/QHProvedorAtributos.h"

namespace {

// Even rows of the grid (numbered from 1) get a light grey interior; the
// column styles and titles the kit keeps in the provider stay as they are.
class ProvedorLinhasAlternadas : public CQHProvedorAtributos {
public:
    wxGridCellAttr* GetAttr(int linha, int coluna, wxGridCellAttr::wxAttrKind tipo) const override {
        wxGridCellAttr* base = CQHProvedorAtributos::GetAttr(linha, coluna, tipo);
        if ((linha + 1) % 2 != 0) return base;
        wxGridCellAttr* a = base ? base->Clone() : new wxGridCellAttr;
        if (base) base->DecRef();
        a->SetBackgroundColour(wxColour(200, 200, 200));
        return a;
    }
};

wxFont Arial(double pontos) {
    wxFont fonte(wxFontInfo(10).FaceName("arial").Family(wxFONTFAMILY_SWISS));
    fonte.SetFractionalPointSize(pontos);
    return fonte;
}

}  // namespace

CQHGridVendaItem::CQHGridVendaItem(wxWindow* pai, wxWindowID id, const wxPoint& posicao,
                                   const wxSize& tamanho)
    : CQHGridConsulta(pai, id, posicao, tamanho) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    GetTable()->SetAttrProvider(new ProvedorLinhasAlternadas);
    SetGridID("GridVendaItem");
    // Each paint of the cells starts with no row worked out.
    GetGridWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
        ++m_pinturas;
        e.Skip();
    });
    // The engine also sells without the screen: a pre-sale's or DAV's
    // items go into the coupon while its dialogs are open. The grid follows
    // the coupon's lines at each idle moment, modal dialogs' loops included,
    // as it follows the typed ones.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
        e.Skip();
        try {
            if (m_modelo.GetCupom() && GetNumeroLinhas() != m_modelo.GetQuantidadeLinhas())
                AdicionaLinha();
        } catch (const std::exception& erro) {
            GravaTrace("CQHGridVendaItem idle: %s\n", erro.what());
        }
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        m_acrescentando = false;
        try {
            AtualizaLeiaute();
            Refresh();
        } catch (const std::exception&) {
            // A layout that cannot be computed keeps the previous one.
        }
    });
}

CQHGridVendaItem::~CQHGridVendaItem() { GuardaLayout(); }

void CQHGridVendaItem::OnInitialUpdate() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    SetTipoSelecao(GetTipoSelecaoGrid());
    SetPodeMoverColunas(false);
    SetPodeMudarTamanhoColunas(true);
    SetMostraLinha(0);
    SetNumeroColunas(ModeloGridVendaItem::kColunas);
    CQHGridConsulta::OnInitialUpdate();
    DefineNumeroLinhas(0);
    m_modelo.SetConexoes(GetConexoes());
    AtualizaLeiaute();
}

void CQHGridVendaItem::GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) {
    if (indice >= static_cast<unsigned long>(ModeloGridVendaItem::kColunas)) return;
    const ModeloGridVendaItem::Coluna& c = ModeloGridVendaItem::GetColuna(static_cast<int>(indice));
    info.Titulo = c.titulo;
    info.Alinhamento = c.alinhamento;
    info.Largura = c.largura;
    info.Tipo = c.tipo;
    if (c.tipo == 6) info.CasasDecimais = static_cast<int32_t>(c.ultimo);
}

bool CQHGridVendaItem::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    if (CQHGridConsulta::OnLoadCellStyle(linha, coluna, estilo)) return true;
    // Between two loads the grid and the coupon disagree: nothing is drawn.
    if (GetNumeroLinhas() != m_modelo.GetQuantidadeLinhas()) return true;
    if (linha <= 0 || coluna <= 0) return true;
    const int indice = GetIndiceColuna(GetGridCore()->GetTituloColuna(coluna));
    if (indice < 0 || indice >= ModeloGridVendaItem::kColunas) return true;
    estilo.DefineValorCelula(LinhaApresentada(linha).celula[indice]);
    return true;
}

const ModeloGridVendaItem::Linha& CQHGridVendaItem::LinhaApresentada(int linha) {
    // The update region is set only while the window paints; between two
    // paints the coupon may change behind the grid's back.
    const bool pintando = !GetGridWindow()->GetUpdateRegion().IsEmpty();
    if (pintando && linha == m_linhaApresentada && m_pinturaLinha == m_pinturas) return m_linha;
    m_linhaApresentada = -1;
    m_modelo.SetConexoes(GetConexoes());
    m_linha = m_modelo.Apresenta(GetIDLinha(static_cast<unsigned long>(linha)), GetNumeroLinhas());
    if (pintando) {
        m_linhaApresentada = linha;
        m_pinturaLinha = m_pinturas;
    }
    return m_linha;
}

void CQHGridVendaItem::Limpar() { Reset(true); }

bool CQHGridVendaItem::OnCarregarArray() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Limpar();
    return AdicionaLinha();
}

bool CQHGridVendaItem::AdicionaLinha() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    const int antes = GetNumeroLinhas();
    const int linhas = m_modelo.GetQuantidadeLinhas();
    if (linhas > antes && GetClientSize() == m_tamanhoLeiaute &&
        !m_modelo.TemLinhaTotalCupom(antes)) {
        // A sale appends its entries; the rows shown keep their texts. wx
        // would redraw the whole grid for rows appended: only they are
        // redrawn, unless the window's size changed meanwhile.
        m_acrescentando = true;
        DefineNumeroLinhas(linhas);
        const bool soAcrescentou = m_acrescentando;
        m_acrescentando = false;
        MakeCellVisible(linhas - 1, 0);
        if (soAcrescentou)
            RefreshBlock(antes, 0, linhas - 1, GetNumberCols() - 1);
        else
            Refresh();
        return true;
    }
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(linhas);
    if (linhas > 0) MakeCellVisible(linhas - 1, 0);
    AtualizaLeiaute();
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
    return true;
}

void CQHGridVendaItem::Refresh(bool apagar, const wxRect* area) {
    if (m_acrescentando && area == nullptr) return;
    CQHGridConsulta::Refresh(apagar, area);
}

void CQHGridVendaItem::AtualizaLeiaute() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    const wxSize t = GetClientSize();
    ModeloGridVendaItem::Leiaute l =
        ModeloGridVendaItem::CalculaLeiaute(t.GetWidth(), t.GetHeight());
    // The largest quantity the field takes shows whole, never as "#", and a
    // bar code whole. The quantity is measured as its value cell draws it:
    // the room of the column's decimals kept beside the integer part.
    const wxFont fonteCelula = Arial(l.fonteCelula);
    wxClientDC dc(GetGridWindow());
    dc.SetFont(fonteCelula);
    const CQHCelulaValor::MedeTexto mede = [&dc](const std::string& t) {
        return CQHMedidasTexto::Largura(dc, TextoParaWx(t));
    };
    const int quantidade = CQHCelulaValor::LarguraNecessaria(
        ModeloGridVendaItem::TextoQuantidadeMaxima(),
        static_cast<int>(ModeloGridVendaItem::GetColuna(ModeloGridVendaItem::kColunaQuantidade).ultimo),
        mede);
    ModeloGridVendaItem::GarantaLargura(l, ModeloGridVendaItem::kColunaQuantidade, quantidade + 8);
    ModeloGridVendaItem::GarantaLargura(l, ModeloGridVendaItem::kColunaCodigo,
                                        mede(ModeloGridVendaItem::TextoCodigoMaximo()) + 8);
    if (l.fonteCelula != m_fonteCelula) SetDefaultCellFont(Arial(l.fonteCelula));
    if (l.fonteCabecalho != m_fonteCabecalho) SetLabelFont(Arial(l.fonteCabecalho));
    m_fonteCelula = l.fonteCelula;
    m_fonteCabecalho = l.fonteCabecalho;
    // Rows and header at least as tall as their fonts need.
    const int altura = std::max(l.n, static_cast<int>(l.fonteCelula * 4 / 3) + 6);
    SetColLabelSize(altura);
    SetDefaultRowSize(altura, true);
    for (int c = 0; c < GetNumberCols() && c < ModeloGridVendaItem::kColunas; ++c)
        SetColSize(GetColAt(c), l.larguras[c]);
    m_tamanhoLeiaute = t;
}
