#pragma once
// CQHControleEmissaoCupomFiscal: the engine of the till. Owns the coupon in
// progress, its business rules and the printer access; performs each printer
// step of a sale, records before and after it the operation it is in and
// rewrites the recovery file of the printer's serial, so that an interrupted
// sale can be finished or undone at the next start. Dialogs and boxes go
// through the screen seam (CQHTelaEmissaoCupom); what other parts of the till
// supply goes through CQHEtapasEmissao. One thread; no wx here.

#include <optional>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/venda/QHArquivoRegistrosPAF.h"
#include "vbtelas/venda/QHEtapasEmissao.h"
#include "vbtelas/venda/QHRelatorioDAV.h"
#include "vbtelas/venda/QHReplicacaoOperador.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHDadosProdutoServico;
class CQHDadosLimiteCredito;
class CQHGeradorTEF;
class CQHGravadorXMLCupomFiscal;
class CQHDadosChequeRecebido;
class CQHDadosPVDAV;
class CQHDadosUsuario;
class CQHDadosUsuarioPermissao;
class CQHDadosControleEmissorECF;

class CQHControleEmissaoCupomFiscal : public CQHBaseParaRotinas {
public:
    // The activity AcionaAtividade runs; other parts rely on the values.
    enum QHAtividadeEmissaoCupomFiscal : int32_t {
        AtividadeNenhuma = 0,
        AtividadePainelControle = 1,
        AtividadePainelAdministrativo = 2,
        AtividadeParametrosVenda = 3,
        AtividadeParametrosVendaCliente = 4,
        AtividadeParametrosVendaVendedor = 5,
        AtividadeCpfCnpj = 6,
        AtividadeCancelamentoCupom = 7,
        AtividadeCancelamentoItem = 8,
        AtividadePreVenda = 9,
        AtividadeDAV = 10,
        AtividadeFinalizacaoVenda = 11,
        AtividadeDescontoItem = 12,
        AtividadeFinalizadoraVenda = 13,
        AtividadeInformacoesImpressora = 14,
        AtividadeSuprimento = 15,
        AtividadeSangriaDinheiro = 16,
        AtividadeSangriaCheque = 17,
        AtividadeImpressaoDAV = 18,
        AtividadeVerificaLimiteSangria = 19,
        AtividadeDadosNotaManual = 20,
    };

    // The step the engine (or an open dialog) is in; written to the recovery
    // file as the coupon's last operation. 5 and 54 are not used.
    enum QHOperacaoEmissorExecutada : int32_t {
        OperacaoNenhuma = 0,
        OperacaoPainelControle = 1,
        OperacaoPainelAdministrativo = 2,
        OperacaoParametrosVenda = 3,
        OperacaoDadosCliente = 4,
        OperacaoEmissaoPVDAV = 6,
        OperacaoPagamento = 7,
        OperacaoFinalizacao = 8,
        OperacaoCancelamentoCupomAberto = 9,
        OperacaoRecebimentoCheque = 10,
        OperacaoChequeIncluindo = 11,
        OperacaoChequeIncluido = 12,
        OperacaoChequeRemovendo = 13,
        OperacaoChequeRemovido = 14,
        OperacaoChequeImprimindo = 15,
        OperacaoChequeImpresso = 16,
        OperacaoCupomRecarregado = 17,
        OperacaoAbrindoCupom = 18,
        OperacaoCupomFinalizado = 19,
        OperacaoFechandoCupom = 20,
        OperacaoCupomFechado = 21,
        OperacaoComprovantesEmitidos = 22,
        OperacaoVendendoItem = 23,
        OperacaoDescontoItem = 24,
        OperacaoCancelandoCupom = 25,
        OperacaoCupomCanceladoECF = 26,
        OperacaoCupomCancelado = 27,
        OperacaoSelecaoItem = 28,
        OperacaoCancelandoItensKit = 29,
        OperacaoAberturaDia = 30,
        OperacaoFechamentoDia = 31,
        OperacaoSuprimento = 32,
        OperacaoSangria = 33,
        OperacaoRetiradaCheques = 34,
        OperacaoEmitindoComprovantes = 35,
        OperacaoComprovantesImpressos = 36,
        OperacaoCancelandoTEF = 37,
        OperacaoTEFCancelado = 38,
        OperacaoConsultandoCheque = 39,
        OperacaoChequeConsultado = 40,
        OperacaoPagamentoTEF = 41,
        OperacaoPagamentoTEFEfetuado = 42,
        OperacaoAdministrativaIniciando = 43,
        OperacaoAdministrativaIniciada = 44,
        OperacaoAdministrativaRetornada = 45,
        OperacaoAdministrativaComprovante = 46,
        OperacaoAdministrativaCancelando = 47,
        OperacaoAdministrativaConcluida = 48,
        OperacaoImpressaoDAV = 49,
        OperacaoTrocaOperador = 50,
        OperacaoVerificandoPreVendas = 51,
        OperacaoEmitindoPromissorias = 52,
        OperacaoPromissoriasEmitidas = 53,
        OperacaoReservaPVDAV = 55,
        OperacaoReservaPVDAVConcluida = 56,
    };

