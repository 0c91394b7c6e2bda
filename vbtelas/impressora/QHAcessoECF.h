#pragma once
// CQHAcessoECF: the one object through which the system drives the fiscal
// printer. Owns a driver connection (from the loader, never linked), the
// printer's ECF, branch and master records, the payment forms programmed in
// the printer and a cache of the printer's dates. Every false result leaves
// its reason in the data connection's last error record: a driver failure as
// a warning with the driver's message number. One thread uses an object.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plataforma/DriverImpressora.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/kit/QHInformacoesSistema.h"

class CQHDadosCupom;
class CQHDadosCupomCheque;
class CQHDadosCupomFormaPagamento;
class CQHDadosCupomItem;
class CQHDadosCupomTEF;
class CQHDadosEmissorECFAliquota;
class CQHDadosMapaResumo;
template <class T>
class T_Lista;

class CQHAcessoECF : public CQHBaseParaRotinas {
public:
    struct REG_QH_DATAS_ECF {
        REG_QH_DATAS_ECF()
            : DataMovimento(0),
              DataHoraImpressora(0),
              DataUltimaReducaoZ(0),
              DataUltimoMovimento(0) {}
        CQHDataEx DataMovimento;
        CQHDataEx DataHoraImpressora;
        CQHDataEx DataUltimaReducaoZ;
        CQHDataEx DataUltimoMovimento;
    };

    CQHAcessoECF();
    ~CQHAcessoECF() override;
    CQHAcessoECF(const CQHAcessoECF&) = delete;
    CQHAcessoECF& operator=(const CQHAcessoECF&) = delete;

    // Life cycle and records.
    bool InicializaAcesso(bool somenteNumeroSerie, bool carregaFormasPagamento);
    bool FinalizaAcesso();
    bool GetAcessoInicializado() const { return m_inicializado; }
    CQHDadosMestre* GetDadosMestre() { return &m_mestre; }
    CQHDadosMestreFilial* GetDadosMestreFilial() { return &m_mestreFilial; }
    CQHDadosEmissorECF* GetDadosEmissorECF() { return &m_emissor; }
    CQHDadosFilial* GetDadosFilial() { return &m_filial; }
    CQHConexaoImpressora* GetConexaoImpressora() { return m_conexao.get(); }
    const std::vector<std::string>& GetFormasPagamentoProgramadas() const { return m_formas; }

    // Printer dates (yyyymmdd; 0 when the driver fails).
    unsigned long GetDataMovimento();
    unsigned long GetDataMovimentoUltimaReducaoZ();
    unsigned long GetDataAtualImpressora();
    bool GetDataReferenteReducaoZ(unsigned long& data);
    bool AtualizaInformacoesEmissorECF();

    // Checks of use.
    bool VerificaImpressoraConfigurada();
    bool AplicarConsistenciasUtilizacao(bool verificaGT);
    bool AplicarConsistenciaAberturaDia(bool naoAberto);
    bool PodeEmitirDocumentoNaoFiscal();
    bool VerificaPapel(bool fimPapel);
    bool VerificaRVM();
    int ValidaNumeroSeriePAF(const std::string& serie);
    int ValidaTotalizadorGeralPAF(CY* gt = nullptr);
    int ValidaTotalizadorGeralPAF(CY gt);
    bool EfetuaControleHorarioVerao(bool permiteSair);
    bool PermiteFazerControleHorarioVerao();

    // The coupon.
    bool AbrirCupomFiscal(CQHDadosCupom* cupom, bool& aberto);
    bool VenderItem(CQHDadosCupomItem* item);
    bool EfetuaAcrescimoDescontoItem(CQHDadosCupomItem* item);
    bool GetStatusVendaUltimoItem() const { return m_statusUltimoItem; }
    bool GetSubTotal(CY& valor);
    bool FinalizaVenda(CQHDadosCupom* cupom);
    bool CancelarCupomFiscal(CQHDadosCupom* cupom);
    bool CancelarItemCupomFiscal(unsigned short numeroItem);
    bool ExisteCupomFiscalAberto();
    bool VerificaFormaPagamentoValida(const std::string& nome);

