#pragma once
// The fiscal printer connection of the printer driver library, here driving
// a software fiscal printer whose state, tape and detail tape live in files
// per serial number (see README.md). Every operation returns true when done;
// after false, GetCodigoUltimoErro gives the number of the message to show.
// Lists are arrays allocated here and freed by the caller with delete[].

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/TiposWin.h"
#include "simuladores/ecf/RegistrosVbDriver.h"

class CQHControlePathECF;
class ArmazemECF;
class ArquivosFiscaisECF;
class ImpressoraFiscal;
struct SaidaECF;

class CQHConexaoImpressora {
public:
    enum QHFabricanteImpressora {
        FabricanteBematech = 1,
        FabricanteDaruma = 2,
        FabricanteElgin = 3,
        FabricanteEpson = 4,
        FabricanteSweda = 5,
        FabricanteNenhum = 6,
    };

    CQHConexaoImpressora();
    ~CQHConexaoImpressora();
    CQHConexaoImpressora(const CQHConexaoImpressora&) = delete;
    CQHConexaoImpressora& operator=(const CQHConexaoImpressora&) = delete;

    // Life cycle. Maker 6 takes the maker kept in the settings.
    bool InstanciarImpressora(QHFabricanteImpressora fabricante);
    bool LiberarImpressora();
    unsigned long GetCodigoUltimoErro() const { return ultimoErro_; }