    CQHControleEmissaoCupomFiscal();
    ~CQHControleEmissaoCupomFiscal() override;
    CQHControleEmissaoCupomFiscal(const CQHControleEmissaoCupomFiscal&) = delete;
    CQHControleEmissaoCupomFiscal& operator=(const CQHControleEmissaoCupomFiscal&) = delete;

    // Seams: both borrowed (null restores the defaults: no screen, the
    // pending steps' stand-ins).
    void SetTela(CQHTelaEmissaoCupom* tela);
    void SetEtapas(CQHEtapasEmissao* etapas);
    CQHTelaEmissaoCupom& GetTela() { return *m_tela; }
    CQHEtapasEmissao& GetEtapas() { return *m_etapas; }

    // Life and start-up.
    void LiberaRecursos();
    void SetConectadoEquipamentoECF(bool conectado) { ConectadoEquipamentoECF = conectado; }
    bool GetConectadoEquipamentoECF() const { return ConectadoEquipamentoECF; }
    bool CarregarDadosInicializacao();
    bool VerificaAcessoECF();
    // Without access to the printer's branch the user/branch notice opens
    // (when registered); true when the user may go on.
    bool VerificaPermissaoUsuarioFilial();
    void RefreshBuffers();

    // Accessors.
    CQHDadosCupom* GetDadosCupomFiscal() { return &DadosCupomFiscal; }
    CQHTrataDadosCupomFiscal* GetTrataDados() { return &TrataDados; }
    CQHAcessoECF* GetAcessoECF() { return AcessoECF.get(); }
    CQHDadosMestre* GetDadosMestre();
    CQHDadosMestreFilial* GetDadosMestreFilial();
    CQHDadosEmissorECF* GetDadosEmissorECF();
    CQHDadosFilial* GetDadosFilial();
    QHOperacaoEmissorExecutada GetOperacaoExecutada() const { return OperacaoExecutada; }
    void SetOperacaoExecutada(QHOperacaoEmissorExecutada op) { OperacaoExecutada = op; }
    QHAtividadeEmissaoCupomFiscal GetProximaAtividade() const { return ProximaAtividade; }
    void SetProximaAtividade(QHAtividadeEmissaoCupomFiscal a) { ProximaAtividade = a; }
    bool GetModoRegistroNotaManual() const { return ModoRegistroNotaManual; }
    void SetModoRegistroNotaManual(bool modo) { ModoRegistroNotaManual = modo; }
    bool GetAcessoECFInicializado() const;

    // True when the recovery file of the printer with that serial holds a
    // close or a cancellation under way: the printer may have done it with
    // its control record and PAF copy of the Grand Total not yet written,
    // which the till's start-up completes before it compares the two.
    static bool PassoImpressoraPendente(const std::string& numeroSerie);
    // Why the sale's writes would fail (a folder that cannot be written, a
    // disk without room), naming the folder; empty when they can be done.
    // The till says it at its start, not at the first item.
    std::string MotivoSemGravacao();

    // Window stack: its head owns the engine's boxes and dialogs.
    void SetWndAtual(JanelaTela janela);
    void DesempilhaWndAtual();
    JanelaTela GetWndAtual() const;

