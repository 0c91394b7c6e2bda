#pragma once
// The PV/DAV dialog (12178) without its window: in emission mode (activities
// 9 and 10) the key typed or looked up becomes the coupon in progress; in
// printing mode (activity 18) the DAV is printed as a management report. The
// engine does the work on the connections the activity hands over (the
// server database's); a failure is shown and the dialog stays open.

#include <cstdint>
#include <string>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBufferDados;
class CQHDadosPVDAV;

class ModeloEmissaoPVDAV {
public:
    static constexpr int IDD = 12178;
    static constexpr int IDC_ROTULO_CHAVE = 13707;
    static constexpr int IDC_CHAVE = 13708;
    static constexpr int IDC_EMITIR = 13709;
    static constexpr int IDC_DATA = 13710;
    static constexpr int IDC_VENDEDOR = 13711;
    static constexpr int IDC_CLIENTE = 13712;
    static constexpr int IDC_VALOR = 13713;
    static constexpr int IDC_NOME_VENDEDOR = 13714;
    static constexpr int IDC_NOME_CLIENTE = 13715;
    static constexpr int IDC_DESCRICAO_CHAVE = 13716;
    static constexpr int IDC_ROTULO_DATA = 13717;
    static constexpr int IDC_ROTULO_VENDEDOR = 13718;
    static constexpr int IDC_ROTULO_CLIENTE = 13719;
    static constexpr int IDC_ROTULO_VALOR = 13720;
    static constexpr uint32_t kTelaAtalhos = 13;
    static constexpr uint32_t kComandoConfirmar = 11;
    // Situations the key field refuses: in a coupon, cancelled, replaced;
    // printing also refuses a DAV already printed.
    static constexpr uint8_t kNegadasEmissao = 8 | 16 | 32;
    static constexpr uint8_t kNegadasImpressao = 2 | 8 | 16 | 32;

    // What the read-only fields show.
    struct Exibicao {
        uint32_t cliente = 0;
        uint32_t vendedor = 0;
        uint32_t data = 0;
        CY valor{};
    };

    // tipos: 1 pre-sales, 6 DAV and DAV-OS; emissao false: printing mode.
    ModeloEmissaoPVDAV(CQHControleEmissaoCupomFiscal& motor, CQHBufferDados* conexoes,
                       uint8_t tipos, bool emissao)
        : m_motor(motor), m_conexoes(conexoes), m_tipos(tipos), m_emissao(emissao) {}

    // Operation 6 or 49, the window pushed on the engine's stack.
    void Abre(JanelaTela janela);
    std::string GetTitulo() const;
    // The confirm button's caption.
    std::string GetTextoBotao() const;
    uint8_t GetTipoChave() const { return m_tipos; }
    uint8_t GetSituacaoNegada() const { return m_emissao ? kNegadasEmissao : kNegadasImpressao; }
    bool GetEmissao() const { return m_emissao; }
    // The branch of the coupon in progress (the key field's branch).
    uint32_t GetPonteiroFilial() const;

    // The key field was left: a document found (key not 0) fills the fields;
    // otherwise they keep what they showed. True when they changed.
    bool SaiChave(uint64_t chave, const CQHDadosPVDAV& documento);
    const Exibicao& GetExibicao() const { return m_exibicao; }

    // OK with the key field's key (0: empty or not found): true when the
    // dialog ends with OK. False after warning 264 (the focus goes back to
    // the key) or after the failure was shown over the dialog.
    bool Confirma(uint64_t chave, JanelaTela dialogo);
    // Cancel: no next activity, the window popped.
    void Cancela();
    uint64_t GetChave() const { return m_chave; }

private:
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHBufferDados* m_conexoes;
    uint8_t m_tipos;
    bool m_emissao;
    Exibicao m_exibicao;
    uint64_t m_chave = 0;
    bool m_aberto = false;
};