    // The operation control log.
    bool GravaLogOperacao(unsigned short operacao, CQHDadosControleEmissorECF* registro = nullptr,
                          bool dataUltimoControle = false);
    bool CopiaLogOperacao(unsigned short operacao);
    // The record GravaLogOperacao writes without a given one: the printer's
    // counters, totals, dates and time now (operation not set).
    bool MontaLogOperacao(CQHDadosControleEmissorECF* controle, bool dataUltimoControle = false);
    // For a printer step that happened while its record may be missing (the
    // till stopped, or the write failed, between the printer's answer and the
    // record): writes the record, with the PAF copy of the Grand Total, unless
    // the last record already is that operation at the printer's current COO.
    // So the record is written once however often this runs.
    bool CompletaLogOperacao(unsigned short operacao);
    bool GetDadosUltimoControle(CQHDadosControleEmissorECF* controle);
    bool GetDadosUltimaOperacao(unsigned short operacao, CQHDadosControleEmissorECF* controle);
    // *so: every document after the coupon of cooCupom up to cooAtual, in
    // the log of its day of movement, is a card voucher linked to it (none
    // also counts). False when the log cannot be read.
    bool SoComprovantesVinculadosApos(uint32_t cooCupom, uint32_t dataMovimento,
                                      uint32_t cooAtual, bool* so);
    bool GetDadosUltimoCupomEmitido(CQHDadosCupom* cupom, unsigned long& coo, unsigned long partes);

    // Linked vouchers, TEF receipts, management reports, promissory notes,
    // cheques.
    bool AbrirComprovanteCredito(CQHDadosCupom* cupom, CQHDadosCupomFormaPagamento* forma);
    bool FecharComprovanteCredito(CQHDadosCupom* cupom, CQHDadosCupomFormaPagamento* forma);
    bool EmitirComprovanteTEF(CQHDadosCupomTEF* tef, bool relatorioGerencial, bool viaCliente,
                              bool viaEstabelecimento);
    bool AbrirRelatorioGerencial(unsigned short codigoLog,
                                 CQHInformacoesSistema::QHTipoRelatorioGerencial tipo);
    bool FecharRelatorioGerencial();
    bool ImprimirRelatorioGerencial(const std::vector<std::string>& linhas,
                                    unsigned short codigoLog,
                                    CQHInformacoesSistema::QHTipoRelatorioGerencial tipo);
    // A report's text with every line wider than the tape's 48 columns
    // wrapped at the last blank before the width (a word wider than the tape
    // is cut); line ends (LF or CR LF) kept.
    static std::string AjustaLarguraBobina(const std::string& texto);
    static constexpr size_t kColunasBobina = 48;
    bool EmitirGerencialPromissorias(CQHDadosCupom* cupom);
    bool ImprimeCheque(CQHDadosCupomCheque* cheque);

    // The day: opening, Z, readings, cash movements, drawer.
    bool ExecutaAberturaDoDia(CY valor, const std::string& mensagem);
    // What the till writes once the printer opened the day: the log records
    // of the documents it printed after cooAntes (its X reading, then the
    // opening), the day's initial stock, the printer's identity. impressao,
    // when known, is the printer's time as the opening printed (the records'
    // time); else the printer's time now.
    bool ConcluiAberturaDoDia(unsigned long cooAntes,
                              const REG_VBDRIVER_DATA_HORA* impressao = nullptr);
    bool ExecutaFechamentoDoDia(bool somenteVerificar);
    bool LeituraX();
    bool ImprimirLMF(unsigned long inicio, unsigned long fim, unsigned char porCRZ,
                     bool simplificada);
    bool EfetuaSuprimento(CY valor);
    bool EfetuaSangria(CY valor);
    bool AbrirGaveta();
    bool VerificaGavetaAberta();

    // The daily summary of the last Z.
    bool GravarMapaResumo();
    // The map of the printer's last Z stored, then its log record (17; 19
    // or 16 when it cannot be read or stored), a copy of base when given,
    // else of the last control record.
    bool ArmazenaMapaResumo(const CQHDadosControleEmissorECF* base = nullptr);
    bool CarregarDadosMapaResumo(CQHDadosMapaResumo* mapa);

    // Tax rates, payment forms, net sales, parametrisation report.
    bool VerificaAliquotas(T_Lista<CQHDadosEmissorECFAliquota>* lista);
    bool ProgramaAliquotas(T_Lista<CQHDadosEmissorECFAliquota>* lista);
    bool ProgramaFormaPagamento(const std::string& nome, bool vinculado);
    bool GetVendaLiquida(CY& valor);
    bool ImprimeParametrizacao();
    // The blocks of the parametrisation report as the printer takes them
    // (Windows-1252, CR LF), from a branch master record.
    static std::vector<std::string> BlocosParametrizacao(const CQHDadosMestreFilial& mestre);

