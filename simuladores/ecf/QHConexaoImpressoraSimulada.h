#pragma once
// The library's fiscal printer connection, driving a software fiscal printer
// whose state, tape and detail tape live in files per serial number (see
// README.md). The contract of every operation is that of the interface.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/QHConexaoImpressora.h"

class ArmazemECF;
class ArquivosFiscaisECF;
class ImpressoraFiscal;
struct SaidaECF;

class CQHConexaoImpressoraSimulada final : public CQHConexaoImpressora {
public:
    CQHConexaoImpressoraSimulada();
    ~CQHConexaoImpressoraSimulada() override;

    // Life cycle. Maker 6 takes the maker kept in the settings.
    bool InstanciarImpressora(QHFabricanteImpressora fabricante) override;
    bool LiberarImpressora() override;
    unsigned long GetCodigoUltimoErro() const override { return ultimoErro_; }

    // Kept settings.
    QHFabricanteImpressora GetRegistryFabricante() override;
    bool SetRegistryFabricante(QHFabricanteImpressora fabricante) override;
    int GetRegistryConvenioImpressora() override;
    bool SetRegistyConvenioImpressora(int convenio) override;
    // The serial is stored scrambled; Get gives it back as it was set.
    bool SetRegistyNumeroSerie(const std::string& serie) override;
    bool GetRegistryNumeroSerie(std::string& serie) override;
    bool ExisteRegistryPAF_NumeroSerie() override;
    bool SetRegistyPAF_NumeroSerie(const std::string& serie) override;
    bool ComparaRegistryPAF_NumeroSerie(const std::string& serie) override;
    bool SetRegistryPAF_GT(CY gt) override;
    bool ComparaRegistryPAF_GT(CY gt) override;
    bool GetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& configuracao) override;
    bool SetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA configuracao) override;

    // Identity, totals, counters.
    bool VerificarImpressoraLigada() override;
    bool NumeroSerie(std::string& serie) override;
    bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo,
                                   std::string& tipo) override;
    bool VersaoFirmware(std::string& versao) override;
    bool DataHoraSoftwareBasico(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool IndicadorMFAdicional(char& indicador) override;
    bool NumeroCaixa(unsigned long& numero) override;
    bool NumeroLoja(unsigned long& numero) override;
    bool VerificaModoOperacao(char& modo) override;
    bool GrandeTotal(CY& valor) override;
    bool VendaBruta(CY& valor) override;
    bool GetDescontos(CY& valor) override;
    bool GetCancelamentos(CY& valor) override;
    bool NumeroOrdemOperacao(unsigned long& coo) override;
    bool NumeroCupomFiscal(unsigned long& ccf) override;
    bool NumeroOperacoesNaoFiscais(unsigned long& gnf) override;
    bool NumeroComprovanteCredito(unsigned long& cdc) override;
    bool NumeroIntervencoesTecnicas(unsigned long& cro) override;
    bool NumeroRelatoriosGerenciais(unsigned long& grg) override;
    bool NumeroReducoesZ(unsigned long& crz) override;

    // Dates.
    bool DataHoraAtualImpressora(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool DataUltimoMovimento(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool DataMovimentoUltimaRDZ(REG_VBDRIVER_DATA_HORA& dataHora) override;
    bool DataHoraUltimaReducaoZ(REG_VBDRIVER_DATA_HORA& dataHora) override;

    // State.
    bool VerificaEstadoImpressora(REG_VBDRIVER_STATUS_IMPRESSORA& status) override;
    bool FlagsFiscais(REG_VBDRIVER_STATUS_IMPRESSORA& status) override;
    // True while paper is present (near its end included).
    bool VerificaFimPapel() override;
    bool ExisteCupomFiscalAberto() override;
    bool VerificaEstadoGaveta(bool& aberta) override;
    bool AcionaGaveta() override;

    // Coupon.
    bool AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) override;
    bool VenderItem(REG_VBDRIVER_CUPOM_FISCAL_ITEM item) override;
    bool AcrescimoDescontoItem(REG_VBDRIVER_ACRESC_DESC_ITEM_CF desconto) override;
    bool SubTotal(CY& valor) override;
    bool GetValorPagoCupomAberto(CY& valor) override;
    // Payments the printer already has are not sent again; short payments
    // stay registered and give false.
    bool FecharCupom(REG_VBDRIVER_CUPOM_FISCAL cupom,
                     REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO pagamentos,
                     const std::string& texto) override;
    bool CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL cupom) override;
    bool CancelarItem(unsigned long numeroItem) override;

    // Linked vouchers, management reports, cheques.
    bool AbrirComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                            const std::string& texto) override;
    bool UsaComprovanteNaoFiscalVinculadoTEF(const std::string& texto) override;
    bool FecharComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                             const std::string& texto) override;
    bool AbrirRelatorioGerencial(unsigned short indice) override;
    // abrirSeFechado: open the report of that index when none is open.
    bool UsaRelatorioGerencial(const std::string& texto, unsigned short indice,
                               bool abrirSeFechado) override;
    // Closes an open report or voucher; true when nothing is open.
    bool FecharRelatorioGerencial() override;
    bool VerificaRelatoriosGerenciais(REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL& lista) override;
    bool ImprimeCheque(REG_VBDRIVER_DADOS_CHEQUE cheque) override;

    // The day.
    bool AberturaDoDia(CY valor, const std::string& formaPagamento) override;
    bool FechamentoDoDia() override;
    bool EfetuaSuprimento(CY valor, const std::string& formaPagamento,
                          const std::string& texto) override;
    bool EfetuaSangria(CY valor, const std::string& texto) override;
    bool LeituraX() override;
    // porCRZ 1: start and end are Z counters; 0: yyyymmdd dates.
    bool ImprimirLMF(unsigned long inicio, unsigned long fim, unsigned char porCRZ,
                     bool simplificada) override;
    bool DadosUltimaReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& dados) override;
    bool ProgramaHorarioVerao(bool ligar) override;

    // Programming.
    bool VerificaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS& lista) override;
    bool ProgramaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS lista) override;
    bool VerificarFormasPagamentoMFD(REG_VBDRIVER_LISTA_FORMA_PAGAMENTO& lista) override;
    bool ProgramaFormaPagamento(const std::string& nome, bool vinculado) override;
    // Longest text the printer takes: 1 payment form name, 2 management
    // report name, 3 tax-rate code, 4 item description; 0 for other kinds.
    unsigned short GetTamanhoInformacaoImpressora(unsigned char tipo) override;

    // Printer-side files, written in the printer's download folder; the path
    // object is the caller's and is not needed here. `arquivo` receives the
    // path of the file written.
    bool GerarArquivoTDMCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim,
                               unsigned char tipo) override;
    bool GerarArquivoLMFBinarioTotal(const CQHControlePathECF& caminho,
                                     std::string& arquivo) override;
    bool GerarArquivoLMFCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim, unsigned char tipo,
                               bool porCRZ) override;
    bool GerarArquivoMFDBinarioTotal(const CQHControlePathECF& caminho,
                                     std::string& arquivo) override;
    bool GerarArquivoMFDCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim,
                               unsigned char tipo) override;
    // tipo 0: start and end are dates; 2: COO numbers.
    bool GerarArquivoMFDEspelho(const CQHControlePathECF& caminho, std::string& arquivo,
                                unsigned long inicio, unsigned long fim,
                                unsigned char tipo) override;

private:
    using Comando = std::function<uint32_t(ImpressoraFiscal&, SaidaECF&)>;
    // Runs one command under the printer's lock: loads the state, applies the
    // controls and injected faults, runs on a copy and commits it when done.
    bool Executa(const char* operacao, const Comando& comando, bool exigeLigada = true);
    bool Ok();
    bool Erro(uint32_t codigo);
    using Gerador = std::function<std::string(const ArquivosFiscaisECF&)>;
    // Writes one download into the printer's download folder.
    bool GeraArquivo(const char* operacao, const std::string& nome, const Gerador& gerador,
                     std::string& arquivo);
    std::string NomeArquivo(const char* tipo, unsigned long inicio, unsigned long fim,
                            const char* extensao) const;

    std::unique_ptr<ArmazemECF> armazem_;
    int fabricante_ = FabricanteNenhum;
    uint32_t ultimoErro_ = 0;
};
