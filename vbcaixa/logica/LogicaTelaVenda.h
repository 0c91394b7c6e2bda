#pragma once
// LogicaTelaVenda: the sale screen of the till without its window. It holds
// what the item fields show (kind, quantity, unit value, unit discount, "%",
// name and unit texts, subtotal, status line), builds the coupon item from
// them and hands it to the document's engine, and answers which controls
// are shown or enabled and where the focus goes. The code edit's logic, the
// stock location edit's logic (optional) and the document are borrowed and
// must outlive it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"

class DocumentoVenda;
class ModeloEditLocalES;
class ModeloEditProdutoServico;
class CQHControleEmissaoCupomFiscal;

class LogicaTelaVenda {
public:
    // Dialog 101 and its controls.
    static constexpr int IDD = 101;
    static constexpr int IDC_GRID = 1001;
    static constexpr int IDC_EDT_CODIGO = 1002;
    static constexpr int IDC_EDT_NOME = 1003;
    static constexpr int IDC_EDT_QUANTIDADE = 1004;
    static constexpr int IDC_EDT_VLR_UNITARIO = 1005;
    static constexpr int IDC_EDT_SUBTOTAL = 1006;
    static constexpr int IDC_STC_SUBTOTAL = 1007;
    static constexpr int IDC_STC_NOME = 1008;
    static constexpr int IDC_STC_CODIGO = 1009;
    static constexpr int IDC_STC_QUANTIDADE = 1010;
    static constexpr int IDC_STC_VLR_UNITARIO = 1011;
    static constexpr int IDC_BTN_VENDER = 1012;
    static constexpr int IDC_EDT_UNIDADE = 1013;
    static constexpr int IDC_RAD_PRODUTO = 1014;
    static constexpr int IDC_RAD_SERVICO = 1015;
    static constexpr int IDC_EDT_DESCONTO = 1016;
    static constexpr int IDC_STC_DESCONTO = 1017;
    static constexpr int IDC_CHK_PERCENTUAL = 1018;
    static constexpr int IDC_BTN_PAINEL_CONTROLE = 1019;
    static constexpr int IDC_BTN_MENU_FISCAL = 1020;
    static constexpr int IDC_LOGO_FILIAL = 1022;
    static constexpr int IDC_EDT_LOCAL = 1024;
    static constexpr int IDC_STC_LOCAL = 1025;
    static constexpr int IDC_STC_NOME_LOCAL = 1027;
    static constexpr int IDC_STC_STATUS = 1028;
    static constexpr int IDC_PICTURE = 1029;

    // Screen code of the till's shortcuts.
    static constexpr uint32_t kTelaAtalhos = 7;

    // The quantity field: 4 integer digits and 3 decimals, 9.999,999 at most.
    static constexpr int kInteirosQuantidade = 4;
    static constexpr int kCasasQuantidade = 3;
    static constexpr int64_t kQuantidadeMaxima = 99999990;  // CURRENCY of 9.999,999
    // "A quantidade é maior do que o campo permite (até 9.999,999)."
    static constexpr int32_t kMensagemQuantidadeMaior = 738;
    // "A quantidade aceita só algarismos e a vírgula: ..."
    static constexpr int32_t kMensagemQuantidadeLetra = 741;

    static constexpr const char* kTextoCaixaLivre = "* * *   C A I X A   L I V R E   * * *";
    static constexpr const char* kTextoRecuperacao = "*** Recuperação de Transação Interrompida ***";

    LogicaTelaVenda(DocumentoVenda& documento, ModeloEditProdutoServico& codigo,
                    ModeloEditLocalES* local = nullptr);

    CQHControleEmissaoCupomFiscal& Motor();

    // What the fields show.
    bool Servico() const { return m_tipo == 'S'; }
    uint8_t GetTipo() const { return m_tipo; }
    CY GetQuantidade() const { return m_quantidade; }
    void SetQuantidade(CY q) { m_quantidade = q; }
    // Escape in the quantity field: back to 1.
    void LimpaQuantidade();
    // A character typed in the quantity field: a letter is refused with a
    // word (a code typed there would become a quantity); false when refused.
    bool AceitaCaractereQuantidade(int caractere);
    int GetCasasQuantidade() const { return m_casasQuantidade; }
    CY GetValorUnitario() const { return m_valorUnitario; }
    void SetValorUnitario(CY v) { m_valorUnitario = v; }
    int GetCasasValorUnitario() const { return m_casasValorUnitario; }
    CY GetDescontoUnitario() const { return m_descontoUnitario; }
    void SetDescontoUnitario(CY d) { m_descontoUnitario = d; }
    bool GetPercentual() const { return m_percentual; }
    void SetPercentual(bool p) { m_percentual = p; }
    const std::string& GetNome() const { return m_nome; }
    const std::string& GetUnidade() const { return m_unidade; }
    CY GetSubtotal() const { return m_subtotal; }
    const std::string& GetLinhaStatus() const { return m_status; }
    // The status line shows the idle text (drawn in red).
    bool StatusOcioso() const { return m_status == kTextoCaixaLivre; }

