#include "vbcaixa/telas/VbCaixaFormView.h"

#include <algorithm>
#include <initializer_list>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "vbcaixa/logica/AreaJanela.h"
#include "vbcaixa/logica/DocumentoVenda.h"
#include "vbcaixa/telas/QHGridVendaItem.h"
#include "vbcaixa/telas/QHPictureCtrl.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/cadastros/QHEditLocalES.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHBotaoConsulta.h"
#include "vbtelas/kit/QHDibWnd.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {

using L = LogicaTelaVenda;
using Comandos = CQHControleComandos<CVbCaixaFormView>;

// A read-only field that Tab and Enter pass over.
template <class T>
class SemParada : public T {
public:
    using T::T;
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

// The dialog's size in dialog units; controls are placed in the same units.
constexpr int kLarguraDlg = 519;
constexpr int kAlturaDlg = 300;

template <class W>
W* Coloca(W* controle, wxWindow* pai, int x, int y, int l, int a) {
    controle->SetSize(wxRect(Pos(pai, x, y), Tam(pai, l, a)));
    return controle;
}

wxStaticText* Rotulo(wxWindow* pai, int id, const char* texto, int x, int y, int l, int a,
                     long estilo = 0) {
    return new wxStaticText(pai, id, Wx(texto), Pos(pai, x, y), Tam(pai, l, a),
                            estilo | wxST_NO_AUTORESIZE);
}

area_janela::Retangulo RetanguloDe(const wxWindow* janela) {
    const wxRect r = janela->GetRect();
    return {r.x, r.y, r.width, r.height};
}

// The frame's least client size from its decorations as they are now: at
// most what the display's work area leaves. With `redimensiona` the client
// takes that size; otherwise the frame is only shrunk and moved back where
// it runs past the work area.
void AjustaQuadroNaArea(wxWindow* quadro, const wxSize& desejado, bool redimensiona) {
    const int tela = wxDisplay::GetFromWindow(quadro);
    const wxRect area =
        wxDisplay(tela == wxNOT_FOUND ? 0u : static_cast<unsigned>(tela)).GetClientArea();
    const area_janela::Retangulo retanguloArea{area.x, area.y, area.width, area.height};
    const wxSize decoracao = quadro->GetSize() - quadro->GetClientSize();
    const area_janela::Tamanho cliente = area_janela::ClienteNaArea(
        {desejado.x, desejado.y}, {decoracao.x, decoracao.y}, retanguloArea);
    const wxSize minimo(cliente.largura, cliente.altura);
    if (quadro->GetMinClientSize() != minimo) quadro->SetMinClientSize(minimo);
    if (redimensiona) {
        quadro->SetClientSize(minimo);
        // A screen no larger than the sale screen: the frame takes the
        // work area whole, which a window manager fits with its own title
        // bar and borders (wx may never learn their size).
        if (auto* topo = dynamic_cast<wxTopLevelWindow*>(quadro);
            topo && (minimo.x < desejado.x || minimo.y < desejado.y))
            topo->Maximize();
        return;
    }
    const wxRect r = quadro->GetRect();
    const wxSize fora = quadro->GetClientSize() + decoracao;
    const area_janela::Retangulo atual{r.x, r.y, fora.x, fora.y};
    const area_janela::Retangulo dentro = area_janela::AjustaNaArea(atual, retanguloArea);
    if (dentro == atual) return;
    if (dentro.largura != atual.largura || dentro.altura != atual.altura)
        quadro->SetClientSize(wxSize(std::max(1, dentro.largura - decoracao.x),
                                     std::max(1, dentro.altura - decoracao.y)));
    if (dentro.x != atual.x || dentro.y != atual.y) quadro->Move(dentro.x, dentro.y);
}

}  // namespace

CVbCaixaFormView::CVbCaixaFormView() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    SetControleComandos(std::make_unique<Comandos>(this, L::kTelaAtalhos));
}

CVbCaixaFormView::~CVbCaixaFormView() = default;

DocumentoVenda* CVbCaixaFormView::GetDocumentoVenda() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    if (auto* documento = dynamic_cast<DocumentoVenda*>(GetDocument())) return documento;
    return m_documentoVenda;
}

CQHControleEmissaoCupomFiscal& CVbCaixaFormView::Motor() { return m_logica->Motor(); }

