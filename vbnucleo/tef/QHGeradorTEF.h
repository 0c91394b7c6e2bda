#pragma once
// CQHGeradorTEF: the card-payment exchange with the outside card manager
// through request, status and response files. One object per operation of
// the till; it keeps nothing between calls but its module, the number of the
// exchange under way, the operator message and the success flag: every
// operation finds its files on disk. Failures leave their warning in the
// last-error record of the object's connection.
//
// The manager is trusted only through its files: status and response must be
// regular files, not links, owned by the manager's user (machine setting
// kValorUidGerenciador, default this process's user) and writable by nobody
// else; anything else is never read.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosCupomFormaPagamento.h"
#include "vbnucleo/registros/QHDadosCupomTEF.h"

class CQHGeradorTEF : public CQHGeradorArquivo {
public:
    // Asked between the attempts of a wait without limit (response read,
    // status wait); false stops the wait, which then ends as not answered.
    using FuncaoContinuar = std::function<bool()>;

    // Machine setting (product key) holding the manager's numeric user id.
    static constexpr const char* kValorUidGerenciador = "UidGerenciadorTEF";

    // Messages of the exchange.
    static constexpr uint32_t kMsgFalhaCriarSolicitacao = 268;
    static constexpr uint32_t kMsgFalhaLerResposta = 271;
    static constexpr uint32_t kMsgFalhaRemoverStatus = 272;
    static constexpr uint32_t kMsgFalhaRemoverResposta = 273;
    static constexpr uint32_t kMsgFalhaRemoverSolicitacao = 299;
    static constexpr uint32_t kMsgGerenciadorInativo = 423;
    static constexpr uint32_t kMsgModuloNaoSuportado = 424;
    static constexpr uint32_t kMsgFalhaLerArquivoResposta = 428;

    // Limits of a limited read and of a removal, and the pause between tries.
    static constexpr int kTentativasLeitura = 29;
    static constexpr int kTentativasRemocao = 28;
    static constexpr uint32_t kPausaMs = 250;

    CQHGeradorTEF();
    CQHGeradorTEF(const CQHGeradorTEF& outro);
    CQHGeradorTEF& operator=(const CQHGeradorTEF& outro);
    ~CQHGeradorTEF() override;

    // The exchange has no single output file.
    std::string GetNomeArquivo() override { return {}; }

    std::string GetMensagemOperador() const { return m_mensagemOperador; }
    void SetMensagemOperador(const std::string& mensagem) { m_mensagemOperador = mensagem; }
    bool GetTransacaoRealizadaComSucesso() const { return m_sucesso; }
    void SetFuncaoContinuar(FuncaoContinuar funcao) { m_continuar = std::move(funcao); }

    // The ATV exchange with the manager of the module.
    bool VerificaGerenciadorAtivo(uint8_t modulo);
    // Bit 0: module 1 must answer (else 423); bit 1: module 2, refused (424).
    bool VerificaTodosGerenciadoresAtivos(uint8_t flags);
    bool RemoveTodosArquivosBackup();

    // Transactions.
    bool IniciarTransacaoAdministrativa(uint8_t modulo, CQHDadosCupomTEF& registro);
    bool AguardarRetornoTransacaoAdministrativa(uint8_t modulo, CQHDadosCupomTEF& registro);
    bool ConfirmarTransacaoAdministrativa(const CQHDadosCupomTEF& registro);
    bool CancelarTransacaoAdministrativa(const CQHDadosCupomTEF& registro);
    bool EfetivarPagamentoTEF(const CQHDadosCupom& cupom, CQHDadosCupomFormaPagamento& pagamento);
    bool AguardaRetornoPagamentoTEF(const CQHDadosCupom& cupom,
                                    CQHDadosCupomFormaPagamento& pagamento);
    bool ConfirmarPagamentoTEF(const CQHDadosCupom& cupom, const CQHDadosCupomTEF& registro);
    bool CancelarUltimaTransacaoTEF(const CQHDadosCupom& cupom, const CQHDadosCupomTEF& registro,
                                    CQHDadosCupomTEF& saida);
    bool CancelarPagamentoTEF(const CQHDadosCupom& cupom, const CQHDadosCupomTEF& registro,
                              CQHDadosCupomTEF& saida);
    bool AguardaRetornoCancelamentoTEF(const CQHDadosCupom& cupom, CQHDadosCupomTEF& registro);
    bool EfetuaConsultaCheque(const CQHDadosCupom& cupom, CQHDadosCupomFormaPagamento& pagamento);
    bool AguardaConsultaCheque(const CQHDadosCupom& cupom, CQHDadosCupomFormaPagamento& pagamento);