    // Printer and database services shared by the flows.
    bool ExisteCupomFiscalAberto(bool perguntarECF);
    bool AbrirGaveta(bool verificarPermissao);
    bool VerificaRVM();
    unsigned long GetDataMovimento();
    unsigned long GetDataReferenteReducaoZ();
    bool EfetuaControleHorarioVerao(bool permiteSair);
    bool GetDadosUltimoCupomEmitido(CQHDadosCupom* cupom, unsigned long* coo, unsigned long chave);
    long GravaCupomFiscal(CQHDadosCupom* cupom);
    bool AcumulaMovimentoCaixa(CY valor, unsigned char tipo);
    bool AtualizarDadosBaseLocal();
    void LiberaBalanca();

    // Item sale.
    bool VenderItem(CQHDadosCupomItem* item, bool semPerguntas);
    bool VerificaProdutoBalanca(CQHDadosCupomItem* item, CQHDadosProdutoServico* produto);
    bool GetMedidaBalanca(CQHDadosProdutoServico* produto, CY& medida);
    bool EfetuarAcrescimoDescontoItemCupomFiscal(uint32_t numeroItem, uint8_t tipo,
                                                 uint8_t percentual, CY valor);
    bool EfetuarDescontoEspecial(CQHDadosCupom* cupom);
    bool ValidarDescontos();
    bool VerificaLimiteCredito(uint32_t cliente, bool somenteCliente);
    bool ExibirAvisoLimiteCredito(const CQHDadosLimiteCredito& limite);
    bool SolicitaAutorizacaoVendaBloqueada();

    // Payment services used by the flows here.
    bool ExisteValoresAReceber();

    // Cancellation.
    bool CancelarCupomFiscal();
    bool CancelarItemCupomFiscal(unsigned long numeroItem);

    // Activities and recovery.
    bool AcionaAtividade(QHAtividadeEmissaoCupomFiscal atividade);
    bool RecuperacaoCupomFiscal();
    bool AcionaPainelControleParametrizacao(int foco);
    bool AcionaPainelControleCpfCnpj();
    bool AcionaDadosNotaManual();

    // Tries of a recovery-file write before the operator is told why it fails.
    static constexpr int kTentativasAntesDoAviso = 4;
    static constexpr uint32_t kIntervaloTentativaMs = 250;
    // Room kept free on the disks of the base and the recovery file above
    // what a coupon's writes take.
    static constexpr uint64_t kMargemEspacoBytes = 1u << 20;

protected:
    long OnInicializa() override;
    long OnFinaliza() override;

    // Recovery file.
    bool GravarXML();
    bool RemoveXML();
    bool CarregarXML(bool recuperar, std::string numeroSerie);
    // The folders the sale writes: the recovery file's and, on the local
    // base, the base's.
    std::vector<std::string> PastasGravacao();
    // Before a printer step whose result must be stored (the close of a
    // coupon, the day opening): true when the disks of the local base and of
    // the recovery file have room for the writes that follow, with a margin.
    // Otherwise false, with message mensagem followed by the disk, the folder
    // and the space in the last error, so that the step is not taken.
    bool VerificaEspacoGravacao(uint32_t mensagem);

    // Waiting messages.
    JanelaTela SetFocoWndAtual(bool bloquear);
    void PreApresentacaoMensagemUsuario(bool bloquear);
    void ApresentarMensagemUsuario(const std::string& texto, int segundos, bool bloquear);
    void ApresentarMensagemUsuario(unsigned long mensagem, int segundos, bool bloquear);
    void ApresentarMensagemUsuario(int segundos, bool bloquear);
    void EsconderMensagemUsuario(bool bloquear);
    bool GetMensagemVisivel() const { return MensagemCupomFiscal; }

    // Start-up.
    bool CarregarDadosInicializacaoConectado();
    bool CarregarDadosInicializacaoDesconectado();

    // Item sale.
    bool VenderKit(CQHDadosCupomItem* item, bool semPerguntas);
    bool AbrirNovoCupomFiscal();
    bool AtualizarDadosNovoCupomFiscal();
    bool VerificaAberturaCupomFiscal();
    bool VerificarParametrosAberturaNovoCupom();
    bool SugerirCondicaoPagamento();
    bool CupomNovo() const;