void CVbCaixaFormView::PreparaLogica() {
    if (m_logica || !m_codigo) return;
    if (DocumentoVenda* documento = GetDocumentoVenda())
        m_logica = std::make_unique<LogicaTelaVenda>(*documento, m_codigo->Logica(),
                                                     m_local ? &m_local->Logica() : nullptr);
}

template <class F>
void CVbCaixaFormView::Executa(F&& corpo) {
    PreparaLogica();
    if (!m_logica || !GetDocumentoVenda()) return;
    Protege(std::forward<F>(corpo));
}

void CVbCaixaFormView::CriaControles(wxWindow* f) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    // Made with the controls: finding a font's pixel height is not cheap.
    m_fonteNormal = Arial(22);
    m_fonteNegrito = Arial(22).Bold();
    // Creation order is the tab order.
    m_grid = Coloca(new CQHGridVendaItem(f, L::IDC_GRID), f, 134, 7, 378, 168);
    m_figura = Coloca(new CQHPictureCtrl(f, L::IDC_PICTURE), f, 7, 7, 120, 90);
    m_logo = Coloca(new CQHDibWnd(f, L::IDC_LOGO_FILIAL), f, 7, 102, 120, 90);
    m_logo->SetName("LogoFilial");
    m_status = Rotulo(f, L::IDC_STC_STATUS, "", 134, 179, 378, 14);

    m_produto = new wxRadioButton(f, L::IDC_RAD_PRODUTO, Wx("Produto"), Pos(f, 7, 198),
                                  Tam(f, 60, 15), wxRB_GROUP);
    m_servico = new wxRadioButton(f, L::IDC_RAD_SERVICO, Wx("Serviço"), Pos(f, 70, 198),
                                  Tam(f, 62, 15));
    Rotulo(f, L::IDC_STC_SUBTOTAL, "Subtotal:", 300, 199, 90, 14, wxALIGN_RIGHT);
    m_subtotal = Coloca(new SemParada<CQHEditValor>(f, L::IDC_EDT_SUBTOTAL, wxTE_READONLY), f,
                        395, 196, 117, 17);

    // "Código:" and "Nome:" take the room up to their edits: in the display's
    // font they need it.
    Rotulo(f, L::IDC_STC_CODIGO, "Código:", 6, 220, 38, 14);
    m_codigo = Coloca(new CQHEditProdutoServico(f, L::IDC_EDT_CODIGO), f, 45, 217, 110, 17);
    Rotulo(f, L::IDC_STC_NOME, "Nome:", 160, 220, 32, 14);
    m_nome = Coloca(new SemParada<CQHEdit>(f, L::IDC_EDT_NOME, wxTE_READONLY), f, 192, 217, 320,
                    17);

    Rotulo(f, L::IDC_STC_QUANTIDADE, "Quant:", 7, 240, 36, 14);
    m_quantidade = Coloca(new CQHEditValor(f, L::IDC_EDT_QUANTIDADE), f, 45, 237, 70, 17);
    m_unidade = Coloca(new SemParada<CQHEdit>(f, L::IDC_EDT_UNIDADE, wxTE_READONLY), f, 118, 237,
                       37, 17);
    Rotulo(f, L::IDC_STC_VLR_UNITARIO, "Vlr. Unit.:", 300, 240, 90, 14, wxALIGN_RIGHT);
    m_valorUnitario = Coloca(
        new SemParada<CQHEditValor>(f, L::IDC_EDT_VLR_UNITARIO, wxTE_READONLY), f, 395, 237, 117, 17);

    Rotulo(f, L::IDC_STC_DESCONTO, "Desc. Unit.:", 300, 260, 90, 14, wxALIGN_RIGHT);
    m_desconto = Coloca(new CQHEditValor(f, L::IDC_EDT_DESCONTO), f, 395, 257, 90, 17);
    m_percentual = new wxCheckBox(f, L::IDC_CHK_PERCENTUAL, Wx("%"), Pos(f, 488, 257),
                                  Tam(f, 24, 17));

    m_rotuloLocal = Rotulo(f, L::IDC_STC_LOCAL, "Local:", 7, 260, 36, 14);
    m_local = Coloca(new CQHEditLocalES(f, L::IDC_EDT_LOCAL), f, 45, 257, 110, 17);
    // The location's name, filled by the edit; never a placeholder.
    m_nomeLocal = Rotulo(f, L::IDC_STC_NOME_LOCAL, "", 160, 260, 135, 14);
    // Hidden until a start of the document finds the till asks for them.
    for (wxWindow* j : std::initializer_list<wxWindow*>{m_rotuloLocal, m_local, m_nomeLocal})
        j->Hide();

    m_vender = new wxButton(f, L::IDC_BTN_VENDER, Wx("Vender"), Pos(f, 262, 279), Tam(f, 70, 18));
    m_painel = new wxButton(f, L::IDC_BTN_PAINEL_CONTROLE, Wx("Painel de Controle"),
                            Pos(f, 336, 279), Tam(f, 100, 18));
    m_menuFiscal = new wxButton(f, L::IDC_BTN_MENU_FISCAL, Wx("Menu Fiscal"), Pos(f, 440, 279),
                                Tam(f, 72, 18));

    // The tab order runs quantity, unit, unit value, code: Enter after the
    // quantity lands on the code, as the quantity key comes first.
    m_codigo->MoveAfterInTabOrder(m_valorUnitario);

    PreparaLogica();

    // The form's own update comes before its controls' (at idle and in a
    // recursive update): the commands' states are worked out once for them.
    f->Bind(
        wxEVT_UPDATE_UI,
        [this, f](wxUpdateUIEvent& e) {
            if (e.GetEventObject() == f && m_logica) m_logica->NovaAtualizacao();
            e.Skip();
        },
        f->GetId());
    m_vender->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnVender(); });
    m_painel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnPainelControle(); });
    m_menuFiscal->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnMenuFiscal(); });
    for (wxRadioButton* r : {m_produto, m_servico})
        r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAlteraTipoProduto(); });
    // Ahead of the edit's own filter, which drops a letter without a word.
    m_quantidade->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
        const int caractere = e.GetUnicodeKey() != WXK_NONE ? static_cast<int>(e.GetUnicodeKey())
                                                            : e.GetKeyCode();
        bool aceito = true;
        const bool atalho = (e.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT)) != 0;
        if (!atalho && caractere >= 32 && m_logica)
            Executa([&] { aceito = m_logica->AceitaCaractereQuantidade(caractere); });
        if (aceito) e.Skip();
    });
    m_codigo->Bind(EVT_QH_EDIT_SAIU, [this](wxCommandEvent& e) {
        e.Skip();
        OnKillfocusEdtCodigo();
    });
    f->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        m_ancoras.Refresh();
        DistribuiPecas();
        // The edits moved without a move event of their own when the frame
        // was refitted from its size event: their look-up buttons follow.
        for (CQHEditConsulta* edit : {static_cast<CQHEditConsulta*>(m_codigo),
                                      static_cast<CQHEditConsulta*>(m_local)})
            if (edit && edit->GetBotao()) edit->GetBotao()->AtualizaPosicao();
    });
    OnInitialUpdate();
}

