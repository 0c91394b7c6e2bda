#pragma once
// CServicosCaixa: the till document's seams over the real objects: the
// start-up's printer access, the coupon engine (owned), the application's
// synchronisation controller (borrowed), the card managers and the worker
// (owned). What belongs to the document and its window (company session,
// close, reload, the parent of screens, the engine's screen) is left to the
// wx document.

#include <cstdint>
#include <memory>
#include <string>

#include "vbcaixa/logica/ComandosCaixa.h"
#include "vbcaixa/logica/InicializacaoCaixa.h"
#include "vbcaixa/logica/SincronizacaoCaixa.h"

class CQHAcessoECF;
class CQHControleEmissaoCupomFiscal;
class CQHControleSincronizacao;
class CQHTelaEmissaoCupom;
class CQHZVVelmoAppInfo;
struct ContextoTela;
class wxWindow;

class CServicosCaixa : public CInicializacaoCaixa::Servicos, public CComandosCaixa::Servicos {
public:
    CServicosCaixa(CQHControleSincronizacao& controle, CQHZVVelmoAppInfo& info);
    ~CServicosCaixa() override;
    CServicosCaixa(const CServicosCaixa&) = delete;
    CServicosCaixa& operator=(const CServicosCaixa&) = delete;

    CQHControleEmissaoCupomFiscal& GetMotor() { return *m_motor; }
    CSincronizacaoCaixa& GetSincronizacao() { return m_sincronizacao; }

    // Application information.
    std::string Empresa() override;
    uint32_t Usuario() override;
    int32_t Sessao() override;
    bool IniciadoNaBaseLocal() override;
    bool SessaoDoLancador() override;
    long GravaOperadorControle(uint32_t usuario) override;
    void DefineOperador(const std::string& empresa, uint32_t usuario) override;

    // Start-up printer access.
    bool AbreImpressora() override;
    std::string SerialImpressora() override;
    void MostraErroImpressora() override;
    void FechaImpressora() override;
    long ResolveTransacaoPendente(uint32_t& servidor) override;

    // Controller.
    long InicializaControle() override;
    long BaixaBaseLocal(const std::string& serie, uint32_t grupos) override;
    long ConcluiAtualizacaoInterrompida() override;
    long BaixaAlteracoesServidor(const std::string& serie) override;
    long GravaControle(uint32_t usuario, const std::string& empresa,
                       const std::string& serie) override;
    long LeControle(std::string& serie) override;
    long EmiteCredencial(const std::string& serie) override;
    bool RegistraPrimeiroControle() override;
    void DescartaSessaoServidor() override;
    std::string SerialCaixa() override { return SerialMotor(); }
    bool ForcaEncerramento() override;
    long LeControleOperador(std::string& empresa, uint32_t& usuario) override;

    // Engine.
    long InicializaMotor(uint32_t& servidor) override;
    bool CarregaDadosMotor() override;
    bool VerificaGerenciadoresTEF() override;
    bool RecuperacaoSemCartao() override;
    void MostraErroMotor() override;
    int ValidaNumeroSeriePAF(const std::string& serie) override;
    bool CupomAbertoImpressora() override;
    int ValidaTotalizadorGeralPAF() override;
    bool VerificaPermissaoUsuarioFilial() override;
    void RecuperaDiaFiscal() override;
    std::string MotivoSemGravacao() override;
    int OperacaoExecutada() override;
    bool MotorInicializado() override;
    bool CupomAberto() override;

    // Worker.
    void IniciaSincronizacao() override;
    void ParaSincronizacao() override;

    // Menu.
    bool LePermissao(CQHDadosUsuarioPermissao& permissao) override;
    CComandosCaixa::Autorizacao SolicitaAutorizacao() override;
    std::string SerialMotor() override;
    void EnviaMovimentos(const std::string& serie) override;
    long ExisteSincronizacaoPendente() override;
    bool ExecutaEncerramentoECF() override;
    bool NotaManualNaTelaCupom() override;
    bool GetModoNotaManual() override;
    void SetModoNotaManual(bool modo) override;
    bool ConexaoLocal() override;
    bool PodeEmitirDocumentoNaoFiscal(int32_t& mensagem) override;
    CComandosCaixa::RespostaTela AbreTela(uint32_t idDialogo) override;

protected:
    // The engine's screen (the wx one in the program); null: none.
    virtual std::unique_ptr<CQHTelaEmissaoCupom> CriaTela(CQHControleEmissaoCupomFiscal& motor) = 0;
    // The parent of the screens the menu opens.
    virtual wxWindow* JanelaPai() = 0;
    // Makes the engine's screen when there is none yet.
    void PreparaTela();

private:
    CQHControleSincronizacao& m_controle;
    CQHZVVelmoAppInfo& m_info;
    std::unique_ptr<CQHControleEmissaoCupomFiscal> m_motor;
    std::unique_ptr<CQHTelaEmissaoCupom> m_tela;
    std::unique_ptr<CQHAcessoECF> m_acesso;
    CSincronizacaoCaixa m_sincronizacao;
};