    // Recovery.
    bool VerificaIntegridadeItens();
    // A coupon the printer never closed nor cancelled, with nothing open on
    // the printer: cleared, its PV/DAV released, its file removed.
    bool DescartaCupomSemImpressora();
    // A coupon the printer cancelled but that was not stored: stored once as
    // cancelled, then its file removed. With cartoesMantidos (the last coupon
    // issued, whose card sales stand) the operator is told (746) when it was
    // paid by card.
    bool ConcluiCupomCanceladoECF(bool cartoesMantidos = false);
    // The printer moved past the coupon's COO (it cancelled it).
    bool CupomCanceladoPelaImpressora();
    // A reloaded coupon whose closing or cancellation the printer did before
    // the till stopped: that step's control record (and the PAF copy of the
    // Grand Total) written when missing, once. True when nothing was left.
    bool CompletaPassoImpressora();
    // The printer closed the coupon: nothing open there, at its COO.
    bool CupomFechadoPelaImpressora();
    bool LiberaPVDAV(uint64_t chave);
    // The PV/DAV of a coupon cancelled while in progress freed on the server
    // and the coupon's key cleared in the file; true when it had none.
    bool LiberaPVDAVCancelado();
    // The recovery's end of a coupon cancelled while in progress; a
    // document the server did not free is shown.
    void TerminaCancelamentoRecuperado();

    // Helpers.
    bool SetAviso(uint32_t mensagem, uint16_t campo = 0);
    int Pergunta(int32_t numero);
    void MostraUltimoErro();
    void MostraAviso(int32_t numero);
    // The last error's warning, with the cause it carries when it has one.
    void MostraAvisoUltimoErro();
    void Espera(uint32_t milissegundos);

private:
    // One step of the dispatch loop.
    struct PassoAtividade {
        bool resultado = false;
        bool despachar = false;
    };
    PassoAtividade ExecutaAtividade(QHAtividadeEmissaoCupomFiscal atividade);
    // The serial the recovery file is named after.
    std::string NumeroSerieArquivo();
    // Repeats acao every 250 ms until it succeeds, telling the operator once
    // after the fourth failure.
    void RepeteAteConseguir(const char* oque, const std::function<bool(const std::string&)>& acao,
                            const std::string& serie);

    // Payments, closing and card transactions.
public:
    bool EfetivarFormaPagamento(int indicePagamento, CQHDadosCupomFormaPagamento forma,
                                bool descontosValidados, bool ignorarVencimento);
    bool RemoveFormaPagamento(int indicePagamento, int indiceForma);
    bool ReceberChequeAdicionar(int indicePagamento, int indiceParcela,
                                CQHDadosCupomFormaPagamento* forma);
    bool ReceberChequeAlterar(int indicePagamento, int indiceForma,
                              CQHDadosCupomFormaPagamento* forma);
    bool ReceberChequeRemover(int indicePagamento, int indiceForma);
    bool ImprimirCheque(int indicePagamento, int indiceForma);
    bool FinalizarPagamento(bool semLimiteCredito);
    // Stores the closed coupon; the recovery file goes only once it is
    // stored, so a failed store is offered again at the next start.
    bool FinalizaCupomFiscal();
    bool EfetuaTransacaoAdministrativa();
    bool VerificaTransacaoPendenteTEF();

    // Machine setting (product key): seconds a wait for the card manager
    // runs before the operator may stop it; stopped, it reads as not
    // answered.
    static constexpr const char* kValorSegundosDesistenciaTEF = "SegundosDesistenciaTEF";
    static constexpr uint32_t kSegundosDesistenciaTEFPadrao = 30;
    // Pause after a failed promissory-note report.
    static constexpr uint32_t kPausaPromissoriaMs = 10000;

protected:
    bool GetCondPagtoPadrao(unsigned long& condicao);
    bool GetFormaPagtoPadrao(unsigned long& forma);
    bool FazPagamentoDinheiro(int indicePagamento, CQHDadosCupomFormaPagamento* forma);
    bool FazPagamentoCheque(int indicePagamento, CQHDadosCupomFormaPagamento* forma);
    bool FazPagamentoTEF(int indicePagamento, CQHDadosCupomFormaPagamento* forma);
    bool FazPagamentoOutro(int indicePagamento, CQHDadosCupomFormaPagamento* forma);
    bool EfetuaConsultaCheque(int indicePagamento, int indiceParcela,
                              CQHDadosCupomFormaPagamento* forma);
    // Confirms the card transactions still pending and finishes the
    // confirmations begun. With gravaAntes (before a new request, while the
    // coupon is open) each is written confirmed before its CNF is sent: a
    // CNF may reach the manager however the till stops, so the restart
    // cancels it with a CNC, never by an undo the manager would ignore.
    bool VerificaTransacaoNaoConfirmada(CQHGeradorTEF* tef, bool gravaAntes = false);
    bool RemovePagamentoNoFechamentoCupomFiscal();