    // Recovery after an interruption.
    bool RecuperacaoPagamentoTEF(CQHDadosCupom& cupom);
    bool RecuperacaoTransacaoAdministrativa(CQHDadosCupom& cupom);
    bool TrataCancelamentoSemECF();

    // Response checks: an empty path reads the response folder's file.
    bool ValidarArquivoADM(CQHDadosCupomTEF& registro, const std::string& caminho);
    bool ValidarArquivoCRT(const CQHDadosCupom& cupom, CQHDadosCupomTEF& registro,
                           const std::string& caminho);
    bool ValidarArquivoCNC(const CQHDadosCupom& cupom, CQHDadosCupomTEF& registro,
                           const std::string& caminho);
    bool ValidarArquivoCHQ(const CQHDadosCupom& cupom, CQHDadosCupomCheque& cheque,
                           CQHDadosCupomTEF& registro, const std::string& caminho);

    // The command code of a response's command text, case ignored; 0 unknown.
    static uint8_t GetCodigoComando(const std::string& texto);

protected:
    // A request being written: its temporary path and its bytes so far.
    struct ArquivoSolicitacao {
        std::string caminho;
        std::string conteudo;
    };

    uint8_t GetFlagModuloTef() const { return m_modulo == 0 ? 1 : m_modulo; }
    void SetFlagModuloTef(uint8_t modulo) { m_modulo = modulo; }
    void GerarNumeroIdentificacao();
    int64_t GetNumeroIdentificacao() const { return m_numero; }
    void SetNumeroIdentificacao(int64_t numero) { m_numero = static_cast<int32_t>(numero); }

    std::string GetDiretorioSolicitacao() const;
    std::string GetDiretorioResposta() const;
    // "BkpTEF" of the installation folder, made private (0700); empty when
    // it cannot be.
    std::string GetDiretorioBackup() const;
    static std::string GetNomeArquivoSolicitacao() { return "intpos.001"; }
    static std::string GetNomeArquivoResposta() { return "intpos.001"; }
    static std::string GetNomeArquivoStatus() { return "intpos.sts"; }
    std::string GetCaminhoStatus() const;
    std::string GetCaminhoResposta() const;

    // Writing a request.
    bool IniciarArquivoSolicitacao(ArquivoSolicitacao& arquivo);
    bool MontarComando(ArquivoSolicitacao& arquivo, uint16_t campo, uint16_t indice,
                       const std::string& valor);
    bool GravaLinhaArquivo(ArquivoSolicitacao& arquivo, uint16_t campo, uint16_t indice,
                           const std::string& linha);
    bool FinalizarArquivoSolicitacao(ArquivoSolicitacao& arquivo, bool copiaDebug);

    // Reading a status or response file into lines. A file whose last line
    // is not the closing 999-999 line is still being written: that attempt
    // fails. With verificaId a file of another exchange is not taken.
    bool LerArquivo(Linhas& linhas, const std::string& caminho, bool semLimite, bool backup,
                    bool verificaId);
    bool LerArquivoStatus(Linhas& linhas);
    bool LerArquivoResposta(Linhas& linhas);
    // Never reads past the line's end, whatever its length or form.
    static bool InterpretarLinha(const std::string& linha, uint16_t& campo, uint16_t& indice,
                                 std::string& valor);
    bool ValidarNumeroIdentificacao(const std::string& texto, int largura) const;
    bool GetIdentificacaoFromArquivoResposta(const std::string& caminho,
                                             CQHDadosCupomTEF& registro);
    std::string GetNomeArquivoFromIdentificacao(const CQHDadosCupomTEF& registro, bool naResposta,
                                                bool nosBackups);
    void EfetuaBackupArquivoResposta();