void CVbCaixaFormView::OnInitialUpdate() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    wxWindow* f = GetFormulario();
    if (!f) return;
    // The form at the dialog's size; its window fits it and never gets
    // smaller than that, or than what the screen's work area leaves: on a
    // small screen the anchored controls then close up instead of running
    // off its right edge.
    const wxSize tamanho = Tam(f, kLarguraDlg, kAlturaDlg);
    f->SetSize(tamanho);
    if (wxWindow* quadro = f->GetParent(); quadro && quadro->IsTopLevel()) {
        AjustaQuadroNaArea(quadro, tamanho, true);
        // A window manager adds its title bar and borders only once the
        // frame shows: the frame is fitted again with them, so that its
        // status bar stays on the screen.
        if (!m_quadroVigiado) {
            m_quadroVigiado = true;
            quadro->Bind(wxEVT_SIZE, [quadro, tamanho](wxSizeEvent& e) {
                e.Skip();
                AjustaQuadroNaArea(quadro, tamanho, false);
            });

        }
    }
    m_status->SetLabel(wxString());
    m_grid->OnInitialUpdate();
    AlterarTipoFonte();
    SetAnchors();
    ModificarEstilos();
    m_figura->CarregaRecurso("PNG");
}

void CVbCaixaFormView::AlterarTipoFonte() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    m_subtotal->GetParent()->FindWindow(L::IDC_STC_SUBTOTAL)->SetFont(m_fonteNegrito);
    m_subtotal->SetFont(m_fonteNegrito);
    wxWindow* f = GetFormulario();
    for (int id : {L::IDC_STC_STATUS, L::IDC_RAD_PRODUTO, L::IDC_RAD_SERVICO, L::IDC_STC_NOME,
                   L::IDC_EDT_NOME, L::IDC_STC_CODIGO, L::IDC_EDT_CODIGO, L::IDC_STC_QUANTIDADE,
                   L::IDC_EDT_QUANTIDADE, L::IDC_EDT_UNIDADE, L::IDC_STC_VLR_UNITARIO,
                   L::IDC_EDT_VLR_UNITARIO, L::IDC_STC_DESCONTO, L::IDC_EDT_DESCONTO,
                   L::IDC_CHK_PERCENTUAL, L::IDC_STC_LOCAL, L::IDC_EDT_LOCAL, L::IDC_STC_NOME_LOCAL})
        if (wxWindow* j = f->FindWindow(id)) j->SetFont(m_fonteNormal);
}