    bool ImprimirComprovanteTransacaoAdministrativa(CQHGeradorTEF* tef);
    bool CancelarTransacaoAdiministrativa(CQHGeradorTEF* tef);
    bool RecuperacaoTransacaoAdministrativa();
    // The TEF receipt block into the open management report.
    bool ImprimeComprovanteTEFGerencial(CQHDadosCupomTEF* registro);

    bool EmitirComprovantes(bool relatorioGerencial);
    bool EmitirComprovantesVinculados();
    bool EmitirComprovantesGerecial();
    bool EmitirPromissoria();
    bool RecuperacaoImpressaoCupomVinculado();
    bool RecuperacaoEmissaoPromissoria();

    bool CancelarTransacoesPendentesTEF(CQHGeradorTEF* tef, int* pagamento, int* forma);
    bool CancelarTransacoesTEF(CQHGeradorTEF* tef);
    bool RecuperacaoTransacaoVendaTEF();
    bool RecuperacaoCancelamentoTransacaoTEF();

    // A card exchange object with the engine's connections, its waits
    // stoppable by the operator; false when it cannot be initialised.
    bool PreparaTEF(CQHGeradorTEF& tef);
    // A wait for the manager starts: the operator's delay counts from here.
    void IniciaEsperaTEF();
    bool ContinuaEsperaTEF();
    // A response (or first backup) whose number no card record of the
    // coupon holds is an approval nobody would settle: undone, once per call.
    bool DesfazRespostaOrfaTEF();
    // Records still pending whose response was read and whose backup is
    // gone had their confirmation acknowledged: marked so, without an NCN.
    void ConcluiConfirmacoesInterrompidas(bool cancelamentos);
    // A card sale or cheque query held confirmed whose response is still on
    // disk: its CNF may not have reached the manager.
    bool ConfirmacaoIniciada(const CQHDadosCupomTEF& registro);
    // Called just before each request to the card manager (a point where
    // tests stop the process); does nothing here.
    virtual void AntesTrocaTEF(const char* etapa);

private:
    friend class CQHEtapasEmissaoCartao;
    friend class CQHRecuperacaoDiaFiscal;
    uint32_t m_inicioEsperaTEF = 0;
    // Payments, closing and card transactions: end.

protected:
    // Members, in the order the rest of the till knows them.
    CQHTrataDadosCupomFiscal TrataDados;
    CQHDadosCupom DadosCupomFiscal;
    std::unique_ptr<CQHAcessoECF> AcessoECF;
    bool ConectadoEquipamentoECF = true;
    bool ModoRegistroNotaManual = false;
    bool MensagemCupomFiscal = false;
    std::list<JanelaTela> PilhaWnd;
    QHOperacaoEmissorExecutada OperacaoExecutada = OperacaoNenhuma;
    QHAtividadeEmissaoCupomFiscal ProximaAtividade = AtividadeNenhuma;

private:
    CQHTelaEmissaoCupom* m_tela;
    CQHEtapasEmissao* m_etapas;
    std::unique_ptr<CQHTelaEmissaoCupom> m_telaPadrao;
    std::unique_ptr<CQHEtapasEmissao> m_etapasPadrao;
    // Keeps the items it printed between the writes of a sale.
    std::unique_ptr<CQHGravadorXMLCupomFiscal> m_gravadorXML;

