#pragma once
// CQHTelaEmissaoCupom: the one way the coupon engine reaches the screen. The
// engine opens every dialog, waiting message and free-text question through
// it; numbered boxes go through the presenter. The wx screens register their
// implementation; tests script a fake. Input blocking and bringing a window
// forward concern the till's own windows only.

#include <cstdint>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

class CQHControleEmissaoCupomFiscal;
class CQHDadosErro;
class CQHDadosCupomFormaPagamento;

// An opaque window of the till (the head of the engine's window stack).
using JanelaTela = void*;

class CQHTelaEmissaoCupom {
public:
    // Supervisor authorisation (dialog 12163): whether the dialog could be
    // set up, whether it ended with OK, and the user who authorised.
    struct Autorizacao {
        bool inicializado = false;
        bool ok = false;
        uint32_t usuario = 0;
    };
    // Answer of the scale message dialog: 0 read again, 1 take the typed
    // weight, 2 give up.
    struct RespostaBalanca {
        int resposta = 2;
        CY peso{};
    };
    // The dialogs an activity opens; the engine passes the activity number.
    enum class Dialogo : int32_t {
        PainelControle = 1,           // 12123
        PainelAdministrativo = 2,     // 12162
        ParametrosVenda = 3,          // 12124, focus on the seller
        ParametrosVendaCliente = 4,   // the same, focus on the customer
        CpfCnpj = 6,
        CancelamentoCupom = 7,        // 12141
        CancelamentoItem = 8,         // 12142
        PreVenda = 9,                 // 12178, pre-sales, emission
        DAV = 10,                     // 12178, DAVs and DAV-OS, emission
        FinalizacaoVenda = 11,        // 12133
        DescontoItem = 12,            // 12164
        FinalizadoraVenda = 13,       // 12136
        InformacoesImpressora = 14,   // 12145
        Suprimento = 15,              // 12144
        SangriaDinheiro = 16,         // 12148
        SangriaCheque = 17,           // 12153, accepts the Menu Fiscal hot key
        ImpressaoDAV = 18,            // 12178, DAVs and DAV-OS, printing
        DadosNotaManual = 20,
        SuprimentoAberturaDia = 1015,  // 12144 in day-opening mode (no activity)
    };

    virtual ~CQHTelaEmissaoCupom() = default;

    // Waiting message 12147: shown over dono until hidden or replaced.
    virtual void MostraMensagem(const std::string& texto, JanelaTela dono) = 0;
    virtual void EscondeMensagem() = 0;
    // Blocks or releases the input of the till's own windows.
    virtual void BloqueiaEntrada(bool bloquear) = 0;
    // The one-second "Processando..." pre-presentation of 12147.
    virtual void PreApresentacao(bool manterBloqueio) = 0;
    // Brings the till's window forward (no system setting changes).
    virtual void TrazParaFrente(JanelaTela janela) = 0;
    // Shows an error record over the window (TrataMensagemErro).
    virtual void MostraErro(const CQHDadosErro& erro, JanelaTela dono) = 0;
    // A free-text box; returns the button (IDYES, IDNO, IDOK ...).
    virtual int MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela dono) = 0;
    virtual Autorizacao SolicitaAutorizacao() = 0;
    virtual RespostaBalanca MensagemBalanca(CQHControleEmissaoCupomFiscal& motor,
                                            const std::string& texto) = 0;
    // Runs a dialog of an activity modally; true when it ended with OK. The
    // dialog may leave the next activity in the engine's ProximaAtividade.
    virtual bool AbreDialogo(Dialogo dialogo, CQHControleEmissaoCupomFiscal& motor) = 0;
    // The recovery file cannot be written or removed; the engine keeps
    // trying. Told once per stubborn failure.
    virtual void AvisaFalhaArquivoRecuperacao(const std::string& motivo) = 0;

    // Payments and card transactions (a screen without them answers as
    // cancelled).
    // Dialog 12177 given the till's card-manager flags: true on OK, with the
    // manager chosen.
    virtual bool FuncaoAdmTef(uint8_t flagsTEF, uint8_t& gerenciador) {
        (void)flagsTEF;
        (void)gerenciador;
        return false;
    }
    // Dialog 12135, modal, over the form entry being paid by cheque; it
    // works on the coupon through the engine.
    virtual void RecebimentoCheque(CQHControleEmissaoCupomFiscal& motor,
                                   CQHDadosCupomFormaPagamento& forma) {
        (void)motor;
        (void)forma;
    }
    // Asked at each pause of a wait for the card manager; once `permitida`
    // the waiting message offers to stop: true when the operator did.
    virtual bool DesisteEsperaTEF(bool permitida) {
        (void)permitida;
        return false;
    }
    // Sign-in of a new operator: dialog 12163 with the caption "Usuário".
    virtual Autorizacao SolicitaUsuario() { return SolicitaAutorizacao(); }
};
