#pragma once
// CComandosCaixa: the rules of the till's menu 128 (local-base update, ECF
// close-down, manual-invoice mode, the pending-synchronisation and
// financial-position windows, two management reports and two fiscal files)
// over a seam that holds the engine, the application's synchronisation
// controller, the screens and the document's actions. No wx here.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

struct ContextoTela;

// Menu commands of the till (the numbers of menu 128).
inline constexpr int kCmdAtualizaBase = 32780;
inline constexpr int kCmdEncerrarECF = 32781;
inline constexpr int kCmdSincronizacoesPendentes = 32782;
inline constexpr int kCmdDAVEmitidos = 32783;
inline constexpr int kCmdMeiosPagamento = 32784;
inline constexpr int kCmdEspelhoMFD = 32785;
inline constexpr int kCmdAtoCotepe1704 = 32786;
inline constexpr int kCmdModoNotaManual = 32787;
inline constexpr int kCmdPosicaoFinanceira = 32788;

// Dialog ids of the screens the menu opens through the kit's factory.
inline constexpr uint32_t IDD_ATUALIZACAO_BASE_LOCAL = 12150;
inline constexpr uint32_t IDD_SINCRONIZACOES_PENDENTES = 12179;
inline constexpr uint32_t IDD_POSICAO_FINANCEIRA = 12211;
inline constexpr uint32_t IDD_RELATORIO_DAVS_EMITIDOS = 12157;
inline constexpr uint32_t IDD_RELATORIO_MEIOS_PAGTO = 12156;
inline constexpr uint32_t IDD_MENU_FISCAL_MFD = 12137;
inline constexpr uint32_t IDD_RELATORIO_COTEPE_1704 = 12209;

class CComandosCaixa {
public:
    using FlagPermissao = bool (*)(const CQHDadosUsuarioPermissao&);

    struct Autorizacao {
        bool ok = false;                     // the dialog answered 1
        CQHDadosUsuarioPermissao permissao;  // of the user who authorised
    };
    // What a screen left: the dialog's answer and, for the local-base
    // update, the groups chosen.
    struct RespostaTela {
        int resposta = 2;
        uint32_t grupos = 0;
    };

    class Servicos {
    public:
        virtual ~Servicos() = default;
        // The permissions of the application's user; false when unreadable.
        virtual bool LePermissao(CQHDadosUsuarioPermissao& permissao) = 0;
        virtual Autorizacao SolicitaAutorizacao() = 0;  // dialog 12163
        virtual bool CupomAberto() = 0;                 // engine, without the printer
        virtual void IniciaSincronizacao() = 0;
        virtual void ParaSincronizacao() = 0;
        virtual std::string SerialMotor() = 0;  // the engine's printer record
        // The application's controller.
        virtual void EnviaMovimentos(const std::string& serie) = 0;
        virtual long ExisteSincronizacaoPendente() = 0;
        virtual long BaixaBaseLocal(const std::string& serie, uint32_t grupos) = 0;
        virtual bool ExecutaEncerramentoECF() = 0;
        // RefreshBuffers of the engine, then the document's Recarrega.
        virtual void Recarrega() = 0;
        virtual void ReabreEmpresa() = 0;
        virtual void Fechar() = 0;
        // Manual-invoice mode.
        virtual bool NotaManualNaTelaCupom() = 0;  // ConfiguracaoPAF_NotaManualTelaCupom == 1
        virtual bool GetModoNotaManual() = 0;
        virtual void SetModoNotaManual(bool modo) = 0;
        // Reports.
        virtual bool ConexaoLocal() = 0;
        // False with the message number of the printer's last error.
        virtual bool PodeEmitirDocumentoNaoFiscal(int32_t& mensagem) = 0;
        // Opens a screen by dialog id (a plain warning when none is there).
        virtual RespostaTela AbreTela(uint32_t idDialogo) = 0;
    };

    // State of a menu item after its update.
    struct EstadoItem {
        bool habilitado = false;
        bool marcado = false;
    };

    explicit CComandosCaixa(Servicos& servicos) : m_s(servicos) {}

    void OnEditarAtualizaBase();
    void OnEditarEncerrarECF();
    void OnEditarModoRegistroNotaManual();
    EstadoItem OnUpdateEditar();
    void OnExibirSincronizaoesPendentes();
    void OnExibirPosicaoFinanceira();
    void OnRelatoriosDAVEmitidos();
    void OnRelatoriosMeiosPagamento();
    void OnRelatoriosEspelhoMFD();
    void OnRelatoriosAtoCotepe1704();
    bool OnUpdateRelatorios(int comando);

    // The user's permission, else a supervisor who holds it; false ends
    // the command silently.
    bool AutorizaComando(FlagPermissao flag);

    // The permission a command needs; null for none.
    static FlagPermissao PermissaoComando(int comando);

    // Opens a screen through the kit's factory (a plain warning when none is
    // registered). The local-base update dialog answers, on OK, the groups
    // ticked in it, which the download then asks for.
    static RespostaTela AbreTelaFabrica(uint32_t idDialogo, ContextoTela contexto);

private:
    void Relatorio(uint32_t idDialogo, bool naoFiscal);

    Servicos& m_s;
};