    // ---- Coupon cancellation steps and the activity dialogs ----------------
protected:
    // The coupon open on the printer cancelled there, stored, its file
    // removed; the file records each step.
    bool CancelaCupomEmAndamento();
    // The coupon in progress once the printer cancelled it: its PV/DAV
    // released, its card payments undone, stored; the file records each
    // step, so a start after a stop anywhere here ends it the same way.
    bool TerminaCancelamentoEmAndamento();
    // Whether the printer printed the cancellation of the last coupon
    // issued, now held in the coupon: 1 yes, 0 no, -1 the printer is silent
    // or the control log unreadable. cooAntes: the printer's COO before the
    // cancellation; 0 after a restart, when the log tells the coupon's own
    // card vouchers from the cancellation.
    int UltimoCupomCanceladoNaImpressora(unsigned long cooAntes = 0);

public:
    // What an activity's screen gets from the engine while the kit's screen
    // factory runs it (the factory hands every screen the same context).
    struct TelaAtividade {
        CQHControleEmissaoCupomFiscal* motor = nullptr;
        QHAtividadeEmissaoCupomFiscal atividade = AtividadeNenhuma;
        // The connections the screen works on: the engine's, or the server
        // database's for the PV/DAV screens.
        CQHBufferDados* conexoes = nullptr;
        // The cheque form entry being paid (cheque receipt only).
        CQHDadosCupomFormaPagamento* formaCheque = nullptr;
        // The supply screen runs to take the day's opening amount only.
        bool aberturaDia = false;
    };
    // The activity screen being run, or null outside one.
    static const TelaAtividade* GetTelaAtividade();
    // The dialog id of the screen of an activity the factory opens; 0 for
    // the others.
    static uint32_t IdDialogoAtividade(QHAtividadeEmissaoCupomFiscal atividade);

    // A screen seam without dialogs of its own runs them through the kit's
    // screen factory by their dialog id; true when the screen ended with OK.
    static bool AbreDialogoFabrica(CQHTelaEmissaoCupom::Dialogo dialogo,
                                   CQHControleEmissaoCupomFiscal& motor);
    // The same for the cheque receipt (12135) over the form entry paid.
    static void AbreRecebimentoChequeFabrica(CQHControleEmissaoCupomFiscal& motor,
                                             CQHDadosCupomFormaPagamento& forma);
    // Runs the factory's screen of that id with this engine as the running
    // activity's; what the screen returned (IDCANCEL when none is registered).
    int AbreTelaMotor(uint32_t idDialogo);

private:
    static int ExecutaTela(uint32_t idDialogo, TelaAtividade& tela, bool avisa);

public:
    // The user/branch notice.
    static constexpr uint32_t kDialogoUsuarioFilial = 12212;

protected:
    // The permission gate of an activity: true to go on; declined leaves
    // ProximaAtividade at 0.
    bool PermiteAtividade(QHAtividadeEmissaoCupomFiscal atividade);
    // ---- end of the cancellation steps and activity dialogs ---------------

    // ---- Day operations, operator change, activities, PV/DAV at the till ---
public:
    // Day opening and closing, cash in and out.
    bool ExecutaAberturaDoDia();
    bool ExecutaFechamentoDoDia();
    // At the till's start: a closing or an opening that a stop cut short
    // after the printer's step is completed from the printer
    // (CQHRecuperacaoDiaFiscal; the opening runs its closing part first).
    bool RecuperaDiaFiscal();
    bool EfetuaSuprimento(CY valor);
    bool EfetuaSangria(CY valor);
    bool EfetuaSangriaCheque(T_Lista<CQHDadosChequeRecebido>* cheques);
    // ecf 0: this till's printer; data 0: the printer's last movement date.
    bool GetValorEmCaixaDinheiro(CY& valor, unsigned long ecf, unsigned long data);
    bool GetValorEmCaixaCheque(CY& valor, unsigned long ecf, unsigned long data);
    bool VerificaLimiteSangria();
    bool TemPermissaoDescontoServico();

    // Operator change.
    bool EfetuaTrocaOperador();

    // PV/DAV documents on the server database; conexoes gets every failure.
    bool EmitePVDAV(CQHBufferDados* conexoes, CQHDadosPVDAV& pvdav, bool automatico);
    bool VenderPreVenda(CQHBufferDados* conexoes, uint64_t chave, bool automatico);
    bool VenderDAV(CQHBufferDados* conexoes, uint64_t chave);
    // The import of the PV/DAV dialog in emission mode.
    bool EmitirPVDAVDialogo(CQHBufferDados* conexoes, uint64_t chave);
    bool ImprimirDAV(CQHBufferDados* conexoes, uint64_t chave);

    // Seams of what other parts of the system write (borrowed; null: the
    // registered implementation).
    void SetReplicacaoOperador(CQHReplicacaoOperador* replicacao) { m_replicacao = replicacao; }
    void SetArquivoRegistrosPAF(CQHArquivoRegistrosPAF* arquivo) { m_registrosPAF = arquivo; }
    void SetRelatorioDAV(CQHRelatorioDAV* relatorio) { m_relatorioDAV = relatorio; }