    // Footer lines of a coupon, joined as the printer takes them: every line
    // cut into pieces of 48 columns, each padded to 48 and ended by CR LF.
    static std::string JuntaLinhasRodape(const std::vector<std::string>& linhas);
    // The approximate-taxes footer line of a coupon: the taxes of its live
    // items (a cancelled item no longer belongs to the sale) and their share
    // of the coupon's net total; fonte names the source when not empty.
    static std::string LinhaImpostos(const CQHDadosCupom& cupom, const std::string& fonte);

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override;

    // Used by the other operations of the printer access (protected so that
    // tests reach them through a subclass).
    bool DataMovimentacao(REG_QH_DATAS_ECF& datas, bool forcar);
    bool AplicaConsistenciaReducaoZ();
    // datas null: computed (VerificaAberturaDia forces a fresh read).
    bool VerificaAberturaDia(bool& abrir, const REG_QH_DATAS_ECF* datas);
    bool VerificaRDZPendente(bool& pendente, bool sentidoDiaAberto, const REG_QH_DATAS_ECF* datas);
    bool SetDadosToRegCupomFiscal(CQHDadosCupom* cupom, REG_VBDRIVER_CUPOM_FISCAL& registro);
    // The summary map's counters and totalisers from a Z record.
    static bool AdicionaContadoresMapaResumo(CQHDadosMapaResumo* mapa,
                                             const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z);
    static bool AdicionaTotalizadoresMapaResumo(CQHDadosMapaResumo* mapa,
                                                const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z);

private:
    bool CarregarDadosEmissorECF(bool somenteNumeroSerie);
    bool CarregarFormasPagamentoProgamadas();
    bool SetErroImpressora();
    bool SetAviso(uint32_t numero);
    // The cached dates when filled, else computed (and cached) without force.
    bool DatasEmCache(REG_QH_DATAS_ECF& datas);
    bool CacheDatasPreenchido() const { return m_datas.DataHoraImpressora.GetData() != 0; }
    bool AtualizaArquivoAuxiliarPAF(CQHDadosControleEmissorECF* controle);

    std::string GetInformacoesMD5(CQHDadosCupom* cupom);

    bool PreencheComprovante(CQHDadosCupom* cupom, CQHDadosCupomFormaPagamento* forma,
                             REG_VBDRIVER_COMPROVANTE_NAO_FISCAL& registro);
    bool ImprimeComprovanteTEF(const std::vector<std::string>& linhas, bool relatorioGerencial);
    bool ImprimeLinhaBrancoComprovanteVinculado(unsigned short quantidade,
                                                bool relatorioGerencial);
    bool VerificaImpressoraTEF();
    uint16_t GetIndiceRelatorioGerencial(CQHInformacoesSistema::QHTipoRelatorioGerencial tipo);
    std::string GetMensagemNotaPromissoria();
    bool EmiteLMFPeriodoAnterior();
    bool VerificaEstadoDocumento(bool fimPapel);
    bool EfetuaMovimentoCaixa(CY valor, bool suprimento);

    bool GetInfoLogCOOCupons(CQHDadosMapaResumo* mapa, bool& achouCupom);
    bool AdicionaInfoGeralMapaResumo(CQHDadosMapaResumo* mapa,
                                     const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z);
    void AdicionaTextosConveniosEstados(CQHDadosCupom* cupom, std::vector<std::string>& linhas);
    void AdicionaImpostos(CQHDadosCupom* cupom, std::vector<std::string>& linhas);
    void AdicionaVendedor(CQHDadosCupom* cupom, std::vector<std::string>& linhas);

    PtrConexaoImpressora m_conexao;
    CQHDadosMestre m_mestre;
    CQHDadosMestreFilial m_mestreFilial;
    CQHDadosEmissorECF m_emissor;
    CQHDadosFilial m_filial;
    std::vector<std::string> m_formas;
    std::unordered_map<CQHInformacoesSistema::QHTipoRelatorioGerencial, uint16_t>
        m_indicesRelatorio;
    REG_QH_DATAS_ECF m_datas;
    // The last Z's gross for the log records, read from the printer once and
    // again only after a Z: the records between two Zs cost no extra call.
    std::optional<CY> m_brutaUltimaZ;
    bool m_inicializado = false;
    bool m_statusUltimoItem = true;
};