void CVbCaixaFormView::SetAnchors() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    m_ancoras.Reset();
    m_ancoras.SetParent(GetFormulario());
    using A = CQHDlgAnchors;
    // The picture column, grid, status line and location's name are laid
    // out apart (DistribuiPecas).
    m_desenho = {RetanguloDe(m_figura), RetanguloDe(m_logo), RetanguloDe(m_grid),
                 RetanguloDe(m_status), RetanguloDe(m_nomeLocal)};
    const wxRect forma = CQHDlgAnchors::ReferenciaDe(GetFormulario());
    m_desenhoForma = {forma.width, forma.height};
    m_ancoras.SetAnchor(L::IDC_EDT_NOME, A::ANCORA_ESQUERDA | A::ANCORA_BASE | A::ANCORA_DIREITA);
    for (int id : {L::IDC_RAD_PRODUTO, L::IDC_RAD_SERVICO, L::IDC_STC_NOME, L::IDC_STC_CODIGO,
                   L::IDC_EDT_CODIGO, L::IDC_STC_QUANTIDADE, L::IDC_EDT_QUANTIDADE,
                   L::IDC_EDT_UNIDADE, L::IDC_STC_LOCAL, L::IDC_EDT_LOCAL})
        m_ancoras.SetAnchor(id, A::ANCORA_BASE);
    for (int id : {L::IDC_STC_SUBTOTAL, L::IDC_EDT_SUBTOTAL, L::IDC_STC_VLR_UNITARIO,
                   L::IDC_EDT_VLR_UNITARIO, L::IDC_STC_DESCONTO, L::IDC_EDT_DESCONTO,
                   L::IDC_CHK_PERCENTUAL, L::IDC_BTN_VENDER, L::IDC_BTN_PAINEL_CONTROLE,
                   L::IDC_BTN_MENU_FISCAL})
        m_ancoras.SetAnchor(id, A::ANCORA_BASE | A::ANCORA_DIREITA);
}

void CVbCaixaFormView::DistribuiPecas() {
    wxWindow* f = GetFormulario();
    if (!f || m_desenhoForma.largura <= 0) return;
    const wxRect forma = CQHDlgAnchors::ReferenciaDe(f);
    const distribuicao_venda::Pecas p = distribuicao_venda::Distribui(
        m_desenho, m_desenhoForma, {forma.width, forma.height}, RetanguloDe(m_vender));
    auto coloca = [](wxWindow* j, const area_janela::Retangulo& r) {
        const wxRect novo(r.x, r.y, r.largura, r.altura);
        if (j->GetRect() != novo) j->SetSize(novo);
    };
    coloca(m_figura, p.figura);
    coloca(m_logo, p.logo);
    coloca(m_grid, p.grade);
    coloca(m_status, p.status);
    coloca(m_nomeLocal, p.nomeLocal);
}

void CVbCaixaFormView::ModificarEstilos() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    // Read-only and out of the tab order from creation (SemParada); the
    // colours of the read-only and coloured fields.
    const wxColour janela = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_nome->SetForegroundColour(wxColour(255, 0, 0));
    m_subtotal->SetForegroundColour(wxColour(0, 0, 255));
    m_desconto->SetForegroundColour(wxColour(0, 150, 0));
    for (wxWindow* j : std::initializer_list<wxWindow*>{m_nome, m_subtotal, m_desconto,
                                                        m_valorUnitario, m_unidade})
        j->SetBackgroundColour(janela);
}