    // The amount the supply dialog took in its day-opening mode.
    void SetValorAberturaDia(CY valor) { m_valorAberturaDia = valor; }
    CY GetValorAberturaDia() const { return m_valorAberturaDia; }

    // While the activity 17 dialog runs: it accepts the Menu Fiscal hot key.
    bool GetDialogoComMenuFiscal() const { return m_dialogoMenuFiscal; }
    // The PV/DAV dialog being run (activities 9, 10, 18): the kinds it lists
    // (1 pre-sale, 6 DAV and DAV-OS), whether it prints, and the server
    // connections it works on; null outside it.
    struct DialogoPVDAV {
        uint8_t tipos = 0;
        bool impressao = false;
        CQHBufferDados* conexoes = nullptr;
    };
    const DialogoPVDAV* GetDialogoPVDAV() const { return m_dialogoPVDAV; }

    // The permission gate: the user's flag, else a supervisor's through the
    // authorisation dialog; false (ProximaAtividade 0) when declined. The
    // supervisor who let it pass goes to autorizador (0: the user's own).
    using FlagPermissao = bool (*)(const CQHDadosUsuarioPermissao&);
    bool VerificaPermissao(FlagPermissao flag, uint32_t* autorizador = nullptr);

protected:
    bool EmitirDocumentosPendentes(bool automatico);
    bool EmitirPreVendasPendentes(bool automatico, CQHBaseParaRotinas* rotinas);
    bool DesfazReservaPVDAV();
    void GerarArquivoRegistrosPAF();
    void GerarArquivoRegistrosPAF(uint32_t ecf, uint32_t data);
    bool ExisteArquivoRegistrosPAF(uint32_t ecf, uint32_t data);
    bool GravaTrocaOperador(CQHDadosControleEmissorECF* controle, unsigned long anterior,
                            CQHDadosUsuario* novo);

    // Activities.
    bool AcionaPainelControle();
    bool AcionaPainelAdministrativo();
    bool AcionaPainelControleCancelamentoCupomFical();
    bool AcionaPainelControleCancelamentoItem();
    bool AcionaPainelControleFinalizacaoVenda();
    bool AcionaPainelControleDescontoItem();
    bool AcionaDialogFinalizadoraVenda();
    bool AcionaPainelControlePreVenda();
    bool AcionaPainelControleDAV();
    bool AcionaImpressaoDAV();

public:
    // Run by the administrative panel too.
    bool AcionaInformacoesImpressora();
    bool AcionaSuprimento();
    bool AcionaSangriaDinheiro();
    bool AcionaSangriaCheque();
    // A numbered box whose text takes one value in place of its "%s".
    int MostraMensagemComValor(int32_t numero, uint32_t estilo, const std::string& valor);

private:
    enum class ModoImportacao { Dialogo, PreVenda, DAV };
    bool ImportaPVDAV(CQHBufferDados* conexoes, uint64_t chave, bool automatico,
                      ModoImportacao modo);
    // After a failed EmitePVDAV: cancels what is open, else releases the
    // reservation and clears the coupon. 1 cancelled, 0 released, -1 the
    // cancellation failed.
    int DesfazImportacao(CQHBufferDados* conexoes, uint64_t chave);
    bool AcionaDialogoPVDAV(QHAtividadeEmissaoCupomFiscal atividade, FlagPermissao flag,
                            uint8_t tipos, bool impressao);
    bool AcionaDialogo(QHAtividadeEmissaoCupomFiscal atividade, FlagPermissao flag,
                       uint32_t* autorizador = nullptr);
    bool PreparaCupomPendente();

    CQHReplicacaoOperador* m_replicacao = nullptr;
    CQHArquivoRegistrosPAF* m_registrosPAF = nullptr;
    CQHRelatorioDAV* m_relatorioDAV = nullptr;
    bool m_dialogoMenuFiscal = false;
    CY m_valorAberturaDia{};
    const DialogoPVDAV* m_dialogoPVDAV = nullptr;
    // The supervisor who let the item discount of the coupon of that COO
    // through: the payment's discount check takes that supervisor's limit
    // before it asks anyone again.
    struct AutorizacaoDesconto {
        uint32_t usuario = 0;
        uint32_t coo = 0;
    } m_autorizacaoDesconto;
    // ---- end of the day operations, operator change, activities, PV/DAV ---
};
