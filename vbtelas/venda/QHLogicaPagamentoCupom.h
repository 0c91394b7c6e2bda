#pragma once
// CQHLogicaPagamentoCupom: the cashier's payment screen (12133) without its
// window; also the manual-sale payment screen (12158), which differs in the
// defaults it applies, its enabling rules and its automatic finishing. It holds what the screen shows, reads the engine's coupon, asks the
// business rules and the engine for every change, and answers the enabling
// rules; the dialog only moves values between its controls and `Campos`.
// Money is CURRENCY throughout.

#include <cstdint>
#include <functional>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHControleEmissaoCupomFiscal;
class CQHBufferDados;

class CQHLogicaPagamentoCupom {
public:
    // What the screen shows; the dialog writes back what the cashier typed
    // or chose (special discount, "%", condition, "Entrada", form, amount
    // received) before each action.
    struct Campos {
        CY totalVenda{};
        CY descontoEspecial{};
        bool percentual = false;
        unsigned long condicao = 0;
        CY descontoCondicao{};
        CY subtotal{};
        CY acrescimoCondicao{};
        CY totalAPagar{};
        bool entrada = false;
        unsigned long forma = 0;
        CY saldo{};
        CY recebimento{};
        CY recebido{};
        CY troco{};
    };
    struct Botoes {
        bool efetivar = true;
        bool remover = false;
        bool finalizar = false;
        bool finalizarVisivel = false;
    };
    enum class Resultado {
        Falhou,      // error shown, the screen stays as it was
        Feito,       // values reloaded
        Finalizado,  // payment closed: next activity 13, the dialog ends with OK
    };
    // Controls enabled by the idle update.
    struct Habilitacao {
        bool condicao = false;
        bool desconto = false;  // special discount and "%"
        bool efetuar = false;   // "Entrada", form, balance, amount received, "Efetivar"
        bool recebimento = false;
        bool entrada = false;
    };

    enum class Variante {
        Cupom,        // 12133: the till's coupon
        VendaManual,  // 12158: a manual sale, on an engine without a printer
    };

    CQHLogicaPagamentoCupom(CQHControleEmissaoCupomFiscal& motor, CQHBufferDados* conexoes,
                            uint32_t usuario, Variante variante = Variante::Cupom)
        : m_motor(motor), m_conexoes(conexoes), m_usuario(usuario), m_variante(variante) {}

    // Manual sale: whether the condition list can show a condition (the
    // dialog's combo); unset, the conditions the data layer lists.
    void SetCondicaoVisivel(std::function<bool(unsigned long)> visivel) {
        m_condicaoVisivel = std::move(visivel);
    }

    // Opening: operation 7, the window on the stack, "Finalizar" shown by
    // the settings and disabled, fields cleared and the coupon loaded.
    // Returns the field to focus (0 discount, 1 condition, 2 form, 3 amount
    // received, other: none).
    int Abre(JanelaTela janela);
    // Whether "Finalizar" must confirm the end of the payment (settings).
    bool ConfirmaFinalizacao();

    // Shows the coupon; false when the suggestion failed (error shown).
    bool CarregarValores();
    // Proposes the next form for payment `indice`.
    bool SugerirFormaPagamento(int indice);
    // Special discount and condition into the coupon through the rules (a
    // manual sale also sets the amount received back to 0 and reloads).
    bool AlterarCondicaoPagamento();

    // Handlers; false: the error was shown and the focus goes back to the
    // control concerned.
    bool CondicaoAlterada();
    bool PercentualAlterado();
    bool DescontoEspecialSaiu();
    void AlternaPercentual() { m_campos.percentual = !m_campos.percentual; }
    Resultado Efetivar();
    // `linhaGrade` is the grid's selected row, 1 for the first form.
    Resultado Remover(long linhaGrade);
    Resultado FinalizarPagamento();
    // ESC: back to the control panel, the coupon unchanged (a manual sale
    // leaves the next activity alone).
    void Cancela();
    // The grid selected a record (negative: none).
    void LinhaSelecionada(long registro) { m_botoes.remover = registro >= 0; }

    Habilitacao GetHabilitacao();

    Campos& GetCampos() { return m_campos; }
    const Botoes& GetBotoes() const { return m_botoes; }

private:
    bool SemFormaPagamento() const;
    void LimparCampos();
    JanelaTela Dono() const;
    bool Manual() const { return m_variante == Variante::VendaManual; }
    uint32_t FormaPadrao();
    // Manual sale: the branch's (else the company's) condition when the
    // coupon has none, once per opening and only when it can be shown.
    void AplicaCondicaoPadrao();
    bool CondicaoVisivel(unsigned long condicao);
    // The typed discount or its kind changed: the engine asks for the
    // discount permission again at the next form.
    bool DescontoDigitadoAlterado();

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHBufferDados* m_conexoes;  // the dialog's (not owned)
    uint32_t m_usuario;
    Variante m_variante;
    std::function<bool(unsigned long)> m_condicaoVisivel;
    bool m_condicaoPadraoTentada = false;
    Campos m_campos;
    Botoes m_botoes;
};