void CVbCaixaFormView::OnInicializa() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    PreparaLogica();
    CQHZVVelmoFormView::OnInicializa();
    Executa([&] {
        CQHControleEmissaoCupomFiscal& motor = Motor();
        // A start-up that failed closes the till: before its engine came up
        // (printer off, another printer) it has no data to show; after (the
        // card manager not running, a refused check) a pending sale is left
        // for the next start, as its recovery's messages would let the close
        // delete the document and the frame under them.
        if (!motor.EstaInicializado() || !GetDocumentoVenda()->GetPodeEmitirCupomFiscal()) return;
        const std::string empresa = motor.GetEmpresa();
        const uint32_t usuario = motor.GetUsuario();
        const int32_t sessao = motor.GetNumeroSessao();
        m_grid->Inicializa(empresa, usuario, sessao);
        m_grid->SetConexoes(motor.GetConexoes());
        m_grid->SetSelecionarAoDigitar(false);
        m_grid->SetCupom(motor.GetDadosCupomFiscal());
        m_logo->SetBitmap(GetDocumentoVenda()->GetNomeArquivoLogoFilial());
        m_produto->SetValue(true);
        m_servico->SetValue(false);
        struct Valor {
            CQHEditValor* edit;
            int inteiros;
            int decimais;
        };
        for (const Valor& v : {Valor{m_subtotal, 9, 2},
                               Valor{m_quantidade, L::kInteirosQuantidade, L::kCasasQuantidade},
                               Valor{m_valorUnitario, 6, 2}, Valor{m_desconto, 9, 2}}) {
            v.edit->SetPodeNegativo(false);
            v.edit->SetExcederDecimais(false);
            v.edit->SetInteiros(v.inteiros);
            v.edit->SetDecimais(v.decimais);
        }
        // A quantity typed past the field's integer digits is refused as too
        // large, not read as decimals.
        m_quantidade->Valor().SetTransbordarDecimais(false);
        m_codigo->SetConexoes(motor.GetConexoes());
        m_codigo->Inicializa(empresa, usuario, sessao);
        m_codigo->SetCriaBotao(false);
        m_codigo->SetTipoProdutoServico('P');
        m_codigo->SetUsaBalanca(true);
        m_codigo->SetPonteiroTabelaPreco(0);
        if (motor.GetAcessoECFInicializado() && motor.GetDadosFilial())
            m_codigo->SetPonteiroFilial(motor.GetDadosFilial()->GetPonteiroFilial());
        AtualizaTabelaPrecoEditProdutoServico();
        if (m_logica->IniciaLocalLote()) {
            m_local->SetCriaBotao(false);
            m_local->SetConexoes(motor.GetConexoes());
            m_local->Inicializa(empresa, usuario, sessao);
            m_local->SetStatic(L::IDC_STC_NOME_LOCAL);
            if (const CQHDadosMestreFilial* filial = motor.GetDadosMestreFilial())
                m_local->SetPonteiroFilial(filial->GetPonteiroFilial());
        } else {
            m_local->Finaliza();
        }
        MostraLocal();
        LimpaCampos(false);
        motor.SetWndAtual(GetFrame() ? static_cast<wxWindow*>(GetFrame()) : GetFormulario());
        if (motor.GetOperacaoExecutada() == CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado)
            RecuperacaoCupomFiscal();
        m_grid->ForceRefresh();
    });
}

void CVbCaixaFormView::OnInclusao() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    CQHZVVelmoFormView::OnInclusao();
    LimpaCampos(true);
}

void CVbCaixaFormView::MostraLocal() {
    const bool visivel = m_logica->LocalLoteVisivel();
    for (wxWindow* j : std::initializer_list<wxWindow*>{m_rotuloLocal, m_local, m_nomeLocal})
        j->Show(visivel);
    if (!visivel) m_nomeLocal->SetLabel(wxString());
    m_local->Enable(m_logica->LocalHabilitado());
}

void CVbCaixaFormView::MostraItem() {
    m_codigo->Aplica();
    if (m_logica->LocalLoteVisivel()) {
        m_local->Aplica();
        m_nomeLocal->SetLabel(Wx(m_local->Logica().GetTextoRotulo()));
        m_local->Enable(m_logica->LocalHabilitado());
    }
    m_produto->SetValue(!m_logica->Servico());
    m_servico->SetValue(m_logica->Servico());
    m_quantidade->SetDecimais(m_logica->GetCasasQuantidade());
    m_quantidade->SetValor(m_logica->GetQuantidade());
    m_valorUnitario->SetDecimais(m_logica->GetCasasValorUnitario());
    m_valorUnitario->SetValor(m_logica->GetValorUnitario());
    m_desconto->SetValor(m_logica->GetDescontoUnitario());
    m_percentual->SetValue(m_logica->GetPercentual());
    m_nome->SetText(m_logica->GetNome());
    m_unidade->SetText(m_logica->GetUnidade());
}