    // Item fields back to their defaults; "%" as the master record suggests.
    // A master record that cannot be read ends the process (386987).
    void LimpaItem();
    // Every field cleared, the idle text; with recarregar the engine's
    // start-up data is loaded again.
    void LimpaCampos(bool recarregar);
    // The code edit's price table: the coupon's product or service table.
    void AtualizaTabelaPrecoEditProdutoServico();
    // "Produto" (P) or "Serviço" (S) chosen.
    void AlteraTipoProduto(uint8_t tipo);
    // Shortcut 46: swaps the kind when services may be sold, else back to
    // products.
    void TrocaRadioBox(bool servicoHabilitado);
    void MarcaCheckBox() { m_percentual = !m_percentual; }

    // The code field was left: fills the item from the typed code. True when
    // the item must be sold at once (sell-on-code option on and a product found).
    bool SaiuDoCodigo(bool descontoHabilitado);

    // The coupon item of the fields.
    CQHDadosCupomItem MontaItem();
    // Sells the item through the engine. The engine's refusal shows its
    // error; after a sale or a refusal the totals follow and the item
    // fields are cleared. A refused scale check stops before the engine
    // and leaves the fields as typed.
    // QuantidadeRecusada: more than the quantity field holds; the item stays
    // on the screen and the quantity goes back to 1, so that the next scan is
    // not refused again for it.
    enum class ResultadoVenda { Vendido, Recusado, BalancaRecusada, QuantidadeRecusada };
    ResultadoVenda Vender();
    // The control the engine's last error field names: 6 the "Produto"
    // radio, 8 the quantity, 10 the unit discount, any other the code.
    int ControleFocoAposConsistencia();
    // Where the focus goes after a step: the quantity or the code.
    int ControleFocoAlvo();

    // Status line and subtotal from the coupon.
    void AtualizaTotais();
    // The banner of an interrupted sale; the caller then reloads the grid
    // and runs the engine's recovery.
    void MostraRecuperacao();

    // The enabling table of the sale screen, worked out afresh.
    bool Habilitado(int controle);
    // The same within one update of the screen: the states are worked out
    // at the first ask after NovaAtualizacao and kept for the update's other
    // controls (the document and the cashier's permissions read once).
    bool HabilitadoNaAtualizacao(int controle);
    void NovaAtualizacao() { m_habilitacoes.reset(); }
    // The commands that table decides (code, quantity, product, sell,
    // service, discount, "%", control panel), and their states worked out
    // in one pass (one read of the cashier's permissions).
    static constexpr int kControlesDecididos[] = {IDC_EDT_CODIGO,   IDC_EDT_QUANTIDADE,
                                                  IDC_RAD_PRODUTO,  IDC_BTN_VENDER,
                                                  IDC_RAD_SERVICO,  IDC_EDT_DESCONTO,
                                                  IDC_CHK_PERCENTUAL, IDC_BTN_PAINEL_CONTROLE};
    static constexpr std::size_t kQuantidadeDecididos = std::size(kControlesDecididos);
    // The place of a decided command in kControlesDecididos; -1 for others.
    static int IndiceDecidido(int controle);
    std::array<bool, kQuantidadeDecididos> Habilitacoes();

    // Stock location and batch (1025, 1024, 1027): asked for only when the
    // till's option is on, read at each start of the document; hidden until
    // then. The location edit takes products only.
    bool IniciaLocalLote();
    bool LocalLoteVisivel() const { return m_usaLocal; }
    bool LocalHabilitado() const { return m_usaLocal && !Servico(); }

private:
    DocumentoVenda& m_documento;
    ModeloEditProdutoServico& m_codigo;
    ModeloEditLocalES* m_local;
    bool m_usaLocal = false;
    uint8_t m_tipo = 'P';
    CY m_quantidade{};
    int m_casasQuantidade = 3;
    CY m_valorUnitario{};
    int m_casasValorUnitario = 2;
    CY m_descontoUnitario{};
    bool m_percentual = false;
    std::string m_nome;
    std::string m_unidade;
    CY m_subtotal{};
    std::string m_status;
    // The product of the last code left (kind and scale check).
    CQHDadosProdutoServico m_produto;
    // The enabled states of the current update.
    std::optional<std::array<bool, kQuantidadeDecididos>> m_habilitacoes;
};
