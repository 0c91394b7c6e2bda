#pragma once
// The scale message (dialog 12202) and its weight entry (12203) without their
// windows: after a failed weighing the cashier reads again, types the weight
// (with the right to, or a supervisor's authorisation) or gives up. The
// engine's weighing loop runs on the outcome.

#include <cstdint>
#include <functional>
#include <optional>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBufferDados;

class ModeloMensagemBalanca {
public:
    static constexpr int IDD = 12202;
    static constexpr int IDD_INFORMAR_PESO = 12203;
    static constexpr int IDC_NOVA_LEITURA = 13905;
    static constexpr int IDC_INFORMAR = 13906;
    static constexpr int IDC_ROTULO_PERGUNTA = 13907;
    static constexpr int IDC_ERRO = 13908;
    static constexpr int IDC_ROTULO_ERRO = 13909;
    static constexpr int IDC_PESO = 13910;
    static constexpr int IDC_ROTULO_PESO = 13911;
    static constexpr uint32_t kTelaAtalhosMensagem = 21;
    static constexpr uint32_t kTelaAtalhosPeso = 20;
    static constexpr uint32_t kComandoInformar = 52;
    static constexpr uint32_t kComandoNovaLeitura = 53;
    static constexpr uint32_t kComandoConfirmarPeso = 11;
    static constexpr int32_t kSemPermissao = 158;
    static constexpr int32_t kPesoZero = 626;

    enum Resposta { NovaLeitura = 0, PesoInformado = 1, Cancelado = 2 };

    struct Seams {
        // Whether a user may type the weight.
        std::function<bool(uint32_t usuario)> podeInformar;
        // Supervisor authorisation (12163).
        std::function<CQHTelaEmissaoCupom::Autorizacao()> autoriza;
        // The weight entry (12203): the weight on OK, nothing on Cancel.
        std::function<std::optional<CY>()> informaPeso;
    };

    ModeloMensagemBalanca(uint32_t usuario, Seams seams);

    // Reads the user's right to type the weight from the permissions.
    static bool PermissaoInformarPeso(CQHBufferDados* conexoes, uint32_t usuario);
    // Weight entry OK: false (message 626 shown) when the weight is zero.
    static bool ConfirmaPeso(CY peso, JanelaTela dono);

    void NovaLeituraEscolhida() { m_resposta = NovaLeitura; }
    void Cancela();
    // "Informar": true when the dialog closes (a weight was typed); false
    // keeps it open (authorisation refused, 158 shown, entry cancelled).
    bool Informa(JanelaTela dono);

    int GetResposta() const { return m_resposta; }
    CY GetPeso() const { return m_peso; }
    CQHTelaEmissaoCupom::RespostaBalanca GetRespostaBalanca() const;

private:
    uint32_t m_usuario;
    Seams m_seams;
    int m_resposta = Cancelado;
    CY m_peso{};
};