void CVbCaixaFormView::ColetaItem() {
    m_codigo->Sincroniza();
    if (m_logica->LocalLoteVisivel()) m_local->Sincroniza();
    m_logica->SetQuantidade(m_quantidade->GetValor());
    m_logica->SetDescontoUnitario(m_desconto->GetValor());
    m_logica->SetPercentual(m_percentual->GetValue());
}

void CVbCaixaFormView::MostraTotais() {
    m_subtotal->SetValor(m_logica->GetSubtotal());
    // The status line is laid out and drawn again only when it changes: it
    // stays the same from one item to the next.
    const wxColour cor = m_logica->StatusOcioso() ? wxColour(255, 0, 0) : *wxBLACK;
    if (m_status->GetForegroundColour() != cor) m_status->SetForegroundColour(cor);
    const wxString status = Wx(m_logica->GetLinhaStatus());
    if (m_status->GetLabel() != status) m_status->SetLabel(status);
}

void CVbCaixaFormView::FocoEm(int controle) {
    if (wxWindow* f = GetFormulario())
        if (wxWindow* j = f->FindWindow(controle)) j->SetFocus();
}

void CVbCaixaFormView::FocoAlvo() { FocoEm(m_logica->ControleFocoAlvo()); }

void CVbCaixaFormView::LimpaCampos(bool recarregar) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        LimpaCampos();
        m_logica->LimpaCampos(false);
        MostraItem();
        MostraTotais();
        FocoAlvo();
        if (recarregar && Motor().EstaInicializado()) {
            m_logica->LimpaCampos(true);
            MostraItem();
        }
    });
}

void CVbCaixaFormView::LimpaItem() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        m_logica->LimpaItem();
        MostraItem();
    });
}

void CVbCaixaFormView::AtualizaTabelaPrecoEditProdutoServico() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] { m_logica->AtualizaTabelaPrecoEditProdutoServico(); });
}

void CVbCaixaFormView::OnAlteraTipoProduto() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        ColetaItem();
        m_logica->AlteraTipoProduto(m_servico->GetValue() ? 'S' : 'P');
        MostraItem();
    });
}

void CVbCaixaFormView::TrocaRadioBox() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        ColetaItem();
        m_logica->TrocaRadioBox(m_servico->IsEnabled());
        MostraItem();
    });
}

void CVbCaixaFormView::MarcaCheckBox() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        ColetaItem();
        m_logica->MarcaCheckBox();
        MostraItem();
    });
}

void CVbCaixaFormView::OnKillfocusEdtCodigo() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    // The engine's own windows take the focus while an item is sold.
    if (m_vendendo) return;
    // The item's fields show the product and are cleared by the sale before
    // the screen is painted again: they go to the toolkit once, at the end.
    CQHEdit::Adiamento adiamento;
    bool vender = false;
    Executa([&] {
        ColetaItem();
        vender = m_logica->SaiuDoCodigo(m_desconto->IsEnabled());
        MostraItem();
    });
    if (vender) OnClickedBtnVender();
}

void CVbCaixaFormView::OnClickedBtnVender() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    if (m_vendendo || !m_vender || !m_vender->IsEnabled()) return;
    m_vendendo = true;
    Executa([&] {
        ColetaItem();
        const L::ResultadoVenda r = m_logica->Vender();
        if (r == L::ResultadoVenda::BalancaRecusada) return;
        if (r == L::ResultadoVenda::QuantidadeRecusada) {
            MostraItem();
            SetFocusQuantidade();
            return;
        }
        if (r == L::ResultadoVenda::Recusado) SetFocoAposConsistencia();
        MostraTotais();
        MostraItem();
        FocoAlvo();
        m_grid->AdicionaLinha();
    });
    m_vendendo = false;
}

void CVbCaixaFormView::SetFocoAposConsistencia() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] { FocoEm(m_logica->ControleFocoAposConsistencia()); });
}

void CVbCaixaFormView::AtualizaTotais() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        m_logica->AtualizaTotais();
        MostraTotais();
    });
}