    bool RemoveArquivo(const std::string& caminho);
    bool RemoveArquivoSolicitacao();
    bool RemoveArquivoStatus();
    bool RemoveArquivoResposta();
    bool RemoveArquivoBackup(int64_t numero);

    bool ValidarArquivoStatus(const std::string& comando);
    // ValidarArquivoStatus repeated until it passes, or the continue function stops it.
    bool AguardaStatus(const std::string& comando);

    // Field layouts.
    static uint16_t GetTamanhoCampos(uint16_t campo);
    static void CarregarCamposSolicitaATV(Leiaute& leiaute);
    static void CarregarCamposSolicitaADM(Leiaute& leiaute);
    static void CarregarCamposSolicitaCRT(Leiaute& leiaute);
    static void CarregarCamposSolicitaCNC(Leiaute& leiaute);
    static void CarregarCamposSolicitaCHQ(Leiaute& leiaute);
    static void CarregarCamposSolicitaCNF(Leiaute& leiaute);
    static void CarregarCamposSolicitaNCN(Leiaute& leiaute);
    static void CarregarCamposArquivoStatus(Leiaute& leiaute);
    static void CarregarCamposRespostaADM(Leiaute& leiaute);
    static void CarregarCamposRespostaCRT(Leiaute& leiaute);
    static void CarregarCamposRespostaCNC(Leiaute& leiaute);
    static void CarregarCamposRespostaCHQ(Leiaute& leiaute);
    static bool ContemCampo(const Leiaute& leiaute, uint16_t campo);

    // Request writers.
    bool MontarArquivoATV();
    bool MontarArquivoADM();
    bool MontarArquivoCRT(const CQHDadosCupom& cupom, const CQHDadosCupomFormaPagamento& pagamento);
    bool MontarArquivoCNC(const CQHDadosCupom& cupom, const CQHDadosCupomTEF& registro);
    bool MontarArquivoCNF(const CQHDadosCupom* cupom, const CQHDadosCupomTEF& registro);
    bool MontarArquivoNCN(const CQHDadosCupom* cupom, const CQHDadosCupomTEF& registro);
    bool MontarArquivoCHQ(const CQHDadosCupom& cupom, const CQHDadosCupomFormaPagamento& pagamento);

    static std::string GetMensagemTransacao(const std::string& rede, const std::string& nsu,
                                            CURRENCY valor);
    bool AtualizaDadosTransacoesTEF(CQHDadosCupomTEF& registro);

    // The last-error record of the object's connection.
    void LimpaErro();
    void SetAviso(uint32_t mensagem);
    void SetAvisoInconsistencia(uint16_t campo, uint16_t indice, const std::string& caminho);
    static std::string TextoInconsistencia(uint16_t campo, uint16_t indice,
                                           const std::string& caminho);

private:
    enum class Resposta { ADM, CRT, CNC, CHQ };
    struct DadosCliente {
        std::string tipoPessoa;
        std::string cpfCnpj;
    };

    // Common writer of the seven requests.
    bool MontarArquivo(const Leiaute& leiaute, bool copiaDebug,
                       const std::function<bool(uint16_t campo, std::string& valor)>& valor);
    DadosCliente CarregarDadosCliente(const CQHDadosCupom& cupom);
    bool MontarArquivoConfirmacao(const char* comando, const CQHDadosCupom* cupom,
                                  const CQHDadosCupomTEF& registro);
    bool ValidarArquivoResposta(Resposta tipo, CQHDadosCupomCheque* cheque,
                                CQHDadosCupomTEF& registro, const std::string& caminho);
    // One attempt at reading a file: 1 read and complete, 0 absent or not
    // complete or refused.
    bool LeArquivoCompleto(const std::string& caminho, std::string& conteudo, Linhas& linhas);
    void GravaBackup(const std::string& conteudo);
    bool Continua();
    uint32_t GetUidGerenciador() const;

    uint8_t m_modulo = 0;
    int32_t m_numero = 0;
    std::string m_mensagemOperador;
    bool m_sucesso = false;
    FuncaoContinuar m_continuar;
};
