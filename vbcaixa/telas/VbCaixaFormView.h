#pragma once
// CVbCaixaFormView: the sale screen, the till's only view (dialog 101 built
// in code). The cashier types or scans a code, a quantity and optionally a
// unit discount and presses "Vender"; the item goes to the document's
// engine and the item grid, subtotal and status line follow. The fields and
// rules live in LogicaTelaVenda; this class moves them to and from the
// controls. The document is the view's wx document when it implements
// DocumentoVenda (the till's document does), else the one given.

#include <memory>

#include <wx/font.h>

#include "framework/QHZVVelmoFormView.h"
#include "vbcaixa/logica/DistribuicaoTelaVenda.h"
#include "vbcaixa/logica/LogicaTelaVenda.h"
#include "vbtelas/kit/QHDlgAnchors.h"

class CQHDibWnd;
class CQHEdit;
class CQHEditLocalES;
class CQHEditProdutoServico;
class CQHEditValor;
class CQHGridVendaItem;
class CQHPictureCtrl;
class DocumentoVenda;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;

class CVbCaixaFormView : public CQHZVVelmoFormView {
public:
    CVbCaixaFormView();
    ~CVbCaixaFormView() override;

    // Tests and programs whose wx document is not the sale document.
    void SetDocumentoVenda(DocumentoVenda* documento) { m_documentoVenda = documento; }
    DocumentoVenda* GetDocumentoVenda();

    // Once the controls exist: grid kit, fonts, anchors, styles, picture.
    void OnInitialUpdate();

    // The view interface.
    void OnInicializa() override;
    void OnInclusao() override;

    using CQHZVVelmoFormView::LimpaCampos;
    void LimpaCampos(bool recarregar);
    void LimpaItem();
    void OnKillfocusEdtCodigo();
    void OnClickedBtnVender();
    void SetFocoAposConsistencia();
    void OnAlteraTipoProduto();
    void AtualizaTotais();
    void RecuperacaoCupomFiscal();
    void RetornoControleTela(int parametro = 0);
    void TrocaRadioBox();
    void MarcaCheckBox();
    void AtualizaTabelaPrecoEditProdutoServico();
    void OnClickedBtnPainelControle();
    void OnClickedBtnMenuFiscal();
    void SetFocusQuantidade();
    void SetFocusDesconto();
    void AlterarTipoFonte();
    void SetAnchors();
    void ModificarEstilos();
    // Lays out the picture column, grid, status line and location's name for
    // the form's size.
    void DistribuiPecas();

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    // The command updates of 1014, 1015, 1012, 1019, 1004, 1002, 1016, 1018.
    bool AtualizaControle(wxUpdateUIEvent& evento) override;
    // Esc on the sale screen clears the quantity field while it has the
    // focus, and does nothing elsewhere.
    void OnCancelar() override;
    bool AdiaFormularioAteMostrar() const override { return true; }

    LogicaTelaVenda* GetLogica() const { return m_logica.get(); }
    CQHGridVendaItem* GetGrid() const { return m_grid; }
    CQHEditProdutoServico* GetEditCodigo() const { return m_codigo; }
    CQHPictureCtrl* GetFigura() const { return m_figura; }

protected:
    void CriaControles(wxWindow* formulario) override;

private:
    CQHControleEmissaoCupomFiscal& Motor();
    // The logic over the code edit and the document, once both exist.
    void PreparaLogica();
    // The fields from the logic, and what the cashier typed into it.
    void MostraItem();
    void ColetaItem();
    void MostraTotais();
    // The location controls shown or hidden, and the edit enabled, as the
    // logic says.
    void MostraLocal();
    void FocoEm(int controle);
    void FocoAlvo();
    // Runs a handler; what it throws is reported and the till goes on.
    template <class F>
    void Executa(F&& corpo);

    DocumentoVenda* m_documentoVenda = nullptr;
    std::unique_ptr<LogicaTelaVenda> m_logica;
    CQHDlgAnchors m_ancoras;
    // The picture column, grid, status line and location's name as
    // designed, and the form's area then: they are laid out apart from the
    // anchors (DistribuiPecas).
    distribuicao_venda::Pecas m_desenho;
    area_janela::Tamanho m_desenhoForma;
    wxFont m_fonteNormal;
    wxFont m_fonteNegrito;
    bool m_vendendo = false;
    bool m_quadroVigiado = false;  // the frame's sizes are watched

    // Controls of the form (children of the form panel).
    CQHGridVendaItem* m_grid = nullptr;
    CQHPictureCtrl* m_figura = nullptr;
    CQHDibWnd* m_logo = nullptr;
    wxStaticText* m_status = nullptr;
    wxRadioButton* m_produto = nullptr;
    wxRadioButton* m_servico = nullptr;
    CQHEditValor* m_subtotal = nullptr;
    CQHEdit* m_nome = nullptr;
    CQHEditValor* m_quantidade = nullptr;
    CQHEdit* m_unidade = nullptr;
    CQHEditValor* m_valorUnitario = nullptr;
    CQHEditProdutoServico* m_codigo = nullptr;
    CQHEditValor* m_desconto = nullptr;
    wxCheckBox* m_percentual = nullptr;
    wxStaticText* m_rotuloLocal = nullptr;
    CQHEditLocalES* m_local = nullptr;
    wxStaticText* m_nomeLocal = nullptr;
    wxButton* m_vender = nullptr;
    wxButton* m_painel = nullptr;
    wxButton* m_menuFiscal = nullptr;
};