void CVbCaixaFormView::RetornoControleTela(int) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        switch (Motor().GetOperacaoExecutada()) {
            case CQHControleEmissaoCupomFiscal::OperacaoCupomFinalizado:
            case CQHControleEmissaoCupomFiscal::OperacaoCupomCancelado:
            case CQHControleEmissaoCupomFiscal::OperacaoReservaPVDAVConcluida:
                m_grid->Limpar();
                LimpaCampos(true);
                m_grid->OnCarregarArray();
                break;
            default:
                m_grid->OnCarregarArray();
                m_logica->AtualizaTotais();
                MostraTotais();
                break;
        }
        FocoAlvo();
    });
}

void CVbCaixaFormView::RecuperacaoCupomFiscal() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    Executa([&] {
        m_logica->MostraRecuperacao();
        MostraItem();
        MostraTotais();
        m_grid->OnCarregarArray();
        Motor().RecuperacaoCupomFiscal();
        RetornoControleTela();
    });
}

void CVbCaixaFormView::OnClickedBtnPainelControle() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    if (!m_painel || !m_painel->IsEnabled()) return;
    Executa([&] {
        Motor().AcionaAtividade(CQHControleEmissaoCupomFiscal::AtividadePainelControle);
        RetornoControleTela();
        if (Motor().GetOperacaoExecutada() == CQHControleEmissaoCupomFiscal::OperacaoTrocaOperador)
            GetDocumentoVenda()->TrocaOperador();
        AtualizaTabelaPrecoEditProdutoServico();
    });
}

void CVbCaixaFormView::OnClickedBtnMenuFiscal() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    if (!m_menuFiscal || !m_menuFiscal->IsEnabled()) return;
    Executa([&] {
        CQHControleEmissaoCupomFiscal& motor = Motor();
        ContextoTela contexto;
        contexto.pai = GetFrame();
        contexto.empresa = motor.GetEmpresa();
        contexto.usuario = motor.GetUsuario();
        contexto.sessao = motor.GetNumeroSessao();
        contexto.conexoes = motor.GetConexoes();
        // The menu works on the printer the till holds open.
        contexto.acessoECF = motor.GetAcessoECF();
        CFabricaTelas::AbreOuAvisa(IDD_MENU_FISCAL, contexto);
        // Back to the sale's field, so the next keys are not lost.
        FocoAlvo();
    });
}

void CVbCaixaFormView::SetFocusQuantidade() { FocoEm(L::IDC_EDT_QUANTIDADE); }

void CVbCaixaFormView::OnCancelar() {
    if (!m_logica || wxWindow::FindFocus() != m_quantidade) return;
    Executa([&] {
        m_logica->LimpaQuantidade();
        m_quantidade->SetValor(m_logica->GetQuantidade());
        m_quantidade->SelectAll();
    });
}
void CVbCaixaFormView::SetFocusDesconto() { FocoEm(L::IDC_EDT_DESCONTO); }

long CVbCaixaFormView::AssociaComandos(CQHControleComandosBase* base) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    PreparaLogica();
    if (!m_logica) return 0;
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(Motor().GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    using V = CVbCaixaFormView;
    comandos->AssociaComando(43, L::IDC_CHK_PERCENTUAL, &V::MarcaCheckBox);
    comandos->AssociaComando(46, L::IDC_RAD_SERVICO, &V::TrocaRadioBox);
    comandos->AssociaComando(45, L::IDC_BTN_MENU_FISCAL, &V::OnClickedBtnMenuFiscal);
    comandos->AssociaComando(44, L::IDC_BTN_PAINEL_CONTROLE, &V::OnClickedBtnPainelControle);
    comandos->AssociaComando(3, L::IDC_BTN_VENDER, &V::OnClickedBtnVender);
    comandos->AssociaComando(47, L::IDC_EDT_QUANTIDADE, &V::SetFocusQuantidade);
    comandos->AssociaComando(48, L::IDC_EDT_DESCONTO, &V::SetFocusDesconto);
    return 0;
}

bool CVbCaixaFormView::AtualizaControle(wxUpdateUIEvent& evento) {
    if (CQHZVVelmoFormView::AtualizaControle(evento)) return true;
    if (L::IndiceDecidido(evento.GetId()) < 0) return false;
    PreparaLogica();
    if (!m_logica) {
        evento.Enable(false);
        return true;
    }
    bool habilitado = false;
    Protege([&] { habilitado = m_logica->HabilitadoNaAtualizacao(evento.GetId()); });
    evento.Enable(habilitado);
    return true;
}
