#pragma once
// CQHTelaEmissaoCupomWx: the engine's screen seam on wxWidgets. The waiting
// message is dialog 12147, the input block an application-wide one (every
// window but the message), the supervisor's sign-in dialog 12163, and the
// activity dialogs those the kit's screen factory holds under their dialog
// ids (a plain warning when none is). The engine is borrowed and must
// outlive the screen.

#include <memory>
#include <string>

#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHMensagemCupomFiscalDlg;
class wxWindow;

class CQHTelaEmissaoCupomWx : public CQHTelaEmissaoCupom {
public:
    explicit CQHTelaEmissaoCupomWx(CQHControleEmissaoCupomFiscal& motor);
    // Hides the message and releases the block: a screen that goes never
    // leaves the till locked.
    ~CQHTelaEmissaoCupomWx() override;
    CQHTelaEmissaoCupomWx(const CQHTelaEmissaoCupomWx&) = delete;
    CQHTelaEmissaoCupomWx& operator=(const CQHTelaEmissaoCupomWx&) = delete;

    void MostraMensagem(const std::string& texto, JanelaTela dono) override;
    void EscondeMensagem() override;
    void BloqueiaEntrada(bool bloquear) override;
    void PreApresentacao(bool manterBloqueio) override;
    void TrazParaFrente(JanelaTela janela) override;
    void MostraErro(const CQHDadosErro& erro, JanelaTela dono) override;
    int MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela dono) override;
    Autorizacao SolicitaAutorizacao() override;
    RespostaBalanca MensagemBalanca(CQHControleEmissaoCupomFiscal& motor,
                                    const std::string& texto) override;
    bool FuncaoAdmTef(uint8_t flagsTEF, uint8_t& gerenciador) override;
    bool AbreDialogo(Dialogo dialogo, CQHControleEmissaoCupomFiscal& motor) override;
    void RecebimentoCheque(CQHControleEmissaoCupomFiscal& motor,
                           CQHDadosCupomFormaPagamento& forma) override;
    void AvisaFalhaArquivoRecuperacao(const std::string& motivo) override;

    // The message window shown now, or null.
    CQHMensagemCupomFiscalDlg* GetMensagem() const { return m_mensagem; }

    // Installs the application-wide block of wx as CQHBloqueioEntrada's
    // applier (once per program).
    static void InstalaBloqueio();

private:
    CQHControleEmissaoCupomFiscal& m_motor;
    CQHMensagemCupomFiscalDlg* m_mensagem = nullptr;  // a wx window: destroyed, not deleted
};