    // Kept settings.
    QHFabricanteImpressora GetRegistryFabricante();
    bool SetRegistryFabricante(QHFabricanteImpressora fabricante);
    int GetRegistryConvenioImpressora();
    bool SetRegistyConvenioImpressora(int convenio);
    // The serial is stored scrambled; Get gives it back as it was set.
    bool SetRegistyNumeroSerie(const std::string& serie);
    bool GetRegistryNumeroSerie(std::string& serie);
    bool ExisteRegistryPAF_NumeroSerie();
    bool SetRegistyPAF_NumeroSerie(const std::string& serie);
    bool ComparaRegistryPAF_NumeroSerie(const std::string& serie);
    bool SetRegistryPAF_GT(CY gt);
    bool ComparaRegistryPAF_GT(CY gt);
    bool GetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& configuracao);
    bool SetConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA configuracao);

    // Identity, totals, counters.
    bool VerificarImpressoraLigada();
    bool NumeroSerie(std::string& serie);
    bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo);
    bool VersaoFirmware(std::string& versao);
    bool DataHoraSoftwareBasico(REG_VBDRIVER_DATA_HORA& dataHora);
    bool IndicadorMFAdicional(char& indicador);
    bool NumeroCaixa(unsigned long& numero);
    bool NumeroLoja(unsigned long& numero);
    bool VerificaModoOperacao(char& modo);
    bool GrandeTotal(CY& valor);
    bool VendaBruta(CY& valor);
    bool GetDescontos(CY& valor);
    bool GetCancelamentos(CY& valor);
    bool NumeroOrdemOperacao(unsigned long& coo);
    bool NumeroCupomFiscal(unsigned long& ccf);
    bool NumeroOperacoesNaoFiscais(unsigned long& gnf);
    bool NumeroComprovanteCredito(unsigned long& cdc);
    bool NumeroIntervencoesTecnicas(unsigned long& cro);
    bool NumeroRelatoriosGerenciais(unsigned long& grg);
    bool NumeroReducoesZ(unsigned long& crz);

    // Dates.
    bool DataHoraAtualImpressora(REG_VBDRIVER_DATA_HORA& dataHora);
    bool DataUltimoMovimento(REG_VBDRIVER_DATA_HORA& dataHora);
    bool DataMovimentoUltimaRDZ(REG_VBDRIVER_DATA_HORA& dataHora);
    bool DataHoraUltimaReducaoZ(REG_VBDRIVER_DATA_HORA& dataHora);

    // State.
    bool VerificaEstadoImpressora(REG_VBDRIVER_STATUS_IMPRESSORA& status);
    bool FlagsFiscais(REG_VBDRIVER_STATUS_IMPRESSORA& status);
    // True while paper is present (near its end included).
    bool VerificaFimPapel();
    bool ExisteCupomFiscalAberto();
    bool VerificaEstadoGaveta(bool& aberta);
    bool AcionaGaveta();

    // Coupon.
    bool AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL cupom);
    bool VenderItem(REG_VBDRIVER_CUPOM_FISCAL_ITEM item);
    bool AcrescimoDescontoItem(REG_VBDRIVER_ACRESC_DESC_ITEM_CF desconto);
    bool SubTotal(CY& valor);
    bool GetValorPagoCupomAberto(CY& valor);
    // Payments the printer already has are not sent again; short payments
    // stay registered and give false.
    bool FecharCupom(REG_VBDRIVER_CUPOM_FISCAL cupom, REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO pagamentos,
                     const std::string& texto);
    bool CancelarCupom(REG_VBDRIVER_CUPOM_FISCAL cupom);
    bool CancelarItem(unsigned long numeroItem);

    // Linked vouchers, management reports, cheques.
    bool AbrirComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                            const std::string& texto);
    bool UsaComprovanteNaoFiscalVinculadoTEF(const std::string& texto);
    bool FecharComprovanteNaoFiscalVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL comprovante,
                                             const std::string& texto);
    bool AbrirRelatorioGerencial(unsigned short indice);
    // abrirSeFechado: open the report of that index when none is open.
    bool UsaRelatorioGerencial(const std::string& texto, unsigned short indice,
                               bool abrirSeFechado);
    // Closes an open report or voucher; true when nothing is open.
    bool FecharRelatorioGerencial();
    bool VerificaRelatoriosGerenciais(REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL& lista);
    bool ImprimeCheque(REG_VBDRIVER_DADOS_CHEQUE cheque);

    // The day.
    bool AberturaDoDia(CY valor, const std::string& formaPagamento);
    bool FechamentoDoDia();
    bool EfetuaSuprimento(CY valor, const std::string& formaPagamento, const std::string& texto);
    bool EfetuaSangria(CY valor, const std::string& texto);
    bool LeituraX();
    // porCRZ 1: start and end are Z counters; 0: yyyymmdd dates.
    bool ImprimirLMF(unsigned long inicio, unsigned long fim, unsigned char porCRZ,
                     bool simplificada);
    bool DadosUltimaReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& dados);
    bool ProgramaHorarioVerao(bool ligar);

    // Programming.
    bool VerificaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS& lista);
    bool ProgramaAliquotas(REG_VBDRIVER_LISTA_ALIQUOTAS lista);
    bool VerificarFormasPagamentoMFD(REG_VBDRIVER_LISTA_FORMA_PAGAMENTO& lista);
    bool ProgramaFormaPagamento(const std::string& nome, bool vinculado);
    // Longest text the printer takes: 1 payment form name, 2 management
    // report name, 3 tax-rate code, 4 item description; 0 for other kinds.
    unsigned short GetTamanhoInformacaoImpressora(unsigned char tipo);

    // Printer-side files, written in the printer's download folder; the path
    // object is the caller's and is not needed here. `arquivo` receives the
    // path of the file written.
    bool GerarArquivoTDMCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim, unsigned char tipo);
    bool GerarArquivoLMFBinarioTotal(const CQHControlePathECF& caminho, std::string& arquivo);
    bool GerarArquivoLMFCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim, unsigned char tipo,
                               bool porCRZ);
    bool GerarArquivoMFDBinarioTotal(const CQHControlePathECF& caminho, std::string& arquivo);
    bool GerarArquivoMFDCotepe(const CQHControlePathECF& caminho, std::string& arquivo,
                               unsigned long inicio, unsigned long fim, unsigned char tipo);
    // tipo 0: start and end are dates; 2: COO numbers.
    bool GerarArquivoMFDEspelho(const CQHControlePathECF& caminho, std::string& arquivo,
                                unsigned long inicio, unsigned long fim, unsigned char tipo);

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
