#pragma once
// CFormViewPVDAV: the entry form of one pre-sale or DAV, the lower pane of
// the program's window: header (branch, salesperson, client, price tables,
// message), totals, the item row and item grid, payment and save. The rules
// sit in davcomum/logica (enabling, save chain, item refusals, the row's
// item); this class puts them on the controls.

#include <cstdint>

#include "davcomum/logica/GravacaoPVDAV.h"
#include "davcomum/logica/HabilitacaoFormPVDAV.h"
#include "davcomum/logica/LogicaItemPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVVelmoFormView.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class CDocumentoPVDAV;
class CGridViewPVDAV;
class CQHEdit;
class CQHEditChavePVDAV;
class CQHEditCliente;
class CQHEditFilial;
class CQHEditLocalES;
class CQHEditProdutoServico;
class CQHEditTabelaPreco;
class CQHEditValor;
class CQHEditVendedor;
class CQHGridPVDAVItem;

// The control ids of the two forms.
struct IdsFormPVDAV {
    int filial, rotuloFilial, vendedor, rotuloVendedor, cliente, rotuloCliente;
    int tabProdutos, rotuloTabProdutos, tabServicos, rotuloTabServicos;
    int totais[5];
    int grade, pagamento;
    int produto, servico, codigo, rotuloCodigo, tabelaItem, rotuloTabelaItem;
    int quantidade, valorUnitario, desconto, percentual, complemento, local, rotuloLocal;
    int adicionar, alterar, cancelar, remover, valorDesejado;
    int chave, mensagem;

    static const IdsFormPVDAV& De(const ProgramaPVDAV& programa);
};

class CFormViewPVDAV : public CQHZVVelmoFormView {
public:
    explicit CFormViewPVDAV(const ProgramaPVDAV& programa);
    ~CFormViewPVDAV() override;

    // The list and form panes in the main frame's splitter.
    bool OnCreate(wxDocument* documento, long flags) override;

    void OnInicializa() override;
    void OnInclusao() override;
    void LimpaCampos() override;
    void OnMostraRegistro(CQHZVFCDados* dados) override;
    void OnColetaRegistro(CQHZVFCDados* dados) override;
    void OnGravado(CQHZVFCDados* dados) override;
    bool AtualizaControle(wxUpdateUIEvent& evento) override;
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    // The document's copy: the grid refilled, the key emptied.
    void MostraCopia();

    // "Gravar": the shared chain; a program with its own chain overrides it.
    virtual void OnGravar();
    // A refused save's field: the header control of fields 2, 3 and 4.
    virtual void SetFocoCampo(uint16_t campo);
    void OnPagamento();
    void MostraTotais();
    void OnAdicionarItem();
    void OnAlterarItem();
    void OnCancelarItem();
    void OnRemoverItem();
    void OnValorDesejado();
    void OnTipoItem();
    void OnKillFocusCodigo();
    // A row selected in the item grid (DAV: the row edits that item).
    void MostraItem(CQHDadosPVDAVItem* item);
    void LimpaItem();

    const ProgramaPVDAV& Programa() const { return m_programa; }
    const IdsFormPVDAV& Ids() const { return m_ids; }
    CQHGridPVDAVItem* GetGradeItens() const { return m_grade; }
    CQHEditValor* GetQuantidade() const { return m_quantidade; }
    uint8_t GetTipoItem() const { return m_tipoItem; }

protected:
    void CriaControles(wxWindow* formulario) override;
    // The list of the upper pane (the frame owns it); the program's own.
    virtual CGridViewPVDAV* CriaLista();
    CDocumentoPVDAV* Documento() const;
    bool VerificaEmite();
    bool PodeManterDAV() const;
    bool Inicializada() const { return m_inicializada; }
    // The client edit's pointer into the working record.
    void ClienteNoTrabalho();

private:
    EstadoFormPVDAV Estado();
    void Foco(FocoCabecalho foco);
    void FocoItemRecusado(FocoItem foco);
    void AtualizaTabelasPreco();
    void ConfiguraFilial();
    void ConfiguraTela();
    // The rows under the code (or the item price table when shown) moved
    // up to close the hidden rows' gaps, the grid, box and save buttons
    // after them, the form fitted to "Gravar".
    void ReposicionaCampos(bool local);
    // The item grid's height from the pane's, and what stands under it.
    void AjustaAlturaGrade();
    void AtualizaConsultaProduto();
    void OnKillFocusChave();
    void OnKillFocusFilial();
    void OnKillFocusVendedor();
    void OnKillFocusCliente();
    bool SomenteLeitura() const;
    uint32_t TabelaCabecalho(uint8_t tipo) const;
    // Header fatal report with the server code of the rules' error record.
    void Fatal(long status, int32_t numero, int32_t linha, const char* fonte = nullptr);
    void MostraQuantidadeDecimais(uint32_t unidade);
    void RefazGrade();
    void LigaEventos(wxWindow* formulario);

    const ProgramaPVDAV& m_programa;
    const IdsFormPVDAV& m_ids;
    // The windows belong to the form panel.
    CQHEditChavePVDAV* m_chave = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditVendedor* m_vendedor = nullptr;
    CQHEditCliente* m_cliente = nullptr;
    CQHEditTabelaPreco* m_tabProdutos = nullptr;
    CQHEditTabelaPreco* m_tabServicos = nullptr;
    CQHEdit* m_mensagem = nullptr;
    CQHEditValor* m_totais[5] = {};
    wxRadioButton* m_produto = nullptr;
    wxRadioButton* m_servico = nullptr;
    CQHEditProdutoServico* m_codigo = nullptr;
    CQHEditTabelaPreco* m_tabelaItem = nullptr;
    wxWindow* m_linhaTabelaItem[2] = {};
    CQHEditValor* m_quantidade = nullptr;
    CQHEditValor* m_valorUnitario = nullptr;
    CQHEditValor* m_desconto = nullptr;
    wxCheckBox* m_percentual = nullptr;
    CQHEdit* m_complemento = nullptr;
    CQHEditLocalES* m_local = nullptr;
    wxWindow* m_linhaLocal[2] = {};
    wxWindow* m_rotulosQuantidade[3] = {};
    wxWindow* m_rotuloComplemento = nullptr;
    wxWindow* m_botoesItem[5] = {};  // absent where the program has no such button
    wxWindow* m_caixaItens = nullptr;
    wxWindow* m_painelItens = nullptr;
    wxWindow* m_botoesFim[3] = {};  // "Pagamento", "Gravar", "Fechar (ESC)"
    CQHGridPVDAVItem* m_grade = nullptr;

    uint8_t m_tipoItem = 'P';
    bool m_guardaMensagem = true;
    uint32_t m_ultimaFilial = 0;
    uint32_t m_ultimoCliente = 0;
    uint32_t m_ultimoVendedor = 0;
    bool m_descontoServico = false;
    bool m_multiplasTabelas = false;
    bool m_sugerePercentual = false;  // the settings' SugerirDescontoPorcentagem
    bool m_permiteTrocaTabPreco = false;
    bool m_inicializada = false;
};
